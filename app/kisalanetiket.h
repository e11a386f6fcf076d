#pragma once

#include <QLabel>

namespace velmora {

// A one-line label that, where its text does not fit, shows it cut with "…" and offers the
// whole text as its tooltip. text() stays the whole text. Off, it is a plain label that
// wraps.
class KisalanEtiket : public QLabel {
  public:
    using QLabel::QLabel;
    void setKisalt(bool evet);
    bool kisalt() const { return kisalt_; }
    // The text as drawn (cut or whole).
    QString gorunenMetin() const;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    QSize minimumSizeHint() const override;

  private:
    void ipucuYaz();
    bool kisalt_ = false;
};

}  // namespace velmora
