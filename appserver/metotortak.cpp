/*
 * Common steps for method handlers: a gate for heavy searches, one-statement writes, table
 * answers, argument checks and stock pricing. The gate behind AgirIsSirasi is the only state
 * shared between threads here; the rest works on what the caller passes in. Reads go from a bound
 * Sorgu through a TabloYazici cell by cell, each row closed by satirBitti. Writes bind and run
 * inside a transaction opened first, then confirm it. Limits on text and prices are enforced by
 * throwing CagriHatasi with code 400.
 */
#include "metotortak.h"

#include <QLocale>

#include "sinirlar.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace velmora::appserver {

namespace {
// Turns in arrival order: a waiting search is never overtaken again and again.
class SiraliKapi {
  public:
    explicit SiraliKapi(int yer) : bos_(yer) {}
    void gir() {
        std::unique_lock l(kilit_);
        const std::uint64_t bilet = sonraki_++;
        // Both conditions matter: with one place free and tickets 7 and 8 waiting, only 7 passes,
        // and 8 waits until sira_ is 8 and a place is free.
        bekle_.wait(l, [&] { return bilet == sira_ && bos_ > 0; });
        ++sira_;
        --bos_;
        // The next ticket may be asleep only because it was not its turn; if places remain, it
        // must be woken now and not when some search ends.
        bekle_.notify_all();
    }
    void cik() {
        {
            std::lock_guard l(kilit_);
            ++bos_;
        }
        // All waiters share one condition variable, so waking just one could pick a ticket whose
        // turn it is not, and the right one would sleep on.
        bekle_.notify_all();
    }

  private:
    std::mutex kilit_;
    std::condition_variable bekle_;
    // Next ticket to hand out and ticket to admit next; like bos_, changed only under kilit_.
    std::uint64_t sonraki_ = 0, sira_ = 0;
    int bos_;
};

SiraliKapi& agirIsler() {
    // One gate for the whole process, built on first use. hardware_concurrency may return 0 when
    // unknown; the lower bound of 1 keeps the gate from having no places, where every gir would
    // wait forever.
    static SiraliKapi k(
        static_cast<int>(2 * std::clamp(std::thread::hardware_concurrency(), 1u, 128u)));
    return k;
}
}  // namespace

// Don't nest these in one thread: if every place is held by a thread waiting for a second one,
// none is ever given back.
AgirIsSirasi::AgirIsSirasi() {
    agirIsler().gir();
}
AgirIsSirasi::~AgirIsSirasi() {
    agirIsler().cik();
}

namespace {
int yazimYap(Veritabani& db, Islem& islem, std::string_view sql,
             const std::function<void(Sorgu&)>& bagla) {
    Sorgu s(db, sql);
    bagla(s);
    s.calistir();
    // Read before the commit, so the count belongs to this statement. An exception from binding or
    // running skips onayla.
    const int n = db.degisen();
    islem.onayla();
    return n;
}
}  // namespace

int tekYazim(Veritabani& db, std::string_view sql, const std::function<void(Sorgu&)>& bagla) {
    Islem islem(db);
    return yazimYap(db, islem, sql, bagla);
}

// Nothing here checks that sql stays within the rows of carino; that is the caller's promise.
int tekYazim(Veritabani& db, qint64 carino, std::string_view sql,
             const std::function<void(Sorgu&)>& bagla) {
    CariIslemi islem(db, carino);
    return yazimYap(db, islem, sql, bagla);
}

// Expects s bound but not yet stepped, as the loop takes the first step itself. A query without
// rows still yields a finished table.
std::string sorguTablosu(Sorgu& s, Tablo tablo) {
    const std::vector<SutunTanimi> sutunlar = sutunTanimlari(tablo);
    const int n = static_cast<int>(sutunlar.size());
    // A query that selects other columns than its answer has is a fault of the program.
    if (s.sutunSayisi() != n)
        throw std::logic_error("query columns " + std::to_string(s.sutunSayisi()) + " for " +
                               std::to_string(n) + " answer columns");
    TabloYazici y(sutunlar);
    while (s.adim()) {
        for (int i = 0; i < n; ++i) {
            // Nulls are tested first because the PostgreSQL readers return 0 or empty text for
            // them, which would look like real values.
            if (s.bos(i)) {
                y.bos(i);
                continue;
            }
            switch (sutunlar[static_cast<std::size_t>(i)].tur()) {
                case SutunTuru::Tamsayi:
                case SutunTuru::BuyukTamsayi:
                    y.tamsayi(i, s.tamsayi(i));
                    break;
                case SutunTuru::Mantiksal:
                    y.mantiksal(i, s.tamsayi(i) != 0);
                    break;
                case SutunTuru::Ondalik:
                // Dates travel as numbers too, the form simdi() produces.
                case SutunTuru::Tarih:
                    y.ondalik(i, s.ondalik(i));
                    break;
                case SutunTuru::Ikili:
                    y.ikili(i, s.blob(i));
                    break;
                case SutunTuru::Metin:
                    y.metin(i, s.metin(i));
                    break;
            }
        }
        y.satirBitti();
    }
    return y.bitir();
}

