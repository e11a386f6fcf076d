#include "yerel.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace velmora {

QLocale programYerelAyari(const QLocale& sistem) {
    if (sistem.language() == QLocale::C) return QLocale(QLocale::Turkish, QLocale::Turkey);
    return sistem;
}

namespace {
// Qt's Turkish calls the Enter key "Dönüş" (Return) and "Giriş" (the keypad's); the key
// reads "Enter" on Turkish keyboards, and menus name it so. Asked before qtbase's.
class TusAdlari : public QTranslator {
  public:
    using QTranslator::QTranslator;
    QString translate(const char* baglam, const char* kaynak, const char*, int) const override {
        if (qstrcmp(baglam, "QShortcut") == 0 &&
            (qstrcmp(kaynak, "Return") == 0 || qstrcmp(kaynak, "Enter") == 0))
            return QStringLiteral("Enter");
        return {};
    }
    bool isEmpty() const override { return false; }
};
}  // namespace

bool YerelAyarlariKur(QCoreApplication& uygulama) {
    QLocale::setDefault(programYerelAyari());
    auto* ceviri = new QTranslator(&uygulama);
    const QString yer = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // qtbase carries the dialogs' and the shortcuts' texts.
    if (!ceviri->load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"),
                      QStringLiteral("_"), yer)) {
        delete ceviri;
        return false;
    }
    uygulama.installTranslator(ceviri);
    // Installed last, so asked first.
    uygulama.installTranslator(new TusAdlari(&uygulama));
    return true;
}

QCollator turkceSiralayici() {
    QCollator t(QLocale(QLocale::Turkish, QLocale::Turkey));
    t.setNumericMode(false);
    return t;
}

}  // namespace velmora
