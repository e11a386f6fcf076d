/*
 * Turns text or a file into a list of inputs, looks each one up through background calls, paints
 * the outcome row by row and finally sends the chosen parts to the cart. girdiler_, satirlar_ and
 * the table's rows run in parallel, so one index addresses the input, its result and its row.
 * Loading fills girdiler_ and calls basla, which resets the counters and starts the look-ups; each
 * finished one stores its result, repaints and starts the next. nesil_ ties a result to its list,
 * and ekleniyor_ locks the window from the press of the add button until the send has been
 * reported.
 */
#include "hizlisiparispenceresi.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "arkaplan.h"
#include "mesaj.h"
#include "ortak.h"
#include "oturum.h"
#include "parcalar.h"
#include "sepetislemleri.h"
#include "simgeler.h"
#include "tablookuyucu.h"

namespace velmora {

// What is known about one input line beyond its text. secim and secenekler hold pointers to tables
// inside *cozum, so cozum has to stay in place for as long as either is used.
struct THizliSiparis::Satir {
    // Empty until the line's look-up has come back.
    std::shared_ptr<HizliCozum> cozum;
    HizliSecim secim;
    std::vector<HizliSecim> secenekler;  // the drop-down's parts, in its order after "Seçiniz"
    std::optional<int> birlesti;         // merged into this earlier line
    // Set once the server has taken the line; sepeteEkle then passes over it, so a second press
    // does not send it twice.
    bool eklendi = false;
    // Reason of the last failed send, cleared when the next send is prepared.
    QString eklemeHatasi;
};

namespace {
// The order has to match the header labels set in the constructor, and the number of entries the 9
// columns given to the table there.
enum Sutun { cSatir, cVerilen, cParca, cAciklama, cMarka, cFiyat, cStok, cMiktar, cDurum };

QString alan(const HizliSecim& s, const char* ad) {
    return s.secildi() ? alanMetni(*s.tablo, ad, s.satir) : QString();
}
// Gives 0 when no part is chosen, which looks like a real number; callers that show a price or a
// stock state test secildi() first.
double sayiAlani(const HizliSecim& s, const char* ad) {
    return s.secildi() ? alanSayisi(*s.tablo, ad, s.satir) : 0.0;
}
// The four texts go in through a single arg call, so a "%1" that happens to stand in a part's name
// is not taken for a placeholder.
QString secenekMetni(const HizliSecim& s) {
    return QStringLiteral("%1 — %2 (%3, %4)")
        .arg(alan(s, "KOD"), alan(s, "ADI"), alan(s, "MARKA"),
             durumMetni(static_cast<int>(sayiAlani(s, "DURUM"))));
}
// Leaves out the editable flag. The item has no owner until setItem hands it to the table, so each
// one made here must go straight into a cell.
QTableWidgetItem* hucre(const QString& metin, Qt::Alignment hiza = Qt::AlignLeft) {
    auto* h = new QTableWidgetItem(metin);
    h->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    h->setTextAlignment(hiza | Qt::AlignVCenter);
    return h;
}
}  // namespace

// Builds the widgets and connects them; no look-up starts here. oturum is kept by reference and
// has to outlive the window, while the cart callbacks are moved in.
THizliSiparis::THizliSiparis(QWidget* ust, Oturum& oturum, Sepet sepet)
    : QDialog(ust), oturum_(oturum), sepet_(std::move(sepet)) {
    setObjectName(QStringLiteral("hizliSiparis"));
    setWindowTitle(QStringLiteral("Hızlı Sipariş"));
    resize(1000, 640);
    auto* dikey = new QVBoxLayout(this);
    auto* aciklama = new QLabel(
        QStringLiteral("Kod ve miktar listesini &yapıştırın (Excel, e-posta ya da mesajdan; her "
                       "satırda bir kod ve miktarı) ya da bir dosya açın:"),
        this);
    aciklama->setWordWrap(true);
    dikey->addWidget(aciklama);
    auto* ust_ = new QHBoxLayout;
    metinKutusu = new QPlainTextEdit(this);
    metinKutusu->setObjectName(QStringLiteral("metinKutusu"));
    metinKutusu->setPlaceholderText(QStringLiteral("0 986 494 123\t2\nFRN-000123;1\n..."));
    // Tab moves on to the next widget instead of typing a tab into the list; tabs inside pasted
    // text still arrive as column separators.
    metinKutusu->setTabChangesFocus(true);
    metinKutusu->setMaximumHeight(120);
    // Makes the label's Alt shortcut put the cursor into the text box.
    aciklama->setBuddy(metinKutusu);
    ust_->addWidget(metinKutusu, 1);
    auto* ustDugmeler = new QVBoxLayout;
    bulDugmesi = new QPushButton(QStringLiteral("&Bul"), this);
    bulDugmesi->setObjectName(QStringLiteral("bulDugmesi"));
    dosyaDugmesi = new QPushButton(QStringLiteral("&Dosya Aç…"), this);
    dosyaDugmesi->setObjectName(QStringLiteral("dosyaDugmesi"));
    ustDugmeler->addWidget(bulDugmesi);
    ustDugmeler->addWidget(dosyaDugmesi);
    ustDugmeler->addStretch(1);
    ust_->addLayout(ustDugmeler);
    dikey->addLayout(ust_);

    onizleme = new QTableWidget(0, 9, this);
    onizleme->setObjectName(QStringLiteral("onizleme"));
    onizleme->setHorizontalHeaderLabels(
        {QStringLiteral("Satır"), QStringLiteral("Verilen"), QStringLiteral("Parça"),
         QStringLiteral("Açıklama"), QStringLiteral("Marka"), QStringLiteral("Net Fiyat"),
         QStringLiteral("Stok"), QStringLiteral("Miktar"), QStringLiteral("Durum")});
    onizleme->verticalHeader()->hide();
    onizleme->setSelectionBehavior(QAbstractItemView::SelectRows);
    onizleme->setEditTriggers(QAbstractItemView::NoEditTriggers);
    onizleme->setWordWrap(false);
    onizleme->horizontalHeader()->setStretchLastSection(true);
    onizleme->horizontalHeader()->setSectionResizeMode(cAciklama, QHeaderView::Stretch);
    dikey->addWidget(onizleme, 1);

    auto* alt = new QHBoxLayout;
    ilerleme = new QProgressBar(this);
    ilerleme->setObjectName(QStringLiteral("ilerleme"));
    ilerleme->setFormat(QStringLiteral("%v / %m satır"));
    // A range of 0 to 0 would make Qt show a moving busy bar, so the idle bar gets a range of one.
    ilerleme->setRange(0, 1);
    ilerleme->setValue(0);
    durumEtiketi = new QLabel(this);
    durumEtiketi->setObjectName(QStringLiteral("durumEtiketi"));
    ekleDugmesi = new QPushButton(QStringLiteral("&Sepete Ekle"), this);
    ekleDugmesi->setObjectName(QStringLiteral("ekleDugmesi"));
    kapatDugmesi = new QPushButton(QStringLiteral("&Kapat"), this);
    kapatDugmesi->setObjectName(QStringLiteral("kapatDugmesi"));
    // Push buttons in a QDialog are auto-default, and Enter would click one of them; keyPressEvent
    // alone decides what Enter does.
    for (QPushButton* d : {bulDugmesi, dosyaDugmesi, ekleDugmesi, kapatDugmesi})
        d->setAutoDefault(false);
    alt->addWidget(ilerleme, 1);
    alt->addWidget(durumEtiketi, 1);
    alt->addWidget(ekleDugmesi);
    alt->addWidget(kapatDugmesi);
    dikey->addLayout(alt);

    connect(bulDugmesi, &QPushButton::clicked, this,
            [this] { metniYukle(metinKutusu->toPlainText()); });
    connect(dosyaDugmesi, &QPushButton::clicked, this, [this] {
        const QString yol = QFileDialog::getOpenFileName(
            this, QStringLiteral("Liste Aç"), BelgelerKlasoru(),
            QStringLiteral("Listeler (*.csv *.xls *.xlsx *.txt);;Tüm Dosyalar (*)"));
        if (!yol.isEmpty()) dosyaYukle(yol);
    });
    connect(ekleDugmesi, &QPushButton::clicked, this, &THizliSiparis::sepeteEkle);
    connect(kapatDugmesi, &QPushButton::clicked, this, &QDialog::reject);
    // Another customer: other prices. The list is looked up again for the new one.
    connect(&oturum_, &Oturum::cariDegisti, this, [this] {
        // basla works from girdiler_, not from the text box, so text edited since the last look-up
        // is not picked up here.
        if (!girdiler_.empty() && !ekleniyor_) basla();
    });
    // Run once all widgets exist: with no lines loaded it leaves the add button disabled.
    dugmeleriAyarla();
    metinKutusu->setFocus();
}

// Defined here because destroying the unique_ptr<Satir> elements needs the complete Satir, which
// the header only declares.
THizliSiparis::~THizliSiparis() = default;

// QDialog sends the close button, Escape and the window frame's close through reject to done, so
// this one check holds all of them back while a send is running.
void THizliSiparis::done(int sonuc) {
    // Lines on their way stay counted and said: the window waits for them.
    if (ekleniyor_) return;
    QDialog::done(sonuc);
}

void THizliSiparis::keyPressEvent(QKeyEvent* e) {
    // Enter in the list does not close the window; Ctrl+Enter looks the text up.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        if (e->modifiers() & Qt::ControlModifier) metniYukle(metinKutusu->toPlainText());
        return;
    }
    QDialog::keyPressEvent(e);
}