TSonucBilgisi bilgiAl(Cagri& c, int sira) {
    auto b = c.nesne<TSonucBilgisi>(sira);
    if (b) return *b;
    TSonucBilgisi kendi;
    if (const Kimlik* k = Erisim::kimlik(c)) kendi.setCARINO(static_cast<qint32>(k->carino));
    return kendi;
}

QString aramaMetni(const Cagri& c, int sira) {
    QString metin = c.metin(sira);
    // size() counts UTF-16 units, so a character outside the basic plane counts as two. Exactly
    // the limit still passes.
    if (metin.size() > kAzamiAramaUzunlugu)
        throw CagriHatasi(
            400,
            QStringLiteral("Arama metni en fazla %1 karakter olabilir").arg(kAzamiAramaUzunlugu));
    return metin;
}

QString sinirliMetin(const Cagri& c, std::string_view ad, int azami) {
    const int sira = c.sira(ad);
    QString metin = c.metin(sira);
    if (metin.size() > azami)
        throw CagriHatasi(400, QStringLiteral("%1 en fazla %2 karakter olabilir")
                                   .arg(QLatin1String(c.metot.parametreler[sira].ad))
                                   .arg(azami));
    return metin;
}

void fiyatDenetle(double fiyat, double indirim) {
    // The negated comparisons also refuse NaN, for which fiyat < 0 would be false and let it
    // through.
    if (!(fiyat >= 0) || fiyat > kEnBuyukBirimFiyat || !(indirim >= 0) || indirim > 100)
        throw CagriHatasi(400,
                          QStringLiteral("Geçersiz fiyat veya indirim: fiyat 0 ile %1 TL, "
                                         "indirim 0 ile 100 arasında olmalıdır")
                              .arg(QLocale(QLocale::Turkish).toString(kEnBuyukBirimFiyat, 'f', 0)));
}

qint64 bilgiCarisi(Baglam& b, Cagri& c, int sira) {
    const qint64 carino = bilgiAl(c, sira).CARINO();
    // The number may come from the record the client sent, so it is checked before it is returned.
    b.erisim.cariDenetle(c, carino);
    return carino;
}

double cariIndirimi(Veritabani& db, qint64 carino) {
    Sorgu s(db, "SELECT indirim FROM cariler WHERE carino = ?1");
    s.bagla(1, carino);
    // An unknown customer gets no discount rather than an error.
    return s.adim() ? s.ondalik(0) : 0.0;
}

// stokSatiriYaz reads these by position, so order is part of the contract: 22 is kdv, 25 to 28 are
// listefiyat, kampfiyat, yeni and kod. The table alias must be s.
const char* const kStokSecimi =
    "s.durum, s.oem1, s.oem2, s.oem3, s.finishkod, s.barkod, s.adi, s.ureticikodu, s.oem4, "
    "s.stokno, s.resimvar, "
    "s.barkodno, s.digeradi, s.dpkod, s.oem1, s.birim, s.marka, s.model, s.anagrup, s.ozelkod, "
    "s.kalan, s.pkod, "
    "s.kdv, s.alinansiparis, s.verilensiparis, s.listefiyat, s.kampfiyat, s.yeni, s.kod, s.maliyet";

void stokSatiriYaz(TabloYazici& y, Sorgu& s, const FiyatBaglami& f, Tablo tablo) {
    // Query columns 0..24 go straight to the same answer columns, each as its kind.
    const auto sutun = sutunlar(tablo);
    for (int i = 0; i <= 24; ++i) {
        if (s.bos(i)) {
            y.bos(i);
            continue;
        }
        switch (sutun[static_cast<std::size_t>(i)].tip) {
            case AlanTuru::Tamsayi:
                y.tamsayi(i, s.tamsayi(i));
                break;
            case AlanTuru::Ondalik:
                y.ondalik(i, s.ondalik(i));
                break;
            default:
                y.metin(i, s.metin(i));
        }
    }
    const double liste = s.ondalik(25);
    const double kamp = f.kampanya ? s.ondalik(26) : 0.0;
    // A campaign price replaces the customer's discount instead of adding to it. With list 200,
    // discount 10 and kdv 20, net is 180 and the total 216; with a campaign price of 150, net is
    // 150 and the total 180.
    const bool kampanyali = kamp > 0;
    const double fiyat = kampanyali ? kamp : liste;
    const double indirim = kampanyali ? 0.0 : f.indirim;
    const double net = yuvarla2(fiyat * (1 - indirim / 100.0));
    const double kdv = s.ondalik(22);
    y.ondalik(25, liste);
    y.ondalik(26, kamp);
    y.ondalik(27, fiyat);
    y.tamsayi(28, s.tamsayi(27));
    y.tamsayi(29, kampanyali ? 1 : 0);
    y.ondalik(30, indirim);
    y.ondalik(31, net);
    // Built on the already rounded net, so it agrees with the net shown in column 31.
    y.ondalik(32, yuvarla2(net * (1 + kdv / 100.0)));
    y.metin(33, s.metin(28));
    if (tablo == Tablo::KampanyaParca) {
        y.ondalik(34, liste);
        y.metin(35, s.metin(29));
    }
    y.satirBitti();
}

}  // namespace velmora::appserver
