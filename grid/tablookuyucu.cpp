/*
 * Turns a spreadsheet or delimited text file into rows of text cells. tabloDosyasiOku picks the
 * reader by the file's suffix; the workbook readers place cells by position through hucreYaz,
 * while csvOku appends them in the order it meets them. In an .xlsx file the shared strings are
 * loaded before the sheet, because cells refer to them by index. The failures that are raised end
 * in okunamadi, which throws, so a caller gets either the complete result or an exception.
 */
#include "tablookuyucu.h"

#include <freexl.h>
#include <unzip.h>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace velmora {

namespace {

// Being noreturn, it lets callers go on without a return of their own, as the last line of
// tabloDosyasiOku does. The message carries the file name without its directory.
[[noreturn]] void okunamadi(const QString& yol, const QString& neden) {
    throw std::runtime_error(
        QStringLiteral("%1 okunamadı: %2").arg(QFileInfo(yol).fileName(), neden).toStdString());
}

// Whole numbers below 1e15 go through qint64, where the cast cannot overflow: 3.0 gives "3".
// Others keep 15 significant digits, which hides binary noise: 0.30000000000000004 gives "0.3".
// NaN and infinity give an empty text.
QString sayiMetni(double d) {
    if (!std::isfinite(d)) return {};
    if (d == std::floor(d) && std::fabs(d) < 1e15) return QString::number(static_cast<qint64>(d));
    return QString::number(d, 'g', 15);
}

// Positions count from 0, and one out of range is dropped silently. A row is only as long as its
// last written cell needs, so rows differ in length; a second write to a cell replaces the first.
void hucreYaz(std::vector<QStringList>& satirlar, int satir, int sutun, const QString& deger) {
    if (satir < 0 || sutun < 0 || sutun > 16384) return;
    // Rows skipped on the way stay as empty lists: writing row 5 after row 1 leaves 2 to 4 empty.
    if (static_cast<std::size_t>(satir) >= satirlar.size())
        satirlar.resize(static_cast<std::size_t>(satir) + 1);
    QStringList& s = satirlar[static_cast<std::size_t>(satir)];
    while (s.size() <= sutun)
        s << QString();
    s[sutun] = deger;
}

// ---- Excel 97-2003 ----
std::vector<QStringList> xlsOku(const QString& yol) {
    const void* h = nullptr;
    const QByteArray ad = QFile::encodeName(yol);
    const int acildi = freexl_open(ad.constData(), &h);
    // The guard takes the handle before the result is checked, so a handle left by a failed open
    // is closed too.
    std::unique_ptr<const void, void (*)(const void*)> kapat(h, [](const void* p) {
        if (p) freexl_close(p);
    });
    if (acildi != FREEXL_OK) okunamadi(yol, QStringLiteral("bir Excel 97-2003 dosyası değil"));
    // The dimension and cell calls below work on the active sheet, so this selection has to come
    // first.
    if (freexl_select_active_worksheet(h, 0) != FREEXL_OK)
        okunamadi(yol, QStringLiteral("sayfası yok"));
    unsigned int satir = 0;
    unsigned short sutun = 0;
    freexl_worksheet_dimensions(h, &satir, &sutun);
    std::vector<QStringList> satirlar;
    for (unsigned int r = 0; r < satir; ++r) {
        // Added before its cells are read, so a row without values still keeps its place.
        satirlar.emplace_back();
        for (unsigned short c = 0; c < sutun; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(h, r, c, &v) != FREEXL_OK) continue;
            switch (v.type) {
                case FREEXL_CELL_INT:
                    hucreYaz(satirlar, int(r), c, QString::number(v.value.int_value));
                    break;
                case FREEXL_CELL_DOUBLE:
                    hucreYaz(satirlar, int(r), c, sayiMetni(v.value.double_value));
                    break;
                // freexl hands dates and times over as text, so they share this branch with
                // strings.
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    hucreYaz(satirlar, int(r), c, QString::fromUtf8(v.value.text_value));
                    break;
                default:
                    break;
            }
        }
    }
    return satirlar;
}