// Path for typed and pasted text: cells are split out of the text, inputs are made from the cells,
// then basla looks them up. Does nothing during a send, because the send's callbacks index into
// the present list.
void THizliSiparis::metniYukle(const QString& metin) {
    if (ekleniyor_) return;
    // Setting the text resets the cursor and the undo history, so it is skipped when the text came
    // from this very box.
    if (metinKutusu->toPlainText() != metin) metinKutusu->setPlainText(metin);
    girdiler_ = hizliGirdiler(yapistirilanHucreler(metin));
    if (girdiler_.empty()) {
        MesajGoster(QStringLiteral("Listede kod bulunamadı. Her satıra bir parça kodu ve "
                                   "miktarını yazınız."),
                    mtUyari);
        return;
    }
    basla();
}

// Returns true when look-ups were started, not when they are done; hepsiCozuldu tells that. A file
// that cannot be read leaves the former list as it was, since girdiler_ is assigned only after the
// read.
bool THizliSiparis::dosyaYukle(const QString& yol) {
    if (ekleniyor_) return false;
    try {
        const auto hucreler = tabloDosyasiOku(yol);
        girdiler_ = hizliGirdiler(hucreler);
        QStringList satirlar;
        // Shows the file's cells as tab-separated lines, the form a pasted sheet has: the cells
        // "FRN-000123" and "1" become one line with a tab between them. The user can then correct
        // the text and look it up again.
        for (const auto& s : hucreler)
            satirlar << s.join(u'\t');
        metinKutusu->setPlainText(satirlar.join(u'\n'));
    } catch (const std::runtime_error& e) {
        MesajGoster(QString::fromUtf8(e.what()), mtHata);
        return false;
    }
    if (girdiler_.empty()) {
        MesajGoster(QStringLiteral("Dosyada kod bulunamadı: ilk sütunda parça kodları, ikincide "
                                   "miktarları olmalıdır."),
                    mtUyari);
        return false;
    }
    basla();
    return true;
}

