// Transfer records: defaults, copies and the marshalled JSON form.
#include <simdjson.h>

#include <QTest>
#include <bit>
#include <cmath>

#include "baglantiu.h"
#include "degerler.h"
#include "jsonyazici.h"
#include "mobilstokunit.h"

using namespace velmora;

namespace {
// Gives every field of a record a distinct non-default value.
struct Doldurucu {
    // Runs on from field to field, and into nested records too, so two mixed-up fields of one type
    // show as a difference. A bool is the exception, having only two values.
    int n = 1;
    void operator()(const char*, QString& v) {
        // Turkish letters, a quote, a backslash and a line break make the text depend on both
        // UTF-8 and JSON escaping in the round trip.
        v = QStringLiteral("değer-%1-ĞÜŞİÖÇ\"\\\n").arg(n++);
    }
    void operator()(const char*, qint32& v) { v = 1000 + n++; }
    // Starts above 5,000,000,000, which doesn't fit in 32 bits, so a narrowing on the way would
    // show.
    void operator()(const char*, qint64& v) { v = 5000000000LL + n++; }
    // A quarter is exact in binary, so values such as 1.25 come back without rounding.
    void operator()(const char*, double& v) { v = n++ + 0.25; }
    // Flipped instead of set, so the field differs from its default whichever that is.
    void operator()(const char*, bool& v) { v = !v, ++n; }
    void operator()(const char*, QDate& v) { v = QDate(2026, 1, 1).addDays(n++); }
    template <class O>
    void operator()(const char*, std::vector<O>& v) {
        // Two elements, filled by this same visitor, let a swap or a lost element show.
        v.resize(2);
        for (auto& o : v)
            o.alanlariGez(*this);
    }
};

// Collects field names in the order alanlariGez visits them; the values are ignored, so it takes
// fields of any type.
struct AlanSayaci {
    QStringList adlar;
    template <class T>
    void operator()(const char* ad, const T&) {
        adlar << QString::fromLatin1(ad);
    }
};

// Starts a new Doldurucu on each call, so two records of the same class come out equal.
template <class K>
K dolu() {
    K k;
    k.alanlariGez(Doldurucu{});
    return k;
}

// Writes a filled record as JSON, reads it back and compares. The class name goes into the failure
// message because one test slot calls this for many classes. A failed check returns from this
// helper only, and the slot goes on with the next class.
template <class K>
void gidisDonus() {
    const K k = dolu<K>();
    const auto geri = nesneOku<K>(nesneJson(&k));
    // The pointer has to be checked before it is followed, since nesneOku can return an empty one.
    QVERIFY(geri);
    QVERIFY2(*geri == k, K::kSinifAdi);
}
}  // namespace

class TstKayitlar : public QObject {
    Q_OBJECT
  private slots:
    // These defaults matter beyond construction: a field that is missing or null in the JSON keeps
    // them, as bosVeEksikAlanlar shows.
    void varsayilanlar() {
        const TMobilStok s;
        QCOMPARE(s.Birim(), QStringLiteral("ADET"));
        QCOMPARE(s.KDV(), 18.0);
        QCOMPARE(s.StokNo(), 0);
        QCOMPARE(s.Fiyat(), 0.0);
        QVERIFY(s.Adi().isEmpty());

        const TSonucBilgisi b;
        QCOMPARE(b.MusteriTipi(), 1);
        QCOMPARE(b.Version(), 1);
        QCOMPARE(b.AKTIF(), 0);
        QVERIFY(!b.Varmi());
        QVERIFY(b.BILGISAYARID().isEmpty());

        const TMobilSepet sepet;
        // 30.12.1899 is day zero of the date numbers, the date that 0.0 stands for in
        // tarihSayilari.
        QCOMPARE(sepet.TARIH(), QDate(1899, 12, 30));
        QCOMPARE(sepet.SEC(), 0);
        QCOMPARE(TTusSonuclari().Goruldu(), 0);
    }

