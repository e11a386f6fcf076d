#include "ortak.h"

#include <algorithm>

#include <charconv>

#include <QDesktopServices>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QStandardPaths>
#include <QUrl>
#include <cmath>

namespace velmora {

double Yuvarla(double x) {
    if (!std::isfinite(x) || x == 0) return x == 0 ? 0.0 : x;
    // 15 significant digits: d.dddddddddddddde±X (written without allocating: totals add
    // this up for every line of a cart)
    char e[32];
    const auto son =
        std::to_chars(e, e + sizeof e, std::fabs(x), std::chars_format::scientific, 14);
    const char* us = std::find(e, son.ptr, 'e');
    int ussu = 0;
    std::from_chars(us + 1 + (us[1] == '+' ? 1 : 0), son.ptr, ussu);
    char rakamlar[16];
    int boy = 0;
    for (const char* c = e; c < us; ++c)
        if (*c != '.') rakamlar[boy++] = *c;
    // The first k digits are the integer part of |x| * 100.
    const int k = ussu + 3;
    // Fifteen digits reach no further than the cents (1e12 and above): the value is the
    // 15-digit one, whatever the binary value carried beyond it.
    if (k >= boy) {
        double d = 0;
        std::from_chars(e, son.ptr, d);
        return x < 0 ? -d : d;
    }
    if (k < 0) return 0.0;
    qint64 n = 0;
    for (int i = 0; i < k; ++i)
        n = n * 10 + (rakamlar[i] - '0');
    if (rakamlar[k] >= '5') ++n;
    const double sonuc = static_cast<double>(n) / 100.0;
    return x < 0 ? -sonuc : sonuc;
}

QString SayiBicimle(double x) {
    return QLocale().toString(Yuvarla(x), 'f', 2);
}

void SayiBicimlendir(BellekTablo& tablo) {
    for (int c = 0; c < tablo.sutunSayisi(); ++c)
        if (tablo.sutun(c).dbxTuru == dbx::Double) tablo.sutun(c).gorunumBicimi = kSayiBicimi;
}

bool TabloDolu(const BellekTablo& tablo) {
    return tablo.satirSayisi() != 0;
}

bool SeciliVar(BellekTablo& tablo) {
    if (!TabloDolu(tablo)) return false;
    const int sec = tablo.sutunBul(u"SEC");
    if (sec < 0) return false;
    for (tablo.ilk(); !tablo.son(); tablo.sonraki())
        if (tablo.tamsayi(tablo.gecerliSatir(), sec) == 1) return true;
    return false;
}

void BuyukHarfZorla(QLineEdit* e) {
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        const QString b = t.toUpper();
        if (b == t) return;
        const int konum = e->cursorPosition();
        e->setText(b);
        e->setCursorPosition(konum);
    });
}

namespace {
std::function<void(const QString&)> gBelgeAcici;
}

void BelgeyiAc(const QString& yol) {
    if (gBelgeAcici) return gBelgeAcici(yol);
    QDesktopServices::openUrl(QUrl::fromLocalFile(yol));
}

void setBelgeAcici(std::function<void(const QString&)> acici) {
    gBelgeAcici = std::move(acici);
}

QString BelgelerKlasoru() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString MasaustuKlasoru() {
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString AyarKlasoru() {
    const QString yol =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .filePath(QStringLiteral("dorvani"));
    QDir().mkpath(yol);
    return yol;
}

}  // namespace velmora