// Starts the look-up of girdiler_ from the beginning, for a new list as well as for a changed
// customer. Choices made and marks of lines already added are lost, because every Satir is made
// anew.
void THizliSiparis::basla() {
    // Raised before anything else changes. Look-ups still running are not stopped, but their
    // results no longer match, which is what allows calisan_ to be set to 0 below.
    ++nesil_;
    satirlar_.clear();
    for (std::size_t i = 0; i < girdiler_.size(); ++i)
        satirlar_.push_back(std::make_unique<Satir>());
    siradaki_ = 0;
    calisan_ = 0;
    cozulen_ = 0;
    // Emptying the table first removes the old drop-downs. satiriYaz builds one only where the
    // cell has none, so a leftover would offer the previous list's parts.
    onizleme->setRowCount(0);
    onizleme->setRowCount(static_cast<int>(girdiler_.size()));
    for (int i = 0; i < satirSayisi(); ++i)
        satiriYaz(i);
    onizleme->resizeColumnToContents(cSatir);
    ilerleme->setRange(0, satirSayisi());
    ilerleme->setValue(0);
    sonrakileriBaslat();
    dugmeleriAyarla();
}

// Keeps up to kAyniAnda look-ups running. With 10 lines, rows 0 to 3 start at once and siradaki_
// becomes 4; when one of them finishes, calisan_ drops to 3 and row 4 starts. Called again after
// each result, it does nothing once all lines have been handed out.
void THizliSiparis::sonrakileriBaslat() {
    while (calisan_ < kAyniAnda && siradaki_ < girdiler_.size()) {
        const int satir = static_cast<int>(siradaki_++);
        ++calisan_;
        // Shared by both callbacks: the background one fills it, and the one that follows takes it
        // over into the line.
        auto sonuc = std::make_shared<HizliCozum>();
        // Each look-up on a snapshot of its own: its own connection, this customer's record.
        ArkaPlandaCalistir(
            this,
            [anlik = oturum_.anlik(), girdi = girdiler_[std::size_t(satir)], sonuc] {
                *sonuc = hizliCoz(girdi, *anlik->baglanti, anlik->bilgi);
            },
            [this, satir, sonuc, nesil = nesil_, gecerli = oturum_.gecerlilik()] {
                // A list replaced meanwhile, or prices of another customer: dropped.
                if (nesil != nesil_) return;
                // Comes after the list check: a result of an older list was counted before basla
                // reset the counter, and taking it off here would let too many look-ups run.
                --calisan_;
                // The line is not counted in cozulen_, so the add button stays disabled and no
                // price of the former customer can be sent.
                if (!gecerli()) return;
                Satir& s = *satirlar_[std::size_t(satir)];
                s.cozum = sonuc;
                // The choice points into *sonuc, which the line now shares ownership of.
                s.secim = varsayilanSecim(*sonuc);
                ++cozulen_;
                ilerleme->setValue(cozulen_);
                // Paint the row first, then the merges: the new part may change the merge state of
                // this row and of others, and birlesmeleriYaz corrects their status cells.
                satiriYaz(satir);
                birlesmeleriYaz();
                sonrakileriBaslat();
                dugmeleriAyarla();
                emit satirCozuldu(satir);
                if (cozulen_ == satirSayisi()) emit hepsiCozuldu();
            });
    }
}

