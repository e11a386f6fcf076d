/*
 * Takes snapshots of the login state and runs server calls on them, turning errors into results
 * the caller can show. A step started through OturumdaCalistir copies the state on the calling
 * thread, then AnliktaCalistir passes the copy to a worker and the ending to a completion. Inside
 * such a step, SunucudaCalistir opens and closes the connection around AcikBaglantidaCalistir,
 * which makes a proxy and leaves the call to VekildeCalistir. A stamp raised with each customer
 * change lets late results be recognised as outdated.
 */
#include "oturum.h"

#include <QPointer>

#include "arkaplan.h"
#include "proxim.h"
#include "sekmeyukleme.h"

namespace velmora {

std::shared_ptr<OturumAnligi> anlikAl(const SunucuBaglantisi& baglanti,
                                      const TSonucBilgisi& bilgi) {
    // The rates stay at 1.0 and the stamp at 0 here; only Oturum::anlik fills them from the login
    // state.
    auto a = std::make_shared<OturumAnligi>();
    a->baglanti = baglanti.klonla();
    a->bilgi = bilgi;
    return a;
}

std::shared_ptr<OturumAnligi> Oturum::anlik() const {
    auto a = anlikAl(bagc, sbilgi);
    a->usdKur = usdKur;
    a->eurKur = eurKur;
    a->damga = damga_;
    return a;
}

void Oturum::cariSec(qint32 carino, const QString& carikod, const QString& cariAdi) {
    sbilgi.setCARINO(carino);
    sbilgi.setcarikod(carikod);
    sbilgi.setCariAdi(cariAdi);
    // Raised before the signal, so a slot that asks for gecerlilik() already gets the new
    // customer's stamp.
    ++damga_;
    emit cariDegisti();
}

std::function<bool()> Oturum::gecerlilik() const {
    // The stamp is copied now and compared later: a test made at stamp 4 turns false once cariSec
    // raises it to 5. The QPointer makes it false too after the Oturum is destroyed.
    return [o = QPointer<const Oturum>(this), damga = damga_] { return o && o->damga() == damga; };
}

void cariyeBagla(SekmeYukleme& yukleme, const Oturum& oturum, std::function<void()> bosalt) {
    const Oturum* o = &oturum;
    // Hands over a maker of tests, not one test, so each call of it captures the stamp of that
    // moment. It holds a plain pointer, so `oturum` must outlive its use by `yukleme`.
    yukleme.setBekci([o] { return o->gecerlilik(); });
    yukleme.setBosalt(std::move(bosalt));
    QObject::connect(o, &Oturum::cariDegisti, &yukleme, &SekmeYukleme::gecersizKil);
}

bool BaglantidaCalistir(SunucuBaglantisi& baglanti,
                        const std::function<void(TServerMethods1Client&)>& is) {
    if (!BaglantiAc(baglanti, false)) return false;
    struct Kapat {
        SunucuBaglantisi& b;
        ~Kapat() { b.Close(); }
    } kapat{baglanti};
    // Declared after `kapat`, so the proxy and its commands are destroyed before the connection
    // closes, also when `is` throws.
    TServerMethods1Client vekil(baglanti);
    is(vekil);
    return true;
}

YuklemeSonucu VekildeCalistir(TServerMethods1Client& vekil,
                              const std::function<void(TServerMethods1Client&)>& is) {
    try {
        is(vekil);
    } catch (...) {
        return YuklemeSonucu::hatali(hataMetni(std::current_exception()));
    }
    return {};
}

YuklemeSonucu AcikBaglantidaCalistir(SunucuBaglantisi& baglanti,
                                     const std::function<void(TServerMethods1Client&)>& is) {
    // The outer try covers the making of the proxy; errors of `is` are already turned into a
    // result by VekildeCalistir.
    try {
        TServerMethods1Client vekil(baglanti);
        return VekildeCalistir(vekil, is);
    } catch (...) {
        return YuklemeSonucu::hatali(hataMetni(std::current_exception()));
    }
}

YuklemeSonucu SunucudaCalistir(SunucuBaglantisi& baglanti,
                               const std::function<void(TServerMethods1Client&)>& is) {
    if (!BaglantiAc(baglanti, false)) return YuklemeSonucu::baglantiYok();
    struct Kapat {
        SunucuBaglantisi& b;
        ~Kapat() { b.Close(); }
    } kapat{baglanti};
    return AcikBaglantidaCalistir(baglanti, is);
}

void OturumdaCalistir(QObject* baglam, const Oturum& oturum,
                      std::function<YuklemeSonucu(OturumAnligi&)> is,
                      std::function<void(const YuklemeSonucu&)> tamam) {
    AnliktaCalistir(baglam, oturum.anlik(), std::move(is), std::move(tamam));
}

void AnliktaCalistir(QObject* baglam, std::shared_ptr<OturumAnligi> anlik,
                     std::function<YuklemeSonucu(OturumAnligi&)> is,
                     std::function<void(const YuklemeSonucu&)> tamam) {
    // Shared by both lambdas: the worker writes the ending into it and the completion reads it
    // afterwards.
    auto sonuc = std::make_shared<YuklemeSonucu>();
    ArkaPlandaCalistir(
        baglam,
        [anlik, sonuc, is = std::move(is)] {
            // An exception becomes an error result here, so `tamam` hears of it like any other
            // ending.
            try {
                *sonuc = is(*anlik);
            } catch (...) {
                *sonuc = YuklemeSonucu::hatali(hataMetni(std::current_exception()));
            }
        },
        [sonuc, tamam = std::move(tamam)] {
            if (tamam) tamam(*sonuc);
        });
}

}  // namespace velmora
