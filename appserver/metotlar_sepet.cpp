// The cart, its choices, and turning it into an order.
#include "kodlar.h"
#include "metotortak.h"
#include "mobilstokunit.h"
#include "sinirlar.h"

namespace velmora::appserver {

namespace {

// Amounts are rounded step by step, each from the rounded one before: 10 pieces at 9.99 with 10 %
// discount and 20 % VAT give tutar 99.90, indtutar 9.99, net 89.91 and VAT 17.98. The net unit
// price is rounded on its own (8.99), so times the quantity it may differ from the net total
// (89.90). strftime takes a Julian day, hence the offset on tarih: 45000.75 reads as 18:00.
// SepetMobilVer reads the columns by position, so a new one belongs at the end.
const char* const kSepetSorgusu = R"(
WITH t AS (SELECT sp.*, ROUND(sp.miktar * sp.birimfiyat, 2) AS tutar FROM sepet sp WHERE sp.carino = ?1),
     u AS (SELECT t.*, ROUND(t.tutar * t.indirimorani1 / 100.0, 2) AS indtutar FROM t)
SELECT u.sec, u.tarih, u.sirano, 0, u.carino, u.tarih, 0, u.stokno, s.barkod, s.finishkod, s.oem1, s.adi, u.miktar,
       u.birimfiyat, u.tutar, u.indirimorani1, 0.0, 0.0, u.indtutar,
       ROUND(u.birimfiyat * (1 - u.indirimorani1 / 100.0), 2), u.kdv,
       ROUND((u.tutar - u.indtutar) * u.kdv / 100.0, 2), u.tutar - u.indtutar, 'TL', 1.0, u.verenid,
       strftime('%H:%M', u.tarih + 2415018.5), 0, 0, u.aciklama, 0, u.verenid, COALESCE(k.adi, ''), c.carikod, c.cariadi,
       s.oem1, s.oem2, s.oem3, s.oem4, s.stokno, s.ureticikodu, s.digeradi, s.dpkod, s.marka, s.model, s.anagrup,
       s.ozelkod, s.pkod, s.durum, s.kalan, u.kampanyali
FROM u JOIN stoklar s ON s.stokno = u.stokno JOIN cariler c ON c.carino = u.carino
LEFT JOIN kullanicilar k ON k.sirano = u.verenid
ORDER BY u.sirano)";

// The price and discount a line gets: staff (types 1 and 2) set their own; everybody else
// gets the dealer's price for the customer, whatever the request says.
struct SatirFiyati {
    double fiyat, indirim;
    // For staff this tells that the part has a campaign price they may see, not that the line was
    // priced with it.
    int kampanyali;
};
// Throws 404 for an unknown part, so SepetEkle's INSERT ... SELECT can count on the part's row
// being there.
SatirFiyati satirFiyati(Veritabani& db, const Kimlik& k, qint64 carino, qint64 stokno, double fiyat,
                        double indirim) {
    Sorgu s(db, "SELECT listefiyat, kampfiyat FROM stoklar WHERE stokno = ?1");
    s.bagla(1, stokno);
    if (!s.adim()) throw CagriHatasi(404, QStringLiteral("Stok bulunamadı: %1").arg(stokno));
    const bool kampanya = s.ondalik(1) > 0 && !kampanyaGizliMi(k.tip);
    if (saticiMi(k.tip)) {
        // The only path on which the request's price and discount reach the cart, so they are
        // checked here before they are returned.
        fiyatDenetle(fiyat, indirim);
        return {fiyat, indirim, kampanya ? 1 : 0};
    }
    // A campaign price replaces the customer's discount, they do not add up. With list price 100,
    // campaign price 80 and a discount of 10 %, the line gets 80 and 0 %; without a campaign it
    // gets 100 and 10 %.
    if (kampanya) return {s.ondalik(1), 0.0, 1};
    return {s.ondalik(0), cariIndirimi(db, carino), 0};
}

// What adding and changing a line check first (the same customer and quantity in both): an
// active caller with rights on the customer, and a sensible quantity.
struct SatirIstegi {
    // A reference, not a copy: a SatirIstegi must not outlive the identity that Erisim::gerekli
    // returned.
    const Kimlik& kimlik;
    qint64 carino;
    double miktar;
};
SatirIstegi satirIstegi(Baglam& b, Cagri& c) {
    const Kimlik& k = Erisim::gerekli(c);
    const qint64 carino = c.tamsayi("carino");
    b.erisim.cariDenetle(c, carino);
    const double miktar = c.ondalik("miktar");
    // Written as !(miktar > 0) so that NaN, for which every comparison is false, is refused
    // together with zero and negative values. kEnBuyukMiktar itself still passes.
    if (!(miktar > 0) || miktar > kEnBuyukMiktar)
        throw CagriHatasi(400, QStringLiteral("Geçersiz miktar"));
    return {k, carino, miktar};
}

}  // namespace