// Null for an index out of range and for a line still being looked up. The object belongs to the
// line and goes when basla replaces the list.
const HizliCozum* THizliSiparis::cozum(int satir) const {
    if (satir < 0 || satir >= satirSayisi()) return nullptr;
    return satirlar_[std::size_t(satir)]->cozum.get();
}

HizliSecim THizliSiparis::secim(int satir) const {
    if (satir < 0 || satir >= satirSayisi()) return {};
    return satirlar_[std::size_t(satir)]->secim;
}

// secenek counts from 0 over secenekler; any value outside it clears the choice, and so does every
// value on a line that has no drop-down.
void THizliSiparis::sec(int satir, int secenek) {
    if (satir < 0 || satir >= satirSayisi() || ekleniyor_) return;
    Satir& s = *satirlar_[std::size_t(satir)];
    s.secim = secenek >= 0 && secenek < static_cast<int>(s.secenekler.size())
                  ? s.secenekler[std::size_t(secenek)]
                  : HizliSecim{};
    // Safe to call from the drop-down's own signal, because satiriYaz keeps an existing drop-down
    // instead of replacing it.
    satiriYaz(satir);
    birlesmeleriYaz();
    dugmeleriAyarla();
}

// The first matching state wins: added, failed to add, merged, then the look-up's outcome. A
// merged line therefore shows its merge even though its part was found. The index is not checked
// here.
QString THizliSiparis::satirDurumu(int satir) const {
    const Satir& s = *satirlar_[std::size_t(satir)];
    const HizliGirdi& g = girdiler_[std::size_t(satir)];
    if (s.eklendi) return QStringLiteral("Sepete eklendi");
    if (!s.eklemeHatasi.isEmpty()) return QStringLiteral("Eklenemedi: ") + s.eklemeHatasi;
    // birlesti is an index, while the user knows lines by satirNo: index 0 whose input has satirNo
    // 2 reads "2. satırla birleştirildi".
    if (s.birlesti)
        return QStringLiteral("%1. satırla birleştirildi")
            .arg(girdiler_[std::size_t(*s.birlesti)].satirNo);
    // An input already found faulty while reading the list shows its error before its look-up
    // returns.
    if (!s.cozum) return g.hata.isEmpty() ? QStringLiteral("Aranıyor…") : g.hata;
    switch (s.cozum->durum) {
        case HizliDurum::Bulundu:
            return QStringLiteral("Bulundu");
        case HizliDurum::Birden:
            return s.secim.secildi() ? QStringLiteral("Seçildi")
                                     : QStringLiteral("Birden çok parça: seçiniz");
        case HizliDurum::StoktaYok:
            // Comparing table addresses tells whether the choice came from muadiller or from
            // adaylar.
            return s.secim.tablo == &s.cozum->muadiller
                       ? QStringLiteral("Stokta yok: muadili seçildi")
                   : s.cozum->muadiller.satirSayisi() > 0
                       ? QStringLiteral("Stokta yok: muadilleri var")
                       : QStringLiteral("Stokta yok");
        case HizliDurum::Bulunamadi:
            return QStringLiteral("Bulunamadı");
        case HizliDurum::Hatali:
        case HizliDurum::Hata:
            return s.cozum->hata;
        case HizliDurum::Bekliyor:
            break;
    }
    return QStringLiteral("Aranıyor…");
}

