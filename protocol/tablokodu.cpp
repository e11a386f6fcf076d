/*
 * Turns tables into the JSON table form and back. For writing, each column collects its values as
 * comma-separated JSON text of its own, and `yaz` joins these texts under the descriptors at the
 * end. For reading, `olustur` checks the shape of a parsed answer and keeps views into it, while
 * the values themselves are checked only when they are read, by `deger` for one cell or by
 * `TabloKopyala` for all remaining rows. Copies of a reader share one state, so they move together
 * and become invalid together. Large copies are filled column by column on two threads, and a
 * malformed value raises SunucuHatasi on either path.
 */
#include "tablokodu.h"

#include <QByteArray>
#include <QThreadPool>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>

#include "degerler.h"
#include "jsonokuma.h"

namespace velmora {

using simdjson::dom::element;
using simdjson::dom::element_type;

// ---- writing -------------------------------------------------------------------------

TabloYazici::TabloYazici(std::vector<SutunTanimi> sutunlar)
    : sutunlar_(std::move(sutunlar)), degerler_(sutunlar_.size()) {}

// Like the other value methods, this goes through `s`, which first adds a comma if the column
// already has text. A null therefore has to be written explicitly: a skipped cell would shift the
// column's later values up by one row.
void TabloYazici::bos(int sutun) {
    s(sutun).bos();
}
void TabloYazici::tamsayi(int sutun, qint64 v) {
    s(sutun).tamsayi(v);
}
void TabloYazici::ondalik(int sutun, double v) {
    s(sutun).ondalik(v);
}
void TabloYazici::mantiksal(int sutun, bool v) {
    s(sutun).mantiksal(v);
}
void TabloYazici::metin(int sutun, std::string_view utf8) {
    s(sutun).dize(utf8);
}
void TabloYazici::metin(int sutun, const QString& v) {
    s(sutun).dize(v);
}
void TabloYazici::ikili(int sutun, std::string_view bayt) {
    // `fromRawData` copies nothing, so `bayt` has to stay alive only until `toHex` has made its
    // own text. The two bytes 0A FF become "0aff".
    const QByteArray hex =
        QByteArray::fromRawData(bayt.data(), static_cast<qsizetype>(bayt.size())).toHex();
    s(sutun).dize(std::string_view(hex.constData(), static_cast<std::size_t>(hex.size())));
}

// Each descriptor is written with all 13 items. Name, type, position, scale, size and precision
// come from the column; the rest are fixed. The writer itself is left unchanged, so it can be
// written out again.
void TabloYazici::yaz(JsonYazici& j) const {
    j.ham("{\"table\":[");
    for (std::size_t i = 0; i < sutunlar_.size(); ++i) {
        const auto& c = sutunlar_[i];
        if (i) j.karakter(',');
        j.karakter('[');
        j.dize(c.ad);
        j.karakter(',');
        j.tamsayi(c.dbxTuru);
        j.karakter(',');
        j.tamsayi(static_cast<qint64>(i));
        j.ham(",0,");
        j.tamsayi(c.olcek);
        j.karakter(',');
        j.tamsayi(c.boyut);
        j.karakter(',');
        j.tamsayi(c.hassasiyet);
        j.ham(",0,true,false,0,false,false]");
    }
    j.karakter(']');
    for (std::size_t i = 0; i < sutunlar_.size(); ++i) {
        j.karakter(',');
        j.dize(sutunlar_[i].ad);
        j.ham(":[");
        // The values are already encoded and separated by commas, so they go in raw; encoding them
        // again would turn the whole list into one string. A column without rows gives "[]".
        j.ham(const_cast<JsonYazici&>(degerler_[i]).metin());
        j.karakter(']');
    }
    j.karakter('}');
}

std::string TabloYazici::bitir() const {
    JsonYazici j;
    yaz(j);
    return std::move(j.metin());
}

// Goes through the cells row by row and picks the writer by the column's type. Both integer kinds
// share one path, and dates travel as their plain number, which `deger` turns back into a date and
// time.
std::string TabloYazici::tablodan(const BellekTablo& t) {
    std::vector<SutunTanimi> sutunlar;
    for (int c = 0; c < t.sutunSayisi(); ++c)
        sutunlar.push_back(t.sutun(c));
    TabloYazici y(std::move(sutunlar));
    for (int r = 0; r < t.satirSayisi(); ++r) {
        for (int c = 0; c < t.sutunSayisi(); ++c) {
            // Null is asked first, so the typed getters below are called only for cells that hold
            // a value.
            if (t.bosDeger(r, c)) {
                y.bos(c);
                continue;
            }
            switch (t.sutun(c).tur()) {
                case SutunTuru::Tamsayi:
                case SutunTuru::BuyukTamsayi:
                    y.tamsayi(c, t.buyukTamsayi(r, c));
                    break;
                case SutunTuru::Ondalik:
                case SutunTuru::Tarih:
                    y.ondalik(c, t.ondalik(r, c));
                    break;
                case SutunTuru::Mantiksal:
                    y.mantiksal(c, t.mantiksal(r, c));
                    break;
                case SutunTuru::Metin:
                    y.metin(c, t.utf8(r, c));
                    break;
                case SutunTuru::Ikili:
                    y.ikili(c, t.utf8(r, c));
                    break;
            }
        }
        y.satirBitti();
    }
    return y.bitir();
}

// ---- reading -------------------------------------------------------------------------

struct TabloOkuyucuDurumu {
    // Lives in the state that all copies of a reader share, so clearing it once ends every copy.
    bool gecerli = true;
    std::vector<SutunTanimi> sutunlar;
    // Views into the parsed answer, not copies: the document must outlive every use of them. The
    // entries stand in the order of `sutunlar`, as do those of `konum`.
    std::vector<simdjson::dom::array> degerler;
    // One position per column, filled by the first `sonraki` and advanced together, so that all
    // point at the same row.
    std::vector<simdjson::dom::array::iterator> konum;
    int satirSayisi = 0;
    // -1 before the first row, then 0 to satirSayisi - 1, and satirSayisi once past the last.
    int satir = -1;
};

namespace {

// Marked noreturn so that the readers below can end a branch with it and need no return value
// there.
[[noreturn]] void bozuk(const QString& neden) {
    throw SunucuHatasi(QStringLiteral("Bozuk tablo cevabı: %1").arg(neden));
}

// Accepts any JSON number that is whole: 3 and 3.0 both give 3, while 3.5 is refused.
qint64 tamsayiOku(element e) {
    switch (e.type()) {
        case element_type::INT64:
            return int64_t(e);
        case element_type::UINT64: {
            const auto u = uint64_t(e);
            if (u > static_cast<uint64_t>(std::numeric_limits<qint64>::max()))
                bozuk(QStringLiteral("çok büyük sayı"));
            return static_cast<qint64>(u);
        }
        case element_type::DOUBLE: {
            const double d = double(e);
            // The bound lies just under 2^63 (about 9.223e18): converting a double beyond the
            // range of qint64 would be undefined behaviour.
            if (d != std::trunc(d) || std::fabs(d) > 9.2e18)
                bozuk(QStringLiteral("tamsayı beklenirken kesirli sayı"));
            return static_cast<qint64>(d);
        }
        default:
            bozuk(QStringLiteral("sayı beklenirken %1").arg(QLatin1String(jsonTurAdi(e.type()))));
    }
}

// A whole amount may arrive without a decimal point, as 5 instead of 5.0, and is then an integer
// to the parser; all number kinds are therefore taken. Integers beyond 2^53 may be rounded.
double ondalikOku(element e) {
    switch (e.type()) {
        case element_type::INT64:
            return static_cast<double>(int64_t(e));
        case element_type::UINT64:
            return static_cast<double>(uint64_t(e));
        case element_type::DOUBLE:
            return double(e);
        default:
            bozuk(QStringLiteral("sayı beklenirken %1").arg(QLatin1String(jsonTurAdi(e.type()))));
    }
}

// The result points into the parsed document and is valid only as long as that is.
std::string_view metinOku(element e) {
    if (!e.is_string())
        bozuk(QStringLiteral("metin beklenirken %1").arg(QLatin1String(jsonTurAdi(e.type()))));
    return std::string_view(e);
}

// Takes true and false as well as numbers: 0 is false, any other whole number is true.
bool mantiksalOku(element e) {
    if (e.is_bool()) return bool(e);
    return tamsayiOku(e) != 0;
}

QByteArray ikiliOku(element e) {
    const auto hex = metinOku(e);
    const QByteArray b = QByteArray::fromHex(
        QByteArray::fromRawData(hex.data(), static_cast<qsizetype>(hex.size())));
    // `fromHex` reports no error, so the lengths are compared: "0aff" gives two bytes and passes,
    // while "abc" also gives two, and 4 against 3 is refused.
    if (static_cast<std::size_t>(b.size()) * 2 != hex.size())
        bozuk(QStringLiteral("onaltılık veri bozuk"));
    return b;
}

}  // namespace

std::size_t diziBoyu(const simdjson::dom::array& dizi) {
    // simdjson's size saturates at 0xFFFFFF: a longer array is counted element by element.
    const std::size_t boy = dizi.size();
    // An array of exactly 0xFFFFFF values is counted too, since its size looks the same as a
    // saturated one.
    if (boy < 0xFFFFFF) return boy;
    std::size_t n = 0;
    for ([[maybe_unused]] auto e : dizi)
        ++n;
    return n;
}

// Checks everything that concerns the shape: a descriptor list, an array of values for each named
// column, and the same length in all of them. Later code relies on this and walks the columns side
// by side without comparing lengths again. An empty descriptor list gives a reader with no columns
// and no rows.
TabloOkuyucu TabloOkuyucu::olustur(const element& tablo) {
    if (!tablo.is_object()) bozuk(QStringLiteral("nesne değil"));
    const simdjson::dom::object nesne(tablo);
    auto tanimlar = nesne["table"];
    if (tanimlar.error() || !tanimlar.is_array()) bozuk(QStringLiteral("\"table\" yok"));
    auto durum = std::make_shared<TabloOkuyucuDurumu>();
    bool ilk = true;
    for (element t : simdjson::dom::array(tanimlar.value_unsafe())) {
        if (!t.is_array()) bozuk(QStringLiteral("sütun tanımı dizi değil"));
        const simdjson::dom::array a(t);
        // Only name and type are required; items left out at the end keep the defaults of
        // SutunTanimi.
        if (a.size() < 2) bozuk(QStringLiteral("sütun tanımı eksik"));
        SutunTanimi c;
        auto it = a.begin();
        c.ad = jsonMetin(metinOku(*it));
        ++it;
        c.dbxTuru = static_cast<int>(tamsayiOku(*it));
        // ordinal, subtype, scale, size, precision: scale, size and precision are kept.
        int sira = 2;
        // The loop first steps from the type to item 2, so `sira` is the item's index in the
        // descriptor: 4 is the scale, 5 the size, 6 the precision. Anything after that is ignored.
        for (++it; it != a.end() && sira <= 6; ++it, ++sira) {
            if (sira == 4) c.olcek = static_cast<int>(tamsayiOku(*it));
            if (sira == 5) c.boyut = static_cast<int>(tamsayiOku(*it));
            if (sira == 6) c.hassasiyet = static_cast<int>(tamsayiOku(*it));
        }
        // The values are found under the column's name, which needs UTF-8 again for the lookup;
        // `ad` holds the bytes while the view on them is in use.
        const QByteArray ad = c.ad.toUtf8();
        auto degerler =
            nesne[std::string_view(ad.constData(), static_cast<std::size_t>(ad.size()))];
        if (degerler.error() || !degerler.is_array())
            bozuk(QStringLiteral("%1 sütununun değerleri yok").arg(c.ad));
        const simdjson::dom::array d(degerler.value_unsafe());
        const std::size_t boy = diziBoyu(d);
        // Rows are counted in int throughout, so a longer array is refused before the conversion
        // below could cut its length.
        if (boy > static_cast<std::size_t>(std::numeric_limits<int>::max()))
            bozuk(QStringLiteral("%1 sütununda çok fazla değer").arg(c.ad));
        const int n = static_cast<int>(boy);
        // The first column sets the row count and every later one must match it: 10 values
        // followed by 9 is an error.
        if (ilk)
            durum->satirSayisi = n;
        else if (n != durum->satirSayisi)
            bozuk(QStringLiteral("sütunların satır sayıları farklı"));
        ilk = false;
        durum->sutunlar.push_back(std::move(c));
        durum->degerler.push_back(d);
    }
    TabloOkuyucu o;
    o.durum_ = std::move(durum);
    return o;
}

// The accessors reach the state through this check, so using an ended or default-made reader
// raises an error instead of touching an answer that may be gone.
const TabloOkuyucuDurumu& TabloOkuyucu::d() const {
    if (!gecerli())
        throw SunucuHatasi(QStringLiteral(
            "Tablo okuyucusu artık geçerli değil: metot yeniden çalıştı ya da vekil kapandı"));
    return *durum_;
}

bool TabloOkuyucu::gecerli() const {
    // A reader made by the default constructor has no state and counts as invalid.
    return durum_ && durum_->gecerli;
}

void TabloOkuyucu::gecersizKil() {
    if (durum_) durum_->gecerli = false;
}

int TabloOkuyucu::sutunSayisi() const {
    return static_cast<int>(d().sutunlar.size());
}
const SutunTanimi& TabloOkuyucu::sutunTanimi(int i) const {
    // An index outside the columns, negative ones included, raises std::out_of_range. The
    // reference lives as long as the shared state.
    return d().sutunlar.at(static_cast<std::size_t>(i));
}
int TabloOkuyucu::satirSayisi() const {
    return d().satirSayisi;
}

// With two rows `satir` goes from -1 to 0 and 1 (true), then to 2 (false), and stays there.
bool TabloOkuyucu::sonraki() {
    // Called only for its validity check; the state it returns is const, and this method has to
    // change it.
    d();
    auto& s = *durum_;
    // Without this stop, another call after the end would push the iterators past the end of their
    // arrays.
    if (s.satir >= s.satirSayisi) return false;
    if (s.satir < 0) {
        s.konum.clear();
        for (auto& a : s.degerler)
            s.konum.push_back(a.begin());
    } else {
        for (auto& it : s.konum)
            ++it;
    }
    ++s.satir;
    return s.satir < s.satirSayisi;
}

QVariant TabloOkuyucu::deger(int sutun) const {
    const auto& s = d();
    if (s.satir < 0 || s.satir >= s.satirSayisi)
        throw SunucuHatasi(QStringLiteral("Tablo okuyucusu bir satırda değil"));
    const element e = *s.konum.at(static_cast<std::size_t>(sutun));
    // A null gives an invalid QVariant whatever the column's type, before a type check could
    // refuse it.
    if (e.is_null()) return {};
    switch (s.sutunlar[static_cast<std::size_t>(sutun)].tur()) {
        case SutunTuru::Tamsayi: {
            // Out of range is an error here too, as the table copy says.
            const qint64 v = tamsayiOku(e);
            if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
                bozuk(QStringLiteral("%1: 32 bit tamsayıya sığmıyor")
                          .arg(s.sutunlar[static_cast<std::size_t>(sutun)].ad));
            return static_cast<qint32>(v);
        }
        case SutunTuru::BuyukTamsayi:
            return tamsayiOku(e);
        case SutunTuru::Ondalik:
            return ondalikOku(e);
        case SutunTuru::Tarih:
            return sayidanTarihSaat(ondalikOku(e));
        case SutunTuru::Mantiksal:
            return mantiksalOku(e);
        case SutunTuru::Ikili:
            return ikiliOku(e);
        case SutunTuru::Metin:
            return jsonMetin(metinOku(e));
    }
    return {};
}

// Fills `adet` rows starting at the answer's row `bas`. `tablo` must already have the columns of
// `s`, in the same order, because both are reached by the same index.
void tabloSutunlariDoldur(const TabloOkuyucuDurumu& s, BellekTablo& tablo, int bas,
                          std::size_t adet);

void TabloKopyala(TabloOkuyucu& okuyucu, BellekTablo& tablo) {
    const auto& s = okuyucu.d();
    // Filled aside and then moved in: a malformed value leaves the table as it was.
    BellekTablo yeni(tablo.ad());
    for (const auto& c : s.sutunlar)
        yeni.sutunEkle(c);
    // A reader already moved on with `sonraki` gives the rows from its current one.
    const int bas = s.satir < 0 ? 0 : s.satir;
    // With 10 rows and the reader on row 3, rows 3 to 9 are copied, seven in all. A reader past
    // its end gives 0, and the table then gets the columns alone.
    const int n = std::max(0, s.satirSayisi - bas);
    // The reader counts as used up from here on, even if a value turns out malformed below:
    // `sonraki` then returns false. `bas` was taken before, as `s` is this same state.
    okuyucu.durum_->satir = s.satirSayisi;
    if (n > 0) {
        tabloSutunlariDoldur(s, yeni, bas, static_cast<std::size_t>(n));
        yeni.satirSayisi_ = n;
        yeni.gecerli_ = 0;
    }
    tablo = std::move(yeni);
}

namespace {

// How many values at the start of a text column are measured to estimate its size.
constexpr std::size_t kMetinOrnegi = 64;

// From this many cells on, a table's columns are filled on two threads: below it, waking the
// helper would cost more than it saves.
constexpr std::size_t kPaylasilanHucre = 64 * 1024;

// The columns are independent: the calling thread and one helper each take the next column
// not yet taken until none is left. A helper that starts late (its pool busy, its core asleep)
// only takes fewer; the caller waits only for a column the helper has begun.
struct SutunPaylasimi {
    // The next column to hand out. It may run past sutunSayisi, because each thread learns only
    // from an index too large that nothing is left.
    std::atomic<std::size_t> sonraki{0};
    std::atomic<bool> dur{false};
    std::size_t sutunSayisi = 0;
    std::function<void(std::size_t)> doldur;
    std::mutex kilit;
    std::condition_variable bitti;
    // Helpers now at work. This, `kapandi` and `hata` are written under `kilit`.
    int calisan = 0;
    bool kapandi = false;
    std::exception_ptr hata;

