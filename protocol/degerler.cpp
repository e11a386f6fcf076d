#include "degerler.h"

#include <cmath>

namespace velmora {

namespace {
const QDate kSifirGunu(1899, 12, 30);
constexpr double kGunMs = 86400000.0;
}  // namespace

const char* degerTuruAdi(DegerTuru t) {
    switch (t) {
        case DegerTuru::Yok:
            return "none";
        case DegerTuru::Metin:
            return "string";
        case DegerTuru::Tamsayi:
            return "Integer";
        case DegerTuru::BuyukTamsayi:
            return "Int64";
        case DegerTuru::Ondalik:
            return "Double";
        case DegerTuru::Mantiksal:
            return "Boolean";
        case DegerTuru::Nesne:
            return "object";
        case DegerTuru::Tablo:
            return "table";
        case DegerTuru::Akis:
            return "stream";
        case DegerTuru::JsonDizi:
            return "JSON array";
        case DegerTuru::GeriCagri:
            return "callback";
    }
    return "?";
}

double tarihSaatSayisi(const QDateTime& t) {
    if (!t.isValid()) return 0.0;
    const double gun = static_cast<double>(kSifirGunu.daysTo(t.date()));
    const double kesir = t.time().msecsSinceStartOfDay() / kGunMs;
    // Before the zero day the fraction counts forward from the day's integer part, as
    // the platform's date numbers do (-1.25 is 29 Dec 1899, 06:00).
    return gun >= 0 ? gun + kesir : gun - kesir;
}

namespace {
// About 27,000 years either side of the zero day: any date a record can mean. Past that a
// cast to an integer would not be defined, so such a number is no date.
constexpr double kEnCokGun = 1e7;
}  // namespace

bool sayidanGunVeSaat(double gun, QDate& tarih, QTime& saat) {
    if (!std::isfinite(gun) || std::fabs(gun) > kEnCokGun) return false;
    const double tam = std::trunc(gun);
    const double kesir = std::fabs(gun - tam);
    auto ms = static_cast<qint64>(std::llround(kesir * kGunMs));
    qint64 gunler = static_cast<qint64>(tam);
    if (ms >= 86400000) {
        ms -= 86400000;
        gunler += gun >= 0 ? 1 : -1;
    }
    tarih = kSifirGunu.addDays(gunler);
    saat = QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms));
    return true;
}

QDateTime sayidanTarihSaat(double gun) {
    QDate tarih;
    QTime saat;
    if (!sayidanGunVeSaat(gun, tarih, saat)) return {};
    return QDateTime(tarih, saat);
}

double tarihSayisiDuzelt(double gun) {
    if (!std::isfinite(gun) || std::fabs(gun) > kEnCokGun) return std::nan("");
    const double tam = std::trunc(gun);
    auto ms = static_cast<qint64>(std::llround(std::fabs(gun - tam) * kGunMs));
    auto gunler = static_cast<qint64>(tam);
    if (ms >= 86400000) {
        ms -= 86400000;
        gunler += gun >= 0 ? 1 : -1;
    }
    const double kesir = static_cast<double>(ms) / kGunMs;
    return gunler >= 0 ? static_cast<double>(gunler) + kesir : static_cast<double>(gunler) - kesir;
}

double tarihSayisi(const QDate& t) {
    return t.isValid() ? static_cast<double>(kSifirGunu.daysTo(t)) : 0.0;
}

QDate sayidanTarih(double gun) {
    if (!std::isfinite(gun) || std::fabs(gun) > kEnCokGun) return {};
    return kSifirGunu.addDays(static_cast<qint64>(std::trunc(gun)));
}

}  // namespace velmora
