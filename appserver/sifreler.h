#pragma once

#include <QString>
#include <cstdint>

namespace velmora::appserver {

// Passwords are kept as salted PBKDF2-HMAC-SHA256 digests:
// "pbkdf2-sha256$<iterations>$<salt, base64>$<digest, base64>".
inline constexpr int kSifreTekrari = 60000;

QString sifreOzeti(const QString& sifre, int tekrar = kSifreTekrari);
bool sifreDogrula(const QString& ozet, const QString& sifre);
// Digests computed by sifreDogrula so far in this process: the work a check costs, which
// must not tell a known user from an unknown one.
std::uint64_t sifreDogrulamaSayisi();

}  // namespace velmora::appserver
