// The column lists of the server's table answers: each field once per answer, the header an
// answer declares, and the runs two answers share.
#include <QSet>
#include <QTest>

#include "bellektablo.h"
#include "sutunlar.h"

using namespace velmora;

// Checks the column lists from two sides: sutunTanimlari() for the name, type and size an answer's
// header declares, sutunlar() and sutunBul() for the titles and display settings of the same
// answers. The data rows pin a field by its position together with the answer's total count, so a
// column added, dropped or moved shows up here. The tests share no state and can run in any order.
// Declaring the metatype lets Tablo be a column of test data.
Q_DECLARE_METATYPE(velmora::Tablo)

class TstSutunlar : public QObject {
    Q_OBJECT
  private slots:
    // A field twice in one answer would leave the second unreachable by name.
    void herAlanBirKez() {
        // The cast relies on the enumerators of Tablo running from 0 to kTabloSayisi - 1 without
        // gaps.
        for (int i = 0; i < kTabloSayisi; ++i) {
            QSet<QByteArray> adlar;
            for (const Sutun& s : sutunlar(static_cast<Tablo>(i))) {
                // The field's name doubles as the failure text, so a failing run tells which one
                // is repeated.
                QVERIFY2(!adlar.contains(s.ad), s.ad);
                adlar.insert(s.ad);
            }
            // An empty list would pass the loop above without a single check.
            QVERIFY(!adlar.isEmpty());
        }
    }

    // Positions count from 0, so several rows hit an answer's last field: 50 of 51 in the cart, 33
    // of 34 in Parca, 62 of 63 in Fatura. In these rows only WideString fields carry a size; the
    // others declare 0.
    void cevapBasligi_data() {
        QTest::addColumn<Tablo>("tablo");
        QTest::addColumn<int>("sira");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<int>("dbxTuru");
        QTest::addColumn<int>("boyut");
        QTest::addColumn<int>("sutunSayisi");
        QTest::newRow("teslim: numara") << Tablo::Secenek << 0 << "SIRANO" << dbx::Int32 << 0 << 2;
        QTest::newRow("teslim: ad") << Tablo::Secenek << 1 << "ADI" << dbx::WideString << 60 << 2;
        QTest::newRow("kargo uyarısı")
            << Tablo::KargoFirmasi << 2 << "UYARI" << dbx::WideString << 250 << 3;
        QTest::newRow("duyuru resmi") << Tablo::Duyuru << 2 << "RESIM" << dbx::BinaryBlob << 0 << 4;
        QTest::newRow("ekstre tarihi") << Tablo::Ekstre << 1 << "TARIH" << dbx::DateTime << 0 << 11;
        QTest::newRow("ekstre borç/alacak")
            << Tablo::Ekstre << 8 << "D" << dbx::WideString << 1 << 11;
        QTest::newRow("sepet: seçim") << Tablo::Sepet << 0 << "SEC" << dbx::Int32 << 0 << 51;
        QTest::newRow("sepet: satırın ilki")
            << Tablo::Sepet << 1 << "VERILISTARIHI" << dbx::DateTime << 0 << 51;
        QTest::newRow("sepet: kampanya") << Tablo::Sepet << 50 << "K" << dbx::Int32 << 0 << 51;
        QTest::newRow("sipariş satırı: stok adı")
            << Tablo::SiparisSatiri << 10 << "STOKADI" << dbx::WideString << 120 << 57;
        QTest::newRow("sipariş satırı: teslim")
            << Tablo::SiparisSatiri << 47 << "TESLIM" << dbx::WideString << 60 << 57;
        QTest::newRow("parça: kod") << Tablo::Parca << 33 << "KOD" << dbx::WideString << 60 << 34;
        // Position 34 is just past the end of a Parca answer, which has 34 fields and no
        // ESKIFIYAT.
        QTest::newRow("kampanya: eski fiyat")
            << Tablo::KampanyaParca << 34 << "ESKIFIYAT" << dbx::Double << 0 << 36;
        QTest::newRow("kampanya: maliyet")
            << Tablo::KampanyaParca << 35 << "MALIYET" << dbx::WideString << 60 << 36;
        QTest::newRow("tahsilat açıklaması")
            << Tablo::Tahsilat << 8 << "Açıklama" << dbx::WideString << 250 << 12;
        QTest::newRow("sipariş notu")
            << Tablo::Siparis << 16 << "VERENINNOTU" << dbx::WideString << 500 << 19;
        QTest::newRow("fatura: son") << Tablo::Fatura << 62 << "IDNO" << dbx::Int32 << 0 << 63;
    }
    void cevapBasligi() {
        QFETCH(Tablo, tablo);
        QFETCH(int, sira);
        QFETCH(QString, ad);
        QFETCH(int, dbxTuru);
        QFETCH(int, boyut);
        QFETCH(int, sutunSayisi);
        const auto t = sutunTanimlari(tablo);
        // The count comes first because a failed QCOMPARE leaves the function: a list that is too
        // short then fails here instead of being indexed past its end.
        QCOMPARE(int(t.size()), sutunSayisi);
        QCOMPARE(t[std::size_t(sira)].ad, ad);
        QCOMPARE(t[std::size_t(sira)].dbxTuru, dbxTuru);
        QCOMPARE(t[std::size_t(sira)].boyut, boyut);
    }

