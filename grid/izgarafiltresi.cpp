#include "izgarafiltresi.h"

namespace velmora {

void IzgaraFiltresi::sifirla(const std::function<void()>& degistir) {
    // One reset instead of a removal per run of rows: on 100,000 rows a filter leaves
    // thousands of runs, and the view would redo its layout for each. The mapping is dropped
    // inside the reset without the layout signals that invalidate() sends: a layout change
    // inside a reset is a contract the views do not expect.
    beginResetModel();
    degistir();
    {
        const QSignalBlocker sessiz(this);
        invalidate();
    }
    endResetModel();
}

void IzgaraFiltresi::setIzinli(int kolon, std::optional<std::set<QString>> degerler) {
    sifirla([&] {
        if (degerler)
            izinli_[kolon] = std::move(*degerler);
        else
            izinli_.erase(kolon);
    });
}

void IzgaraFiltresi::temizle() {
    if (izinli_.empty()) return;
    sifirla([&] { izinli_.clear(); });
}

bool IzgaraFiltresi::filterAcceptsRow(int satir, const QModelIndex& ust) const {
    for (const auto& [kolon, izinli] : izinli_) {
        const QString metin = sourceModel()->index(satir, kolon, ust).data().toString();
        if (!izinli.count(metin)) return false;
    }
    return true;
}

}  // namespace velmora
