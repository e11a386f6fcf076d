#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <exception>
#include <functional>
#include <stdexcept>

namespace velmora {

class VeriAkisi;
struct SurumBildirgesi;

// An error of a download with the name of its kind, shown as "Hata: <kind>: <message>".
class AktarimHatasi : public std::runtime_error {
  public:
    AktarimHatasi(QString tur, const QString& mesaj)
        : std::runtime_error(mesaj.toStdString()), tur_(std::move(tur)), mesaj_(mesaj) {}
    const QString& tur() const { return tur_; }
    const QString& mesaj() const { return mesaj_; }

  private:
    QString tur_, mesaj_;
};

// "<kind>: <message>" of any error a download raises (the server's, a file's, ours).
QString aktarimHatasiMetni(const std::exception_ptr& hata);

// How a transfer ended.
enum class AktarimDurumu {
    Kaydedildi,      // every announced byte arrived (and the release held): the file is in place
    Bos,             // the announced size is 0: nothing saved
    Eksik,           // fewer bytes than announced: nothing saved
    ImzaGecersiz,    // not a release signed with the dealer's key: nothing saved
    BaskaProgram,    // a signed release of another program: nothing saved
    EskiSurum,       // a signed release not newer than the running program: nothing saved
    PaketUyusmuyor,  // the package is not the one its manifest names (size, SHA-256)
    Iptal,           // stopped by the user: nothing saved
};

// Called on the worker as bytes arrive (not for every block: when the whole percent
// changes, and at most every 100 ms otherwise), and once at the end.
using AktarimIlerlemesi = std::function<void(qint64 alinan, qint64 boyut)>;

struct AktarimAyarlari {
    // A release file (imza.h): its manifest's signature must hold under `acikAnahtar`, and
    // the manifest name this program and a version above `calisanSurum`, before a byte of
    // the package is written; the package must then be the one the manifest names. Only the
    // package is saved. `bildirge` gets the manifest that held.
    bool surumDosyasi = false;
    QByteArray acikAnahtar;
    int calisanSurum = 0;
    SurumBildirgesi* bildirge = nullptr;
    // Set by the user-interface thread to stop the transfer between blocks.
    const std::atomic<bool>* iptal = nullptr;
    // Never over a file that is there: the whole file takes the first free name of
    // "name", "name (2).ext", "name (3).ext"... (claimed atomically, so that a file that
    // appears meanwhile is not replaced either), written into `kaydedilen`.
    bool ustuneYazilmaz = false;
    QString* kaydedilen = nullptr;
};

// On a worker: reads `akis` (announced `boyut` bytes) block by block into a temporary file
// beside `yol` and renames it to `yol` (replacing a file of that name, unless
// `ustuneYazilmaz`) only when the whole announced size has arrived: memory holds one block,
// and no partial file is ever left.
// Raises AktarimHatasi when the file cannot be written, SunucuHatasi when the stream breaks.
AktarimDurumu AkisiKaydet(VeriAkisi& akis, qint64 boyut, const QString& yol,
                          const AktarimIlerlemesi& ilerleme, const AktarimAyarlari& ayarlar = {});

}  // namespace velmora
