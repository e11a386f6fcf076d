#pragma once

// A workbook of today read back with an independent reader: openpyxl, through
// tests/grid/xlsx_oku.py (its path given as XLSX_OKU).

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>

// The first sheet as the second reader sees it.
struct XlsxOkunan {
    int sayfalar = 0;
    QJsonArray satirlar;
    QJsonObject genislikler;
    QJsonValue hucre(int r, int c) const { return satirlar[r].toArray()[c]; }
    QJsonValue deger(int r, int c) const { return hucre(r, c).toObject()[QStringLiteral("v")]; }
    QString tur(int r, int c) const {
        return hucre(r, c).toObject()[QStringLiteral("t")].toString();
    }
    QString bicim(int r, int c) const {
        return hucre(r, c).toObject()[QStringLiteral("f")].toString();
    }
    bool kalin(int r, int c) const { return hucre(r, c).toObject()[QStringLiteral("b")].toBool(); }
};

inline XlsxOkunan xlsxOku(const QString& yol) {
    QProcess p;
    // Debian's interpreter, where python3-openpyxl is installed.
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(XLSX_OKU), yol});
    XlsxOkunan o;
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("%s", p.readAllStandardError().constData());
        return o;
    }
    const QJsonObject kok = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    o.sayfalar = kok[QStringLiteral("sayfalar")].toInt();
    o.satirlar = kok[QStringLiteral("satirlar")].toArray();
    o.genislikler = kok[QStringLiteral("genislikler")].toObject();
    return o;
}
