#include "xlsxyazici.h"

#include <dlfcn.h>
#include <xlsxwriter.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cmath>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <type_traits>

#include "degerler.h"

namespace velmora {

namespace {

// libxlsxwriter, loaded when the first .xlsx is written instead of with the program: it
// brings OpenSSL's libcrypto along (21,000 relocations between them), which was about a
// twentieth of the start to the login window (bench_acilis). Its functions as the header
// declares them.
struct XlsxKitapligi {
    decltype(&::workbook_new_opt) workbook_new_opt;
    decltype(&::workbook_close) workbook_close;
    decltype(&::lxw_strerror) lxw_strerror;
    decltype(&::workbook_add_format) workbook_add_format;
    decltype(&::format_set_bold) format_set_bold;
    decltype(&::format_set_num_format_index) format_set_num_format_index;
    decltype(&::format_set_num_format) format_set_num_format;
    decltype(&::worksheet_write_string) worksheet_write_string;
    decltype(&::worksheet_write_number) worksheet_write_number;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet;
    decltype(&::worksheet_set_column) worksheet_set_column;
};

const XlsxKitapligi& xlsxYukle() {
    void* k = dlopen(VELMORA_XLSXWRITER_KITAPLIGI, RTLD_NOW | RTLD_LOCAL);
    const auto hata = [] {
        const char* neden = dlerror();
        return std::runtime_error(
            QStringLiteral("Excel (.xlsx) yazma kitaplığı (%1) yüklenemedi: %2")
                .arg(QLatin1String(VELMORA_XLSXWRITER_KITAPLIGI),
                     QString::fromLocal8Bit(neden ? neden : ""))
                .toStdString());
    };
    if (!k) throw hata();
    static XlsxKitapligi x;
    const auto bul = [&](auto& islev, const char* ad) {
        islev = reinterpret_cast<std::remove_reference_t<decltype(islev)>>(dlsym(k, ad));
        if (!islev) throw hata();
    };
    bul(x.workbook_new_opt, "workbook_new_opt");
    bul(x.workbook_close, "workbook_close");
    bul(x.lxw_strerror, "lxw_strerror");
    bul(x.workbook_add_format, "workbook_add_format");
    bul(x.format_set_bold, "format_set_bold");
    bul(x.format_set_num_format_index, "format_set_num_format_index");
    bul(x.format_set_num_format, "format_set_num_format");
    bul(x.worksheet_write_string, "worksheet_write_string");
    bul(x.worksheet_write_number, "worksheet_write_number");
    bul(x.workbook_add_worksheet, "workbook_add_worksheet");
    bul(x.worksheet_set_column, "worksheet_set_column");
    return x;
}

// Loaded once, on first use; a failed load is tried again at the next export.
const XlsxKitapligi& xlsx() {
    static const XlsxKitapligi& x = xlsxYukle();
    return x;
}

std::runtime_error yazilamadi(const QString& yol, const QString& neden) {
    return std::runtime_error(QStringLiteral("%1 yazılamadı: %2").arg(yol, neden).toStdString());
}

// One workbook being written; closed (and so freed) on every path.
class Kitap {
  public:
    explicit Kitap(const QByteArray& yol) {
        lxw_workbook_options secenek{};
        // Rows go out in order and are not kept: a large grid needs no memory per cell.
        secenek.constant_memory = LXW_TRUE;
        kitap_ = xlsx().workbook_new_opt(yol.constData(), &secenek);
    }
    Kitap(const Kitap&) = delete;
    Kitap& operator=(const Kitap&) = delete;
    ~Kitap() {
        if (kitap_) xlsx().workbook_close(kitap_);
    }
    lxw_workbook* operator->() const { return kitap_; }
    lxw_workbook* get() const { return kitap_; }
    // Writes the file; the library's reason when it could not.
    QString kapat() {
        const lxw_error e = xlsx().workbook_close(kitap_);
        kitap_ = nullptr;
        return e == LXW_NO_ERROR ? QString() : QString::fromUtf8(xlsx().lxw_strerror(e));
    }

