// The scrolling text's cost: the main window idle with the dealer's text scrolling, the
// process's CPU time (getrusage) over 20 s as a share of one core, beside the same window
// idle with no text (the floor) in the same run.
//
//   build/bench/bench_kayanyazi [seconds=20]
//   (offscreen by default; run with QT_QPA_PLATFORM=xcb on a desktop to include drawing
//   to the screen)
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>

#include "Unit1.h"
#include "kayanyazi.h"

using namespace velmora;

namespace {
double cpuSaniye() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// The share of one core the process used while the event loop ran for `saniye`.
double olc(int saniye) {
    QElapsedTimer saat;
    const double bas = cpuSaniye();
    saat.start();
    QTest::qWait(saniye * 1000);
    return 100.0 * (cpuSaniye() - bas) / (static_cast<double>(saat.elapsed()) / 1000.0);
}
}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int saniye = argc > 1 ? std::atoi(argv[1]) : 20;
    TForm1 pencere;
    pencere.resize(1400, 900);
    pencere.show();
    QTest::qWait(1000);

    const double bos = olc(saniye);
    pencere.kayanyazi->setMetin(QStringLiteral(
        "<font face=\"Arial\" color=\"#1f3a93\"><strong>TALVEKOR Otomotiv</strong></font> "
        "&nbsp;•&nbsp; Fren balatalarında <font color=\"#c0392b\"><b>%20 kampanya</b></font> "
        "&nbsp;•&nbsp; Saat 15:00'e kadar verilen siparişler <u>aynı gün</u> kargoda "
        "&nbsp;•&nbsp; <a href=\"https://www.talvekor.com.tr\">www.talvekor.com.tr</a>"));
    QTest::qWait(1000);
    const int bas = pencere.kayanyazi->konum();
    const double kayan = olc(saniye);
    if (pencere.kayanyazi->konum() == bas) return 1;  // it must have moved
    std::printf("main window idle, %d s each, share of one core\n", saniye);
    std::printf("no scrolling text (the floor)   %5.2f %%\n", bos);
    std::printf("text scrolling, 1 px / 10 ms    %5.2f %%   (goal < 2 %%)\n", kayan);
    return 0;
}
