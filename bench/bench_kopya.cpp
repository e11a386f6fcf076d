// "Siparişi Sepete Kopyala" of a 200-line order on the demo catalogue: the time from the
// menu item to the summary, and the longest stall of the user-interface thread meanwhile.
// Beside it, the floor: 200 bare SepetEkle calls in a row through the protocol on one
// connection (the adds alone, without looking the parts up or reloading the cart).
//
//   build/bench/bench_kopya
#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cstdio>

#include "arayuzolcumu.h"
#include "baglanti.h"
#include "hizmetler.h"
#include "mesaj.h"
#include "olcum.h"
#include "oncekisekmesi.h"
#include "ortam.h"
#include "oturum.h"
#include "proxim.h"
#include "referanssunucu.h"
#include "sekmeyukleme.h"
#include "sepetsekmesi.h"
#include "veritabani.h"
#include "yerelbaglanti.h"

using namespace velmora;
using namespace velmora::appserver;

namespace {
constexpr int kSatir = 200;
constexpr int kTur = 5;  // measured rounds of each; the medians count

// An order of customer 2 with 200 lines of 200 parts in stock; its number.
qint64 siparisKur(const std::string& veritabani) {
    Veritabani db(veritabani);
    // The order and its lines go in as one transaction, committed by onayla once both are written.
    Islem islem(db);
    // RETURNING hands back the new order's number, which the lines below refer to.
    const qint64 idno =
        Sorgu(
            db,
            "INSERT INTO siparisler (carino, tarih, teslimid, kargoid, kargofirmaid, verenid, "
            "durum, verennotu, alannotu, saticinotu) VALUES (2, 46300, 1, 1, 1, 2, 2, '', '', '') "
            "RETURNING idno")
            .eklenenAnahtar();
    // Copies the first parts in stock straight from the catalogue: two ordered, none delivered,
    // two remaining, at list price without discount. With fewer than ?2 such parts the order would
    // be shorter.
    Sorgu s(db,
            "INSERT INTO siparis_satirlari (idno, stokno, miktar, teslimedilen, kalan, kdv, "
            "ilkfiyat, birimfiyat, indirimorani1, kampanyali) SELECT ?1, stokno, 2, 0, 2, kdv, "
            "listefiyat, listefiyat, 0, 0 FROM stoklar WHERE durum > 0 ORDER BY stokno LIMIT ?2");
    s.bagla(1, idno).bagla(2, kSatir).calistir();
    islem.onayla();
    return idno;
}

// Empties customer 2's cart directly in the database, past the server and the window. A cart
// already loaded in the window does not change until it is fetched again.
void sepetiBosalt(const std::string& veritabani) {
    Veritabani db(veritabani);
    Sorgu(db, "DELETE FROM sepet WHERE carino = 2").calistir();
}
}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dizin;
    ReferansAyarlari a;
    a.veritabani = dizin.filePath(QStringLiteral("demo.db")).toStdString();
    a.parcaSayisi = 20000;
    a.ag.port = 0;
    ReferansSunucu sunucu(a);
    const int port = sunucu.sunucu().bagla();
    sunucu.sunucu().arkaPlanda();
    const qint64 idno = siparisKur(a.veritabani);
    ortamiDegistir()->mesaj = [](const MesajIstegi&) { return int(mrTamam); };

    Oturum oturum;
    yerelBaglantiKur(oturum.bagc, port, QStringLiteral("MUSTERI"));
    oturum.sbilgi.setCARINO(2);
    oturum.sbilgi.setADI(QStringLiteral("MUSTERI"));
    oturum.sbilgi.setSirano(2);

    // The floor: the 200 parts added one after another on one connection. Its rounds take
    // turns with the reorder's, so that a slower moment of the machine falls on both alike.
    std::vector<qint64> stoknolar;
    {
        Veritabani db(a.veritabani);
        Sorgu s(db, "SELECT stokno FROM siparis_satirlari WHERE idno = ?1 ORDER BY sirano");
        s.bagla(1, idno);
        while (s.adim())
            stoknolar.push_back(s.tamsayi(0));
    }
    SunucuBaglantisi b;
    yerelBaglantiKur(b, port, QStringLiteral("MUSTERI"));
    b.Open();
    TServerMethods1Client v(b);
    const auto tabanTuru = [&] {
        sepetiBosalt(a.veritabani);
        const auto bas = olcum::Saat::now();
        for (const qint64 stokno : stoknolar)
            v.SepetEkle(oturum.sbilgi.kopya(), 2, static_cast<qint32>(stokno), {}, {}, 2, 20, 10, 0,
                        2, 0);
        return olcum::gecenMs(bas);
    };

    QWidget pencere;
    AlanHizmetleri hizmetler;
    auto* oncekiSayfa = new QWidget(&pencere);
    auto* sepetSayfa = new QWidget(&pencere);
    OncekiSekmesi onceki(sekmeOrtami(&pencere, oncekiSayfa, &oturum, &hizmetler));
    SepetSekmesi sepet(sekmeOrtami(&pencere, sepetSayfa, &oturum, &hizmetler));
    pencere.resize(1300, 700);
    pencere.show();
    {
        QSignalSpy yuklendi(onceki.yukleme, &SekmeYukleme::bitti);
        onceki.goster();
        if (!yuklendi.wait(30000)) return 1;
    }
    std::vector<double> sureler, turlar;
    qint64 takilma = 0;
    QString ozet;
    for (int tur = 0; tur < 1 + kTur; ++tur) {  // a warm-up round, then the measured ones
        const double tabanMs = tabanTuru();
        sepetiBosalt(a.veritabani);
        {
            // The cart as the user had it before: loaded and empty.
            QSignalSpy yuklendi(sepet.yukleme, &SekmeYukleme::bitti);
            sepet.SepetiAl();
            if (!yuklendi.wait(30000)) return 1;
        }
        if (!onceki.cxGrid3->odaklaDeger(u"IDNO", idno)) return 1;
        QSignalSpy bitti(&onceki, &OncekiSekmesi::kopyalamaBitti);
        TakilmaOlcer olcer;
        olcer.baslat();
        const auto bas = olcum::Saat::now();
        onceki.SepeteKopyalaClick();
        if (!bitti.wait(120000)) return 1;
        const double ms = olcum::gecenMs(bas);
        const qint64 durma = olcer.durdur();
        if (tur == 0) continue;
        turlar.push_back(tabanMs);
        sureler.push_back(ms);
        takilma = std::max(takilma, durma);
        ozet = bitti.first().first().toString();
    }
    b.Close();
    const double taban = olcum::yuzdelik(turlar, 50);
    const double sure = olcum::yuzdelik(sureler, 50);
    std::printf(
        "\nreorder of a %d-line order: %.0f ms to its summary (median of 5), longest stall %lld "
        "ms; "
        "%d bare SepetEkle calls in a row %.0f ms (median of 5)\n%s\n",
        kSatir, sure, static_cast<long long>(takilma), kSatir, taban,
        qPrintable(ozet.section(u'\n', 0, 0)));
    olcum::tabloSatiri("reorder of a 200-line order, to its summary", olcum::bicim("%.0f ms", sure),
                       olcum::bicim("%.0f ms bare SepetEkle x 200", taban),
                       olcum::bicim("%.2f", sure / taban), "<= 1.3", sure / taban <= 1.3);
    olcum::tabloSatiri("reorder, longest stall meanwhile",
                       olcum::bicim("%lld ms", static_cast<long long>(takilma)), "-", "-",
                       "< 50 ms", takilma < 50);
    sunucu.sunucu().durdur();
    return 0;
}
