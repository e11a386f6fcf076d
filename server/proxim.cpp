#include "proxim.h"

#include "baglanti.h"
#include "degerler.h"

namespace velmora {

TServerMethods1Client::TServerMethods1Client(SunucuBaglantisi& baglanti) : baglanti_(baglanti) {
    if (!baglanti_.Connected()) throw SunucuHatasi(QStringLiteral("Bağlantı açık değil"));
}

TServerMethods1Client::~TServerMethods1Client() = default;

SunucuKomutu& TServerMethods1Client::komut(std::unique_ptr<SunucuKomutu>& alan, int sira) {
    if (!alan) {
        alan = std::make_unique<SunucuKomutu>(baglanti_,
                                              metotKatalogu()[static_cast<std::size_t>(sira)]);
        alan->Prepare();
    }
    return *alan;
}

template <class K>
void TServerMethods1Client::nesneVer(SunucuKomutu& k, int sira, std::unique_ptr<K> nesne) {
    // Marshalled, then freed: the proxy owns its object arguments.
    k.Parameters(sira).setNesneJson(nesneJson(nesne.get()));
}

const SunucuKomutu* TServerMethods1Client::komutu(std::string_view metot) const {
    if (metot == "DSServerModuleCreate") return FDSServerModuleCreateCommand.get();
    if (metot == "EchoString") return FEchoStringCommand.get();
    if (metot == "ReverseString") return FReverseStringCommand.get();
    if (metot == "StokAra") return FStokAraCommand.get();
    if (metot == "SepetVer") return FSepetVerCommand.get();
    if (metot == "OncekiSiparisler") return FOncekiSiparislerCommand.get();
    if (metot == "OncekiSiparisler2") return FOncekiSiparisler2Command.get();
    if (metot == "CariEkstreVer") return FCariEkstreVerCommand.get();
    if (metot == "CariEkstreVer2") return FCariEkstreVer2Command.get();
    if (metot == "CariEkstreVer2Baslik") return FCariEkstreVer2BaslikCommand.get();
    if (metot == "YenilerVer") return FYenilerVerCommand.get();
    if (metot == "PelvoYenilerVer") return FPelvoYenilerVerCommand.get();
    if (metot == "YenilerVerMobile") return FYenilerVerMobileCommand.get();
    if (metot == "KampanyaliVer") return FKampanyaliVerCommand.get();
    if (metot == "PelvoKampanyaliVer") return FPelvoKampanyaliVerCommand.get();
    if (metot == "KampanyaliVermMobil") return FKampanyaliVermMobilCommand.get();
    if (metot == "DuyuruVer") return FDuyuruVerCommand.get();
    if (metot == "DuyuruVer2") return FDuyuruVer2Command.get();
    if (metot == "BakiyelerVer") return FBakiyelerVerCommand.get();
    if (metot == "BuyukGetir") return FBuyukGetirCommand.get();
    if (metot == "ResimVer5") return FResimVer5Command.get();
    if (metot == "ResimVer6") return FResimVer6Command.get();
    if (metot == "StokAraZornak") return FStokAraZornakCommand.get();
    if (metot == "Borvelin") return FBorvelinCommand.get();
    if (metot == "StokAraPelvo") return FStokAraPelvoCommand.get();
    if (metot == "TeslimVer") return FTeslimVerCommand.get();
    if (metot == "KargoVer") return FKargoVerCommand.get();
    if (metot == "KargolarVer") return FKargolarVerCommand.get();
    if (metot == "SepetEkle") return FSepetEkleCommand.get();
    if (metot == "SepetGuncelle") return FSepetGuncelleCommand.get();
    if (metot == "SepetHepsiniSil") return FSepetHepsiniSilCommand.get();
    if (metot == "CikisGonder") return FCikisGonderCommand.get();
    if (metot == "SepetSatirSil") return FSepetSatirSilCommand.get();
    if (metot == "SiparisKaydet") return FSiparisKaydetCommand.get();
    if (metot == "Oncekiler") return FOncekilerCommand.get();
    if (metot == "SiparisAyrintisi") return FSiparisAyrintisiCommand.get();
    if (metot == "FaturaGetir") return FFaturaGetirCommand.get();
    if (metot == "FaturaAltGetir") return FFaturaAltGetirCommand.get();
    if (metot == "Tahsilat") return FTahsilatCommand.get();
    if (metot == "BakiyeDuzenle") return FBakiyeDuzenleCommand.get();
    if (metot == "BakiyeDegistir") return FBakiyeDegistirCommand.get();
    if (metot == "BakiyeFiyatDegistir") return FBakiyeFiyatDegistirCommand.get();
    if (metot == "SiparisAytintisiDip") return FSiparisAytintisiDipCommand.get();
    if (metot == "CariAra") return FCariAraCommand.get();
    if (metot == "SepetSayisi") return FSepetSayisiCommand.get();
    if (metot == "TusSonuclariVer") return FTusSonuclariVerCommand.get();
    if (metot == "CariSepetVer") return FCariSepetVerCommand.get();
    if (metot == "DosyaIndir") return FDosyaIndirCommand.get();
    if (metot == "BelgeIndir") return FBelgeIndirCommand.get();
    if (metot == "BelgeIndir2") return FBelgeIndir2Command.get();
    if (metot == "KayanYaziGetir") return FKayanYaziGetirCommand.get();
    if (metot == "BannerResimVer") return FBannerResimVerCommand.get();
    if (metot == "RaporGetir") return FRaporGetirCommand.get();
    if (metot == "KurlariAl") return FKurlariAlCommand.get();
    if (metot == "BalonGetir") return FBalonGetirCommand.get();
    if (metot == "TumSiparislerVer") return FTumSiparislerVerCommand.get();
    if (metot == "SepetSecimGuncelle") return FSepetSecimGuncelleCommand.get();
    if (metot == "MobilStokara") return FMobilStokaraCommand.get();
    if (metot == "MobilStokNoAra") return FMobilStokNoAraCommand.get();
    if (metot == "SepetMobilVer") return FSepetMobilVerCommand.get();
    if (metot == "MailGonserCari") return FMailGonserCariCommand.get();
    if (metot == "MailGonserCariNormal") return FMailGonserCariNormalCommand.get();
    if (metot == "MobilCariBilgisiGetir") return FMobilCariBilgisiGetirCommand.get();
    if (metot == "AcilisReklamAdet") return FAcilisReklamAdetCommand.get();
    if (metot == "AcilisREklamVer") return FAcilisREklamVerCommand.get();
    if (metot == "AcilisEkranlarVer") return FAcilisEkranlarVerCommand.get();
    if (metot == "AcilisEkranlarVer2") return FAcilisEkranlarVer2Command.get();
    if (metot == "MobilStokaraGeri") return FMobilStokaraGeriCommand.get();
    if (metot == "MobilStokaraAdimli") return FMobilStokaraAdimliCommand.get();
    if (metot == "DepartmanlariGetir") return FDepartmanlariGetirCommand.get();
    if (metot == "PelvodeAra") return FPelvodeAraCommand.get();
    if (metot == "DosyaListesi") return FDosyaListesiCommand.get();
    if (metot == "DosyaListesi2") return FDosyaListesi2Command.get();
    if (metot == "AcilisEkranlariVerData") return FAcilisEkranlariVerDataCommand.get();
    if (metot == "BuyukResimVer") return FBuyukResimVerCommand.get();
    if (metot == "HttpResimVer") return FHttpResimVerCommand.get();
    if (metot == "KucukResimVer") return FKucukResimVerCommand.get();
    if (metot == "SifremiUnuttum") return FSifremiUnuttumCommand.get();
    if (metot == "BalonGetir2") return FBalonGetir2Command.get();
    if (metot == "MobilSiparisKaydet") return FMobilSiparisKaydetCommand.get();
    if (metot == "RaporAlinanSiparisler") return FRaporAlinanSiparislerCommand.get();
    if (metot == "RaporEnCokSatilanStoklar") return FRaporEnCokSatilanStoklarCommand.get();
    if (metot == "KovartekVer") return FKovartekVerCommand.get();
    return nullptr;
}

void TServerMethods1Client::DSServerModuleCreate(const std::string& Sender) {
    auto& cmd = komut(FDSServerModuleCreateCommand, 0);
    cmd.Parameters(0).setNesneJson(Sender.empty() ? std::string("null") : Sender);
    cmd.ExecuteUpdate();
}

QString TServerMethods1Client::EchoString(const QString& Value) {
    auto& cmd = komut(FEchoStringCommand, 1);
    cmd.Parameters(0).setMetin(Value);
    cmd.ExecuteUpdate();
    return cmd.Parameters(1).metin();
}

QString TServerMethods1Client::ReverseString(const QString& Value) {
    auto& cmd = komut(FReverseStringCommand, 2);
    cmd.Parameters(0).setMetin(Value);
    cmd.ExecuteUpdate();
    return cmd.Parameters(1).metin();
}

TabloOkuyucu TServerMethods1Client::StokAra(const QString& kod, const QString& carino,
                                            qint32 satici) {
    auto& cmd = komut(FStokAraCommand, 3);
    cmd.Parameters(0).setMetin(kod);
    cmd.Parameters(1).setMetin(carino);
    cmd.Parameters(2).setTamsayi(satici);
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

TabloOkuyucu TServerMethods1Client::SepetVer(qint32 carino) {
    auto& cmd = komut(FSepetVerCommand, 4);
    cmd.Parameters(0).setTamsayi(carino);
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

TabloOkuyucu TServerMethods1Client::OncekiSiparisler(qint32 carino) {
    auto& cmd = komut(FOncekiSiparislerCommand, 5);
    cmd.Parameters(0).setTamsayi(carino);
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

TabloOkuyucu TServerMethods1Client::OncekiSiparisler2(qint32 carino) {
    auto& cmd = komut(FOncekiSiparisler2Command, 6);
    cmd.Parameters(0).setTamsayi(carino);
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

TabloOkuyucu TServerMethods1Client::CariEkstreVer(qint32 carino) {
    auto& cmd = komut(FCariEkstreVerCommand, 7);
    cmd.Parameters(0).setTamsayi(carino);
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

TabloOkuyucu TServerMethods1Client::CariEkstreVer2(qint32 carino, double TARIH1, double TARIH2) {
    auto& cmd = komut(FCariEkstreVer2Command, 8);
    cmd.Parameters(0).setTamsayi(carino);
    cmd.Parameters(1).setOndalik(TARIH1);
    cmd.Parameters(2).setOndalik(TARIH2);
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

TabloOkuyucu TServerMethods1Client::CariEkstreVer2Baslik(qint32 carino, double tarih1) {
    auto& cmd = komut(FCariEkstreVer2BaslikCommand, 9);
    cmd.Parameters(0).setTamsayi(carino);
    cmd.Parameters(1).setOndalik(tarih1);
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

TabloOkuyucu TServerMethods1Client::YenilerVer(qint32 carino) {
    auto& cmd = komut(FYenilerVerCommand, 10);
    cmd.Parameters(0).setTamsayi(carino);
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

TabloOkuyucu TServerMethods1Client::PelvoYenilerVer(qint32 carino) {
    auto& cmd = komut(FPelvoYenilerVerCommand, 11);
    cmd.Parameters(0).setTamsayi(carino);
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

TabloOkuyucu TServerMethods1Client::YenilerVerMobile(qint32 carino) {
    auto& cmd = komut(FYenilerVerMobileCommand, 12);
    cmd.Parameters(0).setTamsayi(carino);
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

TabloOkuyucu TServerMethods1Client::KampanyaliVer(qint32 cario, qint32 satici) {
    auto& cmd = komut(FKampanyaliVerCommand, 13);
    cmd.Parameters(0).setTamsayi(cario);
    cmd.Parameters(1).setTamsayi(satici);
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

TabloOkuyucu TServerMethods1Client::PelvoKampanyaliVer(qint32 cario, qint32 satici) {
    auto& cmd = komut(FPelvoKampanyaliVerCommand, 14);
    cmd.Parameters(0).setTamsayi(cario);
    cmd.Parameters(1).setTamsayi(satici);
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

TabloOkuyucu TServerMethods1Client::KampanyaliVermMobil(qint32 cario, qint32 satici) {
    auto& cmd = komut(FKampanyaliVermMobilCommand, 15);
    cmd.Parameters(0).setTamsayi(cario);
    cmd.Parameters(1).setTamsayi(satici);
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

TabloOkuyucu TServerMethods1Client::DuyuruVer() {
    auto& cmd = komut(FDuyuruVerCommand, 16);
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

TabloOkuyucu TServerMethods1Client::DuyuruVer2() {
    auto& cmd = komut(FDuyuruVer2Command, 17);
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

TabloOkuyucu TServerMethods1Client::BakiyelerVer(qint32 carino) {
    auto& cmd = komut(FBakiyelerVerCommand, 18);
    cmd.Parameters(0).setTamsayi(carino);
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

TSonucBilgisi* TServerMethods1Client::BuyukGetir(const QString& idsi) {
    auto& cmd = komut(FBuyukGetirCommand, 19);
    cmd.Parameters(0).setMetin(idsi);
    cmd.ExecuteUpdate();
    return cmd.nesne<TSonucBilgisi>();
}

VeriAkisi TServerMethods1Client::ResimVer5(qint32 stokno, qint64& boy) {
    auto& cmd = komut(FResimVer5Command, 20);
    cmd.Parameters(0).setTamsayi(stokno);
    cmd.ExecuteUpdate();
    boy = cmd.Parameters(1).buyukTamsayi();
    return cmd.akis();
}

QJsonArray TServerMethods1Client::ResimVer6(qint32 stokno, qint64& boy) {
    auto& cmd = komut(FResimVer6Command, 21);
    cmd.Parameters(0).setTamsayi(stokno);
    cmd.ExecuteUpdate();
    boy = cmd.Parameters(1).buyukTamsayi();
    return cmd.jsonDizi();
}

TabloOkuyucu TServerMethods1Client::StokAraZornak(const QString& kod,
                                                  std::unique_ptr<TSonucBilgisi> bilgi) {
    auto& cmd = komut(FStokAraZornakCommand, 22);
    cmd.Parameters(0).setMetin(kod);
    nesneVer(cmd, 1, std::move(bilgi));
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

TabloOkuyucu TServerMethods1Client::Borvelin(const QString& kod,
                                             std::unique_ptr<TSonucBilgisi> bilgi) {
    auto& cmd = komut(FBorvelinCommand, 23);
    cmd.Parameters(0).setMetin(kod);
    nesneVer(cmd, 1, std::move(bilgi));
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

TabloOkuyucu TServerMethods1Client::StokAraPelvo(const QString& kod,
                                                 std::unique_ptr<TSonucBilgisi> bilgi) {
    auto& cmd = komut(FStokAraPelvoCommand, 24);
    cmd.Parameters(0).setMetin(kod);
    nesneVer(cmd, 1, std::move(bilgi));
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

TabloOkuyucu TServerMethods1Client::TeslimVer() {
    auto& cmd = komut(FTeslimVerCommand, 25);
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

TabloOkuyucu TServerMethods1Client::KargoVer() {
    auto& cmd = komut(FKargoVerCommand, 26);
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

TabloOkuyucu TServerMethods1Client::KargolarVer(qint32 gn) {
    auto& cmd = komut(FKargolarVerCommand, 27);
    cmd.Parameters(0).setTamsayi(gn);
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

qint32 TServerMethods1Client::SepetEkle(std::unique_ptr<TSonucBilgisi> bilgim, qint32 carino,
                                        qint32 stokno, const QString& barkod,
                                        const QString& stokadi, double miktar, double kdv,
                                        double fiyat, double indirim, qint32 verenid, qint32 k) {
    auto& cmd = komut(FSepetEkleCommand, 28);
    nesneVer(cmd, 0, std::move(bilgim));
    cmd.Parameters(1).setTamsayi(carino);
    cmd.Parameters(2).setTamsayi(stokno);
    cmd.Parameters(3).setMetin(barkod);
    cmd.Parameters(4).setMetin(stokadi);
    cmd.Parameters(5).setOndalik(miktar);
    cmd.Parameters(6).setOndalik(kdv);
    cmd.Parameters(7).setOndalik(fiyat);
    cmd.Parameters(8).setOndalik(indirim);
    cmd.Parameters(9).setTamsayi(verenid);
    cmd.Parameters(10).setTamsayi(k);
    cmd.ExecuteUpdate();
    return cmd.Parameters(11).tamsayi();
}

qint32 TServerMethods1Client::SepetGuncelle(std::unique_ptr<TSonucBilgisi> bilgim, qint32 carino,
                                            qint32 stokno, const QString& barkod,
                                            const QString& stokadi, double miktar, double kdv,
                                            double fiyat, double indirim, qint32 verenid,
                                            qint32 _sepetsirano) {
    auto& cmd = komut(FSepetGuncelleCommand, 29);
    nesneVer(cmd, 0, std::move(bilgim));
    cmd.Parameters(1).setTamsayi(carino);
    cmd.Parameters(2).setTamsayi(stokno);
    cmd.Parameters(3).setMetin(barkod);
    cmd.Parameters(4).setMetin(stokadi);
    cmd.Parameters(5).setOndalik(miktar);
    cmd.Parameters(6).setOndalik(kdv);
    cmd.Parameters(7).setOndalik(fiyat);
    cmd.Parameters(8).setOndalik(indirim);
    cmd.Parameters(9).setTamsayi(verenid);
    cmd.Parameters(10).setTamsayi(_sepetsirano);
    cmd.ExecuteUpdate();
    return cmd.Parameters(11).tamsayi();
}

qint32 TServerMethods1Client::SepetHepsiniSil(std::unique_ptr<TSonucBilgisi> bilgi) {
    auto& cmd = komut(FSepetHepsiniSilCommand, 30);
    nesneVer(cmd, 0, std::move(bilgi));
    cmd.ExecuteUpdate();
    return cmd.Parameters(1).tamsayi();
}

void TServerMethods1Client::CikisGonder(std::unique_ptr<TSonucBilgisi> bilgi) {
    auto& cmd = komut(FCikisGonderCommand, 31);
    nesneVer(cmd, 0, std::move(bilgi));
    cmd.ExecuteUpdate();
}

qint32 TServerMethods1Client::SepetSatirSil(std::unique_ptr<TSonucBilgisi> bilgi, qint32 satirno,
                                            const QString& aciklamam) {
    auto& cmd = komut(FSepetSatirSilCommand, 32);
    nesneVer(cmd, 0, std::move(bilgi));
    cmd.Parameters(1).setTamsayi(satirno);
    cmd.Parameters(2).setMetin(aciklamam);
    cmd.ExecuteUpdate();
    return cmd.Parameters(3).tamsayi();
}

bool TServerMethods1Client::SiparisKaydet(std::unique_ptr<TSonucBilgisi> BB, qint32 _carino,
                                          qint32 _teslim, qint32 _kargo, const QString& _aciklama,
                                          qint32 _verenid, qint32 _kargoyeni) {
    auto& cmd = komut(FSiparisKaydetCommand, 33);
    nesneVer(cmd, 0, std::move(BB));
    cmd.Parameters(1).setTamsayi(_carino);
    cmd.Parameters(2).setTamsayi(_teslim);
    cmd.Parameters(3).setTamsayi(_kargo);
    cmd.Parameters(4).setMetin(_aciklama);
    cmd.Parameters(5).setTamsayi(_verenid);
    cmd.Parameters(6).setTamsayi(_kargoyeni);
    cmd.ExecuteUpdate();
    return cmd.Parameters(7).mantiksal();
}

TabloOkuyucu TServerMethods1Client::Oncekiler(qint32 carino) {
    auto& cmd = komut(FOncekilerCommand, 34);
    cmd.Parameters(0).setTamsayi(carino);
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

TabloOkuyucu TServerMethods1Client::SiparisAyrintisi(qint32 carino, qint32 idnosu) {
    auto& cmd = komut(FSiparisAyrintisiCommand, 35);
    cmd.Parameters(0).setTamsayi(carino);
    cmd.Parameters(1).setTamsayi(idnosu);
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

TabloOkuyucu TServerMethods1Client::FaturaGetir(qint32 carino, qint32 idnosu) {
    auto& cmd = komut(FFaturaGetirCommand, 36);
    cmd.Parameters(0).setTamsayi(carino);
    cmd.Parameters(1).setTamsayi(idnosu);
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

TabloOkuyucu TServerMethods1Client::FaturaAltGetir(qint32 idnosu) {
    auto& cmd = komut(FFaturaAltGetirCommand, 37);
    cmd.Parameters(0).setTamsayi(idnosu);
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

TabloOkuyucu TServerMethods1Client::Tahsilat(qint32 idnosu) {
    auto& cmd = komut(FTahsilatCommand, 38);
    cmd.Parameters(0).setTamsayi(idnosu);
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

qint32 TServerMethods1Client::BakiyeDuzenle(std::unique_ptr<TSonucBilgisi> k, qint32 stokno,
                                            qint32 sepetsirano, qint32 siparissirano, double Adet,
                                            double Bakiye, const QString& barkod) {
    auto& cmd = komut(FBakiyeDuzenleCommand, 39);
    nesneVer(cmd, 0, std::move(k));
    cmd.Parameters(1).setTamsayi(stokno);
    cmd.Parameters(2).setTamsayi(sepetsirano);
    cmd.Parameters(3).setTamsayi(siparissirano);
    cmd.Parameters(4).setOndalik(Adet);
    cmd.Parameters(5).setOndalik(Bakiye);
    cmd.Parameters(6).setMetin(barkod);
    cmd.ExecuteUpdate();
    return cmd.Parameters(7).tamsayi();
}

qint32 TServerMethods1Client::BakiyeDegistir(std::unique_ptr<TSonucBilgisi> k, qint32 stokno,
                                             qint32 sepetsirano, qint32 siparissirano, double Adet,
                                             double Bakiye, const QString& barkod) {
    auto& cmd = komut(FBakiyeDegistirCommand, 40);
    nesneVer(cmd, 0, std::move(k));
    cmd.Parameters(1).setTamsayi(stokno);
    cmd.Parameters(2).setTamsayi(sepetsirano);
    cmd.Parameters(3).setTamsayi(siparissirano);
    cmd.Parameters(4).setOndalik(Adet);
    cmd.Parameters(5).setOndalik(Bakiye);
    cmd.Parameters(6).setMetin(barkod);
    cmd.ExecuteUpdate();
    return cmd.Parameters(7).tamsayi();
}

qint32 TServerMethods1Client::BakiyeFiyatDegistir(std::unique_ptr<TSonucBilgisi> k, qint32 stokno,
                                                  qint32 sepetsirano, qint32 siparissirano,
                                                  double Adet, double Bakiye, const QString& barkod,
                                                  double fiyat, double ind) {
    auto& cmd = komut(FBakiyeFiyatDegistirCommand, 41);
    nesneVer(cmd, 0, std::move(k));
    cmd.Parameters(1).setTamsayi(stokno);
    cmd.Parameters(2).setTamsayi(sepetsirano);
    cmd.Parameters(3).setTamsayi(siparissirano);
    cmd.Parameters(4).setOndalik(Adet);
    cmd.Parameters(5).setOndalik(Bakiye);
    cmd.Parameters(6).setMetin(barkod);
    cmd.Parameters(7).setOndalik(fiyat);
    cmd.Parameters(8).setOndalik(ind);
    cmd.ExecuteUpdate();
    return cmd.Parameters(9).tamsayi();
}

TSiparisDipAyrinti* TServerMethods1Client::SiparisAytintisiDip(qint32 carino, qint32 siranosu) {
    auto& cmd = komut(FSiparisAytintisiDipCommand, 42);
    cmd.Parameters(0).setTamsayi(carino);
    cmd.Parameters(1).setTamsayi(siranosu);
    cmd.ExecuteUpdate();
    return cmd.nesne<TSiparisDipAyrinti>();
}

TabloOkuyucu TServerMethods1Client::CariAra(std::unique_ptr<TSonucBilgisi> bil,
                                            const QString& aranan) {
    auto& cmd = komut(FCariAraCommand, 43);
    nesneVer(cmd, 0, std::move(bil));
    cmd.Parameters(1).setMetin(aranan);
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

qint32 TServerMethods1Client::SepetSayisi(std::unique_ptr<TSonucBilgisi> bil) {
    auto& cmd = komut(FSepetSayisiCommand, 44);
    nesneVer(cmd, 0, std::move(bil));
    cmd.ExecuteUpdate();
    return cmd.Parameters(1).tamsayi();
}

TTusSonuclari* TServerMethods1Client::TusSonuclariVer(std::unique_ptr<TSonucBilgisi> bil) {
    auto& cmd = komut(FTusSonuclariVerCommand, 45);
    nesneVer(cmd, 0, std::move(bil));
    cmd.ExecuteUpdate();
    return cmd.nesne<TTusSonuclari>();
}

TabloOkuyucu TServerMethods1Client::CariSepetVer(std::unique_ptr<TSonucBilgisi> bil, qint32 n) {
    auto& cmd = komut(FCariSepetVerCommand, 46);
    nesneVer(cmd, 0, std::move(bil));
    cmd.Parameters(1).setTamsayi(n);
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

VeriAkisi TServerMethods1Client::DosyaIndir(qint64& size) {
    auto& cmd = komut(FDosyaIndirCommand, 47);
    cmd.ExecuteUpdate();
    size = cmd.Parameters(0).buyukTamsayi();
    return cmd.akis();
}

VeriAkisi TServerMethods1Client::BelgeIndir(qint32 sirano, qint64& size, QString& adi) {
    auto& cmd = komut(FBelgeIndirCommand, 48);
    cmd.Parameters(0).setTamsayi(sirano);
    cmd.ExecuteUpdate();
    size = cmd.Parameters(1).buyukTamsayi();
    adi = cmd.Parameters(2).metin();
    return cmd.akis();
}

VeriAkisi TServerMethods1Client::BelgeIndir2(qint32 sirano, qint64& size, QString& adi,
                                             std::unique_ptr<TSonucBilgisi> bilgi) {
    auto& cmd = komut(FBelgeIndir2Command, 49);
    cmd.Parameters(0).setTamsayi(sirano);
    nesneVer(cmd, 3, std::move(bilgi));
    cmd.ExecuteUpdate();
    size = cmd.Parameters(1).buyukTamsayi();
    adi = cmd.Parameters(2).metin();
    return cmd.akis();
}

QString TServerMethods1Client::KayanYaziGetir() {
    auto& cmd = komut(FKayanYaziGetirCommand, 50);
    cmd.ExecuteUpdate();
    return cmd.Parameters(0).metin();
}

VeriAkisi TServerMethods1Client::BannerResimVer(qint64& size) {
    auto& cmd = komut(FBannerResimVerCommand, 51);
    cmd.ExecuteUpdate();
    size = cmd.Parameters(0).buyukTamsayi();
    return cmd.akis();
}

VeriAkisi TServerMethods1Client::RaporGetir(qint32 raporno, qint32 bolum, qint32 idno,
                                            qint32 carino, const QString& saticiadi, double tarih1,
                                            double tarih2, qint64& size) {
    auto& cmd = komut(FRaporGetirCommand, 52);
    cmd.Parameters(0).setTamsayi(raporno);
    cmd.Parameters(1).setTamsayi(bolum);
    cmd.Parameters(2).setTamsayi(idno);
    cmd.Parameters(3).setTamsayi(carino);
    cmd.Parameters(4).setMetin(saticiadi);
    cmd.Parameters(5).setOndalik(tarih1);
    cmd.Parameters(6).setOndalik(tarih2);
    cmd.ExecuteUpdate();
    size = cmd.Parameters(7).buyukTamsayi();
    return cmd.akis();
}

qint32 TServerMethods1Client::KurlariAl(double& usd, double& eur) {
    auto& cmd = komut(FKurlariAlCommand, 53);
    cmd.ExecuteUpdate();
    usd = cmd.Parameters(0).ondalik();
    eur = cmd.Parameters(1).ondalik();
    return cmd.Parameters(2).tamsayi();
}

TabloOkuyucu TServerMethods1Client::BalonGetir(std::unique_ptr<TSonucBilgisi> bil) {
    auto& cmd = komut(FBalonGetirCommand, 54);
    nesneVer(cmd, 0, std::move(bil));
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

TabloOkuyucu TServerMethods1Client::TumSiparislerVer(qint32 carino, qint32 stokno) {
    auto& cmd = komut(FTumSiparislerVerCommand, 55);
    cmd.Parameters(0).setTamsayi(carino);
    cmd.Parameters(1).setTamsayi(stokno);
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

void TServerMethods1Client::SepetSecimGuncelle(qint32 sirano, qint32 secim) {
    auto& cmd = komut(FSepetSecimGuncelleCommand, 56);
    cmd.Parameters(0).setTamsayi(sirano);
    cmd.Parameters(1).setTamsayi(secim);
    cmd.ExecuteUpdate();
}

TMobilStoklar* TServerMethods1Client::MobilStokara(const QString& kod,
                                                   std::unique_ptr<TSonucBilgisi> bilgi,
                                                   qint32 neresi, qint32 nekadar) {
    auto& cmd = komut(FMobilStokaraCommand, 57);
    cmd.Parameters(0).setMetin(kod);
    nesneVer(cmd, 1, std::move(bilgi));
    cmd.Parameters(2).setTamsayi(neresi);
    cmd.Parameters(3).setTamsayi(nekadar);
    cmd.ExecuteUpdate();
    return cmd.nesne<TMobilStoklar>();
}

TMobilStok* TServerMethods1Client::MobilStokNoAra(qint32 stokno,
                                                  std::unique_ptr<TSonucBilgisi> bilgi) {
    auto& cmd = komut(FMobilStokNoAraCommand, 58);
    cmd.Parameters(0).setTamsayi(stokno);
    nesneVer(cmd, 1, std::move(bilgi));
    cmd.ExecuteUpdate();
    return cmd.nesne<TMobilStok>();
}

TMobilSepetler* TServerMethods1Client::SepetMobilVer(qint32 carino) {
    auto& cmd = komut(FSepetMobilVerCommand, 59);
    cmd.Parameters(0).setTamsayi(carino);
    cmd.ExecuteUpdate();
    return cmd.nesne<TMobilSepetler>();
}

qint32 TServerMethods1Client::MailGonserCari(const QString& idsi, const QString& baslik,
                                             const QString& firmaadi, const QString& adres1,
                                             const QString& adres2, const QString& ilce,
                                             const QString& sehir, const QString& telefon,
                                             const QString& fax, const QString& vd,
                                             const QString& vn, const QString& yetkili,
                                             const QString& kullaniciadi, const QString& sifre,
                                             const QString& mail, const QString& kargoambar) {
    auto& cmd = komut(FMailGonserCariCommand, 60);
    cmd.Parameters(0).setMetin(idsi);
    cmd.Parameters(1).setMetin(baslik);
    cmd.Parameters(2).setMetin(firmaadi);
    cmd.Parameters(3).setMetin(adres1);
    cmd.Parameters(4).setMetin(adres2);
    cmd.Parameters(5).setMetin(ilce);
    cmd.Parameters(6).setMetin(sehir);
    cmd.Parameters(7).setMetin(telefon);
    cmd.Parameters(8).setMetin(fax);
    cmd.Parameters(9).setMetin(vd);
    cmd.Parameters(10).setMetin(vn);
    cmd.Parameters(11).setMetin(yetkili);
    cmd.Parameters(12).setMetin(kullaniciadi);
    cmd.Parameters(13).setMetin(sifre);
    cmd.Parameters(14).setMetin(mail);
    cmd.Parameters(15).setMetin(kargoambar);
    cmd.ExecuteUpdate();
    return cmd.Parameters(16).tamsayi();
}

qint32 TServerMethods1Client::MailGonserCariNormal(
    const QString& idsi, const QString& baslik, const QString& firmaadi, const QString& adres1,
    const QString& adres2, const QString& ilce, const QString& sehir, const QString& telefon,
    const QString& fax, const QString& vd, const QString& vn, const QString& yetkili,
    const QString& kullaniciadi, const QString& sifre, const QString& mail,
    const QString& kargoambar, const QString& konu) {
    auto& cmd = komut(FMailGonserCariNormalCommand, 61);
    cmd.Parameters(0).setMetin(idsi);
    cmd.Parameters(1).setMetin(baslik);
    cmd.Parameters(2).setMetin(firmaadi);
    cmd.Parameters(3).setMetin(adres1);
    cmd.Parameters(4).setMetin(adres2);
    cmd.Parameters(5).setMetin(ilce);
    cmd.Parameters(6).setMetin(sehir);
    cmd.Parameters(7).setMetin(telefon);
    cmd.Parameters(8).setMetin(fax);
    cmd.Parameters(9).setMetin(vd);
    cmd.Parameters(10).setMetin(vn);
    cmd.Parameters(11).setMetin(yetkili);
    cmd.Parameters(12).setMetin(kullaniciadi);
    cmd.Parameters(13).setMetin(sifre);
    cmd.Parameters(14).setMetin(mail);
    cmd.Parameters(15).setMetin(kargoambar);
    cmd.Parameters(16).setMetin(konu);
    cmd.ExecuteUpdate();
    return cmd.Parameters(17).tamsayi();
}

TMobilCariBilgisi* TServerMethods1Client::MobilCariBilgisiGetir(qint32 sirano,
                                                                const QString& _idsi) {
    auto& cmd = komut(FMobilCariBilgisiGetirCommand, 62);
    cmd.Parameters(0).setTamsayi(sirano);
    cmd.Parameters(1).setMetin(_idsi);
    cmd.ExecuteUpdate();
    return cmd.nesne<TMobilCariBilgisi>();
}

qint32 TServerMethods1Client::AcilisReklamAdet() {
    auto& cmd = komut(FAcilisReklamAdetCommand, 63);
    cmd.ExecuteUpdate();
    return cmd.Parameters(0).tamsayi();
}

TAcilisEkran* TServerMethods1Client::AcilisREklamVer(qint32 sira) {
    auto& cmd = komut(FAcilisREklamVerCommand, 64);
    cmd.Parameters(0).setTamsayi(sira);
    cmd.ExecuteUpdate();
    return cmd.nesne<TAcilisEkran>();
}

TAcilisEkranlar* TServerMethods1Client::AcilisEkranlarVer() {
    auto& cmd = komut(FAcilisEkranlarVerCommand, 65);
    cmd.ExecuteUpdate();
    return cmd.nesne<TAcilisEkranlar>();
}

TAcilisEkranlariki* TServerMethods1Client::AcilisEkranlarVer2() {
    auto& cmd = komut(FAcilisEkranlarVer2Command, 66);
    cmd.ExecuteUpdate();
    return cmd.nesne<TAcilisEkranlariki>();
}

qint32 TServerMethods1Client::MobilStokaraGeri(const QString& kod,
                                               std::unique_ptr<TSonucBilgisi> bilgi, qint32 neresi,
                                               qint32 nekadar, GeriCagri geri) {
    auto& cmd = komut(FMobilStokaraGeriCommand, 67);
    cmd.Parameters(0).setMetin(kod);
    nesneVer(cmd, 1, std::move(bilgi));
    cmd.Parameters(2).setTamsayi(neresi);
    cmd.Parameters(3).setTamsayi(nekadar);
    cmd.Parameters(4).setGeriCagri(std::move(geri));
    cmd.ExecuteUpdate();
    return cmd.Parameters(5).tamsayi();
}

TMobilStoklar* TServerMethods1Client::MobilStokaraAdimli(const QString& kod,
                                                         std::unique_ptr<TSonucBilgisi> bilgi,
                                                         qint32 neresi, qint32 nekadar, qint32 ilk,
                                                         qint32 Adet, bool& kalan, qint32& toplam) {
    auto& cmd = komut(FMobilStokaraAdimliCommand, 68);
    cmd.Parameters(0).setMetin(kod);
    nesneVer(cmd, 1, std::move(bilgi));
    cmd.Parameters(2).setTamsayi(neresi);
    cmd.Parameters(3).setTamsayi(nekadar);
    cmd.Parameters(4).setTamsayi(ilk);
    cmd.Parameters(5).setTamsayi(Adet);
    cmd.ExecuteUpdate();
    kalan = cmd.Parameters(6).mantiksal();
    toplam = cmd.Parameters(7).tamsayi();
    return cmd.nesne<TMobilStoklar>();
}

TabloOkuyucu TServerMethods1Client::DepartmanlariGetir() {
    auto& cmd = komut(FDepartmanlariGetirCommand, 69);
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

TabloOkuyucu TServerMethods1Client::PelvodeAra(const QString& s) {
    auto& cmd = komut(FPelvodeAraCommand, 70);
    cmd.Parameters(0).setMetin(s);
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

TabloOkuyucu TServerMethods1Client::DosyaListesi() {
    auto& cmd = komut(FDosyaListesiCommand, 71);
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

TabloOkuyucu TServerMethods1Client::DosyaListesi2() {
    auto& cmd = komut(FDosyaListesi2Command, 72);
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

TabloOkuyucu TServerMethods1Client::AcilisEkranlariVerData() {
    auto& cmd = komut(FAcilisEkranlariVerDataCommand, 73);
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

QString TServerMethods1Client::BuyukResimVer(qint32 stokno, qint32& boy) {
    auto& cmd = komut(FBuyukResimVerCommand, 74);
    cmd.Parameters(0).setTamsayi(stokno);
    cmd.ExecuteUpdate();
    boy = cmd.Parameters(1).tamsayi();
    return cmd.Parameters(2).metin();
}

VeriAkisi TServerMethods1Client::HttpResimVer(qint32 stokno) {
    auto& cmd = komut(FHttpResimVerCommand, 75);
    cmd.Parameters(0).setTamsayi(stokno);
    cmd.ExecuteUpdate();
    return cmd.akis();
}

QString TServerMethods1Client::KucukResimVer(qint32 stokno) {
    auto& cmd = komut(FKucukResimVerCommand, 76);
    cmd.Parameters(0).setTamsayi(stokno);
    cmd.ExecuteUpdate();
    return cmd.Parameters(1).metin();
}

bool TServerMethods1Client::SifremiUnuttum(const QString& idsi, qint32& mailvarmi) {
    auto& cmd = komut(FSifremiUnuttumCommand, 77);
    cmd.Parameters(0).setMetin(idsi);
    cmd.ExecuteUpdate();
    mailvarmi = cmd.Parameters(1).tamsayi();
    return cmd.Parameters(2).mantiksal();
}

qint32 TServerMethods1Client::BalonGetir2(qint32 carino, qint32& sepet, qint32& yenistok,
                                          qint32& kampnayali, qint32& duyuru, qint32& Bakiye,
                                          qint32& dosya) {
    auto& cmd = komut(FBalonGetir2Command, 78);
    cmd.Parameters(0).setTamsayi(carino);
    cmd.ExecuteUpdate();
    sepet = cmd.Parameters(1).tamsayi();
    yenistok = cmd.Parameters(2).tamsayi();
    kampnayali = cmd.Parameters(3).tamsayi();
    duyuru = cmd.Parameters(4).tamsayi();
    Bakiye = cmd.Parameters(5).tamsayi();
    dosya = cmd.Parameters(6).tamsayi();
    return cmd.Parameters(7).tamsayi();
}

qint32 TServerMethods1Client::MobilSiparisKaydet(qint32 idnosu) {
    auto& cmd = komut(FMobilSiparisKaydetCommand, 79);
    cmd.Parameters(0).setTamsayi(idnosu);
    cmd.ExecuteUpdate();
    return cmd.Parameters(1).tamsayi();
}

TabloOkuyucu TServerMethods1Client::RaporAlinanSiparisler(std::unique_ptr<TSonucBilgisi> bilgi,
                                                          double tarih1, double tarih2) {
    auto& cmd = komut(FRaporAlinanSiparislerCommand, 80);
    nesneVer(cmd, 0, std::move(bilgi));
    cmd.Parameters(1).setOndalik(tarih1);
    cmd.Parameters(2).setOndalik(tarih2);
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

TabloOkuyucu TServerMethods1Client::RaporEnCokSatilanStoklar(std::unique_ptr<TSonucBilgisi> bilgi,
                                                             double tarih1, double tarih2) {
    auto& cmd = komut(FRaporEnCokSatilanStoklarCommand, 81);
    nesneVer(cmd, 0, std::move(bilgi));
    cmd.Parameters(1).setOndalik(tarih1);
    cmd.Parameters(2).setOndalik(tarih2);
    cmd.ExecuteUpdate();
    return cmd.tablo();
}

VeriAkisi TServerMethods1Client::KovartekVer() {
    auto& cmd = komut(FKovartekVerCommand, 82);
    cmd.ExecuteUpdate();
    return cmd.akis();
}

}  // namespace velmora
