/*
 * A read-only table view that owns its model and is filled row by row from code. Each cell keeps
 * the value it was given beside what it displays, so hucre returns the original and not its text.
 * For many rows, call guncellemeBaslat first and guncellemeBitir last, which turns painting back
 * on and fits the row heights.
 */
#include "serbestizgara.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QStandardItemModel>

namespace velmora {

SerbestIzgara::SerbestIzgara(QWidget* ust) : QTableView(ust), model_(new QStandardItemModel(this)) {
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
}

void SerbestIzgara::setBasliklar(const QStringList& basliklar) {
    model_->setHorizontalHeaderLabels(basliklar);
}

void SerbestIzgara::satirEkle(const QList<QVariant>& hucreler) {
    QList<QStandardItem*> satir;
    for (const QVariant& h : hucreler) {
        auto* oge = new QStandardItem;
        // A pixmap is stored as it is; an image is converted for drawing, while UserRole still
        // holds the QImage.
        if (h.typeId() == QMetaType::QPixmap)
            oge->setData(h, Qt::DecorationRole);
        else if (h.typeId() == QMetaType::QImage)
            oge->setData(QPixmap::fromImage(h.value<QImage>()), Qt::DecorationRole);
        else
            oge->setText(h.toString());
        oge->setData(h, Qt::UserRole);
        satir << oge;
    }
    // The model takes ownership of the items.
    model_->appendRow(satir);
}

void SerbestIzgara::temizle() {
    // Removing the rows keeps the header captions, which the model's clear() would drop as well.
    model_->removeRows(0, model_->rowCount());
}
int SerbestIzgara::satirSayisi() const {
    return model_->rowCount();
}
QVariant SerbestIzgara::hucre(int satir, int kolon) const {
    return model_->index(satir, kolon).data(Qt::UserRole);
}

void SerbestIzgara::guncellemeBitir() {
    setUpdatesEnabled(true);
    resizeRowsToContents();
    viewport()->update();
}

void SerbestIzgara::mouseDoubleClickEvent(QMouseEvent* e) {
    // The base class goes first, so the usual selection handling is done before the signal. A
    // double-click below the last row hits no cell and emits nothing.
    QTableView::mouseDoubleClickEvent(e);
    const QModelIndex i = indexAt(e->pos());
    if (i.isValid()) emit ciftTiklandi(i.row());
}

}  // namespace velmora
