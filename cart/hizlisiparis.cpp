/*
 * Turns a customer's list into parts ready for the cart. Text is cut into cells, cells become
 * HizliGirdi lines, and hizliCoz asks the server about one line at a time and sorts the answer
 * into a HizliDurum; varsayilanSecim then proposes a row, and birlestirmeler finds lines that
 * chose the same part. An error found while reading travels in hata and stops the line before the
 * server is asked. A HizliSecim points into the HizliCozum it was made from, which must outlive
 * it.
 */
#include "hizlisiparis.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <map>

#include "baglantiu.h"
#include "ortak.h"
#include "oturum.h"
#include "parcalar.h"
#include "proxim.h"

namespace velmora {

namespace {

// Takes off one outer pair of quotes and halves the doubled ones inside, as CSV writes them: "AB
// ""12""" becomes AB "12". A lone quote mark is left as it is.
QString tirnaksiz(QString s) {
    s = s.trimmed();
    if (s.size() >= 2 && s.front() == u'"' && s.back() == u'"')
        s = s.mid(1, s.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return s.trimmed();
}

// A quantity as people write it: "2", "2,0", "1.000" (a thousand), "2.5"; nullopt when it is
// no number at all.
std::optional<double> miktarOku(const QString& metin) {
    const QString s = metin.trimmed();
    if (s.isEmpty()) return std::nullopt;
    // Signs, exponents and inner blanks are refused here, because QLocale alone would take "-2" or
    // "1e3" as a number.
    static const QRegularExpression kSayi(QStringLiteral("^[0-9][0-9.,]*$"));
    if (!kSayi.match(s).hasMatch()) return std::nullopt;
    bool tamam = false;
    // Turkish goes first: "1.000" is 1000 there but 1 in the C locale. "2.5" is no valid Turkish
    // grouping, so it falls through and reads as 2.5.
    const double tr = QLocale(QLocale::Turkish).toDouble(s, &tamam);
    if (tamam) return tr;
    const double c = QLocale::c().toDouble(s, &tamam);
    if (tamam) return c;
    return std::nullopt;
}

// Turkish upper case turns i into İ, so "miktar" matches MİKTAR. The whole cell must be the name.
bool baslikKodu(const QString& hucre) {
    static const QStringList kAdlar{
        QStringLiteral("KOD"),    QStringLiteral("KODU"),       QStringLiteral("CODE"),
        QStringLiteral("PARÇA"),  QStringLiteral("PARÇA KODU"), QStringLiteral("STOK KODU"),
        QStringLiteral("OEM"),    QStringLiteral("OEM NO"),     QStringLiteral("BARKOD"),
        QStringLiteral("ÜRÜN"),   QStringLiteral("ÜRÜN KODU"),  QStringLiteral("MALZEME"),
        QStringLiteral("MİKTAR"), QStringLiteral("ADET")};
    return kAdlar.contains(QLocale(QLocale::Turkish).toUpper(hucre.trimmed()));
}

// The quantity is stored even when it is refused, so that the preview can show it; 0 and 2.5 both
// set hata.
void miktariYaz(HizliGirdi& g, double miktar) {
    g.miktar = miktar;
    if (miktar < kEnAzMiktar || miktar > kEnCokMiktar || miktar != std::floor(miktar))
        g.hata = kMiktarAraligi;
}

}  // namespace

std::vector<QStringList> yapistirilanHucreler(const QString& metin) {
    std::vector<QStringList> satirlar;
    // The pair \r\n stands first, or a Windows line end would count as two lines and shift the
    // numbering.
    static const QRegularExpression kSatirSonu(QStringLiteral("\r\n|\r|\n"));
    for (const QString& satir : metin.split(kSatirSonu)) {
        if (satir.trimmed().isEmpty()) {
            satirlar.emplace_back();  // kept, so that line numbers stay those of the text
            continue;
        }
        // A tab wins, so a ';' inside a cell copied from a spreadsheet stays in that cell.
        if (satir.contains(u'\t'))
            satirlar.push_back(satir.split(u'\t'));
        else if (satir.contains(u';'))
            satirlar.push_back(satir.split(u';'));
        else
            satirlar.push_back({satir});
    }
    return satirlar;
}

std::vector<HizliGirdi> hizliGirdiler(const std::vector<QStringList>& satirlar) {
    std::vector<HizliGirdi> girdiler;
    bool ilk = true;
    for (std::size_t i = 0; i < satirlar.size(); ++i) {
        QStringList hucreler;
        for (const QString& h : satirlar[i])
            hucreler << tirnaksiz(h);
        // A code followed only by empty cells becomes a single cell and is read like a line
        // without a separator.
        while (!hucreler.isEmpty() && hucreler.back().isEmpty())
            hucreler.removeLast();
        if (hucreler.isEmpty() || hucreler.front().isEmpty()) continue;
        // Only the first row that has a code can be a header; blank rows before it leave ilk set.
        // From the next row on, a quantity that is no number is an error of that line instead.
        const bool baslik =
            ilk && (baslikKodu(hucreler.front()) ||
                    (hucreler.size() >= 2 && !hucreler[1].isEmpty() && !miktarOku(hucreler[1])));
        ilk = false;
        if (baslik) continue;
        HizliGirdi g;
        // Blank and header rows are counted too, so the number matches the customer's own list.
        g.satirNo = static_cast<int>(i) + 1;
        g.metin = satirlar[i].join(QStringLiteral("  ")).trimmed();
        g.kod = hucreler.front();
        if (hucreler.size() >= 2) {
            // An empty second cell before a filled third one leaves the quantity at 1.
            const auto m = miktarOku(hucreler[1]);
            if (m)
                miktariYaz(g, *m);
            else if (!hucreler[1].isEmpty())
                g.hata = kMiktarAraligi;
        } else {
            // One cell: "KOD,3" or "KOD 3"; a code written with blanks ("0 986 494 123")
            // keeps its whole text as the other reading.
            const QString& tek = hucreler.front();
            const qsizetype virgul = tek.lastIndexOf(u',');
            const qsizetype bosluk = tek.lastIndexOf(u' ');
            if (virgul > 0 && miktarOku(tek.mid(virgul + 1))) {
                g.kod = tirnaksiz(tek.left(virgul));
                miktariYaz(g, *miktarOku(tek.mid(virgul + 1)));
            } else if (bosluk > 0 && miktarOku(tek.mid(bosluk + 1))) {
                g.kod = tirnaksiz(tek.left(bosluk));
                // "0 986 494 123" reads as code "0 986 494" with quantity 123; hizliCoz tries the
                // whole text only when that code matches no part.
                g.digerKod = tek;
                miktariYaz(g, *miktarOku(tek.mid(bosluk + 1)));
            }
        }
        // A quantity error is kept in preference to this one. The length is that of the code after
        // oemKatla, not as typed.
        if (g.hata.isEmpty() && oemKatla(g.kod).size() < 3)
            g.hata = QStringLiteral("Kod en az 3 karakter olmalıdır.");
        girdiler.push_back(std::move(g));
    }
    return girdiler;
}

namespace {
// The rows of a stock answer for `kod` whose codes are it, spelled alike, into `uyanlar`
// (the answer's columns always); whether the answer had any row.
bool tamUyanlar(TServerMethods1Client& vekil, const TSonucBilgisi& sbilgi, const QString& kod,
                BellekTablo& uyanlar);

// A code written with blanks ("0 986 494 123") is searched run together first: the search
// takes blanks for separate words, each looked for in the names too (on 1,000,000 parts
// about 450 ms against 1 ms), and a code's letters find it either way. As written when that
// answers nothing at all (a server that does not read codes run together).
void koduAra(TServerMethods1Client& vekil, const TSonucBilgisi& sbilgi, const QString& kod,
             BellekTablo& uyanlar) {
    // True means the answer had rows, even if none matched and uyanlar is empty; the search as
    // written is then left out.
    if (kod.contains(u' ') && tamUyanlar(vekil, sbilgi, QString(kod).remove(u' '), uyanlar)) return;
    tamUyanlar(vekil, sbilgi, kod, uyanlar);
}

bool tamUyanlar(TServerMethods1Client& vekil, const TSonucBilgisi& sbilgi, const QString& kod,
                BellekTablo& uyanlar) {
    BellekTablo cevap;
    TabloOkuyucu okuyucu = vekil.StokAraZornak(kod, sbilgi.kopya());
    TabloKopyala(okuyucu, cevap);
    // uyanlar may still hold the previous attempt. Its columns are set again even when no row
    // matches, so the table keeps the answer's shape.
    uyanlar.temizle();
    for (int c = 0; c < cevap.sutunSayisi(); ++c)
        uyanlar.sutunEkle(cevap.sutun(c));
    for (int r = 0; r < cevap.satirSayisi(); ++r) {
        if (!koduVar(cevap, r, kod)) continue;
        const int yeni = uyanlar.satirEkle();
        for (int c = 0; c < cevap.sutunSayisi(); ++c)
            uyanlar.setDeger(yeni, c, cevap.deger(r, c));
    }
    return cevap.satirSayisi() > 0;
}

// Only a DURUM of exactly 0 is out of stock; a missing column or a null counts as available.
bool stoktaYok(const BellekTablo& t, int satir) {
    const int k = t.sutunBul(u"DURUM");
    return k >= 0 && !t.bosDeger(satir, k) && t.tamsayi(satir, k) == 0;
}
}  // namespace

HizliCozum hizliCoz(const HizliGirdi& girdi, SunucuBaglantisi& baglanti,
                    const TSonucBilgisi& sbilgi) {
    HizliCozum c;
    if (!girdi.hata.isEmpty()) {
        c.durum = HizliDurum::Hatali;
        c.hata = girdi.hata;
        return c;
    }
    c.miktar = girdi.miktar;
    const YuklemeSonucu r = SunucudaCalistir(baglanti, [&](TServerMethods1Client& vekil) {
        koduAra(vekil, sbilgi, girdi.kod, c.adaylar);
        if (c.adaylar.satirSayisi() == 0 && !girdi.digerKod.isEmpty()) {
            // The number at the end was the code's: one piece.
            koduAra(vekil, sbilgi, girdi.digerKod, c.adaylar);
            c.miktar = 1;
        }
    });
    if (!r.tamam()) {
        c.durum = HizliDurum::Hata;
        c.hata = r.hata.isEmpty() ? QStringLiteral("Sunucuya bağlanılamadı.") : r.hata;
        return c;
    }
    SayiBicimlendir(c.adaylar);
    const int n = c.adaylar.satirSayisi();
    if (n == 0) {
        c.durum = HizliDurum::Bulunamadi;
    } else if (n > 1) {
        // Stock is not looked at here: equivalents are fetched only when a single part matches.
        c.durum = HizliDurum::Birden;
    } else if (stoktaYok(c.adaylar, 0)) {
        c.durum = HizliDurum::StoktaYok;
        const int no = c.adaylar.sutunBul(u"STOK_STOKNO");
        const QStringList oemler = oemNumaralari(c.adaylar, 0);
        // Without its equivalents the line still stands: the part can be ordered anyway.
        if (!oemler.isEmpty() && no >= 0)
            MuadilleriAl(oemler, c.adaylar.tamsayi(0, no), baglanti, sbilgi, c.muadiller);
    } else {
        c.durum = HizliDurum::Bulundu;
    }
    return c;
}

// 0 stands for no part, and birlestirmeler leaves such lines unmerged.
qint64 HizliSecim::stokno() const {
    if (!secildi()) return 0;
    const int k = tablo->sutunBul(u"STOK_STOKNO");
    return k < 0 ? 0 : tablo->buyukTamsayi(satir, k);
}

// The result points into c, so c must stay alive and in place while the choice is used. When no
// equivalent is in stock, the out-of-stock part itself is proposed.
HizliSecim varsayilanSecim(const HizliCozum& c) {
    switch (c.durum) {
        case HizliDurum::Bulundu:
            return {&c.adaylar, 0};
        case HizliDurum::StoktaYok:
            for (int r = 0; r < c.muadiller.satirSayisi(); ++r)
                if (!stoktaYok(c.muadiller, r)) return {&c.muadiller, r};
            return {&c.adaylar, 0};
        default:
            return {};
    }
}

// try_emplace keeps the first index of a part, so later lines refer to that one and not to each
// other: {5, 7, 5, 0, 5} gives {none, none, 0, none, 0}.
std::vector<std::optional<int>> birlestirmeler(const std::vector<qint64>& stoknolar) {
    std::vector<std::optional<int>> sonuc(stoknolar.size());
    std::map<qint64, int> ilk;
    for (std::size_t i = 0; i < stoknolar.size(); ++i) {
        if (stoknolar[i] == 0) continue;
        const auto [yer, yeni] = ilk.try_emplace(stoknolar[i], static_cast<int>(i));
        if (!yeni) sonuc[i] = yer->second;
    }
    return sonuc;
}

// The added count is said even at 0, the others only above it. The reasons for skipped lines
// follow after an empty line.
QString hizliEklemeMesaji(const HizliEklemeOzeti& o) {
    QStringList parcalar;
    parcalar << QStringLiteral("%1 satır sepete eklendi").arg(o.eklenen);
    if (o.guncellenen > 0)
        parcalar
            << QStringLiteral("%1 satır sepetteki satırın miktarına eklendi").arg(o.guncellenen);
    if (o.birlesen > 0)
        parcalar
            << QStringLiteral("%1 satır aynı parçanın satırıyla birleştirildi").arg(o.birlesen);
    if (!o.atlananlar.isEmpty())
        parcalar << QStringLiteral("%1 satır atlandı").arg(o.atlananlar.size());
    QString m = parcalar.join(QStringLiteral(", ")) + QLatin1Char('.');
    if (!o.atlananlar.isEmpty()) m += QStringLiteral("\n\n") + o.atlananlar.join(u'\n');
    return m;
}

}  // namespace velmora
