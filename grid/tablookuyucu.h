#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// A list a user brings in a spreadsheet file: the cells of its first sheet as text, row by
// row (an empty row stays, so that row numbers are the sheet's). Comma-separated text
// (UTF-8, or Windows-1254 when it is not), Excel 97-2003 (freexl) and the workbook of today
// (minizip and Qt's XML reader: no C++ reader of the format is in Debian 12). A number reads
// as it shows without a format ("3", "2.5"). Files come from anywhere: sizes are bounded,
// and a file that cannot be read raises std::runtime_error with a Turkish message.
namespace velmora {

// At most this many bytes of a text file or of an unpacked workbook part: a list of parts
// is far smaller, a file made to exhaust memory is refused.
inline constexpr qint64 kEnBuyukTabloDosyasi = 64 * 1024 * 1024;

std::vector<QStringList> tabloDosyasiOku(const QString& yol);

// The same for a comma-separated text already read: its separator found in its first line
// (a tab, ';' or ','), quoted cells with their quotes and doubled quotes undone.
std::vector<QStringList> csvOku(const QByteArray& veri);

}  // namespace velmora
