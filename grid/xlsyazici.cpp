#include "xlsyazici.h"

#include <QBuffer>
#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "degerler.h"

namespace velmora {

namespace {

constexpr int kAzamiKayit = 8224;  // data bytes of one record; the rest goes into CONTINUE

// Little-endian byte building.
struct Bayt {
    QByteArray b;
    void u8(int v) { b.append(static_cast<char>(v & 0xff)); }
    void u16(int v) { u8(v), u8(v >> 8); }
    void u32(quint32 v) { u16(static_cast<int>(v & 0xffff)), u16(static_cast<int>(v >> 16)); }
    void f64(double d) {
        char t[8];
        qToLittleEndian(d, t);
        b.append(t, 8);
    }
    // UTF-16 characters, with the option byte's "high byte" flag set.
    void utf16(const QString& s) {
        for (const QChar c : s)
            u16(c.unicode());
    }
};

// A record straight onto the stream: its id, its length, its data.
void kayit(QByteArray& akis, int id, const char* veri, qsizetype uzunluk) {
    char bas[4];
    qToLittleEndian<quint16>(static_cast<quint16>(id), bas);
    qToLittleEndian<quint16>(static_cast<quint16>(uzunluk), bas + 2);
    akis.append(bas, 4);
    akis.append(veri, uzunluk);
}
void kayit(QByteArray& akis, int id, const QByteArray& veri) {
    kayit(akis, id, veri.constData(), veri.size());
}

// The shared strings, each once: found by their UTF-8 bytes in an open-addressed table,
// their bytes kept in one arena, so that a sheet of hundreds of thousands of distinct texts
// costs no allocation per text. A text longer than a cell holds is kept cut, as UTF-16.
class DizeTablosu {
  public:
    // Room for about `beklenen` distinct texts before the table grows, and for the list of
    // `enFazla` (reserved, not touched: the list never moves).
    DizeTablosu(std::size_t beklenen, std::size_t enFazla) {
        std::size_t n = 1024;
        while (n < beklenen * 2)
            n *= 2;
        yuvalar_.assign(n, Yuva{});
        dizeler_.reserve(enFazla);
    }

    static std::uint32_t ozet(std::string_view v) {
        const std::size_t tamOzet = std::hash<std::string_view>{}(v);
        return static_cast<std::uint32_t>(tamOzet ^ (tamOzet >> 32));
    }
    // Asks for the slot of a text looked up soon: the table is larger than the cache, and
    // waiting for its slots one after another was most of the lookups' time.
    void onceden(std::uint32_t h) const {
        __builtin_prefetch(&yuvalar_[h & (yuvalar_.size() - 1)]);
    }
    // The number of the text whose `ozet` is `h`, adding the text when it is new.
    int bul(std::string_view v, std::uint32_t h) {
        if ((dizeler_.size() + 1) * 2 > yuvalar_.size()) buyut();
        const std::size_t maske = yuvalar_.size() - 1;
        for (std::size_t i = h & maske;; i = (i + 1) & maske) {
            Yuva& y = yuvalar_[i];
            if (y.no < 0) {
                y.ozet = h;
                y.no = static_cast<int>(dizeler_.size());
                dizeler_.push_back({alan_.size(), v.size()});
                alan_.append(v);
                if (v.size() > static_cast<std::size_t>(kAzamiHucreMetni)) {
                    const QString tam = utf8Metin(v.data(), static_cast<qsizetype>(v.size()));
                    QString kisa = hucreMetni(tam);
                    if (kisa.size() != tam.size()) kesikler_.emplace(y.no, std::move(kisa));
                }
                return y.no;
            }
            if (y.ozet == h && utf8(y.no) == v) return y.no;
        }
    }
    int sayi() const { return static_cast<int>(dizeler_.size()); }
    std::size_t baytSayisi() const { return alan_.size(); }  // of all texts, as UTF-8
    std::string_view utf8(int no) const {
        const auto& d = dizeler_[static_cast<std::size_t>(no)];
        return {alan_.data() + d.first, d.second};
    }
    // The cut text of a string longer than a cell holds; nullptr for the others.
    const QString* kesik(int no) const {
        if (kesikler_.empty()) return nullptr;
        const auto it = kesikler_.find(no);
        return it == kesikler_.end() ? nullptr : &it->second;
    }
    // The text as UTF-16 into `hedef` (whose room is reused).
    void utf16(int no, QString& hedef) const {
        if (const QString* k = kesik(no)) {
            hedef = *k;
            return;
        }
        const std::string_view v = utf8(no);
        const bool ascii = std::all_of(v.begin(), v.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (!ascii) {
            // Not plain fromUtf8: that drops a leading byte-order mark the cell's text has.
            hedef = utf8Metin(v.data(), static_cast<qsizetype>(v.size()));
            return;
        }
        hedef.resize(static_cast<qsizetype>(v.size()));
        QChar* d = hedef.data();
        for (std::size_t i = 0; i < v.size(); ++i)
            d[i] = QLatin1Char(v[i]);
    }

  private:
    struct Yuva {  // 8 bytes: the table stays small in the cache
        std::uint32_t ozet = 0;
        std::int32_t no = -1;
    };
    void buyut() {
        std::vector<Yuva> eski(yuvalar_.size() * 2, Yuva{});
        eski.swap(yuvalar_);
        const std::size_t maske = yuvalar_.size() - 1;
        for (const Yuva& y : eski) {
            if (y.no < 0) continue;
            std::size_t i = y.ozet & maske;
            while (yuvalar_[i].no >= 0)
                i = (i + 1) & maske;
            yuvalar_[i] = y;
        }
    }
    std::vector<Yuva> yuvalar_;
    std::vector<std::pair<std::size_t, std::size_t>> dizeler_;  // offset and length in the arena
    std::string alan_;
    std::unordered_map<int, QString> kesikler_;
};

// A number as an RK value, where the value read back is exactly the same double: a 30-bit
// whole number, the top 30 bits of the double, or either of them divided by 100 (how prices
// with cents come out). Readers divide by 100, so the check divides too.
bool rkDegeri(double d, quint32& rk) {
    constexpr double enKucuk = -536870912.0, enBuyuk = 536870911.0;
    if (d >= enKucuk && d <= enBuyuk && d == std::trunc(d)) {
        rk = (static_cast<quint32>(static_cast<qint32>(d)) << 2) | 2;
        return true;
    }
    quint64 bitler;
    std::memcpy(&bitler, &d, sizeof bitler);
    if ((bitler & 0x3FFFFFFFFull) == 0) {
        rk = static_cast<quint32>(bitler >> 32);
        return true;
    }
    const double yuzKati = std::round(d * 100);
    if (yuzKati >= enKucuk && yuzKati <= enBuyuk && yuzKati / 100 == d) {
        rk = (static_cast<quint32>(static_cast<qint32>(yuzKati)) << 2) | 3;
        return true;
    }
    return false;
}

// The cell records, written straight into a piece of room (a record is at most 18 bytes)
// without a capacity check or a copy per cell, and handed on to the file at a row's end once
// the piece is full: the cells of a large sheet never stand in memory whole. Numbers go as RK
// records where they can, side by side ones in a row as one MULRK record (6 bytes a cell
// instead of NUMBER's 18): the file and the time to write it shrink by a third. Until `ac`,
// nothing is written (the pass that numbers the strings).
class HucreAkisi {
  public:
    static constexpr qsizetype kParca = 1 << 20;
    explicit HucreAkisi(int sutun)
        : b_(static_cast<std::size_t>(kParca + 18 * (static_cast<qsizetype>(sutun) + 2))) {
        yer_ = b_.data();
    }
    void ac(std::function<void(QByteArrayView)> hedef) { hedef_ = std::move(hedef); }
    bool acik() const { return static_cast<bool>(hedef_); }

