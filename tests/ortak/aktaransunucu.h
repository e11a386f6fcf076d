#pragma once

// A relay between the client and a real server on loopback that can misbehave on the way
// back: each request is passed on whole, and the test decides, seeing the request, whether
// the answer goes back (possibly late) or is dropped with the connection. One request per
// connection; the client redials for the next one.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "sahtesunucu.h"

class AktaranSunucu {
  public:
    enum class Yanit { Ilet, Dusur };
    // `karar` runs on the relay's thread after the server answered; it may wait.
    using Karar = std::function<Yanit(const std::string& istek)>;

    AktaranSunucu(int hedefPort, Karar karar)
        : hedef_(hedefPort),
          karar_(std::move(karar)),
          sahte_([this](int soket, const std::string& istek) { aktar(soket, istek); }) {}

    int port() const { return sahte_.port(); }
    // How many requests for the server method `metot` passed through.
    int sayi(const std::string& metot) {
        std::lock_guard kilit(kilit_);
        int n = 0;
        for (const auto& y : yollar_)
            if (y.ends_with("/" + metot)) ++n;
        return n;
    }

  private:
    void aktar(int istemci, const std::string& istek) {
        {
            std::lock_guard kilit(kilit_);
            yollar_.push_back(istek.substr(0, istek.find(' ', istek.find(' ') + 1)));
        }
        const std::string cevap = sor(istek);
        if (cevap.empty() || karar_(istek) == Yanit::Dusur) return;
        SahteSunucu::yaz(istemci, cevap);
    }

    // The server's whole answer to one request (Content-Length framed).
    std::string sor(const std::string& istek) const {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(hedef_));
        std::string cevap;
        if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
            SahteSunucu::yaz(s, istek);
            char b[65536];
            std::size_t son = std::string::npos;
            while (son == std::string::npos || cevap.size() < son) {
                const auto n = ::recv(s, b, sizeof b, 0);
                if (n <= 0) break;
                cevap.append(b, static_cast<std::size_t>(n));
                const auto bas = cevap.find("\r\n\r\n");
                if (bas == std::string::npos || son != std::string::npos) continue;
                const auto cl = cevap.find("Content-Length: ");
                son = bas + 4 + (cl == std::string::npos ? 0 : std::stoul(cevap.substr(cl + 16)));
            }
        }
        ::close(s);
        return cevap;
    }

    int hedef_;
    Karar karar_;
    std::mutex kilit_;
    std::vector<std::string> yollar_;
    SahteSunucu sahte_;  // last: its thread starts once everything above exists
};
