#include "izgara.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>

#include "arkaplan.h"
#include "degerler.h"
#include "mesaj.h"
#include "ortak.h"
#include "xlsyazici.h"

namespace velmora {

// ---- model ---------------------------------------------------------------------------

void IzgaraModeli::setKolonlar(std::vector<KolonTanimi> kolonlar) {
    beginResetModel();
    kolonlar_ = std::move(kolonlar);
    alanlar_.assign(kolonlar_.size(), -1);
    if (tablo_)
        for (std::size_t i = 0; i < kolonlar_.size(); ++i)
            alanlar_[i] = kolonlar_[i].alan.isEmpty() ? -1 : tablo_->sutunBul(kolonlar_[i].alan);
    endResetModel();
}

int IzgaraModeli::kolonBul(QStringView ad) const {
    for (std::size_t i = 0; i < kolonlar_.size(); ++i)
        if (kolonlar_[i].adi().compare(ad, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

void IzgaraModeli::ayir() {
    beginResetModel();
    tablo_ = nullptr;
    endResetModel();
}

void IzgaraModeli::bagla(BellekTablo* tablo) {
    beginResetModel();
    tablo_ = tablo;
    alanlar_.assign(kolonlar_.size(), -1);
    if (tablo_)
        for (std::size_t i = 0; i < kolonlar_.size(); ++i)
            alanlar_[i] = kolonlar_[i].alan.isEmpty() ? -1 : tablo_->sutunBul(kolonlar_[i].alan);
    endResetModel();
}

int IzgaraModeli::rowCount(const QModelIndex& ust) const {
    return ust.isValid() || !tablo_ ? 0 : tablo_->satirSayisi();
}
int IzgaraModeli::columnCount(const QModelIndex& ust) const {
    return ust.isValid() ? 0 : static_cast<int>(kolonlar_.size());
}

QVariant IzgaraModeli::hamDeger(int satir, int kolon) const {
    if (!tablo_ || kolon < 0 || kolon >= columnCount()) return {};
    const int alan = alanlar_[static_cast<std::size_t>(kolon)];
    if (alan < 0 || satir < 0 || satir >= tablo_->satirSayisi() || tablo_->bosDeger(satir, alan))
        return {};
    switch (tablo_->sutun(alan).tur()) {
        case SutunTuru::Metin:
            return tablo_->metin(satir, alan);
        case SutunTuru::Tarih:
            return sayidanTarihSaat(tablo_->ondalik(satir, alan));
        case SutunTuru::Ikili:
            return tablo_->deger(satir, alan);
        default:
            return tablo_->ondalik(satir, alan);
    }
}

QVariant IzgaraModeli::data(const QModelIndex& i, int rol) const {
    if (!tablo_ || !i.isValid()) return {};
    const auto& k = kolonlar_[static_cast<std::size_t>(i.column())];
    const int alan = alanlar_[static_cast<std::size_t>(i.column())];
    if (rol == Qt::TextAlignmentRole) return QVariant::fromValue(k.hiza);
    if (alan < 0) return {};
    const int r = i.row();
    switch (k.tur) {
        case KolonTanimi::Tur::DurumSimgesi:
            if (rol == Qt::DecorationRole && durumSimgesi && !tablo_->bosDeger(r, alan))
                return durumSimgesi(tablo_->tamsayi(r, alan));
            if (rol == Qt::UserRole) return tablo_->tamsayi(r, alan);
            if (rol == Qt::DisplayRole && !durumSimgesi) return tablo_->metin(r, alan);
            return {};
        case KolonTanimi::Tur::EvetHayirSimgesi:
            if (rol == Qt::DecorationRole && evetHayirSimgesi)
                return evetHayirSimgesi(tablo_->tamsayi(r, alan) > 0);
            if (rol == Qt::UserRole) return tablo_->tamsayi(r, alan);
            if (rol == Qt::DisplayRole && !evetHayirSimgesi)
                return tablo_->tamsayi(r, alan) > 0 ? QStringLiteral("Evet")
                                                    : QStringLiteral("Hayır");
            return {};
        default:
            break;
    }
    if (rol == Qt::UserRole) return hamDeger(r, i.column());
    if (rol != Qt::DisplayRole && rol != Qt::ToolTipRole) return {};
    if (tablo_->bosDeger(r, alan)) return {};
    const auto& s = tablo_->sutun(alan);
    switch (s.tur()) {
        case SutunTuru::Ondalik:
            return s.gorunumBicimi.isEmpty() ? QLocale().toString(tablo_->ondalik(r, alan), 'g', 15)
                                             : SayiBicimle(tablo_->ondalik(r, alan));
        case SutunTuru::Tarih: {
            const QDateTime t = sayidanTarihSaat(tablo_->ondalik(r, alan));
            return t.time() == QTime(0, 0) ? QLocale().toString(t.date(), QLocale::ShortFormat)
                                           : QLocale().toString(t, QLocale::ShortFormat);
        }
        default:
            return tablo_->metin(r, alan);
    }
}

QVariant IzgaraModeli::headerData(int bolum, Qt::Orientation yon, int rol) const {
    if (yon != Qt::Horizontal || bolum < 0 || bolum >= columnCount())
        return QAbstractTableModel::headerData(bolum, yon, rol);
    if (rol == Qt::DisplayRole) return kolonlar_[static_cast<std::size_t>(bolum)].basligi();
    if (rol == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignCenter);
    return {};
}

// ---- filter --------------------------------------------------------------------------

void IzgaraFiltresi::setIzinli(int kolon, std::optional<std::set<QString>> degerler) {
    // One reset instead of a removal per run of rows: on 100,000 rows a filter leaves
    // thousands of runs, and the view would redo its layout for each.
    beginResetModel();
    if (degerler)
        izinli_[kolon] = std::move(*degerler);
    else
        izinli_.erase(kolon);
    invalidate();
    endResetModel();
}

void IzgaraFiltresi::temizle() {
    if (izinli_.empty()) return;
    beginResetModel();
    izinli_.clear();
    invalidate();
    endResetModel();
}

bool IzgaraFiltresi::filterAcceptsRow(int satir, const QModelIndex& ust) const {
    for (const auto& [kolon, izinli] : izinli_) {
        const QString metin = sourceModel()->index(satir, kolon, ust).data().toString();
        if (!izinli.count(metin)) return false;
    }
    return true;
}

// ---- header with filter buttons, footer, delegate ------------------------------------

namespace {

class FiltreBasligi : public QHeaderView {
  public:
    explicit FiltreBasligi(IzgaraGorunumu* izgara)
        : QHeaderView(Qt::Horizontal, izgara), izgara_(izgara) {
        setSectionsClickable(true);
        setHighlightSections(false);
        setDefaultAlignment(Qt::AlignCenter);
    }

  protected:
    QRect dugme(int bolum) const {
        const int x = sectionViewportPosition(bolum) + sectionSize(bolum) - 14;
        return {x, height() / 2 - 5, 12, 10};
    }
    void paintSection(QPainter* p, const QRect& r, int bolum) const override {
        p->save();
        QHeaderView::paintSection(p, r, bolum);
        p->restore();
        const bool etkin = izgara_->filtre()->filtreli(bolum);
        QPolygon ucgen;
        const QRect d(r.right() - 13, r.center().y() - 3, 9, 6);
        ucgen << d.topLeft() << d.topRight() << QPoint(d.center().x(), d.bottom());
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(etkin ? QColor(0xd3, 0x54, 0x00) : palette().color(QPalette::Mid));
        p->drawPolygon(ucgen);
        p->restore();
    }
    void mousePressEvent(QMouseEvent* e) override {
        const int bolum = logicalIndexAt(e->pos());
        if (bolum >= 0 && dugme(bolum).adjusted(-3, -6, 3, 6).contains(e->pos())) {
            QMenu* m = izgara_->filtreMenusu(bolum, this);
            m->setAttribute(Qt::WA_DeleteOnClose);
            m->popup(mapToGlobal(QPoint(sectionViewportPosition(bolum), height())));
            return;
        }
        QHeaderView::mousePressEvent(e);
    }
    void contextMenuEvent(QContextMenuEvent* e) override {
        QMenu* m = izgara_->kolonSecici(this);
        m->setAttribute(Qt::WA_DeleteOnClose);
        m->popup(e->globalPos());
    }

  private:
    IzgaraGorunumu* izgara_;
};

class OdakCercevesiz : public QStyledItemDelegate {
  public:
    OdakCercevesiz(const bool* cerceve, IzgaraGorunumu* izgara)
        : QStyledItemDelegate(izgara), cerceve_(cerceve), izgara_(izgara) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        QStyleOptionViewItem k = o;
        if (!*cerceve_) k.state &= ~QStyle::State_HasFocus;
        const auto& tanim = izgara_->modeli()->kolon(i.column());
        const bool simgeKolonu = tanim.tur == KolonTanimi::Tur::DurumSimgesi ||
                                 tanim.tur == KolonTanimi::Tur::EvetHayirSimgesi;
        if (!simgeKolonu && tanim.tur != KolonTanimi::Tur::Ozel &&
            tanim.tur != KolonTanimi::Tur::Dugme)
            return QStyledItemDelegate::paint(p, k, i);  // the common case, options filled once
        initStyleOption(&k, i);
        const int kaynak = izgara_->filtre()->mapToSource(i).row();
        if (tanim.tur == KolonTanimi::Tur::Ozel && tanim.ciz) return tanim.ciz(p, k, kaynak);
        if (tanim.tur == KolonTanimi::Tur::Dugme) {
            QStyleOptionButton d;
            d.rect = k.rect.adjusted(2, 2, -2, -2);
            d.text = tanim.dugmeMetni;
            d.state = QStyle::State_Enabled | QStyle::State_Raised;
            d.palette = k.palette;
            (k.widget ? k.widget->style() : QApplication::style())
                ->drawControl(QStyle::CE_PushButton, &d, p, k.widget);
            return;
        }
        if (k.text.isEmpty() && !k.icon.isNull()) {
            // An icon alone (stock state, yes/no) sits where the column's alignment puts it.
            const QIcon simge = k.icon;
            k.icon = QIcon();
            k.features &= ~QStyleOptionViewItem::HasDecoration;
            QStyle* stil = k.widget ? k.widget->style() : QApplication::style();
            stil->drawControl(QStyle::CE_ItemViewItem, &k, p, k.widget);
            const QSize boy = k.decorationSize;
            const QRect alan = QStyle::alignedRect(k.direction, k.displayAlignment, boy,
                                                   k.rect.adjusted(3, 0, -3, 0));
            simge.paint(p, alan);
            return;
        }
        QStyledItemDelegate::paint(p, k, i);
    }

  private:
    const bool* cerceve_;
    IzgaraGorunumu* izgara_;
};

}  // namespace

class IzgaraAltBilgisi : public QWidget {
  public:
    explicit IzgaraAltBilgisi(IzgaraGorunumu* izgara) : QWidget(izgara), izgara_(izgara) {
        setAutoFillBackground(true);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Button));
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(0, 0, width(), 0);
        p.setPen(palette().color(QPalette::ButtonText));
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        auto* baslik = izgara_->horizontalHeader();
        for (const auto& o : izgara_->ozetler_) {
            const int k = izgara_->model_->kolonBul(o.kolon);
            if (k < 0 || izgara_->isColumnHidden(k)) continue;
            const int x = baslik->sectionViewportPosition(k);
            p.drawText(QRect(x + 3, 0, baslik->sectionSize(k) - 6, height()),
                       Qt::AlignRight | Qt::AlignVCenter, izgara_->ozetMetni(o.kolon));
        }
    }

  private:
    IzgaraGorunumu* izgara_;
};

// ---- view ----------------------------------------------------------------------------

IzgaraGorunumu::IzgaraGorunumu(QWidget* ust)
    : QTableView(ust),
      model_(new IzgaraModeli(this)),
      filtre_(new IzgaraFiltresi(this)),
      alt_(new IzgaraAltBilgisi(this)) {
    filtre_->setSourceModel(model_);
    setModel(filtre_);
    setHorizontalHeader(new FiltreBasligi(this));
    setItemDelegate(new OdakCercevesiz(&odakCercevesi_, this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    setWordWrap(true);
    verticalHeader()->hide();
    alt_->hide();
    // The footer is recomputed once, when next asked for, however many row changes came.
    auto yeniden = [this] { ozetleriKirlet(); };
    connect(filtre_, &QAbstractItemModel::modelReset, this, yeniden);
    connect(filtre_, &QAbstractItemModel::rowsInserted, this, yeniden);
    connect(filtre_, &QAbstractItemModel::rowsRemoved, this, yeniden);
    connect(filtre_, &QAbstractItemModel::layoutChanged, this, yeniden);
    connect(horizontalHeader(), &QHeaderView::sectionResized, alt_, qOverload<>(&QWidget::update));
    connect(horizontalHeader(), &QHeaderView::sectionMoved, alt_, qOverload<>(&QWidget::update));
}

void IzgaraGorunumu::setKolonlar(std::vector<KolonTanimi> kolonlar) {
    model_->setKolonlar(std::move(kolonlar));
    for (int i = 0; i < model_->columnCount(); ++i) {
        const auto& k = model_->kolon(i);
        setColumnHidden(i, !k.gorunur);
        if (k.sabitGenislik > 0) setColumnWidth(i, k.sabitGenislik);
    }
}

void IzgaraGorunumu::ayir() {
    guncellemeBaslat();
    model_->ayir();
}

void IzgaraGorunumu::bagla(BellekTablo* tablo) {
    model_->bagla(tablo);
    guncellemeBitir();
}

void IzgaraGorunumu::guncellemeBaslat() {
    setUpdatesEnabled(false);
}
void IzgaraGorunumu::guncellemeBitir() {
    setUpdatesEnabled(true);
    viewport()->update();
}

void IzgaraGorunumu::setBaslikYuksekligi(int piksel) {
    horizontalHeader()->setFixedHeight(piksel);
}

void IzgaraGorunumu::setSatirYuksekligi(int piksel) {
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(piksel);
}

void IzgaraGorunumu::setIcerigeGoreSatir(bool evet) {
    verticalHeader()->setSectionResizeMode(evet ? QHeaderView::ResizeToContents
                                                : QHeaderView::Fixed);
}

void IzgaraGorunumu::enIyiGenislik() {
    resizeColumnsToContents();
}

void IzgaraGorunumu::agirlikliGenislik(int kenar) {
    int toplam = 0;
    for (int i = 0; i < model_->columnCount(); ++i)
        if (!isColumnHidden(i)) toplam += model_->kolon(i).etiket;
    if (toplam <= 0) return;
    const int birim =
        (viewport()->width() +
         (verticalScrollBar()->isVisible() ? verticalScrollBar()->width() : 0) - kenar) /
        toplam;
    for (int i = 0; i < model_->columnCount(); ++i)
        if (!isColumnHidden(i)) setColumnWidth(i, model_->kolon(i).etiket * birim);
}

void IzgaraGorunumu::setKolonGorunur(const QString& ad, bool gorunur, std::optional<bool> sunulur) {
    const int k = model_->kolonBul(ad);
    if (k < 0) return;
    model_->kolon(k).gorunur = gorunur;
    if (sunulur) model_->kolon(k).sunulur = *sunulur;
    setColumnHidden(k, !gorunur);
    alt_->update();
}

bool IzgaraGorunumu::kolonGorunur(const QString& ad) const {
    const int k = model_->kolonBul(ad);
    return k >= 0 && !isColumnHidden(k);
}

void IzgaraGorunumu::setOzetler(std::vector<OzetTanimi> ozetler) {
    ozetler_ = std::move(ozetler);
    alt_->setVisible(altYukseklik() > 0);
    updateGeometries();
    ozetleriKirlet();
}

QWidget* IzgaraGorunumu::altBilgi() const {
    return alt_;
}

void IzgaraGorunumu::ozetleriKirlet() {
    ozetKirli_ = true;
    alt_->update();
}

void IzgaraGorunumu::ozetleriHesapla() const {
    if (!ozetKirli_) return;
    ozetKirli_ = false;
    ozetDegerleri_.clear();
    for (const auto& o : ozetler_) {
        const int k = model_->kolonBul(o.kolon);
        QVariant deger;
        if (o.tur == OzetTanimi::Tur::Sayi) {
            deger = filtre_->rowCount();
        } else if (k >= 0) {
            double toplam = 0;
            for (int r = 0; r < filtre_->rowCount(); ++r)
                toplam += model_->hamDeger(filtre_->mapToSource(filtre_->index(r, k)).row(), k)
                              .toDouble();
            deger = Yuvarla(toplam);
        }
        if (o.degerKancasi) deger = o.degerKancasi(deger);
        ozetDegerleri_[o.kolon] = deger;
    }
}

QVariant IzgaraGorunumu::ozetDegeri(const QString& kolon) const {
    ozetleriHesapla();
    const auto it = ozetDegerleri_.find(kolon);
    return it == ozetDegerleri_.end() ? QVariant() : it->second;
}

QString IzgaraGorunumu::ozetMetni(const QString& kolon) const {
    const QVariant d = ozetDegeri(kolon);
    for (const auto& o : ozetler_) {
        if (o.kolon != kolon) continue;
        if (o.metinKancasi) return o.metinKancasi(d);
        if (o.tur == OzetTanimi::Tur::Sayi) return QLocale().toString(d.toInt());
        return SayiBicimle(d.toDouble());
    }
    return {};
}

void IzgaraGorunumu::setGorunum(const QString& ad) {
    gorunum_ = ad;
    QPalette p = QApplication::palette();
    if (ad == QLatin1String("Office2010Blue")) {
        p.setColor(QPalette::Base, QColor(0xff, 0xff, 0xff));
        p.setColor(QPalette::AlternateBase, QColor(0xe9, 0xf0, 0xfa));
        p.setColor(QPalette::Highlight, QColor(0x3d, 0x7b, 0xc8));
        p.setColor(QPalette::Button, QColor(0xdb, 0xe6, 0xf4));
    } else if (ad == QLatin1String("Darkroom")) {
        p.setColor(QPalette::Base, QColor(0x2b, 0x2b, 0x2b));
        p.setColor(QPalette::AlternateBase, QColor(0x33, 0x33, 0x33));
        p.setColor(QPalette::Text, QColor(0xe6, 0xe6, 0xe6));
        p.setColor(QPalette::Highlight, QColor(0x6e, 0x3a, 0xa0));
        p.setColor(QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
        p.setColor(QPalette::ButtonText, QColor(0xf0, 0xf0, 0xf0));
    } else {  // Whiteprint
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::AlternateBase, QColor(0xf6, 0xf6, 0xf6));
        p.setColor(QPalette::Highlight, QColor(0x8e, 0x6c, 0xb0));
        p.setColor(QPalette::Button, QColor(0xf0, 0xf0, 0xf0));
    }
    setPalette(p);
    horizontalHeader()->setPalette(p);
    alt_->setPalette(p);
}

QMenu* IzgaraGorunumu::kolonSecici(QWidget* ust) {
    auto* m = new QMenu(ust);
    for (int i = 0; i < model_->columnCount(); ++i) {
        const auto& k = model_->kolon(i);
        if (!k.sunulur) continue;
        QAction* a = m->addAction(k.basligi().isEmpty() ? k.adi() : k.basligi());
        a->setCheckable(true);
        a->setChecked(!isColumnHidden(i));
        const QString ad = k.adi();
        connect(a, &QAction::toggled, this, [this, ad](bool acik) { setKolonGorunur(ad, acik); });
    }
    return m;
}

QMenu* IzgaraGorunumu::filtreMenusu(int kolon, QWidget* ust) {
    auto* m = new QMenu(ust);
    std::set<QString> degerler;
    for (int r = 0; r < model_->rowCount(); ++r)
        degerler.insert(model_->index(r, kolon).data().toString());
    QAction* hepsi = m->addAction(QStringLiteral("(Tümü)"));
    connect(hepsi, &QAction::triggered, this,
            [this, kolon] { filtre_->setIzinli(kolon, std::nullopt); });
    m->addSeparator();
    for (const QString& d : degerler) {
        QAction* a = m->addAction(d.isEmpty() ? QStringLiteral("(Boş)") : d);
        connect(a, &QAction::triggered, this,
                [this, kolon, d] { filtre_->setIzinli(kolon, std::set<QString>{d}); });
    }
    return m;
}

int IzgaraGorunumu::odakliSatir() const {
    const QModelIndex i = currentIndex();
    if (!i.isValid()) return -1;
    const int kaynak = filtre_->mapToSource(i).row();
    if (BellekTablo* t = model_->tablo()) t->git(kaynak);
    return kaynak;
}

void IzgaraGorunumu::keyboardSearch(const QString& arama) {
    // Typing jumps to the first row whose focused column starts with what was typed.
    static QElapsedTimer saat;
    if (!saat.isValid() || saat.elapsed() > QApplication::keyboardInputInterval()) arama_.clear();
    saat.restart();
    arama_ += arama;
    const int kolon = currentIndex().isValid() ? currentIndex().column() : 0;
    for (int r = 0; r < filtre_->rowCount(); ++r) {
        if (filtre_->index(r, kolon).data().toString().startsWith(arama_, Qt::CaseInsensitive)) {
            setCurrentIndex(filtre_->index(r, kolon));
            scrollTo(currentIndex());
            return;
        }
    }
}

void IzgaraGorunumu::contextMenuEvent(QContextMenuEvent* e) {
    if (!acilirMenu_) return;
    const QModelIndex i = indexAt(e->pos());
    if (i.isValid()) setCurrentIndex(i);
    acilirMenu_->popup(e->globalPos());
}

void IzgaraGorunumu::mouseDoubleClickEvent(QMouseEvent* e) {
    QTableView::mouseDoubleClickEvent(e);
    if (indexAt(e->pos()).isValid()) emit ciftTiklandi(odakliSatir());
}

int IzgaraGorunumu::altYukseklik() const {
    return ozetler_.empty() ? 0 : fontMetrics().height() + 10;
}

void IzgaraGorunumu::updateGeometries() {
    QTableView::updateGeometries();
    // The table view sets the margins for its headers; the footer takes its own below.
    const QMargins m = viewportMargins();
    if (m.bottom() != altYukseklik())
        setViewportMargins(m.left(), m.top(), m.right(), altYukseklik());
    const QRect v = viewport()->geometry();
    alt_->setGeometry(v.left(), v.bottom() + 1, v.width(), altYukseklik());
}

void IzgaraGorunumu::mouseReleaseEvent(QMouseEvent* e) {
    QTableView::mouseReleaseEvent(e);
    const QModelIndex i = indexAt(e->pos());
    if (e->button() == Qt::LeftButton && i.isValid() &&
        model_->kolon(i.column()).tur == KolonTanimi::Tur::Dugme)
        emit dugmeTiklandi(filtre_->mapToSource(i).row(), model_->kolon(i.column()).adi());
}

void IzgaraGorunumu::resizeEvent(QResizeEvent* e) {
    QTableView::resizeEvent(e);
    updateGeometries();
}

void IzgaraGorunumu::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    if (dx) alt_->update();
}

// ---- unbound view ---------------------------------------------------------------------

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
        if (h.typeId() == QMetaType::QPixmap)
            oge->setData(h, Qt::DecorationRole);
        else if (h.typeId() == QMetaType::QImage)
            oge->setData(QPixmap::fromImage(h.value<QImage>()), Qt::DecorationRole);
        else
            oge->setText(h.toString());
        oge->setData(h, Qt::UserRole);
        satir << oge;
    }
    model_->appendRow(satir);
}