    void kayit(int id, const char* veri, int uzunluk) {
        if (!hedef_) return;
        diziyiKapat();
        char* p = yer_ + n_;
        qToLittleEndian<quint16>(static_cast<quint16>(id), p);
        qToLittleEndian<quint16>(static_cast<quint16>(uzunluk), p + 2);
        std::memcpy(p + 4, veri, static_cast<std::size_t>(uzunluk));
        n_ += 4 + uzunluk;
    }
    // A number cell (finite; -0 given as 0).
    void sayi(int satir, int sutun, int xf, double d) {
        if (!hedef_) return;
        quint32 rk;
        if (!rkDegeri(d, rk)) {
            char b[14];
            qToLittleEndian<quint16>(static_cast<quint16>(satir), b);
            qToLittleEndian<quint16>(static_cast<quint16>(sutun), b + 2);
            qToLittleEndian<quint16>(static_cast<quint16>(xf), b + 4);
            qToLittleEndian(d, b + 6);
            return kayit(0x0203, b, 14);
        }
        if (diziBasi_ < 0 || satir != diziSatiri_ || sutun != sonSutun_ + 1) {
            diziyiKapat();
            // The record's header is written when the run ends: RK for one cell, MULRK for more.
            diziBasi_ = n_;
            diziSatiri_ = satir;
            diziAdedi_ = 0;
            char* p = yer_ + n_;
            qToLittleEndian<quint16>(static_cast<quint16>(satir), p + 4);
            qToLittleEndian<quint16>(static_cast<quint16>(sutun), p + 6);
            n_ += 8;
        }
        char* p = yer_ + n_;
        qToLittleEndian<quint16>(static_cast<quint16>(xf), p);
        qToLittleEndian<quint32>(rk, p + 2);
        n_ += 6;
        sonSutun_ = sutun;
        ++diziAdedi_;
    }
    // A row has ended: the piece goes to the file once it is full (a row adds less than the
    // room left over).
    void satirBitti() {
        if (n_ >= kParca) bosalt();
    }
    void bosalt() {
        if (!hedef_) return;
        diziyiKapat();
        if (n_ > 0) hedef_({yer_, n_});
        n_ = 0;
    }

