/*
 * Keeps radio buttons, ids and captions in three parallel vectors, where a button's index is also
 * its id in the QButtonGroup. The checked id can therefore be used directly to look up the
 * server's id or the original caption. The vectors have to grow and be emptied together.
 */
#include "secenekgrubu.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velmora {

SecenekGrubu::SecenekGrubu(const QString& baslik, QWidget* ust) : QGroupBox(baslik, ust) {
    grup_ = new QButtonGroup(this);
    yerlesim_ = new QVBoxLayout(this);
    yerlesim_->setContentsMargins(8, 4, 8, 4);
    // This stretch stays the last item, since ekle inserts before it, and so keeps the buttons
    // packed at the top.
    yerlesim_->addStretch(1);
    connect(grup_, &QButtonGroup::idClicked, this, &SecenekGrubu::tiklandi);
}

void SecenekGrubu::temizle() {
    for (QRadioButton* d : dugmeler_) {
        grup_->removeButton(d);
        delete d;
    }
    dugmeler_.clear();
    idler_.clear();
    metinler_.clear();
}

void SecenekGrubu::ekle(const QString& metin, int id) {
    // An ampersand in the server's text is shown, not taken for a shortcut mark.
    auto* d =
        new QRadioButton(QString(metin).replace(QLatin1Char('&'), QStringLiteral("&&")), this);
    // sayi() still excludes the new button here, so the first one gets index 0 and layout place 0.
    // The push into dugmeler_ has to come after both uses.
    grup_->addButton(d, sayi());
    yerlesim_->insertWidget(sayi(), d);
    dugmeler_.push_back(d);
    idler_.push_back(id);
    metinler_.push_back(metin);
}

int SecenekGrubu::secili() const {
    return grup_->checkedId();
}

void SecenekGrubu::setSecili(int i) {
    // Every index outside the list clears the selection, not just -1: with three options, 3 does
    // too.
    if (i >= 0 && i < sayi()) {
        dugme(i)->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked: none is left by lifting the rule a moment.
    if (QAbstractButton* d = grup_->checkedButton()) {
        grup_->setExclusive(false);
        d->setChecked(false);
        grup_->setExclusive(true);
    }
}

int SecenekGrubu::seciliId() const {
    const int i = secili();
    // 0 stands for no selection, so an option with id 0 can be told from it only through secili().
    return i < 0 ? 0 : idler_[static_cast<std::size_t>(i)];
}

QString SecenekGrubu::seciliMetin() const {
    const int i = secili();
    return i < 0 ? QString() : metin(i);
}

QString SecenekGrubu::metin(int i) const {
    return metinler_.at(static_cast<std::size_t>(i));
}

}  // namespace velmora
