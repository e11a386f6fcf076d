/*
 * Builds the whole confirmation window in its constructor and leaves the running of it to QDialog,
 * whose result carries the answer. Nothing here puts text into Label2, so the summary has to be
 * set from outside before the window is shown.
 */
#include "onaysip.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

TONAYSIP::TONAYSIP(QWidget* ust) : QDialog(ust, Qt::Tool) {
    setObjectName(QStringLiteral("ONAYSIP"));
    setWindowTitle(QStringLiteral("Sipariş Onay"));
    setFixedSize(527, 334);
    setModal(true);

    auto* dikey = new QVBoxLayout(this);
    cerceve = new QFrame(this);
    cerceve->setFrameShape(QFrame::StyledPanel);
    cerceve->setFrameShadow(QFrame::Sunken);
    auto* ic = new QVBoxLayout(cerceve);
    Label2 = new QLabel(cerceve);
    Label2->setObjectName(QStringLiteral("Label2"));
    // Plain text keeps the runs of spaces and the line breaks of the summary, and shows a "<" in a
    // typed note as it is; rich text would fold the padding away.
    Label2->setTextFormat(Qt::PlainText);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setWordWrap(true);
    // Fixed pitch, so that the padded titles line up.
    QFont sabit(QStringLiteral("Courier New"));
    // The hint steers the font matching to another typewriter face where Courier New is not
    // installed.
    sabit.setStyleHint(QFont::TypeWriter);
    sabit.setFixedPitch(true);
    sabit.setPixelSize(16);
    sabit.setBold(true);
    Label2->setFont(sabit);
    ic->addWidget(Label2);
    dikey->addWidget(cerceve, 1);

    Label1 =
        new QLabel(QStringLiteral("Yukarıda bilgileri verilen siparişi onaylıyor musunuz ?"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    QFont soru = Label1->font();
    soru.setPixelSize(20);
    soru.setBold(true);
    Label1->setFont(soru);
    dikey->addWidget(Label1);

    auto* dugmeler = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Evet"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Hayır"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    for (QPushButton* d : {Button1, Button2})
        d->setMinimumSize(120, 36);
    dugmeler->addWidget(Button1);
    dugmeler->addStretch(1);
    dugmeler->addWidget(Button2);
    dikey->addLayout(dugmeler);
    // Closing by Esc or the title bar also ends in reject, so an accepted result comes only
    // through Button1.
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    // Centred on the main window.
    if (ust) {
        // window() climbs to the top-level widget, whose geometry is in screen coordinates, the
        // same ones move() uses for a dialog. The fixed size is already set, so half of 527 x 334
        // gives an offset of 263, 167.
        QWidget* pencere = ust->window();
        move(pencere->geometry().center() - QPoint(width() / 2, height() / 2));
    }
}

}  // namespace velmora
