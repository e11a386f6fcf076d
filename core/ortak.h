#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "bellektablo.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace velmora {

// The program's own version; the server reports the current one at login.
inline constexpr int kProgramSurumu = 2;

inline const QString kSayiBicimi = QStringLiteral("#,###,##0.00");

// The largest amount the program keeps exact to the cent: 2^53 cents, up to which a double
// holds every whole number of cents. Amounts and sums beyond it are refused, never wrapped.
inline constexpr double kEnBuyukTutar = 90071992547409.92;

// x in whole cents, rounded as the program's amounts are: the decimal value of x written
// with 15 significant digits (below 1e12) or with the shortest digits that read back as x
// (from 1e12 on, where 15 digits stop short of the cents), an exact half away from zero
// (1.005 gives 101). Nothing when x is not finite or beyond kEnBuyukTutar.
std::optional<qint64> kurusOlarak(double x);

// x rounded to two decimals by the same rule; beyond kEnBuyukTutar x as it is.
double Yuvarla(double x);

// An amount in the display format "#,###,##0.00" with the locale's separators.
QString SayiBicimle(double x);

// Gives every plain floating-point column of the table the display format "#,###,##0.00".
void SayiBicimlendir(BellekTablo& tablo);
// The table has at least one row.
bool TabloDolu(const BellekTablo& tablo);
// Some row has 1 in the column SEC; leaves that row current (or the table at its end).
bool SeciliVar(BellekTablo& tablo);

// Makes the edit keep its text in upper case as the user types.
void BuyukHarfZorla(QLineEdit* edit);
// A text box that takes no more than `azami` as `uzunluk` counts its text (the server's
// limit for what it becomes): an edit that would go past it is undone with a beep, and
// `kalanEtiketi` (if any) shows "Kalan: N karakter" as the user types.
void MetinSiniriKoy(QPlainTextEdit* kutu, int azami,
                    std::function<qsizetype(const QString&)> uzunluk = {},
                    QLabel* kalanEtiketi = nullptr);

QString BelgelerKlasoru();
// The user's desktop folder; empty when the system names none.
QString MasaustuKlasoru();
// Where a document from the server is saved: the desktop, but never the home folder itself
// (where no desktop folder exists the system names the home folder as the desktop, and a
// document named ".profile" would land there): then the "Velmora" folder in the documents
// folder. Empty when the system names no desktop.
QString IndirmeKlasoru();
// Opens a file with the desktop's default program for it; false when nothing could (no
// program for that kind of file, no desktop opener). Tests replace the opener
// (Ortam::belgeAc; opened).
bool BelgeyiAc(const QString& yol);
// The message after a saved file could not be opened: where it is, and why it stays shut.
QString acilamadiMetni(const QString& yol);
// The program's settings folder "dorvani" in the user's configuration folder, created when missing.
QString AyarKlasoru();

}  // namespace velmora
