#include "sepeteekle.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>
#include <stdexcept>

#include "baglanti.h"
#include "ortak.h"
#include "proxim.h"
#include "stokayarinti.h"

namespace velmora {

namespace {
double sayi(const BellekTablo& t, const char* alan) {
    const int c = t.sutunBul(QString::fromLatin1(alan));
    return c < 0 || t.gecerliSatir() < 0 ? 0.0 : t.ondalik(t.gecerliSatir(), c);
}
QString metin(const BellekTablo& t, const char* alan) {
    const int c = t.sutunBul(QString::fromLatin1(alan));
    return c < 0 || t.gecerliSatir() < 0 ? QString() : t.metin(t.gecerliSatir(), c);
}
}  // namespace

bool SepetiYukle(const SunucuBaglantisi& bagc, const TSonucBilgisi& sbilgi, BellekTablo& sepet) {
    auto klon = bagc.klonla();
    if (!BaglantiAc(*klon, true)) return false;
    TServerMethods1Client vekil(*klon);
    TabloOkuyucu o = vekil.SepetVer(sbilgi.CARINO());
    TabloKopyala(o, sepet);
    SayiBicimlendir(sepet);
    klon->Close();
    return true;
}

int sepetSatiri(const BellekTablo& sepet, int stokno) {
    const int c = sepet.sutunBul(u"STOKNO");
    if (c < 0) return -1;
    for (int r = 0; r < sepet.satirSayisi(); ++r)
        if (sepet.tamsayi(r, c) == stokno) return r;
    return -1;
}

bool SepetSatirEkle(SunucuBaglantisi& bagc, const TSonucBilgisi& sbilgi, const BellekTablo& t,
                    double miktar, double birimfiyat, double indoran) {
    if (!BaglantiAc(bagc, true)) return false;
    TServerMethods1Client vekil(bagc);
    vekil.SepetEkle(sbilgi.kopya(), sbilgi.CARINO(), static_cast<qint32>(sayi(t, "STOK_STOKNO")),
                    metin(t, "BARKOD"), metin(t, "ADI"), miktar,
                    static_cast<qint32>(sayi(t, "KDV")), birimfiyat, indoran, sbilgi.Sirano(),
                    static_cast<qint32>(sayi(t, "K")));
    bagc.Close();
    return true;
}

bool SepetSatirGuncelle(SunucuBaglantisi& bagc, const TSonucBilgisi& sbilgi,
                        const BellekTablo& sepet, int sirano, double miktar, double birimfiyat,
                        double indoran) {
    if (!BaglantiAc(bagc, true)) return false;
    TServerMethods1Client vekil(bagc);
    vekil.SepetGuncelle(sbilgi.kopya(), sbilgi.CARINO(), 0, metin(sepet, "BARKOD"),
                        metin(sepet, "STOKADI"), miktar, static_cast<qint32>(sayi(sepet, "KDV")),
                        birimfiyat, indoran, sbilgi.Sirano(), sirano);
    bagc.Close();
    return true;
}

namespace {
enum class Liste { Stok, Yeni, Kampanya };

// The dialog filled from the current row of a stock-like list, as each list does it.
bool yeniSatir(QWidget* sahip, SunucuBaglantisi& bagc, const TSonucBilgisi& sbilgi,
               const BellekTablo& t, int stokno, Liste liste, double usdKur = 1,
               double eurKur = 1) {
    Tstokayarinti d(sahip);
    d._stokno = stokno;
    d._bag = &bagc;
    d.kdvoran = sayi(t, "KDV");
    d.barkod->setText(metin(t, "BARKOD"));
    d.adi->setText(metin(t, "ADI"));
    d.marka->setText(metin(t, "MARKA"));
    d.finishkod->setText(metin(t, "FINISHKOD"));
    d.model->setText(metin(t, "MODEL"));
    d.setDuzenlenebilir(sbilgi.MusteriTipi() == 1 || sbilgi.MusteriTipi() == 2);
    const bool kampanyali = sayi(t, "K") > 0;
    const QString indirimMetni = QStringLiteral("İndirim:  % ") + SayiBicimle(sayi(t, "INDIRIM"));
    d.birimfiyat->setValue(sayi(t, "FIYAT"));
    d.indtutar->setValue(sayi(t, "NETFIYAT"));
    d.kdvlifiyat = sayi(t, "KDVDAHIL");
    switch (liste) {
        case Liste::Stok:
            d.kdvdahiltutar->setValue(sayi(t, "KDVDAHIL"));
            d.indirimoran->setText(kampanyali ? QStringLiteral("Kampanyalı") : indirimMetni);
            if (!kampanyali) d.indoran->setValue(sayi(t, "INDIRIM"));
            break;
        case Liste::Yeni:
            d.indoran->setValue(sayi(t, "INDIRIM"));
            d.indirimoran->setText(kampanyali ? QStringLiteral("Kampanyalı") : indirimMetni);
            d.kdvdahiltutar->setValue(
                kampanyali ? sayi(t, "KDVDAHIL")
                           : Yuvarla(sayi(t, "NETFIYAT") * (sayi(t, "KDV") / 100 + 1)));
            break;
        case Liste::Kampanya: {
            d.indoran->setValue(sayi(t, "INDIRIM"));
            d.kdvdahiltutar->setValue(Yuvarla(sayi(t, "NETFIYAT") * (sayi(t, "KDV") / 100 + 1)));
            if (sbilgi.carikod().contains(QLatin1String("BDM"))) {
                bool gecerli = false;
                const double maliyet =
                    MaliyetHesapla(metin(t, "MALIYET"), usdKur, eurKur, &gecerli);
                if (!gecerli)
                    throw std::runtime_error(
                        ("Maliyet okunamadı: " + metin(t, "MALIYET")).toStdString());
                d.birimfiyat->setValue(maliyet);
                d.kdvdahiltutar->setValue(Yuvarla(maliyet * (sayi(t, "KDV") / 100 + 1)));
                d.kdvlifiyat = d.kdvdahiltutar->value();
                d.indirimoran->setText(QStringLiteral("İndirim:  % 0"));
                d.indoran->setValue(0);
                d.indtutar->setValue(maliyet);
            }
            break;
        }
    }
    if (d.exec() != QDialog::Accepted) return false;
    return SepetSatirEkle(bagc, sbilgi, t, d.adet->value(), d.birimfiyat->value(),
                          d.indoran->value());
}
}  // namespace

double MaliyetHesapla(QString m, double usdKur, double eurKur, bool* gecerli) {
    double kur = 1;
    if (m.contains(QLatin1Char('$'))) kur = usdKur;
    if (m.contains(QChar(u'€'))) kur = eurKur;
    m.remove(QLatin1Char(' '))
        .remove(QStringLiteral("TL"))
        .remove(QLatin1Char('$'))
        .remove(QChar(u'€'));
    bool tamam = false;
    const double d = QLocale::c().toDouble(m, &tamam);
    if (gecerli) *gecerli = tamam;
    return tamam ? Yuvarla(d / 1.18 * kur) : 0.0;
}

bool StokSepeteEkle(QWidget* sahip, SunucuBaglantisi& bagc, const TSonucBilgisi& sbilgi,
                    const BellekTablo& t, int stokno) {
    return yeniSatir(sahip, bagc, sbilgi, t, stokno, Liste::Stok);
}

bool YeniSepeteEkle(QWidget* sahip, SunucuBaglantisi& bagc, const TSonucBilgisi& sbilgi,
                    const BellekTablo& t, int stokno) {
    return yeniSatir(sahip, bagc, sbilgi, t, stokno, Liste::Yeni);
}

bool KampanyaliSepeteEkle(QWidget* sahip, SunucuBaglantisi& bagc, const TSonucBilgisi& sbilgi,
                          const BellekTablo& t, int stokno, double usdKur, double eurKur) {
    return yeniSatir(sahip, bagc, sbilgi, t, stokno, Liste::Kampanya, usdKur, eurKur);
}

bool SepetSatirDegistir(QWidget* sahip, SunucuBaglantisi& bagc, const TSonucBilgisi& sbilgi,
                        const BellekTablo& sepet, int sirano) {
    Tstokayarinti d(sahip);
    d._stokno = static_cast<int>(sayi(sepet, "STOKNO"));
    d._bag = &bagc;
    d.barkod->setText(metin(sepet, "BARKOD"));
    d.adi->setText(metin(sepet, "STOKADI"));
    d.marka->setText(metin(sepet, "MARKA"));
    d.finishkod->setText(metin(sepet, "FINISHKOD"));
    d.model->setText(metin(sepet, "MODEL"));
    d.kdvoran = sayi(sepet, "KDV");
    d.setDuzenlenebilir(sbilgi.MusteriTipi() == 1 || sbilgi.MusteriTipi() == 2);
    d.birimfiyat->setValue(sayi(sepet, "BIRIMFIYAT"));
    const double kdvli = Yuvarla(sayi(sepet, "NETBIRIMFIYAT") * (sayi(sepet, "KDV") / 100 + 1));
    d.kdvdahiltutar->setValue(kdvli);
    d.indoran->setValue(sayi(sepet, "INDIRIMORANI1"));
    d.indtutar->setValue(sayi(sepet, "NETBIRIMFIYAT"));
    d.kdvlifiyat = kdvli;
    // A quantity other than 1 is a change of the quantity: the amounts are recomputed.
    d.adet->setValue(static_cast<int>(sayi(sepet, "MIKTAR")));
    if (d.exec() != QDialog::Accepted) return false;
    return SepetSatirGuncelle(bagc, sbilgi, sepet, sirano, d.adet->value(), d.birimfiyat->value(),
                              d.indoran->value());
}

}  // namespace velmora
