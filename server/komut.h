#pragma once

#include <QJsonArray>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "metotkatalogu.h"
#include "tablokodu.h"

namespace simdjson::dom {
class parser;
}

namespace velmora {

class SunucuBaglantisi;
struct AkisDurumu;
struct HttpCevabi;

// A byte stream result. It reads from the connection as the bytes arrive, so a large
// download can show its progress. Like a table reader, it belongs to its command and is
// unusable after the command runs again or its proxy is freed.
// Threads: read on the thread that ran its command, which owns the connection.
class VeriAkisi {
  public:
    VeriAkisi() = default;
    bool gecerli() const;
    // The size the server announced, in bytes.
    qint64 Size() const;
    // Reads `azami` bytes, waiting for them as they arrive; fewer only at the end (early
    // when the peer sent fewer bytes than announced), 0 after it. Raises SunucuHatasi on a
    // broken or silent connection.
    qint64 Read(char* hedef, qint64 azami);
    // Everything that is left; raises SunucuHatasi when the stream ended before its size.
    QByteArray hepsiniOku();

  private:
    friend class SunucuKomutu;
    std::shared_ptr<AkisDurumu> durum_;
};

// Reads `akis` block by block and hands each block to `blokta`, until the stream ends or
// comes short, more than `boyut` bytes have come (a server that sends more than it
// announced; the caller sees the excess in the count), or `blokta` says false. Memory holds
// one block. Returns the bytes read; errors as Read.
qint64 AkisiOku(VeriAkisi& akis, qint64 boyut,
                const std::function<bool(const char* blok, qint64 n)>& blokta);

// A server callback: the server may call back with JSON values during the call. This
// transport hands them over, in order, when the answer arrives.
using GeriCagri = std::function<void(const QString& json)>;

// One parameter slot of a command; the result has the slot after the last parameter.
// Threads: as its command.
class KomutParametresi {
  public:
    DegerTuru tur = DegerTuru::Yok;
    bool cikis = false;

    void setMetin(const QString& v) { metin_ = v, atandi_ = true; }
    void setTamsayi(qint64 v) { tamsayi_ = v, atandi_ = true; }
    void setOndalik(double v) { ondalik_ = v, atandi_ = true; }
    void setMantiksal(bool v) { tamsayi_ = v, atandi_ = true; }
    // The marshalled object, "null" for none; the command keeps its own copy.
    void setNesneJson(std::string json) { json_ = std::move(json), atandi_ = true; }
    void setGeriCagri(GeriCagri g) { geri_ = std::move(g), atandi_ = true; }

    const QString& metin() const { return metin_; }
    qint32 tamsayi() const { return static_cast<qint32>(tamsayi_); }
    qint64 buyukTamsayi() const { return tamsayi_; }
    double ondalik() const { return ondalik_; }
    bool mantiksal() const { return tamsayi_ != 0; }

  private:
    friend class SunucuKomutu;
    bool atandi_ = false;
    QString metin_;
    qint64 tamsayi_ = 0;
    double ondalik_ = 0;
    std::string json_ = "null";
    GeriCagri geri_;
};

// A prepared server-method command on an open connection: inputs set by ordinal, then
// executed; out values and the result are read back by ordinal. Table, stream and object
// results stay owned by the command until it runs again or is freed.
// Threads: made, run and read on one thread, the one that opened the connection (a worker
// with its clone, or the user-interface thread with the login's own).
class SunucuKomutu {
  public:
    SunucuKomutu(SunucuBaglantisi& baglanti, const MetotTanimi& metot);
    ~SunucuKomutu();
    SunucuKomutu(const SunucuKomutu&) = delete;
    SunucuKomutu& operator=(const SunucuKomutu&) = delete;

    const QString CommandType = QStringLiteral("DataSnap.ServerMethod");
    QString Text;  // "TServerMethods1." + the method's name
    const MetotTanimi& metot() const { return metot_; }

    void Prepare();
    bool hazir() const { return hazir_; }
    KomutParametresi& Parameters(int sira) {
        return parametreler_.at(static_cast<std::size_t>(sira));
    }
    void ExecuteUpdate();
    // Reads the answer to this command's request into its out values and results; raises
    // SunucuHatasi for an error answer or one that does not fit the method.
    void cevabiOku(HttpCevabi& cevap);

    // Results owned by the command.
    TabloOkuyucu tablo() const { return tablo_; }
    VeriAkisi akis() const { return akis_; }
    QJsonArray jsonDizi() const;
    template <class K>
    K* nesne();

    // The JSON body the last execution sent (for inspection).
    const std::string& sonIstek() const { return istek_; }

  private:
    void sonuclariBirak();
    void sonucDizisiniOku(std::string_view json, bool akisCevabi);

    SunucuBaglantisi& baglanti_;
    const MetotTanimi& metot_;
    bool hazir_ = false;
    std::vector<KomutParametresi> parametreler_;
    std::string istek_;
    std::unique_ptr<simdjson::dom::parser> ayristirici_;
    std::string nesneJson_;        // the object result as it arrived
    std::shared_ptr<void> nesne_;  // the record made from it on first request
    TabloOkuyucu tablo_;
    VeriAkisi akis_;
    std::string jsonDizi_;
};

}  // namespace velmora
