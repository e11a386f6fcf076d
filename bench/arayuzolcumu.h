#pragma once

// What the benchmarks of the windows share: the longest stall of the user-interface thread,
// and a tab's surroundings without a main window.
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

#include "sekme.h"

// A timer that should tick every millisecond: the longest gap between two ticks since
// `baslat` is the longest time the event loop did not run.
class TakilmaOlcer {
  public:
    TakilmaOlcer() {
        nabiz_.setInterval(1);
        QObject::connect(&nabiz_, &QTimer::timeout, [this] {
            const qint64 simdi = saat_.elapsed();
            enUzun_ = std::max(enUzun_, simdi - son_);
            son_ = simdi;
        });
    }
    void baslat() {
        saat_.start();
        son_ = 0;
        enUzun_ = 0;
        nabiz_.start();
    }
    // The longest gap, the one still open included.
    qint64 durdur() {
        nabiz_.stop();
        return std::max(enUzun_, saat_.elapsed() - son_);
    }

  private:
    QElapsedTimer saat_;
    qint64 son_ = 0, enUzun_ = 0;
    QTimer nabiz_;
};

// A tab's surroundings: its window and page, the login state and the areas' contracts.
inline velmora::SekmeOrtami sekmeOrtami(QWidget* pencere, QWidget* sayfa, velmora::Oturum* oturum,
                                        velmora::AlanHizmetleri* hizmetler) {
    velmora::SekmeOrtami o;
    o.pencere = pencere;
    o.sayfa = sayfa;
    o.oturum = oturum;
    o.hizmetler = hizmetler;
    o.basligiYaz = [](const QString&) {};
    o.aktifYap = [] {};
    o.setGorunur = [](bool) {};
    return o;
}
