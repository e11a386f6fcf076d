/*
 * Builds signed release files and reads their heads, using libsodium for Ed25519 and SHA-256.
 * surumDosyasi hashes the package, writes size and hash into a JSON manifest, signs the manifest
 * and joins the parts; surumBasligiOku takes the front of such a file apart again as bytes arrive.
 * The signature covers only the manifest, so the package is tied to it through the size and hash
 * named there, and Sha256 computes that hash piece by piece.
 */
#include "imza.h"

#include <sodium.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <cctype>
#include <cmath>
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

// The header states these sizes as plain numbers and so does without sodium.h; a mismatch with the
// library stops the build here.
static_assert(kImzaBoyutu == crypto_sign_BYTES);
static_assert(kAcikAnahtarBoyutu == crypto_sign_PUBLICKEYBYTES);
static_assert(kGizliAnahtarBoyutu == crypto_sign_SECRETKEYBYTES);

ImzaAnahtarCifti ImzaAnahtarCifti::uret() {
    sodyumHazirla();
    ImzaAnahtarCifti c;
    // libsodium writes through bare pointers and is told no length, so both arrays need their full
    // size first.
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
    // The secret key already carries its public key, which is copied out here, not computed anew.
    crypto_sign_ed25519_sk_to_pk(reinterpret_cast<unsigned char*>(c.acik.data()), bayt(gizli));
    return c;
}

namespace {
// Relies on the caller having run sodyumHazirla, as surumDosyasi does.
QByteArray sha256(const QByteArray& veri) {
    QByteArray ozet(crypto_hash_sha256_BYTES, '\0');
    crypto_hash_sha256(reinterpret_cast<unsigned char*>(ozet.data()), bayt(veri),
                       static_cast<unsigned long long>(veri.size()));
    return ozet;
}
}  // namespace

QByteArray surumDosyasi(const QByteArray& gizli, int surum, const QByteArray& paket,
                        const QString& program) {
    sodyumHazirla();
    if (gizli.size() != kGizliAnahtarBoyutu) throw std::invalid_argument("imza anahtarı geçersiz");
    QJsonObject o;
    o[QStringLiteral("program")] = program;
    o[QStringLiteral("surum")] = surum;
    o[QStringLiteral("boyut")] = static_cast<qint64>(paket.size());
    o[QStringLiteral("sha256")] = QString::fromLatin1(sha256(paket).toHex());
    // These exact bytes are both signed and written to the file, so the reader verifies them as
    // received and never has to rebuild the JSON.
    const QByteArray bildirge = QJsonDocument(o).toJson(QJsonDocument::Compact);
    QByteArray imza(kImzaBoyutu, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char*>(imza.data()), nullptr, bayt(bildirge),
                         static_cast<unsigned long long>(bildirge.size()), bayt(gizli));
    QByteArray dosya(kSurumImi, kSurumImiBoyu);
    const auto n = static_cast<quint32>(bildirge.size());
    // Highest byte first: a manifest of 300 bytes gives 00 00 01 2C.
    dosya.append(static_cast<char>(n >> 24)).append(static_cast<char>(n >> 16));
    dosya.append(static_cast<char>(n >> 8)).append(static_cast<char>(n));
    return dosya + bildirge + imza + paket;
}

