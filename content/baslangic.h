#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace velmora {

struct OturumAnligi;

// What the start-up loads hand to the main window; each runs on the user-interface thread,
// and only while `baglam` (the window they are for) lives: a window closed meanwhile gets
// nothing, and no worker ever waits for the interface.
struct BaslangicHedefi {
    QPointer<QObject> baglam;
    std::function<void()> kullaniciBilgileri;                     // the three top labels
    std::function<void(const QString& html)> kayanYazi;           // the scrolling text
    std::function<void(const QByteArray& gif)> banner;            // a GIF that decodes
    std::function<void(int adet)> duyuruSayisi;                   // "N=Duyurular"
    std::function<void(const std::array<QString, 5>&)> balonlar;  // the five count captions
};

// The start-up loads after the login, in order, on a worker with its snapshot: the user
// labels, the scrolling text, the banner, the number of opening advertisements, the
// balloons. `acilisAdet` gets that number as soon as it is known (0 when its load failed or
// never ran). An error of the scrolling text or the balloons ends the sequence there and is
// raised; the banner and the count keep theirs to themselves. A connection that cannot be
// opened skips the step, and its message is handed to the interface like the results.
void BaslangicAdimlari(OturumAnligi& anlik, const BaslangicHedefi& hedef, int& acilisAdet);

// The steps one by one (for tests).
void KayanYaziAl(OturumAnligi& anlik, const BaslangicHedefi& hedef);
void BannerREsimAl(OturumAnligi& anlik, const BaslangicHedefi& hedef);
int AcilisReklamAdetAl(OturumAnligi& anlik, const BaslangicHedefi& hedef);
void BalonYaz(OturumAnligi& anlik, const BaslangicHedefi& hedef);

// The five count captions of the balloons asked again (after a change of customer or an
// order), on a worker: nothing when the call failed or the server sent no row; says nothing
// to the user (a badge keeps its caption).
std::optional<std::array<QString, 5>> BalonlariAl(OturumAnligi& anlik);

}  // namespace velmora
