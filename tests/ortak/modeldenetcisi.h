#pragma once

// Every grid under a window has its model and its filter checked by Qt's model tester
// while the testers live: a load, a detach or a re-attach that breaks the model's contract
// (rows announced and not there, an index of a wrong model) fails the test at once.

#include <QAbstractItemModelTester>
#include <memory>
#include <vector>

#include "izgara.h"
#include "izgarafiltresi.h"
#include "izgaramodeli.h"

using ModelDenetcileri = std::vector<std::unique_ptr<QAbstractItemModelTester>>;

inline ModelDenetcileri modelleriDenetle(const QObject& kok) {
    ModelDenetcileri v;
    for (velmora::IzgaraGorunumu* g : kok.findChildren<velmora::IzgaraGorunumu*>()) {
        for (QAbstractItemModel* m : {static_cast<QAbstractItemModel*>(g->modeli()),
                                      static_cast<QAbstractItemModel*>(g->filtre())})
            v.push_back(std::make_unique<QAbstractItemModelTester>(
                m, QAbstractItemModelTester::FailureReportingMode::QtTest));
    }
    return v;
}
