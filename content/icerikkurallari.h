#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <array>
#include <optional>

namespace velmora {

class BellekTablo;

// The rules of the dealer's content, without widgets.

// The bytes of a picture sent as hexadecimal text: two characters a byte (letters in either
// case), a single character left over at the end one byte of its own value; an empty text no
// bytes. A pair (or the last character) that is not hexadecimal raises std::invalid_argument.
QByteArray HexCoz(const QString& metin);

// Where an announcement or an advertisement leads: nowhere (empty or blanks only), the
// campaign list ("#KAMPANYA#"), the new items ("#YENİ#"), or a stock search for the text as
// it stands. The markers count only exactly as written: with blanks around them or in
// another case they are searched for.
enum class Atlama { Yok, Kampanya, Yeni, Ara };
Atlama atlamaHedefi(const QString& arama);

// The five count captions of the balloons from the last row of BalonGetir's answer, in the
// order cart, new items, campaign items, announcements, balances; none when it has no row.
// The balances figure is written in the general format ("12,5" keeps its fraction).
std::optional<std::array<QString, 5>> balonBasliklari(const BellekTablo& tablo);

// A link of the scrolling text opens only with the http or https scheme.
bool acilabilirBaglanti(const QUrl& adres);

// The scrolling text's markup in the form the rich-text engine draws: STRIKE as its
// strike-through, a FONT's BGCOLOR as its background; everything else as it came.
// Whether the scrolling text is markup, judged over the whole text (a tag or an entity
// anywhere, not only on its first line as Qt::mightBeRichText judges): "&bull;" renders,
// and markup after a line break is markup all the same.
bool kayanYaziIsaretli(const QString& metin);
// The most of a scrolling text that is kept and drawn, in characters; the rest gives way to
// "…" (a text of a million characters once took 2 GB and froze the window for 20 s).
inline constexpr int kEnUzunKayanYazi = 10000;

QString kayanYaziHtml(const QString& html);

// The largest picture or banner accepted; a larger announced size is refused unread.
inline constexpr qint64 kAzamiResimBoyutu = 20LL * 1024 * 1024;

}  // namespace velmora
