/*
 * Derives salted password digests and checks passwords against them. sifreOzeti stores the
 * iteration count and the salt beside the digest, and sifreDogrula takes both from there. Digests
 * made with another count therefore still verify after kSifreTekrari changes.
 */
#include "sifreler.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>
#include <atomic>

namespace velmora::appserver {

namespace {
std::atomic<std::uint64_t> gDogrulama{0};

QByteArray turet(const QString& sifre, const QByteArray& tuz, int tekrar) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, sifre.toUtf8(), tuz,
                                              tekrar, 32);
}
}  // namespace

QString sifreOzeti(const QString& sifre, int tekrar) {
    QByteArray tuz(16, Qt::Uninitialized);
    // Four 32-bit words fill the 16 bytes of salt, so equal passwords get different digests.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(tuz.data()), 4);
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(tekrar)
        .arg(QString::fromLatin1(tuz.toBase64()),
             QString::fromLatin1(turet(sifre, tuz, tekrar).toBase64()));
}

bool sifreDogrula(const QString& ozet, const QString& sifre) {
    const QStringList p = ozet.split(QLatin1Char('$'));
    if (p.size() != 4 || p[0] != QLatin1String("pbkdf2-sha256")) return false;
    bool gecerli = false;
    const int tekrar = p[1].toInt(&gecerli);
    if (!gecerli || tekrar < 1) return false;
    // Counted only after the stored text has passed the format checks, just before a derivation is
    // made.
    ++gDogrulama;
    const QByteArray beklenen = QByteArray::fromBase64(p[3].toLatin1());
    const QByteArray hesap = turet(sifre, QByteArray::fromBase64(p[2].toLatin1()), tekrar);
    // Compared in constant time.
    if (beklenen.size() != hesap.size()) return false;
    // Differences are gathered over the whole length instead of stopping at the first, so the time
    // does not tell how many leading bytes match.
    unsigned char fark = 0;
    for (qsizetype i = 0; i < hesap.size(); ++i)
        fark |= static_cast<unsigned char>(beklenen[i] ^ hesap[i]);
    return fark == 0;
}

std::uint64_t sifreDogrulamaSayisi() {
    return gDogrulama.load();
}

}  // namespace velmora::appserver
