#include "aktarim.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <unistd.h>

#include <cerrno>
#include <optional>

#include "degerler.h"
#include "dosyakurallari.h"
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

namespace {
// A file written whole before anyone sees it: QSaveFile renames over the target; without
// replacing, a temporary file beside it is linked to the first free name instead.
class YazilanDosya {
  public:
    YazilanDosya(const QString& yol, bool ustuneYazilmaz)
        : yol_(yol),
          ustuneYazilmaz_(ustuneYazilmaz),
          kayit_(yol),
          gecici_(
              QFileInfo(yol).absoluteDir().filePath(QStringLiteral(".velmora-indirme-XXXXXX"))) {}
    bool ac() {
        if (!ustuneYazilmaz_) return kayit_.open(QIODevice::WriteOnly);
        return gecici_.open();
    }
    QFileDevice& aygit() { return ustuneYazilmaz_ ? static_cast<QFileDevice&>(gecici_) : kayit_; }
    void vazgec() {
        if (!ustuneYazilmaz_) kayit_.cancelWriting();
    }
    // The path the whole file got; empty when it could not be put in place.
    QString tamamla() {
        if (!ustuneYazilmaz_) return kayit_.commit() ? yol_ : QString();
        if (!gecici_.flush()) return {};
        const QFileInfo hedef(yol_);
        for (int n = 1; n <= 1000; ++n) {
            const QString aday = hedef.absoluteDir().filePath(siradakiAd(hedef.fileName(), n));
            // link() claims the name or fails when it is taken: nothing is ever replaced.
            if (::link(QFile::encodeName(gecici_.fileName()).constData(),
                       QFile::encodeName(aday).constData()) == 0)
                return aday;
            if (errno != EEXIST) return {};
        }
        return {};
    }

  private:
    QString yol_;
    bool ustuneYazilmaz_;
    QSaveFile kayit_;
    QTemporaryFile gecici_;  // removed when done; the linked name stays
};
}  // namespace

AktarimDurumu AkisiKaydet(VeriAkisi& akis, qint64 boyut, const QString& yol,
                          const AktarimIlerlemesi& ilerleme, const AktarimAyarlari& ayarlar) {
    if (boyut <= 0) return AktarimDurumu::Bos;
    YazilanDosya yazilan(yol, ayarlar.ustuneYazilmaz);
    QFileDevice& dosya = yazilan.aygit();
    if (!yazilan.ac())
        throw AktarimHatasi(QStringLiteral("DosyaHatasi"),
                            QStringLiteral("\"%1\" yazılamıyor: %2").arg(yol, dosya.errorString()));
    // Nobody runs or reads the file before it is whole (and, for a program, verified).
    dosya.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const bool surumDosyasi = ayarlar.surumDosyasi;
    Sha256 ozet;
    QByteArray bas;  // a release's head until its manifest has been read
    SurumBasligi baslik;
    const auto yaz = [&](const char* veri, qint64 n) {
        if (n <= 0) return;
        if (surumDosyasi) ozet.ekle(veri, n);
        if (dosya.write(veri, n) != n)
            throw AktarimHatasi(
                QStringLiteral("DosyaHatasi"),
                QStringLiteral("\"%1\" yazılamıyor: %2").arg(yol, dosya.errorString()));
    };
    // The manifest, once the head is whole: nothing of the package is kept before it holds.
    const auto basligiDenetle = [&]() -> std::optional<AktarimDurumu> {
        baslik = surumBasligiOku(bas, ayarlar.acikAnahtar);
        switch (baslik.durum) {
            case SurumBasligi::Durum::Eksik:
                return std::nullopt;
            case SurumBasligi::Durum::Gecersiz:
                return AktarimDurumu::ImzaGecersiz;
            case SurumBasligi::Durum::Tamam:
                break;
        }
        // What it claims, for the message, once its signature holds.
        if (ayarlar.bildirge) *ayarlar.bildirge = baslik.bildirge;
        if (baslik.bildirge.program != kProgramAdi) return AktarimDurumu::BaskaProgram;
        if (baslik.bildirge.surum <= ayarlar.calisanSurum) return AktarimDurumu::EskiSurum;
        if (baslik.bildirge.boyut != boyut - baslik.boy) return AktarimDurumu::PaketUyusmuyor;
        yaz(bas.constData() + baslik.boy, bas.size() - baslik.boy);
        bas.clear();
        return std::nullopt;
    };

    auto iptalEdildi = [&] { return ayarlar.iptal && ayarlar.iptal->load(); };
    if (iptalEdildi()) {
        yazilan.vazgec();
        return AktarimDurumu::Iptal;
    }
    qint64 alinan = 0, sonYuzde = -1;
    std::optional<AktarimDurumu> erken;  // how a transfer stopped before its end ended
    QElapsedTimer saat;
    saat.start();
    alinan = AkisiOku(akis, boyut, [&](const char* blok, qint64 n) {
        alinan += n;
        if (surumDosyasi && baslik.durum != SurumBasligi::Durum::Tamam) {
            bas.append(blok, n);
            if ((erken = basligiDenetle())) return false;
        } else {
            yaz(blok, n);
        }
        const qint64 yuzde = alinan * 100 / boyut;
        if (ilerleme && (yuzde != sonYuzde || saat.elapsed() >= 100)) {
            ilerleme(alinan, boyut);
            sonYuzde = yuzde;
            saat.restart();
        }
        if (iptalEdildi()) erken = AktarimDurumu::Iptal;
        return !erken;
    });
    if (erken) {
        yazilan.vazgec();
        return *erken;
    }
    if (ilerleme) ilerleme(alinan, boyut);
    if (alinan != boyut) {
        yazilan.vazgec();
        return AktarimDurumu::Eksik;
    }
    if (surumDosyasi) {
        if (baslik.durum != SurumBasligi::Durum::Tamam) {
            yazilan.vazgec();
            return AktarimDurumu::ImzaGecersiz;
        }
        if (ozet.bitir() != baslik.bildirge.sha256) {
            yazilan.vazgec();
            return AktarimDurumu::PaketUyusmuyor;
        }
    }
    const QString kaydedilen = yazilan.tamamla();
    if (kaydedilen.isEmpty())
        throw AktarimHatasi(
            QStringLiteral("DosyaHatasi"),
            QStringLiteral("\"%1\" kaydedilemedi: %2").arg(yol, dosya.errorString()));
    if (ayarlar.kaydedilen) *ayarlar.kaydedilen = kaydedilen;
    return AktarimDurumu::Kaydedildi;
}

}  // namespace velmora