  private:
    lxw_workbook* kitap_ = nullptr;
};

struct Bicimler {
    lxw_format* baslik = nullptr;
    lxw_format* sayim = nullptr;  // a footer count: bold, general
    std::vector<lxw_format*> veri, alt;
};

Bicimler bicimleriKur(lxw_workbook* kitap, const std::vector<XlsSutunu>& sutunlar) {
    Bicimler b;
    b.baslik = xlsx().workbook_add_format(kitap);
    xlsx().format_set_bold(b.baslik);
    b.sayim = xlsx().workbook_add_format(kitap);
    xlsx().format_set_bold(b.sayim);
    std::map<QString, std::pair<lxw_format*, lxw_format*>> sayiBicimleri;
    for (const auto& s : sutunlar) {
        lxw_format* veri = nullptr;
        lxw_format* alt = b.sayim;
        if (s.tur == XlsSutunu::Tur::Tarih ||
            (s.tur == XlsSutunu::Tur::Sayi && !s.bicim.isEmpty())) {
            auto it = sayiBicimleri.find(s.tur == XlsSutunu::Tur::Tarih ? QString() : s.bicim);
            if (it == sayiBicimleri.end()) {
                veri = xlsx().workbook_add_format(kitap);
                alt = xlsx().workbook_add_format(kitap);
                for (lxw_format* f : {veri, alt}) {
                    // The date format the reader's locale shows (built-in 14), as in the
                    // older format.
                    if (s.tur == XlsSutunu::Tur::Tarih)
                        xlsx().format_set_num_format_index(f, 14);
                    else
                        xlsx().format_set_num_format(f, s.bicim.toUtf8().constData());
                }
                xlsx().format_set_bold(alt);
                it = sayiBicimleri
                         .emplace(s.tur == XlsSutunu::Tur::Tarih ? QString() : s.bicim,
                                  std::pair{veri, alt})
                         .first;
            }
            veri = it->second.first;
            alt = it->second.second;
        }
        b.veri.push_back(veri);
        b.alt.push_back(alt);
    }
    return b;
}

class Sayfa final : public XlsSatirYazici {
  public:
    Sayfa(lxw_worksheet* sayfa, const std::vector<XlsSutunu>& sutunlar, const Bicimler& bicimler)
        : sayfa_(sayfa), sutunlar_(sutunlar), bicimler_(bicimler) {}

    int satir = 0;
    int kesilen = 0;

    void sayi(int c, double d) override {
        if (sutunVar(c)) sayiYaz(c, d, bicimler_.veri[std::size_t(c)]);
    }
    void metin(int c, std::string_view v) override {
        if (!sutunVar(c)) return;
        if (v.size() > std::size_t(kAzamiHucreMetni)) {
            metin(c, QString::fromUtf8(v.data(), qsizetype(v.size())));
            return;
        }
        const std::string s(v);
        denetle(xlsx().worksheet_write_string(sayfa_, lxw_row_t(satir), lxw_col_t(c), s.c_str(),
                                              bicimler_.veri[std::size_t(c)]));
    }
    void metin(int c, const QString& v) override {
        if (sutunVar(c)) metinYaz(c, v, bicimler_.veri[std::size_t(c)]);
    }
    void tarih(int c, double gun) override {
        if (!sutunVar(c)) return;
        // The day number as a date would give it, the cell empty where it is none.
        const double d = tarihSayisiDuzelt(gun);
        if (!std::isnan(d)) sayiYaz(c, d, bicimler_.veri[std::size_t(c)]);
    }
    void deger(int c, const QVariant& v) override {
        if (!sutunVar(c)) return;
        hucre(c, v, sutunlar_[std::size_t(c)].tur, bicimler_.veri[std::size_t(c)]);
    }

    // A cell from a QVariant, read the way the older format reads it.
    void hucre(int c, const QVariant& v, XlsSutunu::Tur tur, lxw_format* bicim) {
        if (!v.isValid() || v.isNull()) return;
        const int tip = v.metaType().id();
        if (tip == QMetaType::QDate || tip == QMetaType::QDateTime) {
            if (tip == QMetaType::QDate ? !v.toDate().isValid() : !v.toDateTime().isValid()) return;
            sayiYaz(
                c,
                tip == QMetaType::QDate ? tarihSayisi(v.toDate()) : tarihSaatSayisi(v.toDateTime()),
                bicim);
        } else if (tip == QMetaType::QString || tur == XlsSutunu::Tur::Metin) {
            metinYaz(c, v.toString(), bicim);
        } else {
            sayiYaz(c, v.toDouble(), bicim);
        }
    }

  private:
    // A column not in the table takes nothing.
    bool sutunVar(int c) const { return c >= 0 && c < int(sutunlar_.size()); }
    void sayiYaz(int c, double d, lxw_format* bicim) {
        // No NaN nor infinity in a workbook: such a cell stays empty; -0 is 0.
        if (!std::isfinite(d)) return;
        denetle(xlsx().worksheet_write_number(sayfa_, lxw_row_t(satir), lxw_col_t(c),
                                              d == 0 ? 0.0 : d, bicim));
    }
    void metinYaz(int c, const QString& v, lxw_format* bicim) {
        const QString kisa = hucreMetni(v);
        if (kisa.size() < v.size()) ++kesilen;
        denetle(xlsx().worksheet_write_string(sayfa_, lxw_row_t(satir), lxw_col_t(c),
                                              kisa.toUtf8().constData(), bicim));
    }
    static void denetle(lxw_error e) {
        if (e != LXW_NO_ERROR) throw std::runtime_error(xlsx().lxw_strerror(e));
    }

