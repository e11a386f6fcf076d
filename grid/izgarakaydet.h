#pragma once

#include <QDate>
#include <QString>

class QWidget;

namespace velmora {

class IzgaraGorunumu;

// Exports the grid as an Excel 97-2003 workbook: the visible columns in their displayed
// order under their captions, every row the view shows, the footer row. With a save
// dialog (the shared "Excel Kaydet" of every exporting window) or to a given file. The
// dialog proposes `onerilenAd` with today's date in the documents folder; after the save a
// message says where the file is and how many texts were cut. The path written, or "" when
// nothing was.
QString IzgaraKaydet(IzgaraGorunumu* izgara, QWidget* sahip, const QString& onerilenAd,
                     int* kesilen = nullptr);
// What the dialog proposes: <documents>/<name>-<yyyy-MM-dd>.xls.
QString kaydetmeOnerisi(const QString& onerilenAd, const QDate& tarih);
// What the save does with the chosen name: ".xls" as its extension, a failure shown by
// the default error report. The path written, or "" after a failure.
// `kesilen` counts the texts cut at the 32,767 characters a cell holds.
QString IzgaraKaydetYola(IzgaraGorunumu* izgara, const QString& secilen, int* kesilen = nullptr);
// What the user is told after a save (and of texts cut).
QString kaydedildiMesaji(const QString& yol, int kesilen = 0);
int IzgaraXlsYaz(IzgaraGorunumu* izgara, const QString& yol);

}  // namespace velmora
