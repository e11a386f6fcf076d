#pragma once

// The sample table of the export tests: four columns of each kind, rows of Turkish text,
// numbers and dates, and a footer.

#include <QDate>

#include "xlsyazici.h"

inline velmora::XlsTablo xlsOrnegi(int satirSayisi) {
    using namespace velmora;
    XlsTablo t;
    t.sutunlar = {
        {QStringLiteral("Stok Açıklama"), XlsSutunu::Tur::Metin, {}},
        {QStringLiteral("Miktar"), XlsSutunu::Tur::Sayi, {}},
        {QStringLiteral("Net Tutar"), XlsSutunu::Tur::Sayi, QStringLiteral("#,###,##0.00")},
        {QStringLiteral("Sipariş Tarihi"), XlsSutunu::Tur::Tarih, {}}};
    for (int i = 0; i < satirSayisi; ++i)
        t.satirlar.push_back({QStringLiteral("FREN BALATASI ÖN ĞÜŞİÇ %1").arg(i % 50), i + 1,
                              10.5 * i, QDate(2026, 12, 1).addDays(i % 30)});
    t.altSatir = {QStringLiteral("%1 satır").arg(satirSayisi), QVariant(), 12345.67, QVariant()};
    return t;
}
