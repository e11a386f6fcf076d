#pragma once

#include <QString>
#include <QVariant>
#include <vector>

// An Excel 97-2003 workbook (BIFF8 in a compound file), written by hand: no library in
// Debian 12 writes this format. One sheet: a header row of captions, the data rows, a
// footer row; numbers as numbers with their display format, dates as dates, texts as
// UTF-16 strings in the shared-string table.
namespace velmora {

struct XlsSutunu {
    enum class Tur { Metin, Sayi, Tarih };
    QString baslik;
    Tur tur = Tur::Metin;
    QString bicim;  // number format of a number column ("#,###,##0.00"); "" for general
};

struct XlsTablo {
    QString sayfaAdi = QStringLiteral("Sayfa1");
    std::vector<XlsSutunu> sutunlar;
    // Cells by row: QString for text, double (or an integer) for a number, QDate/QDateTime
    // for a date, an invalid QVariant for an empty cell.
    std::vector<std::vector<QVariant>> satirlar;
    std::vector<QVariant> altSatir;  // the footer row; empty for none
};

// The most characters a cell holds; a text cut there never ends in half a surrogate pair.
inline constexpr qsizetype kAzamiHucreMetni = 32767;
QString hucreMetni(const QString& metin);

// The workbook's bytes. Raises std::runtime_error when the table doesn't fit a sheet
// (65,536 rows, 256 columns). `kesilen` counts the texts cut at kAzamiHucreMetni.
QByteArray xlsOlustur(const XlsTablo& tablo, int* kesilen = nullptr);
// Writes the workbook to `yol`, replacing a file that is there; the number of texts cut.
// Raises std::runtime_error.
int xlsYaz(const XlsTablo& tablo, const QString& yol);

// The name a save gets: its extension replaced by ".xls" ("sepet.xlsx" -> "sepet.xls").
QString xlsDosyaAdi(const QString& secilen);

}  // namespace velmora
