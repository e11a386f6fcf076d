/*
 * Builds a grid from its declaration and prepares the steps that reload its table. izgaraKur sets
 * up the view, then its menu and actions, and hands back pointers to objects that the view or its
 * menu owns. izgaraYuklemesi wraps detaching and attaching around the caller's loading work, so
 * the model does not read the table during the refill.
 */
#include "izgaratanimi.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

namespace velmora {

QList<QKeySequence> enterTuslari() {
    return {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)};
}

// The names in the declaration are dereferenced to test for "", so they must not be null. Icons
// are set before the table is bound, so the first rows already have them.
KurulanIzgara izgaraKur(QWidget* ust, const IzgaraTanimi& t, qint32 kullaniciNo, BellekTablo* tablo,
                        QObject* sahip) {
    KurulanIzgara k;
    auto* g = new IzgaraGorunumu(ust);
    k.gorunum = g;
    g->setObjectName(QString::fromUtf8(t.ad));
    g->setKolonlar(t.kolonlar);
    // The kept arrangement is stamped with the column set, so it follows the columns.
    if (*t.duzenAdi) g->duzeniHatirla(kullaniciNo, QString::fromUtf8(t.duzenAdi));
    if (!t.gorunum.isEmpty()) g->setGorunum(t.gorunum);
    g->setOdakCercevesi(t.odakCercevesi);
    if (t.baslikYuksekligi > 0) g->setBaslikYuksekligi(t.baslikYuksekligi);
    if (t.satirYuksekligi > 0) g->setSatirYuksekligi(t.satirYuksekligi);
    g->setSiralanabilir(t.siralanabilir);
    if (!t.bosMetin.isEmpty()) g->setBosMetin(t.bosMetin);
    if (!t.ozetler.empty()) g->setOzetler(t.ozetler);
    if (t.programSimgeleri) g->modeli()->programSimgeleri();
    if (tablo) g->bagla(tablo);

    if (*t.menuAdi) {
        k.menu = new QMenu(g);
        k.menu->setObjectName(QString::fromUtf8(t.menuAdi));
        g->setAcilirMenu(k.menu);
    }
    for (const IzgaraEylemi& e : t.eylemler) {
        QAction* a = nullptr;
        // Without a menu or a caption the action belongs to the grid itself and is reached by its
        // keys or a double-click.
        if (k.menu && !e.metin.isEmpty()) {
            if (e.ayracOnce) k.menu->addSeparator();
            a = k.menu->addAction(e.metin);
        } else {
            a = new QAction(e.metin, g);
        }
        if (*e.ad) a->setObjectName(QString::fromUtf8(e.ad));
        if (!e.tuslar.isEmpty()) {
            // Keys of a row act on the grid only, not while another control has the focus.
            a->setShortcuts(e.tuslar);
            a->setShortcutContext(Qt::WidgetShortcut);
            g->addAction(a);
        }
        if (e.calistir) {
            // With `sahip` as context, Qt drops the connection when that object is destroyed, so
            // the callback cannot run on a dead owner. A double-click needs `calistir` as well;
            // `ciftTik` alone connects nothing.
            QObject::connect(a, &QAction::triggered, sahip, e.calistir);
            if (e.ciftTik) QObject::connect(g, &IzgaraGorunumu::ciftTiklandi, sahip, e.calistir);
        }
        // Added even when it has no keys or callback, so index i here matches index i in the
        // declaration.
        k.eylemler.push_back(a);
    }
    return k;
}

SekmeYukleme::Adimlar izgaraYuklemesi(IzgaraGorunumu* izgara, BellekTablo* tablo,
                                      std::function<SekmeYukleme::Is()> getir,
                                      std::function<void()> baglaninca,
                                      std::function<void(const YuklemeSonucu&)> ekAdimlar) {
    // A load may finish after its window has closed. The QPointer then reads null and both steps
    // do nothing, `baglaninca` included. The table is held by a plain pointer, so it must outlive
    // the load.
    QPointer<IzgaraGorunumu> g(izgara);
    return {std::move(getir),
            [g] {
                if (g) g->ayir();
            },
            [g, tablo, baglaninca = std::move(baglaninca)] {
                if (!g) return;
                g->bagla(tablo);
                if (baglaninca) baglaninca();
            },
            std::move(ekAdimlar)};
}

}  // namespace velmora
