#include "aktarim.h"

#include <QElapsedTimer>
#include <QSaveFile>

#include "degerler.h"
#include "imza.h"
#include "komut.h"

namespace velmora {

QString aktarimHatasiMetni(const std::exception_ptr& hata) {
    try {
        std::rethrow_exception(hata);
    } catch (const AktarimHatasi& h) {
        return h.tur() + QStringLiteral(": ") + h.mesaj();
    } catch (const SunucuHatasi& h) {
        return QStringLiteral("SunucuHatasi: ") + h.mesaj();
    } catch (const std::exception& h) {
        return QStringLiteral("Hata: ") + QString::fromUtf8(h.what());
    } catch (...) {
        return QStringLiteral("Hata: Bilinmeyen hata");
    }
}

AktarimDurumu AkisiKaydet(VeriAkisi& akis, qint64 boyut, const QString& yol,
                          const AktarimIlerlemesi& ilerleme, const AktarimAyarlari& ayarlar) {
    if (boyut <= 0) return AktarimDurumu::Bos;
    QSaveFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly))
        throw AktarimHatasi(QStringLiteral("DosyaHatasi"),
                            QStringLiteral("\"%1\" yazılamıyor: %2").arg(yol, dosya.errorString()));
    // Nobody runs or reads the file before it is whole (and, for a program, verified).
    dosya.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const bool imzali = ayarlar.imzali;
    ImzaDogrulayici dogrulayici;
    QByteArray kuyruk;  // a signed stream's last bytes: the signature once it has ended
    const auto yaz = [&](const char* veri, qint64 n) {
        if (n <= 0) return;
        if (imzali) dogrulayici.ekle(veri, n);
        if (dosya.write(veri, n) != n)
            throw AktarimHatasi(
                QStringLiteral("DosyaHatasi"),
                QStringLiteral("\"%1\" yazılamıyor: %2").arg(yol, dosya.errorString()));
    };

    constexpr qint64 kBlok = 64 * 1024;
    QByteArray blok(kBlok, Qt::Uninitialized);
    qint64 alinan = 0, sonYuzde = -1;
    QElapsedTimer saat;
    saat.start();
    for (;;) {
        if (ayarlar.iptal && ayarlar.iptal->load()) {
            dosya.cancelWriting();
            return AktarimDurumu::Iptal;
        }
        const qint64 n = akis.Read(blok.data(), kBlok);
        if (n > 0) {
            alinan += n;
            if (imzali) {
                // Everything but the last kImzaBoyutu bytes seen so far is the package.
                kuyruk.append(blok.constData(), n);
                const qint64 fazla = kuyruk.size() - kImzaBoyutu;
                if (fazla > 0) {
                    yaz(kuyruk.constData(), fazla);
                    kuyruk.remove(0, fazla);
                }
            } else {
                yaz(blok.constData(), n);
            }
            const qint64 yuzde = alinan * 100 / boyut;
            if (ilerleme && (yuzde != sonYuzde || saat.elapsed() >= 100)) {
                ilerleme(alinan, boyut);
                sonYuzde = yuzde;
                saat.restart();
            }
        }
        if (n < kBlok || alinan > boyut) break;
    }
    if (ilerleme) ilerleme(alinan, boyut);
    if (alinan != boyut) {
        dosya.cancelWriting();
        return AktarimDurumu::Eksik;
    }
    if (imzali && !dogrulayici.dogrula(kuyruk, ayarlar.acikAnahtar)) {
        dosya.cancelWriting();
        return AktarimDurumu::ImzaGecersiz;
    }
    if (!dosya.commit())
        throw AktarimHatasi(
            QStringLiteral("DosyaHatasi"),
            QStringLiteral("\"%1\" kaydedilemedi: %2").arg(yol, dosya.errorString()));
    return AktarimDurumu::Kaydedildi;
}

}  // namespace velmora