// Rewrites the whole row from the line's state, so it can be called after any change. The
// drop-down is the exception: it is built once and then kept.
void THizliSiparis::satiriYaz(int satir) {
    Satir& s = *satirlar_[std::size_t(satir)];
    const HizliGirdi& g = girdiler_[std::size_t(satir)];
    onizleme->setItem(satir, cSatir, hucre(QString::number(g.satirNo), Qt::AlignRight));
    // The customer's own text, as plain text.
    onizleme->setItem(satir, cVerilen, hucre(g.metin));
    // The look-up's quantity replaces the typed one as soon as there is a result; sepeteEkle picks
    // it the same way, so the quantity shown is the one sent.
    const double miktar = s.cozum ? s.cozum->miktar : g.miktar;
    // Up to 12 significant digits without trailing zeros: 2.0 shows as 2.
    onizleme->setItem(satir, cMiktar, hucre(QLocale().toString(miktar, 'g', 12), Qt::AlignRight));
    // The user has a choice when several parts match, or when the part is out of stock and has
    // equivalents.
    const bool secmeli =
        s.cozum &&
        (s.cozum->durum == HizliDurum::Birden ||
         (s.cozum->durum == HizliDurum::StoktaYok && s.cozum->muadiller.satirSayisi() > 0));
    if (secmeli && !onizleme->cellWidget(satir, cParca)) {
        // Candidates first, then equivalents. With 2 candidates and 3 equivalents, drop-down entry
        // 0 is "Seçiniz…", 1 and 2 are candidates, 3 to 5 equivalents; picking entry 4 calls sec
        // with 3, which is row 1 of muadiller.
        s.secenekler.clear();
        for (int r = 0; r < s.cozum->adaylar.satirSayisi(); ++r)
            s.secenekler.push_back({&s.cozum->adaylar, r});
        for (int r = 0; r < s.cozum->muadiller.satirSayisi(); ++r)
            s.secenekler.push_back({&s.cozum->muadiller, r});
        auto* kutu = new QComboBox(onizleme);
        kutu->setObjectName(QStringLiteral("secenek%1").arg(satir));
        kutu->addItem(QStringLiteral("Seçiniz…"));
        for (std::size_t i = 0; i < s.secenekler.size(); ++i) {
            const bool muadil = s.secenekler[i].tablo == &s.cozum->muadiller;
            kutu->addItem((muadil ? QStringLiteral("Muadil: ") : QString()) +
                          secenekMetni(s.secenekler[i]));
            // Shows the default choice, one further down because of the "Seçiniz…" entry.
            if (s.secenekler[i].tablo == s.secim.tablo && s.secenekler[i].satir == s.secim.satir)
                kutu->setCurrentIndex(static_cast<int>(i) + 1);
        }
        // activated fires only when the user picks an entry, so setting the index in code does not
        // come back into sec.
        connect(kutu, &QComboBox::activated, this, [this, satir](int i) { sec(satir, i - 1); });
        onizleme->setItem(satir, cParca, hucre({}));
        onizleme->setCellWidget(satir, cParca, kutu);
    } else if (!secmeli) {
        onizleme->removeCellWidget(satir, cParca);
        onizleme->setItem(satir, cParca, hucre(alan(s.secim, "KOD")));
    }
    onizleme->setItem(satir, cAciklama, hucre(alan(s.secim, "ADI")));
    onizleme->setItem(satir, cMarka, hucre(alan(s.secim, "MARKA")));
    // Stays blank without a choice, where sayiAlani's 0 would be shown as a price.
    onizleme->setItem(
        satir, cFiyat,
        hucre(s.secim.secildi() ? SayiBicimle(sayiAlani(s.secim, "NETFIYAT")) : QString(),
              Qt::AlignRight));
    onizleme->setItem(
        satir, cStok,
        hucre(s.secim.secildi() ? durumMetni(static_cast<int>(sayiAlani(s.secim, "DURUM")))
                                : QString()));
    onizleme->setItem(satir, cDurum, hucre(satirDurumu(satir)));
}