  private:
    void diziyiKapat() {
        if (diziBasi_ < 0) return;
        char* p = yer_ + diziBasi_;
        if (diziAdedi_ == 1) {
            qToLittleEndian<quint16>(0x027E, p);
        } else {
            qToLittleEndian<quint16>(static_cast<quint16>(sonSutun_), yer_ + n_);
            n_ += 2;
            qToLittleEndian<quint16>(0x00BD, p);
        }
        qToLittleEndian<quint16>(static_cast<quint16>(n_ - diziBasi_ - 4), p + 2);
        diziBasi_ = -1;
    }

    std::vector<char> b_;
    char* yer_ = nullptr;
    qsizetype n_ = 0;
    qsizetype diziBasi_ = -1;  // where the open run of RK cells starts, -1 for none
    int diziSatiri_ = 0, sonSutun_ = 0, diziAdedi_ = 0;
    std::function<void(QByteArrayView)> hedef_;
};

// The shared-string table, split into SST and CONTINUE records. A string never starts
// in a record that has no room for its header and one character; a string that runs
// on starts the next record with a fresh option byte. EXTSST points at the first string
// of every bucket; at most 128 buckets, so that it stays one record.
struct SstYazici {
    QByteArray kayitlar;  // SST + CONTINUE records
    struct Kova {
        quint32 konum;     // absolute offset of the string
        quint16 kayitIci;  // offset inside its record
    };
    std::vector<Kova> kovalar;
    int kovaBoyu = 8;

    void yaz(const DizeTablosu& dizeler, int toplam, qint64 sstKonumu) {
        const auto adet = static_cast<std::size_t>(dizeler.sayi());
        kovaBoyu = std::max<int>(8, static_cast<int>((adet + 127) / 128));
        QByteArray veri;  // current record's data
        // At most two bytes a UTF-8 byte, each string's header, each record's own.
        const qsizetype enFazla = static_cast<qsizetype>(2 * dizeler.baytSayisi() + 3 * adet + 8);
        kayitlar.reserve(enFazla + (enFazla / (kAzamiKayit - 4) + 1) * 5);
        bool ilkKayit = true;
        Bayt bas;
        bas.u32(static_cast<quint32>(toplam));
        bas.u32(static_cast<quint32>(adet));
        veri = bas.b;
        qint64 kayitBasi = sstKonumu;  // where the current record's header starts
        auto kapat = [&] {
            kayit(kayitlar, ilkKayit ? 0x00FC : 0x003C, veri);
            kayitBasi += 4 + veri.size();
            veri.clear();
            ilkKayit = false;
        };
        QString s;
        QByteArray latin1;
        for (std::size_t i = 0; i < adet; ++i) {
            // A text whose characters all fit in one byte is stored one byte a character
            // (most codes and names are), the others as UTF-16.
            const int no = static_cast<int>(i);
            const char* birBayt = nullptr;
            qsizetype uzunluk = 0;
            const std::string_view u = dizeler.utf8(no);
            if (!dizeler.kesik(no) && std::all_of(u.begin(), u.end(), [](char c) {
                    return static_cast<unsigned char>(c) < 0x80;
                })) {
                birBayt = u.data();
                uzunluk = static_cast<qsizetype>(u.size());
            } else {
                dizeler.utf16(no, s);
                uzunluk = s.size();
                if (std::all_of(s.cbegin(), s.cend(),
                                [](QChar c) { return c.unicode() < 0x100; })) {
                    latin1 = s.toLatin1();
                    birBayt = latin1.constData();
                }
            }
            const int genislik = birBayt ? 1 : 2;
            const char secenek = birBayt ? char(0) : char(1);
            if (kAzamiKayit - veri.size() < 5) kapat();
            if (i % static_cast<std::size_t>(kovaBoyu) == 0)
                kovalar.push_back({static_cast<quint32>(kayitBasi + 4 + veri.size()),
                                   static_cast<quint16>(4 + veri.size())});
            char h[3];
            qToLittleEndian<quint16>(static_cast<quint16>(uzunluk), h);
            h[2] = secenek;
            veri.append(h, 3);
            qsizetype k = 0;
            while (k < uzunluk) {
                const qsizetype yer = (kAzamiKayit - veri.size()) / genislik;
                qsizetype n = std::min(yer, uzunluk - k);
                // A surrogate pair is never split between two records: readers refuse that.
                if (!birBayt && n > 0 && k + n < uzunluk && s[k + n - 1].isHighSurrogate()) --n;
                if (n <= 0) {
                    kapat();
                    veri.append(secenek);  // the continuation's own option byte
                    continue;
                }
                if (birBayt) {
                    veri.append(birBayt + k, n);
                } else {
                    const qsizetype yerde = veri.size();
                    veri.resize(yerde + 2 * n);
                    qToLittleEndian<quint16>(s.utf16() + k, n, veri.data() + yerde);
                }
                k += n;
            }
        }
        kapat();
    }

