/*
 * Shows announcements as a column of large pictures and follows the target of a double-clicked
 * one. goster() starts a load; its step has DuyurulariAl fetch, decode and scale the pictures into
 * a shared vector, and the result handler turns that vector into grid rows. Each row carries its
 * title and search text in two hidden columns, so the double-click handler needs no list beside
 * the grid. The pixel work stays in the step, while the widgets are touched only in the other
 * handlers.
 */
#include "duyurusekmesi.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include "hizmetler.h"
#include "icerikkurallari.h"
#include "oturum.h"
#include "proxim.h"
#include "sekmeyukleme.h"
#include "serbestizgara.h"

namespace velmora {

namespace {
// These sizes serve both the grid and the scaling in DuyurulariAl. Less 5 pixels each they give
// 600 × 400 for the icon size and for the picture, so the two places must change together. With
// the aspect ratio kept, a picture of 1200 × 600 becomes 600 × 300.
constexpr int kResimGenisligi = 605;
constexpr int kSatirYuksekligi = 405;
}  // namespace

DuyuruSekmesi::DuyuruSekmesi(const SekmeOrtami& ortam) : Sekme(ortam) {
    cxGridduyuru = new SerbestIzgara(ortam_.sayfa);
    cxGridduyuru->setObjectName(QStringLiteral("cxGridduyuru"));
    cxGridduyuru->setBasliklar(
        {QStringLiteral("duyuru"), QStringLiteral("baslik"), QStringLiteral("arama")});
    cxGridduyuru->horizontalHeader()->hide();
    cxGridduyuru->horizontalHeader()->setStretchLastSection(false);
    cxGridduyuru->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    cxGridduyuru->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    cxGridduyuru->verticalHeader()->setDefaultSectionSize(kSatirYuksekligi);
    cxGridduyuru->setColumnWidth(0, kResimGenisligi);
    cxGridduyuru->setColumnHidden(1, true);
    cxGridduyuru->setColumnHidden(2, true);
    cxGridduyuru->setIconSize(QSize(kResimGenisligi - 5, kSatirYuksekligi - 5));
    // Scrolling by item would jump a whole 405-pixel row at a time.
    cxGridduyuru->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    cxGridduyuru->setShowGrid(false);
    cxGridduyuru->setFocusPolicy(Qt::StrongFocus);
    auto* yerlesim = new QVBoxLayout(ortam_.sayfa);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    yerlesim->addWidget(cxGridduyuru);
    connect(cxGridduyuru, &SerbestIzgara::ciftTiklandi, this,
            &DuyuruSekmesi::cxGridduyuruBandedDuyuruDblClick);

    Oturum* o = ortam_.oturum;
    // Filled by the step and emptied by the result handler; both lambdas share ownership, so a
    // running step has a valid vector to write to.
    auto duyurular = std::make_shared<std::vector<Duyuru>>();
    yukleme = new SekmeYukleme(
        cxGridduyuru, ortam_.gosterge,
        SekmeYukleme::Adimlar{
            [o, duyurular]() -> SekmeYukleme::Is {
                return [anlik = o->anlik(), duyurular] {
                    // A failed load returns from the result handler before the vector is emptied,
                    // so its partial rows are dropped here.
                    duyurular->clear();
                    return DuyurulariAl(*anlik, *duyurular);
                };
            },
            [this] { cxGridduyuru->guncellemeBaslat(); },
            [this] {
                cxGridduyuru->guncellemeBitir();
                // Sets the default for rows still to come and then the height of each row present,
                // so they all fit the scaled pictures.
                cxGridduyuru->verticalHeader()->setDefaultSectionSize(kSatirYuksekligi);
                for (int r = 0; r < cxGridduyuru->satirSayisi(); ++r)
                    cxGridduyuru->setRowHeight(r, kSatirYuksekligi);
            },
            [this, duyurular](const YuklemeSonucu& sonuc) {
                // A failed load keeps the rows of the previous one.
                if (!sonuc.tamam()) return;
                // The old rows go only now that the new ones are at hand. An announcement without
                // a picture gets an empty text in column 0 but keeps its row, and with it a
                // working double-click.
                cxGridduyuru->temizle();
                for (const Duyuru& d : *duyurular)
                    cxGridduyuru->satirEkle(
                        {d.resim.isNull() ? QVariant(QString()) : QVariant(d.resim), d.baslik,
                         d.arama});
                duyurular->clear();
            }},
        this);
}

void DuyuruSekmesi::goster() {
    yukleme->baslat();
}

// Runs off the user-interface thread, which is why it works with QImage and touches no widget.
// Announcements are appended in the order of the answer, whether or not they have a picture.
YuklemeSonucu DuyuruSekmesi::DuyurulariAl(OturumAnligi& anlik, std::vector<Duyuru>& duyurular) {
    return SunucudaCalistir(*anlik.baglanti, [&](TServerMethods1Client& vekil) {
        // No answer is an empty list.
        const TAcilisEkranlariki* e = vekil.AcilisEkranlarVer2();
        if (!e) return;
        for (const TAcilisEkran& ekran : e->Ekranlar()) {
            Duyuru d;
            d.baslik = ekran.Baslik();
            d.arama = ekran.Arama();
            if (!ekran.Resim().isEmpty()) {
                // The size is tested before the decoder runs, and exactly 20 MB still passes. A
                // picture that is too large or does not decode leaves resim null. Text that is not
                // hexadecimal makes HexCoz throw, which leaves the loop before this announcement
                // is added.
                const QByteArray baytlar = HexCoz(ekran.Resim());
                // A picture that would not fit in memory as announced is not decoded.
                if (baytlar.size() <= kAzamiResimBoyutu && d.resim.loadFromData(baytlar))
                    // Scaled here to the row, so the user-interface thread only shows it.
                    d.resim = d.resim.scaled(kResimGenisligi - 5, kSatirYuksekligi - 5,
                                             Qt::KeepAspectRatio, Qt::SmoothTransformation);
            }
            duyurular.push_back(std::move(d));
        }
    });
}

void DuyuruSekmesi::cxGridduyuruBandedDuyuruDblClick() {
    // The row is -1 when no cell is current. Column 2 is the hidden search text written by the
    // result handler.
    const int satir = cxGridduyuru->currentIndex().row();
    if (satir < 0) return;
    const QString arama = cxGridduyuru->hucre(satir, 2).toString();
    // Blank targets stop here; the markers and search texts are passed on exactly as they came.
    if (atlamaHedefi(arama) == Atlama::Yok) return;
    // Either the services or their jump function may be unset, and the double-click then has no
    // effect.
    if (ortam_.hizmetler && ortam_.hizmetler->hedefeGit) ortam_.hizmetler->hedefeGit(arama);
}

}  // namespace velmora
