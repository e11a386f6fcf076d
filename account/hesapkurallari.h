#pragma once

#include <QString>
#include <QVariant>
#include <optional>

#include "kodlar.h"
#include "tutarlar.h"

namespace velmora {

class BellekTablo;

// The rules of the account and history windows, without widgets.

// The debtor/creditor letter of a balance: "B" on the debit side, "A" on the credit side,
// " " (one blank) when settled.
QString bakiyeHarfi(double bakiye);

// Writes the running balance (BAKIYE) and its letter (D) into every row of a statement, in
// the table's order, over BORC - ALACAK. The balance is kept in whole cents, so that
// movements that settle the account leave exactly 0 (no 5e-17 remainder showing "B"); an
// empty BORC or ALACAK counts as 0. False, and the balances left unwritten from that row on,
// when an amount, the balance or the sum of either side goes beyond kEnBuyukTutar: such
// an answer is not one the program can show exactly.
[[nodiscard]] bool EkstreBakiyeHesapla(BellekTablo& ekstre);

// The statement's footer balance: the footer sums of Borç and Alacak (as the grid computed
// them over the rows shown; empty or unreadable counts as 0), their difference in cents.
double ekstreFarki(const QVariant& borcToplami, const QVariant& alacakToplami);

// Which window a movement opens, by its kind's text: 1 for exactly "Tediye" or "Tahsilat"
// (the collection window), else 2 when the text contains "Fatura" (the invoice window),
// else 0 (none). Case and blanks count.
HareketTuru HareketTuruBul(const QString& turAdi);

// The customers found for `aranan` in the order a person looks for them: the one whose
// account code is the text first, then those whose code ends in it ("010" finds
// 120.01.010), then the rest; each group by name in Turkish alphabetical order (KOÇ before
// KORKMAZ), then by code. The server's order is not relied on.
void carileriSirala(BellekTablo& cariler, const QString& aranan);

// A window's title with the customer it is about: "<title> — <name> (<code>)". Branches of
// one firm share its name; the code tells them apart. Without a name, the title alone.
QString cariliBaslik(const QString& baslik, const QString& cariAdi, const QString& cariKod);

// The "Siparişi Alanın Notu" text: the order taker's note, and under it, when the
// salesperson's note is not blank, a separator, "Satıcı Notu:" and the note as it came.
QString alaninNotu(const QString& bizimMesaj, const QString& saticiNotu);

// The price dialog's net price: the price less the discount in percent (none at 0 or
// below). No rounding: the display's format rounds.
double netFiyat(double fiyat, double iskonto);
// The price with VAT at the line's own rate (a line without a rate: 18 %).
double kdvDahilFiyat(double net, std::optional<double> kdvOrani);
// A discount rate within 0 to 100: outside values go to the nearer bound.
double iskontoSinirla(double iskonto);

// "Bakiye Değiştir": what may still be delivered of a line (ordered less delivered, whole
// pieces, at most the dialog's 1000), and the refusal of a new balance outside 1 to that;
// empty when `yeni` is acceptable.
int teslimEdilecek(double miktar, double teslimedilen);
QString yeniBakiyeHatasi(int yeni, int teslimEdilecek);

// "Fiyat Değiştir": the question asked once before a price is saved that is 0 or more than
// ten times (or under a tenth of) the line's price; empty when none is needed.
QString fiyatOnaySorusu(double eskiFiyat, double yeniFiyat);

// The file a report is stored as: "rapor" + (report number + customer number) + ".pdf".
QString raporDosyaAdi(int raporno, int carino);
// How a report fetch ended.
enum class RaporSonucu { Kaydedildi, Bos, Eksik, PdfDegil, SunucuHatasi, DosyaHatasi, BaglantiYok };
// A report is stored only when the whole announced size came (`alinan` bytes, the first of
// them `basi`, the last `sonu`) and it is a whole PDF document: it starts with "%PDF-" and
// ends with "%%EOF" (line ends after it allowed), so that one cut short whose announced
// size agrees is not taken for whole.
RaporSonucu raporDurumu(const QByteArray& basi, const QByteArray& sonu, qint64 alinan,
                        qint64 duyurulanBoyut);
inline bool raporGecerli(const QByteArray& basi, const QByteArray& sonu, qint64 alinan,
                         qint64 duyurulanBoyut) {
    return raporDurumu(basi, sonu, alinan, duyurulanBoyut) == RaporSonucu::Kaydedildi;
}
// What the user is told when a report was not stored (`hata`: the server's text); empty for
// a stored one.
QString raporMesaji(RaporSonucu sonuc, const QString& hata);

}  // namespace velmora
