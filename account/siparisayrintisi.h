#pragma once

#include <QDialog>
#include <vector>

#include "baglantiu.h"
#include "bellektablo.h"
#include "tutarlar.h"

class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace velmora {

class IzgaraGorunumu;
struct KolonTanimi;
struct OzetTanimi;

// The lines of an order as the detail window shows them, with their width weights.
std::vector<KolonTanimi> siparisSatiriKolonlari();
// The order-line history's columns: those of the order lines with its own differences.
std::vector<KolonTanimi> tumSiparisKolonlari();

// The footer of order lines: the row count under the order date, the sums of the ordered
// and the remaining quantities.
std::vector<OzetTanimi> satirOzetleri();

// "Genel Toplam:" of the order detail: two integer digits at least (5 shows as 05,00).
QString ikiHaneliTutar(double tutar);

// The bottom of an order window: "Sipariş Bilgileri", the two notes, the "Tutar" block and
// the buttons, under the system's control names. The order windows derive from it.
struct SiparisAltAlani {
    QLabel *_sipdurun, *_teslimcinsi, *_kargocinsi, *_kargo, *_veren;
    QPlainTextEdit *_sizin, *_bizim;
    QLabel *aratoplaml, *indiriml, *nettutarl, *vergil, *geneltoplaml;
    QPushButton* Button1;  // "Kapat"
    QPushButton* Button2;  // "Excel Kaydet"

    // Builds it in `pencere`; notes no higher than `notYuksekligi` (0: as high as they like).
    QHBoxLayout* altAlaniKur(QDialog* pencere, int notYuksekligi = 0);
    // The order's footer texts, the salesperson's note under the taker's.
    void dipYaz(const TSiparisDipAyrinti& dip);
    void toplamYaz(const ToplamBlogu& toplam);
};

// "Sipariş Ayrıntısı": the lines of one order, its totals and its footer texts.
class Tayrinti_siparis : public QDialog, public SiparisAltAlani {
    Q_OBJECT
  public:
    explicit Tayrinti_siparis(QWidget* ust = nullptr);

    BellekTablo sepet{QStringLiteral("sepet")};
    TSiparisDipAyrinti asagi;

    IzgaraGorunumu* cxGrid2;

    // The lines are in `sepet` and the footer in `asagi`: totals, footer texts, size.
    void SepetHesapla();
    void cxGrid2Resize();

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    void SiparisBilgileriYaz();
};

// "Sipariş Hareketleri": every ordered line of the account, or those of one part.
class Ttumsiparisler : public QDialog {
    Q_OBJECT
  public:
    explicit Ttumsiparisler(QWidget* ust = nullptr);

    BellekTablo bakiyesepet{QStringLiteral("bakiyesepet")};
    int stokno = 0;
    IzgaraGorunumu* cxGrid1;
    QPushButton* Button1;  // "Kapat"
    QPushButton* Button2;  // "Excel Kaydet"

    // The columns a customer type sees: ELDEKI for salespeople, no DURUM for type 3.
    void musteriTipineUyarla(int tip);
    // The table is filled: show it.
    void Getir();
    void Goster();
};

}  // namespace velmora
