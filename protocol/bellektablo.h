#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

class TabloOkuyucu;
struct TabloOkuyucuDurumu;

// Column type codes of the table form on the wire (the DBX data types).
namespace dbx {
constexpr int AnsiString = 1, Date = 2, Blob = 3, Boolean = 4, Int16 = 5, Int32 = 6, Double = 7,
              BCD = 8, Time = 10, DateTime = 11, Int64 = 18, TimeStamp = 24, Currency = 25,
              WideString = 26, BinaryBlob = 33;
}

// How a column keeps its values.
enum class SutunTuru : std::uint8_t {
    Metin,         // UTF-8 text
    Tamsayi,       // 32-bit integer (Int16, Int32)
    BuyukTamsayi,  // 64-bit integer
    Ondalik,       // double (Double, BCD, Currency)
    Mantiksal,     // Boolean
    Tarih,         // date/time as a day number from 30 December 1899
    Ikili,         // bytes (blobs)
};

SutunTuru dbxSutunTuru(int dbxTuru);

struct SutunTanimi {
    SutunTanimi() = default;
    SutunTanimi(QString ad_, int dbxTuru_, int boyut_ = 0)
        : ad(std::move(ad_)), dbxTuru(dbxTuru_), boyut(boyut_) {}

    QString ad;
    int dbxTuru = dbx::WideString;
    int boyut = 0;
    int hassasiyet = 0;
    int olcek = 0;
    QString gorunumBicimi;  // display format of a floating-point column, "" for none
    SutunTuru tur() const { return dbxSutunTuru(dbxTuru); }
    bool kayanNokta() const {
        const auto t = tur();
        return t == SutunTuru::Ondalik;
    }
};

// A table's column values are each written before they are read (a fill writes every row,
// a null one too), so growing their vector without a value leaves them as they are: zeroing
// some 20 MB per 100,000 rows first, then writing them again, was about 6 % of a fill.
template <class T>
struct YazilacakAyirici : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = YazilacakAyirici<U>;
    };
    YazilacakAyirici() = default;
    template <class U>
    YazilacakAyirici(const YazilacakAyirici<U>&) noexcept {}
    template <class U, class... A>
    void construct(U* p, A&&... a) {
        if constexpr (sizeof...(A) == 0)
            ::new (static_cast<void*>(p)) U;
        else
            ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
};
template <class T>
using SutunDegerleri = std::vector<T, YazilacakAyirici<T>>;

// A table held in memory for display: named, typed columns, rows and a current row.
// Values live in typed column vectors (texts in one byte arena per column), not in a
// variant per cell, so that 100,000 rows of 40 columns stay light and fill quickly.
//
// Threads: not synchronised. One thread uses a table at a time: a worker fills a table only
// while its grid is detached from it (IzgaraGorunumu::ayir), and hands it back to the
// interface thread in its task's completion, which re-attaches it; const reads from two
// threads at once are safe, a write beside any other use is not. Owned by whoever made it:
// a tab's tables by the tab, shared with a running task through std::shared_ptr.
class BellekTablo {
  public:
    explicit BellekTablo(QString ad = {}) : ad_(std::move(ad)) {}
    BellekTablo(const BellekTablo&) = default;
    BellekTablo(BellekTablo&&) noexcept = default;
    BellekTablo& operator=(const BellekTablo&) = default;
    // The storage given up by assignment and destruction is kept for the next fill (see
    // bellektablo.cpp): a large table's fresh memory costs more to fault in than its fill.
    BellekTablo& operator=(BellekTablo&& o) noexcept;
    ~BellekTablo();

    const QString& ad() const { return ad_; }

    // Columns and rows go; the table is empty and has no columns.
    void temizle();
    // Rows go; the columns stay.
    void satirlariSil();

