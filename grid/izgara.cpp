#include "izgara.h"

#include <QSet>

#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <optional>
#include <set>

#include "izgarabasligi.h"
#include "izgaracizici.h"
#include "ortak.h"

namespace velmora {

IzgaraGorunumu::IzgaraGorunumu(QWidget* ust)
    : QTableView(ust),
      model_(new IzgaraModeli(this)),
      filtre_(new IzgaraFiltresi(this)),
      alt_(new IzgaraAltBilgisi(this)) {
    filtre_->setSourceModel(model_);
    setModel(filtre_);
    setHorizontalHeader(new FiltreBasligi(this));
    // Every list sorts on a header click, and shows its rows in the server's order until
    // then (no column is sorted to begin with).
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    setSortingEnabled(true);
    setItemDelegate(new OdakCercevesiz(&odakCercevesi_, this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    setWordWrap(true);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(ikiSatirYuksekligi());
    // The solid grid lines are drawn here (paintEvent), as filled rectangles: drawn as lines,
    // Qt's raster engine hands each long vertical line's spans to worker threads, and waking
    // them cost more than the drawing (a third of a screen's repaint on two cores). Another
    // style given with setGridStyle is drawn by QTableView as before (as are lines around
    // spanned cells, which these grids do not use).
    setGridStyle(Qt::NoPen);
    // Fitting columns to their content reads the rows in view and 200 more, not the first
    // thousand: on a 57-column list of 1,000 lines that is 70 ms of a frozen window less.
    horizontalHeader()->setResizeContentsPrecision(200);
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
    varsayilanGorunur_.clear();
    for (int i = 0; i < model_->columnCount(); ++i) {
        const auto& k = model_->kolon(i);
        varsayilanGorunur_.push_back(k.gorunur);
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
    satirYuksekligiVerildi_ = true;
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(piksel);
}

int IzgaraGorunumu::ikiSatirYuksekligi() const {
    // Two lines, the cell's margins above and below, and the grid line.
    return 2 * fontMetrics().lineSpacing() + 8;
}

void IzgaraGorunumu::changeEvent(QEvent* e) {
    QTableView::changeEvent(e);
    if (e->type() == QEvent::FontChange && !satirYuksekligiVerildi_)
        verticalHeader()->setDefaultSectionSize(ikiSatirYuksekligi());
}

void IzgaraGorunumu::setIcerigeGoreSatir(bool evet) {
    verticalHeader()->setSectionResizeMode(evet ? QHeaderView::ResizeToContents
                                                : QHeaderView::Fixed);
}

void IzgaraGorunumu::enIyiGenislik() {
    if (elleGenislik_) return;
    sonBoyutlama_ = [this] { enIyiGenislik(); };
    resizeColumnsToContents();
    basliklaraYerAc();
}

void IzgaraGorunumu::sayilariSigdir() {
    if (elleGenislik_) return;
    sonBoyutlama_ = [this] { sayilariSigdir(); };
    for (int c = 0; c < model_->columnCount(); ++c) {
        const auto tur = model_->kolon(c).tur;
        if (isColumnHidden(c) || (tur != KolonTanimi::Tur::Sayi && tur != KolonTanimi::Tur::Tarih))
            continue;
        const int gereken = icerikGenisligi(c);
        if (gereken > columnWidth(c)) setColumnWidth(c, gereken);
    }
    basliklaraYerAc();
}

int IzgaraGorunumu::bosGenislik() const {
    // Room for a vertical scroll bar is kept while it is hidden: rows that arrive later
    // would otherwise push the last column out of sight.
    const int cubuk = verticalScrollBar()->isVisible()
                          ? 0
                          : style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return viewport()->width() - cubuk - horizontalHeader()->length();
}

void IzgaraGorunumu::basliklaraYerAc() {
    if (elleGenislik_) return;
    const auto* b = static_cast<const FiltreBasligi*>(horizontalHeader());
    int bos = bosGenislik();
    if (bos <= 0) return;
    std::vector<std::pair<int, int>> eksikler;  // (lack, column)
    for (int c = 0; c < model_->columnCount(); ++c) {
        if (isColumnHidden(c)) continue;
        const int eksik = b->gerekenGenislik(c) - columnWidth(c);
        if (eksik > 0) eksikler.emplace_back(eksik, c);
    }
    std::sort(eksikler.begin(), eksikler.end());
    for (const auto& [eksik, c] : eksikler) {
        if (eksik > bos) break;
        setColumnWidth(c, columnWidth(c) + eksik);
        bos -= eksik;
    }
}

int IzgaraGorunumu::sizeHintForColumn(int kolon) const {
    const int hucreler = QTableView::sizeHintForColumn(kolon);
    return ozetler_.empty() ? hucreler : std::max(hucreler, alt_->gerekenGenislik(kolon));
}

int IzgaraGorunumu::icerikGenisligi(int kolon) const {
    const QAbstractItemModel* m = model();
    if (!m || kolon < 0 || kolon >= m->columnCount()) return -1;
    const int n = m->rowCount();
    // The rows QTableView looks at: from the first shown one, at most the header's precision.
    const int ilk = std::max(0, rowAt(0));
    const int son = std::min(n, ilk + std::max(1, horizontalHeader()->resizeContentsPrecision()));
    std::vector<std::pair<int, QString>> metinler;
    metinler.reserve(static_cast<std::size_t>(std::max(0, son - ilk)));
    qsizetype enUzun = 0;
    for (int r = ilk; r < son; ++r) {
        if (isRowHidden(r)) continue;
        QString t = m->index(r, kolon).data(Qt::DisplayRole).toString();
        enUzun = std::max(enUzun, t.size());
        metinler.emplace_back(r, std::move(t));
    }
    if (metinler.empty()) return -1;
    // A text one character shorter can still be wider (narrow separators in the longer one);
    // each distinct text is measured once.
    QStyleOptionViewItem secenek;
    initViewItemOption(&secenek);
    // A number's or a date's cell differs from the next only by its text (the model gives
    // those columns no font, icon, check box or size of their own): the grid's delegate then
    // measures the texts already read against one cell's options, without reading each
    // cell's roles and formatting its value again.
    std::optional<QStyleOptionViewItem> ornek;
    const OdakCercevesiz* cizici = nullptr;
    const auto tur = model_->kolon(kolon).tur;
    const auto dolu = std::find_if(metinler.begin(), metinler.end(),
                                   [](const auto& rm) { return !rm.second.isEmpty(); });
    if (m == filtre_ && (tur == KolonTanimi::Tur::Sayi || tur == KolonTanimi::Tur::Tarih) &&
        dolu != metinler.end()) {
        const QModelIndex i = m->index(dolu->first, kolon);
        cizici = dynamic_cast<const OdakCercevesiz*>(itemDelegateForIndex(i));
        if (cizici) ornek = cizici->hucreSecenegi(secenek, i);
    }
    QSet<QString> olculen;
    int enGenis = -1;
    for (const auto& [r, t] : metinler) {
        if (t.size() + 1 < enUzun || olculen.contains(t)) continue;
        olculen.insert(t);
        if (ornek && !t.isEmpty() && itemDelegateForIndex(m->index(r, kolon)) == cizici) {
            ornek->text = t;
            if (const auto boy = cizici->duzMetinBoyu(*ornek)) {
                enGenis = std::max(enGenis, boy->width());
                continue;
            }
        }
        const QModelIndex i = m->index(r, kolon);
        enGenis = std::max(enGenis, itemDelegateForIndex(i)->sizeHint(secenek, i).width());
    }
    return enGenis + (showGrid() ? 1 : 0);
}

void IzgaraGorunumu::agirlikliGenislik(int kenar) {
    if (elleGenislik_) return;
    sonBoyutlama_ = [this, kenar] { agirlikliGenislik(kenar); };
    int toplam = 0;
    for (int i = 0; i < model_->columnCount(); ++i)
        if (!isColumnHidden(i)) toplam += model_->kolon(i).etiket;
    if (toplam <= 0) return;
    const int birim =
        (viewport()->width() +
         (verticalScrollBar()->isVisible() ? verticalScrollBar()->width() : 0) - kenar) /
        toplam;
    for (int i = 0; i < model_->columnCount(); ++i) {
        if (isColumnHidden(i)) continue;
        int genislik = model_->kolon(i).etiket * birim;
        // A number or a date broken over two lines reads as two values: those columns are
        // never narrower than their content (the list scrolls sideways instead).
        const auto tur = model_->kolon(i).tur;
        if (tur == KolonTanimi::Tur::Sayi || tur == KolonTanimi::Tur::Tarih)
            genislik = std::max(genislik, icerikGenisligi(i));
        // Nor narrower than their footer's total.
        if (!ozetler_.empty()) genislik = std::max(genislik, alt_->gerekenGenislik(i));
        setColumnWidth(i, genislik);
    }
    basliklaraYerAc();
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
            // With no header filter every row counts: the table is read directly, without
            // a proxy mapping per row (100,000 rows in about a millisecond).
            const int satirlar = filtre_->rowCount();
            const bool hepsi = satirlar == model_->rowCount();
            double toplam = 0;
            for (int r = 0; r < satirlar; ++r)
                toplam += model_->sayiDegeri(
                    hepsi ? r : filtre_->mapToSource(filtre_->index(r, k)).row(), k);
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

QColor IzgaraGorunumu::bosMetinRengi() const {
    const QColor yazi = palette().color(QPalette::Text), zemin = palette().color(QPalette::Base);
    auto karisim = [](int y, int z) { return (y * 65 + z * 35) / 100; };
    return QColor(karisim(yazi.red(), zemin.red()), karisim(yazi.green(), zemin.green()),
                  karisim(yazi.blue(), zemin.blue()));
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
        connect(a, &QAction::toggled, this, [this, ad](bool acik) {
            setKolonGorunur(ad, acik);
            duzenDegisti();
        });
    }
    // A grid that keeps its arrangement can be given the program's back.
    if (duzenDosyasi_.isEmpty()) return m;
    m->addSeparator();
    QAction* varsayilan = m->addAction(QStringLiteral("Varsayılan Düzen"));
    varsayilan->setObjectName(QStringLiteral("varsayilanDuzen"));
    connect(varsayilan, &QAction::triggered, this, &IzgaraGorunumu::varsayilanDuzen);
    return m;
}

QMenu* IzgaraGorunumu::filtreMenusu(int kolon, QWidget* ust) {
    auto* m = new QMenu(ust);
    // One entry per display text, in the order the column sorts in.
    std::vector<std::pair<QVariant, QString>> degerler;
    {
        std::set<QString> goruldu;
        for (int r = 0; r < model_->rowCount(); ++r) {
            const QModelIndex i = model_->index(r, kolon);
            QString metin = i.data().toString();
            if (goruldu.insert(metin).second)
                degerler.emplace_back(i.data(Qt::UserRole), std::move(metin));
        }
        std::stable_sort(degerler.begin(), degerler.end(), [](const auto& a, const auto& b) {
            return izgaraDegerKarsilastir(a.first, b.first) < 0;
        });
    }
    QAction* hepsi = m->addAction(QStringLiteral("(Tümü)"));
    connect(hepsi, &QAction::triggered, this,
            [this, kolon] { filtre_->setIzinli(kolon, std::nullopt); });
    m->addSeparator();
    for (const auto& [deger, d] : degerler) {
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

bool IzgaraGorunumu::odaklaDeger(QStringView alan, qint64 deger) {
    BellekTablo* t = model_->tablo();
    const int k = t ? t->sutunBul(alan) : -1;
    if (k < 0) return false;
    for (int r = 0; r < t->satirSayisi(); ++r) {
        if (t->tamsayi(r, k) != deger) continue;
        int kolon = currentIndex().column();
        if (kolon < 0 || isColumnHidden(kolon)) kolon = horizontalHeader()->logicalIndexAt(0);
        const QModelIndex i = filtre_->mapFromSource(model_->index(r, std::max(kolon, 0)));
        if (!i.isValid()) return false;
        setCurrentIndex(i);
        scrollTo(i);
        return true;
    }
    return false;
}

std::optional<qint64> IzgaraGorunumu::komsuDeger(QStringView alan) const {
    BellekTablo* t = model_->tablo();
    const int k = t ? t->sutunBul(alan) : -1;
    const QModelIndex i = currentIndex();
    if (k < 0 || !i.isValid()) return std::nullopt;
    const int n = filtre_->rowCount();
    const int komsu = i.row() + 1 < n ? i.row() + 1 : i.row() - 1;
    if (komsu < 0) return std::nullopt;
    const int kaynak = filtre_->mapToSource(filtre_->index(komsu, 0)).row();
    return t->tamsayi(kaynak, k);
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
    // Wider, with no sizing pass of its own: the room it gained goes to cut captions first.
    if (e->size().width() > e->oldSize().width()) basliklaraYerAc();
}

void IzgaraGorunumu::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    if (dx) alt_->update();
}

void IzgaraGorunumu::setBosMetin(const QString& metin) {
    bosMetin_ = metin;
    viewport()->update();
}

// The lines QTableView draws with a solid pen, on the same pixels: under each row and at the
// end of each column, within each dirty rectangle.
void IzgaraGorunumu::cizgileriCiz(QPainter& p, const QRegion& bolge) const {
    const QHeaderView* yatay = horizontalHeader();
    const QHeaderView* dikey = verticalHeader();
    if (yatay->count() == 0 || dikey->count() == 0) return;
    QStyleOptionViewItem secenek;
    initViewItemOption(&secenek);
    const QColor renk = QColor::fromRgba(
        static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &secenek, this)));
    // A line covers every pixel from its first point to its last.
    auto cizgi = [&](int x1, int y1, int x2, int y2) {
        p.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), renk);
    };
    const bool sagdanSola = isRightToLeft();
    const int sonX = yatay->length() - yatay->offset() - (sagdanSola ? 0 : 1);
    const int sonY = dikey->length() - dikey->offset() - 1;
    for (QRect kirli : bolge) {
        kirli.setBottom(std::min(kirli.bottom(), sonY));
        if (sagdanSola)
            kirli.setLeft(std::max(kirli.left(), viewport()->width() - sonX));
        else
            kirli.setRight(std::min(kirli.right(), sonX));
        // A part beyond the last column or row has no lines.
        if (kirli.left() > kirli.right()) continue;
        int sol = yatay->visualIndexAt(kirli.left());
        int sag = yatay->visualIndexAt(kirli.right());
        if (sagdanSola) std::swap(sol, sag);
        if (sol == -1) sol = 0;
        if (sag == -1) sag = yatay->count() - 1;
        int alt = dikey->visualIndexAt(kirli.bottom());
        if (alt == -1) alt = dikey->count() - 1;
        const int ust = dikey->visualIndexAt(kirli.top());
        if (ust == -1 || ust > alt) continue;
        while (alt >= 0 && dikey->isSectionHidden(dikey->logicalIndex(alt)))
            --alt;
        for (int v = ust; v <= alt; ++v) {
            const int satir = dikey->logicalIndex(v);
            if (dikey->isSectionHidden(satir)) continue;
            const int y = rowViewportPosition(satir) + rowHeight(satir) - 1;
            cizgi(kirli.left(), y, kirli.right(), y);
        }
        for (int h = sol; h <= sag; ++h) {
            const int kolon = yatay->logicalIndex(h);
            if (yatay->isSectionHidden(kolon)) continue;
            int x = columnViewportPosition(kolon);
            if (!sagdanSola) x += columnWidth(kolon) - 1;
            cizgi(x, kirli.top(), x, kirli.bottom());
        }
    }
}

void IzgaraGorunumu::paintEvent(QPaintEvent* e) {
    QTableView::paintEvent(e);
    if (showGrid() && gridStyle() == Qt::NoPen) {
        QPainter p(viewport());
        cizgileriCiz(p, e->region());
    }
    if (bosMetin_.isEmpty() || !model_->bagli() || model()->rowCount() > 0) return;
    QPainter p(viewport());
    p.setPen(bosMetinRengi());
    QFont f = font();
    f.setPixelSize(16);
    p.setFont(f);
    p.drawText(viewport()->rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap,
               bosMetin_);
}

}  // namespace velmora
