// Orders, balances, the account statement, the salesperson's customers and reports.
#include <QLocale>
#include <cmath>

#include "baglantiu.h"
#include "cizimler.h"
#include "kodlar.h"
#include "metotortak.h"
#include "sema.h"

namespace velmora::appserver {

namespace {

// An order's status as its name, in SQL (o = siparisler).
std::string durumAdlari() {
    // Builds text like CASE o.durum WHEN 2 THEN 'name' ... END. There is no ELSE, so a status
    // outside kSiparisDurumlari comes out as NULL. The names go in between single quotes
    // unescaped, so a name that holds a quote would break every query using the text.
    std::string s = "CASE o.durum";
    for (const SiparisDurumu d : kSiparisDurumlari)
        s += " WHEN " + std::to_string(kod(d)) + " THEN '" + siparisDurumuAdi(d) + "'";
    return s + " END";
}
// Built once during static initialisation and then spliced into the queries as a column. Those
// queries must alias siparisler as o, because the text names o.durum.
const std::string kDurumlar = durumAdlari();

// How many orders of the customer `c` stand at `d`, in SQL.
QString durumdakiSiparisler(SiparisDurumu d) {
    // Inside the subquery the bare carino and durum belong to siparisler, while c.carino reaches
    // out to the enclosing query, which must therefore have a c with a carino. The code is written
    // into the text as a number, so it takes up no bound parameter.
    return QStringLiteral(
               "(SELECT COUNT(*) FROM siparisler WHERE carino = c.carino AND durum = %1)")
        .arg(kod(d));
}

// The customers a caller may see, as an SQL condition on cariler `c` with ?9 = the
// caller's salesperson and ?8 = its own customer.
QString kapsam(const Kimlik& k) {
    // The widest right is tested first: a price authority sees every customer, a salesperson the
    // customers assigned to them plus their own, and everyone else just their own. The text
    // therefore holds neither, one or both of ?8 and ?9, although the callers bind both each time.
    if (fiyatYetkilisiMi(k.tip)) return QStringLiteral("1 = 1");
    if (saticiMi(k.tip)) return QStringLiteral("(c.saticino = ?9 OR c.carino = ?8)");
    return QStringLiteral("c.carino = ?8");
}

// Orders of one customer, newest first, with totals summed from their lines. The function checks
// no rights, so the caller has to run cariDenetle on carino first.
std::string siparislerTablosu(Veritabani& db, qint64 carino) {
    // Each amount is rounded per line before it is summed, so the totals agree with the lines
    // shown. A line of 3 x 10.50 gives tutar 31.50; 10 % discount gives ind 3.15; 20 % kdv on the
    // remaining 28.35 gives vergi 5.67. t is left-joined with COALESCE, so an order without lines
    // still appears with zeros. The delivery and cargo types are inner joins: an order whose
    // teslimid or kargoid has no match is left out.
    const std::string sql = std::string(R"(
        WITH t AS (SELECT l.idno, SUM(ROUND(l.miktar * l.birimfiyat, 2)) AS tutar,
                          SUM(ROUND(ROUND(l.miktar * l.birimfiyat, 2) * l.indirimorani1 / 100.0, 2)) AS ind,
                          SUM(ROUND((ROUND(l.miktar * l.birimfiyat, 2) - ROUND(ROUND(l.miktar * l.birimfiyat, 2) * l.indirimorani1 / 100.0, 2)) * l.kdv / 100.0, 2)) AS vergi
                   FROM siparis_satirlari l JOIN siparisler o ON o.idno = l.idno WHERE o.carino = ?1 GROUP BY l.idno)
        SELECT o.carino, o.idno, o.tarih, 'TL', 1.0, o.verenid, kt.adi, tt.adi, COALESCE(k.adi, ''), c.carikod, c.cariadi,
               COALESCE(t.vergi, 0), COALESCE(t.tutar - t.ind, 0), COALESCE(t.tutar, 0), )") +
                            kDurumlar + R"(,
               COALESCE(kf.adi, ''), o.verennotu, o.alannotu, o.saticinotu
        FROM siparisler o JOIN cariler c ON c.carino = o.carino
        JOIN teslim_turleri tt ON tt.sirano = o.teslimid JOIN kargo_turleri kt ON kt.sirano = o.kargoid
        LEFT JOIN kargo_firmalari kf ON kf.sirano = o.kargofirmaid LEFT JOIN kullanicilar k ON k.sirano = o.verenid
        LEFT JOIN t ON t.idno = o.idno
        WHERE o.carino = ?1 ORDER BY o.tarih DESC)";
    Sorgu s(db, sql);
    s.bagla(1, carino);
    return sorguTablosu(s, Tablo::Siparis);
}

// Order lines; `kosul` narrows them (?1 = customer, ?2 = order or stock number).
std::string satirlarTablosu(Veritabani& db, const char* kosul, qint64 a, qint64 b) {
    // t and u are stacked because a column alias can't be reused within the same SELECT: u needs
    // the rounded tutar to get indtutar. For 2 x 50.00 at 10 %, tutar is 100, indtutar 10, the net
    // 90 and the net unit price 45. strftime expects a Julian day, hence the added 2415018.5: a
    // tarih ending in .75 prints as 18:00. The stock quantity becomes text, 12 as "12" and 2.5 as
    // "2,50". The select list repeats columns and has unnamed constants, so keep its order in step
    // with Tablo::SiparisSatiri.
    const std::string sql = std::string(R"(
        WITH t AS (SELECT l.*, ROUND(l.miktar * l.birimfiyat, 2) AS tutar FROM siparis_satirlari l),
             u AS (SELECT t.*, ROUND(t.tutar * t.indirimorani1 / 100.0, 2) AS indtutar FROM t)
        SELECT o.tarih, u.sirano, o.idno, o.carino, o.tarih, 0, u.stokno, s.barkod, s.finishkod, s.oem1, s.adi, u.miktar,
               u.birimfiyat, u.tutar, u.indirimorani1, 0.0, 0.0, u.indtutar, ROUND(u.birimfiyat * (1 - u.indirimorani1 / 100.0), 2),
               u.kdv, ROUND((u.tutar - u.indtutar) * u.kdv / 100.0, 2), u.tutar - u.indtutar, 'TL', 1.0, o.verenid,
               strftime('%H:%M', o.tarih + 2415018.5), o.teslimid, o.kargoid, u.aciklama, o.idno, o.verenid, COALESCE(k.adi, ''),
               c.carikod, c.cariadi, s.oem1, s.oem2, s.oem3, s.oem4, s.stokno, s.ureticikodu, s.digeradi, s.dpkod, s.marka,
               s.model, s.anagrup, s.ozelkod, s.pkod, tt.adi, kt.adi, u.teslimedilen, u.kalan, u.ilkfiyat, u.sirano,
               CASE WHEN s.kalan = CAST(s.kalan AS INTEGER) THEN CAST(CAST(s.kalan AS INTEGER) AS TEXT)
                    ELSE REPLACE(printf('%.2f', s.kalan), '.', ',') END, s.durum, s.alinansiparis, s.verilensiparis
        FROM u JOIN siparisler o ON o.idno = u.idno JOIN stoklar s ON s.stokno = u.stokno JOIN cariler c ON c.carino = o.carino
        JOIN teslim_turleri tt ON tt.sirano = o.teslimid JOIN kargo_turleri kt ON kt.sirano = o.kargoid
        LEFT JOIN kullanicilar k ON k.sirano = o.verenid
        WHERE )") + kosul + " ORDER BY o.tarih DESC, u.sirano";
    Sorgu s(db, sql);
    // Both numbers are bound whatever the condition is, so `kosul` should mention ?1 and ?2 even
    // when it needs just one. It is pasted in as SQL, so pass literals from the code and hand over
    // values through a and b.
    s.bagla(1, a).bagla(2, b);
    return sorguTablosu(s, Tablo::SiparisSatiri);
}

// The customer of an order, checked against the caller.
qint64 siparisCarisi(Baglam& b, const Cagri& c, qint64 idno) {
    Sorgu s(b.db(), "SELECT carino FROM siparisler WHERE idno = ?1");
    s.bagla(1, idno);
    // An unknown order ends here with 404, before any rights are looked at; without a row there is
    // no customer to check.
    if (!s.adim()) throw CagriHatasi(404, QStringLiteral("Sipariş bulunamadı: %1").arg(idno));
    const qint64 carino = s.tamsayi(0);
    // The customer checked is the one stored with the order, not one named in the call. Returning
    // it lets the caller filter by a number that has already passed the check.
    b.erisim.cariDenetle(c, carino);
    return carino;
}

// A balance line of an account the caller may act for: its quantities. Refuses others.
struct BakiyeSatiri {
    double miktar = 0, teslimedilen = 0;
};
// Run this before any write to a line: it throws for an unknown line or a customer out of the
// caller's reach, so code after it can rely on both. Callers that need just the check drop the
// result.
BakiyeSatiri bakiyeSatiriDenetle(Baglam& b, const Cagri& c, qint64 sirano) {
    Sorgu s(b.db(),
            "SELECT o.carino, l.miktar, l.teslimedilen FROM siparis_satirlari l JOIN siparisler o "
            "ON o.idno = l.idno WHERE l.sirano = ?1");
    s.bagla(1, sirano);
    if (!s.adim())
        throw CagriHatasi(404, QStringLiteral("Bakiye satırı bulunamadı: %1").arg(sirano));
    b.erisim.cariDenetle(c, s.tamsayi(0));
    return {s.ondalik(1), s.ondalik(2)};
}

// The period is half open: t1 is included, t2 is not. Dates carry the time of day as a fraction,
// so a caller who wants the whole of day 45000 passes 45001, which still takes in 45000.9.
// Movements with the same tarih are ordered by idno, which keeps the listing stable.
std::string ekstreTablosu(Veritabani& db, qint64 carino, double t1, double t2) {
    Sorgu s(
        db,
        R"(SELECT carino, tarih, turadi, evrak, borc, alacak, 'TL', 0.0, '', idno, aciklama FROM cari_hareketleri
        WHERE carino = ?1 AND tarih >= ?2 AND tarih < ?3 ORDER BY tarih, idno)");
    s.bagla(1, carino).bagla(2, t1).bagla(3, t2);
    return sorguTablosu(s, Tablo::Ekstre);
}

// A movement of the caller's accounts: its customer.
qint64 hareketCarisi(Baglam& b, const Cagri& c, qint64 idno) {
    Sorgu s(b.db(), "SELECT carino FROM cari_hareketleri WHERE idno = ?1");
    s.bagla(1, idno);
    // The same order of steps as in siparisCarisi: existence first, then the right to the customer
    // stored in the row.
    if (!s.adim()) throw CagriHatasi(404, QStringLiteral("Hareket bulunamadı: %1").arg(idno));
    const qint64 carino = s.tamsayi(0);
    b.erisim.cariDenetle(c, carino);
    return carino;
}

// Customers within the caller's reach that also meet `ekKosul`, sorted by name. `ekKosul` is SQL
// text that may refer to the customer as c and use ?1 to ?7; `bagla` must bind the numbers it
// uses. The sign of the balance gives the letter: debits of 150 against credits of 200 make -50
// and 'A', a positive balance gives 'B', and zero or no movements a blank. The order of the status
// counts in the arguments sets the order of their columns.
std::string carilerTablosu(Veritabani& db, const Kimlik& k, const QString& ekKosul, auto bagla) {
    // The balance is summed only for the customers found (never over every movement).
    const QString sql = QStringLiteral(R"(
        SELECT c.carino, c.carikod, c.cariadi, COALESCE(st.adi, ''), COALESCE(c.bakiye, 0),
               CASE WHEN COALESCE(c.bakiye, 0) > 0 THEN 'B' WHEN COALESCE(c.bakiye, 0) < 0 THEN 'A' ELSE '' END,
               c.ozelkod, '', '', '', '', '', c.tel1, c.tel2, c.ilce, c.il, c.gsm,
               (SELECT COUNT(*) FROM sepet WHERE carino = c.carino), c.yetkili, c.indirim, c.vade, c.vade, 0,
               c.vergidairesi, c.vergino, c.adres1, c.adres2, c.anagrup, c.altgrup, c.fax1, c.fax2, c.email,
               %3, %4, %5, %6, %7
        FROM (SELECT c.*, (SELECT ROUND(SUM(borc - alacak), 2) FROM cari_hareketleri WHERE carino = c.carino) AS bakiye
              FROM cariler c WHERE %1 AND %2) c
        LEFT JOIN saticilar st ON st.sirano = c.saticino ORDER BY c.cariadi)")
                            .arg(kapsam(k), ekKosul, durumdakiSiparisler(SiparisDurumu::Alindi),
                                 durumdakiSiparisler(SiparisDurumu::Onaylandi),
                                 durumdakiSiparisler(SiparisDurumu::Goruldu),
                                 durumdakiSiparisler(SiparisDurumu::Hazirlandi),
                                 durumdakiSiparisler(SiparisDurumu::ParcaliHazirlandi));
    Sorgu s(db, sql.toStdString());
    // Numbers 8 and 9 are reserved for the scope condition; the caller's own values follow through
    // the callback.
    s.bagla(8, k.carino).bagla(9, k.saticino);
    bagla(s);
    return sorguTablosu(s, Tablo::Cari);
}

QString tarihMetni(double gun) {
    return sayidanTarih(gun).toString(QStringLiteral("dd.MM.yyyy"));
}
// Turkish format with two decimals: 1234.5 becomes "1.234,50".
QString tutarMetni(double v) {
    return QLocale(QLocale::Turkish).toString(v, 'f', 2);
}

}  // namespace