// ---- the workbook of today ----
class Zip {
  public:
    explicit Zip(const QString& yol) : yol_(yol) {
        zip_ = unzOpen64(QFile::encodeName(yol).constData());
        if (!zip_) okunamadi(yol, QStringLiteral("bir Excel çalışma kitabı değil"));
    }
    ~Zip() { unzClose(zip_); }
    // A copy would close the same handle twice.
    Zip(const Zip&) = delete;
    Zip& operator=(const Zip&) = delete;
    // The lookup is case-sensitive and moves the archive's current entry, which is why oku locates
    // its part again.
    bool var(const char* ad) { return unzLocateFile(zip_, ad, 1) == UNZ_OK; }
    // A part's bytes; its unpacked size bounded.
    QByteArray oku(const char* ad) {
        if (unzLocateFile(zip_, ad, 1) != UNZ_OK)
            okunamadi(yol_, QStringLiteral("%1 yok").arg(QLatin1String(ad)));
        unz_file_info64 bilgi{};
        // The declared size is checked before anything is unpacked.
        if (unzGetCurrentFileInfo64(zip_, &bilgi, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
            bilgi.uncompressed_size > static_cast<ZPOS64_T>(kEnBuyukTabloDosyasi))
            okunamadi(yol_, QStringLiteral("çok büyük"));
        if (unzOpenCurrentFile(zip_) != UNZ_OK) okunamadi(yol_, QStringLiteral("bozuk"));
        QByteArray veri;
        char tampon[65536];
        int n = 0;
        // A positive count is data, 0 the end and a negative count an error, so the sign is looked
        // at after the loop.
        while ((n = unzReadCurrentFile(zip_, tampon, sizeof tampon)) > 0) {
            veri.append(tampon, n);
            // The size the directory gives may lie.
            if (veri.size() > kEnBuyukTabloDosyasi) {
                unzCloseCurrentFile(zip_);
                okunamadi(yol_, QStringLiteral("çok büyük"));
            }
        }
        const bool bozuk = n < 0;
        // Closing comes first in the condition so that it also happens after a failed read; it
        // reports a checksum mismatch as well.
        if (unzCloseCurrentFile(zip_) != UNZ_OK || bozuk) okunamadi(yol_, QStringLiteral("bozuk"));
        return veri;
    }

  private:
    QString yol_;
    unzFile zip_ = nullptr;
};

// "B12" -> column 1, row 11; false for anything else.
bool hucreAdresi(QStringView r, int& satir, int& sutun) {
    qsizetype i = 0;
    int c = 0;
    // Letters are base-26 digits with A as 1: "AB12" gives 1 * 26 + 2 = 28, so column 27, row 11.
    // Stopping at three letters keeps c small; a fourth makes the number parse fail.
    while (i < r.size() && r[i] >= u'A' && r[i] <= u'Z' && i < 3)
        c = c * 26 + (r[i++].unicode() - u'A' + 1);
    bool tamam = false;
    const int s = r.mid(i).toInt(&tamam);
    if (i == 0 || !tamam || s < 1) return false;
    satir = s - 1;
    sutun = c - 1;
    return true;
}

// The texts of a run of <t> elements up to the end of the current element.
QString metinler(QXmlStreamReader& x) {
    QString s;
    // The name is copied because the view belongs to the reader's current token and does not
    // outlast readNext.
    const QStringView kapanis = x.name();
    const QString ad = kapanis.toString();
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"t")
            s += x.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (x.isEndElement() && x.name() == ad)
            break;
    }
    return s;
}

std::vector<QStringList> xlsxOku(const QString& yol) {
    Zip zip(yol);
    QStringList paylasilan;
    if (zip.var("xl/sharedStrings.xml")) {
        QXmlStreamReader x(zip.oku("xl/sharedStrings.xml"));
        while (!x.atEnd()) {
            x.readNext();
            // An empty string is added too; skipping it would shift every later index.
            if (x.isStartElement() && x.name() == u"si") paylasilan << metinler(x);
        }
        // A parse error also ends the loop, so only this check tells broken XML from a finished
        // part.
        if (x.hasError()) okunamadi(yol, QStringLiteral("bozuk"));
    }
    const char* sayfaAdi = "xl/worksheets/sheet1.xml";
    if (!zip.var(sayfaAdi)) okunamadi(yol, QStringLiteral("ilk sayfası yok"));
    QXmlStreamReader x(zip.oku(sayfaAdi));
    std::vector<QStringList> satirlar;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement() || x.name() != u"c") continue;
        int satir = 0, sutun = 0;
        const auto nitelik = x.attributes();
        // The position comes from the address, not from counting, since a sheet may leave out
        // empty cells.
        if (!hucreAdresi(nitelik.value(QLatin1StringView("r")), satir, sutun)) continue;
        const QString tur = nitelik.value(QLatin1StringView("t")).toString();
        QString deger;
        if (tur == u"inlineStr") {
            deger = metinler(x);
        } else {
            QString v;
            while (!x.atEnd()) {
                x.readNext();
                if (x.isStartElement() && x.name() == u"v")
                    v = x.readElementText();
                else if (x.isEndElement() && x.name() == u"c")
                    break;
            }
            if (tur == u"s") {
                bool tamam = false;
                const int i = v.toInt(&tamam);
                // An index that is unreadable or outside the list leaves the cell empty.
                if (tamam && i >= 0 && i < paylasilan.size()) deger = paylasilan[i];
            } else if (tur == u"str" || tur == u"e") {
                deger = v;
            } else if (tur == u"b") {
                deger = v == u"1" ? QStringLiteral("1") : QStringLiteral("0");
            } else {
                bool tamam = false;
                const double d = v.toDouble(&tamam);
                // The cell's style is not read, so a date stored as a number comes out as its day
                // number. A cell without a value becomes an empty text.
                deger = tamam ? sayiMetni(d) : v;
            }
        }
        // A sheet with a row a million rows down is not a list of parts.
        if (satir > 1'048'575) okunamadi(yol, QStringLiteral("çok büyük"));
        // The row limit must be checked before this call, which creates every row up to satir.
        hucreYaz(satirlar, satir, sutun, deger);
    }
    if (x.hasError()) okunamadi(yol, QStringLiteral("bozuk"));
    return satirlar;
}

}  // namespace