    // The visiting order is also the order of the fields in the JSON, so a field added, dropped or
    // moved shows up here as a changed count or name.
    void alanSirasi() {
        AlanSayaci stok;
        TMobilStok().alanlariGez(stok);
        QCOMPARE(stok.adlar.size(), 35);
        QCOMPARE(stok.adlar.first(), QStringLiteral("FStokNo"));
        // With 35 names, mid(31) gives the last four, at indexes 31 to 34.
        QCOMPARE(stok.adlar.mid(31), (QStringList{"FPKod", "FDpKod", "FAdi", "FFiyat"}));

        AlanSayaci sepet;
        TMobilSepet().alanlariGez(sepet);
        QCOMPARE(sepet.adlar.size(), 53);
        QCOMPARE(sepet.adlar.first(), QStringLiteral("FKARGOID"));
        QCOMPARE(sepet.adlar.at(21), QStringLiteral("FOEM2"));
        QCOMPARE(sepet.adlar.at(22), QStringLiteral("FOEM3"));
        QCOMPARE(sepet.adlar.last(), QStringLiteral("FResim"));

        AlanSayaci giris;
        TSonucBilgisi().alanlariGez(giris);
        QCOMPARE(giris.adlar.size(), 20);
        QCOMPARE(giris.adlar.at(11), QStringLiteral("Fcarikod"));

        AlanSayaci cari;
        TMobilCariBilgisi().alanlariGez(cari);
        QCOMPARE(cari.adlar.size(), 30);
    }

    void kopyalaHerAlani() {
        const TMobilStok kaynak = dolu<TMobilStok>();
        TMobilStok hedef;
        hedef.Kopyala(kaynak);
        QCOMPARE(hedef.PKod(), kaynak.PKod());
        QCOMPARE(hedef.DpKod(), kaynak.DpKod());
        QCOMPARE(hedef.Adi(), kaynak.Adi());
        QCOMPARE(hedef.Fiyat(), kaynak.Fiyat());
        QVERIFY(hedef == kaynak);
        // Compared with a default record as well, since an equality that holds for any pair would
        // pass the line above.
        QVERIFY(!(hedef == TMobilStok()));

        const TSonucBilgisi b = dolu<TSonucBilgisi>();
        auto kopya = b.kopya();
        QVERIFY(*kopya == b);
        kopya->setADI(QStringLiteral("BAŞKA"));
        QVERIFY(b.ADI() != kopya->ADI());  // strings are copied by value
    }

    void jsonBicimi() {
        TSonucBilgisi b;
        b.setBILGISAYARID(QStringLiteral("ABC-123"));
        b.setCARINO(42);
        b.setVarmi(true);
        const std::string j = nesneJson(&b);
        QVERIFY2(
            j.starts_with(
                R"({"type":"baglantiu.TSonucBilgisi","id":1,"fields":{"FBILGISAYARID":"ABC-123",)"),
            j.c_str());
        QVERIFY(j.find(R"("FCARINO":42)") != std::string::npos);
        QVERIFY(j.find(R"("FVarmi":true)") != std::string::npos);
        // Neither field was set above, so this also shows that fields at their default are written
        // out.
        QVERIFY(j.ends_with(R"("FMusteriTipi":1,"FVersion":1}})"));
        // A null pointer is written as JSON null, which nesneOku turns back into an empty pointer.
        QCOMPARE(nesneJson<TSonucBilgisi>(nullptr), std::string("null"));
    }

    void gidisDonusHerKayit() {
        gidisDonus<TSonucBilgisi>();
        gidisDonus<TSiparisDipAyrinti>();
        gidisDonus<TTusSonuclari>();
        gidisDonus<TMobilStok>();
        gidisDonus<TMobilStoklar>();
        gidisDonus<TMobilSepet>();
        gidisDonus<TMobilSepetler>();
        gidisDonus<TMobilCariBilgisi>();
        gidisDonus<TAcilisEkran>();
        gidisDonus<TAcilisEkranlar>();
        gidisDonus<TAcilisEkranlariki>();
    }

    // Numbers are given from the outside in: the holder gets 1 and its two elements 2 and 3,
    // running on across the nesting within one document.
    void icIceNesnelerinNumaralari() {
        TAcilisEkranlariki e;
        e.FEkranlar.resize(2);
        const std::string j = nesneJson(&e);
        QVERIFY(j.find(R"("type":"mobilstokunit.TAcilisEkranlariki","id":1)") != std::string::npos);
        QVERIFY(j.find(R"("type":"mobilstokunit.TAcilisEkran","id":2)") != std::string::npos);
        QVERIFY(j.find(R"("type":"mobilstokunit.TAcilisEkran","id":3)") != std::string::npos);
    }

