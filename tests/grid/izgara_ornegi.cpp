// A window with a grid of a few thousand rows, to look at the grid by eye:
//   build/tests/grid/izgara_ornegi [Whiteprint|Office2010Blue|Darkroom] [rows]
#include <QApplication>
#include <QPainter>

#include "izgara.h"
#include "ortak.h"

using namespace velmora;

// Fills an in-memory table, declares columns that find their fields by name, then sets the look,
// attaches the table and shows the window. The table is declared before the grid, so when main
// returns the grid is destroyed first and the table it was attached to is still there.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // A count that isn't a number comes out of atoi as 0, and the grid opens empty.
    const int n = argc > 2 ? std::atoi(argv[2]) : 5000;
    BellekTablo t;
    t.sutunEkle({QStringLiteral("DURUM"), dbx::Int32});
    t.sutunEkle({QStringLiteral("KOD"), dbx::WideString});
    t.sutunEkle({QStringLiteral("ADI"), dbx::WideString});
    t.sutunEkle({QStringLiteral("MARKA"), dbx::WideString});
    t.sutunEkle({QStringLiteral("MIKTAR"), dbx::Double});
    t.sutunEkle({QStringLiteral("FIYAT"), dbx::Double});
    t.sutunEkle({QStringLiteral("TARIH"), dbx::DateTime});
    const char* adlar[] = {"FREN BALATASI ÖN", "AMORTİSÖR ARKA SOL", "YAĞ FİLTRESİ", "GÜÇ KAYIŞI",
                           "ŞARJ DİNAMOSU"};
    const char* markalar[] = {"FORD", "FIAT", "RENAULT", "TOYOTA"};
    for (int i = 0; i < n; ++i) {
        const int r = t.satirEkle();
        // Runs 0 to 5, one status for each of the six colours further down.
        t.setTamsayi(r, 0, i % 6);
        // Padded with zeros to six digits: row 42 becomes FRN-000042, so codes sorted as texts
        // keep the row order.
        t.setMetin(r, 1, QStringLiteral("FRN-%1").arg(i, 6, 10, QLatin1Char('0')));
        t.setMetin(r, 2, QString::fromUtf8(adlar[i % 5]));
        t.setMetin(r, 3, QString::fromUtf8(markalar[i % 4]));
        t.setOndalik(r, 4, i % 17 + 1);
        t.setOndalik(r, 5, 125.5 + i * 3.75);
        t.setOndalik(r, 6, 46000 + i % 90);
    }
    SayiBicimlendir(t);
    IzgaraGorunumu g;
    g.setWindowTitle(QStringLiteral("Izgara örneği"));
    KolonTanimi durum(QStringLiteral("DURUM"), QStringLiteral("Durum"));
    durum.tur = KolonTanimi::Tur::DurumSimgesi;
    durum.hiza = Qt::AlignCenter;
    KolonTanimi kod(QStringLiteral("KOD"), QStringLiteral("Kod")),
        adi(QStringLiteral("ADI"), QStringLiteral("Açıklama"));
    // The weight agirlikliGenislik shares the width by; a plain column has 1.
    adi.etiket = 3;
    KolonTanimi marka(QStringLiteral("MARKA"), QStringLiteral("Marka")),
        miktar(QStringLiteral("MIKTAR"), QStringLiteral("Miktar"));
    miktar.hiza = Qt::AlignRight | Qt::AlignVCenter;
    KolonTanimi fiyat(QStringLiteral("FIYAT"), QStringLiteral("Fiyat")),
        tarih(QStringLiteral("TARIH"), QStringLiteral("Tarih"));
    fiyat.hiza = Qt::AlignRight | Qt::AlignVCenter;
    g.setKolonlar({durum, kod, adi, marka, miktar, fiyat, tarih});
    g.modeli()->durumSimgesi = [](int d) {
        static const QColor renkler[] = {Qt::red,     Qt::darkGreen, Qt::blue, QColor(243, 156, 18),
                                         Qt::magenta, Qt::gray};
        QPixmap p(14, 14);
        p.fill(Qt::transparent);
        QPainter r(&p);
        r.setRenderHint(QPainter::Antialiasing);
        // A status outside the six colours is pulled to the nearest end instead of reading past
        // the array: -1 draws red, 9 draws grey.
        r.setBrush(renkler[std::clamp(d, 0, 5)]);
        r.setPen(Qt::NoPen);
        r.drawEllipse(1, 1, 12, 12);
        return QIcon(p);
    };
    g.setOzetler({{QStringLiteral("KOD"), OzetTanimi::Tur::Sayi, {}, {}},
                  {QStringLiteral("MIKTAR"), OzetTanimi::Tur::Toplam, {}, {}},
                  {QStringLiteral("FIYAT"), OzetTanimi::Tur::Toplam, {}, {}}});
    g.setGorunum(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Whiteprint"));
    g.setBaslikYuksekligi(40);
    g.setSatirYuksekligi(28);
    g.setSiralanabilir(true);
    g.bagla(&t);
    g.resize(1100, 650);
    g.show();
    // The widths are shared out of the viewport's width, so this comes after resize and show.
    g.agirlikliGenislik(30);
    return app.exec();
}
