#include "izgarakaydet.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>

#include "arkaplan.h"
#include "izgara.h"
#include "mesaj.h"
#include "ortak.h"
#include "xlsyazici.h"

namespace velmora {

int IzgaraXlsYaz(IzgaraGorunumu* g, const QString& yol) {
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
        const bool simge =
            (tanim.tur == KolonTanimi::Tur::DurumSimgesi && g->modeli()->durumMetni) ||
            (tanim.tur == KolonTanimi::Tur::EvetHayirSimgesi && g->modeli()->evetHayirMetni);
        if (simge) {
            s.tur = XlsSutunu::Tur::Metin;  // the icon's words
        } else if (alan >= 0) {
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
    t.satirlar.reserve(static_cast<std::size_t>(f->rowCount()));
    for (int r = 0; r < f->rowCount(); ++r) {
        const int kaynak = f->mapToSource(f->index(r, 0)).row();
        std::vector<QVariant> satir;
        satir.reserve(kolonlar.size());
        for (int k : kolonlar)
            satir.push_back(g->modeli()->disaAktarimDegeri(kaynak, k));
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
    return xlsYaz(t, yol);
}

QString IzgaraKaydetYola(IzgaraGorunumu* g, const QString& secilen, int* kesilen) {
    const QString yol = xlsDosyaAdi(secilen);
    bool yazildi = false;
    HataRaporla([&] {
        const int n = IzgaraXlsYaz(g, yol);
        if (kesilen) *kesilen = n;
        yazildi = true;
    });
    return yazildi ? yol : QString();
}

QString kaydetmeOnerisi(const QString& onerilenAd, const QDate& tarih) {
    return QDir(BelgelerKlasoru())
        .filePath(onerilenAd + QLatin1Char('-') + tarih.toString(QStringLiteral("yyyy-MM-dd")) +
                  QStringLiteral(".xls"));
}

QString kaydedildiMesaji(const QString& yol, int kesilen) {
    QString m = QStringLiteral("Kaydedildi: ") + QDir::toNativeSeparators(yol);
    if (kesilen > 0)
        m += QStringLiteral(" (%1 hücrenin metni 32.767 karakterde kesildi)").arg(kesilen);
    return m;
}

QString IzgaraKaydet(IzgaraGorunumu* g, QWidget* sahip, const QString& onerilenAd, int* kesilen) {
    QFileDialog SaveDialog1(sahip);
    SaveDialog1.setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1.setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1.setNameFilter(QStringLiteral("Excel (*.xls*)"));
    // An existing file is replaced without a question.
    SaveDialog1.setOption(QFileDialog::DontConfirmOverwrite);
    const QString oneri = kaydetmeOnerisi(onerilenAd, QDate::currentDate());
    SaveDialog1.setDirectory(QFileInfo(oneri).absolutePath());
    SaveDialog1.selectFile(QFileInfo(oneri).fileName());
    if (SaveDialog1.exec() != QDialog::Accepted || SaveDialog1.selectedFiles().isEmpty()) return {};
    return IzgaraKaydetYola(g, SaveDialog1.selectedFiles().first(), kesilen);
}

}  // namespace velmora
