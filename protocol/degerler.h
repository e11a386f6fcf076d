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

// Day numbers counted from 30 December 1899, the time of day as the fraction.
double tarihSaatSayisi(const QDateTime& t);
QDateTime sayidanTarihSaat(double gun);
double tarihSayisi(const QDate& t);
QDate sayidanTarih(double gun);

}  // namespace velmora
