/*
 * Shows modal message boxes with Turkish captions and turns the pressed button into a result code.
 * A call from a worker is queued to the user-interface thread; there the box is built from a bit
 * mask of buttons, run, and its answer mapped. A function set in ortam() answers in place of the
 * box, on whichever thread called. Open notices are remembered under a mutex, so a repeated one
 * returns at once.
 */
#include "mesaj.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QThread>
#include <mutex>

#include "arkaplan.h"

namespace velmora {

namespace {
int gYaziBoyutu = 15;
// Guards gAcikMesajlar, which workers reach too when ortam() has an answering function.
std::mutex gKilit;
QSet<QString> gAcikMesajlar;  // the notices on the screen

struct Dugme {
    int no;
    QMessageBox::StandardButton standart;
    const char* baslik;
};
const Dugme kDugmeler[] = {
    {mbEvet, QMessageBox::Yes, "Evet"},
    {mbHayir, QMessageBox::No, "Hayır"},
    {mbTamam, QMessageBox::Ok, "Tamam"},
    {mbVazgec, QMessageBox::Cancel, "Vazgeç"},
    {mbIptal, QMessageBox::Abort, "İptal"},
    {mbTekrar, QMessageBox::Retry, "Tekrar"},
    {mbAtla, QMessageBox::Ignore, "Atla"},
    {mbTumuneHayir, QMessageBox::NoToAll, "Tümüne Hayır"},
    {mbTumuneEvet, QMessageBox::YesToAll, "Tümüne Evet"},
    {mbYardim, QMessageBox::Help, "Yardım"},
};

// The "to all" buttons give the same code as their plain forms, so a caller cannot tell them
// apart; a button without its own case, such as Help, counts as mrVazgec.
int sonucKodu(QMessageBox::StandardButton b) {
    switch (b) {
        case QMessageBox::Ok:
            return mrTamam;
        case QMessageBox::Cancel:
            return mrVazgec;
        case QMessageBox::Abort:
            return mrIptal;
        case QMessageBox::Retry:
            return mrTekrar;
        case QMessageBox::Ignore:
            return mrAtla;
        case QMessageBox::Yes:
        case QMessageBox::YesToAll:
            return mrEvet;
        case QMessageBox::No:
        case QMessageBox::NoToAll:
            return mrHayir;
        default:
            return mrVazgec;
    }
}
}  // namespace

// Read when a box is built, so a box already open keeps its size.
void setMesajYaziBoyutu(int piksel) {
    gYaziBoyutu = piksel;
}

// The box has no parent, so the caller owns it and must delete it.
QMessageBox* mesajKutusu(const QString& metin, int tur, int dugmeler, int odak) {
    static const char* kBasliklar[] = {"Uyarı", "Hata", "Bilgi", "Soru"};
    static const QMessageBox::Icon kSimgeler[] = {QMessageBox::Warning, QMessageBox::Critical,
                                                  QMessageBox::Information, QMessageBox::Question};
    // A type outside the tables takes the nearest entry: 5 becomes 3, the question.
    const int t = std::clamp(tur, 0, 3);
    auto* k = new QMessageBox(kSimgeler[t], QString::fromUtf8(kBasliklar[t]), metin);
    // Messages carry the server's texts too: shown as they are, never read as markup.
    k->setTextFormat(Qt::PlainText);
    QFont f = k->font();
    f.setPixelSize(gYaziBoyutu);
    k->setFont(f);
    QAbstractButton* odakDugmesi = nullptr;
    for (const auto& d : kDugmeler) {
        // Each button number is a bit position in the mask: number 2 is present when the mask
        // contains 4.
        if (!(dugmeler & (1 << d.no))) continue;
        QAbstractButton* b = k->addButton(d.standart);
        b->setText(QString::fromUtf8(d.baslik));
        if (d.no == odak) odakDugmesi = b;
    }
    if (auto* p = qobject_cast<QPushButton*>(odakDugmesi)) {
        k->setDefaultButton(p);
        p->setFocus();
    }
    if (dugmeler & (1 << mbVazgec)) k->setEscapeButton(QMessageBox::Cancel);
    return k;
}

int MesajGoster(const QString& metin, int tur, int dugmeler, int odak) {
    // A worker never waits for the interface: what it has to say is handed over and shown
    // there, and the worker goes on with the answer that changes nothing.
    QCoreApplication* uygulama = QCoreApplication::instance();
    if (uygulama && QThread::currentThread() != uygulama->thread() && !ortam().mesaj) {
        ArayuzeGonder(QPointer<QObject>(uygulama),
                      [metin, tur, dugmeler, odak] { MesajGoster(metin, tur, dugmeler, odak); });
        // The worker gets this before the box appears; what the user presses later reaches nobody.
        return dugmeler == kTamamDugmesi ? mrTamam : mrVazgec;
    }
    // The same notice is never on the screen twice at once (two loads failing together):
    // while one is open, its twin counts as read.
    const bool bildirim = dugmeler == kTamamDugmesi;
    // The type is part of the key, so the same text as a warning and as an error makes two
    // separate notices.
    const QString anahtar = QString::number(tur) + QLatin1Char('\n') + metin;
    const auto yanitlayici = ortam().mesaj;
    {
        // The lock ends with this block: exec() below runs an event loop that can enter this
        // function again on the same thread, and a std::mutex still held would deadlock.
        std::lock_guard l(gKilit);
        if (bildirim && gAcikMesajlar.contains(anahtar)) return mrTamam;
        if (bildirim) gAcikMesajlar.insert(anahtar);
    }
    // Forgets the notice on every way out, exceptions included; otherwise the same text could
    // never show again. It refers to the key declared above, which outlives it.
    struct Kapat {
        bool bildirim;
        const QString& anahtar;
        ~Kapat() {
            if (!bildirim) return;
            std::lock_guard l(gKilit);
            gAcikMesajlar.remove(anahtar);
        }
    } kapat{bildirim, anahtar};
    if (yanitlayici) return yanitlayici({metin, tur, dugmeler, odak});
    auto goster = [&]() -> int {
        std::unique_ptr<QMessageBox> k(mesajKutusu(metin, tur, dugmeler, odak));
        if (tur == mtHata || tur == mtUyari) QApplication::beep();
        // The size must be settled first, since the centring below subtracts half of it.
        k->adjustSize();
        if (const QScreen* ekran = QGuiApplication::primaryScreen())
            k->move(ekran->availableGeometry().center() - k->rect().center());
        k->exec();
        const auto basilan = k->standardButton(k->clickedButton());
        // The close box gives Cancel.
        return k->clickedButton() ? sonucKodu(basilan) : mrVazgec;
    };
    return goster();
}

void HataRaporu(const QString& metin) {
    MesajGoster(metin, mtHata, kTamamDugmesi, mbTamam);
}

}  // namespace velmora
