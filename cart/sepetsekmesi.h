#pragma once

#include <QPointer>
#include <functional>
#include <memory>

#include "bellektablo.h"
#include "hizmetler.h"
#include "izgara.h"
#include "sekme.h"
#include "sepethesabi.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QWidget;

namespace velmora {

class THizliSiparis;
struct OturumAnligi;

class EtkinlikGostergesi;
class SecenekGrubu;
class SekmeYukleme;
class TONAYSIP;

// The delivery options of the cart: the second is the usual one and comes preselected; a
// single option is the only choice.
void teslimSecenekleriniDoldur(SecenekGrubu& grup, const std::vector<Secenek>& secenekler);

// The cart tab "Sepet": the cart grid with its line changes and deletes, the delivery and
// cargo choices, the note, the totals, the order button and the export. It owns the cart
// and offers it to the other areas (AlanHizmetleri). Every call to the server runs in the
// background; while one runs, the controls of its action are locked and `gifsepet` turns.
class SepetSekmesi : public Sekme, public SepetHizmeti {
    Q_OBJECT
  public:
    static SekmeTanimi tanim() { return {"ssepet", QStringLiteral("Sepet"), 8, "", Balon::Sepet}; }
    explicit SepetSekmesi(const SekmeOrtami& ortam);
    ~SepetSekmesi() override;

    // Shared with a running load, which fills it while the grid is detached.
    std::shared_ptr<BellekTablo> sepet = std::make_shared<BellekTablo>(QStringLiteral("sepet"));
    BellekTablo kargo{QStringLiteral("kargo")};

    IzgaraGorunumu* cxGrid2;
    QMenu* PopupMenu1;
    QAction *Deitir1, *SatrSil1, *HepsiniSil1;
    QWidget* altPanel;
    QScrollArea* altKaydirma;  // holds altPanel
    SecenekGrubu* teslimbox;
    SecenekGrubu* boxkargo;
    QComboBox* kargocombo;
    QLabel* uyarikargo;
    QPlainTextEdit* aciklamagir;
    QLabel *aratoplaml, *indiriml, *nettutarl, *vergil, *geneltoplaml;
    QPushButton* Button1;  // "Gönder"
    QPushButton* Button2;  // "Excel Kaydet"
    QPushButton* hizliSiparisDugmesi;
    // "Hızlı Sipariş": its window (one at a time), with `metin` looked up at once when given
    // (Ctrl+V on the cart grid gives the clipboard's text).
    THizliSiparis* hizliSiparisAc(const QString& metin = {});
    EtkinlikGostergesi* gifsepet;
    SekmeYukleme* yukleme;

    void goster() override { ssepetShow(); }
    void ssepetShow();  // the tab was shown: the cart, then the choices
    // Loads the cart, writes the caption, recomputes the totals; then `sonra(true)`, or
    // `sonra(false)` when it failed (the message was shown).
    void SepetiAl(std::function<void(bool)> sonra = {});
    void SepetToplamHesapla();
    void SepetKolonAyarla();
    void TeslimKargoAl();
    void boxkargoClick();
    void KargolariAl(int kargoTuru);
    void kargocomboChange();
    void Deitir1Click();
    void SatrSil1Click();
    void HepsiniSil1Click();
    void Button1Click();
    void Button2Click();
    void musteriTipineUyarla(int tip) override;
    QString kapanisEngeli() const override;

    // True while an order is on its way: "Gönder" does nothing then.
    bool gonderiliyor() const { return gonderiliyor_; }
    // True while the cart loads, or a line change, a delete or an order travels: the line
    // actions and "Gönder" do nothing then.
    bool mesgul() const;
    // Nothing of this tab waits on the server (the choices' lists included).
    bool bosta() const { return !mesgul() && secenekIstekleri_ == 0; }
    // Asks the confirmation; tests answer it without a modal loop.
    std::function<bool(TONAYSIP&)> onayla;

  signals:
    // An order's answer was handled (message shown, cart reloaded where it should be).
    void siparisBitti();
    // A line change or delete has ended, however it ended.
    void islemBitti();
    // The delivery options and cargo types / the companies of a cargo type arrived.
    void seceneklerGeldi();
    void kargolarGeldi();

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

    // What the other areas ask of the cart (AlanHizmetleri::sepet).
    const BellekTablo& yukluSepet() const override { return *sepet; }
    void sepetHazir(QObject* baglam, std::function<void(bool)> sonra) override;
    void sepetiYenile(QObject* baglam, std::function<void(bool)> sonra) override;
    int sepettekiSatir(int stokno) const override;
    void sepeteEkle(QObject* baglam, const YeniSepetSatiri& satir,
                    std::function<void(bool)> sonra) override;
    void sepetSatiriGuncelle(QObject* baglam, int sirano, const SatirDegerleri& d,
                             std::function<void(bool)> sonra) override;
    void sepeteGonder(QObject* baglam, SepetIstekleri sonraki,
                      std::function<void(const std::vector<YuklemeSonucu>&)> sonra) override;

  private:
    QPointer<THizliSiparis> hizliSiparis_;
    void altPaneliKur();
    // A line sent for another area, then the cart reloaded; `devam(true)` once it went.
    void gonderVeYukle(std::function<YuklemeSonucu(OturumAnligi&)> is,
                       std::function<void(bool)> devam);
    void gonderimBaslat(int firmaNo, int kargoTuru, int teslim);
    void setKilitli(bool evet);
    // A line change or delete on the server with the line actions locked; when it went,
    // `yuklemedenOnce`, the cart reloaded, `yuklemedenSonra`.
    void satirIsi(std::function<YuklemeSonucu(SunucuBaglantisi&, const TSonucBilgisi&)> is,
                  std::function<void()> yuklemedenOnce, std::function<void()> yuklemedenSonra);
    // The focused line's SIRANO and row; -1 when none is focused.
    int odakliSiraNo(int* satir = nullptr) const;
    Oturum& oturum() const { return *ortam_.oturum; }
    bool gonderiliyor_ = false;
    bool islemde_ = false;
    bool kolonAyariBekliyor_ = false;
    int kargoIstegi_ = 0;       // the latest cargo-type request; older answers are dropped
    int secenekIstekleri_ = 0;  // option and company lists on their way
    IzgaraBagi izgaraBagi_;
};

}  // namespace velmora
