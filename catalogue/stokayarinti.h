#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>

#include "baglantiu.h"
#include "bellektablo.h"
#include "parcalar.h"

class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace velmora {

class IzgaraGorunumu;
class SunucuBaglantisi;

// The arithmetic of the stock detail dialog, without the dialog: the amount fields hold
// two decimals (a value put in reads back rounded, an exact half away from zero).
struct StokHesabi {
    double adet = 1;
    double birimfiyat = 0, indoran = 0, indtutar = 0, kdvdahiltutar = 0, geneltutar = 0;
    double kdvoran = 0;     // VAT rate in percent
    double kdvlifiyat = 0;  // VAT-inclusive net unit price for the line total when shown

    // geneltutar: the line total with VAT as the server works it out (satirTutarlari), or
    // Yuvarla(adet x kdvlifiyat) when no price is known.
    void TutarHesapla();
    // The net unit price, the VAT-inclusive unit price and the line total from price,
    // discount and VAT, rounded as the server rounds the line.
    void FiyatHesapla();
    static double alan(double deger);  // what an amount field reads back
};

// "Sepete Ekle": a part's quantity, price and discount before it goes into the cart, with
// its picture downloaded in the background.
class Tstokayarinti : public QDialog {
    Q_OBJECT
  public:
    explicit Tstokayarinti(QWidget* ust = nullptr);
    ~Tstokayarinti() override;

    int _stokno = 0;
    const SunucuBaglantisi* _bag = nullptr;
    double kdvoran = 0;
    double kdvlifiyat = 0;

    QLabel *barkod, *adi, *finishkod, *marka, *model, *indirimoran;
    QLabel* Image1;
    QProgressBar* ProgressBar1;
    QSpinBox* adet;
    QDoubleSpinBox *birimfiyat, *indoran, *indtutar, *kdvdahiltutar, *geneltutar;
    QPushButton *ParcaliTus1, *ParcaliTus2;

    // The part's equivalents, loaded in the background once the dialog shows (it never waits
    // for them) from `oemler` with this login's prices; Enter or a double-click on one ends
    // the dialog with kMuadilSecildi and the row in `muadiller()`.
    static constexpr int kMuadilSecildi = 2;
    void muadilleriGoster(const QStringList& oemler, const TSonucBilgisi& bilgi);
    IzgaraGorunumu* muadilIzgarasi = nullptr;
    const std::shared_ptr<BellekTablo>& muadiller() const { return muadiller_; }
    int secilenMuadil() const { return secilenMuadil_; }

    // Makes the unit price and the discount editable (customer types 1 and 2).
    void setDuzenlenebilir(bool evet);
    void TutarHesapla();
    void FiyatHesapla();
    // The picture: whether one replaced the placeholder (for tests).
    bool resimGeldi() const { return resimGeldi_; }

  signals:
    void resimBitti();
    void muadillerBitti();

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void done(int sonuc) override;

  private:
    void ResimGoster();
    void MuadilleriYukle();
    QStringList oemler_;
    TSonucBilgisi muadilBilgisi_;
    std::shared_ptr<BellekTablo> muadiller_ =
        std::make_shared<BellekTablo>(QStringLiteral("muadiller"));
    int secilenMuadil_ = -1;
    StokHesabi hesap() const;
    void yaz(const StokHesabi& h);
    std::shared_ptr<std::atomic<bool>> iptal_;
    bool resimBasladi_ = false;
    bool resimGeldi_ = false;
};

}  // namespace velmora
