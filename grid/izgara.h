#pragma once

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QIcon>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "bellektablo.h"

class QMenu;
class QStandardItemModel;

namespace velmora {

// What a grid column shows. Every tab and window only declares its columns.
struct KolonTanimi {
    enum class Tur { Metin, Sayi, Tarih, DurumSimgesi, EvetHayirSimgesi, Resim, Dugme, Ozel };

    KolonTanimi(QString alan_ = {}, std::optional<QString> baslik_ = std::nullopt)
        : alan(std::move(alan_)), baslik(std::move(baslik_)) {}

    QString alan;  // the table's field; empty for a column of its own (button, drawn)
    std::optional<QString> baslik;  // the header; none: the field's name
    bool gorunur = true;
    bool sunulur = true;  // offered in the column chooser
    int etiket = 1;       // width weight of the weighted-width pass
    int sabitGenislik = 0;
    Qt::Alignment hiza = Qt::AlignLeft | Qt::AlignVCenter;
    bool kaydir = false;  // text wraps
    Tur tur = Tur::Metin;
    QString ad;  // the column's own name (for a column without a field)

    // A cell drawn by the owner (kind Ozel): the painter, the cell's options, the source row.
    std::function<void(QPainter*, const QStyleOptionViewItem&, int satir)> ciz;
    // The caption of a button cell (kind Dugme); a click emits IzgaraGorunumu::dugmeTiklandi.
    QString dugmeMetni;

    QString basligi() const { return baslik.value_or(alan); }
    QString adi() const { return ad.isEmpty() ? alan : ad; }
};

// The rows of an in-memory table as the grid shows them. Detached, it shows nothing and
// does not look at the table, so a worker can refill the table meanwhile.
class IzgaraModeli : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit IzgaraModeli(QObject* ust = nullptr) : QAbstractTableModel(ust) {}

    void setKolonlar(std::vector<KolonTanimi> kolonlar);
    const std::vector<KolonTanimi>& kolonlar() const { return kolonlar_; }
    KolonTanimi& kolon(int i) { return kolonlar_.at(static_cast<std::size_t>(i)); }
    int kolonBul(QStringView ad) const;

    void ayir();
    void bagla(BellekTablo* tablo);
    bool bagli() const { return tablo_ != nullptr; }
    BellekTablo* tablo() const { return tablo_; }

    // The value of a cell as a number, a date or a text (for summaries and the export).
    QVariant hamDeger(int satir, int kolon) const;

    int rowCount(const QModelIndex& ust = {}) const override;
    int columnCount(const QModelIndex& ust = {}) const override;
    QVariant data(const QModelIndex& i, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int bolum, Qt::Orientation yon, int rol = Qt::DisplayRole) const override;

    // Icons of the icon columns (the program's own pictures).
    std::function<QIcon(int durum)> durumSimgesi;
    std::function<QIcon(bool evet)> evetHayirSimgesi;

  private:
    std::vector<KolonTanimi> kolonlar_;
    std::vector<int> alanlar_;  // the table's column of each grid column, -1 for none
    BellekTablo* tablo_ = nullptr;
};

// The header filters: for each column, the display texts it lets through.
class IzgaraFiltresi : public QSortFilterProxyModel {
    Q_OBJECT
  public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setIzinli(int kolon, std::optional<std::set<QString>> degerler);
    bool filtreli(int kolon) const { return izinli_.count(kolon) > 0; }
    void temizle();

  protected:
    bool filterAcceptsRow(int satir, const QModelIndex& ust) const override;

  private:
    std::map<int, std::set<QString>> izinli_;
};

// A footer summary: count or sum over the rows the filter leaves; the owner may replace
// the value and the text.
struct OzetTanimi {
    enum class Tur { Sayi, Toplam };
    QString kolon;  // the column's name
    Tur tur = Tur::Toplam;
    std::function<QVariant(const QVariant& hesaplanan)> degerKancasi;
    std::function<QString(const QVariant& deger)> metinKancasi;
};

class IzgaraAltBilgisi;

// The grid: a read-only table view over an in-memory table, with whole-row selection,
// header filters, incremental search, the column chooser, a footer and skins.
class IzgaraGorunumu : public QTableView {
    Q_OBJECT
  public:
    explicit IzgaraGorunumu(QWidget* ust = nullptr);

    IzgaraModeli* modeli() const { return model_; }
    IzgaraFiltresi* filtre() const { return filtre_; }
    void setKolonlar(std::vector<KolonTanimi> kolonlar);

    // Detaches from the table (and opens the update bracket) / re-attaches (and closes it).
    void ayir();
    void bagla(BellekTablo* tablo);
    void guncellemeBaslat();
    void guncellemeBitir();

    void setSiralanabilir(bool evet) { setSortingEnabled(evet); }
    void setOdakCercevesi(bool evet) { odakCercevesi_ = evet; }
    void setBaslikYuksekligi(int piksel);
    void setSatirYuksekligi(int piksel);
    void setIcerigeGoreSatir(bool evet);
    void enIyiGenislik();
    // Unit = integer part of (width - kenar) / sum of the visible columns' weights; each
    // visible column gets weight x unit.
    void agirlikliGenislik(int kenar);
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
    // The header's filter menu of a column (for the header button and tests).
    QMenu* filtreMenusu(int kolon, QWidget* ust);

    void keyboardSearch(const QString& arama) override;

  signals:
    void ciftTiklandi(int kaynakSatiri);
    void dugmeTiklandi(int kaynakSatiri, const QString& kolon);

  protected:
    void contextMenuEvent(QContextMenuEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

  private:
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
};

// A view whose rows the owner adds in code (no table behind it), with picture cells.
class SerbestIzgara : public QTableView {
    Q_OBJECT
  public:
    explicit SerbestIzgara(QWidget* ust = nullptr);
    void setBasliklar(const QStringList& basliklar);
    // One row: a QPixmap or QImage becomes a picture cell, anything else text.
    void satirEkle(const QList<QVariant>& hucreler);
    void temizle();
    int satirSayisi() const;
    QVariant hucre(int satir, int kolon) const;
    void guncellemeBaslat() { setUpdatesEnabled(false); }
    void guncellemeBitir();

  signals:
    void ciftTiklandi(int satir);

  protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;

  private:
    QStandardItemModel* model_;
};

// Exports the grid as an Excel 97-2003 workbook: the visible columns in their displayed
// order under their captions, every row the view shows, the footer row. With a save
// dialog (the shared "Excel Kaydet" of every exporting window) or to a given file.
void IzgaraKaydet(IzgaraGorunumu* izgara, QWidget* sahip);
// What the save does with the chosen name: ".xls" as its extension, a failure shown by
// the default error report.
void IzgaraKaydetYola(IzgaraGorunumu* izgara, const QString& secilen);
void IzgaraXlsYaz(IzgaraGorunumu* izgara, const QString& yol);

}  // namespace velmora
