/*
 * Wraps one non-blocking TCP socket and gives its calls time limits by waiting in poll. baglan
 * resolves the name and tries the addresses in turn until one connects; yaz, bekle, oku and bosta
 * then work on that descriptor and report failure when there is none. Reading is split in two:
 * bekle waits for something to arrive, and oku takes what is there without waiting. The object
 * owns the descriptor, and kapat, which the destructor and a new baglan call, releases it.
 */
#include "tcpsoketi.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <cerrno>
#include <cstring>

namespace velmora {

namespace {
QString sistemHatasi(int no) {
    return QString::fromLocal8Bit(std::strerror(no));
}

// poll on one descriptor with a time limit, restarted after a signal for what is left.
int bekleyerek(int fd, short olay, int sureMs) {
    QElapsedTimer saat;
    saat.start();
    for (;;) {
        pollfd p{fd, olay, 0};
        // A negative limit waits without end. Otherwise the remainder is worked out anew on each
        // round: with 1000 ms and a signal after 300, the next poll gets 700.
        const int kalan = sureMs < 0 ? -1 : std::max<int>(0, sureMs - int(saat.elapsed()));
        const int n = ::poll(&p, 1, kalan);
        // Gives -1 on failure with errno set, 0 on timeout, else the events seen, which can
        // include POLLERR or POLLHUP though they were not asked for.
        if (n >= 0 || errno != EINTR) return n < 0 ? -1 : n == 0 ? 0 : p.revents;
    }
}
}  // namespace

TcpSoketi::~TcpSoketi() {
    kapat();
}

void TcpSoketi::kapat() noexcept {
    if (fd_ >= 0) ::close(fd_);
    // Marks the socket closed, so a second call does nothing and cannot close a descriptor number
    // the system has since reused.
    fd_ = -1;
}

bool TcpSoketi::baglan(const QString& sunucu, quint16 port, int sureMs, QString& hata) {
    kapat();
    QElapsedTimer saat;
    // The clock starts before the name lookup, and all addresses share the one limit: of 5000 ms,
    // a lookup of 1200 leaves 3800 for connecting. The lookup itself is not cut short by it.
    saat.start();
    addrinfo ipucu{};
    ipucu.ai_family = AF_UNSPEC;
    // No AI_ADDRCONFIG: a machine without a network still reaches a server on itself.
    ipucu.ai_socktype = SOCK_STREAM;
    addrinfo* adresler = nullptr;
    const QByteArray ad = sunucu.toUtf8();
    const std::string servis = std::to_string(port);
    if (const int e = ::getaddrinfo(ad.constData(), servis.c_str(), &ipucu, &adresler)) {
        hata = e == EAI_SYSTEM ? sistemHatasi(errno) : QString::fromLocal8Bit(gai_strerror(e));
        return false;
    }
    hata = QStringLiteral("Bağlantı kurulamadı");
    for (addrinfo* a = adresler; a; a = a->ai_next) {
        const int fd =
            ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            hata = sistemHatasi(errno);
            continue;
        }
        int sonuc = ::connect(fd, a->ai_addr, a->ai_addrlen);
        // A non-blocking connect usually ends here with EINPROGRESS; the socket turns writable
        // once the attempt is decided, for good or ill, and SO_ERROR tells which.
        if (sonuc < 0 && errno == EINPROGRESS) {
            const int kalan = std::max<int>(0, sureMs - int(saat.elapsed()));
            const int r = bekleyerek(fd, POLLOUT, kalan);
            int e = 0;
            socklen_t n = sizeof e;
            if (r == 0) {
                e = ETIMEDOUT;
            } else if (r < 0 || ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &e, &n) < 0) {
                e = errno;
            }
            sonuc = e == 0 ? 0 : -1;
            // Puts the outcome into errno, so the check below treats an immediate failure and a
            // delayed one alike.
            errno = e;
        }
        if (sonuc < 0) {
            // The text is taken before close, which may change errno. If every address fails, the
            // caller sees the last one's error.
            hata = errno == ETIMEDOUT ? QStringLiteral("%1 ms içinde bağlanılamadı").arg(sureMs)
                                      : sistemHatasi(errno);
            ::close(fd);
            continue;
        }
        const int evet = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &evet, sizeof evet);
        ::setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &evet, sizeof evet);
        fd_ = fd;
        break;
    }
    ::freeaddrinfo(adresler);
    if (fd_ >= 0) hata.clear();
    return fd_ >= 0;
}

// `sureMs` limits each wait for room, not the whole write, so a slow peer that keeps reading can
// make it last longer. On false, part of the data may already have been sent.
bool TcpSoketi::yaz(const char* veri, qint64 boy, int sureMs) {
    qint64 yazilan = 0;
    while (fd_ >= 0 && yazilan < boy) {
        const auto n =
            ::send(fd_, veri + yazilan, static_cast<std::size_t>(boy - yazilan), MSG_NOSIGNAL);
        // send may take only part of the block; of 1000 bytes with 600 taken, the next round sends
        // the remaining 400.
        if (n > 0) {
            yazilan += n;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            const int r = bekleyerek(fd_, POLLOUT, sureMs);
            if (r > 0 && !(r & (POLLERR | POLLHUP))) continue;
        }
        return false;
    }
    return fd_ >= 0;
}

TcpSoketi::Bekleme TcpSoketi::bekle(int sureMs) {
    if (fd_ < 0) return Bekleme::Kapandi;
    const int r = bekleyerek(fd_, POLLIN, sureMs);
    if (r == 0) return Bekleme::ZamanAsimi;
    if (r < 0) return Bekleme::Kapandi;
    // Readable, or hung up with bytes still to read: the read says which.
    return Bekleme::Hazir;
}

// Returns the bytes read, 0 when nothing has arrived yet, and -1 when the peer has closed or the
// read failed. `azami` must be above 0, since a zero-length recv also returns 0 and would look
// like a close.
qint64 TcpSoketi::oku(char* hedef, qint64 azami) {
    if (fd_ < 0) return -1;
    for (;;) {
        const auto n = ::recv(fd_, hedef, static_cast<std::size_t>(azami), 0);
        if (n > 0) return n;
        if (n == 0) return -1;
        if (errno == EINTR) continue;
        return errno == EAGAIN || errno == EWOULDBLOCK ? 0 : -1;
    }
}

bool TcpSoketi::bosta() {
    if (fd_ < 0) return false;
    // A poll that does not wait: unread bytes, a hang-up or a poll error all make this false, so
    // true means open with nothing pending at this moment.
    return bekleyerek(fd_, POLLIN, 0) == 0;
}

}  // namespace velmora