    void sutunAl() {
        while (!dur.load(std::memory_order_relaxed)) {
            // The atomic increment gives each column to one thread only. Relaxed order is enough
            // here: the helper's results reach the caller through the mutex that guards `calisan`.
            const std::size_t ci = sonraki.fetch_add(1, std::memory_order_relaxed);
            if (ci >= sutunSayisi) return;
            try {
                doldur(ci);
            } catch (...) {
                // A malformed value stops both threads; the caller throws the first one.
                std::lock_guard k(kilit);
                if (!hata) hata = std::current_exception();
                // Looked at only between columns, so the other thread still finishes the one it
                // has in hand.
                dur = true;
            }
        }
    }
};

QThreadPool& yardimciHavuz() {
    // Never destroyed: a helper may still be waiting for work when the program ends.
    static QThreadPool* havuz = [] {
        auto* h = new QThreadPool;
        // One helper serves all callers. While it is busy with one table, another caller's task
        // waits in the queue, and that caller fills its columns alone.
        h->setMaxThreadCount(1);
        h->setObjectName(QStringLiteral("tablo doldurma"));
        return h;
    }();
    return *havuz;
}

void paylasarakDoldur(std::size_t sutunSayisi, const std::function<void(std::size_t)>& doldur) {
    // Shared with the task, since a helper that starts late still needs the lock and `kapandi`
    // after the caller has returned.
    auto p = std::make_shared<SutunPaylasimi>();
    p->sutunSayisi = sutunSayisi;
    p->doldur = doldur;
    yardimciHavuz().start([p] {
        {
            std::lock_guard k(p->kilit);
            // Started after the caller was done: the columns are all filled and the caller's
            // values may be gone.
            if (p->kapandi) return;
            // Counted under the same lock that guards `kapandi`: either the caller sees this
            // helper and waits for it, or the helper sees that the caller is done and leaves.
            // `doldur` refers to the caller's local values, so nothing may run in between.
            ++p->calisan;
        }
        p->sutunAl();
        {
            std::lock_guard k(p->kilit);
            --p->calisan;
        }
        p->bitti.notify_all();
    });
    p->sutunAl();
    {
        std::unique_lock k(p->kilit);
        // Set before the wait, and the wait releases the lock, so a task starting now returns at
        // once instead of adding work.
        p->kapandi = true;
        p->bitti.wait(k, [&] { return p->calisan == 0; });
    }
    // Thrown only after the helper has finished, so no thread still uses the caller's values while
    // the stack unwinds.
    if (p->hata) std::rethrow_exception(p->hata);
}

// One column's values from the answer: `oku` turns a non-null value into the stored one.
// Written per column type so that the loop itself carries no type switch.
template <class V, class Oku>
void sutunDoldur(const simdjson::dom::array& dizi, int atla, std::size_t adet,
                 std::vector<std::uint64_t>& bosBitleri, V& v, Oku&& oku) {
    // Sized once and then written by index without a check: `atla` plus `adet` must equal the
    // array's length, and `bosBitleri` must already have a bit for each row.
    v.resize(adet);
    auto* p = v.data();
    std::size_t r = 0;
    for (element e : dizi) {
        // The array can only be walked from its start, so the rows before the first wanted one are
        // stepped over.
        if (atla > 0) {
            --atla;
            continue;
        }
        const element_type t = e.type();
        if (t == element_type::NULL_VALUE) {
            // One bit per row, 64 to a word: row 70 sets bit 6 of word 1.
            bosBitleri[r / 64] |= std::uint64_t{1} << (r % 64);
            p[r] = {};
        } else {
            p[r] = oku(e, t);
        }
        ++r;
    }
}

}  // namespace

void tabloSutunlariDoldur(const TabloOkuyucuDurumu& s, BellekTablo& tablo, int bas,
                          std::size_t adet) {
    // Touches only column `ci` of the table and just reads the answer, which is what allows two
    // threads to run it for different columns.
    const auto sutunuDoldur = [&](std::size_t ci) {
        auto& c = tablo.sutunlar_[ci];
        const auto& dizi = s.degerler[ci];
        // The text arena's size guessed from the column's first values, so that it seldom
        // grows (a copy and new memory) and no pass over all the values is made to measure it.
        std::size_t metinBayti = 0;
        if (c.tur == SutunTuru::Metin) {
            std::size_t ornek = 0, ornekBayti = 0;
            for (element e : dizi) {
                if (ornek == kMetinOrnegi) break;
                ++ornek;
                if (e.is_string()) ornekBayti += e.get_string_length().value_unsafe() + 1;
            }
            // If 64 values took 640 bytes and the array has 1000 rows, this gives 10000; the next
            // line adds an eighth and 64 for a total of 11314. Rows to be skipped are counted too,
            // which only makes the estimate larger.
            if (ornek > 0) metinBayti = ornekBayti * (adet + static_cast<std::size_t>(bas)) / ornek;
            metinBayti += metinBayti / 8 + 64;
        }
        BellekTablo::depodanHazirla(c, adet, metinBayti);
        // The common kinds read straight off the tape, the type checked once.
        switch (c.tur) {
            case SutunTuru::Metin: {
                // Written by a pointer into the arena: appending value by value, with its
                // checks, was a third of a fill.
                c.alan.resize(std::max(c.alan.capacity(), metinBayti));
                // Bytes really used. The arena's own size is larger during the fill and is cut
                // back to this at the end.
                std::size_t dolu = 0;
                sutunDoldur(dizi, bas, adet, c.bos, c.konum, [&](element e, element_type t) {
                    const std::string_view v =
                        t == element_type::STRING ? e.get_string().value_unsafe() : metinOku(e);
                    // Five bytes beyond the text itself are kept free before each `metinYaz`,
                    // which writes through a bare pointer and cannot make the arena grow.
                    if (c.alan.size() - dolu < v.size() + 5) {
                        // Only what is written is carried over.
                        c.alan.resize(dolu);
                        c.alan.reserve(std::max(2 * c.alan.capacity(), dolu + v.size() + 5));
                        c.alan.resize(c.alan.capacity());
                    }
                    // The row stores where its text begins, not a pointer, so the arena may move
                    // to new memory while it grows.
                    const auto konum = static_cast<std::uint32_t>(dolu);
                    dolu = static_cast<std::size_t>(BellekTablo::metinYaz(c.alan.data() + dolu, v) -
                                                    c.alan.data());
                    return konum;
                });
                c.alan.resize(dolu);
                break;
            }
            case SutunTuru::Ondalik:
            case SutunTuru::Tarih:
                // Doubles are taken directly; whole numbers, and values of a wrong type, go
                // through `ondalikOku`, which converts or refuses them.
                sutunDoldur(dizi, bas, adet, c.bos, c.f64, [](element e, element_type t) {
                    return t == element_type::DOUBLE ? e.get_double().value_unsafe()
                                                     : ondalikOku(e);
                });
                break;
            case SutunTuru::Tamsayi:
                sutunDoldur(dizi, bas, adet, c.bos, c.i32, [&c](element e, element_type t) {
                    const qint64 v =
                        t == element_type::INT64 ? e.get_int64().value_unsafe() : tamsayiOku(e);
                    // Checked before narrowing: 2147483648 would otherwise be stored as a
                    // different number without any error.
                    if (v < std::numeric_limits<qint32>::min() ||
                        v > std::numeric_limits<qint32>::max())
                        bozuk(QStringLiteral("%1: 32 bit tamsayıya sığmıyor").arg(c.tanim.ad));
                    return static_cast<std::int32_t>(v);
                });
                break;
            case SutunTuru::Mantiksal:
                // Yes/no values share the 32-bit storage as 0 and 1; a 7 in the answer is stored
                // as 1.
                sutunDoldur(dizi, bas, adet, c.bos, c.i32, [](element e, element_type) {
                    return static_cast<std::int32_t>(mantiksalOku(e));
                });
                break;
            case SutunTuru::BuyukTamsayi:
                sutunDoldur(dizi, bas, adet, c.bos, c.i64,
                            [](element e, element_type) { return tamsayiOku(e); });
                break;
            case SutunTuru::Ikili:
                // Decoded here, so the table holds the bytes themselves, not their hexadecimal
                // text.
                sutunDoldur(dizi, bas, adet, c.bos, c.konum, [&c](element e, element_type) {
                    const QByteArray b = ikiliOku(e);
                    return BellekTablo::metinEkle(
                        c, {b.constData(), static_cast<std::size_t>(b.size())});
                });
                break;
        }
    };
    const std::size_t sutunSayisi = s.sutunlar.size();
    // Ten columns of 6553 rows are 65530 cells and stay on this thread; with 6554 rows they are
    // 65540, past the limit of 65536, and are shared. A single column cannot be split, however
    // long it is.
    if (sutunSayisi < 2 || adet * sutunSayisi < kPaylasilanHucre) {
        for (std::size_t ci = 0; ci < sutunSayisi; ++ci)
            sutunuDoldur(ci);
        return;
    }
    paylasarakDoldur(sutunSayisi, sutunuDoldur);
}

}  // namespace velmora
