#pragma once

#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

#include "baglantiu.h"
#include "bellektablo.h"
#include "izgara.h"

class QLineEdit;
class QWidget;

namespace velmora {

class SunucuBaglantisi;

// The search box's key filter: upper case, and the Turkish letters replaced by their Latin
// base ("güç" shows "GUC", a dotless "ı" shows "I").
QString aramaHarfi(QString metin);
void AramaKutusunuDuzenle(QLineEdit* araedit);

// The search text is long enough: at least 3 characters after trimming blanks and control
// characters.
bool aramaYeterli(const QString& metin);
inline const QString kEnAz3Harf = QStringLiteral("Lütfen en az 3 harf giriniz !");

// The background step of a search: StokAraZornak on a clone of `bagc` into `stok`, the
// caption written as the row count and "=Stok Listesi". True when it failed.
bool StokListesiAl(const QString& aranan, const SunucuBaglantisi& bagc, const TSonucBilgisi& sbilgi,
                   BellekTablo& stok, QString& baslik);

// One row of a list's column table: field, caption (nullptr: the field's name), shown,
// offered in the chooser, width weight, kind.
struct KolonSatiri {
    const char* alan;
    const char* baslik;
    bool gorunur, sunulur;
    int etiket;
    KolonTanimi::Tur tur;
};
std::vector<KolonTanimi> kolonlarKur(std::initializer_list<KolonSatiri> satirlar);

// The stock grid's columns, in order, with captions, visibility, chooser and weights.
std::vector<KolonTanimi> stokKolonlari();

// Double-click on a list: loads the cart when it isn't, opens the part's cart line for
// change when there is one, else the list's own new-line dialog (`yeniSatir`); reloads the
// cart when a line was sent. Errors reach the default error report.
void SepeteKoy(QWidget* sahip, SunucuBaglantisi& bagc, const TSonucBilgisi& sbilgi,
               BellekTablo& tablo, int satir, BellekTablo& sepet,
               const std::function<void()>& sepetiAl,
               const std::function<bool(int stokno)>& yeniSatir);

// The price summary of a stock row: three to five lines, each ending with CR LF.
QString FiyatBilgisi(const BellekTablo& stok, int satir);

// The layout pass: wide above 1152 pixels of window width (the five price columns, rows of
// 60), narrow otherwise (the summary column, rows of 100).
void StokKolonAyarla(IzgaraGorunumu& izgara, int pencereGenisligi, int kaydirmaCubugu);

}  // namespace velmora
