#include "baglanti.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QThread>
#include <atomic>
#include <vector>

#include "degerler.h"
#include "mesaj.h"
#include "ortam.h"

namespace velmora {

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

// Connections kept between the tasks of one worker thread. A socket belongs to the thread
// that made it, so each thread keeps its own (and closes them when it ends); a thread of the
// pool that runs the next task most often is the one that ran the last.
constexpr int kTutmaSuresiMs = 4000;  // below the reference server's 5 s of idle time
constexpr std::size_t kEnCokTutulan = 4;
std::atomic<quint64> tutmaKusagi{1};

struct TutulanBaglanti {
    QString sunucu;
    quint16 port = 0;
    QByteArray kimlik;  // the login's credentials, as the channel sends them
    quint64 kusak = 0;
    QElapsedTimer bekleyen;
    std::unique_ptr<QTcpSocket> soket;
};
thread_local std::vector<TutulanBaglanti> tutulanlar;

bool tutulabilir() {
    const QCoreApplication* u = QCoreApplication::instance();
    return u && QThread::currentThread() != u->thread();
}

}  // namespace

SunucuBaglantisi::~SunucuBaglantisi() = default;

void SunucuBaglantisi::tutulanlariKapat() {
    ++tutmaKusagi;
    tutulanlar.clear();
}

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
    if (!portGecerli || port <= 0 || port > 65535)
        throw SunucuHatasi(
            QStringLiteral("Geçersiz port: %1").arg(Params.value(QStringLiteral("Port"))));
    const int baglanma =
        Params.value(QStringLiteral("ConnectTimeout"), QStringLiteral("15000")).toInt();
    const int okuma =
        Params.value(QStringLiteral("CommunicationTimeout"), QStringLiteral("30000")).toInt();
    kanal_.setOkumaSuresi(okuma > 0 ? okuma : 30000);
    kanal_.setKimlik(Params.value(QStringLiteral("DSAuthUser")),
                     Params.value(QStringLiteral("DSAuthPassword")));
    const QString sunucu = Params.value(QStringLiteral("HostName"));
    const int sure = baglanma > 0 ? baglanma : 15000;
    if (tutulabilir()) {
        const quint64 kusak = tutmaKusagi;
        for (auto it = tutulanlar.begin(); it != tutulanlar.end(); ++it) {
            if (it->kusak != kusak || it->bekleyen.hasExpired(kTutmaSuresiMs)) continue;
            if (it->sunucu != sunucu || it->port != port || it->kimlik != kanal_.kimlik()) continue;
            std::unique_ptr<QTcpSocket> soket = std::move(it->soket);
            tutulanlar.erase(it);
            kanal_.devral(std::move(soket), sunucu, static_cast<quint16>(port), sure);
            return;
        }
    }
    kanal_.ac(sunucu, static_cast<quint16>(port), sure);
}

void SunucuBaglantisi::Close() noexcept {
    if (!tutulabilir() || !kanal_.acik()) return kanal_.kapat();
    try {
        std::unique_ptr<QTcpSocket> soket = kanal_.birak();
        const quint64 kusak = tutmaKusagi;
        // What is stale or of an older login goes first.
        std::erase_if(tutulanlar, [&](const TutulanBaglanti& t) {
            return t.kusak != kusak || t.bekleyen.hasExpired(kTutmaSuresiMs);
        });
        if (!soket) return;
        if (tutulanlar.size() >= kEnCokTutulan) tutulanlar.erase(tutulanlar.begin());
        TutulanBaglanti t;
        t.sunucu = kanal_.sunucu();
        t.port = kanal_.port();
        t.kimlik = kanal_.kimlik();
        t.kusak = kusak;
        t.bekleyen.start();
        t.soket = std::move(soket);
        tutulanlar.push_back(std::move(t));
    } catch (...) {
        // Keeping it is only a saving: the connection is closed.
        kanal_.kapat();
    }
}

HttpKanal& SunucuBaglantisi::kanal() {
    if (!kanal_.acik()) throw SunucuHatasi(QStringLiteral("Bağlantı açık değil"));
    return kanal_;
}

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
    Q_ASSERT(!hataGoster || !qApp || QThread::currentThread() == qApp->thread());
    const auto bekle = ortam().bekle;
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
