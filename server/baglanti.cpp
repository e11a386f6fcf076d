/*
 * Turns a table of named text parameters into an open HTTP channel and builds the paths that
 * requests are posted to. Open checks and converts the parameters, then hands address, credentials
 * and time limits to the channel, so a change to one of these takes effect at the next Open after
 * a Close. BaglantiAc wraps Open in a retry loop, and kanal() refuses to hand out a channel that
 * is not open.
 */
#include "baglanti.h"

#include <QCoreApplication>
#include <QThread>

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

SunucuBaglantisi::~SunucuBaglantisi() = default;

// The channel is not carried over, so the clone has to be opened itself. Params is copied by
// value: later changes on one side don't reach the other.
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
    // 70000 would pass toInt but wrap to 4464 in the quint16 cast below; text that is no number is
    // caught by the flag.
    if (!portGecerli || port <= 0 || port > 65535)
        throw SunucuHatasi(
            QStringLiteral("Geçersiz port: %1").arg(Params.value(QStringLiteral("Port"))));
    const int baglanma =
        Params.value(QStringLiteral("ConnectTimeout"), QStringLiteral("15000")).toInt();
    const int okuma =
        Params.value(QStringLiteral("CommunicationTimeout"), QStringLiteral("30000")).toInt();
    // Text that is no number converts to 0, and -1 would make QTcpSocket wait without limit, so
    // both fall back to the default.
    kanal_.setOkumaSuresi(okuma > 0 ? okuma : 30000);
    kanal_.setKimlik(Params.value(QStringLiteral("DSAuthUser")),
                     Params.value(QStringLiteral("DSAuthPassword")));
    kanal_.ac(Params.value(QStringLiteral("HostName")), static_cast<quint16>(port),
              baglanma > 0 ? baglanma : 15000);
}

void SunucuBaglantisi::Close() noexcept {
    kanal_.kapat();
}

HttpKanal& SunucuBaglantisi::kanal() {
    if (!kanal_.acik()) throw SunucuHatasi(QStringLiteral("Bağlantı açık değil"));
    return kanal_;
}

// Slashes are added where missing: "datasnap/" gives "/datasnap/rest/TServerMethods1/" plus the
// method name, and an empty context gives "/rest/TServerMethods1/".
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
    // Open returns at once on an open connection, so without this a stale one would count as
    // success.
    baglanti.Close();
    for (int hata = 0; hata < kBaglantiDenemeSayisi;) {
        try {
            baglanti.Open();
            return true;
        } catch (const std::exception&) {
            // Not reached, or refused: the next attempt, after the pause.
            baglanti.Close();
        }
        // Eleven failures cost 11 x 500 = 5500 ms in pauses, on top of up to 15 s per attempt at
        // the default ConnectTimeout.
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
