#pragma once

#include <QPointer>
#include <QTableView>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "bellektablo.h"
#include "izgaraaltbilgisi.h"
#include "izgarafiltresi.h"
#include "izgaramodeli.h"

class QMenu;
class QTimer;

namespace velmora {

// The grid: a read-only table view over an in-memory table, with whole-row selection,
// header filters, incremental search, the column chooser, a footer and skins.
class IzgaraGorunumu : public QTableView {
    Q_OBJECT
  public:
    explicit IzgaraGorunumu(QWidget* ust = nullptr);
    ~IzgaraGorunumu() override;

    IzgaraModeli* modeli() const { return model_; }
    IzgaraFiltresi* filtre() const { return filtre_; }
    void setKolonlar(std::vector<KolonTanimi> kolonlar);

    // Detaches from the table (and opens the update bracket) / re-attaches (and closes it).
    void ayir();
    void bagla(BellekTablo* tablo);
    void guncellemeBaslat();
    void guncellemeBitir();

    // Sorting on a header click, on unless a list turns it off (one whose order means
    // something, as a running balance's).
    void setSiralanabilir(bool evet) { setSortingEnabled(evet); }
    void setOdakCercevesi(bool evet) { odakCercevesi_ = evet; }
    void setBaslikYuksekligi(int piksel);
    // A height of its own for every row; until one is set, rows are as high as two lines of
    // the grid's type with their accents and dots (a wrapped "ÖN" keeps its dots).
    void setSatirYuksekligi(int piksel);
    int ikiSatirYuksekligi() const;
    void setIcerigeGoreSatir(bool evet);
    void enIyiGenislik();
    // Unit = integer part of (width - kenar) / sum of the visible columns' weights; each
    // visible column gets weight x unit, a number or date column at least its content's width.
    void agirlikliGenislik(int kenar);
    // The room the columns leave goes to captions that do not fit, those that lack least
    // first (both passes end with it): a header is not cut while the grid has room for it.
    void basliklaraYerAc();
    // The width the visible columns leave, room for a vertical scroll bar kept.
    int bosGenislik() const;
    // For a list with no sizing pass of its own: number and date columns widened to their
    // content (a value is never shown cut), then the room left to cut captions.
    void sayilariSigdir();
    // The width a column's cells need, as QTableView::sizeHintForColumn finds it over the
    // same rows, but with the delegate asked only for the longest texts (a number column's
    // widest text is among them) instead of laying out every cell.
    int icerikGenisligi(int kolon) const;
    // What fitting a column to its content takes, the footer's summary included: a number
    // column is never narrower than its total (QTableView's own hint counts cells only).
    int sizeHintForColumn(int kolon) const override;
    void setKolonGorunur(const QString& ad, bool gorunur,
                         std::optional<bool> sunulur = std::nullopt);
    bool kolonGorunur(const QString& ad) const;

    void setOzetler(std::vector<OzetTanimi> ozetler);
    const std::vector<OzetTanimi>& ozetler() const { return ozetler_; }
    // The footer's value and text per column name (after the owner's hooks).
    QVariant ozetDegeri(const QString& kolon) const;
    QString ozetMetni(const QString& kolon) const;
    QWidget* altBilgi() const;

    // "Whiteprint", "Office2010Blue", "Darkroom".
    void setGorunum(const QString& ad);
    QString gorunum() const { return gorunum_; }

    // The column chooser: the offered columns with their visibility.
    QMenu* kolonSecici(QWidget* ust);
    void setAcilirMenu(QMenu* menu) { acilirMenu_ = menu; }
    // The source row of the focused row, -1 for none; makes it current in the table.
    int odakliSatir() const;
    // Focuses the row whose whole-number field `alan` holds `deger` (a line's key, so that a
    // reload keeps the focus on the line the user worked on), in the focused column; false
    // when no row has it.
    bool odaklaDeger(QStringView alan, qint64 deger);
    // The key `alan` of the row shown right after the focused one, or of the one before it
    // when it is the last: where the focus goes after the focused row is deleted.
    std::optional<qint64> komsuDeger(QStringView alan) const;
    // The header's filter menu of a column (for the header button and tests).
    QMenu* filtreMenusu(int kolon, QWidget* ust);

