#pragma once

#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "baglantiu.h"
#include "cikis.h"
#include "ortak.h"
#include "yapilandirma.h"

class QWidget;

namespace velmora {

class SunucuBaglantisi;

// The external address: GET <ipAdresi>ip.php with a 15000 ms connect and a 1500 ms read
// limit, tried again every second until one answers or `iptal` is set. The trimmed body.
QString disAdresiOku(const QString& ipAdresi, const std::atomic<bool>& iptal);
// One try; raises std::runtime_error.
QString disAdresiDene(const QString& ipAdresi, int baglanmaMs = 15000, int okumaMs = 1500);

// The rules of the login, without the window: the server's address, the login call and
// what its answer means.
class GirisMantigi {
  public:
    GirisMantigi(SunucuBaglantisi& bagim, TSonucBilgisi& bilgim,
                 const Yapilandirma& y = yapilandirma());

    // The workstation is inside the dealer's network when its external address is the
    // server's public address: then the server is reached at its LAN address.
    void sunucuSec(const QString& disAdres);

    // On the user-interface thread: the typed name and password become the connection's
    // credentials, so that the server checks them too; the login call runs on the clone
    // returned.
    std::unique_ptr<SunucuBaglantisi> girisBaglantisi(const QString& adi, const QString& sifre);
    // The login call (a work step): BuyukGetir on `klon` with this computer's id, then the
    // workstation fields and the external address filled in. Writes nothing shared; empty
    // when it failed.
    static std::optional<TSonucBilgisi> girisCagrisi(SunucuBaglantisi& klon,
                                                     const QString& ipAdresi,
                                                     const std::atomic<bool>& iptal);
    // On the user-interface thread: the answer becomes the login record.
    void girisiUygula(const TSonucBilgisi& kayit) { bilgim_.Kopyala(kayit); }
    const Yapilandirma& yapilandirmasi() const { return y_; }

    bool surumFarkli() const { return bilgim_.Version() != kProgramSurumu; }
    bool bilgisayarBilinmiyor() const { return !bilgim_.Varmi(); }
    enum class Karar { Gecerli, Pasif, Hatali };
    // The typed name and password against the record (exact, case-sensitive), then AKTIF.
    Karar kimlikKarari(const QString& adi, const QString& sifre) const;

  private:
    SunucuBaglantisi& bagim_;
    TSonucBilgisi& bilgim_;
    Yapilandirma y_;
};

// The windows the login opens; the program puts them here (the login cannot reach other
// areas). Left as they start, the update is "closed without updating", the new-user request
// opens nothing and a salesperson goes on with the record's own customer (tests).
struct GirisPencereleri {
    // True when a new version was started (the process then ends).
    std::function<bool(QWidget* sahip, SunucuBaglantisi&, int surum)> guncelleme =
        [](QWidget*, SunucuBaglantisi&, int) { return false; };
    std::function<void(QWidget* sahip, SunucuBaglantisi&, TSonucBilgisi&)> yeniKullanici =
        [](QWidget*, SunucuBaglantisi&, TSonucBilgisi&) {};
    // True when a customer was chosen.
    std::function<bool(QWidget* sahip, SunucuBaglantisi&, TSonucBilgisi&)> cariSecimi =
        [](QWidget*, SunucuBaglantisi&, TSonucBilgisi&) { return true; };
};
GirisPencereleri& girisPencereleri();

}  // namespace velmora
