#include "bellektablo.h"

#include <QDateTime>
#include <cmath>
#include <mutex>
#include <tuple>

#include "degerler.h"

namespace velmora {

// Several wire types share one storage type; BCD and currency are held as doubles. A code not
// listed is treated as text.
SutunTuru dbxSutunTuru(int dbxTuru) {
    switch (dbxTuru) {
        case dbx::Int16:
        case dbx::Int32:
            return SutunTuru::Tamsayi;
        case dbx::Int64:
            return SutunTuru::BuyukTamsayi;
        case dbx::Double:
        case dbx::BCD:
        case dbx::Currency:
            return SutunTuru::Ondalik;
        case dbx::Boolean:
            return SutunTuru::Mantiksal;
        case dbx::Date:
        case dbx::Time:
        case dbx::DateTime:
        case dbx::TimeStamp:
            return SutunTuru::Tarih;
        case dbx::Blob:
        case dbx::BinaryBlob:
            return SutunTuru::Ikili;
        default:
            return SutunTuru::Metin;
    }
}

namespace {

// Buffers of columns that went away, kept for the next fill. Answers of the same shape come
// again and again (each search, each tab showing); reusing their memory spares the page
// faults of first touching some 50 MB per 100,000 rows, which cost more than the fill itself.
// Bounded in bytes; small buffers are left to the allocator.
class SutunDeposu {
  public:
    static SutunDeposu& ortak() {
        // Never destroyed: tables may be destroyed by other static objects at exit.
        static auto* depo = new SutunDeposu;
        return *depo;
    }

    // Takes the buffer of `v` if it is large enough and there is room. Otherwise `v` is left as it
    // was and its owner frees it as usual.
    template <class V>
    void birak(V& v) noexcept {
        const std::size_t bayt = v.capacity() * sizeof(typename V::value_type);
        if (bayt < kEnKucuk) return;
        std::lock_guard kilit(kilit_);
        auto& liste = std::get<std::vector<V>>(listeler_);
        if (toplam_ + bayt > kSinir || liste.size() >= kEnCokTampon) return;
        try {
            // Growing the list can itself run out of memory. `v` is then unchanged and toplam_ not
            // yet raised, so giving up here leaves the store consistent.
            liste.push_back(std::move(v));
        } catch (...) {
            return;
        }
        // Drops the values but keeps the capacity, which is what is being saved.
        liste.back().clear();
        toplam_ += bayt;
        // A moved-from container has no promised content; this makes it a plain empty one.
        v = V();
    }

    // Swaps into `v` the smallest kept buffer holding at least `adet` values, if any.
    template <class V>
    void al(V& v, std::size_t adet) {
        // Buffers this small are never kept, so the lock and the search are spared. For doubles
        // the border is 8192 values.
        if (adet * sizeof(typename V::value_type) < kEnKucuk) return;
        std::lock_guard kilit(kilit_);
        auto& liste = std::get<std::vector<V>>(listeler_);
        // Best fit: a small request does not use up a large buffer while a closer one is there.
        auto secilen = liste.end();
        for (auto it = liste.begin(); it != liste.end(); ++it)
            if (it->capacity() >= adet &&
                (secilen == liste.end() || it->capacity() < secilen->capacity()))
                secilen = it;
        if (secilen == liste.end()) return;
        // Must use the capacity before the swap, so that exactly what birak added is taken off
        // again.
        toplam_ -= secilen->capacity() * sizeof(typename V::value_type);
        // The caller's old buffer lands in the list entry and is freed when that entry is erased.
        v.swap(*secilen);
        v.clear();
        liste.erase(secilen);
    }