    void keyboardSearch(const QString& arama) override;

    // Keeps the user's arrangement from one run to the next in the settings file `dosya`
    // under `grup` (the user's and the grid's names): the column order (columns can then be
    // dragged), the widths once the user has set one by hand, the columns shown and hidden
    // with the chooser, the sort. Stamped with the column set: an arrangement of another set
    // is dropped and the default stays. Filters are not kept. Call after setKolonlar.
    void duzeniHatirla(const QString& dosya, const QString& grup);
    // The same in the program's settings ("izgaralar.ini" in its settings folder), under the
    // user's number and the grid's name.
    void duzeniHatirla(qint32 kullaniciNo, const QString& izgaraAdi);
    // "Varsayılan Düzen": the arrangement the program gives, the kept one forgotten.
    void varsayilanDuzen();
    // Widths set by the user (now or in an earlier run): the sizing passes leave them.
    bool genislikleriElle() const { return elleGenislik_; }
    // The kept arrangement written now rather than after the short wait that gathers a drag.
    void duzeniKaydet();

    // A text shown in the middle of the grid while it has no rows ("" for none).
    void setBosMetin(const QString& metin);
    const QString& bosMetin() const { return bosMetin_; }
    // The empty list's hint is drawn between the text's and the background's colours, nearer
    // the text's: quieter than a row, readable on a light or a dark skin alike.
    QColor bosMetinRengi() const;

  signals:
    // After "Varsayılan Düzen": an owner whose sizing is more than one of the passes above
    // sizes the columns again.
    void varsayilanDuzeneDonuldu();
    void ciftTiklandi(int kaynakSatiri);
    void dugmeTiklandi(int kaynakSatiri, const QString& kolon);

  protected:
    void contextMenuEvent(QContextMenuEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    friend class FiltreBasligi;
    bool duzenYukle();
    void duzenDegisti();
    void elleBoyutlandi();
    QString duzenDosyasi_, duzenGrubu_;
    bool elleGenislik_ = false;
    bool duzenUygulaniyor_ = false;
    QTimer* duzenZamanlayici_ = nullptr;
    std::vector<bool> varsayilanGorunur_;
    std::function<void()> sonBoyutlama_;  // the last sizing pass, run again for the default
    bool satirYuksekligiVerildi_ = false;
    void cizgileriCiz(QPainter& p, const QRegion& bolge) const;
    void ozetleriHesapla() const;
    void ozetleriKirlet();
    int altYukseklik() const;
    friend class IzgaraAltBilgisi;
    IzgaraModeli* model_;
    IzgaraFiltresi* filtre_;
    IzgaraAltBilgisi* alt_;
    std::vector<OzetTanimi> ozetler_;
    mutable std::map<QString, QVariant> ozetDegerleri_;
    mutable bool ozetKirli_ = true;
    QMenu* acilirMenu_ = nullptr;
    bool odakCercevesi_ = true;
    QString gorunum_;
    QString arama_;
    QString bosMetin_;
};

// Detaches a grid from its table when the table's owner goes first (a tab destroyed before
// its page): the grid never reads a table that is gone. Declared after the table it guards.
class IzgaraBagi {
  public:
    IzgaraBagi() = default;
    IzgaraBagi(const IzgaraBagi&) = delete;
    IzgaraBagi& operator=(const IzgaraBagi&) = delete;
    ~IzgaraBagi() {
        if (izgara_) izgara_->ayir();
    }
    void koru(IzgaraGorunumu* izgara) { izgara_ = izgara; }

  private:
    QPointer<IzgaraGorunumu> izgara_;
};

}  // namespace velmora
