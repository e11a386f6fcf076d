/*
 * Assembles one running application server from its settings: it opens the data source, brings the
 * schema up to date, seeds a new database, loads or makes the update signing key, then registers
 * the methods and the health page. The constructor's order matters, since later steps use what
 * earlier ones left. The health page reaches into the data source, so the server object is
 * destroyed first.
 */
#include "referanssunucu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "erisim.h"
#include "metotortak.h"
#include "sema.h"
#include "temelmetotlar.h"
#include "tohum.h"
#include "veritabani.h"

namespace velmora::appserver {

ImzaAnahtarCifti imzaAnahtariYukle(const QString& yol) {
    QFile f(yol);
    if (f.open(QIODevice::ReadOnly)) {
        auto c = ImzaAnahtarCifti::gizliden(QByteArray::fromHex(f.readAll().trimmed()));
        if (c.gizli.isEmpty())
            throw std::runtime_error("güncelleme anahtarı okunamadı: " + yol.toStdString());
        return c;
    }
    // A key file that exists but cannot be opened is an error, not a reason to make a new pair:
    // clients built with the old public half would no longer match.
    if (f.exists()) throw std::runtime_error("güncelleme anahtarı açılamadı: " + yol.toStdString());
    auto c = ImzaAnahtarCifti::uret();
    QDir().mkpath(QFileInfo(yol).absolutePath());
    // The permissions are narrowed before the secret is written, and QSaveFile puts the file in
    // place only at commit, so a failed write leaves no half-written key.
    QSaveFile yeni(yol);
    if (!yeni.open(QIODevice::WriteOnly) ||
        !yeni.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        yeni.write(c.gizli.toHex() + '\n') < 0 || !yeni.commit())
        throw std::runtime_error("güncelleme anahtarı yazılamadı: " + yol.toStdString());
    return c;
}

ReferansSunucu::ReferansSunucu(ReferansAyarlari a)
    : kaynak_(std::make_unique<VeriKaynagi>(a.veritabani)),
      erisim_(std::make_unique<Erisim>(*kaynak_, a.erisim)),
      baglam_(std::make_unique<Baglam>(Baglam{*kaynak_, *erisim_})),
      sunucu_(std::make_unique<UygulamaSunucusu>(a.ag)) {
    {
        Veritabani db(a.veritabani);
        yeni_ = semaKur(db);
        // semaKur returns true only for a database it has just created, so a restart or an upgrade
        // does not add the demo rows.
        if (yeni_) {
            TohumAyarlari t;
            t.parcaSayisi = a.parcaSayisi;
            t.ilerleme = a.ilerleme;
            demoVerisiYukle(db, t);
        }
    }
    // Beside a database file; a PostgreSQL database has no folder of its own.
    const QDir anahtarYeri = motorBul(a.veritabani) == Motor::SQLite
                                 ? QFileInfo(QString::fromStdString(a.veritabani)).absoluteDir()
                                 : QDir::current();
    const QString anahtar = a.anahtarDosyasi.empty()
                                ? anahtarYeri.filePath(QStringLiteral("guncelleme-anahtari"))
                                : QString::fromStdString(a.anahtarDosyasi);
    baglam_->imza = imzaAnahtariYukle(anahtar);
    baglam_->guncelleme.programSurumu = a.programSurumu;
    baglam_->guncelleme.paket = QString::fromStdString(a.guncellemePaketi);
    baglam_->guncelleme.surumDosyasi = QString::fromStdString(a.surumDosyasi);
    temelMetotlariKaydet(*sunucu_);
    isMetotlariniKaydet(*sunucu_, *baglam_);
    // For a load balancer's health check, without credentials: "ok" once the database has
    // answered, an error (500) when it does not.
    sunucu_->sayfaEkle("/health", [k = kaynak_.get()](const std::string&) {
        Sorgu s(k->db(), "SELECT 1");
        if (!s.adim()) throw VeritabaniHatasi("no answer");
        return std::string("ok\n");
    });
    aramaDizininiHazirla(a.veritabani);
}

QString ReferansSunucu::guncellemeAnahtari() const {
    return QString::fromLatin1(baglam_->imza.acik.toHex());
}

ReferansSunucu::~ReferansSunucu() {
    sunucu_.reset();
}

}  // namespace velmora::appserver
