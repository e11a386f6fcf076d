#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <exception>
#include <functional>
#include <stdexcept>

namespace velmora {

class VeriAkisi;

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
    Kaydedildi,    // every announced byte arrived (and the signature held): the file is in place
    Bos,           // the announced size is 0: nothing saved
    Eksik,         // fewer bytes than announced: nothing saved
    ImzaGecersiz,  // the bytes arrived, the signature did not hold: nothing saved
    Iptal,         // stopped by the user: nothing saved
};

// Called on the worker as bytes arrive (not for every block: when the whole percent
// changes, and at most every 100 ms otherwise), and once at the end.
using AktarimIlerlemesi = std::function<void(qint64 alinan, qint64 boyut)>;

struct AktarimAyarlari {
    // With a public key, the stream ends with the signature (kImzaBoyutu bytes) of what comes
    // before it, and only what comes before it is saved, and only when it holds.
    QByteArray acikAnahtar;
    bool imzali = false;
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
