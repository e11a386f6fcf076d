#pragma once

#include <QPixmap>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <map>

namespace velmora {

// A rich text that is data only: it loads no picture or file, local or remote (an image of
// the markup stays empty), and runs nothing.
class GuvenliBelge : public QTextDocument {
  public:
    using QTextDocument::QTextDocument;

  protected:
    QVariant loadResource(int tur, const QUrl& ad) override;
};

class KayanYaziYuzeyi;

// The scrolling text along the bottom of the main window: one item of simple inline markup
// moving right to left 1 pixel every 10 ms, endlessly, 100 pixels between the end of the
// text and its next pass. At most kEnUzunKayanYazi characters are kept, drawn from tiles of
// the laid-out text made when in sight (no picture of the whole text is kept). On screen it
// is drawn on a surface of its own, so that the hundred steps a second skip the repaint of
// the window's widgets; the widget itself paints the same for a picture of it. A click on
// a link asks for it to be opened (http and https only).
class KayanYazi : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kAdimMs = 10;
    static constexpr int kAra = 100;

    explicit KayanYazi(QWidget* ust = nullptr);
    ~KayanYazi() override;

    // Stops, removes the item, adds `html` as the one item unless it is blank, starts again.
    void setMetin(const QString& html);
    QString metin() const { return html_; }
    bool ogeVar() const { return !html_.isEmpty(); }
    bool calisiyor() const { return zamanlayici_.isActive(); }
    void durdur() { zamanlayici_.stop(); }
    void baslat();
    // Where the text's start is now, in pixels from the left edge.
    int konum() const { return konum_; }
    // The plain text as it shows (for tests and the accessible name).
    QString gorunenMetin() const { return belge_.toPlainText(); }
    const QTextDocument& belge() const { return belge_; }
    // The link under a point of the widget, empty when none.
    QUrl baglantiAt(const QPoint& nokta) const;

  signals:
    void baglantiTiklandi(const QUrl& adres);

  protected:
    void paintEvent(QPaintEvent* olay) override;
    void mouseMoveEvent(QMouseEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;
    void changeEvent(QEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;

  private:
    friend class KayanYaziYuzeyi;
    // What shows in `alan` (the widget's coordinates), background included.
    void ciz(QPainter& p, const QRect& alan);
    void fareKimildadi(const QPoint& nokta);
    void fareBirakildi(Qt::MouseButton dugme, const QPoint& nokta);
    void olc();
    int ustBosluk() const;
    // The text drawn in tiles of kKaroGenisligi pixels, made when first in sight; at most
    // kEnCokKaro are kept.
    static constexpr int kKaroGenisligi = 512;
    static constexpr std::size_t kEnCokKaro = 8;
    const QPixmap& karo(int sira);
    std::map<int, QPixmap> karolar_;
    QString html_;
    GuvenliBelge belge_;
    int genislik_ = 0, yukseklik_ = 0;  // the laid-out text's size; 0 for none
    QTimer zamanlayici_;
    int konum_ = 0;
    KayanYaziYuzeyi* yuzey_;
    QWidget* yuzeyKabi_;
};

}  // namespace velmora
