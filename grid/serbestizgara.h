#pragma once

#include <QTableView>

class QStandardItemModel;

namespace velmora {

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

}  // namespace velmora
