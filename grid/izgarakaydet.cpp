/*
 * Turns a grid into a table description that either workbook writer can consume, and carries it
 * from there to a saved file. The description holds column headings, types and the footer, plus a
 * callback that fetches rows only while a writer runs. The save steps stack up: the dialog picks a
 * name and format, the next layer settles the extension and catches failures, and the writer does
 * the rest. The button helpers at the end lead a click into that same dialog path.
 */
#include "izgarakaydet.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "arkaplan.h"
#include "izgara.h"
#include "mesaj.h"
#include "ortak.h"
#include "xlsxyazici.h"
#include "xlsyazici.h"

namespace velmora {

// The result keeps raw pointers to the grid's filter, model and table, so it must be written while
// they are alive. The row count is fixed here but the rows are read later, so the filter must not
// change in between.
XlsTablo izgaraTablosu(IzgaraGorunumu* g) {
    XlsTablo t;
    // How each exported column's cells are read: straight from the table's typed column
    // where the cell is the stored value, through the model where it is a word or a picture.
    enum class Okuma { Bos, Metin, Sayi, Tarih, Model };
    struct Kolon {
        int kolon;
        int alan;
        Okuma okuma;
    };
    // Grows in step with `t.sutunlar`: the same index gives the output column and how to read it.
    std::vector<Kolon> kolonlar;
    const BellekTablo* tablo = g->modeli()->tablo();
    auto* baslik = g->horizontalHeader();
    // Walks screen positions, so a dragged column is exported where the user sees it: if logical
    // column 2 was moved to the front, `gorsel` 0 gives `k` 2.
    for (int gorsel = 0; gorsel < baslik->count(); ++gorsel) {
        const int k = baslik->logicalIndex(gorsel);
        if (g->isColumnHidden(k)) continue;
        const auto& tanim = g->modeli()->kolon(k);
        XlsSutunu s;
        s.baslik = tanim.basligi();
        // As wide as on the screen, in digits of the grid's font.
        s.genislik = static_cast<double>(g->columnWidth(k)) /
                     std::max(1, g->fontMetrics().horizontalAdvance(QLatin1Char('0')));
        const int alan = tablo && !tanim.alan.isEmpty() ? tablo->sutunBul(tanim.alan) : -1;
        // An icon column counts as words only when the model has the matching text hook; without
        // it the column goes out by its stored type.
        const bool simge =
            (tanim.tur == KolonTanimi::Tur::DurumSimgesi && g->modeli()->durumMetni) ||
            (tanim.tur == KolonTanimi::Tur::EvetHayirSimgesi && g->modeli()->evetHayirMetni);
        // A column with no field in the table keeps its heading and width, but its cells are
        // skipped.
        Okuma okuma = alan < 0 ? Okuma::Bos : Okuma::Model;
        // Tested before the stored type, or an icon over a numeric field would be declared a
        // number column while the model supplies words.
        if (simge) {
            s.tur = XlsSutunu::Tur::Metin;  // the icon's words
        } else if (alan >= 0) {
            switch (tablo->sutun(alan).tur()) {
                case SutunTuru::Metin:
                    s.tur = XlsSutunu::Tur::Metin;
                    okuma = Okuma::Metin;
                    break;
                // `okuma` stays at Model here: the column is declared as text and its values come
                // from `disaAktarimDegeri`.
                case SutunTuru::Ikili:
                    s.tur = XlsSutunu::Tur::Metin;
                    break;
                case SutunTuru::Tarih:
                    s.tur = XlsSutunu::Tur::Tarih;
                    okuma = Okuma::Tarih;
                    break;
                default:
                    s.tur = XlsSutunu::Tur::Sayi;
                    s.bicim = tablo->sutun(alan).gorunumBicimi;
                    okuma = Okuma::Sayi;
            }
        }
        t.sutunlar.push_back(s);
        kolonlar.push_back({k, alan, okuma});
    }
    auto* f = g->filtre();
    const IzgaraModeli* model = g->modeli();
    t.kaynakSatirSayisi = f->rowCount();
    // The rows are read when the file is written, from the grid as it is then.
    t.satirYaz = [f, model, tablo, kolonlar](int r, XlsSatirYazici& y) {
        // Sorting and filtering make the shown row differ from the table's: shown row 0 may be
        // table row 57. Column 0 serves only to build an index.
        const int kaynak = f->mapToSource(f->index(r, 0)).row();
        const bool sayilar = y.sayilarIstenir(), metinler = y.metinlerIstenir();
        for (std::size_t c = 0; c < kolonlar.size(); ++c) {
            const Kolon& k = kolonlar[c];
            const int sutun = static_cast<int>(c);
            if (k.okuma == Okuma::Bos) continue;
            if (k.okuma == Okuma::Model) {
                y.deger(sutun, model->disaAktarimDegeri(kaynak, k.kolon));
                continue;
            }
            // The writer says which kinds it wants on this call. Unwanted numbers and dates are
            // passed over, while an unwanted text is still reported, with an empty view, so its
            // cell is known without fetching the characters.
            if (!sayilar && (k.okuma == Okuma::Sayi || k.okuma == Okuma::Tarih)) continue;
            // An empty cell produces no call, so it doesn't turn into a 0 or an empty text.
            if (tablo->bosDeger(kaynak, k.alan)) continue;
            switch (k.okuma) {
                case Okuma::Metin:
                    y.metin(sutun, metinler ? tablo->utf8(kaynak, k.alan) : std::string_view());
                    break;
                case Okuma::Sayi:
                    y.sayi(sutun, tablo->ondalik(kaynak, k.alan));
                    break;
                case Okuma::Tarih:
                    y.tarih(sutun, tablo->ondalik(kaynak, k.alan));
                    break;
                default:
                    break;
            }
        }
    };
    std::vector<int> kolonNolari;
    for (const auto& k : kolonlar)
        kolonNolari.push_back(k.kolon);
    // The footer is attached only if some column has a summary. It keeps one entry per exported
    // column: with a sum under the third of three, it is {empty, empty, sum}.
    bool altVar = false;
    std::vector<QVariant> alt;
    for (int k : kolonNolari) {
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
    return t;
}

// Uses `yol` as given and runs outside `HataRaporla`, so an exception from the writer reaches the
// caller.
int IzgaraXlsYaz(IzgaraGorunumu* g, const QString& yol) {
    return xlsYaz(izgaraTablosu(g), yol);
}

QString IzgaraKaydetYola(IzgaraGorunumu* g, const QString& secilen, int* kesilen,
                         ExcelBicimi bicim) {
    const QString yol = bicim == ExcelBicimi::Xlsx ? xlsxDosyaAdi(secilen) : xlsDosyaAdi(secilen);
    // Set as the last step of the lambda, so an exception leaves it false and the function returns
    // "". `*kesilen` is then left unchanged.
    bool yazildi = false;
    HataRaporla([&] {
        const XlsTablo t = izgaraTablosu(g);
        const int n = bicim == ExcelBicimi::Xlsx ? xlsxYaz(t, yol) : xlsYaz(t, yol);
        if (kesilen) *kesilen = n;
        yazildi = true;
    });
    return yazildi ? yol : QString();
}

// Year-first digits make the files of one name sort by day, and hyphens are valid in file names.
QString kaydetmeOnerisi(const QString& onerilenAd, const QDate& tarih) {
    return QDir(BelgelerKlasoru())
        .filePath(onerilenAd + QLatin1Char('-') + tarih.toString(QStringLiteral("yyyy-MM-dd")) +
                  QStringLiteral(".xls"));
}

QString kaydedildiMesaji(const QString& yol, int kesilen) {
    QString m = QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(yol);
    // `arg` applies to the suffix alone, so a "%1" within the path is left as it is.
    if (kesilen > 0)
        m += QStringLiteral(" (%1 hücrenin metni 32.767 karakterde kesildi)").arg(kesilen);
    return m;
}

QString IzgaraKaydet(IzgaraGorunumu* g, QWidget* sahip, const QString& onerilenAd, int* kesilen) {
    QFileDialog SaveDialog1(sahip);
    SaveDialog1.setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1.setAcceptMode(QFileDialog::AcceptSave);
    // The older format first, as every export has offered it; the one of today beside it.
    const QString xlsSuzgeci = QStringLiteral("Excel 97-2003 Çalışma Kitabı (*.xls)");
    const QString xlsxSuzgeci = QStringLiteral("Excel Çalışma Kitabı (*.xlsx)");
    SaveDialog1.setNameFilters({xlsSuzgeci, xlsxSuzgeci});
    SaveDialog1.selectNameFilter(xlsSuzgeci);
    // An existing file is replaced without a question.
    SaveDialog1.setOption(QFileDialog::DontConfirmOverwrite);
    const QString oneri = kaydetmeOnerisi(onerilenAd, QDate::currentDate());
    SaveDialog1.setDirectory(QFileInfo(oneri).absolutePath());
    SaveDialog1.selectFile(QFileInfo(oneri).fileName());
    // Cancelling leaves without a message and without touching `*kesilen`.
    if (SaveDialog1.exec() != QDialog::Accepted || SaveDialog1.selectedFiles().isEmpty()) return {};
    // Starts at 0 because a failed save doesn't set it.
    int kesik = 0;
    // The selected filter decides the format, not the typed extension: the proposed ".xls" name
    // saved under the second filter becomes ".xlsx".
    const QString yol = IzgaraKaydetYola(
        g, SaveDialog1.selectedFiles().first(), &kesik,
        SaveDialog1.selectedNameFilter() == xlsxSuzgeci ? ExcelBicimi::Xlsx : ExcelBicimi::Xls);
    if (kesilen) *kesilen = kesik;
    // Every window's export says where the file went and what was cut, the same way.
    if (!yol.isEmpty()) MesajGoster(kaydedildiMesaji(yol, kesik), kesik > 0 ? mtUyari : mtBilgi);
    return yol;
}

// `sahip` is the connection's context, so the link ends when it is destroyed. `izgara` is a plain
// pointer and must live as long as the button can be clicked.
void excelKaydetBagla(QAbstractButton* dugme, IzgaraGorunumu* izgara, QWidget* sahip,
                      const QString& dosyaAdi) {
    QObject::connect(dugme, &QAbstractButton::clicked, sahip,
                     [izgara, sahip, dosyaAdi] { IzgaraKaydet(izgara, sahip, dosyaAdi); });
}

// `pencere` owns both buttons, but the layout comes back without a parent, so the caller has to
// place it.
KaydetKapat kaydetKapatDugmeleri(QDialog* pencere, IzgaraGorunumu* izgara, const QString& dosyaAdi,
                                 Qt::Orientation yon, const char* kapatAdi) {
    KaydetKapat d;
    d.kapat = new QPushButton(QStringLiteral("Kapat"), pencere);
    d.kapat->setObjectName(QString::fromUtf8(kapatAdi));
    d.kaydet = new QPushButton(QStringLiteral("Excel Kaydet"), pencere);
    d.kaydet->setObjectName(QStringLiteral("Button2"));
    QObject::connect(d.kapat, &QPushButton::clicked, pencere, &QDialog::accept);
    excelKaydetBagla(d.kaydet, izgara, pencere, dosyaAdi);
    // The stretch goes first in the row, pushing the buttons right, and last in the column,
    // pushing them up.
    if (yon == Qt::Horizontal) {
        d.yerlesim = new QHBoxLayout;
        d.yerlesim->addStretch();
        d.yerlesim->addWidget(d.kaydet);
        d.yerlesim->addWidget(d.kapat);
    } else {
        d.yerlesim = new QVBoxLayout;
        d.yerlesim->addWidget(d.kapat);
        d.yerlesim->addWidget(d.kaydet);
        d.yerlesim->addStretch();
    }
    return d;
}

}  // namespace velmora
