/*
 * Opens an .xls workbook with freexl, insists on exactly one sheet, and copies its cells into
 * three parallel grids indexed by row and then column. A failed open, sheet selection or cell read
 * ends the program through qFatal, so the caller gets no partial result from those. Texts are
 * turned into QStrings before the workbook is closed, so the result outlives the freexl handle.
 */
#pragma once

// An exported workbook read back with an independent reader (freexl): each cell as text
// ("" for empty) and its kind.

#include <freexl.h>

#include <QString>
#include <QtGlobal>
#include <vector>

// The three grids share one shape, so a single [r][c] pair gives the text, kind and number of a
// cell.
struct Okunan {
    int satir = 0, sutun = 0;
    std::vector<std::vector<QString>> deger;
    std::vector<std::vector<int>> tur;
    std::vector<std::vector<double>> sayi;  // a number cell's value as read, else NaN
};

inline Okunan oku(const QString& yol) {
    Okunan o;
    const void* h = nullptr;
    if (freexl_open(yol.toUtf8().constData(), &h) != FREEXL_OK) qFatal("freexl_open failed");
    unsigned int sayfalar = 0;
    freexl_get_info(h, FREEXL_BIFF_SHEET_COUNT, &sayfalar);
    // The dimensions and cell calls below work on the active sheet, so it has to be selected
    // first.
    if (sayfalar != 1 || freexl_select_active_worksheet(h, 0) != FREEXL_OK)
        qFatal("no sheet (%u)", sayfalar);
    unsigned int satir = 0;
    unsigned short sutun = 0;
    freexl_worksheet_dimensions(h, &satir, &sutun);
    o.satir = static_cast<int>(satir);
    o.sutun = sutun;
    for (unsigned r = 0; r < satir; ++r) {
        o.deger.emplace_back();
        o.tur.emplace_back();
        o.sayi.emplace_back();
        for (unsigned short c = 0; c < sutun; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(h, r, c, &v) != FREEXL_OK) qFatal("cell");
            QString s;
            double sayi = qQNaN();
            switch (v.type) {
                case FREEXL_CELL_INT:
                    // A whole number stored compactly (RK) is a number cell like any other.
                    v.type = FREEXL_CELL_DOUBLE;
                    sayi = v.value.int_value;
                    s = QString::number(v.value.int_value);
                    break;
                case FREEXL_CELL_DOUBLE:
                    sayi = v.value.double_value;
                    // Fifteen digits hide binary noise: 0.1 + 0.2 gives "0.3" here, while sayi
                    // keeps the full value.
                    s = QString::number(v.value.double_value, 'g', 15);
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    s = QString::fromUtf8(v.value.text_value);
                    break;
                default:
                    break;
            }
            o.deger.back().push_back(s);
            o.tur.back().push_back(v.type);
            o.sayi.back().push_back(sayi);
        }
    }
    freexl_close(h);
    return o;
}
