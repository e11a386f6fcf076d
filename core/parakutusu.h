#pragma once

#include <QDoubleSpinBox>
#include <QLocale>

namespace velmora {

// A typed amount with its decimal mark as the user meant it: where the locale's decimal mark
// is not the point, one point followed by one or two digits at the end (and no decimal mark)
// cannot be a thousands separator, so it is taken as the decimal mark ("1234.56" is
// 1234,56; "1.234" stays one thousand two hundred and thirty-four). Any suffix stays.
QString ondalikIsaretiniDuzelt(const QString& metin, const QLocale& yerel);

// An amount box that reads a typed point as above.
class ParaKutusu : public QDoubleSpinBox {
    Q_OBJECT
  public:
    using QDoubleSpinBox::QDoubleSpinBox;

    QValidator::State validate(QString& metin, int& konum) const override;
    double valueFromText(const QString& metin) const override;
};

}  // namespace velmora
