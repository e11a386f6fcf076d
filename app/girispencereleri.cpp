#include "girispencereleri.h"

#include "carisecimi.h"
#include "girismantigi.h"
#include "iletisim.h"
#include "imza.h"
#include "indirme.h"
#include "yapilandirma.h"

namespace velmora {

void GirisPencereleriniKur() {
    auto& pencereler = girisPencereleri();
    // A salesperson chooses the customer to work for right after the login.
    pencereler.cariSecimi = [](QWidget* sahip, SunucuBaglantisi& bag, TSonucBilgisi& bilgi) {
        return CariSecimiAc(sahip, bag, bilgi);
    };
    // Another version on the server: downloaded, verified against the dealer's key, started.
    pencereler.guncelleme = [](QWidget* sahip, SunucuBaglantisi& bag, int surum) {
        Tdosyaindir pencere(sahip, bag, surum, acikAnahtarCoz(yapilandirma().guncellemeAnahtari));
        return pencere.exec() == QDialog::Accepted;
    };
    // A workstation the server does not know: the new user's request form.
    pencereler.yeniKullanici = [](QWidget* sahip, SunucuBaglantisi& bag, TSonucBilgisi& bilgi) {
        Tkullanicikayit pencere(sahip);
        pencere.Yeni(bag, bilgi);
        pencere.exec();
    };
}

}  // namespace velmora
