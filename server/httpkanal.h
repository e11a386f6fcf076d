#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <string>
#include <string_view>

namespace velmora {

class TcpSoketi;

// Limits of one exchange, as docs/protocol.md lists them.
inline constexpr qsizetype kAzamiBaslikBoyutu = 64 * 1024;
inline constexpr qint64 kAzamiJsonCevabi = 512LL * 1024 * 1024;
inline constexpr qint64 kAzamiAkisBoyutu = 8LL * 1024 * 1024 * 1024;

struct AkisDurumu;

// The answer to one request as far as it has been read: the status and, for a JSON
// answer, the whole body (with room behind it for the JSON parser's padding). The body
// of a stream answer stays on the socket and is read through the stream.
struct HttpCevabi {
    int durum = 0;
    bool akis = false;
    QByteArray sonucBasligi;  // the out values of a stream answer (JSON array)
    std::string govde;
    std::size_t govdeUzunlugu = 0;
    std::shared_ptr<AkisDurumu> akisDurumu;
};

// What the head of an answer (status line and headers, without the blank line) says.
struct CevapBasligi {
    int durum = 0;
    qint64 uzunluk = -1;  // Content-Length
    bool akis = false;    // a stream answer: 200 with application/octet-stream
    bool kapanacak = false;
    QByteArray sonucBasligi;  // X-Velmora-Result of a stream answer
};
// Raises SunucuHatasi for a head that is not HTTP or has no usable Content-Length.
CevapBasligi cevapBasliginiCoz(std::string_view bas);

// One HTTP/1.1 keep-alive connection to the application server over a TCP socket used with
// time limits (TcpSoketi). One user at a time; its socket may be handed on whole (`birak`,
// `devral`) to a later task on any thread.
class HttpKanal {
  public:
    HttpKanal();
    ~HttpKanal();
    HttpKanal(const HttpKanal&) = delete;
    HttpKanal& operator=(const HttpKanal&) = delete;

    // Raises SunucuHatasi when the server can't be reached within `baglanmaSuresiMs`.
    void ac(const QString& sunucu, quint16 port, int baglanmaSuresiMs);
    void kapat() noexcept;
    bool acik() const { return acik_; }

    // Longest wait for the next bytes of an answer; a silent peer is an error after it.
    void setOkumaSuresi(int ms) { okumaSuresiMs_ = ms; }
    void setKimlik(const QString& kullanici, const QString& sifre);
    const QByteArray& kimlik() const { return kimlik_; }
    const QString& sunucu() const { return sunucu_; }
    quint16 port() const { return port_; }

    // Sends one POST and reads the answer's head; see HttpCevabi for the body. `okuma`: the
    // method only reads, so that on a connection that carried an earlier exchange (the
    // server may have closed it meanwhile) it is sent once more on a new connection when the
    // old one failed before any byte of the answer came. Anything else is never sent twice,
    // and never on a connection kept from another task (`devral`): it opens its own.
    HttpCevabi gonder(std::string_view yol, std::string_view govde, bool okuma = false);

    // The open socket, for a later task to go on, when it stands between two
    // exchanges (nothing unread on it); the channel is closed either way.
    std::unique_ptr<TcpSoketi> birak();
    // Opens the channel on `soket`, kept from an earlier task (`birak`).
    void devral(std::unique_ptr<TcpSoketi> soket, const QString& sunucu, quint16 port,
                int baglanmaSuresiMs);

    // Reads up to `azami` bytes of the stream answer `akis`; 0 at its end, fewer than
    // announced when the peer closed early.
    qint64 akisOku(AkisDurumu& akis, char* hedef, qint64 azami);

  private:
    void yenidenBaglan();
    // Waits for and reads what came of an answer (at least one byte, at most `azami`); raises
    // SunucuHatasi, the channel closed, when the server is silent or gone.
    qint64 bekleOku(char* hedef, qint64 azami, const char* ne, bool* zamanAsimiOldu = nullptr);
    HttpCevabi gonderBirKez(std::string_view yol, std::string_view govde, bool& cevapGeldi);
    void akisiBirak();
    void soketiKapat();

    std::unique_ptr<TcpSoketi> soket_;
    bool acik_ = false;
    QString sunucu_;
    quint16 port_ = 0;
    int baglanmaSuresiMs_ = 15000;
    int okumaSuresiMs_ = 30000;
    QByteArray kimlik_;
    std::shared_ptr<AkisDurumu> aktifAkis_;
    QByteArray fazlaVeri_;     // body bytes that arrived with the head of a stream answer
    int alisveris_ = 0;        // exchanges the socket has carried
    bool devralindi_ = false;  // the socket was kept from another task
};

struct AkisDurumu {
    HttpKanal* kanal = nullptr;
    qint64 boyut = 0;
    qint64 kalan = 0;
    bool gecerli = true;
};

}  // namespace velmora