  private:
    static constexpr std::size_t kEnKucuk = 64 * 1024;
    static constexpr std::size_t kSinir = 128u * 1024 * 1024;
    static constexpr std::size_t kEnCokTampon = 512;
    std::mutex kilit_;
    std::tuple<std::vector<std::vector<std::uint64_t>>, std::vector<SutunDegerleri<std::int32_t>>,
               std::vector<SutunDegerleri<std::int64_t>>, std::vector<SutunDegerleri<double>>,
               std::vector<SutunDegerleri<std::uint32_t>>, std::vector<SutunDegerleri<char>>>
        listeler_;
    std::size_t toplam_ = 0;
};

}  // namespace

BellekTablo& BellekTablo::operator=(BellekTablo&& o) noexcept {
    // Moving a table onto itself must do nothing; the next step would otherwise throw its columns
    // away.
    if (this != &o) {
        depoyaBirak(sutunlar_);
        ad_ = std::move(o.ad_);
        sutunlar_ = std::move(o.sutunlar_);
        satirSayisi_ = o.satirSayisi_;
        gecerli_ = o.gecerli_;
        // The source is left as a usable table with no columns, no rows and its cursor before the
        // first row.
        o.sutunlar_.clear();
        o.satirSayisi_ = 0;
        o.gecerli_ = -1;
    }
    return *this;
}

BellekTablo::~BellekTablo() {
    depoyaBirak(sutunlar_);
}

// Offers all six buffers of each column, though only those matching its type hold values. What the
// store declines is freed by the final clear.
void BellekTablo::depoyaBirak(std::vector<Sutun>& sutunlar) noexcept {
    auto& depo = SutunDeposu::ortak();
    for (auto& c : sutunlar) {
        depo.birak(c.bos);
        depo.birak(c.i32);
        depo.birak(c.i64);
        depo.birak(c.f64);
        depo.birak(c.konum);
        depo.birak(c.alan);
    }
    sutunlar.clear();
}

// Readies a column for a fill of `satir` rows. The null bitmap gets its full size with every row
// marked not null, while the value arrays stay empty with room reserved, so the filler must append
// the values and set the bits of null rows.
void BellekTablo::depodanHazirla(Sutun& c, std::size_t satir, std::size_t metinBayti) {
    auto& depo = SutunDeposu::ortak();
    // Rounded up to whole 64-bit words: 100 rows need (100 + 63) / 64 = 2.
    const std::size_t kelime = (satir + 63) / 64;
    if (c.bos.capacity() < kelime) depo.al(c.bos, kelime);
    c.bos.assign(kelime, 0);
    const auto hazirla = [&](auto& v, std::size_t adet) {
        v.clear();
        // The column's own buffer is used when it is big enough, then a kept one; the reserve
        // below allocates only if neither fits.
        if (v.capacity() < adet) depo.al(v, adet);
        v.reserve(adet);
    };
    switch (c.tur) {
        case SutunTuru::Tamsayi:
        case SutunTuru::Mantiksal:
            hazirla(c.i32, satir);
            break;
        case SutunTuru::BuyukTamsayi:
            hazirla(c.i64, satir);
            break;
        case SutunTuru::Ondalik:
        case SutunTuru::Tarih:
            hazirla(c.f64, satir);
            break;
        case SutunTuru::Metin:
        case SutunTuru::Ikili:
            hazirla(c.konum, satir);
            hazirla(c.alan, metinBayti);
            break;
    }
}

// Removes the columns as well as the rows; satirlariSil keeps the columns.
void BellekTablo::temizle() {
    depoyaBirak(sutunlar_);
    satirSayisi_ = 0;
    gecerli_ = -1;
}

// Keeps the column definitions, and clearing keeps the vectors' capacity for the next fill.
// Offsets and text area are emptied together, since an offset means nothing without its bytes.
void BellekTablo::satirlariSil() {
    for (auto& c : sutunlar_) {
        c.bos.clear();
        c.i32.clear();
        c.i64.clear();
        c.f64.clear();
        c.konum.clear();
        c.alan.clear();
    }
    satirSayisi_ = 0;
    gecerli_ = -1;
}

int BellekTablo::sutunEkle(SutunTanimi tanim) {
    Sutun c;
    // Read before the definition is moved away on the next line.
    c.tur = tanim.tur();
    c.tanim = std::move(tanim);
    // A column added to a table that has rows starts null in every row.
    const auto n = static_cast<std::size_t>(satirSayisi_);
    // Sets whole words, so bits beyond the last row are set too: 70 rows take two words, 128 bits.
    // satirEkle writes its own bit anyway.
    c.bos.assign((n + 63) / 64, ~std::uint64_t{0});
    switch (c.tur) {
        case SutunTuru::Tamsayi:
        case SutunTuru::Mantiksal:
            c.i32.resize(n, 0);
            break;
        case SutunTuru::BuyukTamsayi:
            c.i64.resize(n, 0);
            break;
        case SutunTuru::Ondalik:
        case SutunTuru::Tarih:
            c.f64.resize(n, 0);
            break;
        case SutunTuru::Metin:
        case SutunTuru::Ikili:
            // Offset 0 is only a placeholder; the null bit keeps it from being followed.
            c.konum.resize(n, 0);
            break;
    }
    sutunlar_.push_back(std::move(c));
    return sutunSayisi() - 1;
}

// Ignores case. With duplicate names the first column wins; -1 means not found.
int BellekTablo::sutunBul(QStringView ad) const {
    for (int i = 0; i < sutunSayisi(); ++i)
        if (s(i).tanim.ad.compare(ad, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// Text areas are not reserved, as the row count does not tell how many bytes they will need.
void BellekTablo::rezerve(int satir) {
    const auto n = static_cast<std::size_t>(satir);
    for (auto& c : sutunlar_) {
        c.bos.reserve((n + 63) / 64);
        switch (c.tur) {
            case SutunTuru::Tamsayi:
            case SutunTuru::Mantiksal:
                c.i32.reserve(n);
                break;
            case SutunTuru::BuyukTamsayi:
                c.i64.reserve(n);
                break;
            case SutunTuru::Ondalik:
            case SutunTuru::Tarih:
                c.f64.reserve(n);
                break;
            case SutunTuru::Metin:
            case SutunTuru::Ikili:
                c.konum.reserve(n);
                break;
        }
    }
}

// The new row is null in every column, with a placeholder in each value array so that all arrays
// stay as long as the row count. The setters rely on this, as they write by index and do not grow
// the arrays.
int BellekTablo::satirEkle() {
    const int satir = satirSayisi_++;
    for (auto& c : sutunlar_) {
        // A new bitmap word is needed at rows 0, 64, 128 and so on.
        if (static_cast<std::size_t>(satir) / 64 >= c.bos.size()) c.bos.push_back(0);
        bitYaz(c, satir, true);
        switch (c.tur) {
            case SutunTuru::Tamsayi:
            case SutunTuru::Mantiksal:
                c.i32.push_back(0);
                break;
            case SutunTuru::BuyukTamsayi:
                c.i64.push_back(0);
                break;
            case SutunTuru::Ondalik:
            case SutunTuru::Tarih:
                c.f64.push_back(0);
                break;
            case SutunTuru::Metin:
            case SutunTuru::Ikili:
                c.konum.push_back(0);
                break;
        }
    }
    // The cursor moves to the new row.
    gecerli_ = satir;
    return satir;
}

// Row 70 is bit 6 of word 1. The word must already exist.
void BellekTablo::bitYaz(Sutun& c, int satir, bool bos) {
    const auto i = static_cast<std::size_t>(satir);
    const std::uint64_t bit = std::uint64_t{1} << (i % 64);
    if (bos)
        c.bos[i / 64] |= bit;
    else
        c.bos[i / 64] &= ~bit;
}

std::uint32_t BellekTablo::metinEkle(Sutun& c, std::string_view v) {
    // Length as a base-128 varint, then the bytes.
    const auto konum = static_cast<std::uint32_t>(c.alan.size());
    c.alan.resize(c.alan.size() + v.size() + 10);
    char* son = metinYaz(c.alan.data() + konum, v);
    c.alan.resize(static_cast<std::size_t>(son - c.alan.data()));
    return konum;
}

bool BellekTablo::bosDeger(int satir, int sutun) const {
    const auto& c = s(sutun);
    const auto i = static_cast<std::size_t>(satir);
    return (c.bos[i / 64] >> (i % 64)) & 1;
}

// Null gives 0. A fraction is cut off, so 2.9 reads as 2, whereas setOndalik rounds when it writes
// to an integer column. Text that is not a number gives 0.
qint32 BellekTablo::tamsayi(int satir, int sutun) const {
    const auto& c = s(sutun);
    if (bosDeger(satir, sutun)) return 0;
    switch (c.tur) {
        case SutunTuru::Tamsayi:
        case SutunTuru::Mantiksal:
            return c.i32[static_cast<std::size_t>(satir)];
        case SutunTuru::BuyukTamsayi:
            return static_cast<qint32>(c.i64[static_cast<std::size_t>(satir)]);
        case SutunTuru::Ondalik:
        case SutunTuru::Tarih:
            return static_cast<qint32>(c.f64[static_cast<std::size_t>(satir)]);
        default:
            return metin(satir, sutun).trimmed().toInt();
    }
}

qint64 BellekTablo::buyukTamsayi(int satir, int sutun) const {
    const auto& c = s(sutun);
    if (c.tur == SutunTuru::BuyukTamsayi)
        return bosDeger(satir, sutun) ? 0 : c.i64[static_cast<std::size_t>(satir)];
    // Parsed directly, because a detour through double would lose digits above 2^53:
    // 9007199254740993 would come back as 9007199254740992.
    if (c.tur == SutunTuru::Metin) return metin(satir, sutun).trimmed().toLongLong();
    return static_cast<qint64>(ondalik(satir, sutun));
}

double BellekTablo::ondalik(int satir, int sutun) const {
    const auto& c = s(sutun);
    if (bosDeger(satir, sutun)) return 0;
    const auto i = static_cast<std::size_t>(satir);
    switch (c.tur) {
        case SutunTuru::Ondalik:
        case SutunTuru::Tarih:
            return c.f64[i];
        case SutunTuru::Tamsayi:
        case SutunTuru::Mantiksal:
            return c.i32[i];
        case SutunTuru::BuyukTamsayi:
            return static_cast<double>(c.i64[i]);
        default:
            return metin(satir, sutun).trimmed().toDouble();
    }
}

// Text counts as true only as "true" in any case or "1", so the text "2" is false while the number
// 2 is true. Null is false.
bool BellekTablo::mantiksal(int satir, int sutun) const {
    if (s(sutun).tur == SutunTuru::Metin) {
        const QString m = metin(satir, sutun).trimmed();
        return m.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
               m == QLatin1String("1");
    }
    return ondalik(satir, sutun) != 0;
}

// The view points into the column's text area, so it is valid only until that column is written to
// or cleared. Null and an empty value look the same here; bosDeger tells them apart.
std::string_view BellekTablo::utf8(int satir, int sutun) const {
    const auto& c = s(sutun);
    if ((c.tur != SutunTuru::Metin && c.tur != SutunTuru::Ikili) || bosDeger(satir, sutun))
        return {};
    const char* p = c.alan.data() + c.konum[static_cast<std::size_t>(satir)];
    std::size_t n = 0;
    int kaydir = 0;
    // Reverses metinEkle: 0xAC 0x02 gives 44 + (2 << 7) = 300. Afterwards `p` stands on the first
    // byte of the value.
    for (;;) {
        const auto b = static_cast<unsigned char>(*p++);
        n |= static_cast<std::size_t>(b & 0x7f) << kaydir;
        if (!(b & 0x80)) break;
        kaydir += 7;
    }
    return {p, n};
}

// The numeric getters call this for text and binary columns, and this calls them only for the
// other types, so the calls cannot go round in a circle.
QString BellekTablo::metin(int satir, int sutun) const {
    if (bosDeger(satir, sutun)) return {};
    switch (s(sutun).tur) {
        case SutunTuru::Metin: {
            const auto v = utf8(satir, sutun);
            return utf8Metin(v.data(), static_cast<qsizetype>(v.size()));
        }
        case SutunTuru::Ikili: {
            const auto v = utf8(satir, sutun);
            // Binary values are shown as hexadecimal digits.
            return QString::fromLatin1(
                QByteArray(v.data(), static_cast<qsizetype>(v.size())).toHex());
        }
        case SutunTuru::Tarih:
            return sayidanTarihSaat(ondalik(satir, sutun)).toString(Qt::ISODate);
        case SutunTuru::Mantiksal:
            return mantiksal(satir, sutun) ? QStringLiteral("True") : QStringLiteral("False");
        case SutunTuru::Ondalik:
            // Fifteen significant digits hide the binary rounding of a double, so 0.1 shows as
            // "0.1".
            return QString::number(ondalik(satir, sutun), 'g', 15);
        default:
            return QString::number(buyukTamsayi(satir, sutun));
    }
}

QVariant BellekTablo::deger(int satir, int sutun) const {
    // A null cell gives an invalid QVariant, which setDeger turns back into null.
    if (bosDeger(satir, sutun)) return {};
    switch (s(sutun).tur) {
        case SutunTuru::Tamsayi:
            return tamsayi(satir, sutun);
        case SutunTuru::BuyukTamsayi:
            return buyukTamsayi(satir, sutun);
        case SutunTuru::Ondalik:
            return ondalik(satir, sutun);
        case SutunTuru::Mantiksal:
            return mantiksal(satir, sutun);
        case SutunTuru::Tarih:
            return sayidanTarihSaat(ondalik(satir, sutun));
        case SutunTuru::Ikili: {
            const auto v = utf8(satir, sutun);
            return QByteArray(v.data(), static_cast<qsizetype>(v.size()));
        }
        case SutunTuru::Metin:
            return metin(satir, sutun);
    }
    return {};
}

// Only the bit changes. The old value stays in its array, but the getters check the bit first.
void BellekTablo::bosYap(int satir, int sutun) {
    bitYaz(s(sutun), satir, true);
}

void BellekTablo::setTamsayi(int satir, int sutun, qint64 v) {
    auto& c = s(sutun);
    const auto i = static_cast<std::size_t>(satir);
    switch (c.tur) {
        case SutunTuru::Tamsayi:
            c.i32[i] = static_cast<std::int32_t>(v);
            break;
        case SutunTuru::Mantiksal:
            // Stored as 0 or 1, whatever number was given.
            c.i32[i] = v != 0;
            break;
        case SutunTuru::BuyukTamsayi:
            c.i64[i] = v;
            break;
        case SutunTuru::Ondalik:
        case SutunTuru::Tarih:
            c.f64[i] = static_cast<double>(v);
            break;
        default:
            c.konum[i] = metinEkle(c, std::to_string(v));
    }
    // Storing a value makes the cell not null.
    bitYaz(c, satir, false);
}

void BellekTablo::setOndalik(int satir, int sutun, double v) {
    auto& c = s(sutun);
    const auto i = static_cast<std::size_t>(satir);
    switch (c.tur) {
        case SutunTuru::Ondalik:
        case SutunTuru::Tarih:
            c.f64[i] = v;
            break;
        case SutunTuru::Tamsayi:
        case SutunTuru::Mantiksal:
        case SutunTuru::BuyukTamsayi:
            // Rounds to the nearest whole number, halves away from zero: 2.5 becomes 3 and -2.5
            // becomes -3. setTamsayi also clears the null bit, hence the early return.
            setTamsayi(satir, sutun, std::llround(v));
            return;
        default:
            c.konum[i] = metinEkle(c, QString::number(v, 'g', 15).toStdString());
    }
    bitYaz(c, satir, false);
}

void BellekTablo::setMantiksal(int satir, int sutun, bool v) {
    setTamsayi(satir, sutun, v ? 1 : 0);
}

// Text and binary columns take the bytes as they are, without decoding. For other types the bytes
// become a string that setDeger converts to the column's type.
void BellekTablo::setUtf8(int satir, int sutun, std::string_view v) {
    auto& c = s(sutun);
    if (c.tur == SutunTuru::Metin || c.tur == SutunTuru::Ikili) {
        c.konum[static_cast<std::size_t>(satir)] = metinEkle(c, v);
        bitYaz(c, satir, false);
    } else {
        setDeger(satir, sutun, utf8Metin(v.data(), static_cast<qsizetype>(v.size())));
    }
}

void BellekTablo::setMetin(int satir, int sutun, const QString& v) {
    // Must outlive the setUtf8 call, which gets only a view of it; metinEkle copies the bytes.
    const QByteArray u = v.toUtf8();
    if (s(sutun).tur == SutunTuru::Metin)
        setUtf8(satir, sutun, {u.constData(), static_cast<std::size_t>(u.size())});
    else
        setDeger(satir, sutun, v);
}

// Dispatches on the column's type, not the variant's; Qt's conversions bridge the two.
void BellekTablo::setDeger(int satir, int sutun, const QVariant& v) {
    if (v.isNull()) {
        bosYap(satir, sutun);
        return;
    }
    switch (s(sutun).tur) {
        case SutunTuru::Tamsayi:
        case SutunTuru::BuyukTamsayi:
            setTamsayi(satir, sutun, v.toLongLong());
            break;
        case SutunTuru::Mantiksal:
            setMantiksal(satir, sutun, v.toBool());
            break;
        case SutunTuru::Ondalik:
            setOndalik(satir, sutun, v.toDouble());
            break;
        case SutunTuru::Tarih:
            // Dates are stored as numbers. A QDateTime or QDate is converted first; anything else
            // is taken to be such a number already.
            setOndalik(satir, sutun,
                       v.metaType().id() == QMetaType::QDateTime ? tarihSaatSayisi(v.toDateTime())
                       : v.metaType().id() == QMetaType::QDate   ? tarihSayisi(v.toDate())
                                                                 : v.toDouble());
            break;
        case SutunTuru::Ikili: {
            const QByteArray b = v.toByteArray();
            setUtf8(satir, sutun, {b.constData(), static_cast<std::size_t>(b.size())});
            break;
        }
        case SutunTuru::Metin:
            setMetin(satir, sutun, v.toString());
            break;
    }
}

// Starting at -1, the first call lands on row 0, so a loop on this call visits every row. With 3
// rows the fourth call returns false and the cursor stays at 3, however often it is called again.
bool BellekTablo::sonraki() {
    if (gecerli_ < satirSayisi_) ++gecerli_;
    return gecerli_ < satirSayisi_;
}

// A row out of range puts the cursor before the first row, so the next sonraki goes to row 0.
void BellekTablo::git(int satir) {
    gecerli_ = (satir >= 0 && satir < satirSayisi_) ? satir : -1;
}

// Counts reserved capacity rather than used size, each multiplied by its element size in bytes.
// Names and the column objects themselves are not included.
std::size_t BellekTablo::bellekBoyutu() const {
    std::size_t n = 0;
    for (const auto& c : sutunlar_)
        n += c.bos.capacity() * 8 + c.i32.capacity() * 4 + c.i64.capacity() * 8 +
             c.f64.capacity() * 8 + c.konum.capacity() * 4 + c.alan.capacity();
    return n;
}

}  // namespace velmora
