#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

#include "hizlisiparis.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace velmora {

class Oturum;

// "Hızlı Sipariş": a list pasted or opened from a file, each line's part found in the
// background (a few at a time, each on a connection of its own) and shown as it is found,
// then the chosen lines put into the cart in one go. Results asked for another customer
// than the one now shown are dropped and the list looked up again.
class THizliSiparis : public QDialog {
    Q_OBJECT
  public:
    // What the window needs of the cart: the cart as loaded (read only once `sepetHazir`
    // said so) and its reload after the lines went.
    struct Sepet {
        std::function<void(std::function<void(bool)> sonra)> sepetHazir;
        std::function<const BellekTablo*()> tablo;
        std::function<void()> yenile;
    };
    THizliSiparis(QWidget* ust, Oturum& oturum, Sepet sepet);
    ~THizliSiparis() override;

    // How many look-ups run at once.
    static constexpr int kAyniAnda = 4;

    QPlainTextEdit* metinKutusu;
    QPushButton *bulDugmesi, *dosyaDugmesi, *ekleDugmesi, *kapatDugmesi;
    QTableWidget* onizleme;
    QProgressBar* ilerleme;
    QLabel* durumEtiketi;

    // The list to look up: a pasted text / a file (its failure said in a message).
    void metniYukle(const QString& metin);
    bool dosyaYukle(const QString& yol);
    // Lines read from the list, and how far the look-up is.
    int satirSayisi() const { return static_cast<int>(girdiler_.size()); }
    int cozulen() const { return cozulen_; }
    const HizliCozum* cozum(int satir) const;
    // The part chosen for a line (none while the user has to choose); choosing one (-1:
    // none) as the line's drop-down does.
    HizliSecim secim(int satir) const;
    void sec(int satir, int secenek);
    // "Sepete Ekle".
    void sepeteEkle();
    bool ekleniyor() const { return ekleniyor_; }

  signals:
    void satirCozuldu(int satir);
    void hepsiCozuldu();
    void eklemeBitti();

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void done(int sonuc) override;

  private:
    struct Satir;
    void basla();
    void sonrakileriBaslat();
    void satiriYaz(int satir);
    void birlesmeleriYaz();
    void dugmeleriAyarla();
    QString satirDurumu(int satir) const;  // the preview's "Durum"
    Oturum& oturum_;
    Sepet sepet_;
    std::vector<HizliGirdi> girdiler_;
    std::vector<std::unique_ptr<Satir>> satirlar_;
    std::size_t siradaki_ = 0;
    int calisan_ = 0, cozulen_ = 0;
    quint64 nesil_ = 0;  // raised with each new list: older results are dropped
    bool ekleniyor_ = false;
};

}  // namespace velmora
