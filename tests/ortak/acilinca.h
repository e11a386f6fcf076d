#pragma once

// Acts on the first visible window of type W once it is up (its modal loop runs), trying
// every 25 ms for up to `kalan` more times.

#include <QApplication>
#include <QTimer>
#include <functional>

template <class W>
void acilincaYap(std::function<void(W*)> yap, int kalan = 400) {
    QTimer::singleShot(25, [yap, kalan] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<W*>(w); p && p->isVisible()) return yap(p);
        if (kalan > 0) acilincaYap<W>(yap, kalan - 1);
    });
}
