// Stock search, new and campaign items, pictures, and the mobile stock methods.
#include <QByteArray>
#include <QRegularExpression>
#include <QStringList>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_set>

#include "cizimler.h"
#include "kodlar.h"
#include "metotortak.h"
#include "mobilstokunit.h"
#include "sema.h"

namespace velmora::appserver {

namespace {

FiyatBaglami fiyatBaglami(Baglam& b, const Cagri& c, qint64 carino) {
    FiyatBaglami f;
    f.indirim = cariIndirimi(b.db(), carino);
    f.kampanya = !kampanyaGizliMi(Erisim::gerekli(c).tip);
    return f;
}

// The search text as a LIKE pattern. Wildcards in it are dropped, not escaped: an ESCAPE
// clause keeps the trigram index out of the query and makes every search a full scan.
QString likeDeseni(QString s) {
    s.remove(QLatin1Char('%')).remove(QLatin1Char('_'));
    return s.isEmpty() ? QString() : QStringLiteral("%") + s + QStringLiteral("%");
}

// One word of a search as the index sees it: as a code and as a name.
struct AramaKelimesi {
    QString kod, ad;
};

std::vector<AramaKelimesi> aramaKelimeleri(const QString& metin) {
    std::vector<AramaKelimesi> v;
    for (const QString& k :
         metin.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        AramaKelimesi w{aramaBicimi(k), adAramaBicimi(k)};
        w.kod.remove(QLatin1Char('%')).remove(QLatin1Char('_'));
        w.ad.remove(QLatin1Char('%')).remove(QLatin1Char('_'));
        if (!w.kod.isEmpty() || !w.ad.isEmpty()) v.push_back(std::move(w));
    }
    return v;
}

// The trigrams of the code column that are in more than one part in twenty (every demo
// barcode starts with "869"): a LIKE whose pattern holds one of them makes the index read
// its long list. Counting them walks the whole index (5 s on 1,000,000 parts), so it runs
// in the background on a connection of its own: when the server starts, then again when a
// search finds the count ten minutes old. A search never waits for it; until the first
// count is there every trigram counts as rare (the LIKE alone). Per database file.
class YayginTrigramlar {
  public:
    using Kume = std::unordered_set<QString>;
    static YayginTrigramlar& surec() {
        static YayginTrigramlar y;
        return y;
    }
    ~YayginTrigramlar() {
        for (auto& [yol, is] : isler_)
            if (is.joinable()) is.join();
    }
    std::shared_ptr<const Kume> al(const std::string& dosya) {
        static const auto bos = std::make_shared<const Kume>();
        const std::string yol = anahtar(dosya);
        std::lock_guard l(kilit_);
        Durum& d = durumlar_[yol];
        const auto simdi = std::chrono::steady_clock::now();
        if ((!d.kume || simdi - d.zaman >= std::chrono::minutes(10)) && !d.sayiliyor)
            baslat(yol, d);
        return d.kume ? d.kume : bos;
    }
    void hazirla(const std::string& dosya) {
        const std::string yol = anahtar(dosya);
        std::lock_guard l(kilit_);
        Durum& d = durumlar_[yol];
        if (!d.sayiliyor) baslat(yol, d);
    }

