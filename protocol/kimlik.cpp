#include "kimlik.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <stdexcept>

#include "ortam.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace velmora {

namespace {
QString kok() {
    const QString k = ortam().sistemKoku;
    return k.isEmpty() ? QStringLiteral("/") : k;
}

QString oku(const QString& yol) {
    // The leading slash is cut off because QDir::filePath returns an absolute path unchanged,
    // which would bypass the root folder.
    QFile f(QDir(kok()).filePath(yol.mid(1)));
    // A file that cannot be opened reads as empty text, so callers that must tell a missing file
    // from an empty one ask okunabilir too.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

bool okunabilir(const QString& yol) {
    return QFile::exists(QDir(kok()).filePath(yol.mid(1)));
}

QStringList varsayilanCozucu(const QString& ad) {
    QStringList adresler;
    addrinfo ipucu{};
    ipucu.ai_family = AF_INET;
    ipucu.ai_socktype = SOCK_STREAM;
    addrinfo* bulunan = nullptr;
    if (::getaddrinfo(ad.toUtf8().constData(), nullptr, &ipucu, &bulunan) != 0) return adresler;
    for (const addrinfo* a = bulunan; a; a = a->ai_next) {
        char metin[INET_ADDRSTRLEN];
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
        if (::inet_ntop(AF_INET, &v4->sin_addr, metin, sizeof metin)) {
            const QString adres = QString::fromLatin1(metin);
            if (!adresler.contains(adres)) adresler << adres;
        }
    }
    ::freeaddrinfo(bulunan);
    return adresler;
}
}  // namespace

QString BilgisayarAdiAl() {
    // A name that does not fit the system's 16-character buffer gives nothing.
    const QString ad = oku(QStringLiteral("/proc/sys/kernel/hostname")).trimmed();
    return ad.size() <= 15 ? ad : QString();
}

QString KullaniciAdiAl() {
#ifdef _WIN32
    // The 16 characters include the terminating zero, so a name over 15 makes the call fail and
    // gives an empty result. The Linux branch applies the same limit by hand.
    wchar_t b[16];
    DWORD n = 16;
    return GetUserNameW(b, &n) ? QString::fromWCharArray(b) : QString();
#else
    const QString uid = QString::number(getuid());
    QString ad;
    for (const QString& satir : oku(QStringLiteral("/etc/passwd")).split(QLatin1Char('\n'))) {
        const QStringList p = satir.split(QLatin1Char(':'));
        // In a passwd line such as "ali:x:1000:..." the third field is the user id and the first
        // the name. The size test guards short lines, such as the empty one after the last line
        // break.
        if (p.size() > 2 && p[2] == uid) {
            ad = p[0];
            break;
        }
    }
    if (ad.isEmpty()) ad = qEnvironmentVariable("USER");
    return ad.size() <= 15 ? ad : QString();
#endif
}

QString IcIpAl() {
    QString ad = oku(QStringLiteral("/proc/sys/kernel/hostname")).trimmed();
    if (ad.isEmpty()) return QStringLiteral("127.0.0.1");
    const auto coz = ortam().adCoz;
    const QStringList adresler = coz ? coz(ad) : varsayilanCozucu(ad);
    return adresler.isEmpty() ? QStringLiteral("127.0.0.1") : adresler.first();
}

QString MacAdresiAl() {
    // The adapters in the system's order (by interface index), the loopback left out.
    QDir dizin(QDir(kok()).filePath(QStringLiteral("sys/class/net")));
    struct Bagdastirici {
        int sira;
        QString ad;
    };
    std::vector<Bagdastirici> liste;
    for (const QString& ad : dizin.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
        if (ad == QLatin1String("lo")) continue;
        bool gecerli = false;
        const int sira =
            oku(QStringLiteral("/sys/class/net/%1/ifindex").arg(ad)).trimmed().toInt(&gecerli);
        // An adapter whose index cannot be read gets 1 << 30, which sorts it behind those with
        // ordinary indexes. Equal indexes are then ordered by name, so the result does not depend
        // on the folder listing.
        liste.push_back({gecerli ? sira : 1 << 30, ad});
    }
    std::sort(liste.begin(), liste.end(), [](const auto& a, const auto& b) {
        return a.sira < b.sira || (a.sira == b.sira && a.ad < b.ad);
    });
    QString sonuc;
    for (const auto& b : liste) {
        const QString yol = QStringLiteral("/sys/class/net/%1/address").arg(b.ad);
        const QString adres = oku(yol).trimmed();
        // An adapter that gives no address ends the search, as a failed status call does.
        if (!okunabilir(yol) || adres.count(QLatin1Char(':')) != 5) return {};
        // For example, 02:42:ac:11:00:02 becomes 02-42-AC-11-00-02. An address of zeros does not
        // stop the loop; the next adapter is tried.
        sonuc = adres.toUpper().replace(QLatin1Char(':'), QLatin1Char('-'));
        if (sonuc != QLatin1String("00-00-00-00-00-00")) break;
    }
    return sonuc;
}

QString DiskSeriNoAl() {
    static const QStringList kSanal = {QStringLiteral("loop"), QStringLiteral("ram"),
                                       QStringLiteral("zram"), QStringLiteral("dm-"),
                                       QStringLiteral("md"),   QStringLiteral("sr"),
                                       QStringLiteral("fd"),   QStringLiteral("nbd")};
    QDir dizin(QDir(kok()).filePath(QStringLiteral("sys/block")));
    QStringList diskler =
        dizin.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    // Matching is by prefix, so "md" drops md0 and md127 alike. Names are sorted, so of nvme0n1
    // and sda the first is taken.
    diskler.erase(std::remove_if(diskler.begin(), diskler.end(),
                                 [](const QString& d) {
                                     return std::any_of(
                                         kSanal.begin(), kSanal.end(),
                                         [&](const QString& s) { return d.startsWith(s); });
                                 }),
                  diskler.end());
    if (diskler.isEmpty()) throw std::runtime_error("no physical disk");
    const QString ilk = diskler.first();
    for (const QString& dosya : {QStringLiteral("serial"), QStringLiteral("device/serial")}) {
        const QString yol = QStringLiteral("/sys/block/%1/%2").arg(ilk, dosya);
        // The first of the two files that exists decides, even if it is empty. The text keeps its
        // blanks and line break; BilgisayarIdAl strips them.
        if (okunabilir(yol)) return oku(yol).toUpper();
    }
    return {};
}

QString BilgisayarIdAl() {
    QString id;
    try {
        id = DiskSeriNoAl().trimmed().remove(QLatin1Char(' '));
    } catch (const std::exception&) {
        id.clear();
    }
    // Reached with an empty id both when there is no disk and when its serial is blank.
    if (id.trimmed().isEmpty()) {
        try {
            id = MacAdresiAl().trimmed();
        } catch (const std::exception&) {
            id.clear();
        }
    }
    return id;
}

}  // namespace velmora
