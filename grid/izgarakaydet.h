#pragma once

#include <QString>

class QWidget;

namespace velmora {

class IzgaraGorunumu;

// Exports the grid as an Excel 97-2003 workbook: the visible columns in their displayed
// order under their captions, every row the view shows, the footer row. With a save
// dialog (the shared "Excel Kaydet" of every exporting window) or to a given file.
void IzgaraKaydet(IzgaraGorunumu* izgara, QWidget* sahip);
// What the save does with the chosen name: ".xls" as its extension, a failure shown by
// the default error report.
void IzgaraKaydetYola(IzgaraGorunumu* izgara, const QString& secilen);
void IzgaraXlsYaz(IzgaraGorunumu* izgara, const QString& yol);

}  // namespace velmora
