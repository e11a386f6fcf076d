/*
 * Holds the calculations, checks and message texts behind the account and history windows as free
 * functions that keep no state between calls. Statement amounts are added up as Para, in whole
 * cents, and turned back into doubles for the table and the footer. Some functions are meant to
 * feed each other: teslimEdilecek gives the upper bound that yeniBakiyeHatasi checks against, and
 * raporDurumu gives the outcome that raporMesaji puts into words.
 */
#include "hesapkurallari.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "bellektablo.h"
#include "mesaj.h"
#include "ortak.h"
#include "yerel.h"

namespace velmora {

namespace {
// A column that was not found (-1) reads as 0 just like an empty cell, so a statement without BORC
// or ALACAK is still calculated.
double sayiOku(const BellekTablo& t, int satir, int sutun) {
    return sutun < 0 || t.bosDeger(satir, sutun) ? 0.0 : t.ondalik(satir, sutun);
}
}  // namespace

QString bakiyeHarfi(double bakiye) {
    if (bakiye > 0) return QStringLiteral("B");
    if (bakiye < 0) return QStringLiteral("A");
    // NaN ends here too, since both comparisons are false for it.
    return QStringLiteral(" ");
}

bool EkstreBakiyeHesapla(BellekTablo& ekstre) {
    const int borc = ekstre.sutunBul(u"BORC"), alacak = ekstre.sutunBul(u"ALACAK");
    const int bakiye = ekstre.sutunBul(u"BAKIYE"), harf = ekstre.sutunBul(u"D");
    // Without the two target columns there is nothing to write, which counts as success; the
    // amounts are not checked then.
    if (bakiye < 0 || harf < 0) return true;
    const Para sinir = *Para::tl(kEnBuyukTutar);
    auto sinirda = [&](Para p) { return p >= Para() - sinir && p <= sinir; };
    Para toplam, borcToplami, alacakToplami;
    // Debit 100, credit 30 and credit 70 in three rows give balances 100 "B", 70 "B" and 0 with a
    // blank. The result depends on the row order, so the table must be in statement order
    // beforehand.
    for (int r = 0; r < ekstre.satirSayisi(); ++r) {
        const auto b = Para::tl(sayiOku(ekstre, r, borc));
        const auto a = Para::tl(sayiOku(ekstre, r, alacak));
        if (!b || !a) return false;
        // Each term is within 2^53 kuruş, so no sum of two of them leaves 64 bits.
        toplam += *b - *a;
        // Both sides are summed apart from the balance because large debits matched by equal
        // credits keep the balance near 0 while each side grows.
        borcToplami += *b;
        alacakToplami += *a;
        // Any footer over the rows shown then stays within the limit too.
        if (!sinirda(toplam) || !sinirda(borcToplami) || !sinirda(alacakToplami)) return false;
        ekstre.setOndalik(r, bakiye, toplam.tl());
        // The letter as bytes: no text conversion per row of a long statement.
        ekstre.setUtf8(r, harf, toplam > Para() ? "B" : toplam < Para() ? "A" : " ");
    }
    ekstre.ilk();
    return true;
}

double ekstreFarki(const QVariant& borcToplami, const QVariant& alacakToplami) {
    auto oku = [](const QVariant& v) {
        bool tamam = false;
        const double d = v.toDouble(&tamam);
        return tamam && std::isfinite(d) ? d : 0.0;
    };
    // Sums of 0.30 and 0.10 become 30 and 10 cents and give exactly 0.2, where subtracting the
    // doubles would leave 0.19999999999999998.
    const auto b = Para::tl(oku(borcToplami)), a = Para::tl(oku(alacakToplami));
    // A statement's footers stay within the limit (EkstreBakiyeHesapla refuses one that
    // does not); anything else is still subtracted, never wrapped.
    if (!b || !a) return oku(borcToplami) - oku(alacakToplami);
    return (*b - *a).tl();
}

void carileriSirala(BellekTablo& cariler, const QString& aranan) {
    const int kod = cariler.sutunBul(u"CARIKOD"), ad = cariler.sutunBul(u"CARIADI");
    if (kod < 0 || ad < 0 || cariler.satirSayisi() < 2) return;
    const QString metin = aranan.trimmed();
    // The dot is part of the ending: for "010", code "010" ranks 0 and "120.01.010" ranks 1, but
    // "120.01.1010" ranks 2. A blank search puts all rows in one group, leaving name and code to
    // decide.
    auto derece = [&](int r) {
        const QString k = cariler.metin(r, kod).trimmed();
        if (metin.isEmpty()) return 2;
        if (k.compare(metin, Qt::CaseInsensitive) == 0) return 0;
        if (k.endsWith(QLatin1Char('.') + metin, Qt::CaseInsensitive)) return 1;
        return 2;
    };
    const QCollator siralayici = turkceSiralayici();
    std::vector<int> sira(static_cast<std::size_t>(cariler.satirSayisi()));
    std::iota(sira.begin(), sira.end(), 0);
    // Ranks are worked out once per row, so the comparison need not trim and compare the codes
    // again.
    std::vector<int> dereceler(sira.size());
    for (int r : sira)
        dereceler[static_cast<std::size_t>(r)] = derece(r);
    // Row numbers are sorted, not rows; the stable sort keeps rows that tie on rank, name and code
    // in the order they came.
    std::stable_sort(sira.begin(), sira.end(), [&](int a, int b) {
        const int da = dereceler[static_cast<std::size_t>(a)],
                  db = dereceler[static_cast<std::size_t>(b)];
        if (da != db) return da < db;
        const int c = siralayici.compare(cariler.metin(a, ad), cariler.metin(b, ad));
        if (c != 0) return c < 0;
        return siralayici.compare(cariler.metin(a, kod), cariler.metin(b, kod)) < 0;
    });
    // The numbers started out ascending, so if they still are, the table is already in order and
    // stays untouched.
    if (std::is_sorted(sira.begin(), sira.end())) return;
    // The rows are copied into a new table with the same name and columns, which then replaces the
    // old contents. Row numbers taken before the call no longer fit afterwards.
    BellekTablo yeni(cariler.ad());
    for (int c = 0; c < cariler.sutunSayisi(); ++c)
        yeni.sutunEkle(cariler.sutun(c));
    yeni.rezerve(cariler.satirSayisi());
    for (int r : sira) {
        const int y = yeni.satirEkle();
        for (int c = 0; c < cariler.sutunSayisi(); ++c)
            yeni.setDeger(y, c, cariler.deger(r, c));
    }
    yeni.ilk();
    cariler = std::move(yeni);
}

QString cariliBaslik(const QString& baslik, const QString& cariAdi, const QString& cariKod) {
    const QString ad = cariAdi.trimmed(), kod = cariKod.trimmed();
    if (ad.isEmpty()) return baslik;
    return baslik + QStringLiteral(" — ") + ad +
           (kod.isEmpty() ? QString() : QStringLiteral(" (") + kod + QLatin1Char(')'));
}

HareketTuru HareketTuruBul(const QString& turAdi) {
    // "Satış Faturası" gives Fatura, while "Tahsilat " with a trailing blank gives Diger.
    if (turAdi == QLatin1String("Tediye") || turAdi == QLatin1String("Tahsilat"))
        return HareketTuru::Odeme;
    if (turAdi.contains(QLatin1String("Fatura"))) return HareketTuru::Fatura;
    return HareketTuru::Diger;
}

double netFiyat(double fiyat, double iskonto) {
    // A negative discount does not raise the price. 200 at 15 % gives 170; a rate above 100 is not
    // capped here but by iskontoSinirla.
    if (iskonto <= 0) return fiyat;
    return fiyat - iskonto * fiyat / 100;
}

double kdvDahilFiyat(double net, std::optional<double> kdvOrani) {
    // An explicit rate of 0 stays 0, as the default replaces only a missing one: 100 gives 100 at
    // rate 0 and 118 without a rate.
    return net * (1 + kdvOrani.value_or(kVarsayilanKdv) / 100);
}

int teslimEdilecek(double miktar, double teslimedilen) {
    // Ordered 10 and delivered 2.5 leaves 7.5, hence 7. The negated test also turns NaN into 0,
    // and the cap comes before the cast so that a huge value never reaches the int conversion.
    const double acik = std::floor(miktar - teslimedilen);
    if (!(acik > 0)) return 0;
    return acik > 1000 ? 1000 : static_cast<int>(acik);
}

QString yeniBakiyeHatasi(int yeni, int teslimEdilecek) {
    // Tested first, because the range in the message below would otherwise run from 1 to 0.
    if (teslimEdilecek < 1) return QStringLiteral("Bu satırın teslim edilmemiş miktarı yok");
    if (yeni >= 1 && yeni <= teslimEdilecek) return {};
    return QStringLiteral("Yeni bakiye 1 ile %1 arasında bir tam sayı olmalıdır")
        .arg(teslimEdilecek);
}

QString fiyatOnaySorusu(double eskiFiyat, double yeniFiyat) {
    if (yeniFiyat == 0)
        return QStringLiteral("Fiyat %1 TL olarak kaydedilecek. Emin misiniz ?")
            .arg(SayiBicimle(0));
    // Exactly ten times or a tenth passes: from 50, both 500 and 5 need no question, but 501 and
    // 4.99 do. Without a positive old price there is nothing to compare with.
    if (eskiFiyat > 0 && (yeniFiyat > eskiFiyat * 10 || yeniFiyat * 10 < eskiFiyat))
        return QStringLiteral(
                   "Yeni fiyat %1 TL, eski fiyatın (%2 TL) on katından fazla "
                   "farklı. Emin misiniz ?")
            .arg(SayiBicimle(yeniFiyat), SayiBicimle(eskiFiyat));
    return {};
}

double iskontoSinirla(double iskonto) {
    if (!(iskonto > 0)) return 0;  // NaN too
    return iskonto > 100 ? 100 : iskonto;
}

QString raporDosyaAdi(int raporno, int carino) {
    // Widened before the addition so that two large int values cannot overflow; 12 and 345 give
    // "rapor357.pdf".
    return QStringLiteral("rapor%1.pdf").arg(static_cast<qint64>(raporno) + carino);
}

RaporSonucu raporDurumu(const QByteArray& basi, const QByteArray& sonu, qint64 alinan,
                        qint64 duyurulanBoyut) {
    // The order decides the message: nothing received is Bos, a size mismatch is Eksik, and the
    // contents are looked at only once the size agrees. A complete HTML page thus ends as
    // PdfDegil.
    if (duyurulanBoyut <= 0 || alinan == 0) return RaporSonucu::Bos;
    if (alinan != duyurulanBoyut) return RaporSonucu::Eksik;
    if (!basi.startsWith(QByteArrayLiteral("%PDF-"))) return RaporSonucu::PdfDegil;
    QByteArray son = sonu;
    while (son.endsWith('\n') || son.endsWith('\r') || son.endsWith(' '))
        son.chop(1);
    // A document whose end is missing reads as cut, whatever its size said.
    return son.endsWith(QByteArrayLiteral("%%EOF")) ? RaporSonucu::Kaydedildi : RaporSonucu::Eksik;
}

QString raporMesaji(RaporSonucu sonuc, const QString& hata) {
    switch (sonuc) {
        case RaporSonucu::Kaydedildi:
            return {};
        case RaporSonucu::Bos:
            return QStringLiteral("Rapor boş geldi; kaydedilmedi.");
        case RaporSonucu::Eksik:
            return QStringLiteral("Rapor eksik geldi, yeniden deneyin.");
        case RaporSonucu::PdfDegil:
            return QStringLiteral("Gelen dosya bir PDF raporu değil; kaydedilmedi.");
        case RaporSonucu::SunucuHatasi:
            return QStringLiteral("Rapor alınamadı: ") + hata;
        case RaporSonucu::DosyaHatasi:
            return QStringLiteral("Rapor kaydedilemedi: ") + hata;
        case RaporSonucu::BaglantiYok:
            return kBaglantiKurulamiyor;
    }
    return {};
}

QString alaninNotu(const QString& bizimMesaj, const QString& saticiNotu) {
    // Blankness is judged on a trimmed copy, but the note itself is appended untrimmed.
    if (saticiNotu.trimmed().isEmpty()) return bizimMesaj;
    QString metin = bizimMesaj;
    if (!metin.isEmpty() && !metin.endsWith(QLatin1Char('\n'))) metin += QLatin1Char('\n');
    metin += QStringLiteral("----------------------\nSatıcı Notu:\n") + saticiNotu;
    return metin;
}

}  // namespace velmora
