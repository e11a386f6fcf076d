// The login record, announcements and advertisements, the scrolling text and banner,
// documents and the update package, mail and requests, and the rest of the interface.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "baglantiu.h"
#include "metotortak.h"
#include "mobilstokunit.h"
#include "sifreler.h"
#include "sinirlar.h"

namespace velmora::appserver {

namespace {

// Picks the version that BuyukGetir reports and that DosyaIndir puts on a package it makes, so the
// two agree. A configured version wins over the 'surum' setting, and 2 is used when that row is
// absent. A row whose text is not a number gives 0, because toInt returns 0 on failure.
int programSurumu(Baglam& b) {
    if (b.guncelleme.programSurumu) return *b.guncelleme.programSurumu;
    Sorgu s(b.db(), "SELECT deger FROM ayarlar WHERE ad = 'surum'");
    return s.adim() ? s.qmetin(0).toInt() : 2;
}

// A missing setting and one stored as empty text look alike to the callers: both come back as an
// empty string.
QString ayar(Veritabani& db, const char* ad) {
    Sorgu s(db, "SELECT deger FROM ayarlar WHERE ad = ?1");
    s.bagla(1, std::string_view(ad));
    return s.adim() ? s.qmetin(0) : QString();
}

// The bytes are copied into a string of their own because the statement they are read from ends
// with this function. An unknown name gives an empty string, not an error, so a caller that must
// tell the two apart has to check for itself.
std::string icerik(Veritabani& db, const char* ad) {
    Sorgu s(db, "SELECT icerik FROM dosya_icerikleri WHERE ad = ?1");
    s.bagla(1, std::string_view(ad));
    return s.adim() ? std::string(s.blob(0)) : std::string();
}

// Reads the columns by position: sirano, baslik, resim, arama. Each query whose rows are passed
// here must select them in that order.
TAcilisEkran ekran(Sorgu& s) {
    TAcilisEkran e;
    e.setSiraNo(static_cast<qint32>(s.tamsayi(0)));
    e.setBaslik(s.qmetin(1));
    // The picture travels as upper-case hex text, two characters a byte: the bytes FF D8 become
    // "FFD8". fromRawData only borrows the blob, which is enough here because toHex builds a new
    // array before the statement moves to another row.
    e.setResim(QString::fromLatin1(
        QByteArray::fromRawData(s.blob(2).data(), static_cast<qsizetype>(s.blob(2).size()))
            .toHex()
            .toUpper()));
    e.setArama(s.qmetin(3));
    return e;
}

// Bounds of what a form may store: a field, and the subject that carries a message's text
// (shared with the client's forms).
constexpr int kAzamiFormAlani = kEnUzunFormAlani;
constexpr int kAzamiKonu = kEnUzunMailMetni;
// For SifremiUnuttum, which checks its single input directly instead of going through
// formuSinirla.
constexpr int kAzamiBilgisayarId = 255;

// Refuses (400) a form with a field longer than its bound (every input of the method, by
// its name in the method catalogue), before the call counts against a brake.
void formuSinirla(const Cagri& c) {
    // The loop follows the catalogue, so an input added to a method there is bounded without a
    // change here. Only "konu" gets the message bound.
    for (const ParametreTanimi& p : c.metot.parametreler)
        sinirliMetin(c, p.ad, std::string_view(p.ad) == "konu" ? kAzamiKonu : kAzamiFormAlani);
}

// Keeps one message in the outbox: every input of the method by its name (checked with
// formuSinirla); a password field is kept only as its digest.
void postaKaydet(Veritabani& db, const char* tur, const Cagri& c) {
    QJsonObject alanlar;
    for (const ParametreTanimi& p : c.metot.parametreler) {
        const std::string_view ad = p.ad;
        const QString deger = c.metin(ad);
        // The digest is stored under another key, so a reader of the outbox cannot take it for the
        // password itself. An empty password stays an empty string instead of the digest of empty
        // text, which keeps "none given" recognisable.
        if (ad == "sifre")
            alanlar[QStringLiteral("sifre_ozeti")] =
                deger.isEmpty() ? QString() : sifreOzeti(deger);
        else
            alanlar[QString::fromUtf8(p.ad)] = deger;
    }
    // The identity may be absent, since MailGonserCari is open to callers who have not logged in.
    // The user column is then left empty, so Erisim::gerekli would be the wrong call here.
    const Kimlik* k = Erisim::kimlik(c);
    Islem islem(db);
    Sorgu s(db,
            "INSERT INTO giden_posta (tarih, tur, idsi, kullanici, baslik, alanlar) VALUES (?1, "
            "?2, ?3, ?4, ?5, ?6)");
    s.bagla(1, simdi())
        .bagla(2, std::string_view(tur))
        .bagla(3, c.metin("idsi"))
        .bagla(4, k ? k->adi : QString())
        .bagla(5, c.metin("baslik"))
        .bagla(6, QString::fromUtf8(QJsonDocument(alanlar).toJson(QJsonDocument::Compact)));
    s.calistir();
    islem.onayla();
}

}  // namespace

// The handlers hold `b` by reference, so it must outlive the router they are registered with.
void icerikMetotlari(MetotYonlendirici& sunucu, Baglam& b) {
    sunucu.isleyiciEkle("DSServerModuleCreate", [](Cagri&, Cevap&) {});

    // The answer has three levels: an unknown workstation gets only the version, a known one also
    // gets the varmi flag, and the user who owns the workstation and is identified on this call
    // gets the full record.
    sunucu.isleyiciEkle("BuyukGetir", [&b](Cagri& c, Cevap& r) {
        auto& db = b.db();
        TSonucBilgisi k;
        // Set before the lookup, so that a workstation that is not registered yet still learns the
        // current version.
        k.setVersion(programSurumu(b));
        // The user's own seller comes before the account's: with saticino empty on the user and 7
        // on the account, seller 7 is used. The LEFT JOIN keeps the row when there is no seller at
        // all, and the COALESCE calls then give 0 and empty texts.
        Sorgu s(
            db,
            R"(SELECT u.sirano, u.adi, u.aktif, u.musteritipi, u.mail, c.carino, c.carikod, c.cariadi,
            COALESCE(st.sirano, 0), COALESCE(st.adi, ''), COALESCE(st.telefon, ''), COALESCE(st.mail, '')
            FROM kullanicilar u JOIN cariler c ON c.carino = u.carino LEFT JOIN saticilar st ON st.sirano = COALESCE(u.saticino, c.saticino)
            WHERE u.bilgisayarid = ?1)");
        s.bagla(1, c.metin("idsi"));
        if (s.adim()) {
            k.setVarmi(true);
            const Kimlik* kim = Erisim::kimlik(c);
            // The whole record only for the user of this workstation who proved its password.
            if (kim && kim->sirano == s.tamsayi(0)) {
                k.setBILGISAYARID(c.metin("idsi"));
                k.setSirano(static_cast<qint32>(s.tamsayi(0)));
                k.setADI(s.qmetin(1));
                k.setSIFRE(kim->sifre);
                k.setAKTIF(static_cast<qint32>(s.tamsayi(2)));
                k.setMusteriTipi(static_cast<qint32>(s.tamsayi(3)));
                k.setKullanicimail(s.qmetin(4));
                k.setCARINO(static_cast<qint32>(s.tamsayi(5)));
                k.setcarikod(s.qmetin(6));
                k.setCariAdi(s.qmetin(7));
                k.setSaticiNo(static_cast<qint32>(s.tamsayi(8)));
                k.setSaticiAdi(s.qmetin(9));
                k.setSaticiTelefon(s.qmetin(10));
                k.setSaticiMail(s.qmetin(11));
            }
        }
        r.json(r.sonuc(), nesneJson(&k));
    });

    sunucu.isleyiciEkle("CikisGonder", [&b](Cagri& c, Cevap&) {
        const Kimlik& k = Erisim::gerekli(c);
        const TSonucBilgisi bilgi = bilgiAl(c, 0);
        auto& db = b.db();
        Islem islem(db);
        Sorgu s(db,
                "INSERT INTO cikislar (tarih, kullanici, bilgisayarid, bilgisayaradi, disip, icip) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
        // The user name comes from the caller's identity; the workstation and address fields are
        // what the client reported about itself.
        s.bagla(1, simdi())
            .bagla(2, k.adi)
            .bagla(3, bilgi.BILGISAYARID())
            .bagla(4, bilgi.BilgiSayarAdi())
            .bagla(5, bilgi.Disip())
            .bagla(6, bilgi.Icip())
            .calistir();
        islem.onayla();
    });

    // One handler serves three method names. The selected columns must stay in step with the
    // definition of Tablo::Duyuru.
    auto duyuruTablosu = [&b](Cagri&, Cevap& r) {
        Sorgu s(b.db(), "SELECT sirano, baslik, resim, arama FROM duyurular ORDER BY sirano");
        r.json(r.sonuc(), sorguTablosu(s, Tablo::Duyuru));
    };
    sunucu.isleyiciEkle("DuyuruVer", duyuruTablosu);
    sunucu.isleyiciEkle("DuyuruVer2", duyuruTablosu);
    sunucu.isleyiciEkle("AcilisEkranlariVerData", duyuruTablosu);
    sunucu.isleyiciEkle("AcilisEkranlarVer2", [&b](Cagri&, Cevap& r) {
        Sorgu s(b.db(), "SELECT sirano, baslik, resim, arama FROM duyurular ORDER BY sirano");
        TAcilisEkranlariki e;
        while (s.adim())
            e.FEkranlar.push_back(ekran(s));
        r.json(r.sonuc(), nesneJson(&e));
    });
    sunucu.isleyiciEkle("AcilisEkranlarVer", [&b](Cagri&, Cevap& r) {
        Sorgu s(b.db(), "SELECT sirano, baslik, resim, arama FROM duyurular ORDER BY sirano");
        TAcilisEkranlar e;
        while (s.adim())
            e.FItems.push_back(ekran(s));
        r.json(r.sonuc(), nesneJson(&e));
    });
    // Counts with the same acilis = 1 condition that AcilisREklamVer reads by, so the valid
    // positions there run from 0 to this count minus 1. COUNT gives one row even for an empty
    // table, which is why the result of the step is not tested.
    sunucu.isleyiciEkle("AcilisReklamAdet", [&b](Cagri&, Cevap& r) {
        Sorgu s(b.db(), "SELECT COUNT(*) FROM duyurular WHERE acilis = 1");
        s.adim();
        r.tamsayi(r.sonuc(), s.tamsayi(0));
    });
    sunucu.isleyiciEkle("AcilisREklamVer", [&b](Cagri& c, Cevap& r) {
        Sorgu s(b.db(),
                "SELECT sirano, baslik, resim, arama FROM duyurular WHERE acilis = 1 ORDER BY "
                "sirano LIMIT 1 OFFSET ?1");
        s.bagla(1, c.tamsayi("sira"));
        // With three advertisements, positions 0 to 2 give a record and 3 gives null. The negative
        // check is needed because SQLite treats a negative OFFSET as 0, so -1 would otherwise
        // return the first advertisement.
        if (c.tamsayi("sira") < 0 || !s.adim()) return r.json(r.sonuc(), "null");
        const TAcilisEkran e = ekran(s);
        r.json(r.sonuc(), nesneJson(&e));
    });
    sunucu.isleyiciEkle("KayanYaziGetir",
                        [&b](Cagri&, Cevap& r) { r.metin(r.sonuc(), ayar(b.db(), "kayanyazi")); });
    sunucu.isleyiciEkle("BannerResimVer", [&b](Cagri&, Cevap& r) {
        std::string gif = icerik(b.db(), "banner.gif");
        // The size has to be read before the next line moves the bytes away.
        r.tamsayi(0, static_cast<qint64>(gif.size()));
        r.akis(std::move(gif));
    });
    sunucu.isleyiciEkle("KovartekVer",
                        [&b](Cagri&, Cevap& r) { r.akis(icerik(b.db(), "kovartek.pdf")); });
    sunucu.isleyiciEkle("KurlariAl", [&b](Cagri&, Cevap& r) {
        auto& db = b.db();
        r.ondalik(0, ayar(db, "usd").toDouble());
        r.ondalik(1, ayar(db, "eur").toDouble());
        r.tamsayi(r.sonuc(), 1);
    });

    auto dosyaListesi = [&b](Cagri&, Cevap& r) {
        Sorgu s(b.db(), "SELECT sirano, aciklama, dosyayol FROM belgeler ORDER BY sirano");
        r.json(r.sonuc(), sorguTablosu(s, Tablo::Belge));
    };
    sunucu.isleyiciEkle("DosyaListesi", dosyaListesi);
    sunucu.isleyiciEkle("DosyaListesi2", dosyaListesi);
    // Unlike the banner and KovartekVer, an unknown number here is a 404 and not an empty stream.
    // The size and the file name go out as parameters 1 and 2 beside the content.
    auto belge = [&b](Cagri& c, Cevap& r) {
        Sorgu s(b.db(), "SELECT adi, icerik FROM belgeler WHERE sirano = ?1");
        s.bagla(1, c.tamsayi("sirano"));
        if (!s.adim())
            throw CagriHatasi(404, QStringLiteral("Belge bulunamadı: %1").arg(c.tamsayi("sirano")));
        std::string veri(s.blob(1));
        r.tamsayi(1, static_cast<qint64>(veri.size()));
        r.metin(2, s.qmetin(0));
        r.akis(std::move(veri));
    };
    sunucu.isleyiciEkle("BelgeIndir", belge);
    sunucu.isleyiciEkle("BelgeIndir2", belge);
    sunucu.isleyiciEkle("DosyaIndir", [&b](Cagri&, Cevap& r) {
        // A dealer's release file is served as it is: signed off the server, it cannot be
        // signed here. The demo makes one of its package, at the version it reports, with
        // the server's own demo key.
        QByteArray surum;
        // The sources are tried in a fixed order: the release file, then the configured package,
        // then the installer kept in the database. A configured file that cannot be opened ends
        // the call with 500 instead of falling through to the next source, so a different build is
        // not sent in its place.
        if (!b.guncelleme.surumDosyasi.isEmpty()) {
            QFile f(b.guncelleme.surumDosyasi);
            if (!f.open(QIODevice::ReadOnly))
                throw CagriHatasi(500, QStringLiteral("Sürüm dosyası okunamadı"));
            surum = f.readAll();
        } else {
            QByteArray paket;
            if (b.guncelleme.paket.isEmpty()) {
                const std::string p = icerik(b.db(), "kurulum.exe");
                // This constructor copies the bytes, which it must, as `p` ends with this block.
                paket = QByteArray(p.data(), static_cast<qsizetype>(p.size()));
            } else {
                QFile f(b.guncelleme.paket);
                if (!f.open(QIODevice::ReadOnly))
                    throw CagriHatasi(500, QStringLiteral("Güncelleme paketi okunamadı"));
                paket = f.readAll();
            }
            surum = surumDosyasi(b.imza.gizli, programSurumu(b), paket);
        }
        r.tamsayi(0, static_cast<qint64>(surum.size()));
        r.akis(surum.toStdString());
    });

    sunucu.isleyiciEkle("MailGonserCari", [&b](Cagri& c, Cevap& r) {
        // Open to anyone: bounded, and slowed per address after a few.
        formuSinirla(c);
        b.erisim.acikYazmaDenetle(c);
        // The same form asks for a new user or a new password: each filed as what it is.
        const bool sifre = c.metin("baslik") == QStringLiteral("Şifre Değiştirme İsteği");
        // The title alone decides, by exact match: any other title, even one that differs by a
        // single letter, is filed as a new user request.
        postaKaydet(b.db(), sifre ? "sifre-degisikligi" : "yeni-kullanici", c);
        r.tamsayi(r.sonuc(), 1);
    });
    sunucu.isleyiciEkle("MailGonserCariNormal", [&b](Cagri& c, Cevap& r) {
        // Bounded before anything is stored, and slowed per user after a few in a row.
        formuSinirla(c);
        b.erisim.kullaniciYazmaDenetle(c);
        postaKaydet(b.db(), "mail", c);
        r.tamsayi(r.sonuc(), 1);
    });
    sunucu.isleyiciEkle("MobilCariBilgisiGetir", [&b](Cagri& c, Cevap& r) {
        const Kimlik& k = Erisim::gerekli(c);
        // Only the caller's own workstation: the record names its user.
        if (c.metin("_idsi") != k.bilgisayarId) return r.json(r.sonuc(), "null");
        // The setters below read these columns by position, 0 to 26, so a new column belongs at
        // the end. The seller is the account's own, without the user's override that BuyukGetir
        // applies. SUM over no movements is NULL, which COALESCE turns into 0.
        Sorgu s(
            b.db(),
            R"(SELECT c.carino, c.carikod, c.cariadi, c.yetkili, c.ozelkod, c.anagrup, c.altgrup, c.adres1, c.adres2,
            c.ilce, c.il, c.ulke, c.vergidairesi, c.vergino, c.tel1, c.tel2, c.fax1, c.fax2, c.gsm, c.email,
            COALESCE(st.adi, ''), COALESCE(st.mail, ''), COALESCE(st.telefon, ''), u.adi, u.mail,
            COALESCE((SELECT SUM(borc) FROM cari_hareketleri WHERE carino = c.carino), 0),
            COALESCE((SELECT SUM(alacak) FROM cari_hareketleri WHERE carino = c.carino), 0)
            FROM kullanicilar u JOIN cariler c ON c.carino = u.carino LEFT JOIN saticilar st ON st.sirano = c.saticino
            WHERE u.sirano = ?1)");
        s.bagla(1, k.sirano);
        // The inner join also gives no row when the user's account is gone, so that case answers
        // null as well.
        if (!s.adim()) return r.json(r.sonuc(), "null");
        TMobilCariBilgisi m;
        m.setBILGISAYARID(k.bilgisayarId);
        m.setCARINO(static_cast<qint32>(s.tamsayi(0)));
        m.setCARIKOD(s.qmetin(1));
        m.setCARIADI(s.qmetin(2));
        m.setYETKILI(s.qmetin(3));
        m.setOzelKod(s.qmetin(4));
        m.setAnaGrup(s.qmetin(5));
        m.setAltGrup(s.qmetin(6));
        m.setADRES1(s.qmetin(7));
        m.setADRES2(s.qmetin(8));
        m.setILCE(s.qmetin(9));
        m.setSEHIR(s.qmetin(10));
        m.setULKE(s.qmetin(11));
        m.setVERGIDAIRESI(s.qmetin(12));
        m.setVERGINO(s.qmetin(13));
        m.setTEL1(s.qmetin(14));
        m.setTEL2(s.qmetin(15));
        m.setFAX1(s.qmetin(16));
        m.setFAX2(s.qmetin(17));
        m.setGSM(s.qmetin(18));
        m.setEMAIL(s.qmetin(19));
        m.setSATICIADI(s.qmetin(20));
        m.setSATICIMAIL(s.qmetin(21));
        m.setSATICITELEFON(s.qmetin(22));
        m.setKULLANICIADI(s.qmetin(23));
        m.setMAIL(s.qmetin(24));
        m.setTLBORC(s.ondalik(25));
        m.setTLALACAK(s.ondalik(26));
        // Debit less credit: 1500 against 1000 gives 500, and the reverse gives -500, an account
        // in credit.
        m.setTLBAKIYE(yuvarla2(s.ondalik(25) - s.ondalik(26)));
        // The password is never sent back: the server keeps only its digest.
        r.json(r.sonuc(), nesneJson(&m));
    });
    // Two answers come back: the result says whether the workstation is known, parameter 1 whether
    // a request was filed. Unknown gives false and 0, known without a mail address true and 0,
    // known with one true and 1.
    sunucu.isleyiciEkle("SifremiUnuttum", [&b](Cagri& c, Cevap& r) {
        auto& db = b.db();
        const QString idsi = sinirliMetin(c, "idsi", kAzamiBilgisayarId);
        b.erisim.acikYazmaDenetle(c);
        Sorgu s(db, "SELECT u.adi, u.mail FROM kullanicilar u WHERE u.bilgisayarid = ?1");
        s.bagla(1, idsi);
        const bool var = s.adim();
        // Column 1 may be read only when a row was found, so `var` has to be tested first.
        const bool mailVar = var && !s.metin(1).empty();
        if (mailVar) {
            // A reset request for the dealer to act on; no password ever leaves the server.
            QJsonObject alanlar{{QStringLiteral("kullaniciadi"), s.qmetin(0)},
                                {QStringLiteral("mail"), s.qmetin(1)}};
            // The read ends before the write transaction starts. The name and address are already
            // in `alanlar`, and `s` has no row to read after this.
            s.sifirla();
            Islem islem(db);
            // The kullanici column is left out because nobody is logged in here; the name found
            // for the workstation is in `alanlar` instead.
            Sorgu p(db,
                    "INSERT INTO giden_posta (tarih, tur, idsi, baslik, alanlar) VALUES (?1, "
                    "'sifre-sifirlama', ?2, ?3, ?4)");
            p.bagla(1, simdi())
                .bagla(2, c.metin("idsi"))
                .bagla(3, QStringLiteral("Şifre sıfırlama isteği"))
                .bagla(4, QString::fromUtf8(QJsonDocument(alanlar).toJson(QJsonDocument::Compact)))
                .calistir();
            islem.onayla();
        }
        r.tamsayi(1, mailVar ? 1 : 0);
        r.mantiksal(r.sonuc(), var);
    });
}

// Sets the identity check and the end-of-request release on the router, then lets the four groups
// add their handlers. Both hooks keep a reference to `b`, like the handlers.
void isMetotlariniKaydet(MetotYonlendirici& sunucu, Baglam& b) {
    sunucu.setKimlikDenetimi([&b](Cagri& c, bool gerekli) { b.erisim.denetle(c, gerekli); });
    sunucu.setIstekSonu([&b] { b.kaynak.birak(); });
    katalogMetotlari(sunucu, b);
    sepetMetotlari(sunucu, b);
    hesapMetotlari(sunucu, b);
    icerikMetotlari(sunucu, b);
}

}  // namespace velmora::appserver
