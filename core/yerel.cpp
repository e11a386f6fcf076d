#include "yerel.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace velmora {

QLocale programYerelAyari(const QLocale& sistem) {
    if (sistem.language() == QLocale::C) return QLocale(QLocale::Turkish, QLocale::Turkey);
    return sistem;
}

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
    return true;
}

QCollator turkceSiralayici() {
    QCollator t(QLocale(QLocale::Turkish, QLocale::Turkey));
    t.setNumericMode(false);
    return t;
}

}  // namespace velmora
