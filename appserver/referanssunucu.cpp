#include "referanssunucu.h"

#include "erisim.h"
#include "metotortak.h"
#include "sema.h"
#include "temelmetotlar.h"
#include "tohum.h"
#include "veritabani.h"

namespace velmora::appserver {

ReferansSunucu::ReferansSunucu(ReferansAyarlari a)
    : kaynak_(std::make_unique<VeriKaynagi>(a.veritabani)),
      erisim_(std::make_unique<Erisim>(*kaynak_, a.erisim)),
      baglam_(std::make_unique<Baglam>(Baglam{*kaynak_, *erisim_})),
      sunucu_(std::make_unique<UygulamaSunucusu>(a.ag)) {
    {
        Veritabani db(a.veritabani);
        yeni_ = semaKur(db);
        if (yeni_) {
            TohumAyarlari t;
            t.parcaSayisi = a.parcaSayisi;
            t.ilerleme = a.ilerleme;
            demoVerisiYukle(db, t);
        }
    }
    temelMetotlariKaydet(*sunucu_);
    isMetotlariniKaydet(*sunucu_, *baglam_);
}

ReferansSunucu::~ReferansSunucu() {
    sunucu_.reset();
}

}  // namespace velmora::appserver
