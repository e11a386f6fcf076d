#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <QStyleOptionViewItem>
#include <functional>
#include <optional>
#include <vector>

#include "bellektablo.h"

class QPainter;

namespace velmora {

// What a grid column shows. Every tab and window only declares its columns.
struct KolonTanimi {
    enum class Tur { Metin, Sayi, Tarih, DurumSimgesi, EvetHayirSimgesi, Resim, Dugme, Ozel };

    KolonTanimi(QString alan_ = {}, std::optional<QString> baslik_ = std::nullopt)
        : alan(std::move(alan_)), baslik(std::move(baslik_)) {}

    QString alan;  // the table's field; empty for a column of its own (button, drawn)
    std::optional<QString> baslik;  // the header; none: the field's name
    bool gorunur = true;
    bool sunulur = true;      // offered in the column chooser
    bool filtrelenir = true;  // the header offers its filter button
    int etiket = 1;           // width weight of the weighted-width pass
    int sabitGenislik = 0;
    Qt::Alignment hiza = Qt::AlignLeft | Qt::AlignVCenter;
    bool kaydir = false;  // text wraps
    Tur tur = Tur::Metin;
    QString ad;  // the column's own name (for a column without a field)

    // A cell drawn by the owner (kind Ozel): the painter, the cell's options, the source row.
    std::function<void(QPainter*, const QStyleOptionViewItem&, int satir)> ciz;
    // The caption of a button cell (kind Dugme); a click emits IzgaraGorunumu::dugmeTiklandi.
    QString dugmeMetni;
    QIcon dugmeSimgesi;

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
    // The same as a number (0 for an empty cell), without a QVariant: for the sums.
    double sayiDegeri(int satir, int kolon) const;
    // Whether the column shows the table's numbers or dates (`sayiDegeri` orders them), and
    // whether a cell is empty: for the sort.
    bool sayiKolonu(int kolon) const;
    bool bosHucre(int satir, int kolon) const;

    int rowCount(const QModelIndex& ust = {}) const override;
    int columnCount(const QModelIndex& ust = {}) const override;
    QVariant data(const QModelIndex& i, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int bolum, Qt::Orientation yon, int rol = Qt::DisplayRole) const override;

    // Icons of the icon columns (the program's own pictures), and what they say in words
    // (their tooltips and the export).
    std::function<QIcon(int durum)> durumSimgesi;
    std::function<QIcon(bool evet)> evetHayirSimgesi;
    std::function<QString(int durum)> durumMetni;
    std::function<QString(bool evet)> evetHayirMetni;

    // The program's own icons and their words (core/simgeler) for both kinds.
    void programSimgeleri();

    // A cell as the export writes it: an icon's words, else the value (hamDeger).
    QVariant disaAktarimDegeri(int satir, int kolon) const;

  private:
    std::vector<KolonTanimi> kolonlar_;
    std::vector<int> alanlar_;  // the table's column of each grid column, -1 for none
    BellekTablo* tablo_ = nullptr;
};

}  // namespace velmora
