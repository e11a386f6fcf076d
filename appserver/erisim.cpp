#include "erisim.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <atomic>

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
constexpr auto kOnbellekSuresi = std::chrono::minutes(5);
}  // namespace

VeriKaynagi::VeriKaynagi(std::string yol) : yol_(std::move(yol)), kimlik_(gKaynakSayaci++) {}

Veritabani& VeriKaynagi::db() {
    thread_local std::unordered_map<std::uint64_t, std::unique_ptr<Veritabani>> baglantilar;
    auto& yer = baglantilar[kimlik_];
    if (!yer) yer = std::make_unique<Veritabani>(yol_);
    return *yer;
}

std::optional<Kimlik> Erisim::dogrula(const QString& adi, const QString& sifre) {
    const QByteArray anahtar = QMessageAuthenticationCode::hash(
        (adi + QChar(0) + sifre).toUtf8(), surecAnahtari(), QCryptographicHash::Sha256);
    const std::string k = anahtar.toStdString();
    {
        std::lock_guard l(kilit_);
        const auto it = onbellek_.find(k);
        if (it != onbellek_.end() &&
            std::chrono::steady_clock::now() - it->second.zaman < kOnbellekSuresi)
            return it->second.kimlik;
    }
    auto& db = kaynak_.db();
    Sorgu s(
        db,
        R"(SELECT sirano, adi, sifre_ozeti, bilgisayarid, musteritipi, carino, COALESCE(saticino, 0), aktif
        FROM kullanicilar WHERE adi = ?1)");
    s.bagla(1, adi);
    if (!s.adim() || !sifreDogrula(s.qmetin(2), sifre)) return std::nullopt;
    Kimlik kim;
    kim.sirano = s.tamsayi(0);
    kim.adi = s.qmetin(1);
    kim.sifre = sifre;
    kim.bilgisayarId = s.qmetin(3);
    kim.tip = static_cast<int>(s.tamsayi(4));
    kim.carino = s.tamsayi(5);
    kim.saticino = s.tamsayi(6);
    kim.aktif = s.tamsayi(7) == 1;
    std::lock_guard l(kilit_);
    if (onbellek_.size() > 10000) onbellek_.clear();
    onbellek_[k] = {kim, std::chrono::steady_clock::now()};
    return kim;
}

void Erisim::denetle(Cagri& cagri, bool gerekli) {
    if (cagri.kimlikGeldi && !cagri.kullanici.isEmpty()) {
        if (auto k = dogrula(cagri.kullanici, cagri.sifre)) cagri.kimlik = std::move(*k);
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
    if (k.tip == 2) return true;
    if (k.tip != 1) return false;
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