std::vector<QStringList> csvOku(const QByteArray& veri) {
    QString metin;
    {
        QStringDecoder utf8(QStringDecoder::Utf8);
        metin = utf8.decode(veri);
        // One invalid byte sends the whole text to the second decoding. The flag is meaningful
        // only now, as the decoder runs when its result is converted to QString.
        if (utf8.hasError()) {
            // Written by a Turkish Windows program.
            QStringDecoder tr("windows-1254");
            // Whether Qt knows this encoding depends on its build; Latin-1 accepts any byte but
            // differs in letters such as ğ, ş and ı.
            metin = tr.isValid() ? QString(tr.decode(veri)) : QString::fromLatin1(veri);
        }
    }
    // Left in, the mark would join the first cell and hide an opening quote behind it.
    if (metin.startsWith(QChar(0xFEFF))) metin.remove(0, 1);
    const qsizetype ilkSatirSonu = metin.indexOf(u'\n');
    const QStringView ilk = QStringView(metin).left(ilkSatirSonu < 0 ? metin.size() : ilkSatirSonu);
    // The comma is tried last so that decimal commas survive: "1,5;2" splits into "1,5" and "2".
    const QChar ayirici = ilk.contains(u'\t') ? u'\t' : ilk.contains(u';') ? u';' : u',';
    std::vector<QStringList> satirlar(1);
    QString hucre;
    // tirnakta holds while inside quotes; tirnakliydi lasts until the cell ends, so that quoted
    // text keeps its outer spaces.
    bool tirnakta = false, tirnakliydi = false;
    auto hucreBitti = [&] {
        satirlar.back() << (tirnakliydi ? hucre : hucre.trimmed());
        hucre.clear();
        tirnakliydi = false;
    };
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const QChar c = metin[i];
        if (tirnakta) {
            if (c == u'"') {
                // Separators and line breaks inside quotes are plain text; only a quote needs a
                // look ahead. "5"" boru" gives 5" boru.
                if (i + 1 < metin.size() && metin[i + 1] == u'"') {
                    hucre += u'"';
                    ++i;
                } else {
                    tirnakta = false;
                }
            } else {
                hucre += c;
            }
        } else if (c == u'"' && hucre.trimmed().isEmpty()) {
            // Spaces before the opening quote are not part of the cell.
            hucre.clear();
            tirnakta = tirnakliydi = true;
        } else if (c == ayirici) {
            hucreBitti();
        } else if (c == u'\n' || c == u'\r') {
            // A CR LF pair ends one row, not two.
            if (c == u'\r' && i + 1 < metin.size() && metin[i + 1] == u'\n') ++i;
            hucreBitti();
            satirlar.emplace_back();
        } else {
            // A quote after other text lands here and stays as a character, as in 12".
            hucre += c;
        }
    }
    // The last cell has no separator after it. When the text ends in a line break, this makes a
    // row of one empty cell, which the clean-up below removes.
    hucreBitti();
    // Rows of one empty cell are empty rows.
    for (auto& s : satirlar)
        if (s.size() == 1 && s.front().isEmpty()) s.clear();
    // Only trailing empty rows go; those in between keep the row numbers right.
    while (!satirlar.empty() && satirlar.back().isEmpty())
        satirlar.pop_back();
    return satirlar;
}

std::vector<QStringList> tabloDosyasiOku(const QString& yol) {
    const QString uzanti = QFileInfo(yol).suffix().toLower();
    if (uzanti == u"xls") return xlsOku(yol);
    if (uzanti == u"xlsx") return xlsxOku(yol);
    if (uzanti == u"csv" || uzanti == u"txt") {
        QFile f(yol);
        if (!f.open(QIODevice::ReadOnly)) okunamadi(yol, f.errorString());
        // Checked before readAll, so an oversized file is never loaded.
        if (f.size() > kEnBuyukTabloDosyasi) okunamadi(yol, QStringLiteral("çok büyük"));
        return csvOku(f.readAll());
    }
    okunamadi(yol, QStringLiteral("yalnız .csv, .xls ve .xlsx dosyaları açılır"));
}

}  // namespace velmora
