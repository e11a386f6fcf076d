#include "httpsunucusu.h"

// Boost 1.74's awaitable.hpp uses std::exchange without including <utility>.
#include <sys/resource.h>

#include <utility>
//
#include <algorithm>
#include <array>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <optional>
#include <thread>
#include <unordered_map>

namespace velmora::appserver {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using std::chrono::seconds;

namespace {

// A server holds one descriptor per connection: the soft limit (1024 on most systems) is
// raised to the hard one, and the connection cap stays below what is left.
int descriptorSiniri() {
    rlimit r{};
    if (getrlimit(RLIMIT_NOFILE, &r) != 0) return 1024;
    if (r.rlim_cur < r.rlim_max) {
        r.rlim_cur = r.rlim_max;
        setrlimit(RLIMIT_NOFILE, &r);
        getrlimit(RLIMIT_NOFILE, &r);
    }
    return r.rlim_cur > 1000000 ? 1000000 : static_cast<int>(r.rlim_cur);
}

// A malformed or oversized request, as opposed to a peer that closed or went quiet.
bool bozukIstek(const beast::error_code& ec) {
    return ec.category() == beast::error_code(http::error::need_more).category() &&
           ec != http::error::end_of_stream && ec != http::error::partial_message;
}

int hataDurumu(const beast::error_code& ec) {
    if (ec == http::error::body_limit) return 413;
    if (ec == http::error::header_limit) return 431;
    return 400;
}

}  // namespace

struct HttpSunucusu::Ic {
    HttpAyarlari a;
    Isleyici isleyici;
    HataYaniti hataYaniti;
    // Touched on the I/O thread only.
    std::unordered_map<std::string, int> adresler;
    std::atomic<int> acik{0};
    int sinir = 0;

    asio::io_context io{1};
    tcp::acceptor kabul{io};
    std::optional<asio::signal_set> sinyaller;
    asio::thread_pool isler;
    std::thread arka;
    std::atomic<bool> calisiyor{false};

    Ic(HttpAyarlari ayar, Isleyici i, HataYaniti h)
        : a(std::move(ayar)),
          isleyici(std::move(i)),
          hataYaniti(std::move(h)),
          isler(static_cast<std::size_t>(std::max(1, a.isParcacigi))) {}

    // Runs `is` on a worker and resumes the session on the I/O thread with its result.
    template <class R, class F>
    awaitable<R> havuzda(F is) {
        co_return co_await asio::co_spawn(
            isler, [&]() -> awaitable<R> { co_return is(); }, use_awaitable);
    }

