/*
 * Interprets content that arrives as text or as a table row: picture bytes, jump targets, count
 * captions, scrolling markup and links. The functions are independent of each other and keep no
 * state apart from regular expressions compiled once. They differ in how they report bad input:
 * HexCoz throws, balonBasliklari returns no value, and the markup functions leave what they do not
 * recognise as it is.
 */
#include "icerikkurallari.h"

#include <QLocale>
#include <QRegularExpression>
#include <stdexcept>

#include "bellektablo.h"

namespace velmora {

namespace {
// Returns 0 to 15, or -1 for any other character. The plain range tests accept ASCII only, so
// digits of other scripts, which QChar::digitValue would take, are refused.
int onaltilik(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return -1;
}
// Being noreturn, it lets HexCoz go on after its check with digits known to be valid. The message
// quotes the offending piece.
[[noreturn]] void gecersiz(const QString& parca) {
    throw std::invalid_argument(
        QStringLiteral("'%1' geçerli bir onaltılık sayı değil").arg(parca).toStdString());
}
}  // namespace

// "4D5" gives two bytes: 4 * 16 + 13 = 77 from the pair, then 5 from the character left over. The
// extra byte reserved is for that last one.
QByteArray HexCoz(const QString& metin) {
    QByteArray baytlar;
    baytlar.reserve(metin.size() / 2 + 1);
    qsizetype i = 0;
    for (; i + 1 < metin.size(); i += 2) {
        const int ust = onaltilik(metin[i]), alt = onaltilik(metin[i + 1]);
        if (ust < 0 || alt < 0) gecersiz(metin.mid(i, 2));
        baytlar.append(static_cast<char>(ust * 16 + alt));
    }
    if (i < metin.size()) {
        const int tek = onaltilik(metin[i]);
        if (tek < 0) gecersiz(metin.mid(i, 1));
        baytlar.append(static_cast<char>(tek));
    }
    return baytlar;
}

Atlama atlamaHedefi(const QString& arama) {
    if (arama.trimmed().isEmpty()) return Atlama::Yok;
    if (arama == QStringLiteral("#KAMPANYA#")) return Atlama::Kampanya;
    if (arama == QStringLiteral("#YENİ#")) return Atlama::Yeni;
    return Atlama::Ara;
}

std::optional<std::array<QString, 5>> balonBasliklari(const BellekTablo& t) {
    // Column 4 is read below, so a row with fewer than five columns counts as no answer.
    if (t.satirSayisi() == 0 || t.sutunSayisi() < 5) return std::nullopt;
    const int r = t.satirSayisi() - 1;
    // A null count is shown as 0, so the caption always has a number before its "=".
    auto tam = [&](int k) { return QString::number(t.bosDeger(r, k) ? 0 : t.tamsayi(r, k)); };
    QLocale yerel;
    yerel.setNumberOptions(QLocale::OmitGroupSeparator);
    const double bakiye = t.bosDeger(r, 4) ? 0.0 : t.ondalik(r, 4);
    // A last row of 3, null, 2, 1 and 12.5 gives "3=Sepet", "0=Yeni Stoklar", "2=Kampanyalı",
    // "1=Duyurular" and, in a Turkish locale, "12,5=Bakiyeler". Fifteen significant digits drop
    // trailing zeros; a balance of 1e15 or more would switch to exponent form.
    return std::array<QString, 5>{
        tam(0) + QStringLiteral("=Sepet"), tam(1) + QStringLiteral("=Yeni Stoklar"),
        tam(2) + QStringLiteral("=Kampanyalı"), tam(3) + QStringLiteral("=Duyurular"),
        yerel.toString(bakiye, 'g', 15) + QStringLiteral("=Bakiyeler")};
}

bool kayanYaziIsaretli(const QString& metin) {
    // A letter, "/" or "!" must follow the "<", so "a < b" stays plain text. A tag may run over a
    // line break, and an entity needs its semicolon.
    static const QRegularExpression isaret(
        QStringLiteral("<[A-Za-z/!][^<>]*>|&([A-Za-z][A-Za-z0-9]*|#[0-9]+|#[xX][0-9A-Fa-f]+);"));
    return isaret.match(metin).hasMatch();
}

QString kayanYaziHtml(const QString& html) {
    static const QRegularExpression ustu(QStringLiteral("<(/?)strike(\\s*)>"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression font(QStringLiteral("<font\\b[^>]*>"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression zemin(
        QStringLiteral("\\bbgcolor\\s*=\\s*(\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
        QRegularExpression::CaseInsensitiveOption);
    QString sonuc = html;
    // The captured slash is put back, so "</STRIKE>" becomes "</s>". This comes before the FONT
    // search, whose match positions refer to sonuc; from here on sonuc must not change, and the
    // result grows in yeni.
    sonuc.replace(ustu, QStringLiteral("<\\1s>"));
    QString yeni;
    qsizetype son = 0;
    for (auto it = font.globalMatch(sonuc); it.hasNext();) {
        const auto m = it.next();
        QString etiket = m.captured();
        const auto z = zemin.match(etiket);
        if (z.hasMatch()) {
            // Only the group for the quoting style in use has text, so joining the three gives the
            // value. Quotes and semicolons are then removed, because they would end the style
            // attribute or start another declaration in it. "<font bgcolor=red size=3>" becomes
            // "<font style="background-color:red" size=3>".
            QString renk = z.captured(2) + z.captured(3) + z.captured(4);
            renk.remove(QLatin1Char('"')).remove(QLatin1Char(';'));
            etiket.replace(z.capturedStart(), z.capturedLength(),
                           QStringLiteral("style=\"background-color:%1\"").arg(renk));
        }
        yeni += QStringView(sonuc).mid(son, m.capturedStart() - son);
        yeni += etiket;
        son = m.capturedEnd();
    }
    // Adds the rest after the last FONT tag, or the whole text when there was none.
    yeni += QStringView(sonuc).mid(son);
    return yeni;
}

bool acilabilirBaglanti(const QUrl& adres) {
    const QString sema = adres.scheme().toLower();
    // The host test refuses an address that has the right scheme but names no server; a relative
    // link fails for lack of a scheme.
    return adres.isValid() && !adres.host().isEmpty() &&
           (sema == QLatin1String("http") || sema == QLatin1String("https"));
}

}  // namespace velmora