    lxw_worksheet* sayfa_;
    const std::vector<XlsSutunu>& sutunlar_;
    const Bicimler& bicimler_;
};

int sayfayiYaz(const XlsTablo& t, const QByteArray& dosya) {
    const int kaynakSatir = t.satirYaz ? std::max(0, t.kaynakSatirSayisi) : 0;
    Kitap kitap(dosya);
    if (!kitap.get()) throw std::runtime_error("çalışma kitabı açılamadı");
    lxw_worksheet* sayfa =
        xlsx().workbook_add_worksheet(kitap.get(), t.sayfaAdi.left(31).toUtf8().constData());
    if (!sayfa) throw std::runtime_error("sayfa eklenemedi");
    const Bicimler bicimler = bicimleriKur(kitap.get(), t.sutunlar);
    for (std::size_t c = 0; c < t.sutunlar.size(); ++c)
        if (t.sutunlar[c].genislik > 0)
            xlsx().worksheet_set_column(sayfa, lxw_col_t(c), lxw_col_t(c), t.sutunlar[c].genislik,
                                        nullptr);

    Sayfa y(sayfa, t.sutunlar, bicimler);
    for (std::size_t c = 0; c < t.sutunlar.size(); ++c)
        y.hucre(int(c), t.sutunlar[c].baslik, XlsSutunu::Tur::Metin, bicimler.baslik);
    for (const auto& satir : t.satirlar) {
        ++y.satir;
        for (std::size_t c = 0; c < satir.size() && c < t.sutunlar.size(); ++c)
            y.hucre(int(c), satir[c], t.sutunlar[c].tur, bicimler.veri[c]);
    }
    for (int r = 0; r < kaynakSatir; ++r) {
        ++y.satir;
        t.satirYaz(r, y);
    }
    // A footer cell is a summary, not a value of its column: a count is a whole number even
    // under a date or text column; a sum keeps its column's number format.
    if (!t.altSatir.empty()) {
        ++y.satir;
        for (std::size_t c = 0; c < t.altSatir.size() && c < t.sutunlar.size(); ++c) {
            const QVariant& v = t.altSatir[c];
            const int tip = v.metaType().id();
            const bool sayim = tip == QMetaType::Int || tip == QMetaType::LongLong ||
                               tip == QMetaType::UInt || tip == QMetaType::ULongLong;
            y.hucre(int(c), v, XlsSutunu::Tur::Sayi, sayim ? bicimler.sayim : bicimler.alt[c]);
        }
    }
    const QString hata = kitap.kapat();
    if (!hata.isEmpty()) throw std::runtime_error(hata.toStdString());
    return y.kesilen;
}

}  // namespace

int xlsxYaz(const XlsTablo& tablo, const QString& yol) {
    const qint64 satirSayisi = 1 + qint64(tablo.satirlar.size()) +
                               (tablo.satirYaz ? std::max(0, tablo.kaynakSatirSayisi) : 0) +
                               (tablo.altSatir.empty() ? 0 : 1);
    if (satirSayisi > LXW_ROW_MAX)
        throw std::runtime_error("Excel sayfası en fazla 1.048.576 satır alır");
    if (tablo.sutunlar.size() > LXW_COL_MAX)
        throw std::runtime_error("Excel sayfası en fazla 16.384 sütun alır");
    // Written beside the target and moved over it once whole, so that a failure leaves the
    // file that was there as it was.
    QTemporaryFile gecici(QFileInfo(yol).absolutePath() + QStringLiteral("/.velmora-XXXXXX.xlsx"));
    if (!gecici.open()) throw yazilamadi(yol, gecici.errorString());
    gecici.close();
    const QString geciciYol = gecici.fileName();
    int kesilen = 0;
    try {
        kesilen = sayfayiYaz(tablo, QFile::encodeName(geciciYol));
    } catch (const std::runtime_error& e) {
        throw yazilamadi(yol, QString::fromUtf8(e.what()));
    }
    std::error_code hata;
    std::filesystem::rename(QFile::encodeName(geciciYol).toStdString(),
                            QFile::encodeName(yol).toStdString(), hata);
    if (hata) throw yazilamadi(yol, QString::fromStdString(hata.message()));
    gecici.setAutoRemove(false);
    // A temporary file is the owner's alone; the workbook is read as any saved file is.
    QFile::setPermissions(yol, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                   QFileDevice::ReadGroup | QFileDevice::ReadOther);
    return kesilen;
}

}  // namespace velmora
