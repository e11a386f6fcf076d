#pragma once

#include <QString>
#include <QStringList>

#include "bellektablo.h"
#include "yukleme.h"

namespace velmora {

class SunucuBaglantisi;
class TSonucBilgisi;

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
