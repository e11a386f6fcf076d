#pragma once

#include <QDialog>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "baglantiu.h"
#include "bellektablo.h"
#include "izgara.h"
#include "siparisayrintisi.h"
#include "yukleme.h"

class QAction;
class QDoubleSpinBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace velmora {

class SunucuBaglantisi;
class TServerMethods1Client;
struct KolonTanimi;
struct OturumAnligi;

// The open balance lines' columns with their width weights.
std::vector<KolonTanimi> bakiyeKolonlari();

// Where the balances window shows: in the "Bakiyeler" tab, as a window from a popup menu,
// or for another customer from the salesperson's workspace. The columns a customer type
// sees depend on it.
enum class BakiyeKullanimi { Sekme, Pencere, BaskaCari };

// The values of one balance line that the window's operations read.
struct BakiyeSatiri {
    int stokno = 0, sirano = 0, stokharNo = 0, idno = 0;
    double miktar = 0, kalan = 0, teslimedilen = 0, birimfiyat = 0, indirim = 0;
    std::optional<double> kdv;
    QString barkod, aciklama, finishkod, marka, model, eldeki;
};
BakiyeSatiri bakiyeSatiriOku(const BellekTablo& tablo, int satir);

// A quantity as its general text: 2,5 or 10 (the locale's decimal mark, no grouping).
QString genelSayi(double deger);

// "Bakiye Değiştir": the line's data and the new balance, a whole number from 1 up to what
// is still to be delivered; any other value is refused in the dialog with a message.
class Tbakiyedegistir : public QDialog {
    Q_OBJECT
  public:
    explicit Tbakiyedegistir(QWidget* ust = nullptr);
    // The line's texts and quantities; a customer of type 0 does not see the stock on hand.
    void doldur(const BakiyeSatiri& satir, int musteriTipi);

    QLabel *barkod, *adi, *finishkod, *marka, *model;
    QLabel *alinansiparis, *teslimedilen, *elimizde, *eskibakiye;
    QSpinBox* adet;
    QPushButton* Button1;  // "Değiştir"
    QPushButton* Button2;  // "Vazgeç"

    void done(int sonuc) override;

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    int teslimEdilecek_ = 1000;
};

// "Fiyat Değiştir": a new price and discount, with the net and the VAT-inclusive price
// following every change.
class Tfiyatdegistir : public QDialog {
    Q_OBJECT
  public:
    explicit Tfiyatdegistir(QWidget* ust = nullptr);

    QDoubleSpinBox* _fiyat;
    QDoubleSpinBox* _iskonto;  // 0 to 100
    QLabel* LBLNET;
    QLabel* LABELKDV;
    QPushButton* Button1;  // "Değiştir"
    QPushButton* Button2;  // "Vazgeç"
    // The line's VAT rate, for the VAT-inclusive price (none: 18 %).
    std::optional<double> kdvOrani;
    // The line's price before the change: a new price of 0 or more than tenfold away from
    // it is confirmed once before the dialog closes with OK.
    double eskiFiyat = 0;

    void done(int sonuc) override;

    void NetFiyatHesapla();
};

// "Bakiye Siparişler": the open balance lines of one account, the footer of the focused
// line's order, the totals over all lines; delete a balance, change its quantity, and for
// customer type 2 its price. Every call runs in the background on a snapshot of `bagim` and
// `bilgi`; the window's actions are locked meanwhile.
class Tbakiyesiparisler : public QDialog, public SiparisAltAlani {
    Q_OBJECT
  public:
    explicit Tbakiyesiparisler(QWidget* ust = nullptr);
    ~Tbakiyesiparisler() override;

    // Set by the opener before the first load: the connection (not owned) and the login
    // record, or a copy of it carrying another customer.
    SunucuBaglantisi* bagim = nullptr;
    TSonucBilgisi bilgi;
    TSiparisDipAyrinti asagi;
    // Replaced by each load; a grid never reads a table that is gone.
    std::shared_ptr<BellekTablo> bakiyesepet =
        std::make_shared<BellekTablo>(QStringLiteral("bakiyesepet"));

    IzgaraGorunumu* cxGrid2;
    QMenu* PopupMenu1;
    QAction *B1, *B2, *F1;
    QWidget* Panel3;

    // Columns and menu for the window's use and the customer type.
    void kullanimaUyarla(BakiyeKullanimi kullanim, int musteriTipi);
    // Loads the lines in the background, then the totals and the first line's footer.
    void BakiyeAlalim();
    // Left 50, top 50, the screen less 100 wide and 150 high, centred over the owner.
    void Goster();
    bool mesgul() const { return mesgul_; }

    void B1Click();  // "Bakiyeyi Sil"
    void B2Click();  // "Bakiye Değiştir"
    void F1Click();  // "Fiyat Değiştir"
    void KolonlariAyarla();

    // The background steps.
    static YuklemeSonucu BakiyeleriAl(OturumAnligi& anlik, BellekTablo& tablo);
    static YuklemeSonucu SiparisDipAl(OturumAnligi& anlik, int idno, TSiparisDipAyrinti& dip);

  signals:
    // A load has ended (true: the list shows what the server holds).
    void yuklendi(bool tamam);
    // The footer of an order is shown.
    void dipYazildi(int idno);
    // A delete or change has ended, with its messages shown.
    void islemBitti();

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    void TutarlariHesapla();
    void DipBilgileriYaz();
    void odakDegisti();
    void dipAl(int idno);
    void kilitle(bool evet);
    // A change call, then the list reloaded; then `mesaj` (when not empty) and islemBitti.
    // The reloaded list focuses the line `odakSirano` (by its SIRANO) when it is still there.
    void degisiklikGonder(std::function<void(TServerMethods1Client&, OturumAnligi&)> cagri,
                          std::function<void()> mesaj, std::optional<qint64> odakSirano);
    void tabloyuGoster(std::shared_ptr<BellekTablo> tablo,
                       std::optional<qint64> odakSirano = std::nullopt);

    int tip_ = 0;
    bool mesgul_ = false;
    // The footer: at most one fetch in flight; the order last asked for is the one shown.
    bool dipCalisiyor_ = false;
    int istenenIdno_ = -1;
    std::map<int, TSiparisDipAyrinti> dipler_;  // per order, for the current load
    IzgaraBagi izgaraBagi_;
};

}  // namespace velmora
