#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <mutex>

// What the programs ask of the world around them, in one place: a pause, an answer from the
// user, opening a document, ending the process, the system's files and host names. The
// program runs with the real ones (every member empty); a test replaces those it drives.

namespace velmora {

// A message as MesajGoster would show it.
struct MesajIstegi {
    QString metin;
    int tur, dugmeler, odak;
};

struct Ortam {
    // A pause between connection attempts (empty: the thread sleeps).
    std::function<void(int ms)> bekle;
    // Answers a message instead of a dialog, with the button's result (empty: the dialog).
    std::function<int(const MesajIstegi&)> mesaj;
    // Opens a saved document (empty: the desktop's program for its kind).
    std::function<void(const QString& yol)> belgeAc;
    // Ends the process (empty: at once, with exit code 0).
    std::function<void()> programiBitir;
    // The IPv4 addresses of a host name (empty: the system's resolver).
    std::function<QStringList(const QString& ad)> adCoz;
    // The folder the workstation identity reads /proc, /sys and /etc under (empty: "/").
    QString sistemKoku;
};

// The environment now in force: a copy, so that a member replaced meanwhile does not pull
// the one running out from under it. Any thread.
Ortam ortam();

// Changes the environment while it lives, under the lock the readers take:
// `ortamiDegistir()->mesaj = ...;` or `*ortamiDegistir() = Ortam{};` (the real one again).
class OrtamDegisikligi {
  public:
    OrtamDegisikligi();
    Ortam* operator->() { return &ortam_; }
    Ortam& operator*() { return ortam_; }

  private:
    std::unique_lock<std::mutex> kilit_;
    Ortam& ortam_;
};
OrtamDegisikligi ortamiDegistir();

}  // namespace velmora
