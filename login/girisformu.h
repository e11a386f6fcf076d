#pragma once

#include <QDialog>
#include <atomic>
#include <memory>

#include "girismantigi.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora {

class EtkinlikGostergesi;
class SunucuBaglantisi;

// The login window: name and password, "Beni hatırla", "Giriş" and "Vazgeç". Accepted
// (OK) when the login record is complete and the user may work.
class Tgirisform : public QDialog {
    Q_OBJECT
  public:
    Tgirisform(SunucuBaglantisi& bagim, TSonucBilgisi& bilgim, QWidget* ust = nullptr);
    ~Tgirisform() override;

    QLabel* Image1;
    QLabel* RxLabel1;
    QLabel* Label1;
    QLineEdit* adi;
    QLabel* Label2;
    QLineEdit* sifre;
    QCheckBox* benihatirla;
    QPushButton* Button1;
    QPushButton* Button2;
    EtkinlikGostergesi* RxGIFAnimator1;

    GirisMantigi& mantik() { return *mantik_; }
    bool girisSuruyor() const { return suruyor_; }

    void Button1Click();  // "Giriş"
    void Button2Click();  // "Vazgeç": ends the program

  signals:
    // A login attempt ended and the window is idle again (for tests).
    void girisBitti();

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void reject() override;

  private:
    void Devamet(const QString& disAdres);
    void girisTamamlandi(bool basarili);
    void hatali();
    void bosta();

    SunucuBaglantisi& bagim_;
    TSonucBilgisi& bilgim_;
    std::unique_ptr<GirisMantigi> mantik_;
    bool suruyor_ = false;
    std::shared_ptr<std::atomic<bool>> iptal_;
};

}  // namespace velmora
