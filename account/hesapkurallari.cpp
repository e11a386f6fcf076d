#include "hesapkurallari.h"

#include <QLocale>
#include <cmath>

#include "bellektablo.h"

namespace velmora {

namespace {
qint64 kurus(double tutar) {
    return std::isfinite(tutar) ? std::llround(tutar * 100.0) : 0;
}
double sayiOku(const BellekTablo& t, int satir, int sutun) {
    return sutun < 0 || t.bosDeger(satir, sutun) ? 0.0 : t.ondalik(satir, sutun);
}
}  // namespace

QString bakiyeHarfi(double bakiye) {
    if (bakiye > 0) return QStringLiteral("B");
    if (bakiye < 0) return QStringLiteral("A");
    return QStringLiteral(" ");
}

void EkstreBakiyeHesapla(BellekTablo& ekstre) {
    const int borc = ekstre.sutunBul(u"BORC"), alacak = ekstre.sutunBul(u"ALACAK");
    const int bakiye = ekstre.sutunBul(u"BAKIYE"), harf = ekstre.sutunBul(u"D");
    if (bakiye < 0 || harf < 0) return;
    qint64 toplam = 0;
    for (int r = 0; r < ekstre.satirSayisi(); ++r) {
        toplam += kurus(sayiOku(ekstre, r, borc)) - kurus(sayiOku(ekstre, r, alacak));
        const double deger = static_cast<double>(toplam) / 100.0;
        ekstre.setOndalik(r, bakiye, deger);
        // The letter as bytes: no text conversion per row of a long statement.
        ekstre.setUtf8(r, harf, toplam > 0 ? "B" : toplam < 0 ? "A" : " ");
    }
    ekstre.ilk();
}

double ekstreFarki(const QVariant& borcToplami, const QVariant& alacakToplami) {
    auto oku = [](const QVariant& v) {
        bool tamam = false;
        const double d = v.toDouble(&tamam);
        return tamam && std::isfinite(d) ? d : 0.0;
    };
    return static_cast<double>(kurus(oku(borcToplami)) - kurus(oku(alacakToplami))) / 100.0;
}

int HareketTuruBul(const QString& turAdi) {
    if (turAdi == QLatin1String("Tediye") || turAdi == QLatin1String("Tahsilat")) return 1;
    if (turAdi.contains(QLatin1String("Fatura"))) return 2;
    return 0;
}

ToplamBlogu siparisToplamlari(const BellekTablo& satirlar) {
    const int tutar = satirlar.sutunBul(u"TUTAR"), indirim = satirlar.sutunBul(u"INDIRIMTUTAR"),
              kdv = satirlar.sutunBul(u"KDV");
    ToplamHesabi h;
    for (int r = 0; r < satirlar.satirSayisi(); ++r) {
        std::optional<double> oran;
        if (kdv >= 0 && !satirlar.bosDeger(r, kdv)) oran = satirlar.ondalik(r, kdv);
        h.ekle(sayiOku(satirlar, r, tutar), sayiOku(satirlar, r, indirim), oran);
    }
    return h.sonuc();
}

double netFiyat(double fiyat, double iskonto) {
    if (iskonto <= 0) return fiyat;
    return fiyat - iskonto * fiyat / 100;
}

double kdvDahilFiyat(double net, std::optional<double> kdvOrani) {
    return net * (1 + kdvOrani.value_or(ToplamHesabi::kVarsayilanKdv) / 100);
}

double iskontoSinirla(double iskonto) {
    if (!(iskonto > 0)) return 0;  // NaN too
    return iskonto > 100 ? 100 : iskonto;
}

QString raporDosyaAdi(int raporno, int carino) {
    return QStringLiteral("rapor%1.pdf").arg(static_cast<qint64>(raporno) + carino);
}

bool raporGecerli(const QByteArray& basi, qint64 alinan, qint64 duyurulanBoyut) {
    return duyurulanBoyut > 0 && alinan == duyurulanBoyut &&
           basi.startsWith(QByteArrayLiteral("%PDF-"));
}

QString alaninNotu(const QString& bizimMesaj, const QString& saticiNotu) {
    if (saticiNotu.trimmed().isEmpty()) return bizimMesaj;
    QString metin = bizimMesaj;
    if (!metin.isEmpty() && !metin.endsWith(QLatin1Char('\n'))) metin += QLatin1Char('\n');
    metin += QStringLiteral("----------------------\nSatıcı Notu:\n") + saticiNotu;
    return metin;
}

}  // namespace velmora
