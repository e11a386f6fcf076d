#pragma once

#include <QDate>
#include <QString>

#include "xlsyazici.h"

class QAbstractButton;
class QBoxLayout;
class QDialog;
class QPushButton;
class QWidget;

namespace velmora {

class IzgaraGorunumu;

enum class ExcelBicimi { Xls, Xlsx };

// Exports the grid as an Excel 97-2003 workbook or, chosen in the dialog, one of today: the visible
// columns in their displayed order under their captions, every row the view shows, the footer row.
// With a save dialog (the shared "Excel Kaydet" of every exporting window) or to a given file. The
// dialog proposes `onerilenAd` with today's date in the documents folder; after the save a
// message says where the file is and how many texts were cut. The path written, or "" when
// nothing was.
QString IzgaraKaydet(IzgaraGorunumu* izgara, QWidget* sahip, const QString& onerilenAd,
                     int* kesilen = nullptr);
// What the dialog proposes: <documents>/<name>-<yyyy-MM-dd>.xls.
QString kaydetmeOnerisi(const QString& onerilenAd, const QDate& tarih);
// What the save does with the chosen name: the format's extension (".xls" or ".xlsx") in
// place of the one typed, a failure shown by the default error report. The path written,
// or "" after a failure. `kesilen` counts the texts cut at the 32,767 characters a cell holds.
QString IzgaraKaydetYola(IzgaraGorunumu* izgara, const QString& secilen, int* kesilen = nullptr,
                         ExcelBicimi bicim = ExcelBicimi::Xls);
// What the user is told after a save (and of texts cut).
QString kaydedildiMesaji(const QString& yol, int kesilen = 0);
int IzgaraXlsYaz(IzgaraGorunumu* izgara, const QString& yol);
// The visible columns, their widths, the rows the view shows (read when the table is
// written) and the footer, for either writer.
XlsTablo izgaraTablosu(IzgaraGorunumu* izgara);

// "Excel Kaydet" of a window that shows a grid: a click saves the grid under `dosyaAdi`.
void excelKaydetBagla(QAbstractButton* dugme, IzgaraGorunumu* izgara, QWidget* sahip,
                      const QString& dosyaAdi);
// The two buttons of such a window: "Kapat" (named `kapatAdi`, closes the window as
// accepted) and "Excel Kaydet" (named "Button2", as above), in a row at the right under the
// grid (Qt::Horizontal) or a column at the top beside it (Qt::Vertical).
struct KaydetKapat {
    QPushButton* kapat;
    QPushButton* kaydet;
    QBoxLayout* yerlesim;
};
KaydetKapat kaydetKapatDugmeleri(QDialog* pencere, IzgaraGorunumu* izgara, const QString& dosyaAdi,
                                 Qt::Orientation yon, const char* kapatAdi = "Button1");

}  // namespace velmora