void SerbestIzgara::temizle() {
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
    QTableView::mouseDoubleClickEvent(e);
    const QModelIndex i = indexAt(e->pos());
    if (i.isValid()) emit ciftTiklandi(i.row());
}

// ---- export --------------------------------------------------------------------------

void IzgaraXlsYaz(IzgaraGorunumu* g, const QString& yol) {
    XlsTablo t;
    std::vector<int> kolonlar;
    auto* baslik = g->horizontalHeader();
    for (int gorsel = 0; gorsel < baslik->count(); ++gorsel) {
        const int k = baslik->logicalIndex(gorsel);
        if (g->isColumnHidden(k)) continue;
        const auto& tanim = g->modeli()->kolon(k);
        XlsSutunu s;
        s.baslik = tanim.basligi();
        const BellekTablo* tablo = g->modeli()->tablo();
        const int alan = tablo && !tanim.alan.isEmpty() ? tablo->sutunBul(tanim.alan) : -1;
        if (alan >= 0) {
            switch (tablo->sutun(alan).tur()) {
                case SutunTuru::Metin:
                case SutunTuru::Ikili:
                    s.tur = XlsSutunu::Tur::Metin;
                    break;
                case SutunTuru::Tarih:
                    s.tur = XlsSutunu::Tur::Tarih;
                    break;
                default:
                    s.tur = XlsSutunu::Tur::Sayi;
                    s.bicim = tablo->sutun(alan).gorunumBicimi;
            }
        }
        t.sutunlar.push_back(s);
        kolonlar.push_back(k);
    }
    auto* f = g->filtre();
    for (int r = 0; r < f->rowCount(); ++r) {
        const int kaynak = f->mapToSource(f->index(r, 0)).row();
        std::vector<QVariant> satir;
        for (int k : kolonlar)
            satir.push_back(g->modeli()->hamDeger(kaynak, k));
        t.satirlar.push_back(std::move(satir));
    }
    bool altVar = false;
    std::vector<QVariant> alt;
    for (int k : kolonlar) {
        const QString ad = g->modeli()->kolon(k).adi();
        const QVariant d = g->ozetDegeri(ad);
        altVar |= d.isValid();
        // A summary whose text the owner replaced goes as that text, others as numbers.
        const bool metinKancasi =
            std::any_of(g->ozetler().begin(), g->ozetler().end(),
                        [&](const OzetTanimi& o) { return o.kolon == ad && o.metinKancasi; });
        alt.push_back(!d.isValid() ? QVariant() : metinKancasi ? QVariant(g->ozetMetni(ad)) : d);
    }
    if (altVar) t.altSatir = std::move(alt);
    xlsYaz(t, yol);
}

void IzgaraKaydetYola(IzgaraGorunumu* g, const QString& secilen) {
    HataRaporla([&] { IzgaraXlsYaz(g, xlsDosyaAdi(secilen)); });
}

void IzgaraKaydet(IzgaraGorunumu* g, QWidget* sahip) {
    QFileDialog SaveDialog1(sahip);
    SaveDialog1.setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1.setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1.setNameFilter(QStringLiteral("Excel (*.xls*)"));
    // An existing file is replaced without a question.
    SaveDialog1.setOption(QFileDialog::DontConfirmOverwrite);
    if (SaveDialog1.exec() != QDialog::Accepted || SaveDialog1.selectedFiles().isEmpty()) return;
    IzgaraKaydetYola(g, SaveDialog1.selectedFiles().first());
}

}  // namespace velmora
