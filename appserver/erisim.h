#pragma once

#include <QString>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "frenleme.h"
#include "sunucucekirdegi.h"

namespace velmora::appserver {

class Veritabani;

// The server's database file, with one connection per worker thread.
class VeriKaynagi {
  public:
    explicit VeriKaynagi(std::string yol);
    const std::string& yol() const { return yol_; }
    // This thread's connection: the one it holds, or the most recently given back one
    // (whose caches are warm), or a new one.
    Veritabani& db();
    // This thread is done with its connection for now (a request ended): it goes back to
    // the pool, to be the next one taken.
    void birak();

  private:
    std::string yol_;
    std::uint64_t kimlik_;
    std::mutex kilit_;
    std::vector<std::unique_ptr<Veritabani>> bos_;  // given back; the last is the warmest
};

// Who calls: the active user whose name and password the connection proved.
struct Kimlik {
    qint64 sirano = 0;
    QString adi;
    QString sifre;  // as the connection proved it; never stored
    QString bilgisayarId;
    int tip = 0;
    qint64 carino = 0;
    qint64 saticino = 0;
    bool aktif = false;
};

struct ErisimAyarlari {
    // Failed logins, per user name and per address: after a few, each next try waits.
    Frenleme::Ayar girisHatasi{5, std::chrono::seconds(1), std::chrono::minutes(5),
                               std::chrono::hours(1)};
    // Writes of the methods open without credentials (request forms), per address.
    Frenleme::Ayar acikYazma{5, std::chrono::seconds(10), std::chrono::minutes(10),
                             std::chrono::hours(1)};
};

// Access checks: every method but the open ones needs the credentials of an active user,
// and touches only the accounts that user may see (its own customer, or a salesperson's
// customers: type 1 its own, type 2 all).
class Erisim {
  public:
    explicit Erisim(VeriKaynagi& kaynak, ErisimAyarlari ayarlar = {});

    // The server's credential hook.
    void denetle(Cagri& cagri, bool gerekli);

    // The caller, or nullptr when no valid credentials came (open methods only).
    static const Kimlik* kimlik(const Cagri& cagri);
    static const Kimlik& gerekli(const Cagri& cagri);
    // Refuses (403) when the caller may not touch the customer account `carino`.
    void cariDenetle(const Cagri& cagri, qint64 carino);
    bool cariGorebilir(const Kimlik& k, qint64 carino);
    // A method open without credentials that stores what it is sent: refused (429) while
    // the caller's address must wait, else counted.
    void acikYazmaDenetle(const Cagri& cagri);
    // Writes of a logged-in user that store free text (the mail form): the same brake, per
    // user name.
    void kullaniciYazmaDenetle(const Cagri& cagri);

  private:
    std::optional<Kimlik> dogrula(const QString& adi, const QString& sifre,
                                  const std::string& adres);
    // The counted attempt and the digest, for credentials `k` not proven yet.
    std::optional<Kimlik> dogrulaKendi(const QString& adi, const QString& sifre,
                                       const std::string& adres, const std::string& k, bool var,
                                       const QString& ozet, Kimlik kim);

    VeriKaynagi& kaynak_;
    Frenleme kullaniciFreni_, adresFreni_, yazmaFreni_, kullaniciYazmaFreni_;
    std::mutex kilit_;
    // The stored digest each name and password was last proven against, keyed by a keyed
    // digest of both: the slow password digest runs once per user and not once per call,
    // while the user's row is read on every call, so that deactivation and a password
    // change take effect at once.
    std::unordered_map<std::string, QString> kanitlanan_;
    // Names and passwords being proven now, by the same key: a call with the same ones waits
    // for that outcome rather than counting as one more attempt (calls sent side by side at
    // a login were refused with the right password); after a failure it goes on as one of
    // its own, counted.
    std::unordered_map<std::string, std::shared_future<bool>> kanitlaniyor_;
};

}  // namespace velmora::appserver