// Works out the merges over the whole list, since a choice in one line can create or undo a merge
// in another. Only lines whose merge changed get a new status text.
void THizliSiparis::birlesmeleriYaz() {
    std::vector<qint64> stoknolar;
    for (const auto& s : satirlar_)
        stoknolar.push_back(s->secim.stokno());
    const auto b = birlestirmeler(stoknolar);
    for (std::size_t i = 0; i < satirlar_.size(); ++i) {
        if (satirlar_[i]->birlesti == b[i]) continue;
        satirlar_[i]->birlesti = b[i];
        if (onizleme->item(int(i), cDurum))
            onizleme->item(int(i), cDurum)->setText(satirDurumu(int(i)));
    }
}

// Derives every enabled state from ekleniyor_ and the counters; to be called after either changes.
void THizliSiparis::dugmeleriAyarla() {
    const bool bitti = cozulen_ == satirSayisi();
    // An empty list also counts as finished (0 of 0), hence the separate test for lines.
    ekleDugmesi->setEnabled(!ekleniyor_ && satirSayisi() > 0 && bitti);
    bulDugmesi->setEnabled(!ekleniyor_);
    dosyaDugmesi->setEnabled(!ekleniyor_);
    metinKutusu->setReadOnly(ekleniyor_);
    durumEtiketi->setText(satirSayisi() == 0 ? QString()
                          : bitti ? QStringLiteral("%1 satırın hepsi arandı.").arg(satirSayisi())
                                  : QStringLiteral("Aranıyor…"));
}