    // The cart's lines and an order's lines are the same run of fields, shown alike; what
    // follows the run differs (the cart's stock state, the order's deliveries).
    void sepetVeSiparisSatiriAyniSira() {
        const auto sepet = sutunlar(Tablo::Sepet), satir = sutunlar(Tablo::SiparisSatiri);
        // The cart has SEC in front, so its field i + 1 pairs with the order line's field i:
        // sepet[1] with satir[0] at the start, sepet[47] with satir[46] at the end.
        for (std::size_t i = 0; i < 47; ++i) {
            QCOMPARE(QByteArray(sepet[i + 1].ad), QByteArray(satir[i].ad));
            QCOMPARE(QByteArray(sepet[i + 1].baslik), QByteArray(satir[i].baslik));
        }
        QCOMPARE(QByteArray(satir[46].ad), QByteArray("PKOD"));
        QCOMPARE(QByteArray(sepet[48].ad), QByteArray("DURUM"));
        // KALAN is in both answers under different titles, so it has to stay outside the shared
        // run, where titles must match.
        QCOMPARE(QByteArray(sutunBul(Tablo::Sepet, "KALAN")->baslik), QByteArray("Kalan"));
        QCOMPARE(QByteArray(sutunBul(Tablo::SiparisSatiri, "KALAN")->baslik),
                 QByteArray("Kalan Bakiye"));
    }

    void sutunAdiyla() {
        const Sutun* s = sutunBul(Tablo::Parca, "KDVDAHIL");
        QVERIFY(s);
        QCOMPARE(QByteArray(s->baslik), QByteArray("KDV Dahil Fiyat"));
        QVERIFY(s->tip == AlanTuru::Ondalik && s->tur == GosterimTuru::Sayi);
        QVERIFY(s->gorunur && s->sunulur);
        QCOMPARE(s->agirlik, 2);
        // The lookup is per answer: a name known only to another answer gives a null pointer.
        QCOMPARE(sutunBul(Tablo::Parca, "ESKIFIYAT"), nullptr);
        QVERIFY(sutunBul(Tablo::KampanyaParca, "ESKIFIYAT"));
        // A whole number shown as a yes/no icon.
        const Sutun* resim = sutunBul(Tablo::Parca, "RESIM");
        QVERIFY(resim->tip == AlanTuru::Tamsayi && resim->tur == GosterimTuru::EvetHayir);
    }
};

QTEST_APPLESS_MAIN(TstSutunlar)
#include "tst_sutunlar.moc"
