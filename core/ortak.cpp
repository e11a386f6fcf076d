/*
 * Turns doubles into amounts exact to the cent, answers small questions about a table, guards text
 * entry and finds the folders and program for documents. Amounts follow one path: kurusOlarak
 * picks the whole cents from the decimal digits, Yuvarla divides them back and SayiBicimle prints
 * that, so a shown amount and a sum in cents round alike. The two edit helpers work through signal
 * connections that last as long as the edit.
 */
#include "ortak.h"
#include "ortam.h"

#include <algorithm>

#include <charconv>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTextCursor>
#include <QUrl>
#include <cmath>
#include <memory>
#include <utility>

namespace velmora {

std::optional<qint64> kurusOlarak(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    if (x == 0) return 0;
    // 15 significant digits absorb the error of the arithmetic that made x (0.145 * 3 is
    // 0.43499999999999994 in binary). From 1e12 on they no longer reach below the cents;
    // there the shortest digits that read back as x do, as the double holds nothing finer.
    // (Written without allocating: totals add this up for every line of a cart.)
    char e[32];
    // Fourteen decimals after the leading digit make the 15 digits: 0.145 * 3 becomes
    // 4.35000000000000e-01, so the lost half cent is back.
    auto son = std::to_chars(e, e + sizeof e, std::fabs(x), std::chars_format::scientific, 14);
    auto ussuOku = [&] {
        // from_chars takes a minus sign but no plus, so the plus of "e+12" is stepped over.
        const char* us = std::find(e, son.ptr, 'e');
        int ussu = 0;
        std::from_chars(us + 1 + (us[1] == '+' ? 1 : 0), son.ptr, ussu);
        return std::pair{us, ussu};
    };
    auto [us, ussu] = ussuOku();
    // Up to exponent 11 the cents take at most 14 digits, which leaves the fifteenth to round by.
    if (ussu + 3 >= 15) {
        if (std::fabs(x) > kEnBuyukTutar) return std::nullopt;
        son = std::to_chars(e, e + sizeof e, std::fabs(x), std::chars_format::scientific);
        std::tie(us, ussu) = ussuOku();
    }
    char rakamlar[20];
    int boy = 0;
    for (const char* c = e; c < us; ++c)
        if (*c != '.') rakamlar[boy++] = *c;
    // The first k digits are the integer part of |x| * 100; the next one rounds, half up.
    const int k = ussu + 3;
    if (k < 0) return 0;
    qint64 n = 0;
    // The shortest form can have fewer digits than k: 1e12 is written "1e+12", so k is 15 and 14
    // zeros are filled in. For 1.005, k is 3: n becomes 100 and the following 5 makes it 101.
    for (int i = 0; i < k; ++i)
        n = n * 10 + (i < boy ? rakamlar[i] - '0' : 0);
    if (k < boy && rakamlar[k] >= '5') ++n;
    return x < 0 ? -n : n;
}

double Yuvarla(double x) {
    if (x == 0) return 0.0;
    const auto kurus = kurusOlarak(x);
    // Beyond the largest amount the double holds no cents to round.
    return kurus ? static_cast<double>(*kurus) / 100.0 : x;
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

// Stops at the first match, so of several chosen rows the first becomes current. An empty table or
// one without SEC is left where it stands.
bool SeciliVar(BellekTablo& tablo) {
    if (!TabloDolu(tablo)) return false;
    const int sec = tablo.sutunBul(u"SEC");
    if (sec < 0) return false;
    for (tablo.ilk(); !tablo.son(); tablo.sonraki())
        if (tablo.tamsayi(tablo.gecerliSatir(), sec) == 1) return true;
    return false;
}

void MetinSiniriKoy(QPlainTextEdit* kutu, int azami,
                    std::function<qsizetype(const QString&)> uzunluk, QLabel* kalanEtiketi) {
    if (!uzunluk) uzunluk = [](const QString& t) { return t.size(); };
    struct Durum {
        QString gecerli;
        int imlec = 0;
        bool geriAliniyor = false;
    };
    // Shared, because the connection keeps its own copy of the lambda and both must see one state.
    auto d = std::make_shared<Durum>();
    auto yaz = [kutu, azami, uzunluk, kalanEtiketi, d] {
        if (d->geriAliniyor) return;
        const QString metin = kutu->toPlainText();
        const qsizetype n = uzunluk(metin);
        if (n > azami) {
            // Past the limit: back to the last text that was within it, nothing cut silently.
            d->geriAliniyor = true;
            kutu->setPlainText(d->gecerli);
            QTextCursor c = kutu->textCursor();
            c.setPosition(std::min<int>(d->imlec, static_cast<int>(d->gecerli.size())));
            kutu->setTextCursor(c);
            d->geriAliniyor = false;
            QApplication::beep();
        } else {
            d->gecerli = metin;
            d->imlec = kutu->textCursor().position();
        }
        if (kalanEtiketi)
            kalanEtiketi->setText(
                QStringLiteral("Kalan: %1 karakter").arg(azami - uzunluk(kutu->toPlainText())));
    };
    QObject::connect(kutu, &QPlainTextEdit::textChanged, kutu, yaz);
    // Records the starting text as the first valid one and fills the label. A starting text past
    // the limit has nothing to go back to and is emptied.
    yaz();
}

void BuyukHarfZorla(QLineEdit* e) {
    // textEdited is not emitted by setText, so the correction does not call itself; setText moves
    // the cursor to the end, hence the restored position.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        const QString b = t.toUpper();
        if (b == t) return;
        const int konum = e->cursorPosition();
        e->setText(b);
        e->setCursorPosition(konum);
    });
}

bool BelgeyiAc(const QString& yol) {
    if (const auto ac = ortam().belgeAc) {
        ac(yol);
        return true;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(yol));
}

QString acilamadiMetni(const QString& yol) {
    return QStringLiteral("Dosya kaydedildi: %1 — açacak program bulunamadı.")
        .arg(QDir::toNativeSeparators(yol));
}

QString BelgelerKlasoru() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString MasaustuKlasoru() {
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString IndirmeKlasoru() {
    const QString masaustu = MasaustuKlasoru();
    if (masaustu.isEmpty()) return {};
    const QString ev = QDir::homePath();
    // Both paths are cleaned so that a trailing slash cannot hide that they are the same folder.
    if (QDir::cleanPath(QDir(masaustu).absolutePath()) != QDir::cleanPath(ev)) return masaustu;
    const QString belgeler = BelgelerKlasoru();
    return QDir(belgeler.isEmpty() ? ev : belgeler).filePath(QStringLiteral("Velmora"));
}

QString AyarKlasoru() {
    const QString yol =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .filePath(QStringLiteral("dorvani"));
    QDir().mkpath(yol);
    return yol;
}

}  // namespace velmora