SurumBasligi surumBasligiOku(const QByteArray& bas, const QByteArray& acikAnahtar) {
    SurumBasligi b;
    using D = SurumBasligi::Durum;
    const qsizetype sabit = kSurumImiBoyu + 4;
    if (bas.size() < kSurumImiBoyu) {
        // Not yet the whole mark: wrong already if what came differs.
        b.durum = QByteArray(kSurumImi, bas.size()) == bas ? D::Eksik : D::Gecersiz;
        return b;
    }
    // The key's size is checked before verification, which reads 32 bytes from a bare pointer.
    if (!bas.startsWith(QByteArray(kSurumImi, kSurumImiBoyu)) ||
        acikAnahtar.size() != kAcikAnahtarBoyutu) {
        b.durum = D::Gecersiz;
        return b;
    }
    // The status is still Eksik from its default, so this return asks for more bytes, as does the
    // later one.
    if (bas.size() < sabit) return b;
    // Unsigned bytes, since a length byte above 0x7F would otherwise widen to a negative number.
    const auto* u = reinterpret_cast<const unsigned char*>(bas.constData()) + kSurumImiBoyu;
    const qsizetype n = (qsizetype(u[0]) << 24) | (qsizetype(u[1]) << 16) | (qsizetype(u[2]) << 8) |
                        qsizetype(u[3]);
    // The length is not yet verified, so it is bounded before anyone waits for that many bytes: a
    // head is at most 18 + 4096 + 64 = 4178 bytes.
    if (n <= 0 || n > kEnBuyukBildirge) {
        b.durum = D::Gecersiz;
        return b;
    }
    if (bas.size() < sabit + n + kImzaBoyutu) return b;
    const QByteArray bildirge = bas.mid(sabit, n);
    const QByteArray imza = bas.mid(sabit + n, kImzaBoyutu);
    sodyumHazirla();
    // The JSON is parsed only once the signature over its bytes holds.
    if (crypto_sign_verify_detached(bayt(imza), bayt(bildirge),
                                    static_cast<unsigned long long>(bildirge.size()),
                                    bayt(acikAnahtar)) != 0) {
        b.durum = D::Gecersiz;
        return b;
    }
    // Signed by the dealer: read with care all the same.
    const QJsonObject o = QJsonDocument::fromJson(bildirge).object();
    const QByteArray ozet =
        QByteArray::fromHex(o.value(QStringLiteral("sha256")).toString().toLatin1());
    // A missing or non-numeric field becomes -1, which the range checks below refuse.
    const double boyut = o.value(QStringLiteral("boyut")).toDouble(-1);
    const double surum = o.value(QStringLiteral("surum")).toDouble(-1);
    // 9.0e15 lies just under 2^53, up to which a double holds whole numbers exactly; the version's
    // limit is the largest int, so both casts below are defined.
    if (ozet.size() != crypto_hash_sha256_BYTES || !(boyut >= 0) || boyut > 9.0e15 ||
        !(surum >= 0) || surum > 2147483647.0 || surum != std::floor(surum)) {
        b.durum = D::Gecersiz;
        return b;
    }
    b.bildirge.program = o.value(QStringLiteral("program")).toString();
    b.bildirge.surum = static_cast<int>(surum);
    b.bildirge.boyut = static_cast<qint64>(boyut);
    b.bildirge.sha256 = ozet;
    // Also the package's offset in the file: 18 + 150 + 64 = 232 for a manifest of 150 bytes.
    b.boy = sabit + n + kImzaBoyutu;
    b.durum = D::Tamam;
    return b;
}

struct Sha256::Durum {
    crypto_hash_sha256_state durum;
};

Sha256::Sha256() : durum_(std::make_unique<Durum>()) {
    sodyumHazirla();
    crypto_hash_sha256_init(&durum_->durum);
}

// Defined here because unique_ptr can delete Durum only where the type is complete.
Sha256::~Sha256() = default;

void Sha256::ekle(const char* veri, qsizetype uzunluk) {
    // A negative length would turn into a huge unsigned one.
    if (uzunluk > 0)
        crypto_hash_sha256_update(&durum_->durum, reinterpret_cast<const unsigned char*>(veri),
                                  static_cast<unsigned long long>(uzunluk));
}

QByteArray Sha256::bitir() {
    QByteArray ozet(crypto_hash_sha256_BYTES, '\0');
    crypto_hash_sha256_final(&durum_->durum, reinterpret_cast<unsigned char*>(ozet.data()));
    return ozet;
}

QByteArray acikAnahtarCoz(const QString& onaltilik) {
    const QString t = onaltilik.trimmed();
    if (t.size() != 2 * kAcikAnahtarBoyutu) return {};
    // fromHex skips characters that are not hex digits and would return a shorter key, so each is
    // checked first.
    for (QChar c : t)
        if (!std::isxdigit(static_cast<unsigned char>(c.toLatin1())) || c.unicode() > 0x7f)
            return {};
    return QByteArray::fromHex(t.toLatin1());
}

}  // namespace velmora
