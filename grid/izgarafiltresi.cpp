#include "izgarafiltresi.h"

#include <QCollator>
#include <QDateTime>
#include <QLocale>

#include "izgaramodeli.h"
#include "yerel.h"

namespace velmora {

namespace {
// The interface thread's; sorting happens there only.
const QCollator& turkceSiralama() {
    static const QCollator c = turkceSiralayici();
    return c;
}
bool sayiMi(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Bool:
            return true;
        default:
            return false;
    }
}
}  // namespace

int izgaraDegerKarsilastir(const QVariant& a, const QVariant& b) {
    const bool aBos = a.isNull() || !a.isValid(), bBos = b.isNull() || !b.isValid();
    if (aBos || bBos) return int(bBos) - int(aBos);
    if (sayiMi(a) && sayiMi(b)) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : y < x ? 1 : 0;
    }
    if (a.typeId() == QMetaType::QDateTime && b.typeId() == QMetaType::QDateTime) {
        const QDateTime x = a.toDateTime(), y = b.toDateTime();
        return x < y ? -1 : y < x ? 1 : 0;
    }
    return turkceSiralama().compare(a.toString(), b.toString());
}

bool IzgaraFiltresi::lessThan(const QModelIndex& sol, const QModelIndex& sag) const {
    // Numbers and dates (by their day numbers) straight from the table, empty ones first: a
    // value built for each comparison cost more than the comparison, and a local date and
    // time looks the time zone up each time (a long statement took seconds to sort by date).
    const auto* m = qobject_cast<const IzgaraModeli*>(sourceModel());
    if (m && sol.column() == sag.column() && m->sayiKolonu(sol.column())) {
        const bool aBos = m->bosHucre(sol.row(), sol.column());
        const bool bBos = m->bosHucre(sag.row(), sag.column());
        if (aBos || bBos) return aBos && !bBos;
        return m->sayiDegeri(sol.row(), sol.column()) < m->sayiDegeri(sag.row(), sag.column());
    }
    return izgaraDegerKarsilastir(sol.data(Qt::UserRole), sag.data(Qt::UserRole)) < 0;
}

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

void IzgaraFiltresi::multiData(const QModelIndex& i, QModelRoleDataSpan roller) const {
    const QModelIndex kaynak = mapToSource(i);
    if (!i.isValid() || !kaynak.isValid()) {
        for (QModelRoleData& r : roller)
            r.clearData();
        return;
    }
    sourceModel()->multiData(kaynak, roller);
}

}  // namespace velmora
