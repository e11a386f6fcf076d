/*
 * Turns the cells of a bound table into what a grid draws and into plain values for sums, sorting
 * and export. Each read goes from the grid column through alanlar_ to the table's column, and
 * stops early when no table is bound. setKolonlar and bagla both rebuild that map, so they can be
 * called in either order. Cell values are not cached: they are read from the table at each call.
 */
#include "izgaramodeli.h"

#include <QLocale>

#include "degerler.h"
#include "ortak.h"
#include "simgeler.h"

namespace velmora {

namespace {
// A date cell's text in the locale's short form, the date alone at midnight. Written from the
// date and the time of day: a local date and time built for each cell drawn looked the time
// zone up each time (a file check), and a long statement's screen paid for it.
QString tarihMetni(double gun) {
    // A number that sayidanGunVeSaat cannot turn into a date gives an empty text. A moment stored
    // at exactly 00:00 cannot be told from a date alone, so it also shows without a time.
    QDate tarih;
    QTime saat;
    if (!sayidanGunVeSaat(gun, tarih, saat)) return {};
    const QLocale yerel;
    if (saat == QTime(0, 0)) return yerel.toString(tarih, QLocale::ShortFormat);
    const QString bicim = yerel.dateTimeFormat(QLocale::ShortFormat);
    // A form that names the time zone needs the local date and time itself.
    if (bicim.contains(QLatin1Char('t'))) return yerel.toString(QDateTime(tarih, saat), bicim);
    // UTC is only a carrier here: the format prints no zone, so the hours come out as stored, even
    // those a local clock skips when summer time starts.
    return yerel.toString(QDateTime(tarih, saat, Qt::UTC), bicim);
}
}  // namespace

// alanlar_ must keep the same length and order as kolonlar_, because every reader uses one index
// for both. The fields are looked up here and in bagla only, so an `alan` changed later through
// kolon() has no effect until one of them runs again.
void IzgaraModeli::setKolonlar(std::vector<KolonTanimi> kolonlar) {
    beginResetModel();
    kolonlar_ = std::move(kolonlar);
    alanlar_.assign(kolonlar_.size(), -1);
    if (tablo_)
        for (std::size_t i = 0; i < kolonlar_.size(); ++i)
            alanlar_[i] = kolonlar_[i].alan.isEmpty() ? -1 : tablo_->sutunBul(kolonlar_[i].alan);
    endResetModel();
}

// Compares with adi(), the column's own name before its field, ignoring case. With duplicate names
// the first column wins; -1 means none matched.
int IzgaraModeli::kolonBul(QStringView ad) const {
    for (std::size_t i = 0; i < kolonlar_.size(); ++i)
        if (kolonlar_[i].adi().compare(ad, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

// alanlar_ keeps its old indexes, which does no harm since the readers test tablo_ first. The
// columns stay too, so the headers remain while the rows disappear.
void IzgaraModeli::ayir() {
    beginResetModel();
    tablo_ = nullptr;
    endResetModel();
}

// The field indexes belong to one table's layout, so they are looked up again for each table
// bound. Null is accepted and leaves the grid without rows, as ayir does.
void IzgaraModeli::bagla(BellekTablo* tablo) {
    beginResetModel();
    tablo_ = tablo;
    alanlar_.assign(kolonlar_.size(), -1);
    if (tablo_)
        for (std::size_t i = 0; i < kolonlar_.size(); ++i)
            alanlar_[i] = kolonlar_[i].alan.isEmpty() ? -1 : tablo_->sutunBul(kolonlar_[i].alan);
    endResetModel();
}

// A valid parent is a cell, and cells of a flat table have no children.
int IzgaraModeli::rowCount(const QModelIndex& ust) const {
    return ust.isValid() || !tablo_ ? 0 : tablo_->satirSayisi();
}
int IzgaraModeli::columnCount(const QModelIndex& ust) const {
    return ust.isValid() ? 0 : static_cast<int>(kolonlar_.size());
}

// Whole numbers leave as double too, through the default case. A missing table, a column without a
// field, a position out of range and an empty cell all give an invalid QVariant.
QVariant IzgaraModeli::hamDeger(int satir, int kolon) const {
    if (!tablo_ || kolon < 0 || kolon >= columnCount()) return {};
    const int alan = alanlar_[static_cast<std::size_t>(kolon)];
    if (alan < 0 || satir < 0 || satir >= tablo_->satirSayisi() || tablo_->bosDeger(satir, alan))
        return {};
    switch (tablo_->sutun(alan).tur()) {
        case SutunTuru::Metin:
            return tablo_->metin(satir, alan);
        case SutunTuru::Tarih:
            return sayidanTarihSaat(tablo_->ondalik(satir, alan));
        case SutunTuru::Ikili:
            return tablo_->deger(satir, alan);
        default:
            return tablo_->ondalik(satir, alan);
    }
}

// Numbers and dates are read directly, while text takes the slower way through QVariant, where one
// that is no number counts as 0. An empty cell is also 0, so a caller that must tell the two apart
// asks bosHucre.
double IzgaraModeli::sayiDegeri(int satir, int kolon) const {
    if (!tablo_ || kolon < 0 || kolon >= columnCount()) return 0;
    const int alan = alanlar_[static_cast<std::size_t>(kolon)];
    if (alan < 0 || satir < 0 || satir >= tablo_->satirSayisi() || tablo_->bosDeger(satir, alan))
        return 0;
    switch (tablo_->sutun(alan).tur()) {
        case SutunTuru::Metin:
        case SutunTuru::Ikili:
            return hamDeger(satir, kolon).toDouble();
        default:
            return tablo_->ondalik(satir, alan);
    }
}

// Decided by the type of the table's column, not by the kind of the grid column: an icon column
// over whole numbers counts as numeric.
bool IzgaraModeli::sayiKolonu(int kolon) const {
    if (!tablo_ || kolon < 0 || kolon >= columnCount()) return false;
    const int alan = alanlar_[static_cast<std::size_t>(kolon)];
    if (alan < 0) return false;
    const SutunTuru tur = tablo_->sutun(alan).tur();
    return tur != SutunTuru::Metin && tur != SutunTuru::Ikili;
}

bool IzgaraModeli::bosHucre(int satir, int kolon) const {
    if (!tablo_ || kolon < 0 || kolon >= columnCount()) return true;
    const int alan = alanlar_[static_cast<std::size_t>(kolon)];
    return alan < 0 || satir < 0 || satir >= tablo_->satirSayisi() || tablo_->bosDeger(satir, alan);
}

// Inside this class the bare names durumSimgesi, durumMetni and evetHayirMetni mean the members
// being assigned, so the free functions need the velmora:: prefix. No change signal is sent, so
// call this before the grid shows rows, as izgaraKur does.
void IzgaraModeli::programSimgeleri() {
    durumSimgesi = [](int d) { return velmora::durumSimgesi(d); };
    evetHayirSimgesi = [](bool evet) { return evetSimgesi(evet); };
    durumMetni = [](int d) { return velmora::durumMetni(d); };
    evetHayirMetni = [](bool evet) { return velmora::evetHayirMetni(evet); };
}

// Words are used only for a filled cell of an icon column whose word function is set; otherwise
// the raw value goes out. A yes/no cell holding 1 gives evetHayirMetni(true), one holding 0 gives
// evetHayirMetni(false).
QVariant IzgaraModeli::disaAktarimDegeri(int satir, int kolon) const {
    if (!tablo_ || kolon < 0 || kolon >= columnCount()) return {};
    const auto& k = kolonlar_[static_cast<std::size_t>(kolon)];
    const int alan = alanlar_[static_cast<std::size_t>(kolon)];
    if (alan >= 0 && !tablo_->bosDeger(satir, alan)) {
        if (k.tur == KolonTanimi::Tur::DurumSimgesi && durumMetni)
            return durumMetni(tablo_->tamsayi(satir, alan));
        if (k.tur == KolonTanimi::Tur::EvetHayirSimgesi && evetHayirMetni)
            return evetHayirMetni(tablo_->tamsayi(satir, alan) > 0);
    }
    return hamDeger(satir, kolon);
}

QVariant IzgaraModeli::data(const QModelIndex& i, int rol) const {
    if (!tablo_ || !i.isValid()) return {};
    const auto& k = kolonlar_[static_cast<std::size_t>(i.column())];
    const int alan = alanlar_[static_cast<std::size_t>(i.column())];
    // Answered before the field test, so columns without a field, such as buttons, keep their
    // alignment.
    if (rol == Qt::TextAlignmentRole) return QVariant::fromValue(k.hiza);
    if (alan < 0) return {};
    const int r = i.row();
    switch (k.tur) {
        case KolonTanimi::Tur::DurumSimgesi:
            if (rol == Qt::DecorationRole && durumSimgesi && !tablo_->bosDeger(r, alan))
                return durumSimgesi(tablo_->tamsayi(r, alan));
            if (rol == Qt::ToolTipRole && durumMetni && !tablo_->bosDeger(r, alan))
                return durumMetni(tablo_->tamsayi(r, alan));
            if (rol == Qt::UserRole) return tablo_->tamsayi(r, alan);
            // The number appears as text only when no icon function is set; with one, text would
            // be drawn beside the icon.
            if (rol == Qt::DisplayRole && !durumSimgesi) return tablo_->metin(r, alan);
            return {};
        case KolonTanimi::Tur::EvetHayirSimgesi:
            if (rol == Qt::DecorationRole && evetHayirSimgesi)
                return evetHayirSimgesi(tablo_->tamsayi(r, alan) > 0);
            if (rol == Qt::UserRole) return tablo_->tamsayi(r, alan);
            if (rol == Qt::DisplayRole && !evetHayirSimgesi)
                return tablo_->tamsayi(r, alan) > 0 ? QStringLiteral("Evet")
                                                    : QStringLiteral("Hayır");
            return {};
        default:
            break;
    }
    // The unformatted value, for callers that need the number or date instead of its text.
    if (rol == Qt::UserRole) return hamDeger(r, i.column());
    if (rol != Qt::DisplayRole && rol != Qt::ToolTipRole) return {};
    // Without this test an empty number would reach the formatting below instead of leaving the
    // cell blank.
    if (tablo_->bosDeger(r, alan)) return {};
    const auto& s = tablo_->sutun(alan);
    switch (s.tur()) {
        case SutunTuru::Ondalik:
            // Fifteen significant digits hide the rounding noise of binary fractions: 0.1 + 0.2
            // shows as 0.3, not 0.30000000000000004, with the locale's decimal sign. A column that
            // has a display format goes through SayiBicimle instead.
            return s.gorunumBicimi.isEmpty() ? QLocale().toString(tablo_->ondalik(r, alan), 'g', 15)
                                             : SayiBicimle(tablo_->ondalik(r, alan));
        case SutunTuru::Tarih:
            return tarihMetni(tablo_->ondalik(r, alan));
        default:
            return tablo_->metin(r, alan);
    }
}

QVariant IzgaraModeli::headerData(int bolum, Qt::Orientation yon, int rol) const {
    // Row headers keep Qt's default, the row number counted from 1.
    if (yon != Qt::Horizontal || bolum < 0 || bolum >= columnCount())
        return QAbstractTableModel::headerData(bolum, yon, rol);
    if (rol == Qt::DisplayRole) return kolonlar_[static_cast<std::size_t>(bolum)].basligi();
    if (rol == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignCenter);
    return {};
}

}  // namespace velmora
