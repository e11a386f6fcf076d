#include "imza.h"

#include <sodium.h>

#include <cctype>
#include <stdexcept>

namespace velmora {

namespace {
void sodyumHazirla() {
    // Safe to call from any thread, any number of times.
    if (sodium_init() < 0) throw std::runtime_error("libsodium başlatılamadı");
}
const unsigned char* bayt(const QByteArray& b) {
    return reinterpret_cast<const unsigned char*>(b.constData());
}
}  // namespace

static_assert(kImzaBoyutu == crypto_sign_BYTES);
static_assert(kAcikAnahtarBoyutu == crypto_sign_PUBLICKEYBYTES);
static_assert(kGizliAnahtarBoyutu == crypto_sign_SECRETKEYBYTES);

ImzaAnahtarCifti ImzaAnahtarCifti::uret() {
    sodyumHazirla();
    ImzaAnahtarCifti c;
    c.gizli.resize(kGizliAnahtarBoyutu);
    c.acik.resize(kAcikAnahtarBoyutu);
    crypto_sign_keypair(reinterpret_cast<unsigned char*>(c.acik.data()),
                        reinterpret_cast<unsigned char*>(c.gizli.data()));
    return c;
}

ImzaAnahtarCifti ImzaAnahtarCifti::gizliden(const QByteArray& gizli) {
    sodyumHazirla();
    if (gizli.size() != kGizliAnahtarBoyutu) return {};
    ImzaAnahtarCifti c;
    c.gizli = gizli;
    c.acik.resize(kAcikAnahtarBoyutu);
    crypto_sign_ed25519_sk_to_pk(reinterpret_cast<unsigned char*>(c.acik.data()), bayt(gizli));
    return c;
}

QByteArray paketiImzala(const QByteArray& gizli, const QByteArray& paket) {
    sodyumHazirla();
    if (gizli.size() != kGizliAnahtarBoyutu) throw std::invalid_argument("imza anahtarı geçersiz");
    crypto_sign_state durum;
    crypto_sign_init(&durum);
    crypto_sign_update(&durum, bayt(paket), static_cast<unsigned long long>(paket.size()));
    QByteArray imza(kImzaBoyutu, '\0');
    crypto_sign_final_create(&durum, reinterpret_cast<unsigned char*>(imza.data()), nullptr,
                             bayt(gizli));
    return imza;
}

struct ImzaDogrulayici::Durum {
    crypto_sign_state durum;
    bool bitti = false;
};

ImzaDogrulayici::ImzaDogrulayici() : durum_(std::make_unique<Durum>()) {
    sodyumHazirla();
    crypto_sign_init(&durum_->durum);
}

ImzaDogrulayici::~ImzaDogrulayici() = default;

void ImzaDogrulayici::ekle(const char* veri, qsizetype uzunluk) {
    if (uzunluk > 0)
        crypto_sign_update(&durum_->durum, reinterpret_cast<const unsigned char*>(veri),
                           static_cast<unsigned long long>(uzunluk));
}

bool ImzaDogrulayici::dogrula(const QByteArray& imza, const QByteArray& acikAnahtar) {
    if (durum_->bitti || imza.size() != kImzaBoyutu || acikAnahtar.size() != kAcikAnahtarBoyutu)
        return false;
    durum_->bitti = true;
    QByteArray kopya = imza;  // libsodium takes a non-const signature
    return crypto_sign_final_verify(&durum_->durum, reinterpret_cast<unsigned char*>(kopya.data()),
                                    bayt(acikAnahtar)) == 0;
}

QByteArray acikAnahtarCoz(const QString& onaltilik) {
    const QString t = onaltilik.trimmed();
    if (t.size() != 2 * kAcikAnahtarBoyutu) return {};
    for (QChar c : t)
        if (!std::isxdigit(static_cast<unsigned char>(c.toLatin1())) || c.unicode() > 0x7f)
            return {};
    return QByteArray::fromHex(t.toLatin1());
}

}  // namespace velmora
