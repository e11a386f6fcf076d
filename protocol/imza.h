#pragma once

// The program update's signature, which both sides share: the server signs the package it
// serves, the client verifies it while the package streams in. Ed25519 over the package's
// SHA-512 (Ed25519ph, RFC 8032), so that neither side needs the whole package in memory.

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

// The signature of `paket` (kImzaBoyutu bytes) under the secret key `gizli`.
QByteArray paketiImzala(const QByteArray& gizli, const QByteArray& paket);

// Verifies a package fed in pieces.
class ImzaDogrulayici {
  public:
    ImzaDogrulayici();
    ~ImzaDogrulayici();
    ImzaDogrulayici(const ImzaDogrulayici&) = delete;
    ImzaDogrulayici& operator=(const ImzaDogrulayici&) = delete;

    void ekle(const char* veri, qsizetype uzunluk);
    // True when `imza` is the signature of everything fed, under `acikAnahtar`. Ends the
    // verification: feed nothing after it.
    bool dogrula(const QByteArray& imza, const QByteArray& acikAnahtar);

  private:
    struct Durum;
    std::unique_ptr<Durum> durum_;
};

// A public key written as 64 hexadecimal digits (how builds and the server's output carry
// it); empty for anything else.
QByteArray acikAnahtarCoz(const QString& onaltilik);

}  // namespace velmora