    awaitable<void> kabulEt();
    awaitable<void> bosalt(beast::tcp_stream& akim);
    awaitable<void> oturum(tcp::socket soket, std::string adres);
    // Who sent a request that came from `es`: a trusted proxy's X-Forwarded-For, else `es`.
    std::string istemciAdresi(const std::string& es, std::string_view iletilen) const;
    awaitable<bool> yanitYaz(beast::tcp_stream& akim, unsigned surum, bool surdur, HttpYaniti y);
};

awaitable<void> HttpSunucusu::Ic::kabulEt() {
    for (;;) {
        beast::error_code ec;
        tcp::socket soket = co_await kabul.async_accept(asio::redirect_error(use_awaitable, ec));
        if (ec) {
            if (!kabul.is_open()) co_return;
            // Out of descriptors or a peer gone before it was taken: wait a moment rather
            // than spin, and go on.
            asio::steady_timer bekle(io, std::chrono::milliseconds(50));
            co_await bekle.async_wait(asio::redirect_error(use_awaitable, ec));
            continue;
        }
        const auto uc = soket.remote_endpoint(ec);
        if (ec) continue;
        std::string adres = uc.address().to_string();
        int& sayi = adresler[adres];
        if (sayi >= a.adresBasinaBaglanti || acik.load() >= sinir) {
            // Over the limits: closed at once, so that nobody waits on a connection that
            // will not be served.
            if (sayi == 0) adresler.erase(adres);
            soket.close(ec);
            continue;
        }
        ++sayi;
        ++acik;
        soket.set_option(tcp::no_delay(true), ec);
        asio::co_spawn(io, oturum(std::move(soket), std::move(adres)), asio::detached);
    }
}

awaitable<bool> HttpSunucusu::Ic::yanitYaz(beast::tcp_stream& akim, unsigned surum, bool surdur,
                                           HttpYaniti y) {
    beast::error_code ec;
    akim.expires_after(seconds(a.okumaSuresiSn));
    if (y.akisBoyutu < 0) {
        http::response<http::string_body> r{static_cast<http::status>(y.durum), surum};
        r.set(http::field::content_type, y.icerikTuru);
        for (const auto& [ad, deger] : y.basliklar)
            r.set(ad, deger);
        r.body() = std::move(y.govde);
        r.keep_alive(surdur);
        r.prepare_payload();
        co_await http::async_write(akim, r, asio::redirect_error(use_awaitable, ec));
        co_return !ec && surdur;
    }
    http::response<http::empty_body> r{static_cast<http::status>(y.durum), surum};
    r.set(http::field::content_type, y.icerikTuru);
    for (const auto& [ad, deger] : y.basliklar)
        r.set(ad, deger);
    r.content_length(static_cast<std::uint64_t>(y.akisBoyutu));
    r.keep_alive(surdur);
    http::response_serializer<http::empty_body> yazici(r);
    co_await http::async_write_header(akim, yazici, asio::redirect_error(use_awaitable, ec));
    if (ec) co_return false;
    auto saglayici = std::move(y.saglayici);
    for (std::int64_t konum = 0; konum < y.akisBoyutu;) {
        const std::int64_t azami = std::min<std::int64_t>(y.akisBoyutu - konum, 256 * 1024);
        std::string parca;
        try {
            parca = co_await havuzda<std::string>([&] { return saglayici(konum, azami); });
        } catch (...) {
            co_return false;
        }
        // An empty piece before the end: the stream stops short and the connection closes,
        // so that the peer sees it.
        if (parca.empty()) co_return false;
        if (static_cast<std::int64_t>(parca.size()) > azami)
            parca.resize(static_cast<std::size_t>(azami));
        akim.expires_after(seconds(a.okumaSuresiSn));
        co_await asio::async_write(akim, asio::buffer(parca),
                                   asio::redirect_error(use_awaitable, ec));
        if (ec) co_return false;
        konum += static_cast<std::int64_t>(parca.size());
    }
    co_return surdur;
}

// After refusing a request whose body is still coming: the peer reads the refusal only if
// the connection is not reset under it, so what it sends is read and dropped for a short
// while before closing.
awaitable<void> HttpSunucusu::Ic::bosalt(beast::tcp_stream& akim) {
    beast::error_code ec;
    akim.socket().shutdown(tcp::socket::shutdown_send, ec);
    akim.expires_after(seconds(2));
    std::array<char, 16 * 1024> cop{};
    while (!ec)
        co_await akim.async_read_some(asio::buffer(cop), asio::redirect_error(use_awaitable, ec));
}

std::string HttpSunucusu::Ic::istemciAdresi(const std::string& es,
                                            std::string_view iletilen) const {
    if (iletilen.empty() || std::find(a.guvenilenVekiller.begin(), a.guvenilenVekiller.end(), es) ==
                                a.guvenilenVekiller.end())
        return es;
    // The last entry is the one the proxy wrote; those before it the client may have sent.
    const auto virgul = iletilen.rfind(',');
    std::string_view son =
        virgul == std::string_view::npos ? iletilen : iletilen.substr(virgul + 1);
    while (!son.empty() && (son.front() == ' ' || son.front() == '\t'))
        son.remove_prefix(1);
    while (!son.empty() && (son.back() == ' ' || son.back() == '\t'))
        son.remove_suffix(1);
    beast::error_code ec;
    const auto gecerli = asio::ip::make_address(std::string(son), ec);
    return ec ? es : gecerli.to_string();
}

awaitable<void> HttpSunucusu::Ic::oturum(tcp::socket soket, std::string adres) {
    struct Sayac {
        Ic& ic;
        const std::string& adres;
        ~Sayac() {
            --ic.acik;
            const auto it = ic.adresler.find(adres);
            if (it != ic.adresler.end() && --it->second <= 0) ic.adresler.erase(it);
        }
    } sayac{*this, adres};

    beast::tcp_stream akim(std::move(soket));
    beast::flat_buffer tampon;
    bool ilk = true;
    for (;;) {
        http::request_parser<http::string_body> ayristirici;
        ayristirici.header_limit(static_cast<std::uint32_t>(a.azamiBaslik));
        ayristirici.body_limit(a.azamiIstek);
        beast::error_code ec;

        // The head: a new connection has a bounded time to send it; a kept-alive one a
        // shorter time to start the next.
        akim.expires_after(seconds(ilk ? a.basSuresiSn : a.bostaKalmaSuresiSn));
        co_await http::async_read_header(akim, tampon, ayristirici,
                                         asio::redirect_error(use_awaitable, ec));
        if (ec) {
            // A peer that closed or timed out between requests is let go silently; a bad
            // head (a Content-Length that is no number or over the limit included) is
            // answered at once, without reading on.
            if (bozukIstek(ec)) {
                co_await yanitYaz(akim, 11, false, hataYaniti(hataDurumu(ec)));
                co_await bosalt(akim);
            }
            break;
        }
        ilk = false;
        auto& bas = ayristirici.get();
        if (beast::iequals(bas[http::field::expect], "100-continue")) {
            http::response<http::empty_body> devam{http::status::continue_, bas.version()};
            akim.expires_after(seconds(a.okumaSuresiSn));
            co_await http::async_write(akim, devam, asio::redirect_error(use_awaitable, ec));
            if (ec) break;
        }
        akim.expires_after(seconds(a.okumaSuresiSn));
        co_await http::async_read(akim, tampon, ayristirici,
                                  asio::redirect_error(use_awaitable, ec));
        if (ec) {
            if (bozukIstek(ec)) {
                co_await yanitYaz(akim, bas.version(), false, hataYaniti(hataDurumu(ec)));
                co_await bosalt(akim);
            }
            break;
        }
        akim.expires_never();

        auto istek = ayristirici.release();
        HttpIstegi is;
        is.yontem = std::string(istek.method_string());
        const std::string hedef(istek.target());
        is.yol = hedef.substr(0, hedef.find('?'));
        is.govde = std::move(istek.body());
        is.yetki = std::string(istek[http::field::authorization]);
        // A proxy adds a header of its own after those the client sent: the last one counts.
        beast::string_view iletilen;
        for (auto [alan, son] = istek.equal_range("X-Forwarded-For"); alan != son; ++alan)
            iletilen = alan->value();
        is.adres = istemciAdresi(adres, std::string_view(iletilen.data(), iletilen.size()));
        // Answered even when the peer has half-closed its side after sending: it waits for
        // the answer on the other half.
        HttpYaniti y;
        try {
            y = co_await havuzda<HttpYaniti>([&] { return isleyici(is); });
        } catch (...) {
            y = hataYaniti(500);
        }
        if (!co_await yanitYaz(akim, istek.version(), istek.keep_alive(), std::move(y))) break;
    }
    beast::error_code ec;
    akim.socket().shutdown(tcp::socket::shutdown_send, ec);
    akim.close();
}

HttpSunucusu::HttpSunucusu(HttpAyarlari ayarlar, Isleyici isleyici, HataYaniti hataYaniti)
    : ic_(std::make_unique<Ic>(std::move(ayarlar), std::move(isleyici), std::move(hataYaniti))) {}

HttpSunucusu::~HttpSunucusu() {
    durdur();
    ic_->isler.stop();
    ic_->isler.join();
}

int HttpSunucusu::bagla() {
    ic_->sinir = std::min(ic_->a.azamiBaglanti, descriptorSiniri() - 64);
    beast::error_code ec;
    const auto adres = asio::ip::make_address(ic_->a.adres, ec);
    if (ec) return -1;
    const tcp::endpoint uc(adres, static_cast<unsigned short>(ic_->a.port));
    ic_->kabul.open(uc.protocol(), ec);
    if (ec) return -1;
    ic_->kabul.set_option(asio::socket_base::reuse_address(true), ec);
    ic_->kabul.bind(uc, ec);
    if (!ec) ic_->kabul.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        ic_->kabul.close(ec);
        return -1;
    }
    return ic_->kabul.local_endpoint().port();
}

void HttpSunucusu::calistir() {
    if (!ic_->kabul.is_open()) return;
    asio::co_spawn(ic_->io, ic_->kabulEt(), asio::detached);
    if (ic_->a.sinyallerleDur) {
        ic_->sinyaller.emplace(ic_->io, SIGINT, SIGTERM);
        ic_->sinyaller->async_wait([this](const beast::error_code& ec, int) {
            if (!ec) ic_->io.stop();
        });
    }
    ic_->calisiyor = true;
    ic_->io.run();
}

void HttpSunucusu::arkaPlanda() {
    ic_->arka = std::thread([this] { calistir(); });
    // The socket listens already, so connections queue up; wait until they are served too.
    while (!ic_->calisiyor && ic_->kabul.is_open())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void HttpSunucusu::durdur() {
    ic_->io.stop();
    if (ic_->arka.joinable() && ic_->arka.get_id() != std::this_thread::get_id()) ic_->arka.join();
}

int HttpSunucusu::acikBaglanti() const {
    return ic_->acik.load();
}

}  // namespace velmora::appserver
