#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace velmora {

// The rules of documents, the program update, mail and requests, without widgets.

// ---- documents ------------------------------------------------------------------------

// The name a downloaded document is saved under, from the name the server gave: its last
// path component ("/" and "\" both separate), trailing dots and blanks removed, and a "_"
// before a name that starts with a dot (no hidden file such as ".profile") or names a device
// ("CON", "NUL", "COM1", "LPT1"..., with any extension). None for a name that is empty after
// that, one with a control character or one longer than 255 bytes: never used.
std::optional<QString> guvenliDosyaAdi(const QString& sunucuAdi);

// The n-th name tried for `ad` when a file of that name is there already: "ad" for 1, then
// "name (2).ext", "name (3).ext"... (the extension after the last dot, if any).
QString siradakiAd(const QString& ad, int n);

// The status line of a running transfer: "Bilgi: %45  İndirilen: 1,23/2,75 Mb" (whole
// percent, truncated; megabytes of 1024 × 1024 bytes with two decimals in the locale's
// format).
QString aktarimBilgisi(qint64 alinan, qint64 boyut, const QLocale& yerel = QLocale());

// A program or a script, by its name, its first bytes or its content type: saved, but never
// opened with the desktop's program.
bool calistirilabilirDosya(const QString& yol);

// The name of the update's program file in the documents folder.
inline const QString kGuncellemeDosyasi = QStringLiteral("BorvelinVelmora.exe");

// ---- mail and requests ----------------------------------------------------------------

// A mail body as the server takes it: its lines joined with commas, a line with a blank, a
// comma, a double quote or a control character in double quotes (each quote inside
// doubled).
QString virgulluMetin(const QStringList& satirlar);
// The lines of a text as an editor holds them: a line break at the very end ends the last
// line and starts no new one.
QStringList metinSatirlari(const QString& metin);

// The mail window's check: the message for a blank subject or a blank body, else empty.
enum class MailEksigi { Yok, Baslik, Konu };
MailEksigi mailEksigi(const QString& baslik, const QString& govde);

// The request form's required fields, in the order they are checked, and their messages.
struct ZorunluAlan {
    const char* ad;  // the edit's object name
    QString mesaj;
};
const std::vector<ZorunluAlan>& zorunluAlanlar();

}  // namespace velmora
