#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <string_view>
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
    QString bicim;        // number format of a number column ("#,###,##0.00"); "" for general
    double genislik = 0;  // in characters of the sheet's digit width; 0 for the default
};

// Takes one row's cells from a row source (see XlsTablo::satirYaz). Columns not given stay
// empty; a column is given at most once per row.
class XlsSatirYazici {
  public:
    virtual void sayi(int sutun, double d) = 0;  // NaN and infinity stay empty
    virtual void metin(int sutun, std::string_view utf8) = 0;
    virtual void metin(int sutun, const QString& s) = 0;
    virtual void tarih(int sutun, double gunSayisi) = 0;   // the day number of degerler.h
    virtual void deger(int sutun, const QVariant& v) = 0;  // as a cell of `satirlar`
    // What the writer needs of this pass over the rows: a source may leave out the numbers
    // and dates (`sayi`, `tarih`) when they are not asked for, and give the texts empty
    // (but give them) when their contents are not.
    virtual bool sayilarIstenir() const { return true; }
    virtual bool metinlerIstenir() const { return true; }

  protected:
    ~XlsSatirYazici() = default;
};

struct XlsTablo {
    QString sayfaAdi = QStringLiteral("Sayfa1");
    std::vector<XlsSutunu> sutunlar;
    // Cells by row: QString for text, double (or an integer) for a number, QDate/QDateTime
    // for a date, an invalid QVariant for an empty cell.
    std::vector<std::vector<QVariant>> satirlar;
    // More rows after `satirlar`, from a source: row i of `kaynakSatirSayisi` is written by
    // `satirYaz(i, yazici)`. A large grid gives its typed columns this way, without a
    // QVariant per cell.
    int kaynakSatirSayisi = 0;
    std::function<void(int satir, XlsSatirYazici& yazici)> satirYaz;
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
// The same with ".xlsx".
QString xlsxDosyaAdi(const QString& secilen);

}  // namespace velmora
