/*
 * Opens and closes connections to the server and keeps a few closed ones for reuse. On a worker
 * thread `Close` puts the socket into a process-wide list, and a later `Open` for the same server,
 * port and login takes it out again; on the user-interface thread the list is not used. A mutex
 * guards the list, and entries past their time are dropped whenever either method uses it.
 * `BaglantiAc` adds repeated attempts with pauses on top of the two.
 */
#include "baglanti.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <mutex>
#include <vector>

#include "degerler.h"
#include "mesaj.h"
#include "ortam.h"
#include "tcpsoketi.h"

namespace velmora {

// All settings are text. `Open` turns the port and the two times, in milliseconds, into numbers,
// so a bad port shows up only there.
SunucuBaglantisi::SunucuBaglantisi() {
    Params[QStringLiteral("DriverName")] = QStringLiteral("DataSnap");
    Params[QStringLiteral("CommunicationProtocol")] = QStringLiteral("tcp/ip");
    Params[QStringLiteral("HostName")] = QStringLiteral("127.0.0.1");
    Params[QStringLiteral("Port")] = QStringLiteral("9090");
    Params[QStringLiteral("DatasnapContext")] = QStringLiteral("datasnap/");
    Params[QStringLiteral("DSProxyPort")] = QStringLiteral("8090");
    Params[QStringLiteral("Filters")] = QStringLiteral("{}");
    Params[QStringLiteral("ConnectTimeout")] = QStringLiteral("15000");
    Params[QStringLiteral("CommunicationTimeout")] = QStringLiteral("30000");
}

namespace {

// Connections kept between the workers' tasks: a few a server and login, for a few seconds
// (below the reference server's 5 s of idle time, after which it closes them).
constexpr int kTutmaSuresiMs = 4000;
constexpr std::size_t kEnCokTutulan = 4;  // a server and login

struct TutulanBaglanti {
    // Server, port and `kimlik` must all match for reuse, so a connection is not handed to a
    // different login.
    QString sunucu;
    quint16 port = 0;
    QByteArray kimlik;  // the login's credentials, as the channel sends them
    QElapsedTimer bekleyen;
    std::unique_ptr<TcpSoketi> soket;
};

struct Tutulanlar {
    std::mutex kilit;
    // In order of keeping, the newest last: `Open` searches from the back, and `Close` gives up
    // the oldest from the front.
    std::vector<TutulanBaglanti> liste;
    // Stale ones out; under the lock.
    void ayikla() {
        std::erase_if(
            liste, [](const TutulanBaglanti& t) { return t.bekleyen.hasExpired(kTutmaSuresiMs); });
    }
};
Tutulanlar& tutulanlar() {
    // Never destroyed: a worker may close a connection while the program ends.
    static auto* t = new Tutulanlar;
    return *t;
}

// The user-interface thread waits on no connection, kept or not.
bool tutulabilir() {
    const QCoreApplication* u = QCoreApplication::instance();
    // Without an application object the answer is no as well, and connections are then simply
    // closed.
    return u && QThread::currentThread() != u->thread();
}

}  // namespace

// Destroying the object does not keep its connection for reuse; only `Close` does.
SunucuBaglantisi::~SunucuBaglantisi() = default;

void SunucuBaglantisi::tutulanlariKapat() {
    std::vector<TutulanBaglanti> kapanacak;
    {
        std::lock_guard kilit(tutulanlar().kilit);
        // The list is emptied under the lock, but the sockets are destroyed after it is released,
        // so other threads do not wait for them.
        kapanacak.swap(tutulanlar().liste);
    }
}

// Copies the settings but not the channel: the clone has no connection until its own `Open`.
std::unique_ptr<SunucuBaglantisi> SunucuBaglantisi::klonla() const {
    auto k = std::make_unique<SunucuBaglantisi>();
    k->ConnectionName = ConnectionName;
    k->LoginPrompt = LoginPrompt;
    k->Params = Params;
    return k;
}

void SunucuBaglantisi::Open() {
    if (kanal_.acik()) return;
    bool portGecerli = false;
    const int port = Params.value(QStringLiteral("Port")).toInt(&portGecerli);
    // A missing or unreadable port fails here too, before the channel is touched.
    if (!portGecerli || port <= 0 || port > 65535)
        throw SunucuHatasi(
            QStringLiteral("Geçersiz port: %1").arg(Params.value(QStringLiteral("Port"))));
    const int baglanma =
        Params.value(QStringLiteral("ConnectTimeout"), QStringLiteral("15000")).toInt();
    const int okuma =
        Params.value(QStringLiteral("CommunicationTimeout"), QStringLiteral("30000")).toInt();
    kanal_.setOkumaSuresi(okuma > 0 ? okuma : 30000);
    // Set before the search below, which compares the channel's credentials with those of the kept
    // connections.
    kanal_.setKimlik(Params.value(QStringLiteral("DSAuthUser")),
                     Params.value(QStringLiteral("DSAuthPassword")));
    const QString sunucu = Params.value(QStringLiteral("HostName"));
    // The default given to `value` covers only a missing setting; text that is no number reads as
    // 0 and gets 15000 here.
    const int sure = baglanma > 0 ? baglanma : 15000;
    if (tutulabilir()) {
        std::unique_ptr<TcpSoketi> soket;
        {
            auto& t = tutulanlar();
            std::lock_guard kilit(t.kilit);
            t.ayikla();
            // The one kept last: the likeliest to be still open.
            for (auto it = t.liste.rbegin(); it != t.liste.rend(); ++it)
                if (it->sunucu == sunucu && it->port == port && it->kimlik == kanal_.kimlik()) {
                    // Taken out under the lock, so two workers cannot receive the same socket.
                    soket = std::move(it->soket);
                    // A reverse iterator's `base` points one element further on, hence the `next`
                    // to erase the one found.
                    t.liste.erase(std::next(it).base());
                    break;
                }
        }
        if (soket) return kanal_.devral(std::move(soket), sunucu, static_cast<quint16>(port), sure);
    }
    kanal_.ac(sunucu, static_cast<quint16>(port), sure);
}

void SunucuBaglantisi::Close() noexcept {
    if (!tutulabilir() || !kanal_.acik()) return kanal_.kapat();
    try {
        TutulanBaglanti k;
        k.sunucu = kanal_.sunucu();
        k.port = kanal_.port();
        k.kimlik = kanal_.kimlik();
        k.soket = kanal_.birak();
        if (!k.soket) return;
        // The idle time counts from here; `ayikla` drops the entry after 4 seconds.
        k.bekleyen.start();
        // Declared before the lock, so it is destroyed after the lock is released.
        std::unique_ptr<TcpSoketi> fazla;  // closed outside the lock
        auto& t = tutulanlar();
        std::lock_guard kilit(t.kilit);
        t.ayikla();
        const auto ayni = [&](const TutulanBaglanti& b) {
            return b.sunucu == k.sunucu && b.port == k.port && b.kimlik == k.kimlik;
        };
        // With four already kept for this login, the oldest makes room and the count stays at
        // four.
        if (static_cast<std::size_t>(std::count_if(t.liste.begin(), t.liste.end(), ayni)) >=
            kEnCokTutulan) {
            const auto en = std::find_if(t.liste.begin(), t.liste.end(), ayni);
            fazla = std::move(en->soket);
            t.liste.erase(en);
        }
        t.liste.push_back(std::move(k));
    } catch (...) {
        // Keeping it is only a saving: the connection is closed.
        kanal_.kapat();
    }
}

HttpKanal& SunucuBaglantisi::kanal() {
    if (!kanal_.acik()) throw SunucuHatasi(QStringLiteral("Bağlantı açık değil"));
    return kanal_;
}

// "datasnap/" gives "/datasnap/rest/TServerMethods1/" followed by the method; an empty context
// gives "/rest/TServerMethods1/". The slashes are added only where missing.
std::string SunucuBaglantisi::metotYolu(std::string_view metot) const {
    QString baglam = Params.value(QStringLiteral("DatasnapContext"), QStringLiteral("datasnap/"));
    if (!baglam.endsWith(QLatin1Char('/'))) baglam += QLatin1Char('/');
    if (!baglam.startsWith(QLatin1Char('/'))) baglam.prepend(QLatin1Char('/'));
    std::string yol = baglam.toStdString();
    yol += "rest/TServerMethods1/";
    yol += metot;
    return yol;
}

bool BaglantiAc(SunucuBaglantisi& baglanti, bool hataGoster) {
    // The error dialog belongs to the user-interface thread, so a worker has to pass false.
    Q_ASSERT(!hataGoster || !qApp || QThread::currentThread() == qApp->thread());
    // Fetched once, so all pauses of this call use the same function even if the environment
    // changes meanwhile.
    const auto bekle = ortam().bekle;
    // `Open` returns at once on an open channel, so it is closed first. On a worker the same
    // connection may then come back from the kept ones.
    baglanti.Close();
    for (int hata = 0; hata < kBaglantiDenemeSayisi;) {
        try {
            baglanti.Open();
            return true;
        } catch (const std::exception&) {
            // Not reached, or refused: the next attempt, after the pause.
            baglanti.Close();
        }
        ++hata;
        if (bekle)
            bekle(kBaglantiBeklemeMs);
        else
            QThread::msleep(kBaglantiBeklemeMs);
    }
    if (hataGoster) MesajGoster(kBaglantiKurulamiyor, mtHata);
    return false;
}

}  // namespace velmora
