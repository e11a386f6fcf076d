#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velmora::appserver {

// One request as the transport hands it over, read whole.
struct HttpIstegi {
    std::string yontem;  // "POST", "GET", ...
    std::string yol;     // the target without its query
    std::string govde;
    std::string yetki;  // the Authorization header
    std::string adres;  // the peer's address
};

// The answer: a body, or a stream of a known size whose bytes the provider gives piece by
// piece (an empty piece before the end stops it short and closes the connection).
struct HttpYaniti {
    int durum = 200;
    std::string icerikTuru = "application/json";
    std::string govde;
    std::vector<std::pair<std::string, std::string>> basliklar;
    std::int64_t akisBoyutu = -1;  // -1: no stream
    std::function<std::string(std::int64_t konum, std::int64_t azami)> saglayici;
};

struct HttpAyarlari {
    std::string adres = "127.0.0.1";
    int port = 9090;                       // 0: any free port
    int isParcacigi = 64;                  // workers that run the handlers
    std::size_t azamiIstek = 1024 * 1024;  // a body of any framing
    std::size_t azamiBaslik = 16 * 1024;   // request line and headers
    int basSuresiSn = 10;                  // a new connection's request head
    int okumaSuresiSn = 30;                // a body; each write of the answer
    int bostaKalmaSuresiSn = 5;            // the next request on a kept-alive connection
    int adresBasinaBaglanti = 1024;        // open connections from one address
    int azamiBaglanti = 8192;              // and in all (held below the descriptor limit)
    bool sinyallerleDur = false;           // SIGINT and SIGTERM stop the server
    // Proxies in front (HAProxy) by their address: a request that one of them passes on is
    // taken as from the address it appended last to X-Forwarded-For. Anybody else's header
    // is ignored, so that no client can pose as another address to the login brakes.
    std::vector<std::string> guvenilenVekiller;
};

// HTTP/1.1 with keep-alive on one multiplexing I/O thread: a connection that waits, idles or
// sends slowly costs a socket and a small buffer, never a worker. A request is handed to
// the worker pool only once it has arrived whole, within its limits of size and time.
class HttpSunucusu {
  public:
    using Isleyici = std::function<HttpYaniti(const HttpIstegi&)>;
    // The answer to a request the transport refuses itself (400, 404, 413, 431, 500).
    using HataYaniti = std::function<HttpYaniti(int durum)>;

    HttpSunucusu(HttpAyarlari ayarlar, Isleyici isleyici, HataYaniti hataYaniti);
    ~HttpSunucusu();

    // Binds and listens; returns the port, or -1 when the address can't be bound.
    int bagla();
    // Serves until `durdur` (or a signal, when asked for); `arkaPlanda` on a thread of its own.
    void calistir();
    void arkaPlanda();
    // Thread-safe; waits for the background thread.
    void durdur();

    // Connections open now, for tests and load checks.
    int acikBaglanti() const;

  private:
    struct Ic;
    std::unique_ptr<Ic> ic_;
};

}  // namespace velmora::appserver
