#pragma once

#include <QTimer>
#include <QWidget>

namespace velmora {

// A small turning activity indicator, hidden while idle.
class EtkinlikGostergesi : public QWidget {
    Q_OBJECT
  public:
    explicit EtkinlikGostergesi(QWidget* ust = nullptr);
    void GosterAnim();   // shows and starts it
    void GizleDurdur();  // hides and stops it
    bool calisiyor() const { return zamanlayici_.isActive(); }
    QSize sizeHint() const override { return {28, 33}; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QTimer zamanlayici_;
    int adim_ = 0;
};

}  // namespace velmora
