#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "bellektablo.h"
#include "yukleme.h"

namespace velmora {

class SunucuBaglantisi;
class TSonucBilgisi;

// Quick order: a list a customer already has (pasted from a spreadsheet, an e-mail or a
// message, or a .csv, .xls or .xlsx file) turned into cart lines. The rules, without the
// window: reading the lines, finding each line's part on the server, merging lines of one
// part.

// One line of the list as given: its text, the code and quantity read from it.
struct HizliGirdi {
    int satirNo = 0;    // the line's number in the list, from 1
    QString metin;      // the line as given, for the preview
    QString kod;        // the code to look up
    QString digerKod;   // another reading of a blank-separated line: the whole of it, qty 1
    double miktar = 1;  // the quantity, 1 where none is given
    QString hata;       // why the line cannot be ordered as given ("" when it can)
};

// The cells of a pasted text: one row per non-empty line, its cells split at tabs, else at
// ';'; a line with neither is one cell (its code and quantity are told apart when it is
// read, see hizliGirdiler).
std::vector<QStringList> yapistirilanHucreler(const QString& metin);

// The lines of a list of rows of cells (pasted or read from a file): the first cell the
// code, the second the quantity (Turkish decimal commas and thousands points read; missing:
// 1). A single cell is split at its last ',' or blank where what follows is a quantity
// (the whole text kept as `digerKod`, for codes written with blanks). A first row whose
// quantity is no number, or whose code is a column's name, is a header and left out.
// Quoted cells lose their quotes. A quantity outside 1..10,000 or not whole, and a code
// shorter than three characters, are said in `hata`.
std::vector<HizliGirdi> hizliGirdiler(const std::vector<QStringList>& satirlar);

// How a line's look-up ended.
enum class HizliDurum {
    Bekliyor,    // not looked up yet
    Bulundu,     // one part has the code
    Birden,      // several parts have it: the user chooses
    Bulunamadi,  // none has it
    StoktaYok,   // the one part that has it is out of stock: its equivalents offered
    Hatali,      // the line's quantity or code cannot be ordered (HizliGirdi::hata)
    Hata,        // the server could not be asked
};

// A line's look-up: the parts that have its code (the stock answer's columns, this login's
// prices and stock states), and the equivalents of an out-of-stock one.
struct HizliCozum {
    HizliDurum durum = HizliDurum::Bekliyor;
    double miktar = 1;  // the quantity of the reading that found the parts
    BellekTablo adaylar;
    BellekTablo muadiller;
    QString hata;
};

// The background step for one line: the stock search for its code (and, when that finds
// no part with exactly that code, for the other reading), the rows whose codes are the
// given one spelled alike (see koduVar); the equivalents when the only part is out of
// stock. On a connection of its own (a snapshot's clone): opened, used, closed.
HizliCozum hizliCoz(const HizliGirdi& girdi, SunucuBaglantisi& baglanti,
                    const TSonucBilgisi& sbilgi);

// The row of a table of parts chosen for a line: its table (the candidates, or the
// equivalents) and row; none while the user has not chosen among several.
struct HizliSecim {
    const BellekTablo* tablo = nullptr;
    int satir = -1;
    bool secildi() const { return tablo && satir >= 0; }
    qint64 stokno() const;
};
// What a line goes into the cart as once looked up: the one part found, or the first of
// the out-of-stock part's equivalents that is in stock (the user may choose another); none
// for the other states.
HizliSecim varsayilanSecim(const HizliCozum& cozum);

// Lines of one part are one cart line: for each line, the index of the earlier line whose
// chosen part it is merged into, or nullopt. `stoknolar[i]` is line i's chosen part (0:
// none).
std::vector<std::optional<int>> birlestirmeler(const std::vector<qint64>& stoknolar);

// The one message after "Sepete Ekle": lines added, merged, skipped with their reasons.
struct HizliEklemeOzeti {
    int eklenen = 0, guncellenen = 0, birlesen = 0;
    QStringList atlananlar;  // "satır N: reason"
};
QString hizliEklemeMesaji(const HizliEklemeOzeti& ozet);

}  // namespace velmora
