#include "parakutusu.h"

namespace velmora {

QString ondalikIsaretiniDuzelt(const QString& metin, const QLocale& yerel) {
    const QString nokta = QStringLiteral(".");
    if (yerel.decimalPoint() == nokta || metin.contains(yerel.decimalPoint())) return metin;
    const qsizetype yer = metin.indexOf(QLatin1Char('.'));
    if (yer < 0 || metin.indexOf(QLatin1Char('.'), yer + 1) >= 0) return metin;
    // One or two digits after the point, then at most a suffix that holds no digit.
    qsizetype rakam = 0;
    while (yer + 1 + rakam < metin.size() && metin[yer + 1 + rakam].isDigit())
        ++rakam;
    if (rakam < 1 || rakam > 2) return metin;
    for (qsizetype i = yer + 1 + rakam; i < metin.size(); ++i)
        if (metin[i].isDigit()) return metin;
    QString sonuc = metin;
    sonuc.replace(yer, 1, yerel.decimalPoint());
    return sonuc;
}

QValidator::State ParaKutusu::validate(QString& metin, int& konum) const {
    // Judged as it will be read; the text itself stays as typed until it is read (changing it
    // mid-typing would turn the "12.5" of a "12.500,00" on its way into 12,5).
    QString okunacak = ondalikIsaretiniDuzelt(metin, locale());
    int k = konum;
    return QDoubleSpinBox::validate(okunacak, k);
}

double ParaKutusu::valueFromText(const QString& metin) const {
    return QDoubleSpinBox::valueFromText(ondalikIsaretiniDuzelt(metin, locale()));
}

}  // namespace velmora
