// The grid's kept arrangement: order, widths, the columns shown, the sort, per user and grid.
#include <QDir>
#include <QHeaderView>
#include <QSettings>
#include <QTimer>

#include "izgara.h"
#include "izgarabasligi.h"
#include "ortak.h"

namespace velmora {

namespace {
// Names in the model's own order, not the order on screen. duzeniKaydet stores this list and
// duzenYukle compares it, so a column added, removed, renamed or moved in the model makes a kept
// arrangement void.
QStringList kolonAdlari(const IzgaraModeli& m) {
    QStringList adlar;
    for (const auto& k : m.kolonlar())
        adlar << k.adi();
    return adlar;
}
}  // namespace

// A running timer means a change not yet written. Closing the grid within 300 ms of the last
// change would lose it without this save; the header, a child of the view, still exists here.
IzgaraGorunumu::~IzgaraGorunumu() {
    if (duzenZamanlayici_ && duzenZamanlayici_->isActive()) duzeniKaydet();
}

// The timer and the connections are made on the first call only, so calling again with another
// file or group loads that arrangement without connecting the signals twice.
void IzgaraGorunumu::duzeniHatirla(const QString& dosya, const QString& grup) {
    duzenDosyasi_ = dosya;
    duzenGrubu_ = grup;
    if (!duzenZamanlayici_) {
        duzenZamanlayici_ = new QTimer(this);
        duzenZamanlayici_->setSingleShot(true);
        // A drag resizes a column many times: the arrangement is written once it rests.
        duzenZamanlayici_->setInterval(300);
        connect(duzenZamanlayici_, &QTimer::timeout, this, &IzgaraGorunumu::duzeniKaydet);
        auto* baslik = horizontalHeader();
        baslik->setSectionsMovable(true);
        connect(baslik, &QHeaderView::sectionMoved, this, &IzgaraGorunumu::duzenDegisti);
        connect(baslik, &QHeaderView::sortIndicatorChanged, this, &IzgaraGorunumu::duzenDegisti);
        // sectionResized comes for the program's own resizing too, so only a resize the header
        // reports as done by hand counts. The cast needs the header to be a FiltreBasligi.
        connect(baslik, &QHeaderView::sectionResized, this, [this, baslik] {
            if (static_cast<FiltreBasligi*>(baslik)->elleBoyutlaniyor()) elleBoyutlandi();
        });
    }
    duzenYukle();
}

void IzgaraGorunumu::duzeniHatirla(qint32 kullaniciNo, const QString& izgaraAdi) {
    duzeniHatirla(QDir(AyarKlasoru()).filePath(QStringLiteral("izgaralar.ini")),
                  QStringLiteral("kullanici-%1/%2").arg(kullaniciNo).arg(izgaraAdi));
}

// Starting a running timer begins its 300 ms again, so a burst of changes ends in one write. While
// an arrangement is being applied, the header's signals are ignored here.
void IzgaraGorunumu::duzenDegisti() {
    if (!duzenUygulaniyor_ && duzenZamanlayici_) duzenZamanlayici_->start();
}

void IzgaraGorunumu::elleBoyutlandi() {
    if (duzenUygulaniyor_) return;
    elleGenislik_ = true;
    duzenDegisti();
}

// Rewrites the whole group. It is emptied first, so widths or a sort from an earlier save do not
// linger when they are not written this time.
void IzgaraGorunumu::duzeniKaydet() {
    if (duzenDosyasi_.isEmpty()) return;
    if (duzenZamanlayici_) duzenZamanlayici_->stop();
    QSettings ayar(duzenDosyasi_, QSettings::IniFormat);
    ayar.beginGroup(duzenGrubu_);
    ayar.remove(QString());
    const auto* baslik = horizontalHeader();
    QStringList sira, acik, gizli, genislikler;
    // Walks the places on screen and notes the column at each, hidden ones included, so a column
    // shown again later returns to its place.
    for (int g = 0; g < baslik->count(); ++g)
        sira << model_->kolon(baslik->logicalIndex(g)).adi();
    for (int i = 0; i < model_->columnCount(); ++i) {
        const auto& k = model_->kolon(i);
        // Only what the chooser offers: the columns the program hides (for a kind of
        // customer) stay as it says.
        if (k.sunulur) (isColumnHidden(i) ? gizli : acik) << k.adi();
        if (elleGenislik_ && !isColumnHidden(i))
            genislikler << k.adi() + QLatin1Char('=') + QString::number(columnWidth(i));
    }
    ayar.setValue(QStringLiteral("kolonlar"), kolonAdlari(*model_));
    ayar.setValue(QStringLiteral("sira"), sira);
    ayar.setValue(QStringLiteral("acik"), acik);
    ayar.setValue(QStringLiteral("gizli"), gizli);
    if (elleGenislik_) ayar.setValue(QStringLiteral("genislikler"), genislikler);
    const int siralanan = baslik->sortIndicatorSection();
    if (siralanan >= 0 && siralanan < model_->columnCount()) {
        ayar.setValue(QStringLiteral("siralama"), model_->kolon(siralanan).adi());
        ayar.setValue(QStringLiteral("azalan"),
                      baslik->sortIndicatorOrder() == Qt::DescendingOrder);
    }
}

// True only when a kept arrangement was applied; false leaves the grid as it stands. The flag set
// below must be cleared on every way out after it, or later changes would never be saved.
bool IzgaraGorunumu::duzenYukle() {
    QSettings ayar(duzenDosyasi_, QSettings::IniFormat);
    ayar.beginGroup(duzenGrubu_);
    if (!ayar.contains(QStringLiteral("kolonlar"))) return false;
    if (ayar.value(QStringLiteral("kolonlar")).toStringList() != kolonAdlari(*model_)) {
        // Kept for another set of columns (the program changed): the default stays.
        ayar.remove(QString());
        return false;
    }
    duzenUygulaniyor_ = true;
    auto* baslik = horizontalHeader();
    const QStringList sira = ayar.value(QStringLiteral("sira")).toStringList();
    // Places are filled from the left, so those before g are already settled. With columns A, B, C
    // and the kept order C, A, B, the first step moves C to place 0 and the rest already fit.
    for (int g = 0; g < sira.size() && g < baslik->count(); ++g) {
        const int k = model_->kolonBul(sira[g]);
        if (k >= 0) baslik->moveSection(baslik->visualIndex(k), g);
    }
    for (const QString& ad : ayar.value(QStringLiteral("acik")).toStringList())
        if (const int k = model_->kolonBul(ad); k >= 0 && model_->kolon(k).sunulur)
            setKolonGorunur(ad, true);
    for (const QString& ad : ayar.value(QStringLiteral("gizli")).toStringList())
        if (const int k = model_->kolonBul(ad); k >= 0 && model_->kolon(k).sunulur)
            setKolonGorunur(ad, false);
    if (ayar.contains(QStringLiteral("genislikler"))) {
        for (const QString& g : ayar.value(QStringLiteral("genislikler")).toStringList()) {
            // The last '=' divides name from width, so a name may hold one itself: "A=B=120" gives
            // column "A=B" and width 120. Entries without a name, a known column or a positive
            // number are passed over.
            const int esit = g.lastIndexOf(QLatin1Char('='));
            bool sayi = false;
            const int w = g.mid(esit + 1).toInt(&sayi);
            const int k = esit > 0 ? model_->kolonBul(g.left(esit)) : -1;
            if (k >= 0 && sayi && w > 0) setColumnWidth(k, std::min(w, 4000));
        }
        // Without this the next save would leave the widths out.
        elleGenislik_ = true;
    }
    const int siralanan = model_->kolonBul(ayar.value(QStringLiteral("siralama")).toString());
    if (siralanan >= 0 && isSortingEnabled())
        sortByColumn(siralanan, ayar.value(QStringLiteral("azalan")).toBool() ? Qt::DescendingOrder
                                                                              : Qt::AscendingOrder);
    duzenUygulaniyor_ = false;
    return true;
}

// The waiting save is stopped and the kept group removed first, so the old arrangement cannot come
// back at the next load. The flag keeps the moves below from starting a new save.
void IzgaraGorunumu::varsayilanDuzen() {
    duzenUygulaniyor_ = true;
    if (duzenZamanlayici_) duzenZamanlayici_->stop();
    if (!duzenDosyasi_.isEmpty()) {
        QSettings ayar(duzenDosyasi_, QSettings::IniFormat);
        ayar.beginGroup(duzenGrubu_);
        ayar.remove(QString());
    }
    auto* baslik = horizontalHeader();
    for (int k = 0; k < model_->columnCount(); ++k)
        baslik->moveSection(baslik->visualIndex(k), k);
    for (int k = 0; k < model_->columnCount(); ++k)
        if (model_->kolon(k).sunulur && static_cast<std::size_t>(k) < varsayilanGorunur_.size())
            setKolonGorunur(model_->kolon(k).adi(), varsayilanGorunur_[std::size_t(k)]);
    // The rows in the server's order again.
    baslik->setSortIndicator(-1, Qt::AscendingOrder);
    // Clearing the header's arrow is not enough: sorting the filter by column -1 is what puts its
    // rows back in the source's order.
    filtre_->sort(-1);
    elleGenislik_ = false;
    duzenUygulaniyor_ = false;
    if (sonBoyutlama_) sonBoyutlama_();
    emit varsayilanDuzeneDonuldu();
}

}  // namespace velmora
