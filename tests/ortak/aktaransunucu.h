#pragma once

// A relay between the client and a real server on loopback that can misbehave on the way
// back: each request is passed on whole, and the test decides, seeing the request, whether
// the answer goes back (possibly late) or is dropped with the connection. Connections are
// kept alive as the real server keeps them, one server connection per client connection.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class AktaranSunucu {
  public:
    // Ilet: the answer goes back. Dusur: the connection closes instead. GonderVeKapat: the
    // (changed) answer goes back and the connection closes. Sus: nothing goes back and the
    // connection stays open until the client gives up.
    enum class Yanit { Ilet, Dusur, GonderVeKapat, Sus };
    // `karar` runs on the relay's threads after the server answered; it may wait.
    using Karar = std::function<Yanit(const std::string& istek)>;
    // Like Karar, and may change the answer (its head and body as they came) on the way.
    using Donusum = std::function<Yanit(const std::string& istek, std::string& cevap)>;

    AktaranSunucu(int hedefPort, Karar karar)
        : AktaranSunucu(hedefPort,
                        Donusum([karar = std::move(karar)](const std::string& istek, std::string&) {
                            return karar(istek);
                        })) {}
    AktaranSunucu(int hedefPort, Donusum donusum) : hedef_(hedefPort), karar_(std::move(donusum)) {
        dinleyici_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int evet = 1;
        ::setsockopt(dinleyici_, SOL_SOCKET, SO_REUSEADDR, &evet, sizeof evet);
        sockaddr_in a = adres(0);
        ::bind(dinleyici_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(dinleyici_, 16);
        socklen_t n = sizeof a;
        ::getsockname(dinleyici_, reinterpret_cast<sockaddr*>(&a), &n);
        port_ = ntohs(a.sin_port);
        kabul_ = std::thread([this] { kabulEt(); });
    }
    ~AktaranSunucu() {
        bitti_ = true;
        ::shutdown(dinleyici_, SHUT_RDWR);
        ::close(dinleyici_);
        kabul_.join();
        {
            std::lock_guard kilit(kilit_);
            for (int s : soketler_)
                ::shutdown(s, SHUT_RDWR);
        }
        for (auto& t : isler_)
            t.join();
        for (int s : soketler_)
            ::close(s);
    }

    int port() const { return port_; }
    // How many client connections came.
    int baglantiSayisi() {
        std::lock_guard kilit(kilit_);
        return static_cast<int>(soketler_.size());
    }
    // How many requests for the server method `metot` passed through.
    int sayi(const std::string& metot) {
        std::lock_guard kilit(kilit_);
        int n = 0;
        for (const auto& y : yollar_)
            if (y.ends_with("/" + metot)) ++n;
        return n;
    }

  private:
    static sockaddr_in adres(int port) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(port));
        return a;
    }

    static bool yaz(int soket, const std::string& veri) {
        std::size_t n = 0;
        while (n < veri.size()) {
            const auto w = ::send(soket, veri.data() + n, veri.size() - n, MSG_NOSIGNAL);
            if (w <= 0) return false;
            n += static_cast<std::size_t>(w);
        }
        return true;
    }

    // One whole HTTP message (Content-Length framed) from `soket`; what came after it stays
    // in `artan`. Empty when the peer closed first.
    static std::string mesajOku(int soket, std::string& artan) {
        char b[65536];
        std::size_t son = std::string::npos;
        while (true) {
            if (son == std::string::npos) {
                const auto bas = artan.find("\r\n\r\n");
                if (bas != std::string::npos) {
                    const auto cl = artan.find("Content-Length: ");
                    son = bas + 4 +
                          (cl == std::string::npos || cl > bas ? 0
                                                               : std::stoul(artan.substr(cl + 16)));
                }
            }
            if (son != std::string::npos && artan.size() >= son) {
                std::string mesaj = artan.substr(0, son);
                artan.erase(0, son);
                return mesaj;
            }
            const auto n = ::recv(soket, b, sizeof b, 0);
            if (n <= 0) return {};
            artan.append(b, static_cast<std::size_t>(n));
        }
    }

    void kabulEt() {
        while (!bitti_) {
            const int istemci = ::accept(dinleyici_, nullptr, nullptr);
            if (istemci < 0) return;
            std::lock_guard kilit(kilit_);
            soketler_.push_back(istemci);
            isler_.emplace_back([this, istemci] { aktar(istemci); });
        }
    }

    void aktar(int istemci) {
        const int sunucu = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = adres(hedef_);
        std::string istemcidenArtan, sunucudanArtan;
        if (::connect(sunucu, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
            while (!bitti_) {
                const std::string istek = mesajOku(istemci, istemcidenArtan);
                if (istek.empty()) break;
                {
                    std::lock_guard kilit(kilit_);
                    yollar_.push_back(istek.substr(0, istek.find(' ', istek.find(' ') + 1)));
                }
                if (!yaz(sunucu, istek)) break;
                std::string cevap = mesajOku(sunucu, sunucudanArtan);
                if (cevap.empty()) break;
                const Yanit y = karar_(istek, cevap);
                if (y == Yanit::Dusur) break;
                if (y == Yanit::Sus) {
                    // Silent until the client closes its side.
                    char b[256];
                    while (!bitti_ && ::recv(istemci, b, sizeof b, 0) > 0) {
                    }
                    break;
                }
                if (!yaz(istemci, cevap) || y == Yanit::GonderVeKapat) break;
            }
        }
        // The server's side is reset rather than closed: nobody watches it, and a test that
        // relays thousands of answers would leave as many ports waiting (TIME_WAIT), enough
        // for the other tests' servers to find none free.
        const linger sifirla{1, 0};
        ::setsockopt(sunucu, SOL_SOCKET, SO_LINGER, &sifirla, sizeof sifirla);
        ::close(sunucu);
        ::shutdown(istemci, SHUT_RDWR);
    }

    int hedef_;
    Donusum karar_;
    int dinleyici_ = -1;
    int port_ = 0;
    std::atomic<bool> bitti_{false};
    std::mutex kilit_;
    std::vector<std::string> yollar_;
    std::vector<int> soketler_;
    std::vector<std::thread> isler_;
    std::thread kabul_;
};
