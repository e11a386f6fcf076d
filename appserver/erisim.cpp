#include "erisim.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <atomic>

#include "kodlar.h"
#include "sifreler.h"
#include "veritabani.h"

namespace velmora::appserver {

namespace {
std::atomic<std::uint64_t> gKaynakSayaci{1};
const QByteArray& surecAnahtari() {
    static const QByteArray a = [] {
        QByteArray b(32, Qt::Uninitialized);
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(b.data()), 8);
        return b;
    }();
    return a;
}
}  // namespace

VeriKaynagi::VeriKaynagi(std::string yol) : yol_(std::move(yol)), kimlik_(gKaynakSayaci++) {}

namespace {
// The connections this thread holds now, by data source.
std::unordered_map<std::uint64_t, std::unique_ptr<Veritabani>>& tutulanlar() {
    thread_local std::unordered_map<std::uint64_t, std::unique_ptr<Veritabani>> baglantilar;
    return baglantilar;
}
}  // namespace

// Connections are lent per request rather than kept per thread: with dozens of worker
// threads a request used to land on whichever thread woke, whose connection had not been
// used for a long time (or never: a first search then paid for opening it too). Taken
// last in, first out, the few connections in use stay warm.
Veritabani& VeriKaynagi::db() {
    auto& yer = tutulanlar()[kimlik_];
    if (!yer) {
        {
            std::lock_guard l(kilit_);
            if (!bos_.empty()) {
                yer = std::move(bos_.back());
                bos_.pop_back();
            }
        }
        if (!yer) yer = std::make_unique<Veritabani>(yol_);
    }
    return *yer;
}

void VeriKaynagi::birak() {
    auto& tutulan = tutulanlar();
    const auto it = tutulan.find(kimlik_);
    if (it == tutulan.end() || !it->second) return;
    // A connection left inside a transaction (never by the handlers), or one whose server
    // went away, is not lent again.
    if (it->second->islemde() || !it->second->saglam()) {
        tutulan.erase(it);
        return;
    }
    std::unique_ptr<Veritabani> b = std::move(it->second);
    tutulan.erase(it);
    std::lock_guard l(kilit_);
    bos_.push_back(std::move(b));
}

Erisim::Erisim(VeriKaynagi& kaynak, ErisimAyarlari ayarlar)
    : kaynak_(kaynak),
      // Kept in the database, so that every server process on it counts the same events.
      kullaniciFreni_(
          ayarlar.girisHatasi, [&kaynak]() -> Veritabani& { return kaynak.db(); },
          "giris-kullanici"),
      adresFreni_(
          ayarlar.girisHatasi, [&kaynak]() -> Veritabani& { return kaynak.db(); }, "giris-adres"),
      yazmaFreni_(
          ayarlar.acikYazma, [&kaynak]() -> Veritabani& { return kaynak.db(); }, "acik-yazma"),
      kullaniciYazmaFreni_(
          ayarlar.acikYazma, [&kaynak]() -> Veritabani& { return kaynak.db(); },
          "kullanici-yazma") {}

namespace {
// What an unknown user's password is checked against, so that a wrong name costs the same
// digest work as a wrong password.
const QString& sahteOzet() {
    static const QString o = sifreOzeti(QStringLiteral("-"));
    return o;
}

CagriHatasi beklemeHatasi(const QString& ne, std::chrono::milliseconds kalan) {
    const auto sn = std::max<qint64>(1, (kalan.count() + 999) / 1000);
    return CagriHatasi(429, QStringLiteral("%1; %2 saniye sonra yeniden deneyin").arg(ne).arg(sn));
}
}  // namespace

std::optional<Kimlik> Erisim::dogrula(const QString& adi, const QString& sifre,
                                      const std::string& adres) {
    const std::string k =
        QMessageAuthenticationCode::hash((adi + QChar(0) + sifre).toUtf8(), surecAnahtari(),
                                         QCryptographicHash::Sha256)
            .toStdString();
    auto& db = kaynak_.db();
    auto& s = db.hazir(
        R"(SELECT sirano, adi, sifre_ozeti, bilgisayarid, musteritipi, carino, COALESCE(saticino, 0), aktif
        FROM kullanicilar WHERE adi = ?1)");
    s.bagla(1, adi);
    const bool var = s.adim();
    Kimlik kim;
    QString ozet;
    if (var) {
        kim.sirano = s.tamsayi(0);
        kim.adi = s.qmetin(1);
        kim.sifre = sifre;
        ozet = s.qmetin(2);
        kim.bilgisayarId = s.qmetin(3);
        kim.tip = static_cast<int>(s.tamsayi(4));
        kim.carino = s.tamsayi(5);
        kim.saticino = s.tamsayi(6);
        kim.aktif = s.tamsayi(7) == 1;
    }
    s.sifirla();
    const auto kanitlandi = [&] {
        const auto it = kanitlanan_.find(k);
        return var && it != kanitlanan_.end() && it->second == ozet;
    };
    std::promise<bool> sonuc;
    std::shared_future<bool> baskasi;
    {
        std::lock_guard l(kilit_);
        if (kanitlandi()) return kim;
        if (const auto it = kanitlaniyor_.find(k); it != kanitlaniyor_.end())
            baskasi = it->second;
        else
            kanitlaniyor_.emplace(k, sonuc.get_future().share());
    }
    if (baskasi.valid()) {
        // Proven there: this one too. Refused or told to wait there: counted on its own.
        if (baskasi.get()) {
            std::lock_guard l(kilit_);
            if (kanitlandi()) return kim;
        }
        return dogrulaKendi(adi, sifre, adres, k, var, ozet, std::move(kim));
    }
    // The outcome for the calls waiting on this one, however this one ends.
    struct Sonuclandir {
        Erisim& e;
        const std::string& k;
        std::promise<bool>& sonuc;
        bool dogru = false;
        ~Sonuclandir() {
            {
                std::lock_guard l(e.kilit_);
                e.kanitlaniyor_.erase(k);
            }
            sonuc.set_value(dogru);
        }
    } sonuclandir{*this, k, sonuc};
    auto kendi = dogrulaKendi(adi, sifre, adres, k, var, ozet, std::move(kim));
    sonuclandir.dogru = kendi.has_value();
    return kendi;
}

