/*
 * Turns typed C++ calls into server-method commands and their answers back into C++ values. Each
 * public method names its catalogue entry and passes its inputs to `calistir`, which finds or
 * makes the command, checks and fills the input slots and executes it; `cikislariAl` then reads
 * the out values and `sonucu` the result. The proxy keeps one command per catalogue entry, so
 * calling a method again ends the table, stream or object it gave before, while results of other
 * methods keep their own commands. Errors leave as SunucuHatasi or whatever the command raises.
 */
#include "proxim.h"

#include "baglanti.h"
#include "degerler.h"

namespace velmora {

namespace {

// Names the method, the parameter, its ordinal, the declared kind and the kind given. The ordinal
// counts from 0 and includes out parameters, so "(1)" is the second declared parameter.
[[noreturn]] void turHatasi(const SunucuKomutu& k, std::size_t sira, const char* verilen) {
    const auto& p = k.metot().parametreler[sira];
    throw SunucuHatasi(QStringLiteral("%1: parametre %2 (%3) %4 ister, %5 verildi")
                           .arg(k.Text, QLatin1String(p.ad))
                           .arg(sira)
                           .arg(QLatin1String(degerTuruAdi(p.tur)), QLatin1String(verilen)));
}

// Returns at the first kind that fits, otherwise raises. The setters below call it before they
// touch the slot, so a wrong argument stops the call before anything is sent.
void turBekle(const SunucuKomutu& k, std::size_t sira, std::initializer_list<DegerTuru> turler,
              const char* verilen) {
    const DegerTuru t = k.metot().parametreler[sira].tur;
    for (DegerTuru u : turler)
        if (t == u) return;
    turHatasi(k, sira, verilen);
}

// Sets input `sira` from a C++ value, checked against the kind the catalogue declares.
void girdiVer(SunucuKomutu& k, std::size_t sira, const QString& v) {
    turBekle(k, sira, {DegerTuru::Metin}, "metin");
    k.Parameters(static_cast<int>(sira)).setMetin(v);
}
void girdiVer(SunucuKomutu& k, std::size_t sira, qint32 v) {
    // A 32-bit number also fits a 64-bit parameter: the slot stores 64 bits, so the widening loses
    // nothing.
    turBekle(k, sira, {DegerTuru::Tamsayi, DegerTuru::BuyukTamsayi}, "tamsayı");
    k.Parameters(static_cast<int>(sira)).setTamsayi(v);
}
void girdiVer(SunucuKomutu& k, std::size_t sira, double v) {
    // Whole numbers are not converted here: passing 2 instead of 2.0 to a decimal parameter picks
    // the qint32 overload above, which raises. The public methods avoid this by declaring such
    // arguments as double.
    turBekle(k, sira, {DegerTuru::Ondalik}, "ondalık");
    k.Parameters(static_cast<int>(sira)).setOndalik(v);
}
void girdiVer(SunucuKomutu& k, std::size_t sira, GeriCagri v) {
    // The function moves into the slot, so anything it captures by reference must live at least
    // until the call returns.
    turBekle(k, sira, {DegerTuru::GeriCagri}, "geri çağrı");
    k.Parameters(static_cast<int>(sira)).setGeriCagri(std::move(v));
}
// An object already marshalled by the caller ("" for none).
void girdiVer(SunucuKomutu& k, std::size_t sira, const std::string& json) {
    turBekle(k, sira, {DegerTuru::Nesne}, "nesne");
    // The text goes on as given, without being parsed here. A caller with no object still passes
    // "", because `calistir` counts the inputs; it is sent as null.
    k.Parameters(static_cast<int>(sira)).setNesneJson(json.empty() ? std::string("null") : json);
}
// A record: marshalled, then freed, since the proxy owns its object arguments.
template <class K>
void girdiVer(SunucuKomutu& k, std::size_t sira, std::unique_ptr<K> nesne) {
    turBekle(k, sira, {DegerTuru::Nesne}, K::kSinifAdi);
    // When the catalogue names no class for the parameter, a record of any class is accepted.
    const std::string_view beklenen = k.metot().parametreler[sira].sinif;
    const std::string_view sinif = K::kSinifAdi;
    // `kSinifAdi` carries a qualified name and the catalogue the bare one. The added dot makes the
    // whole last part match: for TSonucBilgisi, "Birim.TSonucBilgisi" passes and
    // "Birim.XTSonucBilgisi" does not.
    if (!beklenen.empty() && !sinif.ends_with(std::string(".") + std::string(beklenen)))
        turHatasi(k, sira, K::kSinifAdi);
    // The slot gets text, so it does not depend on the record, which is freed when this function
    // returns, also when one of the checks above raised.
    k.Parameters(static_cast<int>(sira)).setNesneJson(nesneJson(nesne.get()));
}

// Out values, in declaration order.
void cikisAl(const KomutParametresi& p, QString& v) {
    v = p.metin();
}
void cikisAl(const KomutParametresi& p, qint32& v) {
    // The slot holds 64 bits and this keeps the low 32: 4294967297 would come out as 1. Values
    // that can pass 32 bits, such as byte sizes, should be read through the qint64 overload.
    v = p.tamsayi();
}
void cikisAl(const KomutParametresi& p, qint64& v) {
    v = p.buyukTamsayi();
}
void cikisAl(const KomutParametresi& p, double& v) {
    v = p.ondalik();
}
void cikisAl(const KomutParametresi& p, bool& v) {
    // True for any number other than 0, since booleans share the integer store of the slot.
    v = p.mantiksal();
}

// Fills the targets from the out slots of the command that has just run. Unlike inputs, the
// targets are not checked against the declared kinds: the C++ type alone picks the store that is
// read, so the caller must pass them in the catalogue's order and types.
template <class... Cikislar>
void cikislariAl(SunucuKomutu& k, Cikislar&... cikislar) {
    const auto& tanim = k.metot().parametreler;
    std::size_t sira = 0;
    // The fold over the comma runs from left to right and `sira` is shared between the steps, so
    // each target continues after the slot of the one before. With slots in, out, in, out, the
    // first target reads slot 1 and the second slot 3.
    auto sonraki = [&](auto& hedef) {
        // The bound ends the scan at the last parameter. A caller may name fewer targets than
        // there are out values, leaving the rest unread, but must not name more.
        while (sira < tanim.size() && !tanim[sira].cikis)
            ++sira;
        cikisAl(k.Parameters(static_cast<int>(sira++)), hedef);
    };
    (sonraki(cikislar), ...);
}

// The result, at the slot after the last parameter.
template <class R>
R sonucu(SunucuKomutu& k) {
    // The branch is chosen at compile time, which is needed because `cikisAl` has no overload for
    // tables, streams, arrays or records. A table, stream or record still depends on the command
    // after it is returned; a pointer is owned by the command and must not be deleted by the
    // caller.
    if constexpr (std::is_same_v<R, TabloOkuyucu>)
        return k.tablo();
    else if constexpr (std::is_same_v<R, VeriAkisi>)
        return k.akis();
    else if constexpr (std::is_same_v<R, QJsonArray>)
        return k.jsonDizi();
    else if constexpr (std::is_pointer_v<R>)
        return k.nesne<std::remove_pointer_t<R>>();
    else {
        // Plain values are copied out of the slot, so they stay valid when the method is called
        // again or the proxy is freed.
        R v{};
        cikisAl(k.Parameters(k.metot().sonucSirasi()), v);
        return v;
    }
}

}  // namespace

// Makes one empty place per catalogue entry; the commands themselves are made on first use. A
// place is found by its entry's position, so the catalogue must keep its size and order while a
// proxy lives.
TServerMethods1Client::TServerMethods1Client(SunucuBaglantisi& baglanti)
    : baglanti_(baglanti), komutlar_(metotKatalogu().size()) {
    // Checked once, here: the connection has to be open before the proxy is made, and the later
    // calls do not test it again.
    if (!baglanti_.Connected()) throw SunucuHatasi(QStringLiteral("Bağlantı açık değil"));
}

// Frees the commands, and with them the tables, streams and records handed out, so these must be
// read or copied before the proxy goes.
TServerMethods1Client::~TServerMethods1Client() = default;

// Runs method `ad` with the inputs in catalogue order, out parameters left out, and returns its
// command for the results to be read from. The reference stays valid as long as the proxy, but its
// contents last until the same method runs again.
template <class... Girdiler>
SunucuKomutu& TServerMethods1Client::calistir(std::string_view ad, Girdiler&&... girdiler) {
    const MetotTanimi* metot = metotBul(ad);
    if (!metot) throw SunucuHatasi(QStringLiteral("Bilinmeyen metot: ") + QLatin1String(ad));
    // `metotBul` points into the catalogue's own array, so the distance from its start is the
    // index: the third entry gives 2.
    auto& yer = komutlar_[static_cast<std::size_t>(metot - metotKatalogu().data())];
    // The first call makes and prepares the command; later calls reuse it, with new inputs written
    // over the old ones.
    if (!yer) {
        yer = std::make_unique<SunucuKomutu>(baglanti_, *metot);
        yer->Prepare();
    }
    SunucuKomutu& k = *yer;
    // Checked before any slot is filled. The skipping loop below has no bound of its own and
    // relies on this: with exactly as many inputs as the method takes, there is an input slot left
    // for each value.
    if (sizeof...(girdiler) != static_cast<std::size_t>(metot->girdiSayisi()))
        throw SunucuHatasi(QStringLiteral("%1: %2 girdi ister, %3 verildi")
                               .arg(k.Text)
                               .arg(metot->girdiSayisi())
                               .arg(sizeof...(girdiler)));
    std::size_t sira = 0;
    // For a method without inputs the fold is empty and `ver` is not called, hence the attribute.
    [[maybe_unused]] auto ver = [&](auto&& deger) {
        // Steps over out parameters so that callers pass inputs alone. With slots in, out, out,
        // in, the two inputs land in slots 0 and 3.
        while (metot->parametreler[sira].cikis)
            ++sira;
        // Forwarding keeps a moved record an rvalue; a unique_ptr could not be passed on by copy.
        girdiVer(k, sira++, std::forward<decltype(deger)>(deger));
    };
    (ver(std::forward<Girdiler>(girdiler)), ...);
    // An error here passes straight to the caller, so a public method does not reach its out
    // values or result.
    k.ExecuteUpdate();
    return k;
}

// Looks up the command of a method without making or running it: null for an unknown name and for
// a method this proxy has not called yet. The proxy keeps ownership.
const SunucuKomutu* TServerMethods1Client::komutu(std::string_view metot) const {
    const MetotTanimi* m = metotBul(metot);
    return m ? komutlar_[static_cast<std::size_t>(m - metotKatalogu().data())].get() : nullptr;
}

// `Sender` is JSON text, not plain text: a std::string selects the overload for marshalled
// objects, while a QString would be taken as a text parameter.
void TServerMethods1Client::DSServerModuleCreate(const std::string& Sender) {
    calistir("DSServerModuleCreate", Sender);
}

QString TServerMethods1Client::EchoString(const QString& Value) {
    // The call runs to its end before `sonucu` reads from the command it returns; the one-line
    // methods below work in the same way.
    return sonucu<QString>(calistir("EchoString", Value));
}

QString TServerMethods1Client::ReverseString(const QString& Value) {
    return sonucu<QString>(calistir("ReverseString", Value));
}

// `carino` is text here, while the other methods that take it use a number; the catalogue kind is
// checked, so the two forms cannot be swapped unnoticed.
TabloOkuyucu TServerMethods1Client::StokAra(const QString& kod, const QString& carino,
                                            qint32 satici) {
    return sonucu<TabloOkuyucu>(calistir("StokAra", kod, carino, satici));
}

// A second SepetVer ends the reader of the first, so code that compares two states of the cart has
// to copy the first table before asking again.
TabloOkuyucu TServerMethods1Client::SepetVer(qint32 carino) {
    return sonucu<TabloOkuyucu>(calistir("SepetVer", carino));
}

TabloOkuyucu TServerMethods1Client::OncekiSiparisler(qint32 carino) {
    return sonucu<TabloOkuyucu>(calistir("OncekiSiparisler", carino));
}

// A separate catalogue entry from OncekiSiparisler, with its own command, so the readers of both
// can be in use together.
TabloOkuyucu TServerMethods1Client::OncekiSiparisler2(qint32 carino) {
    return sonucu<TabloOkuyucu>(calistir("OncekiSiparisler2", carino));
}

TabloOkuyucu TServerMethods1Client::CariEkstreVer(qint32 carino) {
    return sonucu<TabloOkuyucu>(calistir("CariEkstreVer", carino));
}

// The dates pass through as the doubles given; neither their order nor their range is looked at
// here.
TabloOkuyucu TServerMethods1Client::CariEkstreVer2(qint32 carino, double TARIH1, double TARIH2) {
    return sonucu<TabloOkuyucu>(calistir("CariEkstreVer2", carino, TARIH1, TARIH2));
}

TabloOkuyucu TServerMethods1Client::CariEkstreVer2Baslik(qint32 carino, double tarih1) {
    return sonucu<TabloOkuyucu>(calistir("CariEkstreVer2Baslik", carino, tarih1));
}

TabloOkuyucu TServerMethods1Client::YenilerVer(qint32 carino) {
    return sonucu<TabloOkuyucu>(calistir("YenilerVer", carino));
}

TabloOkuyucu TServerMethods1Client::PelvoYenilerVer(qint32 carino) {
    return sonucu<TabloOkuyucu>(calistir("PelvoYenilerVer", carino));
}

TabloOkuyucu TServerMethods1Client::YenilerVerMobile(qint32 carino) {
    return sonucu<TabloOkuyucu>(calistir("YenilerVerMobile", carino));
}

TabloOkuyucu TServerMethods1Client::KampanyaliVer(qint32 cario, qint32 satici) {
    return sonucu<TabloOkuyucu>(calistir("KampanyaliVer", cario, satici));
}

TabloOkuyucu TServerMethods1Client::PelvoKampanyaliVer(qint32 cario, qint32 satici) {
    return sonucu<TabloOkuyucu>(calistir("PelvoKampanyaliVer", cario, satici));
}

TabloOkuyucu TServerMethods1Client::KampanyaliVermMobil(qint32 cario, qint32 satici) {
    return sonucu<TabloOkuyucu>(calistir("KampanyaliVermMobil", cario, satici));
}

TabloOkuyucu TServerMethods1Client::DuyuruVer() {
    return sonucu<TabloOkuyucu>(calistir("DuyuruVer"));
}

TabloOkuyucu TServerMethods1Client::DuyuruVer2() {
    return sonucu<TabloOkuyucu>(calistir("DuyuruVer2"));
}

TabloOkuyucu TServerMethods1Client::BakiyelerVer(qint32 carino) {
    return sonucu<TabloOkuyucu>(calistir("BakiyelerVer", carino));
}

// The record is made from the answer when it is first asked for, which happens here. It lasts
// until the next BuyukGetir or the end of the proxy; a caller that needs it longer has to copy it.
TSonucBilgisi* TServerMethods1Client::BuyukGetir(const QString& idsi) {
    return sonucu<TSonucBilgisi*>(calistir("BuyukGetir", idsi));
}

VeriAkisi TServerMethods1Client::ResimVer5(qint32 stokno, qint64& boy) {
    // The command is kept in `k` because two things are read from one execution. A second
    // `calistir` would send the request again and replace the first answer.
    auto& k = calistir("ResimVer5", stokno);
    cikislariAl(k, boy);
    return sonucu<VeriAkisi>(k);
}

// Takes the same input as ResimVer5 but gives a JSON array by value, which stays usable after the
// command runs again.
QJsonArray TServerMethods1Client::ResimVer6(qint32 stokno, qint64& boy) {
    auto& k = calistir("ResimVer6", stokno);
    cikislariAl(k, boy);
    return sonucu<QJsonArray>(k);
}

// `bilgi` is used up by the call, whether it succeeds or raises. A caller that still needs its
// record passes a copy, as MuadilleriAl does for each search.
TabloOkuyucu TServerMethods1Client::StokAraZornak(const QString& kod,
                                                  std::unique_ptr<TSonucBilgisi> bilgi) {
    return sonucu<TabloOkuyucu>(calistir("StokAraZornak", kod, std::move(bilgi)));
}

TabloOkuyucu TServerMethods1Client::Borvelin(const QString& kod,
                                             std::unique_ptr<TSonucBilgisi> bilgi) {
    return sonucu<TabloOkuyucu>(calistir("Borvelin", kod, std::move(bilgi)));
}

TabloOkuyucu TServerMethods1Client::StokAraPelvo(const QString& kod,
                                                 std::unique_ptr<TSonucBilgisi> bilgi) {
    return sonucu<TabloOkuyucu>(calistir("StokAraPelvo", kod, std::move(bilgi)));
}

TabloOkuyucu TServerMethods1Client::TeslimVer() {
    return sonucu<TabloOkuyucu>(calistir("TeslimVer"));
}

TabloOkuyucu TServerMethods1Client::KargoVer() {
    return sonucu<TabloOkuyucu>(calistir("KargoVer"));
}

TabloOkuyucu TServerMethods1Client::KargolarVer(qint32 gn) {
    return sonucu<TabloOkuyucu>(calistir("KargolarVer", gn));
}

// Eleven inputs matched by position alone. Neighbours of the same kind, such as `carino` and
// `stokno` or the four doubles from `miktar` to `indirim`, would pass the kind check in the wrong
// order, so changes here need comparing with the catalogue entry.
qint32 TServerMethods1Client::SepetEkle(std::unique_ptr<TSonucBilgisi> bilgim, qint32 carino,
                                        qint32 stokno, const QString& barkod,
                                        const QString& stokadi, double miktar, double kdv,
                                        double fiyat, double indirim, qint32 verenid, qint32 k) {
    return sonucu<qint32>(calistir("SepetEkle", std::move(bilgim), carino, stokno, barkod, stokadi,
                                   miktar, kdv, fiyat, indirim, verenid, k));
}

// Shares its first ten inputs with SepetEkle and differs in the last, which is the cart line's
// number here. The server's number is returned as it came; it is not turned into an error.
qint32 TServerMethods1Client::SepetGuncelle(std::unique_ptr<TSonucBilgisi> bilgim, qint32 carino,
                                            qint32 stokno, const QString& barkod,
                                            const QString& stokadi, double miktar, double kdv,
                                            double fiyat, double indirim, qint32 verenid,
                                            qint32 _sepetsirano) {
    return sonucu<qint32>(calistir("SepetGuncelle", std::move(bilgim), carino, stokno, barkod,
                                   stokadi, miktar, kdv, fiyat, indirim, verenid, _sepetsirano));
}

qint32 TServerMethods1Client::SepetHepsiniSil(std::unique_ptr<TSonucBilgisi> bilgi) {
    return sonucu<qint32>(calistir("SepetHepsiniSil", std::move(bilgi)));
}

// No result is read, but the call still waits for the command to run and raises its errors.
void TServerMethods1Client::CikisGonder(std::unique_ptr<TSonucBilgisi> bilgi) {
    calistir("CikisGonder", std::move(bilgi));
}

qint32 TServerMethods1Client::SepetSatirSil(std::unique_ptr<TSonucBilgisi> bilgi, qint32 satirno,
                                            const QString& aciklamam) {
    return sonucu<qint32>(calistir("SepetSatirSil", std::move(bilgi), satirno, aciklamam));
}

// There are two ways to fail: the server can answer false, and the call itself can raise. A caller
// has to handle both before treating the order as saved.
bool TServerMethods1Client::SiparisKaydet(std::unique_ptr<TSonucBilgisi> BB, qint32 _carino,
                                          qint32 _teslim, qint32 _kargo, const QString& _aciklama,
                                          qint32 _verenid, qint32 _kargoyeni) {
    return sonucu<bool>(calistir("SiparisKaydet", std::move(BB), _carino, _teslim, _kargo,
                                 _aciklama, _verenid, _kargoyeni));
}

TabloOkuyucu TServerMethods1Client::Oncekiler(qint32 carino) {
    return sonucu<TabloOkuyucu>(calistir("Oncekiler", carino));
}

TabloOkuyucu TServerMethods1Client::SiparisAyrintisi(qint32 carino, qint32 idnosu) {
    return sonucu<TabloOkuyucu>(calistir("SiparisAyrintisi", carino, idnosu));
}

TabloOkuyucu TServerMethods1Client::FaturaGetir(qint32 carino, qint32 idnosu) {
    return sonucu<TabloOkuyucu>(calistir("FaturaGetir", carino, idnosu));
}

TabloOkuyucu TServerMethods1Client::FaturaAltGetir(qint32 idnosu) {
    return sonucu<TabloOkuyucu>(calistir("FaturaAltGetir", idnosu));
}

TabloOkuyucu TServerMethods1Client::Tahsilat(qint32 idnosu) {
    return sonucu<TabloOkuyucu>(calistir("Tahsilat", idnosu));
}

// `k` is the login record here, not the command as in the methods with out values. `Adet` and
// `Bakiye` are neighbouring doubles that the kind check cannot tell apart.
qint32 TServerMethods1Client::BakiyeDuzenle(std::unique_ptr<TSonucBilgisi> k, qint32 stokno,
                                            qint32 sepetsirano, qint32 siparissirano, double Adet,
                                            double Bakiye, const QString& barkod) {
    return sonucu<qint32>(calistir("BakiyeDuzenle", std::move(k), stokno, sepetsirano,
                                   siparissirano, Adet, Bakiye, barkod));
}

qint32 TServerMethods1Client::BakiyeDegistir(std::unique_ptr<TSonucBilgisi> k, qint32 stokno,
                                             qint32 sepetsirano, qint32 siparissirano, double Adet,
                                             double Bakiye, const QString& barkod) {
    return sonucu<qint32>(calistir("BakiyeDegistir", std::move(k), stokno, sepetsirano,
                                   siparissirano, Adet, Bakiye, barkod));
}

// The same inputs as BakiyeDegistir, followed by `fiyat` and `ind` after the barcode.
qint32 TServerMethods1Client::BakiyeFiyatDegistir(std::unique_ptr<TSonucBilgisi> k, qint32 stokno,
                                                  qint32 sepetsirano, qint32 siparissirano,
                                                  double Adet, double Bakiye, const QString& barkod,
                                                  double fiyat, double ind) {
    return sonucu<qint32>(calistir("BakiyeFiyatDegistir", std::move(k), stokno, sepetsirano,
                                   siparissirano, Adet, Bakiye, barkod, fiyat, ind));
}

// The string must spell the method as the catalogue does, odd spelling included; a name that
// `metotBul` does not find raises before anything is sent.
TSiparisDipAyrinti* TServerMethods1Client::SiparisAytintisiDip(qint32 carino, qint32 siranosu) {
    return sonucu<TSiparisDipAyrinti*>(calistir("SiparisAytintisiDip", carino, siranosu));
}

TabloOkuyucu TServerMethods1Client::CariAra(std::unique_ptr<TSonucBilgisi> bil,
                                            const QString& aranan) {
    return sonucu<TabloOkuyucu>(calistir("CariAra", std::move(bil), aranan));
}

qint32 TServerMethods1Client::SepetSayisi(std::unique_ptr<TSonucBilgisi> bil) {
    return sonucu<qint32>(calistir("SepetSayisi", std::move(bil)));
}

TTusSonuclari* TServerMethods1Client::TusSonuclariVer(std::unique_ptr<TSonucBilgisi> bil) {
    return sonucu<TTusSonuclari*>(calistir("TusSonuclariVer", std::move(bil)));
}

TabloOkuyucu TServerMethods1Client::CariSepetVer(std::unique_ptr<TSonucBilgisi> bil, qint32 n) {
    return sonucu<TabloOkuyucu>(calistir("CariSepetVer", std::move(bil), n));
}

// The bytes are still arriving when this returns. Inside SunucudaCalistir the stream must
// therefore be read within the step, because the proxy is freed and the connection closed right
// after it.
VeriAkisi TServerMethods1Client::DosyaIndir(qint64& size) {
    auto& k = calistir("DosyaIndir");
    cikislariAl(k, size);
    return sonucu<VeriAkisi>(k);
}

VeriAkisi TServerMethods1Client::BelgeIndir(qint32 sirano, qint64& size, QString& adi) {
    auto& k = calistir("BelgeIndir", sirano);
    // `size` and `adi` take the first and second out value; swapping them would compile, and each
    // would then read a slot meant for the other.
    cikislariAl(k, size, adi);
    return sonucu<VeriAkisi>(k);
}

VeriAkisi TServerMethods1Client::BelgeIndir2(qint32 sirano, qint64& size, QString& adi,
                                             std::unique_ptr<TSonucBilgisi> bilgi) {
    // The record follows the out values in the C++ signature but is passed directly after
    // `sirano`, because `calistir` skips out slots by itself.
    auto& k = calistir("BelgeIndir2", sirano, std::move(bilgi));
    cikislariAl(k, size, adi);
    return sonucu<VeriAkisi>(k);
}

QString TServerMethods1Client::KayanYaziGetir() {
    return sonucu<QString>(calistir("KayanYaziGetir"));
}

VeriAkisi TServerMethods1Client::BannerResimVer(qint64& size) {
    auto& k = calistir("BannerResimVer");
    cikislariAl(k, size);
    return sonucu<VeriAkisi>(k);
}

// Seven inputs and one out value. `size` is written after the call has succeeded, so a failed
// report leaves the caller's value as it was.
VeriAkisi TServerMethods1Client::RaporGetir(qint32 raporno, qint32 bolum, qint32 idno,
                                            qint32 carino, const QString& saticiadi, double tarih1,
                                            double tarih2, qint64& size) {
    auto& k = calistir("RaporGetir", raporno, bolum, idno, carino, saticiadi, tarih1, tarih2);
    cikislariAl(k, size);
    return sonucu<VeriAkisi>(k);
}

// On an error both rates keep what the caller put in them, for example the 1.0 a login state
// starts with. The returned number is separate from the rates and is left to the caller to judge.
qint32 TServerMethods1Client::KurlariAl(double& usd, double& eur) {
    auto& k = calistir("KurlariAl");
    cikislariAl(k, usd, eur);
    return sonucu<qint32>(k);
}

TabloOkuyucu TServerMethods1Client::BalonGetir(std::unique_ptr<TSonucBilgisi> bil) {
    return sonucu<TabloOkuyucu>(calistir("BalonGetir", std::move(bil)));
}

TabloOkuyucu TServerMethods1Client::TumSiparislerVer(qint32 carino, qint32 stokno) {
    return sonucu<TabloOkuyucu>(calistir("TumSiparislerVer", carino, stokno));
}

void TServerMethods1Client::SepetSecimGuncelle(qint32 sirano, qint32 secim) {
    calistir("SepetSecimGuncelle", sirano, secim);
}

TMobilStoklar* TServerMethods1Client::MobilStokara(const QString& kod,
                                                   std::unique_ptr<TSonucBilgisi> bilgi,
                                                   qint32 neresi, qint32 nekadar) {
    return sonucu<TMobilStoklar*>(calistir("MobilStokara", kod, std::move(bilgi), neresi, nekadar));
}

// The number comes before the record here, the reverse of methods such as SepetSatirSil; the kind
// check catches a mix-up of these two.
TMobilStok* TServerMethods1Client::MobilStokNoAra(qint32 stokno,
                                                  std::unique_ptr<TSonucBilgisi> bilgi) {
    return sonucu<TMobilStok*>(calistir("MobilStokNoAra", stokno, std::move(bilgi)));
}

TMobilSepetler* TServerMethods1Client::SepetMobilVer(qint32 carino) {
    return sonucu<TMobilSepetler*>(calistir("SepetMobilVer", carino));
}

// All sixteen inputs are text, so neither the compiler nor the kind check notices two in the wrong
// order. The order in the signature, in the `calistir` call and in the catalogue must stay the
// same.
qint32 TServerMethods1Client::MailGonserCari(const QString& idsi, const QString& baslik,
                                             const QString& firmaadi, const QString& adres1,
                                             const QString& adres2, const QString& ilce,
                                             const QString& sehir, const QString& telefon,
                                             const QString& fax, const QString& vd,
                                             const QString& vn, const QString& yetkili,
                                             const QString& kullaniciadi, const QString& sifre,
                                             const QString& mail, const QString& kargoambar) {
    return sonucu<qint32>(calistir("MailGonserCari", idsi, baslik, firmaadi, adres1, adres2, ilce,
                                   sehir, telefon, fax, vd, vn, yetkili, kullaniciadi, sifre, mail,
                                   kargoambar));
}

// The sixteen inputs of MailGonserCari in the same order, then `konu` as the seventeenth; a field
// added to one method does not reach the other.
qint32 TServerMethods1Client::MailGonserCariNormal(
    const QString& idsi, const QString& baslik, const QString& firmaadi, const QString& adres1,
    const QString& adres2, const QString& ilce, const QString& sehir, const QString& telefon,
    const QString& fax, const QString& vd, const QString& vn, const QString& yetkili,
    const QString& kullaniciadi, const QString& sifre, const QString& mail,
    const QString& kargoambar, const QString& konu) {
    return sonucu<qint32>(calistir("MailGonserCariNormal", idsi, baslik, firmaadi, adres1, adres2,
                                   ilce, sehir, telefon, fax, vd, vn, yetkili, kullaniciadi, sifre,
                                   mail, kargoambar, konu));
}

TMobilCariBilgisi* TServerMethods1Client::MobilCariBilgisiGetir(qint32 sirano,
                                                                const QString& _idsi) {
    return sonucu<TMobilCariBilgisi*>(calistir("MobilCariBilgisiGetir", sirano, _idsi));
}

qint32 TServerMethods1Client::AcilisReklamAdet() {
    return sonucu<qint32>(calistir("AcilisReklamAdet"));
}

// Each call ends the record of the one before, so a loop over `sira` has to take what it needs
// from a record before asking for the next.
TAcilisEkran* TServerMethods1Client::AcilisREklamVer(qint32 sira) {
    return sonucu<TAcilisEkran*>(calistir("AcilisREklamVer", sira));
}

TAcilisEkranlar* TServerMethods1Client::AcilisEkranlarVer() {
    return sonucu<TAcilisEkranlar*>(calistir("AcilisEkranlarVer"));
}

// Gives another record type than AcilisEkranlarVer and runs as its own command, so the two results
// do not replace each other.
TAcilisEkranlariki* TServerMethods1Client::AcilisEkranlarVer2() {
    return sonucu<TAcilisEkranlariki*>(calistir("AcilisEkranlarVer2"));
}

// `geri` is the fifth input and is moved in; the JSON values reach it, while the return value is
// just the server's number.
qint32 TServerMethods1Client::MobilStokaraGeri(const QString& kod,
                                               std::unique_ptr<TSonucBilgisi> bilgi, qint32 neresi,
                                               qint32 nekadar, GeriCagri geri) {
    return sonucu<qint32>(
        calistir("MobilStokaraGeri", kod, std::move(bilgi), neresi, nekadar, std::move(geri)));
}

// Six inputs, then `kalan` and `toplam` from the out slots. Asking again with another `ilk` frees
// the record of the previous call, so a caller that collects the parts in steps must copy each one
// before the next call.
TMobilStoklar* TServerMethods1Client::MobilStokaraAdimli(const QString& kod,
                                                         std::unique_ptr<TSonucBilgisi> bilgi,
                                                         qint32 neresi, qint32 nekadar, qint32 ilk,
                                                         qint32 Adet, bool& kalan, qint32& toplam) {
    auto& k = calistir("MobilStokaraAdimli", kod, std::move(bilgi), neresi, nekadar, ilk, Adet);
    cikislariAl(k, kalan, toplam);
    return sonucu<TMobilStoklar*>(k);
}

TabloOkuyucu TServerMethods1Client::DepartmanlariGetir() {
    return sonucu<TabloOkuyucu>(calistir("DepartmanlariGetir"));
}

TabloOkuyucu TServerMethods1Client::PelvodeAra(const QString& s) {
    return sonucu<TabloOkuyucu>(calistir("PelvodeAra", s));
}

TabloOkuyucu TServerMethods1Client::DosyaListesi() {
    return sonucu<TabloOkuyucu>(calistir("DosyaListesi"));
}

TabloOkuyucu TServerMethods1Client::DosyaListesi2() {
    return sonucu<TabloOkuyucu>(calistir("DosyaListesi2"));
}

TabloOkuyucu TServerMethods1Client::AcilisEkranlariVerData() {
    return sonucu<TabloOkuyucu>(calistir("AcilisEkranlariVerData"));
}

// Here `boy` is 32 bits wide, unlike in ResimVer5 and ResimVer6, and the result is one text held
// whole in memory instead of a stream.
QString TServerMethods1Client::BuyukResimVer(qint32 stokno, qint32& boy) {
    auto& k = calistir("BuyukResimVer", stokno);
    cikislariAl(k, boy);
    return sonucu<QString>(k);
}

// There is no out value for the length; a reader that wants it asks the stream's own Size().
VeriAkisi TServerMethods1Client::HttpResimVer(qint32 stokno) {
    return sonucu<VeriAkisi>(calistir("HttpResimVer", stokno));
}

QString TServerMethods1Client::KucukResimVer(qint32 stokno) {
    return sonucu<QString>(calistir("KucukResimVer", stokno));
}

// Two separate answers come back: the bool result and the number in `mailvarmi`, both passed on
// without being combined.
bool TServerMethods1Client::SifremiUnuttum(const QString& idsi, qint32& mailvarmi) {
    auto& k = calistir("SifremiUnuttum", idsi);
    cikislariAl(k, mailvarmi);
    return sonucu<bool>(k);
}

// Six out values of one type, told apart by position alone. If the input is slot 0 and the out
// values follow it, `sepet` reads slot 1 and `dosya` slot 6; a target added in the middle shifts
// all those after it.
qint32 TServerMethods1Client::BalonGetir2(qint32 carino, qint32& sepet, qint32& yenistok,
                                          qint32& kampnayali, qint32& duyuru, qint32& Bakiye,
                                          qint32& dosya) {
    auto& k = calistir("BalonGetir2", carino);
    cikislariAl(k, sepet, yenistok, kampnayali, duyuru, Bakiye, dosya);
    return sonucu<qint32>(k);
}

qint32 TServerMethods1Client::MobilSiparisKaydet(qint32 idnosu) {
    return sonucu<qint32>(calistir("MobilSiparisKaydet", idnosu));
}

// The record comes first and the dates after it, as doubles; RaporEnCokSatilanStoklar takes the
// same inputs under its own command, so both reports can be read side by side.
TabloOkuyucu TServerMethods1Client::RaporAlinanSiparisler(std::unique_ptr<TSonucBilgisi> bilgi,
                                                          double tarih1, double tarih2) {
    return sonucu<TabloOkuyucu>(
        calistir("RaporAlinanSiparisler", std::move(bilgi), tarih1, tarih2));
}

TabloOkuyucu TServerMethods1Client::RaporEnCokSatilanStoklar(std::unique_ptr<TSonucBilgisi> bilgi,
                                                             double tarih1, double tarih2) {
    return sonucu<TabloOkuyucu>(
        calistir("RaporEnCokSatilanStoklar", std::move(bilgi), tarih1, tarih2));
}

// A stream without inputs or out values; as with the other streams, the proxy has to live until
// the last byte is read.
VeriAkisi TServerMethods1Client::KovartekVer() {
    return sonucu<VeriAkisi>(calistir("KovartekVer"));
}
}  // namespace velmora
