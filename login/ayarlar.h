#pragma once

#include <QString>

namespace velmora {

// The settings file ayar.ini in AyarKlasoru: section "kullanici", the last user name
// "isim" and "hatırla" (1 or 0). The password is never written to it: it goes to the
// desktop's keychain when "Beni hatırla" is checked, and nowhere when no keychain answers.
struct KullaniciAyarlari {
    bool dosyaVar = false;
    QString isim;
    bool hatirla = true;
};

QString ayarDosyasi();  // AyarKlasoru()/ayar.ini
KullaniciAyarlari ayarlariOku(const QString& dosya = ayarDosyasi());
// Raises std::runtime_error when the file can't be written.
void ayarlariYaz(const QString& isim, bool hatirla, const QString& dosya = ayarDosyasi());

// The keychain, reached with a time limit; empty / false when none answers.
QString sifreOku(const QString& isim);
bool sifreSakla(const QString& isim, const QString& sifre);
void sifreSil(const QString& isim);

}  // namespace velmora
