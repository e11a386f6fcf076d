/*
 * Puts a part into the cart, or changes the line it already has there. SepeteKoy waits for the
 * cart, looks the part up and calls one of two dialog callbacks. YeniSatirPenceresi fills the
 * stock dialog from a list's current row and SepetSatiriPenceresi fills it from a cart row; both
 * return the quantity, price and discount chosen. SepeteKoy then sends the line and reports the
 * end through its callback.
 */
#include "sepeteekle.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>
#include <stdexcept>

#include "arkaplan.h"
#include "baglanti.h"
#include "kodlar.h"
#include "ortak.h"
#include "stokayarinti.h"
#include "tutarlar.h"

namespace velmora {

namespace {
double sayi(const BellekTablo& t, const char* alan, int satir) {
    return alanSayisi(t, alan, satir);
}
QString metin(const BellekTablo& t, const char* alan, int satir) {
    return alanMetni(t, alan, satir);
}
// The current row's values.
double sayi(const BellekTablo& t, const char* alan) {
    // Callers must first move the table to the wanted row with git, since no row is passed.
    return alanSayisi(t, alan, t.gecerliSatir());
}
QString metin(const BellekTablo& t, const char* alan) {
    return alanMetni(t, alan, t.gecerliSatir());
}
SatirDegerleri degerler(const Tstokayarinti& d) {
    return {static_cast<double>(d.adet->value()), d.birimfiyat->value(), d.indoran->value()};
}
}  // namespace

// Returns true when the dialog was accepted and leaves the result untouched otherwise. The fields
// common to the lists are set first, then the list's own case sets the discount and the
// VAT-inclusive price, overwriting earlier values where it must.
bool YeniSatirPenceresi(QWidget* sahip, const SunucuBaglantisi& resimBaglantisi,
                        const TSonucBilgisi& sbilgi, const BellekTablo& t, int stokno,
                        SepetListesi liste, double usdKur, double eurKur, SatirDegerleri& sonuc,
                        MuadilSecimi* muadil) {
    Tstokayarinti d(sahip);
    if (muadil) d.muadilleriGoster(oemNumaralari(t, t.gecerliSatir()), sbilgi);
    d._stokno = stokno;
    d._bag = &resimBaglantisi;
    d.kdvoran = sayi(t, "KDV");
    d.barkod->setText(metin(t, "BARKOD"));
    d.adi->setText(metin(t, "ADI"));
    d.marka->setText(metin(t, "MARKA"));
    d.finishkod->setText(metin(t, "FINISHKOD"));
    d.model->setText(metin(t, "MODEL"));
    d.setDuzenlenebilir(saticiMi(sbilgi.MusteriTipi()));
    const bool kampanyali = sayi(t, "K") > 0;
    const QString indirimMetni = QStringLiteral("İndirim:  % ") + SayiBicimle(sayi(t, "INDIRIM"));
    d.birimfiyat->setValue(sayi(t, "FIYAT"));
    d.indtutar->setValue(sayi(t, "NETFIYAT"));
    d.kdvlifiyat = sayi(t, "KDVDAHIL");
    switch (liste) {
        case SepetListesi::Stok:
            d.kdvdahiltutar->setValue(sayi(t, "KDVDAHIL"));
            d.indirimoran->setText(kampanyali ? QStringLiteral("Kampanyalı") : indirimMetni);
            d.indoran->setValue(stokSatirDegerleri(t, t.gecerliSatir(), 1).indoran);
            break;
        case SepetListesi::Yeni:
            d.indoran->setValue(sayi(t, "INDIRIM"));
            d.indirimoran->setText(kampanyali ? QStringLiteral("Kampanyalı") : indirimMetni);
            // A campaign part keeps the VAT-inclusive price it came with. For the others it is
            // worked out from the net price: 100 with 20 percent VAT gives 120.
            d.kdvdahiltutar->setValue(
                kampanyali ? sayi(t, "KDVDAHIL")
                           : Yuvarla(sayi(t, "NETFIYAT") * (sayi(t, "KDV") / 100 + 1)));
            break;
        case SepetListesi::Kampanya: {
            d.indoran->setValue(sayi(t, "INDIRIM"));
            d.kdvdahiltutar->setValue(Yuvarla(sayi(t, "NETFIYAT") * (sayi(t, "KDV") / 100 + 1)));
            // Replaces the prices set above with the cost. The discount becomes 0, so unit price
            // and net price are the same amount.
            if (sbilgi.carikod().contains(QLatin1String("BDM"))) {
                bool gecerli = false;
                const double maliyet =
                    MaliyetHesapla(metin(t, "MALIYET"), usdKur, eurKur, &gecerli);
                if (!gecerli)
                    throw std::runtime_error(
                        ("Maliyet okunamadı: " + metin(t, "MALIYET")).toStdString());
                d.birimfiyat->setValue(maliyet);
                d.kdvdahiltutar->setValue(Yuvarla(maliyet * (sayi(t, "KDV") / 100 + 1)));
                // Kept equal to the shown price, because the line total falls back on this value
                // when the unit price is 0.
                d.kdvlifiyat = d.kdvdahiltutar->value();
                d.indirimoran->setText(QStringLiteral("İndirim:  % 0"));
                d.indoran->setValue(0);
                d.indtutar->setValue(maliyet);
            }
            break;
        }
    }
    const int cevap = d.exec();
    // The table is held by a shared pointer, so the equivalents outlive the dialog, which is
    // destroyed on return. The function still returns false, and the filled table tells the caller
    // this apart from a cancel.
    if (muadil && cevap == Tstokayarinti::kMuadilSecildi) {
        muadil->tablo = d.muadiller();
        muadil->satir = d.secilenMuadil();
    }
    if (cevap != QDialog::Accepted) return false;
    sonuc = degerler(d);
    return true;
}

// With a dollar rate of 30, "$ 118.00 TL" is stripped to "118.00", divided by 1.18 to 100 and
// multiplied to 3000. A text without a currency sign uses the rate 1.
double MaliyetHesapla(QString m, double usdKur, double eurKur, bool* gecerli) {
    double kur = 1;
    if (m.contains(QLatin1Char('$'))) kur = usdKur;
    // Tested after the dollar sign, so the euro rate wins in a text that holds both.
    if (m.contains(QChar(u'€'))) kur = eurKur;
    m.remove(QLatin1Char(' '))
        .remove(QStringLiteral("TL"))
        .remove(QLatin1Char('$'))
        .remove(QChar(u'€'));
    bool tamam = false;
    const double d = QLocale::c().toDouble(m, &tamam);
    if (gecerli) *gecerli = tamam;
    // Returns 0 for unreadable text, including an empty one; the flag tells that from a real cost
    // of 0.
    return tamam ? Yuvarla(d / (1 + kVarsayilanKdv / 100) * kur) : 0.0;
}

bool SepetSatiriPenceresi(QWidget* sahip, const SunucuBaglantisi& resimBaglantisi,
                          const TSonucBilgisi& sbilgi, const BellekTablo& sepet, int satir,
                          SatirDegerleri& sonuc) {
    Tstokayarinti d(sahip);
    d._stokno = static_cast<int>(sayi(sepet, "STOKNO", satir));
    d._bag = &resimBaglantisi;
    d.barkod->setText(metin(sepet, "BARKOD", satir));
    d.adi->setText(metin(sepet, "STOKADI", satir));
    d.marka->setText(metin(sepet, "MARKA", satir));
    d.finishkod->setText(metin(sepet, "FINISHKOD", satir));
    d.model->setText(metin(sepet, "MODEL", satir));
    d.kdvoran = sayi(sepet, "KDV", satir);
    d.setDuzenlenebilir(saticiMi(sbilgi.MusteriTipi()));
    d.birimfiyat->setValue(sayi(sepet, "BIRIMFIYAT", satir));
    // The VAT-inclusive price is worked out from the line's net unit price and VAT rate: 50 at 20
    // percent gives 60.
    const double kdvli =
        Yuvarla(sayi(sepet, "NETBIRIMFIYAT", satir) * (sayi(sepet, "KDV", satir) / 100 + 1));
    d.kdvdahiltutar->setValue(kdvli);
    d.indoran->setValue(sayi(sepet, "INDIRIMORANI1", satir));
    d.indtutar->setValue(sayi(sepet, "NETBIRIMFIYAT", satir));
    d.kdvlifiyat = kdvli;
    // A quantity other than 1 is a change of the quantity: the amounts are recomputed.
    d.adet->setValue(static_cast<int>(sayi(sepet, "MIKTAR", satir)));
    if (d.exec() != QDialog::Accepted) return false;
    sonuc = degerler(d);
    return true;
}

// Calls the finishing callback on each early exit too, so a caller can disable its controls first
// and restore them there. The services and the table are held by reference until the cart is
// ready, so both must still exist then.
void SepeteKoy(QObject* baglam, AlanHizmetleri& h, BellekTablo& tablo, int satir,
               const std::function<bool(const BellekTablo&, int, SatirDegerleri&)>& satirDegistir,
               const std::function<bool(int, SatirDegerleri&)>& yeniSatir,
               std::function<void()> bitti) {
    const int no = tablo.sutunBul(u"STOK_STOKNO");
    if (satir < 0 || no < 0) return bitti();
    const int stokno = tablo.tamsayi(satir, no);
    tablo.git(satir);
    // Reloaded whatever the server answered, once a line was sent.
    auto gonderildi = [bitti](bool) { bitti(); };
    if (!h.sepet) return bitti();
    h.sepet->sepetHazir(baglam, [=, &h, &tablo](bool yuklendi) {
        // The cart's tab may have gone meanwhile (the window closing).
        if (!yuklendi || !h.sepet) return bitti();
        SepetHizmeti& sepet = *h.sepet;
        // Tells who reports the end. Once a line is sent, its answer does; after a cancelled
        // dialog or a reported error the last step here does.
        bool gonderiliyor = false;
        HataRaporla([&] {
            SatirDegerleri d;
            const int sepetteki = sepet.sepettekiSatir(stokno);
            if (sepetteki >= 0) {
                const BellekTablo& yuklu = sepet.yukluSepet();
                // The cart line is addressed by its SIRANO value, read from the loaded cart, not
                // by its row position.
                const int sirano = yuklu.tamsayi(sepetteki, yuklu.sutunBul(u"SIRANO"));
                if (satirDegistir(yuklu, sepetteki, d)) {
                    sepet.sepetSatiriGuncelle(baglam, sirano, d, gonderildi);
                    gonderiliyor = true;
                }
            } else {
                // Moved to the row again, because the current row may have changed while the cart
                // was loading, and both the dialog and the new cart line read it.
                tablo.git(satir);
                if (yeniSatir(stokno, d)) {
                    sepet.sepeteEkle(baglam, yeniSepetSatiri(tablo, d), gonderildi);
                    gonderiliyor = true;
                }
            }
        });
        if (!gonderiliyor) bitti();
    });
}

}  // namespace velmora