std::optional<Kimlik> Erisim::dogrulaKendi(const QString& adi, const QString& sifre,
                                           const std::string& adres, const std::string& k, bool var,
                                           const QString& ozet, Kimlik kim) {
    // Credentials not proven yet: a name or an address with many failures waits first. The
    // attempt is counted before the digest, so that guesses sent side by side pass no more
    // than the free attempts between them (counted after it, each passed the check while the
    // others were still being digested); a success clears the count.
    const std::string kullaniciAnahtari = adi.toStdString();
    const auto kullaniciBekler = kullaniciFreni_.ayir(kullaniciAnahtari);
    if (kullaniciBekler.count() > 0)
        throw beklemeHatasi(QStringLiteral("Çok fazla hatalı giriş denemesi"), kullaniciBekler);
    const auto adresBekler = adresFreni_.ayir(adres);
    if (adresBekler.count() > 0) {
        kullaniciFreni_.geriAl(kullaniciAnahtari);
        throw beklemeHatasi(QStringLiteral("Çok fazla hatalı giriş denemesi"), adresBekler);
    }
    const bool dogru = sifreDogrula(var ? ozet : sahteOzet(), sifre) && var;
    if (!dogru) return std::nullopt;
    kullaniciFreni_.sifirla(kullaniciAnahtari);
    adresFreni_.sifirla(adres);
    std::lock_guard l(kilit_);
    if (kanitlanan_.size() > 10000) kanitlanan_.clear();
    kanitlanan_[k] = ozet;
    return kim;
}

void Erisim::acikYazmaDenetle(const Cagri& cagri) {
    const auto kalan = yazmaFreni_.kalan(cagri.istemciAdresi);
    if (kalan.count() > 0) throw beklemeHatasi(QStringLiteral("Çok fazla istek"), kalan);
    yazmaFreni_.kaydet(cagri.istemciAdresi);
}

void Erisim::kullaniciYazmaDenetle(const Cagri& cagri) {
    const std::string anahtar = gerekli(cagri).adi.toStdString();
    const auto kalan = kullaniciYazmaFreni_.ayir(anahtar);
    if (kalan.count() > 0) throw beklemeHatasi(QStringLiteral("Çok fazla istek"), kalan);
}

void Erisim::denetle(Cagri& cagri, bool gerekli) {
    if (cagri.kimlikGeldi && !cagri.kullanici.isEmpty()) {
        if (auto k = dogrula(cagri.kullanici, cagri.sifre, cagri.istemciAdresi))
            cagri.kimlik = std::move(*k);
    }
    if (!gerekli) return;
    const Kimlik* k = kimlik(cagri);
    if (!k) throw CagriHatasi(401, QStringLiteral("Kullanıcı adı veya şifre doğrulanamadı"));
    if (!k->aktif) throw CagriHatasi(401, QStringLiteral("Kullanıcı hesabı aktif değil"));
}

const Kimlik* Erisim::kimlik(const Cagri& cagri) {
    return std::any_cast<Kimlik>(&cagri.kimlik);
}

const Kimlik& Erisim::gerekli(const Cagri& cagri) {
    const Kimlik* k = kimlik(cagri);
    if (!k) throw CagriHatasi(401, QStringLiteral("Kullanıcı adı veya şifre doğrulanamadı"));
    return *k;
}

bool Erisim::cariGorebilir(const Kimlik& k, qint64 carino) {
    if (carino == k.carino) return true;
    if (fiyatYetkilisiMi(k.tip)) return true;
    if (!saticiMi(k.tip)) return false;
    auto& s = kaynak_.db().hazir("SELECT 1 FROM cariler WHERE carino = ?1 AND saticino = ?2");
    s.bagla(1, carino).bagla(2, k.saticino);
    const bool var = s.adim();
    s.sifirla();
    return var;
}

void Erisim::cariDenetle(const Cagri& cagri, qint64 carino) {
    if (!cariGorebilir(gerekli(cagri), carino))
        throw CagriHatasi(403, QStringLiteral("Bu cari hesaba erişim yetkiniz yok"));
}

}  // namespace velmora::appserver
