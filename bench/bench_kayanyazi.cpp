// The scrolling text's cost: the main window idle with the dealer's text scrolling, the
// process's CPU time (getrusage) over 20 s as a share of one core, beside the same window
// idle with no text (the floor) in the same run; then a text of a million characters, the
// time to set and paint it and the peak memory it adds.
//
//   build/bench/bench_kayanyazi [seconds=20]
//   (offscreen by default; run with QT_QPA_PLATFORM=xcb on a desktop to include drawing
//   to the screen)
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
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

// The process's peak resident memory so far, in kilobytes.
long tepeBellekKb() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

// The share of one core the process used while the event loop ran for `saniye`: the
// program's own loop, which sleeps until its next timer (QTest::qWait wakes every 10 ms
// to look, a cost of its own the program does not have).
double olc(int saniye) {
    QElapsedTimer saat;
    QEventLoop dongu;
    QTimer::singleShot(saniye * 1000, &dongu, &QEventLoop::quit);
    const double bas = cpuSaniye();
    saat.start();
    dongu.exec();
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

    // A dealer's text of a million characters: setting it and the next paint, and what the
    // process's peak memory grew by (it once took 2.1 GB and 22.8 s on the interface thread).
    QString uzun;
    uzun.reserve(1000000 + 32);
    while (uzun.size() < 1000000)
        uzun += QStringLiteral("<b>FREN</b> BALATASI &bull; KAMPANYA ");
    const long tepeOnce = tepeBellekKb();
    QElapsedTimer saat;
    saat.start();
    pencere.kayanyazi->setMetin(uzun);
    pencere.kayanyazi->repaint();
    const double ms = static_cast<double>(saat.nsecsElapsed()) / 1e6;
    QTest::qWait(500);
    const double mb = static_cast<double>(tepeBellekKb() - tepeOnce) / 1024.0;
    std::printf("1,000,000 characters: set and painted in %.1f ms, peak memory +%.1f MB\n", ms, mb);
    std::printf(
        "@tablo\tscrolling text idle, share of one core\t%.2f %%\t%.2f %% (no text)\t-\t< 2 "
        "%%\t%s\n",
        kayan, bos, kayan < 2 ? "yes" : "no");
    std::printf(
        "@tablo\tscrolling text of 1,000,000 characters set and painted\t%.1f ms\t-\t-\t< 100 "
        "ms\t%s\n",
        ms, ms < 100 ? "yes" : "no");
    std::printf("@tablo\tits peak memory growth\t%.1f MB\t-\t-\t< 20 MB\t%s\n", mb,
                mb < 20 ? "yes" : "no");
    return 0;
}
