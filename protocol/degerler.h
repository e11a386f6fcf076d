#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <stdexcept>

namespace velmora {

// The kinds a declared parameter or result travels as.
enum class DegerTuru {
    Yok,           // no value (a method without result)
    Metin,         // string
    Tamsayi,       // Integer, 32-bit
    BuyukTamsayi,  // Int64
    Ondalik,       // Double (dates too: days since 1899-12-30)
    Mantiksal,     // Boolean
    Nesne,         // a marshalled record, or null
    Tablo,         // table reader (results only)
    Akis,          // byte stream (results only)
    JsonDizi,      // JSON array (results only)
    GeriCagri,     // callback value
};

const char* degerTuruAdi(DegerTuru t);

// An error raised by the server while a method ran, or a broken or malformed exchange.
// Carries the text the user sees in the default error report.
class SunucuHatasi : public std::runtime_error {
  public:
    explicit SunucuHatasi(const QString& mesaj)
        : std::runtime_error(mesaj.toStdString()), mesaj_(mesaj) {}
    const QString& mesaj() const { return mesaj_; }

  private:
    QString mesaj_;
};

// UTF-8 bytes as text, byte for byte: leading byte-order marks stay characters (plain
// QString::fromUtf8 drops the first one, and a note or a mail field would lose it on the way).
inline QString utf8Metin(const char* p, qsizetype n) {
    qsizetype isaret = 0;
    while (n - isaret >= 3 && static_cast<unsigned char>(p[isaret]) == 0xEF &&
           static_cast<unsigned char>(p[isaret + 1]) == 0xBB &&
           static_cast<unsigned char>(p[isaret + 2]) == 0xBF)
        isaret += 3;
    if (isaret == 0) return QString::fromUtf8(p, n);
    // Every mark is kept, not only the first: the rest would again start with one.
    return QString(isaret / 3, QChar(0xFEFF)) + QString::fromUtf8(p + isaret, n - isaret);
}

// Day numbers counted from 30 December 1899, the time of day as the fraction. A number that
// is not finite or lies beyond ten million days gives an invalid (empty) date.
double tarihSaatSayisi(const QDateTime& t);
// The day number that `tarihSaatSayisi(sayidanTarihSaat(gun))` gives, without building a
// date (no time-zone lookups): the time rounded to the millisecond; NaN where it is no date.
double tarihSayisiDuzelt(double gun);
QDateTime sayidanTarihSaat(double gun);
// The date and the time of day of a day number, as `sayidanTarihSaat` gives them, without
// building a local date and time (which looks the time zone up); false where it is no date.
bool sayidanGunVeSaat(double gun, QDate& tarih, QTime& saat);
double tarihSayisi(const QDate& t);
QDate sayidanTarih(double gun);

}  // namespace velmora
