#pragma once

#include <QDialog>
#include <QImage>
#include <memory>

#include "baglantiu.h"
#include "yukleme.h"

class QLabel;
class QPushButton;

namespace velmora {

class EtkinlikGostergesi;
class SunucuBaglantisi;
struct OturumAnligi;

// One advertisement as a load brings it.
struct Reklam {
    QString baslik, arama;
    QImage resim;  // null when the record or its JPEG did not come
    bool kayitVar = false;
};

// The opening advertisements: one at a time in a caption-less window, paged with two
// buttons or the arrow keys (one load at a time); any other key closes it. A click on the
// picture closes it with OK when the advertisement leads somewhere (`arama`).
class Tacilisreklam : public QDialog {
    Q_OBJECT
  public:
    explicit Tacilisreklam(QWidget* ust = nullptr);
    ~Tacilisreklam() override;

    // A clone of `bag` kept for the window's life, a copy of the login record; the first
    // advertisement starts loading.
    void Ac(const SunucuBaglantisi& bag, const TSonucBilgisi& bilgi);
    void REsimGoster(int n);
    void Button1Click();  // previous
    void Button2Click();  // next
    void cxImage1Click();
    bool yukleniyor() const { return yukleniyor_; }

    // The background step: the current count and advertisement `n` (from 1).
    static YuklemeSonucu ReklamAl(OturumAnligi& anlik, int n, int& adet, Reklam& reklam);

    QLabel* Label1;    // title
    QLabel* cxImage1;  // picture
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button1xxx;  // "Kapat"
    EtkinlikGostergesi* gifstokara;
    QLabel* Label2;  // "sirasi / adet"

    int sirasi = 1;
    int adet = 0;
    QString arama;

  signals:
    // A load has ended, shown or not.
    void yuklendi();

  protected:
    void keyPressEvent(QKeyEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    void konumYaz();
    std::shared_ptr<OturumAnligi> anlik_;
    bool yukleniyor_ = false;
};

}  // namespace velmora
