#pragma once

#include <QString>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "sunucucekirdegi.h"

namespace velmora::appserver {

class Veritabani;

// The server's database file, with one connection per worker thread.
class VeriKaynagi {
  public:
    explicit VeriKaynagi(std::string yol);
    const std::string& yol() const { return yol_; }
    // This thread's connection, opened on first use.
    Veritabani& db();

  private:
    std::string yol_;
    std::uint64_t kimlik_;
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

// Access checks: every method but the open ones needs the credentials of an active user,
// and touches only the accounts that user may see (its own customer, or a salesperson's
// customers: type 1 its own, type 2 all).
class Erisim {
  public:
    explicit Erisim(VeriKaynagi& kaynak) : kaynak_(kaynak) {}

    // The server's credential hook.
    void denetle(Cagri& cagri, bool gerekli);

    // The caller, or nullptr when no valid credentials came (open methods only).
    static const Kimlik* kimlik(const Cagri& cagri);
    static const Kimlik& gerekli(const Cagri& cagri);
    // Refuses (403) when the caller may not touch the customer account `carino`.
    void cariDenetle(const Cagri& cagri, qint64 carino);
    bool cariGorebilir(const Kimlik& k, qint64 carino);

  private:
    std::optional<Kimlik> dogrula(const QString& adi, const QString& sifre);

    VeriKaynagi& kaynak_;
    std::mutex kilit_;
    struct Kayit {
        Kimlik kimlik;
        std::chrono::steady_clock::time_point zaman;
    };
    // Proven credentials for a few minutes, keyed by a keyed digest of name and password,
    // so that the slow password digest runs once per user and not once per call.
    std::unordered_map<std::string, Kayit> onbellek_;
};

}  // namespace velmora::appserver
