/*
 * Keeps top-level windows within the available area of a screen. The area comes from `ekranAlani`;
 * `ortala` and `ekranaYay` place a window on request, while the application's event filter runs
 * `ekranaSigdir` whenever a window is shown. That later pass leaves a window alone when it already
 * fits, so an earlier placement survives it.
 */
#include "yerlesim.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace velmora {

namespace {
// The frame a window manager adds around a window that has none yet: a title bar and
// thin borders.
constexpr int kTahminiBaslik = 32, kTahminiKenar = 4;

QMargins cerceve(const QWidget* p) {
    // Equal rectangles mean no frame is known yet, so the estimate stands in for it.
    const QRect dis = p->frameGeometry(), ic = p->geometry();
    if (dis != ic)
        return {ic.left() - dis.left(), ic.top() - dis.top(), dis.right() - ic.right(),
                dis.bottom() - ic.bottom()};
    return {kTahminiKenar, kTahminiBaslik, kTahminiKenar, kTahminiKenar};
}
}  // namespace

QRect ekranAlani(const QWidget* pencere) {
    const QWidget* sahip = pencere->parentWidget() ? pencere->parentWidget()->window() : nullptr;
    // A hidden owner says nothing about where the user is looking, so the window's own screen
    // counts then.
    const QScreen* ekran = (sahip && sahip->isVisible()) ? sahip->screen() : pencere->screen();
    if (!ekran) ekran = QGuiApplication::primaryScreen();
    return ekran ? ekran->availableGeometry() : QRect(0, 0, 1024, 768);
}

void ortala(QWidget* pencere) {
    const QWidget* sahip = pencere->parentWidget() ? pencere->parentWidget()->window() : nullptr;
    const QRect alan = ekranAlani(pencere);
    QRect r = pencere->frameGeometry();
    r.moveCenter(sahip && sahip->isVisible() ? sahip->frameGeometry().center() : alan.center());
    const int x =
        std::clamp(r.left(), alan.left(), std::max(alan.left(), alan.right() - r.width()));
    // The inner `max` keeps the upper bound from falling below the lower one, which `std::clamp`
    // does not allow; a window too large for the area is put at its top left, title bar in view.
    const int y = std::clamp(r.top(), alan.top(), std::max(alan.top(), alan.bottom() - r.height()));
    pencere->move(x, y);
}

void ekranaYay(QWidget* pencere, int kenar) {
    const QRect alan = ekranAlani(pencere);
    // Sized first, because `ortala` centres by the current size. On a 1024 x 768 area with `kenar`
    // 20 this gives 984 x 618.
    pencere->resize(std::max(400, alan.width() - 2 * kenar), std::max(300, alan.height() - 150));
    ortala(pencere);
}

void ekranaSigdir(QWidget* pencere) {
    if (pencere->isMaximized() || pencere->isFullScreen()) return;
    const QRect alan = ekranAlani(pencere);
    const QMargins m = cerceve(pencere);
    const QSize sinir(alan.width() - m.left() - m.right(), alan.height() - m.top() - m.bottom());
    const QSize boyut = pencere->size().boundedTo(sinir);
    if (boyut != pencere->size()) pencere->resize(boyut);
    // Moved only when some of it lies off the screen: a window placed on purpose stays.
    const QRect dis = pencere->geometry().marginsAdded(m);
    if (alan.contains(dis)) return;
    // `right()` is the last pixel inside the area, hence the + 1: on an area 0 to 1023, a frame
    // 1000 wide may start at 24 at most.
    const int x =
        std::clamp(dis.left(), alan.left(), std::max(alan.left(), alan.right() + 1 - dis.width()));
    const int y =
        std::clamp(dis.top(), alan.top(), std::max(alan.top(), alan.bottom() + 1 - dis.height()));
    pencere->move(x, y);
}

bool EkranaSigdirici::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() == QEvent::Show && nesne->isWidgetType()) {
        auto* w = static_cast<QWidget*>(nesne);
        // Menus, tooltips and completer lists place themselves.
        const Qt::WindowType tur = w->windowType();
        if (w->isWindow() && tur != Qt::Popup && tur != Qt::ToolTip && tur != Qt::SplashScreen)
            ekranaSigdir(w);
    }
    // Never consumed: the window still has to receive its own show event.
    return false;
}

void pencereleriEkranaSigdir() {
    static EkranaSigdirici* sigdirici = nullptr;
    // Without an application object nothing is installed, and a later call can still do it.
    if (sigdirici || !qApp) return;
    sigdirici = new EkranaSigdirici(qApp);
    qApp->installEventFilter(sigdirici);
}

}  // namespace velmora
