#pragma once

#include <QDate>
#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

#include "baglantiu.h"
#include "bellektablo.h"
#include "hesapkurallari.h"
#include "izgara.h"
#include "yukleme.h"

class QAction;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

namespace velmora {

class SunucuBaglantisi;
class TServerMethods1Client;
struct KolonTanimi;
struct OturumAnligi;

// The customer list's columns: each header shows the field's name.
std::vector<KolonTanimi> cariKolonlari();

// "Tarih Seç": one or two dates, both starting today.
class Ttarihsec : public QDialog {
    Q_OBJECT
  public:
    explicit Ttarihsec(QWidget* ust = nullptr);
    // Callers that need one date hide the second.
    void tekTarih();

    QLabel *Label1, *Label2;
    QDateEdit *DateTimePicker1, *DateTimePicker2;
    QPushButton* Button1;  // "Seç"
    QPushButton* Vazgec;   // "Vazgeç": no report (Esc does the same)
};

// "Cari Seçimi": the salesperson's workspace. Searches the customers in reach, lists those
// with orders in a state, shows the state counters, the focused customer's details and
// open balances, fetches reports; "Seç" makes the focused customer the one the program
// works for. Every call runs in the background on a snapshot of `bag` and `*bilgim`.
class Tseccari : public QDialog {
    Q_OBJECT
  public:
    explicit Tseccari(QWidget* ust = nullptr);
    ~Tseccari() override;

    // Set by the opener: the connection (not owned) and the live login record.
    SunucuBaglantisi* bag = nullptr;
    TSonucBilgisi* bilgim = nullptr;
    // Writes the chosen customer; by default into `*bilgim`. The main window passes its
    // login state's change, which every area follows.
    std::function<void(qint32 carino, const QString& carikod, const QString& cariAdi)> cariyiYaz;
    // What "Vazgeç" does: at login it ends the program; the main window's "Başka Cari Seç"
    // closes the window and asks the program's exit question instead.
    std::function<void()> vazgec;

    std::shared_ptr<BellekTablo> CARILER = std::make_shared<BellekTablo>(QStringLiteral("CARILER"));
    IzgaraGorunumu* cxGrid1;
    QMenu* PopupMenu1;
    QAction *C1, *B1, *CariAlSatTablosuSatcl1, *CariTopluAlacakVadeleri1;
    QToolButton *sBitBtn2, *sepettus, *alinditus, *onaylanditus, *goruldutus, *parcalihazirlandi,
        *hazirlanditus, *sevktus;
    QLineEdit* NEdit1;
    QGroupBox* GroupBox1;
    QLabel *carikod, *cariadi, *yetkili, *ozelkod, *anagrup, *altgrup, *adres1, *adres2, *ilce,
        *vergi, *telefon1, *telefon2, *fax1, *fax2, *gsm, *email, *indirim, *vade, *bakiye;
    QPushButton* Button1;  // "Seç"
    QPushButton* Button2;  // "Vazgeç"

    // The counters, written once when the window opens (the opener calls both).
    void SepetSayisiYaz();
    void TusSonuclari();

    void CarileriAra();
    void CarileriListele(int n);
    void CariSec();
    void B1Click();
    void C1Click();
    void CariAlSatTablosuSatcl1Click();
    void CariTopluAlacakVadeleri1Click();
    // Fetches report `raporno` into the documents folder and opens it; nothing is stored
    // unless the whole document came. The dates come from `tarihler` (tests replace it).
    void RaporAl(int raporno, int carino, const QDate& tarih1, const QDate& tarih2,
                 const QString& saticiadi);
    bool mesgul() const { return mesgul_; }

    // The date dialog: true with the chosen dates. Tests replace it.
    std::function<bool(QWidget* sahip, bool ikiTarih, QDate& t1, QDate& t2)> tarihSor;

    // The report's path for the numbers, and the background fetch into it.
    static QString raporYolu(int raporno, int carino);
    // An earlier report of the same name stays until the new one is whole; `hata` gets the
    // server's or the file's error text.
    static RaporSonucu RaporIndir(OturumAnligi& anlik, int raporno, int carino, double tarih1,
                                  double tarih2, const QString& saticiadi, const QString& yol,
                                  QString& hata);

  signals:
    // A search or status list has ended.
    void listelendi(bool tamam);
    // A counter call has ended.
    void sayacYazildi();
    // A report fetch has ended; `yol` is the opened file, "" when none was stored.
    void raporBitti(const QString& yol);

  protected:
    void showEvent(QShowEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

  private:
    void listele(std::function<TabloOkuyucu(TServerMethods1Client&, OturumAnligi&)> cagri,
                 bool aramaKutusunaDon, const QString& aranan = {});
    void odakDegisti();
    void kilitle(bool evet);
    // The focused row's CARINO (0 when there is none) and a text field of it.
    int odakliCarino() const;
    QString odakliAlan(const char16_t* ad) const;

    bool mesgul_ = false;
    IzgaraBagi izgaraBagi_;
};

// How "Başka Cari Seç" was left: a customer chosen, the window closed, or "Vazgeç" (upon
// which the main window asks whether to end the program).
enum class CariSecimiSonucu { Secildi, Kapatildi, Vazgecildi };

// Opens "Cari Seçimi" at login with its counters over `bag` and the live record `bilgim`
// ("Vazgeç" ends the program); true when a customer was chosen. `yaz` replaces how the
// choice is written (empty: into `bilgim`).
bool CariSecimiAc(QWidget* sahip, SunucuBaglantisi& bag, TSonucBilgisi& bilgim,
                  std::function<void(qint32, const QString&, const QString&)> yaz = {});
// The same from the main window: how the window was left.
CariSecimiSonucu BaskaCariSec(QWidget* sahip, SunucuBaglantisi& bag, TSonucBilgisi& bilgim,
                              std::function<void(qint32, const QString&, const QString&)> yaz);

}  // namespace velmora
