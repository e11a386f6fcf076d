/*
 * Counts events per key and turns the count into a wait that doubles up to a cap. The public
 * methods each hand a small callback to `degistir`, which loads the key's state, lets the callback
 * change or empty it, and stores or deletes the result as one step. That step runs under the mutex
 * for the in-memory table, or in a transaction when a database source was given. Times are
 * steady-clock points in memory and system-clock milliseconds in the table, converted on the way
 * in and out.
 */
#include "frenleme.h"

#include <algorithm>

#include "veritabani.h"

namespace velmora::appserver {

namespace {
// Past this many keys the forgotten ones are dropped, and if that is not enough, all: the
// table never grows without bound under a flood of new keys.
constexpr std::size_t kAzamiAnahtar = 100000;

// A point of this process's steady clock as the system's milliseconds, which every process
// on the machine (and, their clocks set alike, on others) reads the same.
std::int64_t sistemMs(Frenleme::Saat::time_point t) {
    // Only the age of `t` carries over between the two clocks: a point 4 s old becomes the system
    // time less 4000 ms.
    const auto fark =
        std::chrono::duration_cast<std::chrono::milliseconds>(Frenleme::Saat::now() - t);
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
               .count() -
           fark.count();
}
Frenleme::Saat::time_point sabitZaman(std::int64_t ms) {
    const auto simdi = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    return Frenleme::Saat::now() - std::chrono::milliseconds(simdi - ms);
}
}  // namespace

std::chrono::milliseconds Frenleme::bekleme(int sayi) const {
    if (sayi < ayar_.serbest) return std::chrono::milliseconds(0);
    // The cap of 30 keeps the shift and the product within 64 bits however high the count climbs.
    // With the default settings, count 5 waits 1 s, 6 waits 2 s, 13 waits 256 s, and 14 would be
    // 512 s but is cut to 300 s.
    const int kat = std::min(sayi - ayar_.serbest, 30);
    const auto b = ayar_.ilkBekleme * (std::int64_t{1} << kat);
    return std::min(b, ayar_.azamiBekleme);
}

void Frenleme::degistir(const std::string& anahtar,
                        const std::function<void(std::optional<Durum>&)>& is) {
    // `is` runs with `kilit_` held, and the mutex is not recursive, so a callback must not call
    // back into the same object.
    if (!db_) {
        std::lock_guard l(kilit_);
        std::optional<Durum> d;
        if (const auto it = durumlar_.find(anahtar); it != durumlar_.end()) d = it->second;
        is(d);
        if (!d) {
            durumlar_.erase(anahtar);
            return;
        }
        // Only a key not yet in the table can trigger the cleanup; updating a known one does not
        // grow it.
        if (durumlar_.size() >= kAzamiAnahtar && !durumlar_.contains(anahtar)) {
            const auto simdi = Saat::now();
            std::erase_if(durumlar_,
                          [&](const auto& x) { return simdi - x.second.son >= ayar_.unutma; });
            if (durumlar_.size() >= kAzamiAnahtar) durumlar_.clear();
        }
        durumlar_[anahtar] = *d;
        return;
    }
    Veritabani& db = db_();
    // Opened before the read, so that no other process can change the count between the read and
    // the write.
    Islem islem(db);
    std::optional<Durum> d;
    {
        Sorgu s(db, "SELECT sayi, son FROM frenler WHERE tur = ?1 AND anahtar = ?2");
        s.bagla(1, std::string_view(tur_)).bagla(2, std::string_view(anahtar));
        if (s.adim()) d = Durum{static_cast<int>(s.tamsayi(0)), sabitZaman(s.tamsayi(1))};
    }
    is(d);
    if (d) {
        Sorgu s(
            db,
            "INSERT INTO frenler (tur, anahtar, sayi, son) VALUES (?1, ?2, ?3, ?4) "
            "ON CONFLICT (tur, anahtar) DO UPDATE SET sayi = excluded.sayi, son = excluded.son");
        s.bagla(1, std::string_view(tur_))
            .bagla(2, std::string_view(anahtar))
            .bagla(3, static_cast<std::int64_t>(d->sayi))
            .bagla(4, sistemMs(d->son));
        s.calistir();
    } else {
        Sorgu s(db, "DELETE FROM frenler WHERE tur = ?1 AND anahtar = ?2");
        s.bagla(1, std::string_view(tur_)).bagla(2, std::string_view(anahtar));
        s.calistir();
    }
    // The forgotten keys of this kind go with the writes, so that the table stays small.
    Sorgu eski(db, "DELETE FROM frenler WHERE tur = ?1 AND son < ?2");
    eski.bagla(1, std::string_view(tur_))
        .bagla(2, sistemMs(Saat::now()) - static_cast<std::int64_t>(ayar_.unutma.count()));
    eski.calistir();
    islem.onayla();
}

std::chrono::milliseconds Frenleme::kalanDurum(std::optional<Durum>& d,
                                               Saat::time_point simdi) const {
    if (!d) return std::chrono::milliseconds(0);
    const auto gecen = std::chrono::duration_cast<std::chrono::milliseconds>(simdi - d->son);
    if (gecen >= ayar_.unutma) {
        // The emptied state makes `degistir` delete the key.
        d.reset();
        return std::chrono::milliseconds(0);
    }
    // At count 7 with the defaults the wait is 4 s; 1.5 s after the last event, 2.5 s remain.
    return std::max(std::chrono::milliseconds(0), bekleme(d->sayi) - gecen);
}

void Frenleme::kaydetDurum(std::optional<Durum>& d, Saat::time_point simdi) const {
    if (!d) d = Durum{};
    // `kaydet` gets here without `kalanDurum`, so an expired count has to restart here too.
    if (d->sayi > 0 && simdi - d->son >= ayar_.unutma) d->sayi = 0;
    ++d->sayi;
    d->son = simdi;
}

std::chrono::milliseconds Frenleme::kalan(const std::string& anahtar, Saat::time_point simdi) {
    std::chrono::milliseconds k{0};
    degistir(anahtar, [&](std::optional<Durum>& d) { k = kalanDurum(d, simdi); });
    return k;
}

void Frenleme::kaydet(const std::string& anahtar, Saat::time_point simdi) {
    degistir(anahtar, [&](std::optional<Durum>& d) { kaydetDurum(d, simdi); });
}

std::chrono::milliseconds Frenleme::ayir(const std::string& anahtar, Saat::time_point simdi) {
    std::chrono::milliseconds k{0};
    // Check and count share one `degistir` call, so two attempts cannot both pass on the same
    // count. A refused attempt leaves count and time alone, so retrying early does not lengthen
    // the wait.
    degistir(anahtar, [&](std::optional<Durum>& d) {
        k = kalanDurum(d, simdi);
        if (k.count() == 0) kaydetDurum(d, simdi);
    });
    return k;
}

void Frenleme::geriAl(const std::string& anahtar) {
    degistir(anahtar, [](std::optional<Durum>& d) {
        // A count that falls to zero is removed rather than stored.
        if (d && --d->sayi <= 0) d.reset();
    });
}

void Frenleme::sifirla(const std::string& anahtar) {
    degistir(anahtar, [](std::optional<Durum>& d) { d.reset(); });
}

}  // namespace velmora::appserver
