#pragma once

#include <QObject>
#include <QPointer>
#include <exception>
#include <functional>

namespace velmora {

// A background task: the work step runs on a worker of the shared pool, the completion
// step afterwards on the user-interface thread, and only while `baglam` (the window or
// object the result is for) still lives: a completion whose context is gone is dropped.
// An error that escaped the work step is raised again right after the completion step
// and reaches the default error report. Start it on the user-interface thread; starting
// returns at once.
void ArkaPlandaCalistir(QObject* baglam, std::function<void()> is,
                        std::function<void()> tamamlandi = {});

// The hand-over of a step's result while a task still runs: `is` runs on the
// user-interface thread while `baglam` lives (taken there, as a QPointer), and is dropped
// once it is gone. From a worker it is queued after what that worker queued before (its
// task's completion included) and never waited for; on the user-interface thread it runs
// at once.
void ArayuzeGonder(const QPointer<QObject>& baglam, std::function<void()> is);

// Runs `is`; an error reaches the default error report (also used by event handlers).
void HataRaporla(const std::function<void()>& is);

// The message of an error as the default error report shows it.
QString hataMetni(const std::exception_ptr& hata);

}  // namespace velmora
