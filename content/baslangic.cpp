#include "baslangic.h"

#include "arkaplan.h"
#include "baglanti.h"
#include "banner.h"
#include "icerikkurallari.h"
#include "mesaj.h"
#include "oturum.h"
#include "proxim.h"

namespace velmora {

namespace {
// Opens the snapshot's connection, runs `is`, closes it on every path; false when it could
// not be opened, and then its message goes to the interface (a worker shows no dialog).
bool baglantiylaCalistir(OturumAnligi& anlik, const BaslangicHedefi& hedef,
                         const std::function<void(TServerMethods1Client&)>& is) {
    if (BaglantidaCalistir(*anlik.baglanti, is)) return true;
    ArayuzeGonder(hedef.baglam, [] { MesajGoster(kBaglantiKurulamiyor, mtHata); });
    return false;
}
}  // namespace

void KayanYaziAl(OturumAnligi& anlik, const BaslangicHedefi& hedef) {
    QString metin;
    if (!baglantiylaCalistir(anlik, hedef,
                             [&](TServerMethods1Client& v) { metin = v.KayanYaziGetir(); }))
        return;
    if (hedef.kayanYazi) ArayuzeGonder(hedef.baglam, [f = hedef.kayanYazi, metin] { f(metin); });
}

void BannerREsimAl(OturumAnligi& anlik, const BaslangicHedefi& hedef) {
    QByteArray gif;
    try {
        baglantiylaCalistir(anlik, hedef, [&](TServerMethods1Client& v) {
            qint64 boyut = 0;
            VeriAkisi akis = v.BannerResimVer(boyut);
            // Nothing, or more than a banner can be: the old banner stays, the rest unread.
            if (boyut <= 0 || boyut > kAzamiResimBoyutu) return;
            QByteArray tampon;
            tampon.reserve(static_cast<qsizetype>(boyut));
            AkisiOku(akis, boyut, [&](const char* blok, qint64 n) {
                tampon.append(blok, n);
                return true;
            });
            // Decoded here, off the user-interface thread; only a whole GIF replaces it.
            if (tampon.size() == boyut && gifGecerli(tampon)) gif = std::move(tampon);
        });
    } catch (...) {
        // The banner's errors are never reported: the old banner stays.
        return;
    }
    if (!gif.isEmpty() && hedef.banner)
        ArayuzeGonder(hedef.baglam, [f = hedef.banner, gif] { f(gif); });
}

int AcilisReklamAdetAl(OturumAnligi& anlik, const BaslangicHedefi& hedef) {
    int adet = 0;
    try {
        if (!baglantiylaCalistir(anlik, hedef, [&](TServerMethods1Client& v) {
                adet = v.AcilisReklamAdet();
                if (hedef.duyuruSayisi)
                    ArayuzeGonder(hedef.baglam, [f = hedef.duyuruSayisi, adet] { f(adet); });
            }))
            return 0;
    } catch (...) {
        return 0;
    }
    return adet < 0 ? 0 : adet;
}

void BalonYaz(OturumAnligi& anlik, const BaslangicHedefi& hedef) {
    BellekTablo tablo;
    if (!baglantiylaCalistir(anlik, hedef, [&](TServerMethods1Client& v) {
            TabloOkuyucu o = v.BalonGetir(std::make_unique<TSonucBilgisi>(anlik.bilgi));
            TabloKopyala(o, tablo);
        }))
        return;
    // No row leaves every caption as it was.
    if (const auto basliklar = balonBasliklari(tablo); basliklar && hedef.balonlar)
        ArayuzeGonder(hedef.baglam, [f = hedef.balonlar, b = *basliklar] { f(b); });
}

std::optional<std::array<QString, 5>> BalonlariAl(OturumAnligi& anlik) {
    BellekTablo tablo;
    if (!BaglantidaCalistir(*anlik.baglanti, [&](TServerMethods1Client& v) {
            TabloOkuyucu o = v.BalonGetir(std::make_unique<TSonucBilgisi>(anlik.bilgi));
            TabloKopyala(o, tablo);
        }))
        return std::nullopt;
    return balonBasliklari(tablo);
}

void BaslangicAdimlari(OturumAnligi& anlik, const BaslangicHedefi& hedef, int& acilisAdet) {
    acilisAdet = 0;
    if (hedef.kullaniciBilgileri) ArayuzeGonder(hedef.baglam, hedef.kullaniciBilgileri);
    KayanYaziAl(anlik, hedef);
    BannerREsimAl(anlik, hedef);
    acilisAdet = AcilisReklamAdetAl(anlik, hedef);
    BalonYaz(anlik, hedef);
}

}  // namespace velmora
