#pragma once

#include <QString>

#include "xlsyazici.h"

// The same table as an Excel workbook of today (Office Open XML), written by libxlsxwriter:
// the same cells, number and date formats, column widths and bold header and footer as the
// Excel 97-2003 file, with room for 1,048,576 rows.
namespace velmora {

// Writes the workbook to `yol`, replacing a file that is there only once the new one is
// whole; the number of texts cut at kAzamiHucreMetni. Raises std::runtime_error.
int xlsxYaz(const XlsTablo& tablo, const QString& yol);

}  // namespace velmora
