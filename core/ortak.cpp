#include "ortak.h"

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
    // 15 significant digits: d.dddddddddddddde±X
    const QString e = QString::number(std::fabs(x), 'e', 14);
    const qsizetype us = e.indexOf(QLatin1Char('e'));
    const int ussu = e.mid(us + 1).toInt();
    QString rakamlar = e.left(us);
    rakamlar.remove(QLatin1Char('.'));
    // The first k digits are the integer part of |x| * 100.
    const int k = ussu + 3;
    // Fifteen digits reach no further than the cents (1e12 and above): the value is the
    // 15-digit one, whatever the binary value carried beyond it.
    if (k >= rakamlar.size()) return x < 0 ? -e.toDouble() : e.toDouble();
    if (k < 0) return 0.0;
    qint64 n = k == 0 ? 0 : rakamlar.left(k).toLongLong();
    if (rakamlar[k].digitValue() >= 5) ++n;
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
