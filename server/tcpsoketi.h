#pragma once

#include <QString>
#include <string>

namespace velmora {

// A TCP connection over a blocking-style POSIX socket: connect, write and wait with time
// limits of their own (poll), reads straight into the caller's memory. Not tied to a thread:
// it may be handed from one to another whole (one user at a time). Nothing raises; what went
// wrong is said by the results and `hata`.
class TcpSoketi {
  public:
    TcpSoketi() = default;
    ~TcpSoketi();
    TcpSoketi(const TcpSoketi&) = delete;
    TcpSoketi& operator=(const TcpSoketi&) = delete;

    // Resolves `sunucu` and connects to the first of its addresses that answers within what is
    // left of `sureMs`; false with the reason.
    bool baglan(const QString& sunucu, quint16 port, int sureMs, QString& hata);
    bool bagli() const { return fd_ >= 0; }
    void kapat() noexcept;

    // Every byte, or false (the peer gone, or nothing could be written for `sureMs`).
    bool yaz(const char* veri, qint64 boy, int sureMs);

    enum class Bekleme { Hazir, ZamanAsimi, Kapandi };
    // Until something can be read: bytes, or the peer's end (Kapandi once nothing more will
    // come).
    Bekleme bekle(int sureMs);
    // Up to `azami` bytes of what has come, without waiting; 0 when nothing has, -1 at the
    // peer's end or on an error.
    qint64 oku(char* hedef, qint64 azami);
    // Between two exchanges: still connected, with nothing come unasked (a peer that closed
    // an idle connection shows as readable).
    bool bosta();

  private:
    int fd_ = -1;
};

}  // namespace velmora