    QByteArray extsst() const {
        Bayt b;
        b.u16(kovaBoyu);
        for (const auto& k : kovalar) {
            b.u32(k.konum);
            b.u16(k.kayitIci);
            b.u16(0);
        }
        return b.b;
    }
};

QByteArray font(int kalinlik) {
    Bayt b;
    b.u16(200);  // 10 pt in twentieths of a point
    b.u16(0);
    b.u16(0x7FFF);  // automatic colour
    b.u16(kalinlik);
    b.u16(0);
    b.u8(0), b.u8(0), b.u8(0), b.u8(0);
    const QString ad = QStringLiteral("Arial");
    b.u8(static_cast<int>(ad.size()));
    b.u8(1);
    b.utf16(ad);
    return b.b;
}

QByteArray xf(int fontNo, int bicimNo, bool stil) {
    Bayt b;
    b.u16(fontNo);
    b.u16(bicimNo);
    b.u16(stil ? 0xFFF5 : 0x0001);  // locked; a style XF is its own parent (0xFFF)
    b.u8(0x20);                     // bottom-aligned
    b.u8(0);
    b.u8(0);
    b.u8(stil ? 0x00 : 0xF8);  // a cell XF uses its own number, font, alignment... attributes
    b.u32(0);
    b.u32(0);
    b.u16(0x20C0);  // pattern colours: automatic
    return b.b;
}

// The CFB container with one stream, "Workbook". Sectors of 512 bytes, the stream padded
// to 4096 bytes so that it never belongs in the mini stream; DIFAT sectors when the FAT
// outgrows the header's 109 entries.
// The compound file around one stream written to it as it comes: room for the header, the
// stream (padded past the mini-stream cut-off and to whole sectors), the directory, the FAT
// and the DIFAT, then the header written over its room (the FAT's size depends on the
// stream's). In pieces of 1 MB: one write of a whole cell stream (tens of MB) took the system
// about twice as long as the same bytes in pieces (measured on ext4 with bench_izgara).
class BilesikDosya {
  public:
    explicit BilesikDosya(QIODevice& cihaz) : cihaz_(cihaz) { yaz(QByteArray(512, '\0')); }

    void akisaYaz(QByteArrayView v) {
        yaz(v);
        ham_ += v.size();
    }

    void bitir() {
        constexpr quint32 kSon = 0xFFFFFFFE, kBos = 0xFFFFFFFF, kFat = 0xFFFFFFFD,
                          kDifat = 0xFFFFFFFC;
        const qint64 akisBoyu = std::max<qint64>(ham_, 4096);
        const qint64 dolgulu = (akisBoyu + 511) / 512 * 512;
        const quint32 akisSektoru = static_cast<quint32>(dolgulu / 512);
        quint32 fat = 1, difat = 0;
        for (;;) {
            const quint32 toplam = akisSektoru + 1 + fat + difat;
            const quint32 gerekenFat = (toplam + 127) / 128;
            const quint32 gerekenDifat = gerekenFat > 109 ? (gerekenFat - 109 + 126) / 127 : 0;
            if (gerekenFat == fat && gerekenDifat == difat) break;
            fat = gerekenFat;
            difat = gerekenDifat;
        }
        const quint32 dizinSektoru = akisSektoru;
        const quint32 ilkFat = dizinSektoru + 1;
        const quint32 ilkDifat = ilkFat + fat;

        Bayt bas;
        bas.b.append(QByteArray::fromHex("D0CF11E0A1B11AE1"));
        bas.b.append(QByteArray(16, '\0'));
        bas.u16(0x003E), bas.u16(0x0003), bas.u16(0xFFFE), bas.u16(9), bas.u16(6);
        bas.b.append(QByteArray(6, '\0'));
        bas.u32(0), bas.u32(fat), bas.u32(dizinSektoru), bas.u32(0), bas.u32(4096);
        bas.u32(kSon), bas.u32(0);
        bas.u32(difat ? ilkDifat : kSon), bas.u32(difat);
        for (quint32 i = 0; i < 109; ++i)
            bas.u32(i < fat ? ilkFat + i : kBos);

        // Directory: the root and the stream, two empty entries to fill the sector.
        auto giris = [](const QString& ad, int tur, quint32 cocuk, quint32 baslangic, quint32 boy) {
            Bayt d;
            QByteArray adBaytlari(64, '\0');
            for (int i = 0; i < ad.size(); ++i)
                qToLittleEndian<quint16>(ad[i].unicode(), adBaytlari.data() + 2 * i);
            d.b += adBaytlari;
            d.u16(tur ? static_cast<int>(2 * (ad.size() + 1)) : 0);
            d.u8(tur), d.u8(1);
            d.u32(0xFFFFFFFF), d.u32(0xFFFFFFFF), d.u32(cocuk);
            d.b.append(QByteArray(16 + 4 + 16, '\0'));  // CLSID, state bits, times
            d.u32(baslangic), d.u32(boy), d.u32(0);
            return d.b;
        };
        QByteArray dizin =
            giris(QStringLiteral("Root Entry"), 5, 1, kSon, 0) +
            giris(QStringLiteral("Workbook"), 2, 0xFFFFFFFF, 0, static_cast<quint32>(akisBoyu));
        dizin += giris(QString(), 0, 0xFFFFFFFF, 0, 0) + giris(QString(), 0, 0xFFFFFFFF, 0, 0);
        // An empty entry's start sector is unused; readers expect zeros and free siblings.

        Bayt fatB;
        for (quint32 i = 0; i < akisSektoru; ++i)
            fatB.u32(i + 1 == akisSektoru ? kSon : i + 1);
        fatB.u32(kSon);  // the directory
        for (quint32 i = 0; i < fat; ++i)
            fatB.u32(kFat);
        for (quint32 i = 0; i < difat; ++i)
            fatB.u32(kDifat);
        while (fatB.b.size() < static_cast<qsizetype>(fat) * 512)
            fatB.u32(kBos);

        Bayt difatB;
        for (quint32 d = 0; d < difat; ++d) {
            for (quint32 k = 0; k < 127; ++k) {
                const quint32 no = 109 + d * 127 + k;
                difatB.u32(no < fat ? ilkFat + no : kBos);
            }
            difatB.u32(d + 1 < difat ? ilkDifat + d + 1 : kSon);
        }
        yaz(QByteArray(static_cast<qsizetype>(dolgulu - ham_), '\0'));
        yaz(dizin);
        yaz(fatB.b);
        yaz(difatB.b);
        const qint64 son = cihaz_.pos();
        if (!cihaz_.seek(0)) throw std::runtime_error(cihaz_.errorString().toStdString());
        yaz(bas.b);
        if (!cihaz_.seek(son)) throw std::runtime_error(cihaz_.errorString().toStdString());
    }

