#pragma once

// The program update's signed releases, which both sides share: a release step signs a
// package with its manifest, the server serves the release file as it is, the client
// verifies the manifest before it takes a byte of the package and the package's hash as it
// streams in (Ed25519 and SHA-256, libsodium).

#include <QByteArray>
#include <QString>
#include <memory>

namespace velmora {

inline constexpr int kImzaBoyutu = 64;          // a signature, in bytes
inline constexpr int kAcikAnahtarBoyutu = 32;   // a public key, in bytes
inline constexpr int kGizliAnahtarBoyutu = 64;  // a secret key (seed and public key), in bytes

struct ImzaAnahtarCifti {
    QByteArray gizli, acik;
    static ImzaAnahtarCifti uret();
    // The pair of a secret key; empty when `gizli` is not a secret key.
    static ImzaAnahtarCifti gizliden(const QByteArray& gizli);
};

// ---- releases ------------------------------------------------------------------------
// A release is signed with the dealer's key, kept off the server: the signature covers a
// manifest that names the program, its version, and the package's size and SHA-256, so that
// neither another program's package nor an older release can be passed off as the update.
// The release file, served by the server as it is and read by the client as it streams in:
//
//   "VELMORA-SURUM\n" | manifest length (4 bytes, big-endian) | manifest (compact UTF-8
//   JSON: {"boyut":N,"program":"velmora","sha256":"<64 hex>","surum":V}) |
//   Ed25519 signature of the manifest's bytes (64) | package (N bytes)

inline constexpr char kSurumImi[] = "VELMORA-SURUM\n";
inline constexpr qsizetype kSurumImiBoyu = sizeof kSurumImi - 1;
inline constexpr qsizetype kEnBuyukBildirge = 4096;
inline const QString kProgramAdi = QStringLiteral("velmora");

struct SurumBildirgesi {
    QString program;
    int surum = 0;
    qint64 boyut = 0;
    QByteArray sha256;  // 32 bytes
};

// The release file of `paket` as version `surum` of `program`, signed with `gizli`.
QByteArray surumDosyasi(const QByteArray& gizli, int surum, const QByteArray& paket,
                        const QString& program = kProgramAdi);

// The head of a release file read so far: more bytes needed, not a release (wrong mark,
// manifest or signature), or a manifest whose signature holds and the head's length.
struct SurumBasligi {
    enum class Durum { Eksik, Gecersiz, Tamam } durum = Durum::Eksik;
    SurumBildirgesi bildirge;
    qsizetype boy = 0;  // the bytes before the package
};
SurumBasligi surumBasligiOku(const QByteArray& bas, const QByteArray& acikAnahtar);

// SHA-256 fed in pieces (the package as it streams in).
class Sha256 {
  public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;
    void ekle(const char* veri, qsizetype uzunluk);
    QByteArray bitir();  // 32 bytes; feed nothing after it

  private:
    struct Durum;
    std::unique_ptr<Durum> durum_;
};

// A public key written as 64 hexadecimal digits (how builds and the server's output carry
// it); empty for anything else.
QByteArray acikAnahtarCoz(const QString& onaltilik);

}  // namespace velmora
