#pragma once

#include <QIcon>
#include <QStackedWidget>
#include <QWidget>
#include <vector>

namespace velmora {

// A tab caption "count=title" parsed: the count before the first "=", the title after
// it (at most 100 characters); a caption without "=" is all title with the count 0.
struct TSonuc {
    int sayi = 0;
    QString baslik;
    QString sayiMetni;  // the count as written when it is a positive number, whole or not
};
TSonuc sekmeBasligiCoz(const QString& baslik);

// The tab strip of sPageControl1: tabs 50 high and at least 110 wide with a 32 x 32 icon,
// in as many rows as the width needs, drawn with the count badge. A tab is as wide as its
// caption and badge need: the caption keeps one line break (the same selected or not) and
// the badge sits beside it, never over it.
class SekmeCubugu : public QWidget {
    Q_OBJECT
  public:
    explicit SekmeCubugu(QWidget* ust = nullptr);

    int ekle(const QString& baslik, const QIcon& simge);
    void setBaslik(int i, const QString& baslik);
    QString baslik(int i) const { return sekmeler_[static_cast<std::size_t>(i)].baslik; }
    void setGorunur(int i, bool gorunur);
    bool gorunur(int i) const { return sekmeler_[static_cast<std::size_t>(i)].gorunur; }
    void setAktif(int i);
    int aktif() const { return aktif_; }
    int sayi() const { return static_cast<int>(sekmeler_.size()); }
    // Where tab i lies (empty when hidden), where its caption and its badge are drawn, and
    // the caption's lines.
    QRect sekmeAlani(int i) const;
    QRect yaziAlani(int i) const;
    QRect rozetAlani(int i) const;
    QStringList yaziSatirlari(int i) const;

    static constexpr int kGenislik = 110, kYukseklik = 50;
    // Compact, for low screens: tabs 36 high with a 20 x 20 icon and as narrow as their
    // captions allow, so that every tab fits one row at 1024 pixels.
    static constexpr int kSikiYukseklik = 36, kSikiSimge = 20, kSikiGenislik = 64;
    void setSikisik(bool evet);
    bool sikisik() const { return yukseklik_ == kSikiYukseklik; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {enDar_, yukseklik_}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override;

  signals:
    void aktifDegisti(int i);

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void leaveEvent(QEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent*) override;

  private:
    struct Sekme {
        QString baslik;
        QIcon simge;
        bool gorunur = true;
        QRect alan;
        QStringList satirlar;  // the caption's lines
        int yaziGenisligi = 0, rozetGenisligi = 0;
    };
    void olc(Sekme& s) const;
    QFont kalinYazi() const;
    int genislik(const Sekme& s) const;
    void yerlestir();
    int sekmeAt(QPoint p) const;
    std::vector<Sekme> sekmeler_;
    int yukseklik_ = kYukseklik, simge_ = 32, enDar_ = kGenislik;
    int aktif_ = -1;
    int uzerinde_ = -1;
};

// The page control: the tab strip above a stack of pages. Tells when a page is shown and
// when it is left, as the tabs' show and hide events.
class SekmeSayfalari : public QWidget {
    Q_OBJECT
  public:
    explicit SekmeSayfalari(QWidget* ust = nullptr);

    int sayfaEkle(QWidget* sayfa, const QString& baslik, const QIcon& simge);
    void setBaslik(QWidget* sayfa, const QString& baslik);
    QString baslik(QWidget* sayfa) const;
    void setSayfaGorunur(QWidget* sayfa, bool gorunur);
    bool sayfaGorunur(QWidget* sayfa) const;
    void setAktifSayfa(QWidget* sayfa);
    QWidget* aktifSayfa() const;
    SekmeCubugu* cubuk() const { return cubuk_; }

  signals:
    void sayfaGosterildi(QWidget* sayfa);
    void sayfaGizlendi(QWidget* sayfa);

  private:
    int sira(QWidget* sayfa) const;
    SekmeCubugu* cubuk_;
    QStackedWidget* yigin_;
    std::vector<QWidget*> sayfalar_;
    QWidget* onceki_ = nullptr;
};

}  // namespace velmora