  private:
    void yaz(QByteArrayView v) {
        for (qsizetype i = 0; i < v.size(); i += 1 << 20) {
            const qsizetype n = std::min<qsizetype>(1 << 20, v.size() - i);
            if (cihaz_.write(v.data() + i, n) != n)
                throw std::runtime_error(cihaz_.errorString().toStdString());
        }
    }

    QIODevice& cihaz_;
    qint64 ham_ = 0;
};

}  // namespace

static QString uzantiyla(const QString& secilen, QLatin1StringView uzanti) {
    const QFileInfo f(secilen);
    const QString taban =
        f.suffix().isEmpty() ? secilen : secilen.left(secilen.size() - f.suffix().size() - 1);
    return taban + uzanti;
}

QString xlsDosyaAdi(const QString& secilen) {
    return uzantiyla(secilen, QLatin1StringView(".xls"));
}

QString xlsxDosyaAdi(const QString& secilen) {
    return uzantiyla(secilen, QLatin1StringView(".xlsx"));
}

QString hucreMetni(const QString& metin) {
    if (metin.size() <= kAzamiHucreMetni) return metin;
    qsizetype n = kAzamiHucreMetni;
    if (metin[n - 1].isHighSurrogate()) --n;
    return metin.left(n);
}

// The workbook onto `cihaz`: the globals and the strings first, then the cells as they are
// made.
static void xlsAkisYaz(const XlsTablo& t, QIODevice& cihaz, int* kesilen) {
    if (kesilen) *kesilen = 0;
    const int sutun = static_cast<int>(t.sutunlar.size());
    const int kaynakSatir = t.satirYaz ? std::max(0, t.kaynakSatirSayisi) : 0;
    if (t.satirlar.size() + static_cast<std::size_t>(kaynakSatir) > 65536)
        throw std::runtime_error("Excel 97-2003 sayfası en fazla 65.536 satır alır");
    const int satir =
        1 + static_cast<int>(t.satirlar.size()) + kaynakSatir + (t.altSatir.empty() ? 0 : 1);
    if (sutun > 256) throw std::runtime_error("Excel 97-2003 sayfası en fazla 256 sütun alır");
    if (satir > 65536) throw std::runtime_error("Excel 97-2003 sayfası en fazla 65.536 satır alır");

    // Number formats of our own are numbered from 164; every column gets a cell XF for
    // its data and one (bold) for the footer. XF 16 is the header.
    std::map<QString, int> bicimler;
    std::vector<int> veriXf(static_cast<std::size_t>(sutun)),
        altXf(static_cast<std::size_t>(sutun));
    QByteArray xfler;
    for (int i = 0; i < 15; ++i)
        xfler += [&] {
            QByteArray r;
            kayit(r, 0x00E0, xf(0, 0, true));
            return r;
        }();
    kayit(xfler, 0x00E0, xf(0, 0, false));  // 15: the default cell format
    kayit(xfler, 0x00E0, xf(1, 0, false));  // 16: header, bold
    kayit(xfler, 0x00E0, xf(1, 0, false));  // 17: a footer count, bold in the general format
    int sonrakiXf = 18;
    for (int c = 0; c < sutun; ++c) {
        const auto& s = t.sutunlar[static_cast<std::size_t>(c)];
        int bicim = 0;
        if (s.tur == XlsSutunu::Tur::Tarih)
            bicim = 14;
        else if (s.tur == XlsSutunu::Tur::Sayi && !s.bicim.isEmpty()) {
            auto it = bicimler.find(s.bicim);
            if (it == bicimler.end())
                it = bicimler.emplace(s.bicim, 164 + static_cast<int>(bicimler.size())).first;
            bicim = it->second;
        }
        kayit(xfler, 0x00E0, xf(0, bicim, false));
        veriXf[static_cast<std::size_t>(c)] = sonrakiXf++;
        kayit(xfler, 0x00E0, xf(1, bicim, false));
        altXf[static_cast<std::size_t>(c)] = sonrakiXf++;
    }

    // Distinct texts expected: one per row for each text column that differs on every row —
    // a stock list's codes, OEM numbers and barcodes are about half its text columns. Growing
    // the table on the way rehashes it, which costs more than room that stays empty.
    const auto metinSutunu = static_cast<std::size_t>(
        std::count_if(t.sutunlar.begin(), t.sutunlar.end(),
                      [](const XlsSutunu& s) { return s.tur == XlsSutunu::Tur::Metin; }));
    DizeTablosu dizeler(t.satirlar.size() + static_cast<std::size_t>(kaynakSatir) *
                                                std::max<std::size_t>(2, metinSutunu / 2),
                        t.satirlar.size() * static_cast<std::size_t>(sutun) +
                            static_cast<std::size_t>(kaynakSatir) * metinSutunu + 2 * sutun);
    // The strings' table comes before the cells in the file and needs every text, so the
    // cells are made twice: a first pass numbers the texts in the order they come (the
    // numbers kept, four bytes a text cell) and writes nothing; the second writes the cells,
    // each text with its number, straight on to the file.
    int toplamDize = 0;
    std::vector<std::uint32_t> dizeNolari;
    std::size_t siradakiNo = 0;
    HucreAkisi hucreler(sutun);
    auto dizeUtf8 = [&](std::string_view v, std::uint32_t ozet) {
        ++toplamDize;
        const int no = dizeler.bul(v, ozet);
        // A cell holds at most 32,767 characters: a longer text is cut there (its length
        // field is 16 bits, and spreadsheet programs read no more); each such cell counts.
        if (kesilen && v.size() > static_cast<std::size_t>(kAzamiHucreMetni) && dizeler.kesik(no))
            ++*kesilen;
        dizeNolari.push_back(static_cast<std::uint32_t>(no));
        return no;
    };
    // The number of the next text cell: found (first pass) or taken (second).
    auto dize = [&](const QString& s) -> std::uint32_t {
        if (hucreler.acik()) return dizeNolari[siradakiNo++];
        const QByteArray u = s.toUtf8();
        const std::string_view v(u.constData(), static_cast<std::size_t>(u.size()));
        return static_cast<std::uint32_t>(dizeUtf8(v, DizeTablosu::ozet(v)));
    };

    // A text cell is one LABELSST record of 10 bytes of data; numbers and dates as
    // HucreAkisi::sayi writes them.
    auto hucre = [&](int r, int c, const QVariant& v, XlsSutunu::Tur tur, int xfNo) {
        if (!v.isValid() || v.isNull()) return;
        char b[10];
        qToLittleEndian<quint16>(static_cast<quint16>(r), b);
        qToLittleEndian<quint16>(static_cast<quint16>(c), b + 2);
        qToLittleEndian<quint16>(static_cast<quint16>(xfNo), b + 4);
        const int tip = v.metaType().id();
        const bool metin = tip == QMetaType::QString || tur == XlsSutunu::Tur::Metin;
        if (tip == QMetaType::QDate || tip == QMetaType::QDateTime) {
            if (tip == QMetaType::QDate ? !v.toDate().isValid() : !v.toDateTime().isValid())
                return;  // no date: an empty cell
            hucreler.sayi(r, c, xfNo,
                          tip == QMetaType::QDate ? tarihSayisi(v.toDate())
                                                  : tarihSaatSayisi(v.toDateTime()));
        } else if (metin) {
            qToLittleEndian<quint32>(dize(v.toString()), b + 6);
            hucreler.kayit(0x00FD, b, 10);
        } else {
            // The format has no NaN nor infinity: such a cell stays empty; -0 is 0.
            const double d = v.toDouble();
            if (!std::isfinite(d)) return;
            hucreler.sayi(r, c, xfNo, d == 0 ? 0.0 : d);
        }
    };
    // The source's rows: each cell written from its typed value, no QVariant in between.
    struct KaynakYazici final : XlsSatirYazici {
        HucreAkisi* hucreler;
        const std::vector<int>* veriXf;
        const std::vector<XlsSutunu>* sutunlar;
        DizeTablosu* dizeler;
        std::function<int(std::string_view, std::uint32_t)> dizeUtf8;
        std::function<void(int, int, const QVariant&, XlsSutunu::Tur, int)> hucre;
        const std::vector<std::uint32_t>* dizeNolari;
        std::size_t* siradakiNo;
        int satir = 0;

        bool yeri(int c, char* b) const {
            if (c < 0 || c >= static_cast<int>(veriXf->size())) return false;
            qToLittleEndian<quint16>(static_cast<quint16>(satir), b);
            qToLittleEndian<quint16>(static_cast<quint16>(c), b + 2);
            qToLittleEndian<quint16>(static_cast<quint16>((*veriXf)[static_cast<std::size_t>(c)]),
                                     b + 4);
            return true;
        }
        void sayiYaz(int c, double d) {
            if (!std::isfinite(d) || c < 0 || c >= static_cast<int>(veriXf->size())) return;
            hucreler->sayi(satir, c, (*veriXf)[static_cast<std::size_t>(c)], d == 0 ? 0.0 : d);
        }
        // First pass: a row's texts are looked up when the row ends, their slots asked for
        // as they come; in the order they came, so that the numbers are given in the order
        // of first use, as one by one. Second pass: each text takes its number.
        struct Bekleyen {
            std::size_t bas, boy;  // in `metinler`
            std::uint32_t ozet;
        };
        std::vector<Bekleyen> bekleyenler;
        std::string metinler;
        void metinBekle(int c, std::string_view v) {
            char b[10];
            if (!yeri(c, b)) return;
            if (hucreler->acik()) {
                qToLittleEndian<quint32>((*dizeNolari)[(*siradakiNo)++], b + 6);
                hucreler->kayit(0x00FD, b, 10);
                return;
            }
            const std::uint32_t h = DizeTablosu::ozet(v);
            dizeler->onceden(h);
            bekleyenler.push_back({metinler.size(), v.size(), h});
            metinler.append(v);
        }
        void satirBitti() {
            for (const Bekleyen& k : bekleyenler)
                dizeUtf8({metinler.data() + k.bas, k.boy}, k.ozet);
            bekleyenler.clear();
            metinler.clear();
        }
        bool sayilarIstenir() const override { return hucreler->acik(); }
        bool metinlerIstenir() const override { return !hucreler->acik(); }
        void sayi(int c, double d) override { sayiYaz(c, d); }
        void metin(int c, std::string_view v) override { metinBekle(c, v); }
        void metin(int c, const QString& v) override {
            if (hucreler->acik()) return metinBekle(c, {});
            const QByteArray u = v.toUtf8();
            metinBekle(c, {u.constData(), static_cast<std::size_t>(u.size())});
        }
        void tarih(int c, double gun) override {
            // The day number as a date would give it, the cell empty where it is none.
            const double d = tarihSayisiDuzelt(gun);
            if (!std::isnan(d)) sayiYaz(c, d);
        }
        void deger(int c, const QVariant& v) override {
            if (c < 0 || c >= static_cast<int>(veriXf->size())) return;
            satirBitti();  // a text here takes its number after those before it
            hucre(satir, c, v, (*sutunlar)[static_cast<std::size_t>(c)].tur,
                  (*veriXf)[static_cast<std::size_t>(c)]);
        }
    };
    const auto hucreleriYap = [&] {
        for (int c = 0; c < sutun; ++c)
            hucre(0, c, t.sutunlar[static_cast<std::size_t>(c)].baslik, XlsSutunu::Tur::Metin, 16);
        hucreler.satirBitti();
        for (std::size_t r = 0; r < t.satirlar.size(); ++r) {
            for (int c = 0; c < sutun && c < static_cast<int>(t.satirlar[r].size()); ++c)
                hucre(static_cast<int>(r) + 1, c, t.satirlar[r][static_cast<std::size_t>(c)],
                      t.sutunlar[static_cast<std::size_t>(c)].tur,
                      veriXf[static_cast<std::size_t>(c)]);
            hucreler.satirBitti();
        }
        if (kaynakSatir > 0) {
            KaynakYazici y;
            y.hucreler = &hucreler;
            y.veriXf = &veriXf;
            y.sutunlar = &t.sutunlar;
            y.dizeler = &dizeler;
            y.dizeUtf8 = dizeUtf8;
            y.hucre = hucre;
            y.dizeNolari = &dizeNolari;
            y.siradakiNo = &siradakiNo;
            const int ilk = 1 + static_cast<int>(t.satirlar.size());
            for (int r = 0; r < kaynakSatir; ++r) {
                y.satir = ilk + r;
                t.satirYaz(r, y);
                y.satirBitti();
                hucreler.satirBitti();
            }
        }
        // A footer cell is a summary, not a value of its column: a count is a whole number
        // even under a date or text column; a sum keeps its column's number format.
        for (int c = 0; c < sutun && c < static_cast<int>(t.altSatir.size()); ++c) {
            const QVariant& v = t.altSatir[static_cast<std::size_t>(c)];
            const int tip = v.metaType().id();
            const bool sayim = tip == QMetaType::Int || tip == QMetaType::LongLong ||
                               tip == QMetaType::UInt || tip == QMetaType::ULongLong;
            hucre(satir - 1, c, v, XlsSutunu::Tur::Sayi,
                  sayim ? 17 : altXf[static_cast<std::size_t>(c)]);
        }
        hucreler.bosalt();
    };
    hucreleriYap();

    auto bof = [](int tur) {
        Bayt b;
        b.u16(0x0600), b.u16(tur), b.u16(0x0DBB), b.u16(0x07CC), b.u32(0), b.u32(6);
        return b.b;
    };
    QByteArray ustler;
    kayit(ustler, 0x0809, bof(0x0005));
    {
        Bayt b;
        b.u16(1200);
        kayit(ustler, 0x0042, b.b);
    }
    {
        Bayt b;
        b.u16(0), b.u16(0), b.u16(0x4000), b.u16(0x2000), b.u16(0x0038), b.u16(0), b.u16(0),
            b.u16(1), b.u16(0x0258);
        kayit(ustler, 0x003D, b.b);
    }
    {
        Bayt b;
        b.u16(0);
        kayit(ustler, 0x0022, b.b);
    }
    // Five fonts numbered 0, 1, 2, 3, 5 (there is no font 4): 1 is the bold one.
    kayit(ustler, 0x0031, font(400));
    kayit(ustler, 0x0031, font(700));
    kayit(ustler, 0x0031, font(400));
    kayit(ustler, 0x0031, font(400));
    kayit(ustler, 0x0031, font(400));
    for (const auto& [metin, no] : bicimler) {
        Bayt b;
        b.u16(no), b.u16(static_cast<int>(metin.size())), b.u8(1), b.utf16(metin);
        kayit(ustler, 0x041E, b.b);
    }
    ustler += xfler;
    {
        Bayt b;
        b.u16(0x8000), b.u8(0), b.u8(0xFF);
        kayit(ustler, 0x0293, b.b);
    }
    const QString ad = t.sayfaAdi.left(31);
    Bayt sayfaKaydi;
    sayfaKaydi.u32(0);  // the sheet's offset, filled in below
    sayfaKaydi.u8(0), sayfaKaydi.u8(0), sayfaKaydi.u8(static_cast<int>(ad.size())),
        sayfaKaydi.u8(1), sayfaKaydi.utf16(ad);
    const qsizetype sayfaKaydiKonumu = ustler.size() + 4;
    kayit(ustler, 0x0085, sayfaKaydi.b);
    SstYazici sst;
    sst.yaz(dizeler, toplamDize, ustler.size());
    QByteArray ustlerSonu;  // after the strings, which go to the file as they are
    kayit(ustlerSonu, 0x00FF, sst.extsst());
    kayit(ustlerSonu, 0x000A, {});

    QByteArray sayfa, sayfaSonu;
    kayit(sayfa, 0x0809, bof(0x0010));
    {
        Bayt b;
        b.u16(0x04C1);
        kayit(sayfa, 0x0081, b.b);
    }
    for (int c = 0; c < sutun; ++c) {
        // A column's width in 1/256 of the digit width, at most 255 characters.
        const double genislik = t.sutunlar[static_cast<std::size_t>(c)].genislik;
        if (genislik <= 0) continue;
        Bayt b;
        b.u16(c), b.u16(c), b.u16(static_cast<int>(std::lround(std::min(genislik, 255.0) * 256))),
            b.u16(15), b.u16(0), b.u16(0);
        kayit(sayfa, 0x007D, b.b);
    }
    {
        Bayt b;
        b.u32(0), b.u32(static_cast<quint32>(satir)), b.u16(0), b.u16(sutun), b.u16(0);
        kayit(sayfa, 0x0200, b.b);
    }
    {
        Bayt b;
        b.u16(0x06B6), b.u16(0), b.u16(0), b.u32(0x40), b.u16(0), b.u16(0), b.u32(0);
        kayit(sayfaSonu, 0x023E, b.b);
    }
    kayit(sayfaSonu, 0x000A, {});

    qToLittleEndian<quint32>(
        static_cast<quint32>(ustler.size() + sst.kayitlar.size() + ustlerSonu.size()),
        ustler.data() + sayfaKaydiKonumu);
    BilesikDosya dosya(cihaz);
    for (QByteArrayView v : {QByteArrayView(ustler), QByteArrayView(sst.kayitlar),
                             QByteArrayView(ustlerSonu), QByteArrayView(sayfa)})
        dosya.akisaYaz(v);
    hucreler.ac([&dosya](QByteArrayView v) { dosya.akisaYaz(v); });
    hucreleriYap();
    dosya.akisaYaz(sayfaSonu);
    dosya.bitir();
}

QByteArray xlsOlustur(const XlsTablo& t, int* kesilen) {
    QByteArray veri;
    QBuffer tampon(&veri);
    tampon.open(QIODevice::WriteOnly);
    xlsAkisYaz(t, tampon, kesilen);
    return veri;
}

int xlsYaz(const XlsTablo& tablo, const QString& yol) {
    int kesilen = 0;
    QSaveFile f(yol);
    const auto hata = [&] {
        return std::runtime_error(
            QStringLiteral("%1 yazılamadı: %2").arg(yol, f.errorString()).toStdString());
    };
    if (!f.open(QIODevice::WriteOnly)) throw hata();
    try {
        xlsAkisYaz(tablo, f, &kesilen);
    } catch (const std::runtime_error&) {
        // A sheet too large for the format says so; a failed write says where.
        if (f.error() == QFileDevice::NoError) throw;
        throw hata();
    }
    if (!f.commit()) throw hata();
    return kesilen;
}

}  // namespace velmora
