/*
 * Pages through the server's opening advertisements, one background load at a time. Ac has to run
 * first, because REsimGoster returns at once without the session snapshot it takes. A button or
 * arrow key moves sirasi and calls REsimGoster, which has ReklamAl fetch the count and the record
 * off the user-interface thread and then fills the labels in its second callback. While
 * yukleniyor_ is set no other load starts. The dialog's result tells the caller whether a picture
 * that carries a search text was clicked.
 */
#include "acilisreklam.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "baglanti.h"
#include "gosterge.h"
#include "icerikkurallari.h"
#include "oturum.h"
#include "proxim.h"

namespace velmora {

Tacilisreklam::Tacilisreklam(QWidget* ust) : QDialog(ust, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Tacilisreklam"));
    setFixedSize(606, 480);
    setFocusPolicy(Qt::StrongFocus);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setTextFormat(Qt::PlainText);  // the advertisement's title, as the server gave it
    QFont kalin = Label1->font();
    kalin.setBold(true);
    kalin.setPixelSize(16);
    Label1->setFont(kalin);
    cxImage1 = new QLabel(this);
    cxImage1->setObjectName(QStringLiteral("cxImage1"));
    cxImage1->setFixedSize(600, 400);
    cxImage1->setAlignment(Qt::AlignCenter);
    cxImage1->setCursor(Qt::PointingHandCursor);
    cxImage1->setContextMenuPolicy(Qt::NoContextMenu);
    // A QLabel has no clicked signal, so eventFilter picks the mouse release out of its events.
    cxImage1->installEventFilter(this);

    auto dugme = [this](const char* ad) {
        auto* d = new QPushButton(this);
        d->setObjectName(QString::fromUtf8(ad));
        // Without focus on the buttons, the arrow keys and the space bar reach keyPressEvent
        // instead of moving the focus or pressing a button.
        d->setFocusPolicy(Qt::NoFocus);
        return d;
    };
    Button1 = dugme("Button1");
    Button1->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    Button1->setToolTip(QStringLiteral("Önceki"));
    Button2 = dugme("Button2");
    Button2->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    Button2->setToolTip(QStringLiteral("Sonraki"));
    Button1xxx = dugme("Button1xxx");
    Button1xxx->setText(QStringLiteral("Kapat"));
    gifstokara = new EtkinlikGostergesi(this);
    gifstokara->setObjectName(QStringLiteral("gifstokara"));
    gifstokara->hide();
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText);
    connect(Button1, &QPushButton::clicked, this, &Tacilisreklam::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tacilisreklam::Button2Click);
    connect(Button1xxx, &QPushButton::clicked, this, &QDialog::reject);

    auto* alt = new QWidget(this);
    alt->setFixedHeight(41);
    auto* ay = new QHBoxLayout(alt);
    ay->setContentsMargins(3, 3, 3, 3);
    ay->addWidget(Button1);
    ay->addWidget(Button2);
    ay->addWidget(gifstokara);
    ay->addWidget(Label2, 0, Qt::AlignVCenter);
    ay->addStretch();
    ay->addWidget(Button1xxx);
    auto* y = new QVBoxLayout(this);
    y->setContentsMargins(3, 10, 3, 0);
    y->setSpacing(10);
    y->addWidget(Label1);
    y->addWidget(cxImage1, 1, Qt::AlignCenter);
    y->addWidget(alt);
}

Tacilisreklam::~Tacilisreklam() = default;

void Tacilisreklam::Ac(const SunucuBaglantisi& bag, const TSonucBilgisi& bilgi) {
    anlik_ = anlikAl(bag, bilgi);
    sirasi = 1;
    if (QWidget* sahip = parentWidget()) {
        QRect r = frameGeometry();
        r.moveCenter(sahip->frameGeometry().center());
        move(r.topLeft());
    }
    REsimGoster(1);
}

