/*
 * Turns server names, texts, sizes and file paths into file names, status lines, verdicts and
 * messages, with nothing kept between calls except constant tables built on first use.
 * guvenliDosyaAdi reduces a server's name to one path component, and siradakiAd numbers such a
 * name when it is taken. metinSatirlari yields the kind of line list that virgulluMetin joins.
 * calistirilabilirDosya is the one function here that reads the disk, so the file has to be fully
 * written before it is asked.
 */
#include "dosyakurallari.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>

namespace velmora {

std::optional<QString> guvenliDosyaAdi(const QString& sunucuAdi) {
    // lastIndexOf gives -1 for a separator that is absent, so a plain name is kept whole by
    // mid(0). In "a/b\c.pdf" the later separator wins and "c.pdf" remains; a name that ends in a
    // separator becomes empty and is refused below.
    const qsizetype ayrac =
        std::max(sunucuAdi.lastIndexOf(QLatin1Char('/')), sunucuAdi.lastIndexOf(QLatin1Char('\\')));
    QString ad = sunucuAdi.mid(ayrac + 1);
    for (QChar c : ad)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control)
            return std::nullopt;
    // "..", "." and "belge. " end up empty; Windows drops trailing dots and blanks too.
    while (!ad.isEmpty() && (ad.endsWith(QLatin1Char('.')) || ad.endsWith(QLatin1Char(' '))))
        ad.chop(1);
    // The loop above drops only dots and ordinary blanks; a name made of other white space, such
    // as no-break spaces, is caught here.
    if (ad.trimmed().isEmpty()) return std::nullopt;
    // A device name counts only when it is the whole name or is followed by a dot: "con.txt"
    // matches, "console.txt" does not.
    static const QRegularExpression kAygit(
        QStringLiteral("^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9])(\\..*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    // This has to follow the trimming: "NUL." has become "NUL" by now and so turns into "_NUL".
    if (ad.startsWith(QLatin1Char('.')) || kAygit.match(ad).hasMatch()) ad.prepend(u'_');
    // Measured in UTF-8 and after the prefix, so a 255-byte name that gained a "_" is refused, and
    // so are 128 letters "ş" of two bytes each.
    if (ad.toUtf8().size() > 255) return std::nullopt;
    return ad;
}

QString siradakiAd(const QString& ad, int n) {
    // For n = 2, "rapor.pdf" gives "rapor (2).pdf" and "a.tar.gz" gives "a.tar (2).gz". A dot at
    // position 0 starts no extension, so there the number goes to the end.
    if (n <= 1) return ad;
    const qsizetype nokta = ad.lastIndexOf(QLatin1Char('.'));
    const QString ek = QStringLiteral(" (%1)").arg(n);
    return nokta > 0 ? ad.left(nokta) + ek + ad.mid(nokta) : ad + ek;
}

QString aktarimBilgisi(qint64 alinan, qint64 boyut, const QLocale& yerel) {
    // An unknown or zero size shows 0 percent instead of dividing by zero. 1048576 of 3145728
    // bytes gives 33, and in a Turkish locale "1,00/3,00 Mb".
    const qint64 yuzde = boyut > 0 ? alinan * 100 / boyut : 0;
    QLocale l = yerel;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    constexpr double kMb = 1024.0 * 1024.0;
    return QStringLiteral("Bilgi: %") + QString::number(yuzde) + QStringLiteral("  İndirilen: ") +
           l.toString(alinan / kMb, 'f', 2) + QLatin1Char('/') + l.toString(boyut / kMb, 'f', 2) +
           QStringLiteral(" Mb");
}

// Three tests in turn, and one hit is enough: the extension without regard to case, the first
// bytes, then the content type. A file that cannot be opened still goes through the last test.
bool calistirilabilirDosya(const QString& yol) {
    static const QStringList kUzantilar = {
        "exe", "com", "scr", "msi", "bat", "cmd",     "ps1",      "vbs",     "vbe", "js",  "jse",
        "wsf", "hta", "cpl", "pif", "lnk", "jar",     "sh",       "bash",    "zsh", "csh", "ksh",
        "run", "bin", "py",  "pl",  "rb",  "desktop", "appimage", "command", "deb", "rpm"};
    const QFileInfo bilgi(yol);
    if (kUzantilar.contains(bilgi.suffix(), Qt::CaseInsensitive)) return true;
    QFile f(yol);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray bas = f.read(4);
        // Four bytes cover the longest of these signatures; a shorter file simply fails to match.
        // The ELF literal is split because the hexadecimal escape would otherwise take the "E" as
        // one more digit.
        if (bas.startsWith("#!") ||
            bas.startsWith("\x7f"
                           "ELF") ||
            bas.startsWith("MZ"))
            return true;
    }
    static const char* kTurler[] = {"application/x-executable",
                                    "application/x-sharedlib",
                                    "application/x-shellscript",
                                    "application/x-desktop",
                                    "application/x-ms-dos-executable",
                                    "application/x-msdownload",
                                    "application/x-msi",
                                    "application/javascript",
                                    "text/javascript",
                                    "application/x-java-archive",
                                    "application/x-perl",
                                    "text/x-python",
                                    "application/x-appimage",
                                    "application/x-bat",
                                    "application/vnd.debian.binary-package"};
    const QMimeType tur = QMimeDatabase().mimeTypeForFile(yol);
    // inherits() holds for the type itself and for its ancestors, so a type derived from a listed
    // one needs no entry of its own.
    for (const char* t : kTurler)
        if (tur.inherits(QLatin1String(t))) return true;
    return false;
}

// The lines a, b c and say "x" become a,"b c","say ""x""". An empty line is not quoted and leaves
// nothing between its commas.
QString virgulluMetin(const QStringList& satirlar) {
    QStringList parcalar;
    parcalar.reserve(satirlar.size());
    for (const QString& s : satirlar) {
        bool tirnak = false;
        for (QChar c : s)
            if (c.unicode() <= 0x20 || c == QLatin1Char(',') || c == QLatin1Char('"') ||
                c.unicode() == 0x7f) {
                tirnak = true;
                break;
            }
        if (!tirnak) {
            parcalar << s;
            continue;
        }
        QString t = s;
        t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        parcalar << QLatin1Char('"') + t + QLatin1Char('"');
    }
    return parcalar.join(QLatin1Char(','));
}

QStringList metinSatirlari(const QString& metin) {
    // Without this, split() would return one empty line for an empty text.
    if (metin.isEmpty()) return {};
    QString t = metin;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList satirlar = t.split(QLatin1Char('\n'));
    // "a\r\nb\n" splits into "a", "b" and an empty piece, which is dropped here. Only one piece
    // goes, so "a\n\n" keeps its empty second line.
    if (t.endsWith(QLatin1Char('\n'))) satirlar.removeLast();
    return satirlar;
}

// The subject is checked first, so when both are blank the answer is Baslik; Konu reports the
// blank body.
MailEksigi mailEksigi(const QString& baslik, const QString& govde) {
    if (baslik.trimmed().isEmpty()) return MailEksigi::Baslik;
    if (govde.trimmed().isEmpty()) return MailEksigi::Konu;
    return MailEksigi::Yok;
}

// The table is built on the first call and shared by later ones, so the reference stays good. Only
// the pointer in ad is stored, which is why the names are string literals.
const std::vector<ZorunluAlan>& zorunluAlanlar() {
    static const std::vector<ZorunluAlan> alanlar = {
        {"firmaadi", QStringLiteral("Firma Adı boş olamaz !")},
        {"adres1", QStringLiteral("Adres boş olamaz !")},
        {"ilce", QStringLiteral("İlçe Adı boş olamaz !")},
        {"sehir", QStringLiteral("Şehir Adı boş olamaz !")},
        {"telefon", QStringLiteral("Telefon  boş olamaz !")},
        {"yetkili", QStringLiteral("Yetkili  boş olamaz !")},
        {"kullaniciadi", QStringLiteral("Kullanıcı  boş olamaz !")},
        {"sifre", QStringLiteral("Şifre  boş olamaz !")},
        {"mail", QStringLiteral("Mail  boş olamaz !")}};
    return alanlar;
}

}  // namespace velmora
