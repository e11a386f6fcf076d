#pragma once

// What the demo database itself says of equivalents, asked with SQL: the expectations of
// the equivalents' tests, worked out apart from the program.

#include <QSet>
#include <QString>
#include <string>
#include <utility>

#include "veritabani.h"

// The part numbers that share a folded OEM number with `stokno`, as the database says.
inline QSet<qint64> veritabanindakiMuadiller(const std::string& veritabani, qint64 stokno) {
    using namespace velmora;
    appserver::Veritabani db(veritabani);
    const char* katla = "replace(replace(replace(%1, ' ', ''), '.', ''), '-', '')";
    auto k = [&](const char* alan) { return QString::fromLatin1(katla).arg(QLatin1String(alan)); };
    const QString sql =
        QStringLiteral(
            "WITH a(o) AS (SELECT %1 FROM stoklar WHERE stokno = ?1 UNION SELECT %2 FROM "
            "stoklar WHERE stokno = ?1 UNION SELECT %3 FROM stoklar WHERE stokno = ?1 UNION "
            "SELECT %4 FROM stoklar WHERE stokno = ?1) "
            "SELECT stokno FROM stoklar WHERE stokno <> ?1 AND (%1 IN (SELECT o FROM a WHERE o "
            "<> '') OR %2 IN (SELECT o FROM a WHERE o <> '') OR %3 IN (SELECT o FROM a WHERE o "
            "<> '') OR %4 IN (SELECT o FROM a WHERE o <> ''))")
            .arg(k("oem1"), k("oem2"), k("oem3"), k("oem4"));
    appserver::Sorgu s(db, sql.toStdString());
    s.bagla(1, stokno);
    QSet<qint64> sonuc;
    while (s.adim())
        sonuc.insert(s.tamsayi(0));
    return sonuc;
}

// Two parts of the demo data that share an OEM number written two ways: the first's OEM4
// and the second's OEM1.
inline std::pair<qint64, qint64> farkliYazilanCift(const std::string& veritabani) {
    using namespace velmora;
    appserver::Veritabani db(veritabani);
    const char* f = "replace(replace(replace(%1, ' ', ''), '.', ''), '-', '')";
    auto k = [&](const char* alan) { return QString::fromLatin1(f).arg(QLatin1String(alan)); };
    appserver::Sorgu s(db, QStringLiteral("SELECT a.stokno, b.stokno FROM stoklar a JOIN stoklar b "
                                          "ON b.stokno <> a.stokno AND %1 = %2 WHERE a.oem4 <> '' "
                                          "AND a.oem4 <> b.oem1 ORDER BY a.stokno LIMIT 1")
                               .arg(k("a.oem4"), k("b.oem1"))
                               .toStdString());
    if (!s.adim()) return {0, 0};
    return {s.tamsayi(0), s.tamsayi(1)};
}