YuklemeSonucu Tacilisreklam::ReklamAl(OturumAnligi& anlik, int n, int& adet, Reklam& reklam) {
    return SunucudaCalistir(*anlik.baglanti, [&](TServerMethods1Client& vekil) {
        // The count is asked again with each load and stored before the record is fetched, so it
        // survives an error in the second call. Callers count from 1 and the server from 0: n = 1
        // asks for record 0.
        adet = vekil.AcilisReklamAdet();
        if (const TAcilisEkran* e = vekil.AcilisREklamVer(n - 1)) {
            // Only a JPEG is an advertisement's picture; anything else keeps the previous one.
            const QByteArray baytlar = HexCoz(e->Resim());
            QImage resim;
            // The size and the JPEG start marker are tested before decoding, so an oversized or
            // foreign block never reaches the decoder. The record is filled only after a
            // successful decode, hence kayitVar also means that resim holds a picture.
            if (baytlar.size() <= kAzamiResimBoyutu && baytlar.startsWith("\xFF\xD8") &&
                resim.loadFromData(baytlar, "JPEG")) {
                reklam.resim = std::move(resim);
                reklam.baslik = e->Baslik();
                reklam.arama = e->Arama();
                reklam.kayitVar = true;
            }
        }
    });
}

void Tacilisreklam::REsimGoster(int n) {
    if (!anlik_ || yukleniyor_) return;
    yukleniyor_ = true;
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    gifstokara->GosterAnim();
    // The worker writes into these shared holders, not into the window's fields; the second
    // callback copies them over. The count starts from the present one, so a load that fails
    // before getting a new count leaves adet as it was.
    auto reklam = std::make_shared<Reklam>();
    auto yeniAdet = std::make_shared<int>(adet);
    AnliktaCalistir(
        this, anlik_,
        [n, reklam, yeniAdet](OturumAnligi& anlik) {
            return ReklamAl(anlik, n, *yeniAdet, *reklam);
        },
        [this, reklam, yeniAdet](const YuklemeSonucu& sonuc) {
            adet = *yeniAdet;
            konumYaz();
            if (reklam->kayitVar) {
                Label1->setText(reklam->baslik);
                // The picture is fitted into 600 x 400 with its proportions kept: one of 1200 x
                // 400 becomes 600 x 200.
                cxImage1->setPixmap(
                    QPixmap::fromImage(reklam->resim)
                        .scaled(cxImage1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
                arama = reklam->arama;
            }
            Button1->setEnabled(true);
            Button2->setEnabled(true);
            gifstokara->GizleDurdur();
            // Cleared before the error is reported and yuklendi is emitted, so a receiver of the
            // signal can already start the next load.
            yukleniyor_ = false;
            // A failed call is said (the connection, or the server's error); the window keeps
            // what it showed and stays usable.
            SonucuBildir(sonuc);
            emit yuklendi();
        });
}

void Tacilisreklam::konumYaz() {
    Label2->setText(QStringLiteral("%1 / %2").arg(sirasi).arg(adet));
}

void Tacilisreklam::Button1Click() {
    if (yukleniyor_ || sirasi <= 1) return;
    --sirasi;
    REsimGoster(sirasi);
    // The load is still running here, so this shows the new position with the last known count;
    // the callback writes it again with the fresh one.
    konumYaz();
}

void Tacilisreklam::Button2Click() {
    // Before the first count arrives adet is 0, and 1 >= 0 ends the call; with adet = 3 paging
    // stops at sirasi = 3.
    if (yukleniyor_ || sirasi >= adet) return;
    ++sirasi;
    REsimGoster(sirasi);
    konumYaz();
}

void Tacilisreklam::cxImage1Click() {
    // A text of blanks alone counts as no search.
    if (arama.trimmed().isEmpty())
        reject();
    else
        accept();
}

void Tacilisreklam::keyPressEvent(QKeyEvent* olay) {
    // The arrows page (and do nothing while a load runs); every other key closes.
    switch (olay->key()) {
        case Qt::Key_Left:
            Button1Click();
            return;
        case Qt::Key_Right:
            Button2Click();
            return;
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_AltGr:
            // A modifier alone is half of a key, not a key.
            return;
        default:
            reject();
    }
}

bool Tacilisreklam::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == cxImage1 && olay->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(olay)->button() == Qt::LeftButton) {
        cxImage1Click();
        return true;
    }
    return QDialog::eventFilter(nesne, olay);
}

}  // namespace velmora