    void bosVeEksikAlanlar() {
        QVERIFY(!nesneOku<TSiparisDipAyrinti>("null"));
        // A missing member keeps the default; a null member too.
        const auto s = nesneOku<TMobilStok>(
            R"({"type":"mobilstokunit.TMobilStok","id":1,"fields":{"FStokNo":7,"FBirim":null}})");
        QCOMPARE(s->StokNo(), 7);
        QCOMPARE(s->Birim(), QStringLiteral("ADET"));
        QCOMPARE(s->KDV(), 18.0);
    }

    void bozukNesneler_data() {
        QTest::addColumn<QString>("json");
        // A sound record, but of another class than the one asked for, so the type name has to be
        // checked.
        QTest::newRow("başka sınıf") << R"({"type":"baglantiu.TTusSonuclari","id":1,"fields":{}})";
        QTest::newRow("alanlar yok") << R"({"type":"mobilstokunit.TMobilStok","id":1})";
        QTest::newRow("yanlış tür")
            << R"({"type":"mobilstokunit.TMobilStok","id":1,"fields":{"FStokNo":"7"}})";
        // 7.5 must be refused, not cut down to 7.
        QTest::newRow("kesirli tamsayı")
            << R"({"type":"mobilstokunit.TMobilStok","id":1,"fields":{"FStokNo":7.5}})";
        // 4294967296 is 2^32: cut to its low 32 bits it would pass as 0.
        QTest::newRow("taşan tamsayı")
            << R"({"type":"mobilstokunit.TMobilStok","id":1,"fields":{"FStokNo":4294967296}})";
        QTest::newRow("dizi") << "[1,2]";
        // Text that isn't even JSON has to surface as the same SunucuHatasi, so a caller has one
        // exception to catch.
        QTest::newRow("yarım") << R"({"type":"mobilstokunit.TMobilStok",)";
    }
    void bozukNesneler() {
        QFETCH(QString, json);
        // Holds the UTF-8 bytes for as long as the string_view below points at them.
        const QByteArray u = json.toUtf8();
        QVERIFY_THROWS_EXCEPTION(SunucuHatasi,
                                 nesneOku<TMobilStok>(std::string_view(u.constData(), u.size())));
    }

    // 46323643 days lie far past the ten million that tarihOlmayanSayilar already finds too many,
    // so no date can be made from this number.
    void tarihDisiAlanReddedilir() {
        // Read as an empty date it would be written back as 30.12.1899.
        QVERIFY_THROWS_EXCEPTION(
            SunucuHatasi,
            nesneOku<TMobilSepet>(
                R"({"type":"mobilstokunit.TMobilSepet","id":1,"fields":{"FTARIH":46323643.19}})"));
    }

    // Every finite double written as JSON reads back as itself, large whole numbers too.
    void sayilarGeriOkunur_data() {
        QTest::addColumn<double>("sayi");
        QTest::newRow("0.1") << 0.1;
        // Minus zero equals zero when compared, so the check holds even if the sign is not
        // written.
        QTest::newRow("-0, 0 olarak") << -0.0;
        QTest::newRow("en küçük") << 5e-324;
        QTest::newRow("en büyük") << 1.7976931348623157e308;
        // One more than the largest signed 64-bit integer; the next row is one more than the
        // largest unsigned one.
        QTest::newRow("2^63") << 9223372036854775808.0;
        QTest::newRow("2^64") << 18446744073709551616.0;
        QTest::newRow("1e21") << 1e21;
        // Sets the bits directly, so no decimal literal is rounded on the way. The exponent bits
        // 0x444 are 1092, less the bias 1023 makes 69, so the value lies between 2^69 and 2^70,
        // past any 64-bit integer.
        QTest::newRow("17 hane, 22 rakam") << std::bit_cast<double>(0x4444444444444444ULL);
        QTest::newRow("eksi 17 hane") << -std::bit_cast<double>(0x4444444444444444ULL);
    }
    void sayilarGeriOkunur() {
        QFETCH(double, sayi);
        JsonYazici j;
        j.ondalik(sayi);
        simdjson::dom::parser p;
        simdjson::dom::element e;
        QVERIFY2(!p.parse(j.metin()).get(e), j.metin().c_str());
        // simdjson types a number by how it is spelled and how large it is: a whole number without
        // point or exponent comes back as an integer, so all three kinds have to be brought to
        // double.
        const double geri = e.type() == simdjson::dom::element_type::INT64    ? double(int64_t(e))
                            : e.type() == simdjson::dom::element_type::UINT64 ? double(uint64_t(e))
                                                                              : double(e);
        QCOMPARE(geri, sayi);
    }

