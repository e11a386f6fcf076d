#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "erisim.h"
#include "imza.h"
#include "sunucucekirdegi.h"

namespace velmora::appserver {

struct Baglam;

struct ReferansAyarlari {
    SunucuAyarlari ag;
    ErisimAyarlari erisim;
    std::string veritabani;   // the database file; created and seeded when new
    int parcaSayisi = 20000;  // parts of a new database
    std::function<void(int, int)> ilerleme;
    // The key the update package is signed with: created on first start, readable by its
    // owner only. Empty: "guncelleme-anahtari" beside the database.
    std::string anahtarDosyasi;
    std::optional<int> programSurumu;  // the version reported at login, if not the database's
    std::string guncellemePaketi;      // the demo release's package, if not the database's
    // A release file signed off the server (scripts/surum.sh), served as it is; the demo
    // release is not made then.
    std::string surumDosyasi;
};

// A signing key as hexadecimal digits in a file of its owner's (readable by the owner only);
// a new one is made when the file is missing.
ImzaAnahtarCifti imzaAnahtariYukle(const QString& yol);

// The reference application server: the protocol's transport, the 83 methods over the
// SQLite database, the access checks and the IP-echo page.
class ReferansSunucu {
  public:
    explicit ReferansSunucu(ReferansAyarlari ayarlar);
    ~ReferansSunucu();

    bool yeniKuruldu() const { return yeni_; }
    UygulamaSunucusu& sunucu() { return *sunucu_; }
    VeriKaynagi& kaynak() { return *kaynak_; }
    // The update signing key's public half, as 64 hexadecimal digits (the clients' build
    // setting).
    QString guncellemeAnahtari() const;

  private:
    std::unique_ptr<VeriKaynagi> kaynak_;
    std::unique_ptr<Erisim> erisim_;
    std::unique_ptr<Baglam> baglam_;
    std::unique_ptr<UygulamaSunucusu> sunucu_;
    bool yeni_ = false;
};

}  // namespace velmora::appserver