// Registers the account handlers with the router. They capture `b` by reference, so it has to
// outlive every call the router makes to them. Within a handler the rights and argument checks
// come before the first write to the answer, so a thrown CagriHatasi leaves no half-filled result.
void hesapMetotlari(MetotYonlendirici& sunucu, Baglam& b) {
    // carino comes from the call here, so it must pass cariDenetle before siparislerTablosu, which
    // does not check it.
    auto oncekiler = [&b](Cagri& c, Cevap& r) {
        b.erisim.cariDenetle(c, c.tamsayi("carino"));
        r.json(r.sonuc(), siparislerTablosu(b.db(), c.tamsayi("carino")));
    };
    // Three method names share one handler, so a change to it reaches all of them.
    sunucu.isleyiciEkle("OncekiSiparisler", oncekiler);
    sunucu.isleyiciEkle("OncekiSiparisler2", oncekiler);
    sunucu.isleyiciEkle("Oncekiler", oncekiler);

    sunucu.isleyiciEkle("SiparisAyrintisi", [&b](Cagri& c, Cevap& r) {
        // The customer is taken from the order itself, so the caller sends just the order number
        // and can't pair it with a different account.
        const qint64 carino = siparisCarisi(b, c, c.tamsayi("idnosu"));
        r.json(r.sonuc(), satirlarTablosu(b.db(), "o.carino = ?1 AND o.idno = ?2", carino,
                                          c.tamsayi("idnosu")));
    });
    sunucu.isleyiciEkle("TumSiparislerVer", [&b](Cagri& c, Cevap& r) {
        b.erisim.cariDenetle(c, c.tamsayi("carino"));
        // A stokno of 0 switches the stock filter off and returns the customer's lines for every
        // stock item.
        r.json(r.sonuc(), satirlarTablosu(b.db(), "o.carino = ?1 AND (?2 = 0 OR u.stokno = ?2)",
                                          c.tamsayi("carino"), c.tamsayi("stokno")));
    });
    sunucu.isleyiciEkle("BakiyelerVer", [&b](Cagri& c, Cevap& r) {
        b.erisim.cariDenetle(c, c.tamsayi("carino"));
        // Open balances: lines with something left in kalan, on orders whose status code is below
        // 7, the code TusSonuclariVer counts as setSevkEdildi. The condition `?2 = 0` is true for
        // the 0 passed in and merely gives the second bound value a place.
        r.json(r.sonuc(),
               satirlarTablosu(b.db(), "o.carino = ?1 AND u.kalan > 0 AND o.durum < 7 AND ?2 = 0",
                               c.tamsayi("carino"), 0));
    });
    sunucu.isleyiciEkle("SiparisAytintisiDip", [&b](Cagri& c, Cevap& r) {
        // Needed up front because an unknown order returns below before cariDenetle is reached;
        // without it that answer would not depend on who is calling.
        Erisim::gerekli(c);
        Sorgu s(b.db(), std::string("SELECT o.carino, o.verennotu, ") + kDurumlar +
                            R"(, COALESCE(k.adi, ''), COALESCE(kf.adi, ''),
            o.alannotu, tt.adi, kt.adi, o.saticinotu FROM siparisler o
            JOIN teslim_turleri tt ON tt.sirano = o.teslimid JOIN kargo_turleri kt ON kt.sirano = o.kargoid
            LEFT JOIN kargo_firmalari kf ON kf.sirano = o.kargofirmaid LEFT JOIN kullanicilar k ON k.sirano = o.verenid
            WHERE o.idno = ?1)");
        s.bagla(1, c.tamsayi("siranosu"));
        // An unknown order answers with a JSON null, unlike SiparisAyrintisi, which throws 404.
        if (!s.adim()) return r.json(r.sonuc(), "null");
        // The owner is column 0 of the same row, so it can be checked only after the query has
        // run, but before any text of the order is copied out.
        b.erisim.cariDenetle(c, s.tamsayi(0));
        TSiparisDipAyrinti d;
        d.setSizinMesaj(s.qmetin(1));
        d.setDurumu(s.qmetin(2));
        d.setVeren(s.qmetin(3));
        d.setKargo(s.qmetin(4));
        d.setBizimMesaj(s.qmetin(5));
        d.setTeslimCinsi(s.qmetin(6));
        d.setKargoCinsi(s.qmetin(7));
        d.setSaticiNotu(s.qmetin(8));
        r.json(r.sonuc(), nesneJson(&d));
    });

    sunucu.isleyiciEkle("BakiyeDuzenle", [&b](Cagri& c, Cevap& r) {
        // Called for its exceptions alone. The write below then closes the balance by setting
        // kalan to 0, which takes the line out of BakiyelerVer and the open balance counters while
        // the ordered quantity stays.
        bakiyeSatiriDenetle(b, c, c.tamsayi("sepetsirano"));
        r.tamsayi(r.sonuc(),
                  tekYazim(b.db(), "UPDATE siparis_satirlari SET kalan = 0 WHERE sirano = ?1",
                           [&](Sorgu& s) { s.bagla(1, c.tamsayi("sepetsirano")); }));
    });
    sunucu.isleyiciEkle("BakiyeDegistir", [&b](Cagri& c, Cevap& r) {
        const BakiyeSatiri satir = bakiyeSatiriDenetle(b, c, c.tamsayi("sepetsirano"));
        // The new balance is what stays open of the line: a whole number from 1 up to what
        // was ordered and not yet delivered. The ordered quantity stays.
        const double yeni = c.ondalik("Bakiye");
        // With 10 ordered and 4 delivered, 6 is open: 6 is accepted, while 7 and 2.5 are refused.
        const double acik = satir.miktar - satir.teslimedilen;
        // Written as !(yeni >= 1) rather than yeni < 1 so that NaN, for which every comparison is
        // false, is refused too. The floor test rejects fractions. When less than 1 is open no
        // value could pass, so the message then says so instead of giving a range.
        if (!(yeni >= 1) || yeni > acik || yeni != std::floor(yeni))
            throw CagriHatasi(
                400, acik >= 1
                         ? QStringLiteral("Yeni bakiye 1 ile %1 arasında bir tam sayı olmalıdır")
                               .arg(QLocale(QLocale::Turkish).toString(acik, 'g', 15))
                         : QStringLiteral("Bu satırın teslim edilmemiş miktarı yok"));
        r.tamsayi(r.sonuc(),
                  tekYazim(b.db(), "UPDATE siparis_satirlari SET kalan = ?1 WHERE sirano = ?2",
                           [&](Sorgu& s) { s.bagla(1, yeni).bagla(2, c.tamsayi("sepetsirano")); }));
    });
    sunucu.isleyiciEkle("BakiyeFiyatDegistir", [&b](Cagri& c, Cevap& r) {
        // The role is tested before the line is looked up, so a caller without the price right
        // gets 403 whether or not the line exists.
        if (!fiyatYetkilisiMi(Erisim::gerekli(c).tip))
            throw CagriHatasi(403, QStringLiteral("Fiyat değiştirme yetkiniz yok"));
        bakiyeSatiriDenetle(b, c, c.tamsayi("sepetsirano"));
        const double fiyat = c.ondalik("fiyat"), ind = c.ondalik("ind");
        fiyatDenetle(fiyat, ind);
        // Writing the price and discount is enough: siparislerTablosu and satirlarTablosu work out
        // totals, tax and net prices at each read, so no stored sum has to follow. ilkfiyat is
        // left as it was.
        r.tamsayi(r.sonuc(), tekYazim(b.db(),
                                      "UPDATE siparis_satirlari SET birimfiyat = ?1, indirimorani1 "
                                      "= ?2 WHERE sirano = ?3",
                                      [&](Sorgu& s) {
                                          s.bagla(1, fiyat).bagla(2, ind).bagla(
                                              3, c.tamsayi("sepetsirano"));
                                      }));
    });

    sunucu.isleyiciEkle("CariEkstreVer", [&b](Cagri& c, Cevap& r) {
        b.erisim.cariDenetle(c, c.tamsayi("carino"));
        // The bounds lie far outside any real day number, so the period query serves for the full
        // statement as well.
        r.json(r.sonuc(), ekstreTablosu(b.db(), c.tamsayi("carino"), -1e9, 1e9));
    });
    sunucu.isleyiciEkle("CariEkstreVer2", [&b](Cagri& c, Cevap& r) {
        b.erisim.cariDenetle(c, c.tamsayi("carino"));
        // The added 1 moves the open upper bound to the next day, so movements during the day
        // TARIH2 are included.
        r.json(r.sonuc(), ekstreTablosu(b.db(), c.tamsayi("carino"), c.ondalik("TARIH1"),
                                        c.ondalik("TARIH2") + 1));
    });
    sunucu.isleyiciEkle("CariEkstreVer2Baslik", [&b](Cagri& c, Cevap& r) {
        b.erisim.cariDenetle(c, c.tamsayi("carino"));
        // The totals carried forward into a statement that starts at tarih1. The strict `tarih <
        // ?2` complements the `tarih >= ?2` in ekstreTablosu, so a movement falls either in the
        // opening totals or in the listing, not in both. An aggregate without GROUP BY yields one
        // row even with no movements, and COALESCE turns its sums into 0.
        Sorgu s(
            b.db(),
            R"(SELECT ?1, COALESCE(SUM(borc), 0), COALESCE(SUM(alacak), 0), ROUND(COALESCE(SUM(borc - alacak), 0), 2)
            FROM cari_hareketleri WHERE carino = ?1 AND tarih < ?2)");
        s.bagla(1, c.tamsayi("carino")).bagla(2, c.ondalik("tarih1"));
        r.json(r.sonuc(), sorguTablosu(s, Tablo::EkstreBasligi));
    });
    sunucu.isleyiciEkle("FaturaGetir", [&b](Cagri& c, Cevap& r) {
        const qint64 carino = hareketCarisi(b, c, c.tamsayi("idnosu"));
        // hareketCarisi has already proved the right to the movement's real customer; this also
        // refuses a call that names a different one, even if the caller may see both.
        if (carino != c.tamsayi("carino"))
            throw CagriHatasi(403, QStringLiteral("Bu hareket bu cariye ait değil"));
        // The second discount applies to what the first leaves, not to the gross, and the net is
        // rounded once at the end. For 10 x 20.00 with 10 % and 5 %, tutar is 200, net 171 (not
        // 170), the discount 29, the net unit price 17.10 and the tax at 20 % 34.20. In SQLite a
        // division by a zero miktar gives NULL rather than an error. The many constants hold the
        // places of columns in Tablo::Fatura.
        Sorgu s(b.db(), R"(
            WITH t AS (SELECT f.*, ROUND(f.miktar * f.birimfiyat, 2) AS tutar,
                              ROUND(f.miktar * f.birimfiyat * (1 - f.indirim1 / 100.0) * (1 - f.indirim2 / 100.0), 2) AS net
                       FROM fatura_satirlari f WHERE f.hareket = ?1)
            SELECT s.oem1, s.adi, s.finishkod, s.marka, s.model, s.anagrup, s.ozelkod, s.birim, s.barkod, h.tarih, h.turadi,
                   h.evrak, t.miktar, t.birimfiyat, ROUND(t.net * t.kdv / 100.0, 2), t.tutar, t.indirim1, t.indirim2,
                   0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 'IRS' || h.evrak, h.tarih, t.kdv, '', '', '', '',
                   t.tutar - t.net, 0.0, 0.0, 0.0, 0.0, 0.0, strftime('%H:%M', h.tarih + 2415018.5),
                   ROUND(t.net / t.miktar, 2), 0.0, t.net, 0.0, 1.0, h.vade, 0, '', NULL, 0, 'Satış İrsaliyesi',
                   c.carikod, 1, h.carino, 'TL', COALESCE(st.adi, ''), s.ureticikodu, s.dpkod, s.digeradi, s.pkod, h.evrak, h.idno
            FROM t JOIN stoklar s ON s.stokno = t.stokno JOIN cari_hareketleri h ON h.idno = t.hareket
            JOIN cariler c ON c.carino = h.carino LEFT JOIN saticilar st ON st.sirano = h.saticino
            ORDER BY t.sirano)");
        s.bagla(1, c.tamsayi("idnosu"));
        r.json(r.sonuc(), sorguTablosu(s, Tablo::Fatura));
    });
    sunucu.isleyiciEkle("FaturaAltGetir", [&b](Cagri& c, Cevap& r) {
        hareketCarisi(b, c, c.tamsayi("idnosu"));
        // Uses the line formulas of FaturaGetir and sums the rounded values, so the footer adds up
        // to the lines. A change to the rounding belongs in both queries. One line with tutar 200
        // and net 171 at 20 % gives 200, 29, 171, 34.20 and 205.20. A movement without invoice
        // lines gives one row of zeros.
        Sorgu s(b.db(), R"(
            WITH t AS (SELECT ROUND(miktar * birimfiyat, 2) AS tutar,
                              ROUND(miktar * birimfiyat * (1 - indirim1 / 100.0) * (1 - indirim2 / 100.0), 2) AS net, kdv
                       FROM fatura_satirlari WHERE hareket = ?1)
            SELECT COALESCE(SUM(tutar), 0), COALESCE(SUM(tutar - net), 0), COALESCE(SUM(net), 0),
                   COALESCE(SUM(ROUND(net * kdv / 100.0, 2)), 0), COALESCE(SUM(net + ROUND(net * kdv / 100.0, 2)), 0) FROM t)");
        s.bagla(1, c.tamsayi("idnosu"));
        r.json(r.sonuc(), sorguTablosu(s, Tablo::FaturaAlti));
    });
    sunucu.isleyiciEkle("Tahsilat", [&b](Cagri& c, Cevap& r) {
        hareketCarisi(b, c, c.tamsayi("idnosu"));
        // The due date is tarih plus vade in days. The amount is whichever side is filled: alacak
        // if it is above 0, otherwise borc. A movement of another kind passes the check above but
        // matches no row here, so the table comes back empty.
        Sorgu s(
            b.db(),
            R"(SELECT tarih, turadi, cins, evrak, tarih + vade, CASE WHEN alacak > 0 THEN alacak ELSE borc END,
            'TL', 1.0, aciklama, 0.0, 'R' || idno, strftime('%H:%M', tarih + 2415018.5) FROM cari_hareketleri
            WHERE idno = ?1 AND turadi IN ('Tahsilat', 'Tediye'))");
        s.bagla(1, c.tamsayi("idnosu"));
        r.json(r.sonuc(), sorguTablosu(s, Tablo::Tahsilat));
    });

    sunucu.isleyiciEkle("CariAra", [&b](Cagri& c, Cevap& r) {
        const Kimlik& k = Erisim::gerekli(c);
        // Folded as the customers' search text is: letters, blanks and punctuation alike.
        const QString aranan = aramaBicimi(aramaMetni(c, 1));
        // An empty search text makes the first half of the condition true and lists every customer
        // in the caller's reach.
        r.json(r.sonuc(),
               carilerTablosu(b.db(), k, QStringLiteral("(?1 = '' OR c.arama LIKE ?2 ESCAPE '\\')"),
                              [&](Sorgu& s) {
                                  QString kacis;
                                  for (const QChar ch : aranan) {
                                      // %, _ and the backslash are special in LIKE with this
                                      // ESCAPE, so each gets a backslash in front and matches
                                      // itself: a_b is searched as %a\_b%. Without it an
                                      // underscore would match any character.
                                      if (ch == u'%' || ch == u'_' || ch == u'\\') kacis += u'\\';
                                      kacis += ch;
                                  }
                                  s.bagla(1, aranan).bagla(
                                      2, QStringLiteral("%") + kacis + QStringLiteral("%"));
                              }));
    });
    sunucu.isleyiciEkle("CariSepetVer", [&b](Cagri& c, Cevap& r) {
        const Kimlik& k = Erisim::gerekli(c);
        const int n = c.tamsayi("n");
        // 1 asks for customers with something in the basket, 2 to 7 for customers with an order at
        // that status code. The basket condition adds `?1 = 1` so that n has a place in both forms
        // and one binding serves them.
        if (n < 1 || n > 7)
            throw CagriHatasi(400, QStringLiteral("Geçersiz durum kodu: %1").arg(n));
        r.json(r.sonuc(),
               carilerTablosu(
                   b.db(), k,
                   n == 1 ? QStringLiteral(
                                "EXISTS (SELECT 1 FROM sepet WHERE carino = c.carino) AND ?1 = 1")
                          : QStringLiteral("EXISTS (SELECT 1 FROM siparisler WHERE carino = "
                                           "c.carino AND durum = ?1)"),
                   [&](Sorgu& s) { s.bagla(1, n); }));
    });
    sunucu.isleyiciEkle("SepetSayisi", [&b](Cagri& c, Cevap& r) {
        const Kimlik& k = Erisim::gerekli(c);
        // Counts customers with a filled basket, not basket lines: EXISTS counts a customer once
        // however many lines there are.
        Sorgu s(b.db(), QStringLiteral("SELECT COUNT(*) FROM cariler c WHERE %1 AND EXISTS (SELECT "
                                       "1 FROM sepet WHERE carino = c.carino)")
                            .arg(kapsam(k))
                            .toStdString());
        s.bagla(8, k.carino).bagla(9, k.saticino);
        // COUNT without GROUP BY yields a row even when nothing matches, so the return value needs
        // no test.
        s.adim();
        r.tamsayi(r.sonuc(), s.tamsayi(0));
    });
    sunucu.isleyiciEkle("TusSonuclariVer", [&b](Cagri& c, Cevap& r) {
        // Counted for the caller that the credentials name: the record may be a blank one.
        const Kimlik& k = Erisim::gerekli(c);
        // Returns a row just for statuses that occur. For the rest no setter is called, and the
        // field keeps the value TTusSonuclari starts with.
        Sorgu s(b.db(), QStringLiteral("SELECT o.durum, COUNT(*) FROM siparisler o JOIN cariler c "
                                       "ON c.carino = o.carino WHERE %1 GROUP BY o.durum")
                            .arg(kapsam(k))
                            .toStdString());
        s.bagla(8, k.carino).bagla(9, k.saticino);
        TTusSonuclari t;
        while (s.adim()) {
            const auto n = static_cast<qint32>(s.tamsayi(1));
            // These literals must stay in step with the SiparisDurumu codes used elsewhere. There
            // is no default, so orders at any other code are passed over.
            switch (s.tamsayi(0)) {
                case 2:
                    t.setAlindi(n);
                    break;
                case 3:
                    t.setOnaylandi(n);
                    break;
                case 4:
                    t.setGoruldu(n);
                    break;
                case 5:
                    t.setParcaliHazirlandi(n);
                    break;
                case 6:
                    t.setHazirlandi(n);
                    break;
                case 7:
                    t.setSevkEdildi(n);
                    break;
            }
        }
        r.json(r.sonuc(), nesneJson(&t));
    });

    sunucu.isleyiciEkle("BalonGetir", [&b](Cagri& c, Cevap& r) {
        const Kimlik& k = Erisim::gerekli(c);
        const qint64 carino = bilgiCarisi(b, c, 0);
        // The last column adds up the open quantities, whereas BalonGetir2 counts the open lines:
        // two lines with 5 and 3 left give 8 here and 2 there.
        Sorgu s(
            b.db(),
            R"(SELECT (SELECT COUNT(*) FROM sepet WHERE carino = ?1), (SELECT COUNT(*) FROM stoklar WHERE yeni > 0),
            CASE WHEN ?2 <> 0 THEN (SELECT COUNT(*) FROM stoklar WHERE kampfiyat > 0) ELSE 0 END, (SELECT COUNT(*) FROM duyurular),
            (SELECT COALESCE(SUM(l.kalan), 0) FROM siparis_satirlari l JOIN siparisler o ON o.idno = l.idno
             WHERE o.carino = ?1 AND l.kalan > 0 AND o.durum < 7))");
        // ?2 works as a switch: 0 makes the campaign count come out as 0 for roles from which
        // campaigns are hidden.
        s.bagla(1, carino).bagla(2, kampanyaGizliMi(k.tip) ? 0 : 1);
        r.json(r.sonuc(), sorguTablosu(s, Tablo::Sayaclar));
    });
    sunucu.isleyiciEkle("BalonGetir2", [&b](Cagri& c, Cevap& r) {
        const Kimlik& k = Erisim::gerekli(c);
        b.erisim.cariDenetle(c, c.tamsayi("carino"));
        Sorgu s(
            b.db(),
            R"(SELECT (SELECT COUNT(*) FROM sepet WHERE carino = ?1), (SELECT COUNT(*) FROM stoklar WHERE yeni > 0),
            CASE WHEN ?2 <> 0 THEN (SELECT COUNT(*) FROM stoklar WHERE kampfiyat > 0) ELSE 0 END, (SELECT COUNT(*) FROM duyurular),
            (SELECT COUNT(*) FROM siparis_satirlari l JOIN siparisler o ON o.idno = l.idno WHERE o.carino = ?1 AND l.kalan > 0 AND o.durum < 7),
            (SELECT COUNT(*) FROM belgeler))");
        s.bagla(1, c.tamsayi("carino")).bagla(2, kampanyaGizliMi(k.tip) ? 0 : 1);
        s.adim();
        // Columns count from 0 and the call's parameters from 1, so column i goes to parameter i +
        // 1. The bound of 6 must match the number of subqueries above.
        for (int i = 0; i < 6; ++i)
            r.tamsayi(i + 1, s.tamsayi(i));
        r.tamsayi(r.sonuc(), 1);
    });

    sunucu.isleyiciEkle("RaporGetir", [&b](Cagri& c, Cevap& r) {
        const Kimlik& k = Erisim::gerekli(c);
        const int raporno = c.tamsayi("raporno");
        const qint64 carino = c.tamsayi("carino");
        // 0 means that no single customer was named. Report 6 then covers everyone in the caller's
        // reach and report 7 falls back to the caller's own customer, so there is nothing to check
        // yet.
        if (carino != 0) b.erisim.cariDenetle(c, carino);
        const double t1 = c.ondalik("tarih1"), t2 = c.ondalik("tarih2");
        auto& db = b.db();
        std::string pdf;
        if (raporno == 6 && carino != 0) {
            // Report 6 for one customer: all movements up to and including the day tarih1. tarih2
            // is not used by either form of report 6.
            Sorgu s(
                db,
                R"(SELECT tarih, turadi, evrak, borc, alacak FROM cari_hareketleri WHERE carino = ?1 AND tarih < ?2 + 1 ORDER BY tarih, idno)");
            s.bagla(1, carino).bagla(2, t1);
            QList<QStringList> satirlar;
            double bakiye = 0;
            while (s.adim()) {
                // A running balance, which is why the rows must come in date order: a debit of 100
                // followed by a credit of 40 shows 100, then 60. The last value also becomes the
                // closing line of the document.
                bakiye += s.ondalik(3) - s.ondalik(4);
                satirlar.append({tarihMetni(s.ondalik(0)), s.qmetin(1), s.qmetin(2),
                                 tutarMetni(s.ondalik(3)), tutarMetni(s.ondalik(4)),
                                 tutarMetni(bakiye)});
            }
            pdf = pdfBelge(
                QStringLiteral("Cari Özeti — %1 tarihine kadar").arg(tarihMetni(t1)),
                {QStringLiteral("Tarih"), QStringLiteral("Tür"), QStringLiteral("Evrak"),
                 QStringLiteral("Borç"), QStringLiteral("Alacak"), QStringLiteral("Bakiye")},
                satirlar, QStringLiteral("Bakiye: %1 TL").arg(tutarMetni(bakiye)));
        } else if (raporno == 6) {
            // Receivables of every customer in reach, optionally of one salesperson by name.
            const QString satici = c.metin("saticiadi").trimmed();
            // A dot or an empty name means no filter. If the name is the caller's own (?2 = ?3),
            // the filter is dropped as well and kapsam alone sets the reach, so a salesperson's
            // own customer stays in even when assigned to someone else. HAVING leaves out
            // customers who owe nothing or are in credit.
            Sorgu s(
                db,
                QStringLiteral(
                    R"(SELECT c.carikod, c.cariadi, COALESCE(st.adi, ''), ROUND(SUM(h.borc - h.alacak), 2)
                FROM cariler c JOIN cari_hareketleri h ON h.carino = c.carino LEFT JOIN saticilar st ON st.sirano = c.saticino
                WHERE %1 AND h.tarih < ?1 + 1 AND (?2 = '.' OR ?2 = '' OR st.adi = ?2 OR ?2 = ?3)
                GROUP BY c.carino, st.adi HAVING SUM(h.borc - h.alacak) > 0 ORDER BY c.cariadi)")
                    .arg(kapsam(k))
                    .toStdString());
            s.bagla(1, t1).bagla(2, satici).bagla(3, k.adi).bagla(8, k.carino).bagla(9, k.saticino);
            QList<QStringList> satirlar;
            while (s.adim())
                satirlar.append({s.qmetin(0), s.qmetin(1), s.qmetin(2), tutarMetni(s.ondalik(3))});
            pdf = pdfBelge(QStringLiteral("Cari Toplu Alacak Vadeleri — %1").arg(tarihMetni(t1)),
                           {QStringLiteral("Cari Kod"), QStringLiteral("Cari Adı"),
                            QStringLiteral("Satıcı"), QStringLiteral("Alacak")},
                           satirlar);
        } else if (raporno == 7) {
            // The fallback to the caller's own customer is checked like a named one. The binding
            // below repeats the same choice, so change both together.
            b.erisim.cariDenetle(c, carino == 0 ? k.carino : carino);
            // Quantities and net amounts per stock item, largest amount first: ORDER BY 4 refers
            // to the fourth column. The sum is rounded once at the end, so it can differ by a few
            // kuruş from totals built of rounded lines.
            Sorgu s(
                db,
                R"(SELECT s.kod, s.adi, SUM(l.miktar), ROUND(SUM(l.miktar * l.birimfiyat * (1 - l.indirimorani1 / 100.0)), 2)
                FROM siparis_satirlari l JOIN siparisler o ON o.idno = l.idno JOIN stoklar s ON s.stokno = l.stokno
                WHERE o.carino = ?1 AND o.tarih >= ?2 AND o.tarih < ?3 + 1 GROUP BY s.stokno ORDER BY 4 DESC)");
            s.bagla(1, carino == 0 ? k.carino : carino).bagla(2, t1).bagla(3, t2);
            QList<QStringList> satirlar;
            while (s.adim())
                satirlar.append({s.qmetin(0), s.qmetin(1), QString::number(s.ondalik(2)),
                                 tutarMetni(s.ondalik(3))});
            pdf = pdfBelge(QStringLiteral("Cari Alış Satış Tablosu %1 – %2 (%3)")
                               .arg(tarihMetni(t1), tarihMetni(t2), c.metin("saticiadi")),
                           {QStringLiteral("Kod"), QStringLiteral("Açıklama"),
                            QStringLiteral("Miktar"), QStringLiteral("Tutar")},
                           satirlar);
        } else {
            throw CagriHatasi(404, QStringLiteral("Bilinmeyen rapor: %1").arg(raporno));
        }
        // The size has to be read before the next statement, since std::move gives the buffer
        // away.
        r.tamsayi(7, static_cast<qint64>(pdf.size()));
        r.akis(std::move(pdf));
    });

    // The two handlers below capture this by value, because the local no longer exists once
    // hesapMetotlari has returned.
    auto raporKapsami = [](const Kimlik& k) { return kapsam(k); };
    sunucu.isleyiciEkle("RaporAlinanSiparisler", [&b, raporKapsami](Cagri& c, Cevap& r) {
        const Kimlik& k = Erisim::gerekli(c);
        // The status text is joined in before arg replaces %1, so a status name containing such a
        // mark would be altered as well.
        const QString sql =
            QStringLiteral(R"(SELECT o.idno, o.tarih, c.carikod, c.cariadi, )") +
            QString::fromUtf8(kDurumlar) +
            QStringLiteral(R"(, (SELECT COUNT(*) FROM siparis_satirlari WHERE idno = o.idno)
                FROM siparisler o JOIN cariler c ON c.carino = o.carino WHERE %1 AND o.tarih >= ?1 AND o.tarih < ?2 + 1 ORDER BY o.tarih)");
        Sorgu s(b.db(), sql.arg(raporKapsami(k)).toStdString());
        // The numbers must match the placeholders: 1 and 2 are the period, with the last day
        // included by the + 1 in the SQL, and 8 and 9 belong to kapsam.
        s.bagla(1, c.ondalik("tarih1"))
            .bagla(2, c.ondalik("tarih2"))
            .bagla(8, k.carino)
            .bagla(9, k.saticino);
        r.json(r.sonuc(), sorguTablosu(s, Tablo::RaporSiparis));
    });
    sunucu.isleyiciEkle("RaporEnCokSatilanStoklar", [&b, raporKapsami](Cagri& c, Cevap& r) {
        const Kimlik& k = Erisim::gerekli(c);
        // Ranked by quantity ordered, not by amount, and cut off at 100 items. There is no
        // condition on durum, so orders at every status count.
        Sorgu s(b.db(), QStringLiteral(
                            R"(SELECT s.stokno, s.kod, s.adi, SUM(l.miktar) FROM siparis_satirlari l
                JOIN siparisler o ON o.idno = l.idno JOIN cariler c ON c.carino = o.carino JOIN stoklar s ON s.stokno = l.stokno
                WHERE %1 AND o.tarih >= ?1 AND o.tarih < ?2 + 1 GROUP BY s.stokno ORDER BY 4 DESC LIMIT 100)")
                            .arg(raporKapsami(k))
                            .toStdString());
        s.bagla(1, c.ondalik("tarih1"))
            .bagla(2, c.ondalik("tarih2"))
            .bagla(8, k.carino)
            .bagla(9, k.saticino);
        r.json(r.sonuc(), sorguTablosu(s, Tablo::RaporStok));
    });
}

}  // namespace velmora::appserver
