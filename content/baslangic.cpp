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
// The connection message of a step that could not reach the server, handed to the
// interface (a worker shows no dialog).
void baglantiYoksaSoyle(SonucDurumu durum, const BaslangicHedefi& hedef) {
    if (durum == SonucDurumu::BaglantiYok)
        ArayuzeGonder(hedef.baglam, [] { MesajGoster(kBaglantiKurulamiyor, mtHata); });
}

// Opens the snapshot's connection, runs `is`, closes it on every path; false when it could
// not be opened (and its message is on its way). An error of `is` is raised.
bool baglantiylaCalistir(OturumAnligi& anlik, const BaslangicHedefi& hedef,
                         const std::function<void(TServerMethods1Client&)>& is) {
    if (BaglantidaCalistir(*anlik.baglanti, is)) return true;
    baglantiYoksaSoyle(SonucDurumu::BaglantiYok, hedef);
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
    // The banner's errors are never reported: the old banner stays.
    const auto gif = SunucudanAl(*anlik.baglanti, [&](TServerMethods1Client& v) {
        qint64 boyut = 0;
        VeriAkisi akis = v.BannerResimVer(boyut);
        // Nothing, or more than a banner can be: the old banner stays, the rest unread.
        if (boyut <= 0 || boyut > kAzamiResimBoyutu) return QByteArray();
        QByteArray tampon;
        tampon.reserve(static_cast<qsizetype>(boyut));
        AkisiOku(akis, boyut, [&](const char* blok, qint64 n) {
            tampon.append(blok, n);
            return true;
        });
        // Decoded here, off the user-interface thread; only a whole GIF replaces it.
        return tampon.size() == boyut && gifGecerli(tampon) ? tampon : QByteArray();
    });
    baglantiYoksaSoyle(gif.durum, hedef);
    if (gif && !gif->isEmpty() && hedef.banner)
        ArayuzeGonder(hedef.baglam, [f = hedef.banner, g = *gif] { f(g); });
}

int AcilisReklamAdetAl(OturumAnligi& anlik, const BaslangicHedefi& hedef) {
    // An error of the count is not reported: no advertisements are shown.
    const auto adet = SunucudanAl(*anlik.baglanti, [&](TServerMethods1Client& v) {
        const int n = v.AcilisReklamAdet();
        if (hedef.duyuruSayisi) ArayuzeGonder(hedef.baglam, [f = hedef.duyuruSayisi, n] { f(n); });
        return n;
    });
    baglantiYoksaSoyle(adet.durum, hedef);
    return adet && *adet > 0 ? *adet : 0;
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
    const auto tablo = SunucudanAl(*anlik.baglanti, [&](TServerMethods1Client& v) {
        TabloOkuyucu o = v.BalonGetir(std::make_unique<TSonucBilgisi>(anlik.bilgi));
        BellekTablo t;
        TabloKopyala(o, t);
        return t;
    });
    return tablo ? balonBasliklari(*tablo) : std::nullopt;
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
