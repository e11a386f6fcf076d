#pragma once

#include <QTextDocument>
#include <QTimer>
#include <QWidget>

namespace velmora {

// The scrolling text: one item of simple HTML-like markup moving from right to left.
class KayanYazi : public QWidget {
    Q_OBJECT
  public:
    explicit KayanYazi(QWidget* ust = nullptr);
    void setMetin(const QString& html);
    QString metin() const { return html_; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QString html_;
    QTextDocument belge_;
    QTimer zamanlayici_;
    double konum_ = 0;
};

}  // namespace velmora
