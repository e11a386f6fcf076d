#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

namespace velmora {

// Below either of these the main window lays itself out compactly: the laptops and remote
// desktops of the field (1024 x 768, 1366 x 768) get the lists, not the decoration.
inline constexpr int kSikisikGenislik = 1200, kSikisikYukseklik = 800;
inline bool sikisikMi(QSize pencere) {
    return pencere.width() < kSikisikGenislik || pencere.height() < kSikisikYukseklik;
}

// The available area of the screen `pencere` is on (its owner's, while it has none yet).
QRect ekranAlani(const QWidget* pencere);
// Centred over the owner (or the screen), kept on the screen.
void ortala(QWidget* pencere);
// `kenar` pixels from the screen's left and right edges, 150 less than its height, centred
// over the owner within the screen.
void ekranaYay(QWidget* pencere, int kenar);
// No larger than the screen's available area (less the frame the window manager adds) and
// lying within it.
void ekranaSigdir(QWidget* pencere);

// Every window and dialog of the program, as it is shown, fits the screen it opens on: one
// filter on the application, so that no window (a message box, a file dialog, ours) can
// open larger than the screen or off it.
class EkranaSigdirici : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* nesne, QEvent* olay) override;
};
// Installs the filter on the application (once).
void pencereleriEkranaSigdir();

}  // namespace velmora
