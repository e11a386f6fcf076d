#pragma once

// The proxy of the application server's class TServerMethods1: one method per server
// method, in the order the server declares them, each with its own command created and
// prepared on first use. Object arguments are taken over and freed once marshalled, so
// callers pass fresh copies (`kopya()`); table, stream and object results belong to the
// proxy's command until the same method runs again or the proxy is freed: copy them first.

#include <QJsonArray>
#include <QString>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "baglantiu.h"
#include "komut.h"
#include "mobilstokunit.h"

namespace velmora {

class SunucuBaglantisi;

// The server's methods as calls on an open connection. Threads: made, used and freed on the
// thread that opened the connection (a worker's clone, as a rule); a table or stream result
// it hands out is read on that thread before the next call, and an object result it owns
// until then.
class TServerMethods1Client {
  public:
    // `baglanti` must be open.
    explicit TServerMethods1Client(SunucuBaglantisi& baglanti);
    ~TServerMethods1Client();
    TServerMethods1Client(const TServerMethods1Client&) = delete;
    TServerMethods1Client& operator=(const TServerMethods1Client&) = delete;

    // Every proxy of this program owns its results (see above).
    const bool FInstanceOwner = true;

    void DSServerModuleCreate(const std::string& Sender);
    QString EchoString(const QString& Value);
    QString ReverseString(const QString& Value);
    TabloOkuyucu StokAra(const QString& kod, const QString& carino, qint32 satici);
    TabloOkuyucu SepetVer(qint32 carino);
    TabloOkuyucu OncekiSiparisler(qint32 carino);
    TabloOkuyucu OncekiSiparisler2(qint32 carino);
    TabloOkuyucu CariEkstreVer(qint32 carino);
    TabloOkuyucu CariEkstreVer2(qint32 carino, double TARIH1, double TARIH2);
    TabloOkuyucu CariEkstreVer2Baslik(qint32 carino, double tarih1);
    TabloOkuyucu YenilerVer(qint32 carino);
    TabloOkuyucu PelvoYenilerVer(qint32 carino);
    TabloOkuyucu YenilerVerMobile(qint32 carino);
    TabloOkuyucu KampanyaliVer(qint32 cario, qint32 satici);
    TabloOkuyucu PelvoKampanyaliVer(qint32 cario, qint32 satici);
    TabloOkuyucu KampanyaliVermMobil(qint32 cario, qint32 satici);
    TabloOkuyucu DuyuruVer();
    TabloOkuyucu DuyuruVer2();
    TabloOkuyucu BakiyelerVer(qint32 carino);
    TSonucBilgisi* BuyukGetir(const QString& idsi);
    VeriAkisi ResimVer5(qint32 stokno, qint64& boy);
    QJsonArray ResimVer6(qint32 stokno, qint64& boy);
    TabloOkuyucu StokAraZornak(const QString& kod, std::unique_ptr<TSonucBilgisi> bilgi);
    TabloOkuyucu Borvelin(const QString& kod, std::unique_ptr<TSonucBilgisi> bilgi);
    TabloOkuyucu StokAraPelvo(const QString& kod, std::unique_ptr<TSonucBilgisi> bilgi);
    TabloOkuyucu TeslimVer();
    TabloOkuyucu KargoVer();
    TabloOkuyucu KargolarVer(qint32 gn);
    qint32 SepetEkle(std::unique_ptr<TSonucBilgisi> bilgim, qint32 carino, qint32 stokno,
                     const QString& barkod, const QString& stokadi, double miktar, double kdv,
                     double fiyat, double indirim, qint32 verenid, qint32 k);
    qint32 SepetGuncelle(std::unique_ptr<TSonucBilgisi> bilgim, qint32 carino, qint32 stokno,
                         const QString& barkod, const QString& stokadi, double miktar, double kdv,
                         double fiyat, double indirim, qint32 verenid, qint32 _sepetsirano);
    qint32 SepetHepsiniSil(std::unique_ptr<TSonucBilgisi> bilgi);
    void CikisGonder(std::unique_ptr<TSonucBilgisi> bilgi);
    qint32 SepetSatirSil(std::unique_ptr<TSonucBilgisi> bilgi, qint32 satirno,
                         const QString& aciklamam);
    bool SiparisKaydet(std::unique_ptr<TSonucBilgisi> BB, qint32 _carino, qint32 _teslim,
                       qint32 _kargo, const QString& _aciklama, qint32 _verenid, qint32 _kargoyeni);
    TabloOkuyucu Oncekiler(qint32 carino);
    TabloOkuyucu SiparisAyrintisi(qint32 carino, qint32 idnosu);
    TabloOkuyucu FaturaGetir(qint32 carino, qint32 idnosu);
    TabloOkuyucu FaturaAltGetir(qint32 idnosu);
    TabloOkuyucu Tahsilat(qint32 idnosu);
    qint32 BakiyeDuzenle(std::unique_ptr<TSonucBilgisi> k, qint32 stokno, qint32 sepetsirano,
                         qint32 siparissirano, double Adet, double Bakiye, const QString& barkod);
    qint32 BakiyeDegistir(std::unique_ptr<TSonucBilgisi> k, qint32 stokno, qint32 sepetsirano,
                          qint32 siparissirano, double Adet, double Bakiye, const QString& barkod);
    qint32 BakiyeFiyatDegistir(std::unique_ptr<TSonucBilgisi> k, qint32 stokno, qint32 sepetsirano,
                               qint32 siparissirano, double Adet, double Bakiye,
                               const QString& barkod, double fiyat, double ind);
    TSiparisDipAyrinti* SiparisAytintisiDip(qint32 carino, qint32 siranosu);
    TabloOkuyucu CariAra(std::unique_ptr<TSonucBilgisi> bil, const QString& aranan);
    qint32 SepetSayisi(std::unique_ptr<TSonucBilgisi> bil);
    TTusSonuclari* TusSonuclariVer(std::unique_ptr<TSonucBilgisi> bil);
    TabloOkuyucu CariSepetVer(std::unique_ptr<TSonucBilgisi> bil, qint32 n);
    VeriAkisi DosyaIndir(qint64& size);
    VeriAkisi BelgeIndir(qint32 sirano, qint64& size, QString& adi);
    VeriAkisi BelgeIndir2(qint32 sirano, qint64& size, QString& adi,
                          std::unique_ptr<TSonucBilgisi> bilgi);
    QString KayanYaziGetir();
    VeriAkisi BannerResimVer(qint64& size);
    VeriAkisi RaporGetir(qint32 raporno, qint32 bolum, qint32 idno, qint32 carino,
                         const QString& saticiadi, double tarih1, double tarih2, qint64& size);
    qint32 KurlariAl(double& usd, double& eur);
    TabloOkuyucu BalonGetir(std::unique_ptr<TSonucBilgisi> bil);
    TabloOkuyucu TumSiparislerVer(qint32 carino, qint32 stokno);
    void SepetSecimGuncelle(qint32 sirano, qint32 secim);
    TMobilStoklar* MobilStokara(const QString& kod, std::unique_ptr<TSonucBilgisi> bilgi,
                                qint32 neresi, qint32 nekadar);
    TMobilStok* MobilStokNoAra(qint32 stokno, std::unique_ptr<TSonucBilgisi> bilgi);
    TMobilSepetler* SepetMobilVer(qint32 carino);
    qint32 MailGonserCari(const QString& idsi, const QString& baslik, const QString& firmaadi,
                          const QString& adres1, const QString& adres2, const QString& ilce,
                          const QString& sehir, const QString& telefon, const QString& fax,
                          const QString& vd, const QString& vn, const QString& yetkili,
                          const QString& kullaniciadi, const QString& sifre, const QString& mail,
                          const QString& kargoambar);
    qint32 MailGonserCariNormal(const QString& idsi, const QString& baslik, const QString& firmaadi,
                                const QString& adres1, const QString& adres2, const QString& ilce,
                                const QString& sehir, const QString& telefon, const QString& fax,
                                const QString& vd, const QString& vn, const QString& yetkili,
                                const QString& kullaniciadi, const QString& sifre,
                                const QString& mail, const QString& kargoambar,
                                const QString& konu);
    TMobilCariBilgisi* MobilCariBilgisiGetir(qint32 sirano, const QString& _idsi);
    qint32 AcilisReklamAdet();
    TAcilisEkran* AcilisREklamVer(qint32 sira);
    TAcilisEkranlar* AcilisEkranlarVer();
    TAcilisEkranlariki* AcilisEkranlarVer2();
    qint32 MobilStokaraGeri(const QString& kod, std::unique_ptr<TSonucBilgisi> bilgi, qint32 neresi,
                            qint32 nekadar, GeriCagri geri);
    TMobilStoklar* MobilStokaraAdimli(const QString& kod, std::unique_ptr<TSonucBilgisi> bilgi,
                                      qint32 neresi, qint32 nekadar, qint32 ilk, qint32 Adet,
                                      bool& kalan, qint32& toplam);
    TabloOkuyucu DepartmanlariGetir();
    TabloOkuyucu PelvodeAra(const QString& s);
    TabloOkuyucu DosyaListesi();
    TabloOkuyucu DosyaListesi2();
    TabloOkuyucu AcilisEkranlariVerData();
    QString BuyukResimVer(qint32 stokno, qint32& boy);
    VeriAkisi HttpResimVer(qint32 stokno);
    QString KucukResimVer(qint32 stokno);
    bool SifremiUnuttum(const QString& idsi, qint32& mailvarmi);
    qint32 BalonGetir2(qint32 carino, qint32& sepet, qint32& yenistok, qint32& kampnayali,
                       qint32& duyuru, qint32& Bakiye, qint32& dosya);
    qint32 MobilSiparisKaydet(qint32 idnosu);
    TabloOkuyucu RaporAlinanSiparisler(std::unique_ptr<TSonucBilgisi> bilgi, double tarih1,
                                       double tarih2);
    TabloOkuyucu RaporEnCokSatilanStoklar(std::unique_ptr<TSonucBilgisi> bilgi, double tarih1,
                                          double tarih2);
    VeriAkisi KovartekVer();

    // The command of a method, when it has been created (for inspection).
    const SunucuKomutu* komutu(std::string_view metot) const;

  private:
    // One call: the command of method `ad` (created and prepared on first use), its inputs
    // set in declaration order with the kinds the catalogue gives, then executed.
    template <class... Girdiler>
    SunucuKomutu& calistir(std::string_view ad, Girdiler&&... girdiler);

    SunucuBaglantisi& baglanti_;
    // One command per catalogue entry, by the entry's position.
    std::vector<std::unique_ptr<SunucuKomutu>> komutlar_;
};

}  // namespace velmora