    int sutunEkle(SutunTanimi tanim);
    int sutunSayisi() const { return static_cast<int>(sutunlar_.size()); }
    const SutunTanimi& sutun(int i) const { return sutunlar_[static_cast<std::size_t>(i)].tanim; }
    SutunTanimi& sutun(int i) { return sutunlar_[static_cast<std::size_t>(i)].tanim; }
    // -1 when there is no such column; names compare case-insensitively as the grids expect.
    int sutunBul(QStringView ad) const;

    int satirSayisi() const { return satirSayisi_; }
    bool bosMu() const { return satirSayisi_ == 0; }
    void rezerve(int satir);
    // Appends a row of nulls and makes it current; returns its index.
    int satirEkle();

    bool bosDeger(int satir, int sutun) const;
    qint32 tamsayi(int satir, int sutun) const;  // 0 for null; numbers of other columns converted
    qint64 buyukTamsayi(int satir, int sutun) const;
    double ondalik(int satir, int sutun) const;
    bool mantiksal(int satir, int sutun) const;
    QString metin(int satir, int sutun) const;          // the value as text, "" for null
    std::string_view utf8(int satir, int sutun) const;  // texts and bytes only
    QVariant deger(int satir, int sutun) const;         // null QVariant for null

    void bosYap(int satir, int sutun);
    void setTamsayi(int satir, int sutun, qint64 v);
    void setOndalik(int satir, int sutun, double v);
    void setMantiksal(int satir, int sutun, bool v);
    void setUtf8(int satir, int sutun, std::string_view v);
    void setMetin(int satir, int sutun, const QString& v);
    void setDeger(int satir, int sutun, const QVariant& v);

    // The current row: -1 on an empty table.
    int gecerliSatir() const { return gecerli_; }
    void ilk() { gecerli_ = satirSayisi_ ? 0 : -1; }
    bool sonraki();
    bool son() const { return gecerli_ < 0 || gecerli_ >= satirSayisi_; }
    void git(int satir);

    // Bytes held by the values (for measurements).
    std::size_t bellekBoyutu() const;

  private:
    struct Sutun {
        SutunTanimi tanim;
        SutunTuru tur = SutunTuru::Metin;
        std::vector<std::uint64_t> bos;       // one bit per row: null
        SutunDegerleri<std::int32_t> i32;     // Tamsayi, Mantiksal
        SutunDegerleri<std::int64_t> i64;     // BuyukTamsayi
        SutunDegerleri<double> f64;           // Ondalik, Tarih
        SutunDegerleri<std::uint32_t> konum;  // Metin, Ikili: offset of a length-prefixed value
        SutunDegerleri<char> alan;            // the texts' bytes
    };
    const Sutun& s(int i) const { return sutunlar_[static_cast<std::size_t>(i)]; }
    Sutun& s(int i) { return sutunlar_[static_cast<std::size_t>(i)]; }
    static void bitYaz(Sutun& c, int satir, bool bos);
    // Gives the columns' buffers back for reuse and empties them.
    static void depoyaBirak(std::vector<Sutun>& sutunlar) noexcept;
    // Empties a column and makes room for `satir` values (and a text column's arena for
    // `metinBayti` bytes), reusing kept buffers where they are large enough.
    static void depodanHazirla(Sutun& c, std::size_t satir, std::size_t metinBayti);
    static std::uint32_t metinEkle(Sutun& c, std::string_view v);
    // Writes `v` length-prefixed at `yer`, which has room for it; where the next one goes.
    static char* metinYaz(char* yer, std::string_view v) {
        auto n = v.size();
        do {
            auto b = static_cast<char>(n & 0x7f);
            n >>= 7;
            if (n) b = static_cast<char>(b | 0x80);
            *yer++ = b;
        } while (n);
        std::memcpy(yer, v.data(), v.size());
        return yer + v.size();
    }

    friend void TabloKopyala(TabloOkuyucu&, BellekTablo&);
    friend void tabloSutunlariDoldur(const TabloOkuyucuDurumu&, BellekTablo&, int, std::size_t);

    QString ad_;
    std::vector<Sutun> sutunlar_;
    int satirSayisi_ = 0;
    int gecerli_ = -1;
};

}  // namespace velmora
