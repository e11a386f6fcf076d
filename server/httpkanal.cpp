#include "httpkanal.h"

#include <simdjson.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include "tcpsoketi.h"

#include "degerler.h"

namespace velmora {

HttpKanal::HttpKanal() = default;
HttpKanal::~HttpKanal() {
    kapat();
}

// Builds the whole header line, line end included, so that gonder can append it as it is: user "a"
// with password "b" gives "Authorization: Basic YTpi". With both empty, no such line is sent.
void HttpKanal::setKimlik(const QString& kullanici, const QString& sifre) {
    if (kullanici.isEmpty() && sifre.isEmpty()) {
        kimlik_.clear();
        return;
    }
    kimlik_ = "Authorization: Basic " + (kullanici + QLatin1Char(':') + sifre).toUtf8().toBase64() +
              "\r\n";
}

void HttpKanal::ac(const QString& sunucu, quint16 port, int baglanmaSuresiMs) {
    kapat();
    sunucu_ = sunucu;
    port_ = port;
    baglanmaSuresiMs_ = baglanmaSuresiMs;
    yenidenBaglan();
    // Set only after the dial succeeded: when yenidenBaglan throws, the channel stays closed.
    acik_ = true;
}

void HttpKanal::devral(std::unique_ptr<TcpSoketi> soket, const QString& sunucu, quint16 port,
                       int baglanmaSuresiMs) {
    kapat();
    sunucu_ = sunucu;
    port_ = port;
    baglanmaSuresiMs_ = baglanmaSuresiMs;
    soket_ = std::move(soket);
    alisveris_ = 1;
    devralindi_ = true;
    acik_ = true;
}

std::unique_ptr<TcpSoketi> HttpKanal::birak() {
    std::unique_ptr<TcpSoketi> s;
    const bool arada =
        soket_ && !aktifAkis_ && fazlaVeri_.isEmpty() && alisveris_ > 0 && soket_->bosta();
    if (arada) s = std::move(soket_);
    kapat();
    return s;
}

void HttpKanal::yenidenBaglan() {
    akisiBirak();
    fazlaVeri_.clear();
    soket_.reset();
    alisveris_ = 0;
    devralindi_ = false;
    auto s = std::make_unique<TcpSoketi>();
    QString neden;
    if (!s->baglan(sunucu_, port_, baglanmaSuresiMs_, neden))
        throw SunucuHatasi(
            QStringLiteral("%1:%2 adresine bağlanılamadı: %3").arg(sunucu_).arg(port_).arg(neden));
    soket_ = std::move(s);
}

void HttpKanal::kapat() noexcept {
    acik_ = false;
    soketiKapat();
}

void HttpKanal::soketiKapat() {
    akisiBirak();
    fazlaVeri_.clear();
    soket_.reset();
}

void HttpKanal::akisiBirak() {
    if (aktifAkis_) {
        // The reader may hold this state longer than the channel lives, so the stream is marked
        // ended and its pointer back is cleared.
        aktifAkis_->gecerli = false;
        aktifAkis_->kanal = nullptr;
        aktifAkis_.reset();
    }
}

qint64 HttpKanal::bekleOku(char* hedef, qint64 azami, const char* ne, bool* zamanAsimiOldu) {
    for (;;) {
        const TcpSoketi::Bekleme b = soket_->bekle(okumaSuresiMs_);
        if (b == TcpSoketi::Bekleme::Hazir) {
            const qint64 n = soket_->oku(hedef, azami);
            if (n > 0) return n;
            if (n == 0) continue;  // woken with nothing to read after all
        }
        const bool zamanAsimi = b == TcpSoketi::Bekleme::ZamanAsimi;
        if (zamanAsimiOldu) *zamanAsimiOldu = zamanAsimi;
        const QString neden =
            zamanAsimi ? QStringLiteral("sunucu %1 ms içinde cevap vermedi").arg(okumaSuresiMs_)
                       : QStringLiteral("sunucu bağlantıyı kapattı");
        soketiKapat();
        throw SunucuHatasi(
            QStringLiteral("Sunucu cevabı okunamadı (%1): %2").arg(QLatin1String(ne), neden));
    }
}

namespace {

// Finds the first header named `ad`, in any letter case, and gives its value without the blanks
// around it. `deger` is a view into `baslik` and stays untouched when nothing matches.
bool baslikDegeri(std::string_view baslik, std::string_view ad, std::string_view& deger) {
    std::size_t konum = 0;
    while (konum < baslik.size()) {
        std::size_t son = baslik.find("\r\n", konum);
        if (son == std::string_view::npos) son = baslik.size();
        const auto satir = baslik.substr(konum, son - konum);
        konum = son + 2;
        const auto ikiNokta = satir.find(':');
        // The colon must stand right behind a name of this length, at index 14 for Content-Length.
        // This also keeps std::equal within the line.
        if (ikiNokta != ad.size()) continue;
        if (!std::equal(ad.begin(), ad.end(), satir.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            continue;
        auto d = satir.substr(ikiNokta + 1);
        while (!d.empty() && (d.front() == ' ' || d.front() == '\t'))
            d.remove_prefix(1);
        while (!d.empty() && (d.back() == ' ' || d.back() == '\t'))
            d.remove_suffix(1);
        deger = d;
        return true;
    }
    return false;
}

}  // namespace

CevapBasligi cevapBasliginiCoz(std::string_view b) {
    CevapBasligi c;
    if (!b.starts_with("HTTP/1.") || b.size() < 12)
        throw SunucuHatasi(QStringLiteral("Sunucu cevabı HTTP değil"));
    // In "HTTP/1.1 200" the status fills offsets 9 to 11, hence the minimum of 12 bytes. All three
    // characters must be used up by the number.
    const auto [sp, se] = std::from_chars(b.data() + 9, b.data() + 12, c.durum);
    if (se != std::errc() || sp != b.data() + 12 || c.durum < 100)
        throw SunucuHatasi(QStringLiteral("Sunucu cevabı HTTP değil"));
    std::string_view deger;
    if (baslikDegeri(b, "Content-Length", deger)) {
        auto [p, e] = std::from_chars(deger.data(), deger.data() + deger.size(), c.uzunluk);
        // The value must be a number to its last character: "12abc" or a negative length counts as
        // missing and is refused below.
        if (e != std::errc() || p != deger.data() + deger.size() || c.uzunluk < 0) c.uzunluk = -1;
    }
    // The end of the body is known from this length alone, so a chunked answer without it can't be
    // read.
    if (c.uzunluk < 0) throw SunucuHatasi(QStringLiteral("Sunucu cevabının uzunluğu bilinmiyor"));
    std::string_view tur;
    c.akis = c.durum == 200 && baslikDegeri(b, "Content-Type", tur) &&
             tur.starts_with("application/octet-stream");
    c.kapanacak = baslikDegeri(b, "Connection", deger) && deger == "close";
    // The value is copied because `deger` points into the caller's buffer, which the result may
    // outlive.
    if (c.akis && baslikDegeri(b, "X-Velmora-Result", deger))
        c.sonucBasligi = QByteArray(deger.data(), static_cast<qsizetype>(deger.size()));
    return c;
}

HttpCevabi HttpKanal::gonder(std::string_view yol, std::string_view govde, bool okuma) {
    if (!acik_) throw SunucuHatasi(QStringLiteral("Bağlantı açık değil"));
    // A write goes on a connection of its task's own: on a kept one a failure could leave it
    // in doubt, and it is never sent again.
    if (!okuma && devralindi_) yenidenBaglan();
    const bool tekrarlanabilir = okuma && soket_ && alisveris_ > 0;
    bool yinelenemez = false;
    try {
        return gonderBirKez(yol, govde, yinelenemez);
    } catch (const SunucuHatasi&) {
        // The server closed a kept-alive connection as the request went: nothing of it was
        // answered, and a read may go once more on a new one.
        if (!tekrarlanabilir || yinelenemez) throw;
    }
    yenidenBaglan();
    return gonderBirKez(yol, govde, yinelenemez);
}

HttpCevabi HttpKanal::gonderBirKez(std::string_view yol, std::string_view govde,
                                   bool& yinelenemez) {
    // After a broken exchange the connection stays open in name: dial again.
    if (!soket_) yenidenBaglan();
    // A stream answer nobody read to its end leaves bytes on the socket: start afresh.
    if (aktifAkis_) {
        const bool okunmamis = aktifAkis_->kalan > 0;
        akisiBirak();
        if (okunmamis) yenidenBaglan();
    }
    // The server may have closed an idle keep-alive connection; notice that before writing.
    if (!soket_->bosta()) yenidenBaglan();

    QByteArray istek;
    istek.reserve(static_cast<qsizetype>(256 + yol.size() + govde.size()));
    istek += "POST ";
    istek.append(yol.data(), static_cast<qsizetype>(yol.size()));
    istek += " HTTP/1.1\r\nHost: ";
    istek += sunucu_.toUtf8();
    istek += ':';
    istek += QByteArray::number(port_);
    istek += "\r\nConnection: keep-alive\r\nContent-Type: application/json\r\n";
    istek += kimlik_;
    istek += "Content-Length: ";
    istek += QByteArray::number(static_cast<qulonglong>(govde.size()));
    istek += "\r\n\r\n";
    istek.append(govde.data(), static_cast<qsizetype>(govde.size()));
    if (!soket_->yaz(istek.constData(), istek.size(), okumaSuresiMs_)) {
        soketiKapat();
        throw SunucuHatasi(QStringLiteral("İstek gönderilemedi"));
    }

    // The head: status line and headers up to the blank line.
    QByteArray bas;
    qsizetype son = -1;
    while (son < 0) {
        // Not sent again once any byte of the answer came, nor after a silent server was
        // waited out (that is no closed connection).
        bool zamanAsimi = false;
        char parca[16384];
        qint64 n = 0;
        try {
            n = bekleOku(parca, std::min<qint64>(sizeof parca, kAzamiBaslikBoyutu + 4 - bas.size()),
                         "başlık", &zamanAsimi);
        } catch (const SunucuHatasi&) {
            if (zamanAsimi) yinelenemez = true;
            throw;
        }
        yinelenemez = true;
        bas.append(parca, static_cast<qsizetype>(n));
        son = bas.indexOf("\r\n\r\n");
        if (son < 0 && bas.size() >= kAzamiBaslikBoyutu) {
            soketiKapat();
            throw SunucuHatasi(QStringLiteral("Sunucu cevabının başlığı çok uzun"));
        }
    }
    // Bytes read past the head belong to the body.
    QByteArray fazla = bas.mid(son + 4);
    bas.truncate(son);
    const std::string_view b(bas.constData(), static_cast<std::size_t>(bas.size()));

    CevapBasligi bb;
    try {
        bb = cevapBasliginiCoz(b);
    } catch (const SunucuHatasi&) {
        soketiKapat();
        throw;
    }
    HttpCevabi c;
    c.durum = bb.durum;
    c.akis = bb.akis;
    c.sonucBasligi = std::move(bb.sonucBasligi);
    const qint64 uzunluk = bb.uzunluk;
    const bool kapanacak = bb.kapanacak;
    if (c.akis) {
        if (uzunluk > kAzamiAkisBoyutu) {
            soketiKapat();
            throw SunucuHatasi(QStringLiteral("Sunucunun bildirdiği veri boyutu sınırı aşıyor"));
        }
        auto akis = std::make_shared<AkisDurumu>();
        akis->kanal = this;
        akis->boyut = uzunluk;
        akis->kalan = uzunluk;
        // Put back what came with the head so that the stream reads it first.
        if (!fazla.isEmpty()) fazlaVeri_ = std::move(fazla);
        aktifAkis_ = akis;
        c.akisDurumu = std::move(akis);
        ++alisveris_;
        return c;
    }

    if (uzunluk > kAzamiJsonCevabi) {
        soketiKapat();
        throw SunucuHatasi(QStringLiteral("Sunucu cevabı çok büyük (%1 bayt)").arg(uzunluk));
    }
    c.govdeUzunlugu = static_cast<std::size_t>(uzunluk);
    c.govde.resize(c.govdeUzunlugu + simdjson::SIMDJSON_PADDING);
    std::size_t okunan =
        std::min<std::size_t>(static_cast<std::size_t>(fazla.size()), c.govdeUzunlugu);
    std::memcpy(c.govde.data(), fazla.constData(), okunan);
    while (okunan < c.govdeUzunlugu) {
        okunan += static_cast<std::size_t>(bekleOku(
            c.govde.data() + okunan, static_cast<qint64>(c.govdeUzunlugu - okunan), "gövde"));
    }
    if (kapanacak) soketiKapat();
    ++alisveris_;
    return c;
}

qint64 HttpKanal::akisOku(AkisDurumu& akis, char* hedef, qint64 azami) {
    if (!akis.gecerli)
        throw SunucuHatasi(QStringLiteral(
            "Veri akışı artık geçerli değil: metot yeniden çalıştı ya da vekil kapandı"));
    if (akis.kalan <= 0 || azami <= 0) return 0;
    if (akis.kanal != this || !soket_)
        throw SunucuHatasi(QStringLiteral("Veri akışının bağlantısı kapandı"));
    const qint64 istenen = std::min(azami, akis.kalan);
    qint64 n = 0;
    if (!fazlaVeri_.isEmpty()) {
        n = std::min<qint64>(istenen, fazlaVeri_.size());
        std::memcpy(hedef, fazlaVeri_.constData(), static_cast<std::size_t>(n));
        fazlaVeri_.remove(0, n);
    } else {
        for (;;) {
            const TcpSoketi::Bekleme b = soket_->bekle(okumaSuresiMs_);
            if (b == TcpSoketi::Bekleme::ZamanAsimi) {
                soketiKapat();
                throw SunucuHatasi(
                    QStringLiteral("Sunucu %1 ms içinde veri göndermedi").arg(okumaSuresiMs_));
            }
            n = b == TcpSoketi::Bekleme::Hazir ? soket_->oku(hedef, istenen) : -1;
            if (n > 0) break;
            if (n == 0) continue;
            // The peer closed before the announced size: the stream simply ends short.
            akis.kalan = 0;
            aktifAkis_.reset();
            soketiKapat();
            return 0;
        }
    }
    akis.kalan -= n;
    if (akis.kalan == 0 && aktifAkis_.get() == &akis) aktifAkis_.reset();
    return n;
}

}  // namespace velmora
