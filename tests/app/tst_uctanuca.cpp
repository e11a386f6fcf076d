// Through the real windows against the reference server: log in, search, open a part,
// add it, and find the line in the server's cart.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "Unit1.h"
#include "girisformu.h"
#include "girismantigi.h"
#include "izgara.h"
#include "kimlik.h"
#include "mesaj.h"
#include "proxim.h"
#include "referanssunucu.h"
#include "sekmeler.h"
#include "stokayarinti.h"
#include "stoksekmesi.h"

using namespace velmora;

namespace {
// Acts on the first visible window of type W as soon as it is up (a modal loop is running).
template <class W>
void acilincaYap(std::function<void(W*)> yap, int kalan = 200) {
    QTimer::singleShot(25, [yap, kalan] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<W*>(w); p && p->isVisible()) return yap(p);
        if (kalan > 0) acilincaYap<W>(yap, kalan - 1);
    });
}
}  // namespace

class TstUctanUca : public QObject {
    Q_OBJECT
  private slots:
    void aramadanSepete() {
        QTemporaryDir d;
        // Settings of its own: the login tests running beside it write theirs too.
        qputenv("HOME", d.path().toUtf8());
        QStandardPaths::setTestModeEnabled(true);
        appserver::ReferansAyarlari a;
        a.ag.port = 0;
        a.veritabani = d.filePath(QStringLiteral("uctanuca.db")).toStdString();
        a.parcaSayisi = 2000;
        appserver::ReferansSunucu sunucu(a);
        const int port = sunucu.sunucu().bagla();
        sunucu.sunucu().arkaPlanda();
        QDir().mkpath(d.filePath(QStringLiteral("kok/sys/block/sda/device")));
        QFile seri(d.filePath(QStringLiteral("kok/sys/block/sda/device/serial")));
        QVERIFY(seri.open(QIODevice::WriteOnly));
        seri.write("WS-MUSTERI");
        seri.close();
        setKimlikKoku(d.filePath(QStringLiteral("kok")));
        yapilandirma().sunucuGenel = QStringLiteral("127.0.0.1");
        yapilandirma().sunucuYerel = QStringLiteral("127.0.0.1");
        yapilandirma().port = QString::number(port);
        yapilandirma().ipAdresi = QStringLiteral("http://127.0.0.1:%1/").arg(port);
        QStringList mesajlar;
        setMesajYanitlayici([&](const MesajIstegi& m) {
            mesajlar << m.metin;
            return int(mrTamam);
        });

        TForm1 pencere(true);
        // The login window, answered as a user would.
        acilincaYap<Tgirisform>([](Tgirisform* giris) {
            giris->adi->setText(QStringLiteral("MUSTERI"));
            giris->sifre->setText(QStringLiteral("1234"));
            QTest::keyClick(giris->sifre, Qt::Key_Return);
        });
        QVERIFY(pencere.GirisYap());
        pencere.resize(1300, 800);
        pencere.show();
        QCOMPARE(pencere.sbilgi.ADI(), QStringLiteral("MUSTERI"));

        // Search.
        QSignalSpy bitti(pencere.stokSekmesi, &StokSekmesi::aramaBitti);
        pencere.araedit->setFocus();
        QTest::keyClicks(pencere.araedit, QStringLiteral("fren"));
        QCOMPARE(pencere.araedit->text(), QStringLiteral("FREN"));
        QTest::keyClick(pencere.araedit, Qt::Key_Return);
        QVERIFY(bitti.wait(10000));
        QCOMPARE(bitti[0][0].toBool(), false);
        IzgaraGorunumu* izgara = pencere.stokSekmesi->cxGrid1;
        QVERIFY(izgara->model()->rowCount() > 0);
        QVERIFY(pencere.sPageControl1->baslik(pencere.sstoklistesi)
                    .endsWith(QStringLiteral("=Stok Listesi")));

        // Open the first part and add three of it.
        izgara->setCurrentIndex(izgara->model()->index(0, 6));
        const int stokno =
            pencere.stok.tamsayi(izgara->odakliSatir(), pencere.stok.sutunBul(u"STOK_STOKNO"));
        acilincaYap<Tstokayarinti>([](Tstokayarinti* d) {
            d->adet->setValue(3);
            QTest::mouseClick(d->ParcaliTus1, Qt::LeftButton);
        });
        pencere.stokSekmesi->sepeteEkle();
        QVERIFY(mesajlar.isEmpty());

        // The server's cart holds the line.
        SunucuBaglantisi b;
        b.Params = pencere.bagc.Params;
        b.Open();
        TServerMethods1Client vekil(b);
        BellekTablo sepet;
        TabloOkuyucu o = vekil.SepetVer(pencere.sbilgi.CARINO());
        TabloKopyala(o, sepet);
        int bulunan = -1;
        for (int r = 0; r < sepet.satirSayisi(); ++r)
            if (sepet.tamsayi(r, sepet.sutunBul(u"STOKNO")) == stokno) bulunan = r;
        QVERIFY(bulunan >= 0);
        QCOMPARE(sepet.ondalik(bulunan, sepet.sutunBul(u"MIKTAR")), 3.0);
        // The cart tab's badge counts the server's lines.
        QCOMPARE(pencere.sPageControl1->baslik(pencere.ssepet),
                 QString::number(sepet.satirSayisi()) + QStringLiteral("=Sepet"));
        QCOMPARE(pencere.sepet.satirSayisi(), sepet.satirSayisi());
        setMesajYanitlayici({});
        b.Close();
        sunucu.sunucu().durdur();
    }
};

QTEST_MAIN(TstUctanUca)
#include "tst_uctanuca.moc"