// Runs in three stages: wait for the loaded cart, build the steps on the window's side, then send
// them in the background and report. ekleniyor_ is set before the first wait and cleared on each
// path that ends while the window exists.
void THizliSiparis::sepeteEkle() {
    if (ekleniyor_ || cozulen_ != satirSayisi() || satirSayisi() == 0) return;
    ekleniyor_ = true;
    dugmeleriAyarla();
    // The cart as loaded tells which parts are in it already.
    sepet_.sepetHazir([this, bu = QPointer<THizliSiparis>(this)](bool yuklendi) {
        // The cart may answer after the window is gone; no member may be touched before this test.
        if (!bu) return;
        if (!yuklendi) {
            ekleniyor_ = false;
            dugmeleriAyarla();
            return;
        }
        // What goes: one step per part (merged lines add their quantities), in the list's
        // order; what is skipped, with its reason.
        struct Adim {
            // Indices of the lines this step carries, the one that opened it first. Empty marks a
            // step that is not sent.
            std::vector<int> satirlar;
            YeniSepetSatiri yeni;
            // Set when the part is already in the cart; otherwise yeni is sent.
            std::optional<GuncellenecekSatir> guncelle;
            SatirDegerleri degerler;
        };
        // Shared, because the background call and its follow-up use the steps after this callback
        // has returned.
        auto adimlar = std::make_shared<std::vector<Adim>>();
        HizliEklemeOzeti ozet;
        std::map<int, std::size_t> adimi;  // first line -> its step
        // May be null; every part is then treated as new to the cart.
        const BellekTablo* sepet = sepet_.tablo();
        for (int i = 0; i < satirSayisi(); ++i) {
            Satir& s = *satirlar_[std::size_t(i)];
            const HizliGirdi& g = girdiler_[std::size_t(i)];
            // Cleared before satirDurumu is asked below, which would otherwise repeat the old send
            // error instead of why the line has no part.
            s.eklemeHatasi.clear();
            if (s.eklendi) continue;
            if (!s.secim.secildi()) {
                ozet.atlananlar
                    << QStringLiteral("satır %1: %2").arg(g.satirNo).arg(satirDurumu(i));
                continue;
            }
            const double miktar = s.cozum ? s.cozum->miktar : g.miktar;
            // Into the earlier line of its part; on its own when that one went before.
            if (const auto it = s.birlesti ? adimi.find(*s.birlesti) : adimi.end();
                it != adimi.end()) {
                (*adimlar)[it->second].satirlar.push_back(i);
                (*adimlar)[it->second].degerler.miktar += miktar;
                ++ozet.birlesen;
                continue;
            }
            Adim a;
            a.satirlar = {i};
            const int stokno = static_cast<int>(s.secim.stokno());
            const int sepetteki = sepet ? sepetSatiri(*sepet, stokno) : -1;
            if (sepetteki >= 0) {
                // In the cart already: its line gets the quantity, at its own price.
                a.guncelle = guncellenecekSatir(*sepet, sepetteki);
                const auto d = [&](const char16_t* ad) {
                    return sepet->ondalik(sepetteki, sepet->sutunBul(ad));
                };
                // The full new quantity, not the difference: 4 in the cart and 2 ordered give 6.
                // Price and discount are those the cart line already has.
                a.degerler = {d(u"MIKTAR") + miktar, d(u"BIRIMFIYAT"), d(u"INDIRIMORANI1")};
            } else {
                a.degerler = stokSatirDegerleri(*s.secim.tablo, s.secim.satir, miktar);
                a.yeni = yeniSepetSatiri(*s.secim.tablo, a.degerler, s.secim.satir);
            }
            adimi[i] = adimlar->size();
            adimlar->push_back(std::move(a));
        }
        // The merged quantities; one the merge took past what a line may hold.
        for (auto& a : *adimlar) {
            // yeni was built with the first line's quantity only; an insert sends the values
            // inside yeni, so the merged sum has to be copied in.
            a.yeni.degerler = a.degerler;
            if (a.degerler.miktar > kEnCokMiktar) {
                // A dropped step takes back its merges: 3 lines had counted as 2 merged ones.
                ozet.birlesen -= static_cast<int>(a.satirlar.size()) - 1;
                for (int satir : a.satirlar)
                    ozet.atlananlar
                        << QStringLiteral("satır %1: ").arg(girdiler_[std::size_t(satir)].satirNo) +
                               kMiktarAraligi;
                // The step is emptied, not erased, so the positions in adimlar and sonuclar keep
                // matching.
                a.satirlar.clear();
            }
        }
        auto sonuclar = std::make_shared<std::vector<YuklemeSonucu>>(adimlar->size());
        ilerleme->setRange(
            0, static_cast<int>(std::count_if(adimlar->begin(), adimlar->end(),
                                              [](const Adim& a) { return !a.satirlar.empty(); })));
        ilerleme->setValue(0);
        ilerleme->setFormat(QStringLiteral("%v / %m satır sepete"));
        QPointer<QObject> baglam(this);
        ArkaPlandaCalistir(
            this,
            [anlik = oturum_.anlik(), adimlar, sonuclar, baglam, bu] {
                // The window cannot close meanwhile (done): every line is sent, one after
                // another on one connection; a line that fails is said, the others stay.
                std::vector<SepetAdimi> gidecek;
                // Position among the sent steps to position in adimlar. If step 1 of 0, 1, 2 was
                // dropped it holds 0 and 2, and the second answer goes to sonuclar[2].
                std::vector<std::size_t> adimi;
                for (std::size_t i = 0; i < adimlar->size(); ++i) {
                    const Adim& a = (*adimlar)[i];
                    if (a.satirlar.empty()) continue;
                    gidecek.push_back({a.yeni, a.guncelle, a.degerler, {}});
                    adimi.push_back(i);
                }
                const auto gelen =
                    SepeteGonder(*anlik->baglanti, anlik->bilgi, gidecek, [&](std::size_t j) {
                        // j counts from 0, the bar from 1. The update is posted to the window,
                        // because widgets may be touched only on the interface thread.
                        ArayuzeGonder(baglam, [bu, j] { bu->ilerleme->setValue(int(j) + 1); });
                    });
                for (std::size_t j = 0; j < gelen.size(); ++j)
                    (*sonuclar)[adimi[j]] = gelen[j];
            },
            [this, adimlar, sonuclar, ozet]() mutable {
                for (std::size_t i = 0; i < adimlar->size(); ++i) {
                    const Adim& a = (*adimlar)[i];
                    if (a.satirlar.empty()) continue;
                    const YuklemeSonucu& r = (*sonuclar)[i];
                    // All lines of a step share its fate: they are marked as added together or
                    // each get the same error.
                    for (int satir : a.satirlar) {
                        Satir& s = *satirlar_[std::size_t(satir)];
                        if (r.tamam()) {
                            s.eklendi = true;
                        } else {
                            s.eklemeHatasi = r.durum == YuklemeSonucu::Durum::BaglantiYok
                                                 ? kBaglantiKurulamiyor
                                                 : r.hata;
                            ozet.atlananlar << QStringLiteral("satır %1: %2")
                                                   .arg(girdiler_[std::size_t(satir)].satirNo)
                                                   .arg(s.eklemeHatasi);
                        }
                        satiriYaz(satir);
                    }
                    // Counts one per step, not per line; the extra lines of a step are in
                    // birlesen, and a failed step takes them out again.
                    if (r.tamam())
                        (a.guncelle ? ozet.guncellenen : ozet.eklenen) += 1;
                    else
                        ozet.birlesen -= static_cast<int>(a.satirlar.size()) - 1;
                }
                ilerleme->setFormat(QStringLiteral("%v / %m satır"));
                // Cleared before the message appears, so the window can be closed again from then
                // on.
                ekleniyor_ = false;
                dugmeleriAyarla();
                if (sepet_.yenile) sepet_.yenile();
                MesajGoster(hizliEklemeMesaji(ozet), ozet.atlananlar.isEmpty() ? mtBilgi : mtUyari);
                emit eklemeBitti();
            });
    });
}

}  // namespace velmora
