#include "girismantigi.h"

#include <QThread>
#include <QUrl>
#include <cstdlib>
#include <stdexcept>

#include "baglanti.h"
#include "kimlik.h"
#include "oturum.h"
#include "proxim.h"
#include "tcpsoketi.h"

namespace velmora {

// Created on the first call and handed out by reference, so a function replaced here is seen by
// later callers.
GirisPencereleri& girisPencereleri() {
    static GirisPencereleri p;
    return p;
}

QString disAdresiDene(const QString& ipAdresi, int baglanmaMs, int okumaMs) {
    QUrl url(ipAdresi.contains(QLatin1String("://")) ? ipAdresi
                                                     : QStringLiteral("http://") + ipAdresi);
    QString yol = url.path();
    if (!yol.endsWith(QLatin1Char('/'))) yol += QLatin1Char('/');
    yol += QStringLiteral("ip.php");
    TcpSoketi s;
    QString hata;
    if (!s.baglan(url.host(), static_cast<quint16>(url.port(80)), baglanmaMs, hata))
        throw std::runtime_error(hata.toStdString());
    const QByteArray istek = "GET " + QUrl::toPercentEncoding(yol, "/") +
                             " HTTP/1.1\r\nHost: " + url.host().toUtf8() +
                             "\r\nUser-Agent: Velmora\r\nConnection: close\r\n\r\n";
    if (!s.yaz(istek.constData(), istek.size(), okumaMs)) throw std::runtime_error("write failed");
    QByteArray cevap;
    for (;;) {
        const TcpSoketi::Bekleme b = s.bekle(okumaMs);
        if (b == TcpSoketi::Bekleme::ZamanAsimi) throw std::runtime_error("read timeout");
        char parca[4096];
        const qint64 n = b == TcpSoketi::Bekleme::Hazir ? s.oku(parca, sizeof parca) : -1;
        if (n < 0) break;  // the answer's end (Connection: close)
        cevap.append(parca, static_cast<qsizetype>(n));
        if (cevap.size() > 64 * 1024) throw std::runtime_error("answer too long");
    }
    const qsizetype bas = cevap.indexOf("\r\n\r\n");
    if (!cevap.startsWith("HTTP/1.") || bas < 0 || cevap.mid(9, 3) != "200")
        throw std::runtime_error("bad answer");
    return QString::fromUtf8(cevap.mid(bas + 4)).trimmed();
}

QString disAdresiOku(const QString& ipAdresi, const std::atomic<bool>& iptal) {
    while (!iptal) {
        try {
            return disAdresiDene(ipAdresi);
        } catch (const std::exception&) {
            // Not reached or no answer: asked again after a second.
        }
        // The one-second pause is cut into 100 ms pieces so that a cancel is noticed soon; a try
        // already under way is not interrupted.
        for (int i = 0; i < 10 && !iptal; ++i)
            QThread::msleep(100);
    }
    return {};
}

GirisMantigi::GirisMantigi(SunucuBaglantisi& bagim, TSonucBilgisi& bilgim, const Yapilandirma& y)
    : bagim_(bagim), bilgim_(bilgim), y_(y) {}

void GirisMantigi::sunucuSec(const QString& disAdres) {
    bilgim_.setDisip(disAdres);
    // The addresses are compared as exact text.
    bagim_.Params[QStringLiteral("HostName")] =
        disAdres == y_.sunucuGenel ? y_.sunucuYerel : y_.sunucuGenel;
}

std::unique_ptr<SunucuBaglantisi> GirisMantigi::girisBaglantisi(const QString& adi,
                                                                const QString& sifre) {
    bagim_.Params[QStringLiteral("DSAuthUser")] = adi;
    bagim_.Params[QStringLiteral("DSAuthPassword")] = sifre;
    return bagim_.klonla();
}

std::optional<TSonucBilgisi> GirisMantigi::girisCagrisi(SunucuBaglantisi& klon,
                                                        const QString& ipAdresi,
                                                        const std::atomic<bool>& iptal) {
    // Read on the worker, as the login is sent: finding the disk's serial number reads the
    // system's device folders.
    const QString idsi = BilgisayarIdAl();
    std::optional<TSonucBilgisi> kayit;
    const YuklemeSonucu sonuc = SunucudaCalistir(klon, [&](TServerMethods1Client& vekil) {
        // The record is copied out inside the step, so the code below does not depend on the
        // proxy's pointer.
        if (const TSonucBilgisi* k = vekil.BuyukGetir(idsi)) kayit = *k;
    });
    if (!sonuc.tamam() || !kayit) return std::nullopt;
    kayit->setBilgiSayarAdi(BilgisayarAdiAl());
    kayit->setBilgisayarKullanici(KullaniciAdiAl());
    kayit->setIcip(IcIpAl());
    kayit->setBILGISAYARID(idsi);
    // Comes last because it can block until an answer arrives. After a cancel the record is still
    // returned, with an empty external address.
    kayit->setDisip(disAdresiOku(ipAdresi, iptal));
    return kayit;
}

GirisMantigi::Karar GirisMantigi::kimlikKarari(const QString& adi, const QString& sifre) const {
    // Checked before AKTIF, so Pasif is reported only to someone who typed the right name and
    // password.
    if (adi != bilgim_.ADI() || sifre != bilgim_.SIFRE()) return Karar::Hatali;
    return bilgim_.AKTIF() == 1 ? Karar::Gecerli : Karar::Pasif;
}

}  // namespace velmora
