#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace velmora::appserver {

class Veritabani;

// Growing waits for an event that repeats under one key (failed logins of a user or from an
// address, open writes from an address). The first `serbest` events are free; after them,
// each next attempt must wait `ilkBekleme`, doubled for every further event up to
// `azamiBekleme`, counted from the last one. A key is forgotten `unutma` after its last
// event, or at once by `sifirla`.
//
// Kept in this process's memory, or, given a database, in its table `frenler` under a kind
// of its own: then every server process on that database counts the same events, each
// change in a write transaction of its own (the clocks of the processes are the system's).
class Frenleme {
  public:
    using Saat = std::chrono::steady_clock;
    struct Ayar {
        int serbest = 5;
        std::chrono::milliseconds ilkBekleme{1000};
        std::chrono::milliseconds azamiBekleme{std::chrono::minutes(5)};
        std::chrono::milliseconds unutma{std::chrono::hours(1)};
    };

    explicit Frenleme(Ayar ayar) : ayar_(ayar) {}
    // Kept in the database `db` gives (this thread's connection), as kind `tur`.
    Frenleme(Ayar ayar, std::function<Veritabani&()> db, std::string tur)
        : ayar_(ayar), db_(std::move(db)), tur_(std::move(tur)) {}

    // How long `anahtar` must still wait; zero when it may go on now.
    std::chrono::milliseconds kalan(const std::string& anahtar,
                                    Saat::time_point simdi = Saat::now());
    // One more event under `anahtar`.
    void kaydet(const std::string& anahtar, Saat::time_point simdi = Saat::now());
    // The wait and the event at once: zero and the attempt counted as an event (before the
    // work it brakes, so that attempts made side by side are counted as they start, not as
    // they end), or the wait and nothing counted. A success then `sifirla`s.
    std::chrono::milliseconds ayir(const std::string& anahtar,
                                   Saat::time_point simdi = Saat::now());
    // Takes back an attempt counted by `ayir` that did not go ahead after all.
    void geriAl(const std::string& anahtar);
    void sifirla(const std::string& anahtar);

  private:
    struct Durum {
        int sayi = 0;
        Saat::time_point son;
    };
    std::chrono::milliseconds bekleme(int sayi) const;
    // The wait of a key's state at `simdi`; a forgotten state is dropped.
    std::chrono::milliseconds kalanDurum(std::optional<Durum>& d, Saat::time_point simdi) const;
    void kaydetDurum(std::optional<Durum>& d, Saat::time_point simdi) const;
    // Runs `is` on the state of `anahtar` (empty: none) under the lock or in a write
    // transaction, then keeps what it left (empty: forgotten).
    void degistir(const std::string& anahtar, const std::function<void(std::optional<Durum>&)>& is);

    Ayar ayar_;
    std::function<Veritabani&()> db_;
    std::string tur_;
    std::mutex kilit_;
    std::unordered_map<std::string, Durum> durumlar_;
};

}  // namespace velmora::appserver
