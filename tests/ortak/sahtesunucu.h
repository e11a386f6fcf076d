#pragma once

// A scripted peer on loopback for tests of what the client does with bad answers: it
// accepts connections one after another, reads each request whole and lets the test
// decide what goes back (bytes, silence, a closed socket).

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

class SahteSunucu {
  public:
    // `davranis` gets the socket and the request; it writes what it wants. The socket is
    // closed after it returns.
    using Davranis = std::function<void(int soket, const std::string& istek)>;

    explicit SahteSunucu(Davranis davranis) : davranis_(std::move(davranis)) {
        dinleyici_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int evet = 1;
        ::setsockopt(dinleyici_, SOL_SOCKET, SO_REUSEADDR, &evet, sizeof evet);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(dinleyici_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(dinleyici_, 16);
        socklen_t n = sizeof a;
        ::getsockname(dinleyici_, reinterpret_cast<sockaddr*>(&a), &n);
        port_ = ntohs(a.sin_port);
        is_ = std::thread([this] { dongu(); });
    }
    ~SahteSunucu() {
        bitti_ = true;
        ::shutdown(dinleyici_, SHUT_RDWR);
        ::close(dinleyici_);
        is_.join();
    }
    int port() const { return port_; }

    static void yaz(int soket, const std::string& veri) {
        std::size_t n = 0;
        while (n < veri.size()) {
            const auto w = ::send(soket, veri.data() + n, veri.size() - n, MSG_NOSIGNAL);
            if (w <= 0) return;
            n += static_cast<std::size_t>(w);
        }
    }

  private:
    void dongu() {
        while (!bitti_) {
            const int s = ::accept(dinleyici_, nullptr, nullptr);
            if (s < 0) return;
            std::string istek;
            char b[4096];
            std::size_t govdeSonu = std::string::npos;
            while (true) {
                const auto n = ::recv(s, b, sizeof b, 0);
                if (n <= 0) break;
                istek.append(b, static_cast<std::size_t>(n));
                const auto bas = istek.find("\r\n\r\n");
                if (bas == std::string::npos) continue;
                const auto cl = istek.find("Content-Length: ");
                const std::size_t uzunluk =
                    cl == std::string::npos ? 0 : std::stoul(istek.substr(cl + 16));
                govdeSonu = bas + 4 + uzunluk;
                if (istek.size() >= govdeSonu) break;
            }
            if (govdeSonu != std::string::npos) davranis_(s, istek);
            ::close(s);
        }
    }

    Davranis davranis_;
    int dinleyici_ = -1;
    int port_ = 0;
    std::atomic<bool> bitti_{false};
    std::thread is_;
};
