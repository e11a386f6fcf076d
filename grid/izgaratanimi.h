#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "izgara.h"
#include "kolontablosu.h"
#include "sekmeyukleme.h"

class QMenu;
class QAction;

namespace velmora {

class BellekTablo;

// Enter or Return on a row.
QList<QKeySequence> enterTuslari();

// What a grid offers on a row: an item of its context menu when it has a caption, keys on
// the grid, and a double-click.
struct IzgaraEylemi {
    const char* ad = "";  // object name
    QString metin = {};   // the menu's caption; "" for an action of the keys alone
    std::function<void()> calistir = {};
    QList<QKeySequence> tuslar = {};
    bool ciftTik = false;    // a double-click on a row does it too
    bool ayracOnce = false;  // a separator above it in the menu
};

// A grid as a tab or window declares it; `izgaraKur` makes it. What is not said keeps the
// grid's own default.
struct IzgaraTanimi {
    const char* ad;        // object name
    const char* duzenAdi;  // the user's arrangement is kept under it ("" for none)
    std::vector<KolonTanimi> kolonlar;
    std::vector<OzetTanimi> ozetler = {};
    QString bosMetin = {};     // shown while there are no rows
    const char* menuAdi = "";  // the context menu's object name ("" for none)
    std::vector<IzgaraEylemi> eylemler = {};
    bool siralanabilir = true;  // off for a list whose order means something
    QString gorunum = {};       // skin
    int baslikYuksekligi = 0;   // 0: the grid's own
    int satirYuksekligi = 0;    // 0: two lines of the grid's type
    bool programSimgeleri = false;
    bool odakCercevesi = true;
};

// A made grid with its context menu and its actions in the declaration's order.
struct KurulanIzgara {
    IzgaraGorunumu* gorunum = nullptr;
    QMenu* menu = nullptr;
    std::vector<QAction*> eylemler;
};

// Makes the declared grid as a child of `ust`, bound to `tablo` (may be null), its
// arrangement kept for user `kullaniciNo`. The actions run while `sahip` lives.
KurulanIzgara izgaraKur(QWidget* ust, const IzgaraTanimi& tanim, qint32 kullaniciNo,
                        BellekTablo* tablo, QObject* sahip);

// A tab load of a grid bound to a table: the grid is detached while a worker refills the
// table and attached again after, then `baglaninca` (sizing of the owner's own) runs.
SekmeYukleme::Adimlar izgaraYuklemesi(IzgaraGorunumu* izgara, BellekTablo* tablo,
                                      std::function<SekmeYukleme::Is()> getir,
                                      std::function<void()> baglaninca = {},
                                      std::function<void(const YuklemeSonucu&)> ekAdimlar = {});

}  // namespace velmora
