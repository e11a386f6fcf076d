#pragma once

// The database a test's server runs on: a SQLite file in the test's folder, or, when the
// suite runs against PostgreSQL (VELMORA_TEST_POSTGRESQL names the file the test cluster
// wrote its address to, see scripts/postgresql.sh), a database of its own on that cluster.

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <string>

#include "veritabani.h"

namespace deneme {

// The test cluster's address (its maintenance database), empty for a SQLite run.
inline std::string postgresqlAdresi() {
    const QString dosya = qEnvironmentVariable("VELMORA_TEST_POSTGRESQL");
    if (dosya.isEmpty()) return {};
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly)) qFatal("no test cluster address in %s", qPrintable(dosya));
    return f.readAll().trimmed().toStdString();
}

inline bool postgresqlde() {
    return !postgresqlAdresi().empty();
}

namespace ic {
// A database name of this process's: letters, digits and '_' only.
inline std::string ad(const QString& ad) {
    QString a = ad.toLower();
    a.replace(QRegularExpression(QStringLiteral("[^a-z0-9_]")), QStringLiteral("_"));
    return QStringLiteral("t%1_%2").arg(QCoreApplication::applicationPid()).arg(a).toStdString();
}
inline std::string adresi(const std::string& kume, const std::string& ad) {
    return kume.substr(0, kume.rfind('/') + 1) + ad;
}
inline void olustur(const std::string& ad, const std::string& sablon) {
    velmora::appserver::Veritabani yonetim(postgresqlAdresi());
    yonetim.yurut("DROP DATABASE IF EXISTS \"" + ad + "\" WITH (FORCE)");
    const std::string komut = "CREATE DATABASE \"" + ad + "\" TEMPLATE \"" + sablon + "\"";
    // A template's last connection may take a moment to end after it was closed.
    for (int deneme = 0;; ++deneme) {
        try {
            yonetim.yurut(komut);
            return;
        } catch (const velmora::appserver::VeritabaniHatasi&) {
            if (deneme >= 100) throw;
            QThread::msleep(50);
        }
    }
}
}  // namespace ic

// A new, empty database named `ad`.
inline std::string yeniVeritabani(const QTemporaryDir& dizin, const QString& ad) {
    const std::string kume = postgresqlAdresi();
    if (kume.empty()) return dizin.filePath(ad + QStringLiteral(".db")).toStdString();
    const std::string a = ic::ad(ad);
    ic::olustur(a, "template0");
    return ic::adresi(kume, a);
}

// A copy named `ad` of the database `kaynak` (one of yeniVeritabani's, closed by now).
inline std::string veritabaniKopyasi(const std::string& kaynak, const QTemporaryDir& dizin,
                                     const QString& ad) {
    const std::string kume = postgresqlAdresi();
    if (kume.empty()) {
        const QString yol = dizin.filePath(ad + QStringLiteral(".db"));
        QFile::remove(yol);
        if (!QFile::copy(QString::fromStdString(kaynak), yol))
            qFatal("cannot copy %s", kaynak.c_str());
        return yol.toStdString();
    }
    const std::string a = ic::ad(ad);
    ic::olustur(a, kaynak.substr(kaynak.rfind('/') + 1));
    return ic::adresi(kume, a);
}

}  // namespace deneme