    void tarihSayilari_data() {
        QTest::addColumn<double>("gun");
        QTest::addColumn<QDateTime>("tarih");
        QTest::newRow("sıfır") << 0.0 << QDateTime(QDate(1899, 12, 30), QTime(0, 0));
        QTest::newRow("öğlen") << 46000.5 << QDateTime(QDate(2025, 12, 9), QTime(12, 0));
        // For a negative number only the whole part counts backwards: -1 gives 29.12.1899, and the
        // .25 is still added forwards as 06:00.
        QTest::newRow("önce") << -1.25 << QDateTime(QDate(1899, 12, 29), QTime(6, 0));
    }
    void tarihSayilari() {
        QFETCH(double, gun);
        QFETCH(QDateTime, tarih);
        QCOMPARE(sayidanTarihSaat(gun), tarih);
        QCOMPARE(tarihSaatSayisi(tarih), gun);
    }

    void tarihSayisiDuzeltilir_data() {
        QTest::addColumn<double>("gun");
        QTest::newRow("sıfır") << 0.0;
        QTest::newRow("öğlen") << 46000.5;
        QTest::newRow("önce") << -1.25;
        // There is no whole day here to carry the minus sign, which makes it a case of its own.
        QTest::newRow("sıfırdan hemen önce") << -0.25;
        // The fraction comes to about 10,666,666.57 milliseconds, so it has to be rounded to a
        // whole one.
        QTest::newRow("milisaniyenin altı") << 46000.123456789;
        // The fraction is 86,399,999.99 milliseconds, which rounds to the full 86,400,000 of a
        // day.
        QTest::newRow("gün sonuna yuvarlanır") << 46000.9999999999;
        QTest::newRow("önce, gün sonuna yuvarlanır") << -3.9999999999;
        QTest::newRow("uzak gelecek") << 9e6 + 0.75;
    }
    void tarihSayisiDuzeltilir() {
        // The export's shortcut gives what the way through a date gives.
        QFETCH(double, gun);
        QCOMPARE(tarihSayisiDuzelt(gun), tarihSaatSayisi(sayidanTarihSaat(gun)));
    }

    void tarihOlmayanSayilar_data() {
        QTest::addColumn<double>("gun");
        QTest::newRow("1e300") << 1e300;
        QTest::newRow("-1e300") << -1e300;
        // 9.3e18 is above 2^63, about 9.22e18, so converting it to a 64-bit integer would be
        // undefined; the range has to be checked on the double.
        QTest::newRow("2^63 gün") << 9.3e18;
        QTest::newRow("on milyon gün sonrası") << 1e7 + 1;
        QTest::newRow("NaN") << qQNaN();
        QTest::newRow("sonsuz") << qInf();
    }
    void tarihOlmayanSayilar() {
        // A server number that can be no date gives an empty one, with no undefined cast.
        QFETCH(double, gun);
        QVERIFY(!sayidanTarihSaat(gun).isValid());
        QVERIFY(!sayidanTarih(gun).isValid());
        // NaN is not equal even to itself, so it is tested with isnan.
        QVERIFY(std::isnan(tarihSayisiDuzelt(gun)));
        // Inside the range a far date still is one.
        QVERIFY(sayidanTarih(9e6).isValid());
    }
};

QTEST_GUILESS_MAIN(TstKayitlar)
#include "tst_kayitlar.moc"
