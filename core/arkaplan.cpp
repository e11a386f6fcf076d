#include "arkaplan.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include "degerler.h"
#include "mesaj.h"

namespace velmora {

QString hataMetni(const std::exception_ptr& hata) {
    try {
        std::rethrow_exception(hata);
    } catch (const SunucuHatasi& h) {
        return h.mesaj();
    } catch (const std::exception& h) {
        return QString::fromUtf8(h.what());
    } catch (...) {
        return QStringLiteral("Bilinmeyen hata");
    }
}

namespace {
// The tasks' own pool: most of them wait on the network (a connection's attempts take
// seconds), so it has more threads than the machine has cores, and a waiting task never
// holds up the others.
QThreadPool& havuz() {
    static QThreadPool* p = [] {
        auto* h = new QThreadPool;
        h->setMaxThreadCount(std::max(32, QThread::idealThreadCount()));
        return h;
    }();
    return *p;
}
}  // namespace

void ArkaPlandaCalistir(QObject* baglam, std::function<void()> is,
                        std::function<void()> tamamlandi) {
    Q_ASSERT(QThread::currentThread() == qApp->thread());
    // Taken here, on the user-interface thread, and only looked at there.
    QPointer<QObject> hedef(baglam);
    havuz().start([is = std::move(is), tamamlandi = std::move(tamamlandi), hedef]() mutable {
        std::exception_ptr hata;
        try {
            is();
        } catch (...) {
            hata = std::current_exception();
        }
        // The completion is one more hand-over, so that it follows what the work step handed
        // over before it.
        ArayuzeGonder(hedef, [tamamlandi = std::move(tamamlandi), hata] {
            HataRaporla([&] {
                if (tamamlandi) tamamlandi();
            });
            if (hata) HataRaporu(hataMetni(hata));
        });
    });
}

void ArayuzeGonder(const QPointer<QObject>& baglam, std::function<void()> is) {
    if (QThread::currentThread() == qApp->thread()) {
        if (baglam) HataRaporla(is);
        return;
    }
    // Posted to the application, as the completions are, so that the order holds.
    QMetaObject::invokeMethod(
        qApp,
        [baglam, is = std::move(is)] {
            if (baglam) HataRaporla(is);
        },
        Qt::QueuedConnection);
}

void HataRaporla(const std::function<void()>& is) {
    try {
        is();
    } catch (...) {
        HataRaporu(hataMetni(std::current_exception()));
    }
}

}  // namespace velmora
