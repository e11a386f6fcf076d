#pragma once

#include <QMap>
#include <QString>
#include <functional>
#include <memory>

#include "httpkanal.h"
#include "mesaj.h"

namespace velmora {

// The connection to the application server: its parameters and, while it is open, the
// low-level channel that proxies are created on. `bagc` of the main window is one; work
// steps use clones. Open, use and close a connection on one thread.
class SunucuBaglantisi {
  public:
    SunucuBaglantisi();
    ~SunucuBaglantisi();

    QString ConnectionName = QStringLiteral("DataSnapCONNECTION");
    bool LoginPrompt = false;

    // "DriverName", "CommunicationProtocol", "HostName", "Port", "DatasnapContext",
    // "DSProxyPort", "Filters"; the credentials "DSAuthUser" and "DSAuthPassword"; and the
    // time limits in milliseconds "ConnectTimeout" and "CommunicationTimeout".
    QMap<QString, QString> Params;

    // A new, closed connection with the same driver and parameters (credentials included).
    std::unique_ptr<SunucuBaglantisi> klonla() const;

    // A single attempt; raises SunucuHatasi when the server can't be reached. On a worker, a
    // connection to the same server for the same login that an earlier task closed is taken
    // up again instead (see Close).
    void Open();
    // On a worker, the connection is kept for a later task to the same server and login when
    // it stands between two exchanges: a few seconds at most, four a server and login, and
    // only reads go on it (HttpKanal::gonder). Elsewhere, and otherwise, closed.
    void Close() noexcept;
    // Closes every kept connection: after a logout, nothing of the login goes on.
    static void tutulanlariKapat();
    bool Connected() const { return kanal_.acik(); }

    // The channel proxies and commands talk through; the connection must be open.
    HttpKanal& kanal();
    // Path of a server method under the connection's context.
    std::string metotYolu(std::string_view metot) const;

  private:
    HttpKanal kanal_;
};

inline constexpr int kBaglantiDenemeSayisi = 11;
inline constexpr int kBaglantiBeklemeMs = 500;

// Opens `baglanti` with up to 11 attempts and a 500 ms pause after every failed one, the
// last included (Ortam::bekle). True when it is open. After the last failure, shows the
// connection message when `hataGoster` is true: only on the user-interface thread, since a
// worker shows no dialog (it hands the failure back and its completion says it). No error
// escapes.
bool BaglantiAc(SunucuBaglantisi& baglanti, bool hataGoster);

}  // namespace velmora