// Does not check the caller's rights on the customer; SepetVer does that before it calls this.
std::string sepetTablosu(Veritabani& db, qint64 carino) {
    Sorgu s(db, kSepetSorgusu);
    s.bagla(1, carino);
    return sorguTablosu(s, Tablo::Sepet);
}

void sepetMetotlari(MetotYonlendirici& sunucu, Baglam& b) {
    sunucu.isleyiciEkle("SepetVer", [&b](Cagri& c, Cevap& r) {
        b.erisim.cariDenetle(c, c.tamsayi("carino"));
        r.json(r.sonuc(), sepetTablosu(b.db(), c.tamsayi("carino")));
    });

    sunucu.isleyiciEkle("SepetEkle", [&b](Cagri& c, Cevap& r) {
        const auto [k, carino, miktar] = satirIstegi(b, c);
        auto& db = b.db();
        // Opened before the price is read, so that reading the price and writing the line happen
        // under the same islem.
        CariIslemi islem(db, carino);
        const SatirFiyati f = satirFiyati(db, k, carino, c.tamsayi("stokno"), c.ondalik("fiyat"),
                                          c.ondalik("indirim"));
        // The VAT rate is copied from the part into the line, and SepetGuncelle leaves it as it
        // was. The statement does not look for a line that already holds the same part.
        Sorgu ekle(
            db,
            R"(INSERT INTO sepet (carino, stokno, miktar, kdv, birimfiyat, indirimorani1, kampanyali, verenid, tarih)
            SELECT ?1, stokno, ?2, kdv, ?3, ?4, ?5, ?6, ?7 FROM stoklar WHERE stokno = ?8
            RETURNING sirano)");
        ekle.bagla(1, carino)
            .bagla(2, miktar)
            .bagla(3, f.fiyat)
            .bagla(4, f.indirim)
            .bagla(5, f.kampanyali)
            .bagla(6, k.sirano)
            .bagla(7, simdi())
            .bagla(8, c.tamsayi("stokno"));
        const qint64 sirano = ekle.eklenenAnahtar();
        islem.onayla();
        r.tamsayi(r.sonuc(), sirano);
    });

    sunucu.isleyiciEkle("SepetGuncelle", [&b](Cagri& c, Cevap& r) {
        const auto [k, carino, miktar] = satirIstegi(b, c);
        auto& db = b.db();
        CariIslemi islem(db, carino);
        // The rights were checked for the carino in the request, so the line must belong to that
        // customer too. The number of another customer's line finds nothing and answers 0.
        Sorgu satir(db, "SELECT stokno FROM sepet WHERE sirano = ?1 AND carino = ?2");
        satir.bagla(1, c.tamsayi("_sepetsirano")).bagla(2, carino);
        if (!satir.adim()) return r.tamsayi(r.sonuc(), 0);
        // The part comes from the stored line, not from the request. For callers other than staff,
        // changing only the quantity therefore also brings the price and discount up to today's.
        const SatirFiyati f =
            satirFiyati(db, k, carino, satir.tamsayi(0), c.ondalik("fiyat"), c.ondalik("indirim"));
        // The part number has to be read before this reset, which ends the SELECT ahead of the
        // UPDATE.
        satir.sifirla();
        // verenid passes to whoever changed the line last; tarih keeps the time it was added.
        Sorgu guncelle(db,
                       "UPDATE sepet SET miktar = ?1, birimfiyat = ?2, indirimorani1 = ?3, verenid "
                       "= ?4 WHERE sirano = ?5 AND carino = ?6");
        guncelle.bagla(1, miktar)
            .bagla(2, f.fiyat)
            .bagla(3, f.indirim)
            .bagla(4, k.sirano)
            .bagla(5, c.tamsayi("_sepetsirano"))
            .bagla(6, carino);
        guncelle.calistir();
        const int n = db.degisen();
        islem.onayla();
        r.tamsayi(r.sonuc(), n);
    });

    // Filters by customer as well as by line number, so a number from another cart deletes
    // nothing.
    sunucu.isleyiciEkle("SepetSatirSil", [&b](Cagri& c, Cevap& r) {
        const qint64 carino = bilgiCarisi(b, c, 0);
        r.tamsayi(r.sonuc(),
                  tekYazim(b.db(), carino, "DELETE FROM sepet WHERE sirano = ?1 AND carino = ?2",
                           [&](Sorgu& s) { s.bagla(1, c.tamsayi("satirno")).bagla(2, carino); }));
    });

    // Empties the cart whether lines are selected or not, while SiparisKaydet removes just the
    // selected ones.
    sunucu.isleyiciEkle("SepetHepsiniSil", [&b](Cagri& c, Cevap& r) {
        const qint64 carino = bilgiCarisi(b, c, 0);
        r.tamsayi(r.sonuc(), tekYazim(b.db(), carino, "DELETE FROM sepet WHERE carino = ?1",
                                      [&](Sorgu& s) { s.bagla(1, carino); }));
    });

    // The request names only a line, so its customer is read from the row and checked before
    // anything is written. CariIslemi needs the customer up front, which is why a plain Islem is
    // used here.
    sunucu.isleyiciEkle("SepetSecimGuncelle", [&b](Cagri& c, Cevap&) {
        auto& db = b.db();
        Islem islem(db);
        Sorgu satir(db, "SELECT carino FROM sepet WHERE sirano = ?1");
        satir.bagla(1, c.tamsayi("sirano"));
        if (!satir.adim()) throw CagriHatasi(404, QStringLiteral("Sepet satırı bulunamadı"));
        b.erisim.cariDenetle(c, satir.tamsayi(0));
        satir.sifirla();
        Sorgu g(db, "UPDATE sepet SET sec = ?1 WHERE sirano = ?2");
        // Any non-zero secim is stored as 1, because SiparisKaydet picks lines by sec = 1; a 5
        // stored as it came would never be ordered.
        g.bagla(1, c.tamsayi("secim") ? 1 : 0).bagla(2, c.tamsayi("sirano")).calistir();
        islem.onayla();
    });

    sunucu.isleyiciEkle("SiparisKaydet", [&b](Cagri& c, Cevap& r) {
        const Kimlik& k = Erisim::gerekli(c);
        sinirliMetin(c, "_aciklama", kEnUzunSiparisNotu);
        const qint64 carino = c.tamsayi("_carino");
        b.erisim.cariDenetle(c, carino);
        auto& db = b.db();
        CariIslemi islem(db, carino);
        // Two scalar counts always give exactly one row, so adim() needs no test. The firm must
        // exist under the chosen cargo type: a valid firm number with another type counts 0 and is
        // refused.
        Sorgu secim(db, R"(SELECT (SELECT COUNT(*) FROM teslim_turleri WHERE sirano = ?1),
                                  (SELECT COUNT(*) FROM kargo_firmalari WHERE sirano = ?2 AND turu = ?3))");
        secim.bagla(1, c.tamsayi("_teslim"))
            .bagla(2, c.tamsayi("_kargoyeni"))
            .bagla(3, c.tamsayi("_kargo"));
        secim.adim();
        if (secim.tamsayi(0) == 0) throw CagriHatasi(400, QStringLiteral("Geçersiz teslim şekli"));
        if (secim.tamsayi(1) == 0)
            throw CagriHatasi(400, QStringLiteral("Geçersiz kargo türü veya firması"));
        secim.sifirla();
        Sorgu say(db, "SELECT COUNT(*) FROM sepet WHERE carino = ?1 AND sec = 1");
        say.bagla(1, carino).adim();
        // With nothing selected the answer is false, and no order header without lines is left
        // behind.
        if (say.tamsayi(0) == 0) return r.mantiksal(r.sonuc(), false);
        say.sifirla();
        Sorgu siparis(
            db,
            R"(INSERT INTO siparisler (carino, tarih, teslimid, kargoid, kargofirmaid, verenid, durum, verennotu)
            VALUES (?1, ?2, ?3, ?4, ?5, ?6, 2, ?7) RETURNING idno)");
        siparis.bagla(1, carino)
            .bagla(2, simdi())
            .bagla(3, c.tamsayi("_teslim"))
            .bagla(4, c.tamsayi("_kargo"))
            .bagla(5, c.tamsayi("_kargoyeni"))
            .bagla(6, k.sirano)
            .bagla(7, c.metin("_aciklama"));
        const qint64 idno = siparis.eklenenAnahtar();
        // The lines need the header's idno, so they come second. Price and discount are the cart's
        // own; ilkfiyat is the part's list price at this moment. Five pieces at a campaign price
        // of 80, list price 100, become miktar 5, teslimedilen 0, kalan 5, ilkfiyat 100,
        // birimfiyat 80.
        Sorgu satirlar(
            db,
            R"(INSERT INTO siparis_satirlari (idno, stokno, miktar, teslimedilen, kalan, kdv, ilkfiyat, birimfiyat, indirimorani1, kampanyali, aciklama)
            SELECT ?1, sp.stokno, sp.miktar, 0, sp.miktar, sp.kdv, s.listefiyat, sp.birimfiyat, sp.indirimorani1, sp.kampanyali, sp.aciklama
            FROM sepet sp JOIN stoklar s ON s.stokno = sp.stokno WHERE sp.carino = ?2 AND sp.sec = 1 ORDER BY sp.sirano)");
        satirlar.bagla(1, idno).bagla(2, carino).calistir();
        // The condition must stay the same as in the copy above: a wider one would drop lines that
        // were not ordered, a narrower one would leave ordered lines to be ordered again.
        Sorgu bosalt(db, "DELETE FROM sepet WHERE carino = ?1 AND sec = 1");
        bosalt.bagla(1, carino).calistir();
        islem.onayla();
        r.mantiksal(r.sonuc(), true);
    });

    // Writes nothing: it answers with the number of lines of an existing order, and 0 when there
    // is no such order. The customer to check comes from the order's row.
    sunucu.isleyiciEkle("MobilSiparisKaydet", [&b](Cagri& c, Cevap& r) {
        Sorgu s(b.db(),
                "SELECT carino, (SELECT COUNT(*) FROM siparis_satirlari WHERE idno = ?1) FROM "
                "siparisler WHERE idno = ?1");
        s.bagla(1, c.tamsayi("idnosu"));
        if (!s.adim()) return r.tamsayi(r.sonuc(), 0);
        b.erisim.cariDenetle(c, s.tamsayi(0));
        r.tamsayi(r.sonuc(), s.tamsayi(1));
    });

    sunucu.isleyiciEkle("TeslimVer", [&b](Cagri&, Cevap& r) {
        Sorgu s(b.db(), "SELECT sirano, adi FROM teslim_turleri ORDER BY sirano");
        r.json(r.sonuc(), sorguTablosu(s, Tablo::Secenek));
    });
    sunucu.isleyiciEkle("KargoVer", [&b](Cagri&, Cevap& r) {
        Sorgu s(b.db(), "SELECT sirano, adi FROM kargo_turleri ORDER BY sirano");
        r.json(r.sonuc(), sorguTablosu(s, Tablo::Secenek));
    });
    // gn is a cargo type. A firm's sirano goes to SiparisKaydet as _kargoyeni with the same type
    // as _kargo, since the pair is checked together there.
    sunucu.isleyiciEkle("KargolarVer", [&b](Cagri& c, Cevap& r) {
        Sorgu s(b.db(),
                "SELECT sirano, adi, uyari FROM kargo_firmalari WHERE turu = ?1 ORDER BY sirano");
        s.bagla(1, c.tamsayi("gn"));
        r.json(r.sonuc(), sorguTablosu(s, Tablo::KargoFirmasi));
    });

    // Same query as SepetVer, but each row becomes an object. The indexes follow the SELECT list
    // of kSepetSorgusu; the gaps are columns that are not passed on, some of them constants.
    sunucu.isleyiciEkle("SepetMobilVer", [&b](Cagri& c, Cevap& r) {
        b.erisim.cariDenetle(c, c.tamsayi("carino"));
        Sorgu s(b.db(), kSepetSorgusu);
        s.bagla(1, c.tamsayi("carino"));
        TMobilSepetler liste;
        while (s.adim()) {
            TMobilSepet m;
            m.setSEC(static_cast<qint32>(s.tamsayi(0)));
            m.setVERILISTARIHI(sayidanTarih(s.ondalik(1)));
            m.setSIRANO(static_cast<qint32>(s.tamsayi(2)));
            m.setCARINO(static_cast<qint32>(s.tamsayi(4)));
            m.setTARIH(sayidanTarih(s.ondalik(5)));
            m.setStokNo(static_cast<qint32>(s.tamsayi(7)));
            m.setBarkod(s.qmetin(8));
            m.setFINISHKOD(s.qmetin(9));
            m.setOemNo(s.qmetin(10));
            m.setSTOKADI(s.qmetin(11));
            m.setMIKTAR(s.ondalik(12));
            m.setBIRIMFIYAT(s.ondalik(13));
            m.setTUTAR(s.ondalik(14));
            m.setINDIRIMORANI1(s.ondalik(15));
            m.setINDIRIMTUTAR(s.ondalik(18));
            m.setNETBIRIMFIYAT(s.ondalik(19));
            m.setKDV(s.ondalik(20));
            m.setVERGITUTARI(s.ondalik(21));
            m.setNETTUTAR(s.ondalik(22));
            // Adds the two rounded amounts, net and VAT, so the total agrees with the figures
            // shown: 89.91 + 17.98 = 107.89. Rounding again removes what the floating-point sum
            // leaves behind.
            m.setKDVLITUTAR(yuvarla2(s.ondalik(22) + s.ondalik(21)));
            m.setKUR(s.qmetin(23));
            m.setKURTL(s.ondalik(24));
            m.setSAAT(s.qmetin(26));
            m.setVEREN(s.qmetin(32));
            m.setCARIKOD(s.qmetin(33));
            m.setCARIADI(s.qmetin(34));
            m.setOEM1(s.qmetin(35));
            m.setOEM2(s.qmetin(36));
            m.setOEM3(s.qmetin(37));
            m.setOEM4(s.qmetin(38));
            m.setSTOK_STOKNO(static_cast<qint32>(s.tamsayi(39)));
            m.setURETICIKODU(s.qmetin(40));
            m.setDIGERADI(s.qmetin(41));
            m.setDpKod(s.qmetin(42));
            m.setMARKA(s.qmetin(43));
            m.setMODEL(s.qmetin(44));
            m.setAnaGrup(s.qmetin(45));
            m.setOzelKod(s.qmetin(46));
            m.setPKod(s.qmetin(47));
            m.setDurum(static_cast<qint32>(s.tamsayi(48)));
            m.setKalan(s.ondalik(49));
            liste.FItems.push_back(std::move(m));
        }
        r.json(r.sonuc(), nesneJson(&liste));
    });
}

}  // namespace velmora::appserver
