/*
 * Keeps the remembered login in two places: the name and the check mark in a small INI file, the
 * password in the desktop keychain under the user's name. The keychain calls run as jobs through
 * bekle, which turns each into a blocking call with a time limit.
 */
#include "ayarlar.h"

#include <qt6keychain/keychain.h>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSaveFile>
#include <QTimer>
#include <stdexcept>

#include "ortak.h"

namespace velmora {

namespace {
const QString kServis = QStringLiteral("velmora");
constexpr int kAnahtarlikSuresiMs = 3000;

// Runs a keychain job and waits for it, at most a few seconds.
bool bekle(QKeychain::Job& is) {
    // Without a session bus address the wait is skipped, so callers get their empty or false
    // answer at once.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return false;
    QEventLoop dongu;
    bool bitti = false;
    QObject::connect(&is, &QKeychain::Job::finished, &dongu, [&] {
        bitti = true;
        dongu.quit();
    });
    QTimer::singleShot(kAnahtarlikSuresiMs, &dongu, &QEventLoop::quit);
    // The job lives on the caller's stack, so it must not delete itself when it finishes.
    is.setAutoDelete(false);
    is.start();
    // A job that finishes inside start() has already called quit(), which a loop not yet running
    // ignores; exec() would then sit until the timer.
    if (!bitti) dongu.exec();
    return bitti && is.error() == QKeychain::NoError;
}
}  // namespace

QString ayarDosyasi() {
    return QDir(AyarKlasoru()).filePath(QStringLiteral("ayar.ini"));
}

KullaniciAyarlari ayarlariOku(const QString& dosya) {
    KullaniciAyarlari a;
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly)) return a;
    a.dosyaVar = true;
    bool bolumde = false;
    // Trimming drops the "\r" of each line. The value is everything after the first "=", so
    // "isim=A=B" gives "A=B"; for a repeated key the last line wins.
    for (QString satir : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        satir = satir.trimmed();
        if (satir.startsWith(QLatin1Char('['))) {
            bolumde = satir.compare(QLatin1String("[kullanici]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype esit = satir.indexOf(QLatin1Char('='));
        if (!bolumde || esit < 0) continue;
        const QString anahtar = satir.left(esit).trimmed();
        const QString deger = satir.mid(esit + 1);
        if (anahtar == QLatin1String("isim"))
            a.isim = deger;
        else if (anahtar == QStringLiteral("hatırla"))
            a.hatirla = deger.trimmed() != QLatin1String("0");
    }
    return a;
}

void ayarlariYaz(const QString& isim, bool hatirla, const QString& dosya) {
    // Written by hand: the key is "hatırla" in UTF-8 and the value 1 or 0, which Qt's own
    // INI writer would escape and spell as true/false.
    QSaveFile f(dosya);
    const QByteArray icerik = "[kullanici]\r\nisim=" + isim.toUtf8() + "\r\n" +
                              QStringLiteral("hatırla").toUtf8() + "=" + (hatirla ? "1" : "0") +
                              "\r\n";
    // QSaveFile replaces the old file only in commit(), so a failed write leaves the previous
    // settings intact.
    if (!f.open(QIODevice::WriteOnly) || f.write(icerik) != icerik.size() || !f.commit())
        throw std::runtime_error(
            ("Ayar dosyası yazılamadı: " + dosya + ": " + f.errorString()).toStdString());
}

QString sifreOku(const QString& isim) {
    QKeychain::ReadPasswordJob is(kServis);
    is.setKey(isim);
    return bekle(is) ? is.textData() : QString();
}

bool sifreSakla(const QString& isim, const QString& sifre) {
    QKeychain::WritePasswordJob is(kServis);
    is.setKey(isim);
    is.setTextData(sifre);
    return bekle(is);
}

// The result is dropped: a missing entry or a silent keychain goes unreported.
void sifreSil(const QString& isim) {
    QKeychain::DeletePasswordJob is(kServis);
    is.setKey(isim);
    bekle(is);
}

}  // namespace velmora
