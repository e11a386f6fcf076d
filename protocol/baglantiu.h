#pragma once

// Records of the server unit "baglantiu": the login record and two small result records.

#include "kayit.h"

namespace velmora {

#define TSONUCBILGISI_ALANLARI(X)                                                                 \
    X(QString, BILGISAYARID)                                                                      \
    X(QString, SaticiMail)                                                                        \
    X(qint32, Sirano) X(QString, CariAdi) X(QString, SIFRE) X(qint32, SaticiNo) X(qint32, CARINO) \
        X(qint32, AKTIF) X(QString, Kullanicimail) X(QString, ADI) X(QString, SaticiTelefon)      \
            X(QString, carikod) X(bool, Varmi) X(QString, SaticiAdi) X(QString, BilgiSayarAdi)    \
                X(QString, Disip) X(QString, Icip) X(QString, BilgisayarKullanici)                \
                    X(qint32, MusteriTipi) X(qint32, Version)

// The login record: who works on this workstation and for which customer.
// Threads: the login state holds one for the user-interface thread; a worker reads the copy in
// its snapshot and never the login's own.
class TSonucBilgisi {
    VELMORA_KAYIT(TSonucBilgisi, "baglantiu", TSONUCBILGISI_ALANLARI)
  public:
    TSonucBilgisi() {
        FMusteriTipi = 1;
        FVersion = 1;
    }
    void Kopyala(const TSonucBilgisi& kaynak) { *this = kaynak; }
};

#define TSIPARISDIPAYRINTI_ALANLARI(X)                                                 \
    X(QString, SizinMesaj)                                                             \
    X(QString, Durumu)                                                                 \
    X(QString, Veren) X(QString, Kargo) X(QString, BizimMesaj) X(QString, TeslimCinsi) \
        X(QString, KargoCinsi) X(QString, SaticiNotu)

// Footer details of one order.
class TSiparisDipAyrinti {
    VELMORA_KAYIT(TSiparisDipAyrinti, "baglantiu", TSIPARISDIPAYRINTI_ALANLARI)
  public:
    void Kopyala(const TSiparisDipAyrinti& kaynak) { *this = kaynak; }
};

#define TTUSSONUCLARI_ALANLARI(X) \
    X(qint32, Alindi)             \
    X(qint32, Onaylandi)          \
    X(qint32, ParcaliHazirlandi) X(qint32, SevkEdildi) X(qint32, Hazirlandi) X(qint32, Goruldu)

// Number of orders in each status.
class TTusSonuclari {
    VELMORA_KAYIT(TTusSonuclari, "baglantiu", TTUSSONUCLARI_ALANLARI)
  public:
    void Kopyala(const TTusSonuclari& kaynak) { *this = kaynak; }
};

}  // namespace velmora
