#pragma once

#include <QString>
#include <QStringList>

#include "bellektablo.h"
#include "hizmetler.h"
#include "yukleme.h"

namespace velmora {

class SunucuBaglantisi;
class TSonucBilgisi;

// The quantities a cart line may have, and what the forms say of any other.
inline constexpr int kEnAzMiktar = 1, kEnCokMiktar = 10000;
inline const QString kMiktarAraligi =
    QStringLiteral("Miktar 1 ile 10.000 arasında bir tam sayı olmalıdır.");

// Parts as the lists show them, for every area: a stock row as a cart line, the codes a
// part is known by, and its equivalents.

// A field of a row by its name: 0 / "" where the table has no such field or row.
double alanSayisi(const BellekTablo& tablo, const char* alan, int satir);
QString alanMetni(const BellekTablo& tablo, const char* alan, int satir);

// A new cart line from row `satir` of a stock-like answer (`stok`, the new items, the
// campaign list; -1: its current row) with the chosen values.
YeniSepetSatiri yeniSepetSatiri(const BellekTablo& tablo, const SatirDegerleri& degerler,
                                int satir = -1);
// The values a stock row is offered at: its price, and its discount unless it is on a
// campaign (whose price is the campaign's).
SatirDegerleri stokSatirDegerleri(const BellekTablo& stok, int satir, double miktar);
// Whether `kod` is one of the codes of row `satir` of a stock answer, spelled alike (see
// oemKatla): its own code, the maker's code, an OEM number, the barcode, the finish code.
bool koduVar(const BellekTablo& stok, int satir, QStringView kod);

// A part's equivalents: the parts of other makers that carry one of its OEM numbers. The
// server has no method for them; they are found with the stock search, one search per OEM
// number, and the answers' rows kept where an OEM number is the same once spelled alike.

// An OEM number as it is compared: upper case, without blanks, points and dashes
// ("1234 567-890" and "1234.567.890" are one number).
QString oemKatla(QStringView oem);

// The OEM numbers of row `satir` of a stock answer (OEM1 to OEM4, then OEMNO), each once by
// its folded form, as written in the first field that has it; none shorter than the three
// characters a search takes.
QStringList oemNumaralari(const BellekTablo& stok, int satir);

// The background step: the parts sharing one of `oemler` with part `stokno` (left out),
// each once, in the order the searches found them, with the stock answer's columns and
// formats and this login's prices and stock states. Run on a worker with a snapshot's
// connection.
YuklemeSonucu MuadilleriAl(const QStringList& oemler, qint32 stokno, SunucuBaglantisi& baglanti,
                           const TSonucBilgisi& sbilgi, BellekTablo& muadiller);

}  // namespace velmora
