#include "komut.h"

#include <QJsonDocument>

#include "baglanti.h"
#include "baglantiu.h"
#include "degerler.h"
#include "jsonokuma.h"
#include "mobilstokunit.h"

namespace velmora {

using simdjson::dom::element;
using simdjson::dom::element_type;

// ---- stream --------------------------------------------------------------------------

bool VeriAkisi::gecerli() const {
    return durum_ && durum_->gecerli;
}

// The size the server announced, not what is left; it stays the same while the stream is read.
qint64 VeriAkisi::Size() const {
    if (!gecerli())
        throw SunucuHatasi(QStringLiteral(
            "Veri akışı artık geçerli değil: metot yeniden çalıştı ya da vekil kapandı"));
    return durum_->boyut;
}

// Hands the stream to `blokta` in blocks of 64 KB and returns the bytes received, a block that
// `blokta` refused included. For 150000 bytes the blocks are 65536, 65536 and 18928. A return
// below `boyut` means that the stream ended early or `blokta` stopped it.
qint64 AkisiOku(VeriAkisi& akis, qint64 boyut,
                const std::function<bool(const char* blok, qint64 n)>& blokta) {
    constexpr qint64 kBlok = 64 * 1024;
    QByteArray blok(kBlok, Qt::Uninitialized);
    qint64 alinan = 0;
    for (;;) {
        const qint64 n = akis.Read(blok.data(), kBlok);
        if (n > 0) {
            alinan += n;
            if (!blokta(blok.constData(), n)) break;
        }
        // VeriAkisi::Read fills a block unless the stream ends, so a short one is the last. A
        // stream of exactly 131072 bytes ends with a third read of 0, for which `blokta` is not
        // called.
        if (n < kBlok || alinan > boyut) break;
    }
    return alinan;
}

qint64 VeriAkisi::Read(char* hedef, qint64 azami) {
    if (!durum_) throw SunucuHatasi(QStringLiteral("Veri akışı yok"));
    // Checked first so that a stream read to its end keeps answering 0 and doesn't need its
    // channel any more.
    if (durum_->gecerli && durum_->kalan <= 0) return 0;
    if (!durum_->gecerli || !durum_->kanal)
        throw SunucuHatasi(QStringLiteral(
            "Veri akışı artık geçerli değil: metot yeniden çalıştı ya da vekil kapandı"));
    // A block comes back whole unless the stream ends: a reader may take a short block
    // for the end, as readers of streams do.
    qint64 okunan = 0;
    // akisOku returns what has arrived, so one block may take many calls. If one of them raises,
    // the bytes this call had already gathered are not reported.
    while (okunan < azami && durum_->kanal) {
        const qint64 n = durum_->kanal->akisOku(*durum_, hedef + okunan, azami - okunan);
        if (n <= 0) break;
        okunan += n;
    }
    return okunan;
}

QByteArray VeriAkisi::hepsiniOku() {
    QByteArray b;
    const qint64 boyut = Size();
    // Reserves at most 64 MB up front, since the announced size can be as large as 8 GB; beyond
    // that the array grows with the data.
    b.reserve(static_cast<qsizetype>(std::min<qint64>(boyut, 64LL * 1024 * 1024)));
    char tampon[64 * 1024];
    for (qint64 n; (n = Read(tampon, sizeof tampon)) > 0;)
        b.append(tampon, static_cast<qsizetype>(n));
    // Read block by block, a short stream shows as its length; taken whole, it is an error.
    if (b.size() < boyut)
        throw SunucuHatasi(QStringLiteral("Sunucu veri akışını yarıda kesti (%1 / %2 bayt)")
                               .arg(b.size())
                               .arg(boyut));
    return b;
}

// ---- command -------------------------------------------------------------------------

SunucuKomutu::SunucuKomutu(SunucuBaglantisi& baglanti, const MetotTanimi& metot)
    : Text(QStringLiteral("TServerMethods1.") + QLatin1String(metot.ad)),
      baglanti_(baglanti),
      metot_(metot) {}

// Stream handles copied out of the command share its state, so they become invalid here as well.
SunucuKomutu::~SunucuKomutu() {
    sonuclariBirak();
}

// Makes one slot per parameter in declared order, then a last one for the result, which exists
// even when the method returns nothing. Later calls do nothing, so values set in the slots survive
// from run to run.
void SunucuKomutu::Prepare() {
    if (hazir_) return;
    parametreler_.clear();
    for (const auto& p : metot_.parametreler) {
        KomutParametresi k;
        k.tur = p.tur;
        k.cikis = p.cikis;
        parametreler_.push_back(std::move(k));
    }
    KomutParametresi sonuc;
    sonuc.tur = metot_.sonuc;
    sonuc.cikis = true;
    parametreler_.push_back(std::move(sonuc));
    ayristirici_ = std::make_unique<simdjson::dom::parser>();
    hazir_ = true;
}

// Ends the table, stream, object and array results. Scalar out values stay in their slots until a
// new answer overwrites them.
void SunucuKomutu::sonuclariBirak() {
    tablo_.gecersizKil();
    tablo_ = {};
    // Flagged before the handle is dropped, because copies of it share the state. The channel
    // still knows the stream, and its next gonder reconnects if bytes were left unread.
    if (akis_.durum_) akis_.durum_->gecerli = false;
    akis_ = {};
    nesneJson_.clear();
    nesne_.reset();
    jsonDizi_.clear();
}

void SunucuKomutu::ExecuteUpdate() {
    Prepare();
    // The previous results end here, before anything can fail.
    sonuclariBirak();

    JsonYazici j;
    j.ham("{\"_parameters\":[");
    bool ilk = true;
    for (std::size_t i = 0; i < metot_.parametreler.size(); ++i) {
        const auto& p = parametreler_[i];
        if (p.cikis) continue;
        if (!ilk) j.karakter(',');
        ilk = false;
        switch (p.tur) {
            case DegerTuru::Metin:
                j.dize(p.metin_);
                break;
            case DegerTuru::Tamsayi:
            case DegerTuru::BuyukTamsayi:
                j.tamsayi(p.tamsayi_);
                break;
            case DegerTuru::Ondalik:
                j.ondalik(p.ondalik_);
                break;
            case DegerTuru::Mantiksal:
                j.mantiksal(p.tamsayi_ != 0);
                break;
            case DegerTuru::Nesne:
                j.ham(p.json_);
                break;
            default:
                j.bos();
                break;  // a callback stays on this side
        }
    }
    j.ham("]}");
    istek_ = std::move(j.metin());

    auto& kanal = baglanti_.kanal();
    HttpCevabi c = kanal.gonder(baglanti_.metotYolu(metot_.ad), istek_, okumaMetodu(metot_.ad));
    cevabiOku(c);
}

// Checks the answer from the most telling error to the least: the server's own "error" text wins
// over the bare HTTP status, and only a 200 with a "result" array is read into the slots.
void SunucuKomutu::cevabiOku(HttpCevabi& c) {
    sonuclariBirak();
    if (c.akis) {
        akis_.durum_ = c.akisDurumu;
        const QByteArray& sb = c.sonucBasligi;
        sonucDizisiniOku(std::string_view(sb.constData(), static_cast<std::size_t>(sb.size())),
                         true);
        return;
    }
    element kok;
    // `false` turns off simdjson's copy of the input, which works because gonder left the padding
    // behind the body.
    if (ayristirici_->parse(c.govde.data(), c.govdeUzunlugu, false).get(kok)) {
        if (c.durum != 200)
            throw SunucuHatasi(QStringLiteral("Sunucu hatası (HTTP %1)").arg(c.durum));
        throw SunucuHatasi(QStringLiteral("Sunucu cevabı bozuk JSON"));
    }
    if (kok.is_object()) {
        auto hata = kok["error"];
        if (!hata.error()) {
            const element h = hata.value_unsafe();
            throw SunucuHatasi(h.is_string()
                                   ? jsonMetin(std::string_view(h))
                                   : QStringLiteral("Sunucu hatası (HTTP %1)").arg(c.durum));
        }
    }
    if (c.durum != 200) throw SunucuHatasi(QStringLiteral("Sunucu hatası (HTTP %1)").arg(c.durum));
    auto sonuc = kok["result"];
    if (sonuc.error() || !sonuc.is_array())
        throw SunucuHatasi(QStringLiteral("Sunucu cevabında sonuç yok"));

    // Out values in ordinal order, then the result.
    const simdjson::dom::array dizi(sonuc.value_unsafe());
    // Maps positions in the answer to slots: for an in parameter, an out parameter and a result it
    // holds 1 and 2. A result of type Yok takes no place.
    std::vector<std::size_t> hedefler;
    for (std::size_t i = 0; i < parametreler_.size(); ++i)
        if (parametreler_[i].cikis && parametreler_[i].tur != DegerTuru::Yok) hedefler.push_back(i);
    // Equal counts keep hedefler[k++] within bounds in the loop below.
    if (dizi.size() != hedefler.size())
        throw SunucuHatasi(QStringLiteral("%1: %2 değer beklenirken %3 geldi")
                               .arg(Text)
                               .arg(hedefler.size())
                               .arg(dizi.size()));
    std::size_t k = 0;
    for (element e : dizi) {
        auto& p = parametreler_[hedefler[k++]];
        // Raises in every case, so a failed check never goes on to the conversion after it.
        auto turHatasi = [&] {
            throw SunucuHatasi(QStringLiteral("%1: %2 beklenirken %3 geldi")
                                   .arg(Text, QLatin1String(degerTuruAdi(p.tur)),
                                        QLatin1String(jsonTurAdi(e.type()))));
        };
        switch (p.tur) {
            case DegerTuru::Metin:
                if (!e.is_string()) turHatasi();
                p.metin_ = jsonMetin(std::string_view(e));
                break;
            case DegerTuru::Tamsayi:
            case DegerTuru::BuyukTamsayi: {
                // simdjson reports 5.0 as a double and values above the signed 64-bit range as
                // unsigned; both are refused here.
                if (e.type() != element_type::INT64) turHatasi();
                const int64_t v = int64_t(e);
                // 3000000000 fits BuyukTamsayi but not the 32-bit Tamsayi.
                if (p.tur == DegerTuru::Tamsayi && (v < INT32_MIN || v > INT32_MAX)) turHatasi();
                p.tamsayi_ = v;
                break;
            }
            case DegerTuru::Ondalik:
                // Whole numbers count too, so 5 is read as 5.0.
                if (!e.is_number()) turHatasi();
                p.ondalik_ = double(e);
                break;
            case DegerTuru::Mantiksal:
                if (!e.is_bool()) turHatasi();
                p.tamsayi_ = bool(e);
                break;
            case DegerTuru::Tablo:
                tablo_ = TabloOkuyucu::olustur(e);
                break;
            case DegerTuru::Nesne:
                if (!e.is_object() && !e.is_null()) turHatasi();
                // Kept as text, independent of the parser's document, and decoded only when
                // nesne() asks. A null becomes the text "null", for which nesne() returns nullptr.
                nesneJson_ = simdjson::minify(e);
                break;
            case DegerTuru::JsonDizi:
                if (!e.is_array()) turHatasi();
                jsonDizi_ = simdjson::minify(e);
                break;
            default:
                break;
        }
    }
    // Callbacks the server made during the call.
    auto geriler = kok["callbacks"];
    // Delivered after the out values are stored, so a handler can already see them. A handler must
    // not run this command again: the elements walked here belong to the parser, and a new parse
    // replaces them.
    if (!geriler.error() && geriler.is_array()) {
        for (const auto& p : parametreler_) {
            if (p.tur != DegerTuru::GeriCagri || !p.geri_) continue;
            for (element e : simdjson::dom::array(geriler.value_unsafe()))
                p.geri_(QString::fromStdString(simdjson::minify(e)));
        }
    }
}

void SunucuKomutu::sonucDizisiniOku(std::string_view json, bool akisCevabi) {
    // A stream answer carries its out values in a header; the stream's own slot is null.
    simdjson::padded_string metin(json);
    element e;
    if (ayristirici_->parse(metin).get(e) || !e.is_array())
        throw SunucuHatasi(QStringLiteral("%1: akış cevabının çıkış değerleri bozuk").arg(Text));
    std::size_t k = 0;
    std::vector<std::size_t> hedefler;
    for (std::size_t i = 0; i < parametreler_.size(); ++i)
        if (parametreler_[i].cikis && parametreler_[i].tur != DegerTuru::Yok) hedefler.push_back(i);
    const simdjson::dom::array dizi(e);
    if (dizi.size() != hedefler.size())
        throw SunucuHatasi(QStringLiteral("%1: %2 değer beklenirken %3 geldi")
                               .arg(Text)
                               .arg(hedefler.size())
                               .arg(dizi.size()));
    for (element d : dizi) {
        auto& p = parametreler_[hedefler[k++]];
        // The stream's place still counts: [7,null] fills an out integer with 7 and passes over
        // the stream result.
        if (p.tur == DegerTuru::Akis && akisCevabi) continue;
        // Only scalars can arrive in the header; a table, object or array slot ends in the error
        // below.
        if (d.is_string() && p.tur == DegerTuru::Metin)
            p.metin_ = jsonMetin(std::string_view(d));
        else if (d.type() == element_type::INT64 &&
                 (p.tur == DegerTuru::Tamsayi || p.tur == DegerTuru::BuyukTamsayi))
            p.tamsayi_ = int64_t(d);
        else if (d.is_number() && p.tur == DegerTuru::Ondalik)
            p.ondalik_ = double(d);
        else if (d.is_bool() && p.tur == DegerTuru::Mantiksal)
            p.tamsayi_ = bool(d);
        else
            throw SunucuHatasi(QStringLiteral("%1: %2 beklenirken %3 geldi")
                                   .arg(Text, QLatin1String(degerTuruAdi(p.tur)),
                                        QLatin1String(jsonTurAdi(d.type()))));
    }
}

// Parsed anew at each call; without an array result the text is empty and so is the returned
// array.
QJsonArray SunucuKomutu::jsonDizi() const {
    return QJsonDocument::fromJson(QByteArray::fromStdString(jsonDizi_)).array();
}

// Decodes the object on first use and keeps it, so repeated calls return the same pointer. The
// command owns it and lets go of it at the next run. Ask with the same K until then: the cast
// doesn't check which type was decoded first.
template <class K>
K* SunucuKomutu::nesne() {
    if (!nesne_) {
        if (nesneJson_.empty() || nesneJson_ == "null") return nullptr;
        nesne_ = std::shared_ptr<K>(nesneOku<K>(nesneJson_));
    }
    return static_cast<K*>(nesne_.get());
}

// The template's body is in this source file, so callers elsewhere can link only against the types
// instantiated here. A new object type needs its own line.
template TSonucBilgisi* SunucuKomutu::nesne<TSonucBilgisi>();
template TSiparisDipAyrinti* SunucuKomutu::nesne<TSiparisDipAyrinti>();
template TTusSonuclari* SunucuKomutu::nesne<TTusSonuclari>();
template TMobilStok* SunucuKomutu::nesne<TMobilStok>();
template TMobilStoklar* SunucuKomutu::nesne<TMobilStoklar>();
template TMobilSepetler* SunucuKomutu::nesne<TMobilSepetler>();
template TMobilCariBilgisi* SunucuKomutu::nesne<TMobilCariBilgisi>();
template TAcilisEkran* SunucuKomutu::nesne<TAcilisEkran>();
template TAcilisEkranlar* SunucuKomutu::nesne<TAcilisEkranlar>();
template TAcilisEkranlariki* SunucuKomutu::nesne<TAcilisEkranlariki>();

}  // namespace velmora