  private:
    // One file however it is named (relative, through a link).
    static std::string anahtar(const std::string& dosya) {
        std::error_code h;
        const auto yol = std::filesystem::weakly_canonical(dosya, h);
        return h ? dosya : yol.string();
    }
    struct Durum {
        std::shared_ptr<const Kume> kume;
        std::chrono::steady_clock::time_point zaman;
        bool sayiliyor = false;
    };
    // Under the lock. The previous count of the file has ended (sayiliyor was false).
    void baslat(const std::string& yol, Durum& d) {
        d.sayiliyor = true;
        std::thread& is = isler_[yol];
        if (is.joinable()) is.join();
        is = std::thread([this, yol] { say(yol); });
    }
    void say(const std::string& yol) {
        auto yeni = std::make_shared<Kume>();
        bool tamam = false;
        try {
            Veritabani db(yol);
            db.yurut(
                "CREATE VIRTUAL TABLE IF NOT EXISTS temp.stok_arama_terimleri USING "
                "fts5vocab(main, stok_arama, col)");
            Sorgu parca(db, "SELECT COUNT(*) FROM stoklar");
            parca.adim();
            Sorgu s(db,
                    "SELECT term FROM temp.stok_arama_terimleri WHERE col = 'arama' AND doc > ?1");
            s.bagla(1, std::max<qint64>(1000, parca.tamsayi(0) / 20));
            while (s.adim())
                yeni->insert(s.qmetin(0));
            tamam = true;
        } catch (const std::exception&) {
            // The searches go on with the count they had (or none); the next one asks again.
        }
        std::lock_guard l(kilit_);
        Durum& d = durumlar_[yol];
        if (tamam) {
            d.kume = std::move(yeni);
            d.zaman = std::chrono::steady_clock::now();
        }
        d.sayiliyor = false;
    }
    std::mutex kilit_;
    std::map<std::string, Durum> durumlar_;
    std::map<std::string, std::thread> isler_;
};

std::string dosyaYolu(Veritabani& db) {
    return db.yol();
}

// The search's own index query for a code pattern that holds common trigrams: the rare
// ones drive the index (as a MATCH of their terms), the LIKE then keeps what contains the
// whole text. Empty when every trigram is rare (the LIKE alone is quick) or every one is
// common (the matches are many and the limit is reached soon).
QString nadirTrigramSorgusu(Veritabani& db, const QString& kod) {
    // PostgreSQL's GIN index weighs the trigrams of a pattern itself.
    if (kod.size() < 4 || db.motor() != Motor::SQLite) return {};
    const auto yaygin = YayginTrigramlar::surec().al(dosyaYolu(db));
    QStringList nadir;
    bool yayginVar = false;
    for (qsizetype i = 0; i + 3 <= kod.size(); ++i) {
        const QString t = kod.mid(i, 3);
        if (yaygin->contains(t)) {
            yayginVar = true;
        } else {
            QString kacisli = t;
            kacisli.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            nadir << QStringLiteral("arama : \"%1\"").arg(kacisli);
        }
    }
    if (!yayginVar || nadir.isEmpty()) return {};
    nadir.removeDuplicates();
    return nadir.join(QStringLiteral(" AND "));
}

// Runs the search and hands each found row, exact code matches first, to `yaz`; at most
// `azami` rows after skipping `atla`. Returns the number of matches seen (up to the limit).
// Exact codes first, then codes that contain the whole text (typed with or without blanks,
// dots and dashes), then the parts where every word of the text is found, in any order, in
// a code, an OEM number, the barcode, a name, the make or the model.
// Where the search reads the folded texts (`f.arama`, `f.adara`) beside the part's row (`s`):
// SQLite's trigram table, whose rows come in the parts' order; PostgreSQL reads the parts'
// own columns through its trigram indexes and is asked for the same order.
struct AramaKaynagi {
    std::string kaynak, sira;
    explicit AramaKaynagi(const Veritabani& db) {
        if (db.motor() == Motor::SQLite) {
            kaynak = " FROM stok_arama f JOIN stoklar s ON s.stokno = f.rowid WHERE ";
        } else {
            kaynak = " FROM stoklar s CROSS JOIN LATERAL (SELECT s.arama, s.adara) f WHERE ";
            sira = " ORDER BY s.stokno";
        }
    }
};

template <class F>
int stokAra(Veritabani& db, const QString& kod, int atla, int azami, F&& yaz) {
    if (kod.size() > kAzamiAramaUzunlugu)
        throw CagriHatasi(
            400,
            QStringLiteral("Arama metni en fazla %1 karakter olabilir").arg(kAzamiAramaUzunlugu));
    // Past the search limit nothing is found: the counts stay far from overflowing.
    atla = std::clamp(atla, 0, kAzamiAramaSatiri);
    azami = std::clamp(azami, 0, kAzamiAramaSatiri);
    const QString kodAranan = aramaBicimi(kod);
    if (kodAranan.isEmpty() || azami <= 0) return 0;
    std::vector<qint64> gorulen;
    int sayac = 0;
    auto islem = [&](Sorgu& s) {
        while (sayac < atla + azami && s.adim()) {
            const qint64 no = s.tamsayi(9);
            if (std::find(gorulen.begin(), gorulen.end(), no) != gorulen.end()) continue;
            gorulen.push_back(no);
            if (sayac++ >= atla) yaz(s);
        }
    };
    const AramaKaynagi kaynak(db);
    Sorgu tam(db, std::string("SELECT ") + kStokSecimi +
                      " FROM stoklar s WHERE s.kodara = ?1 OR s.barkod = ?1" + kaynak.sira +
                      " LIMIT ?2");
    tam.bagla(1, kodAranan).bagla(2, atla + azami);
    islem(tam);
    QString kodDeseni;  // the code step's pattern, when it ran
    if (sayac < atla + azami) {
        const QString desen = likeDeseni(kodAranan);
        kodDeseni = desen;
        const QString nadir = desen.isEmpty() ? QString() : nadirTrigramSorgusu(db, kodAranan);
        Sorgu benzer(db, std::string("SELECT ") + kStokSecimi + kaynak.kaynak +
                             // With the rare trigrams matched, the LIKE is checked on the
                             // stored text, not given to the index (which would read the
                             // common ones' lists after all).
                             (nadir.isEmpty() ? "f.arama LIKE ?1"
                                              : "stok_arama MATCH ?3 AND s.arama LIKE ?1") +
                             kaynak.sira + " LIMIT ?2");
        if (!desen.isEmpty()) {
            benzer.bagla(1, desen).bagla(2, atla + azami + static_cast<int>(gorulen.size()));
            if (!nadir.isEmpty()) benzer.bagla(3, nadir);
            islem(benzer);
        }
    }
    if (sayac >= atla + azami) return sayac;
    // Every word: the longest one drives the trigram index, once through the codes and once
    // through the names; the others are checked on each row it finds, in both.
    auto kelimeler = aramaKelimeleri(kod);
    if (kelimeler.empty()) return sayac;
    if (kelimeler.size() > static_cast<std::size_t>(kAzamiAramaKelimesi))
        throw CagriHatasi(
            400, QStringLiteral("En fazla %1 kelime ile aranabilir").arg(kAzamiAramaKelimesi));
    std::stable_sort(kelimeler.begin(), kelimeler.end(), [](const auto& x, const auto& y) {
        return std::max(x.kod.size(), x.ad.size()) > std::max(y.kod.size(), y.ad.size());
    });
    std::string digerleri;
    for (std::size_t i = 1; i < kelimeler.size(); ++i)
        digerleri += " AND (f.arama LIKE ?" + std::to_string(2 * i + 1) + " OR f.adara LIKE ?" +
                     std::to_string(2 * i + 2) + ")";
    // A form left empty by the folding matches nothing.
    auto desen = [](const QString& f) {
        const QString d = likeDeseni(f);
        return d.isEmpty() ? QStringLiteral("\x01") : d;
    };
    for (const char* sutun : {"arama", "adara"}) {
        if (sayac >= atla + azami) break;
        const bool kodSutunu = std::string_view(sutun) == "arama";
        const QString surucu = kodSutunu ? kelimeler[0].kod : kelimeler[0].ad;
        if (surucu.isEmpty()) continue;
        // One word that the code step already looked for in the codes: the same query again
        // would find the same parts.
        if (kodSutunu && kelimeler.size() == 1 && desen(surucu) == kodDeseni) continue;
        // The code column's driving word as in the step before: rare trigrams to the index.
        const QString nadir = kodSutunu ? nadirTrigramSorgusu(db, surucu) : QString();
        const std::string surucuKosulu =
            nadir.isEmpty() ? std::string("f.") + sutun + " LIKE ?1"
                            : std::string("stok_arama MATCH ?60 AND s.") + sutun + " LIKE ?1";
        Sorgu kelimeli(db, std::string("SELECT ") + kStokSecimi + kaynak.kaynak + surucuKosulu +
                               digerleri + kaynak.sira + " LIMIT ?2");
        kelimeli.bagla(1, desen(surucu)).bagla(2, atla + azami + static_cast<int>(gorulen.size()));
        if (!nadir.isEmpty()) kelimeli.bagla(60, nadir);
        for (std::size_t i = 1; i < kelimeler.size(); ++i)
            kelimeli.bagla(static_cast<int>(2 * i + 1), desen(kelimeler[i].kod))
                .bagla(static_cast<int>(2 * i + 2), desen(kelimeler[i].ad));
        islem(kelimeli);
    }
    return sayac;
}

std::string aramaTablosu(Baglam& b, Cagri& c, const QString& kod, qint64 carino) {
    const FiyatBaglami f = fiyatBaglami(b, c, carino);
    AgirIsSirasi sira;
    return stokAramaTablosu(b.db(), kod, f);
}

std::string yenilerTablosu(Baglam& b, Cagri& c, qint64 carino) {
    const FiyatBaglami f = fiyatBaglami(b, c, carino);
    TabloYazici y(sutunTanimlari(Tablo::Parca));
    Sorgu s(b.db(), std::string("SELECT ") + kStokSecimi +
                        " FROM stoklar s WHERE s.yeni > 0 ORDER BY s.stokno DESC LIMIT 2000");
    while (s.adim())
        stokSatiriYaz(y, s, f);
    return y.bitir();
}

std::string kampanyaTablosu(Baglam& b, Cagri& c, qint64 carino) {
    const FiyatBaglami f = fiyatBaglami(b, c, carino);
    TabloYazici y(sutunTanimlari(Tablo::KampanyaParca));
    if (f.kampanya) {
        Sorgu s(b.db(),
                std::string("SELECT ") + kStokSecimi +
                    " FROM stoklar s WHERE s.kampfiyat > 0 ORDER BY s.anagrup, s.adi LIMIT 5000");
        while (s.adim())
            stokSatiriYaz(y, s, f, Tablo::KampanyaParca);
    }
    return y.bitir();
}

}  // namespace

void aramaDizininiHazirla(const std::string& veritabani) {
    if (motorBul(veritabani) != Motor::SQLite) return;
    YayginTrigramlar::surec().hazirla(veritabani);
}

std::string stokAramaTablosu(Veritabani& db, const QString& kod, const FiyatBaglami& f) {
    TabloYazici y(sutunTanimlari(Tablo::Parca));
    stokAra(db, kod, 0, kAzamiAramaSatiri, [&](Sorgu& s) { stokSatiriYaz(y, s, f); });
    return y.bitir();
}

// The picture of a part, drawn on first request and kept; empty when the part has none.
std::string stokResmi(Veritabani& db, qint64 stokno) {
    {
        Sorgu s(db, "SELECT jpeg FROM stok_resimleri WHERE stokno = ?1");
        s.bagla(1, stokno);
        if (s.adim()) return std::string(s.blob(0));
    }
    Sorgu p(db, "SELECT adi, kod, anagrup FROM stoklar WHERE stokno = ?1 AND resimvar = 1");
    p.bagla(1, stokno);
    if (!p.adim()) return {};
    std::string jpeg = parcaResmi(static_cast<int>(stokno), p.qmetin(0), p.qmetin(1), p.qmetin(2));
    p.sifirla();
    Sorgu kaydet(db,
                 "INSERT INTO stok_resimleri (stokno, jpeg) VALUES (?1, ?2) "
                 "ON CONFLICT (stokno) DO NOTHING");
    kaydet.bagla(1, stokno).baglaBlob(2, jpeg).calistir();
    return jpeg;
}

namespace {

TMobilStok mobilStok(Sorgu& s, const FiyatBaglami& f) {
    TMobilStok m;
    m.setDurum(static_cast<qint32>(s.tamsayi(0)));
    m.setBarkod(s.qmetin(5));
    m.setAdi(s.qmetin(6));
    m.setUreticiKod(s.qmetin(7));
    m.setStokNo(static_cast<qint32>(s.tamsayi(9)));
    m.setResimVar(static_cast<qint32>(s.tamsayi(10)));
    m.setBarkodNo(static_cast<qint32>(s.tamsayi(11)));
    m.setDpKod(s.qmetin(13));
    m.setOemNo(s.qmetin(14));
    m.setBirim(s.qmetin(15));
    m.setAnaGrup(s.qmetin(18));
    m.setOzelKod(s.qmetin(19));
    m.setKalan(s.ondalik(20));
    m.setPKod(s.qmetin(21));
    m.setKDV(s.ondalik(22));
    m.setAlinanSiparis(s.ondalik(23));
    m.setVerilenSiparis(s.ondalik(24));
    m.setListeFiyati(s.ondalik(25));
    const double kamp = f.kampanya ? s.ondalik(26) : 0;
    m.setKampanyaliFiyat(kamp);
    m.setKampnayali(kamp > 0 ? 1 : 0);
    m.setYeni(static_cast<qint32>(s.tamsayi(27)));
    m.setKod(s.qmetin(28));
    const double fiyat = kamp > 0 ? kamp : s.ondalik(25);
    const double ind = kamp > 0 ? 0 : f.indirim;
    m.setFiyat(fiyat);
    m.setIndirimOran(ind);
    m.setIsk1(ind);
    m.setNetFiyat(yuvarla2(fiyat * (1 - ind / 100)));
    m.setKDVliFiyat(yuvarla2(m.NetFiyat() * (1 + m.KDV() / 100)));
    return m;
}

}  // namespace

void katalogMetotlari(MetotYonlendirici& sunucu, Baglam& b) {
    auto arama = [&b](Cagri& c, Cevap& r) {
        const qint64 carino = bilgiCarisi(b, c, 1);
        r.json(r.sonuc(), aramaTablosu(b, c, aramaMetni(c, 0), carino));
    };
    sunucu.isleyiciEkle("StokAraZornak", arama);
    sunucu.isleyiciEkle("Borvelin", arama);
    sunucu.isleyiciEkle("StokAraPelvo", arama);
    sunucu.isleyiciEkle("StokAra", [&b](Cagri& c, Cevap& r) {
        bool gecerli = false;
        const qint64 carino = c.metin("carino").trimmed().toLongLong(&gecerli);
        if (!gecerli) throw CagriHatasi(400, QStringLiteral("Geçersiz cari numarası"));
        b.erisim.cariDenetle(c, carino);
        r.json(r.sonuc(), aramaTablosu(b, c, aramaMetni(c, 0), carino));
    });
    sunucu.isleyiciEkle("PelvodeAra", [&b](Cagri& c, Cevap& r) {
        r.json(r.sonuc(), aramaTablosu(b, c, aramaMetni(c, 0), Erisim::gerekli(c).carino));
    });

    auto yeniler = [&b](Cagri& c, Cevap& r) {
        b.erisim.cariDenetle(c, c.tamsayi("carino"));
        r.json(r.sonuc(), yenilerTablosu(b, c, c.tamsayi("carino")));
    };
    sunucu.isleyiciEkle("YenilerVer", yeniler);
    sunucu.isleyiciEkle("PelvoYenilerVer", yeniler);
    sunucu.isleyiciEkle("YenilerVerMobile", yeniler);
    auto kampanyalar = [&b](Cagri& c, Cevap& r) {
        b.erisim.cariDenetle(c, c.tamsayi("cario"));
        r.json(r.sonuc(), kampanyaTablosu(b, c, c.tamsayi("cario")));
    };
    sunucu.isleyiciEkle("KampanyaliVer", kampanyalar);
    sunucu.isleyiciEkle("PelvoKampanyaliVer", kampanyalar);
    sunucu.isleyiciEkle("KampanyaliVermMobil", kampanyalar);

    sunucu.isleyiciEkle("ResimVer5", [&b](Cagri& c, Cevap& r) {
        std::string jpeg = stokResmi(b.db(), c.tamsayi("stokno"));
        r.tamsayi(1, static_cast<qint64>(jpeg.size()));
        r.akis(std::move(jpeg));
    });
    sunucu.isleyiciEkle("HttpResimVer", [&b](Cagri& c, Cevap& r) {
        r.akis(stokResmi(b.db(), c.tamsayi("stokno")));
    });
    sunucu.isleyiciEkle("ResimVer6", [&b](Cagri& c, Cevap& r) {
        const std::string jpeg = stokResmi(b.db(), c.tamsayi("stokno"));
        std::string dizi = "[";
        for (std::size_t i = 0; i < jpeg.size(); ++i) {
            if (i) dizi += ',';
            dizi += std::to_string(static_cast<unsigned char>(jpeg[i]));
        }
        dizi += ']';
        r.tamsayi(1, static_cast<qint64>(jpeg.size()));
        r.json(r.sonuc(), std::move(dizi));
    });
    sunucu.isleyiciEkle("BuyukResimVer", [&b](Cagri& c, Cevap& r) {
        const std::string jpeg = stokResmi(b.db(), c.tamsayi("stokno"));
        r.tamsayi(1, static_cast<qint64>(jpeg.size()));
        r.metin(r.sonuc(), QString::fromLatin1(QByteArray::fromStdString(jpeg).toHex()));
    });
    sunucu.isleyiciEkle("KucukResimVer", [&b](Cagri& c, Cevap& r) {
        auto& db = b.db();
        Sorgu p(db, "SELECT adi, kod, anagrup FROM stoklar WHERE stokno = ?1 AND resimvar = 1");
        p.bagla(1, c.tamsayi("stokno"));
        const std::string jpeg = p.adim() ? parcaResmi(c.tamsayi("stokno"), p.qmetin(0),
                                                       p.qmetin(1), p.qmetin(2), 160, 120, 70)
                                          : std::string();
        r.metin(r.sonuc(), QString::fromLatin1(QByteArray::fromStdString(jpeg).toHex()));
    });

    auto mobilListe = [&b](Cagri& c, const QString& kod, int neresi, int nekadar,
                           TMobilStoklar& liste) {
        const qint64 carino = bilgiCarisi(b, c, 1);
        const FiyatBaglami f = fiyatBaglami(b, c, carino);
        return stokAra(b.db(), kod, std::max(0, neresi), std::clamp(nekadar, 0, kAzamiAramaSatiri),
                       [&](Sorgu& s) { liste.FItems.push_back(mobilStok(s, f)); });
    };
    sunucu.isleyiciEkle("MobilStokara", [mobilListe](Cagri& c, Cevap& r) {
        TMobilStoklar liste;
        mobilListe(c, aramaMetni(c, 0), c.tamsayi("neresi"), c.tamsayi("nekadar"), liste);
        r.json(r.sonuc(), nesneJson(&liste));
    });
    sunucu.isleyiciEkle("MobilStokaraAdimli", [mobilListe, &b](Cagri& c, Cevap& r) {
        TMobilStoklar liste;
        const int ilk = static_cast<int>(std::clamp<qint64>(
            qint64(c.tamsayi("neresi")) + c.tamsayi("ilk"), 0, kAzamiAramaSatiri));
        mobilListe(c, aramaMetni(c, 0), ilk, c.tamsayi("Adet"), liste);
        // The total is counted up to the search limit.
        TMobilStoklar hepsi;
        const int toplam = mobilListe(c, aramaMetni(c, 0), 0, kAzamiAramaSatiri, hepsi);
        r.mantiksal(6, ilk + static_cast<int>(liste.FItems.size()) < toplam);
        r.tamsayi(7, toplam);
        r.json(r.sonuc(), nesneJson(&liste));
        (void)b;
    });
    sunucu.isleyiciEkle("MobilStokaraGeri", [mobilListe](Cagri& c, Cevap& r) {
        TMobilStoklar liste;
        mobilListe(c, aramaMetni(c, 0), c.tamsayi("neresi"), c.tamsayi("nekadar"), liste);
        for (const auto& m : liste.FItems)
            r.geriCagir(nesneJson(&m));
        r.tamsayi(r.sonuc(), static_cast<qint64>(liste.FItems.size()));
    });
    sunucu.isleyiciEkle("MobilStokNoAra", [&b](Cagri& c, Cevap& r) {
        const qint64 carino = bilgiCarisi(b, c, 1);
        const FiyatBaglami f = fiyatBaglami(b, c, carino);
        Sorgu s(b.db(),
                std::string("SELECT ") + kStokSecimi + " FROM stoklar s WHERE s.stokno = ?1");
        s.bagla(1, c.tamsayi("stokno"));
        if (!s.adim()) return r.json(r.sonuc(), "null");
        const TMobilStok m = mobilStok(s, f);
        r.json(r.sonuc(), nesneJson(&m));
    });
    sunucu.isleyiciEkle("DepartmanlariGetir", [&b](Cagri&, Cevap& r) {
        Sorgu s(b.db(),
                "SELECT ROW_NUMBER() OVER (ORDER BY anagrup), anagrup, COUNT(*) FROM stoklar GROUP "
                "BY anagrup");
        r.json(r.sonuc(), sorguTablosu(s, Tablo::Departman));
    });
}

}  // namespace velmora::appserver
