#pragma once

#include <QFont>
#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

#include "baglantiu.h"
#include "bellektablo.h"
#include "izgara.h"
#include "kolontablosu.h"
#include "yukleme.h"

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

// A search answer holds at most this many rows: a full answer's caption says "500+".
inline constexpr int kAramaAzamiSatir = 500;
inline const QString kStokBulunamadi =
    QStringLiteral("Aradığınız kriterlere uygun stok bulunamadı.");

// The background step of a search: StokAraZornak on `baglanti` (a snapshot's clone) into
// `stok`, the caption written as the row count and "=Stok Listesi".
YuklemeSonucu StokListesiAl(const QString& aranan, SunucuBaglantisi& baglanti,
                            const TSonucBilgisi& sbilgi, BellekTablo& stok, QString& baslik);

// The stock grid's columns, in order, with captions, visibility, chooser and weights.
std::vector<KolonTanimi> stokKolonlari();

// The price summary of a stock row: three to five lines, each ending with CR LF.
QString FiyatBilgisi(const BellekTablo& stok, int satir);
// Its type (the grid's, 10 pixels high), its margin on either side, and the width its
// column needs for the widest line of the rows of the grid's table: never a cut price.
QFont fiyatBilgisiYazisi(const QFont& izgaraYazisi);
inline constexpr int kFiyatBilgisiPayi = 10;
int fiyatBilgisiGenisligi(const IzgaraGorunumu& izgara);
// The height its rows need: the most lines a row of the table has (at least four), each a
// line of its type.
int fiyatBilgisiYuksekligi(const IzgaraGorunumu& izgara);

// The layout pass: wide above 1152 pixels of window width (the five price columns, rows of
// 60), narrow otherwise (the summary column, rows of 100, at least as wide as its lines). A
// window lower than 800 pixels (`pencereYuksekligi`; 0: not known) has narrow rows only as
// high as the summary needs, so that a 768-pixel screen shows a page of parts, not four.
void StokKolonAyarla(IzgaraGorunumu& izgara, int pencereGenisligi, int kaydirmaCubugu,
                     int pencereYuksekligi = 0);

}  // namespace velmora
