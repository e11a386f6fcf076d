#pragma once

#include <QDialog>
#include <atomic>
#include <memory>
#include <optional>

#include "aktarim.h"
#include "baglantiu.h"
#include "imza.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace velmora {

class SunucuBaglantisi;

// What a document's download left: how it ended, the error text ("<kind>: <message>"), the
// saved file and the name it was saved under.
struct BelgeIndirmeSonucu {
    std::optional<AktarimDurumu> durum;  // none: an error
    QString hata, yol, ad;
    QString istenenAd;  // the safe form of the server's name (`ad` differs when it was taken)
};

// "Dosya İndir": downloads one document onto the user's desktop (IndirmeKlasoru) with its
// progress, under a safe name that replaces nothing, then opens it with the desktop's
// program (a program or a script is saved, not opened; where nothing can open it, a message
// says where it is) and closes; after a failure it stays with the error and "Kapat". The download
// runs on a worker with the window's own connection, once.
class Tbelgeindir : public QDialog {
    Q_OBJECT
  public:
    Tbelgeindir(QWidget* sahip, int sirano, const QString& aciklama, const TSonucBilgisi& bilgi,
                std::unique_ptr<SunucuBaglantisi> baglanti);
    ~Tbelgeindir() override;

    QLabel* sLabel1;
    QLabel* bilgi;
    QProgressBar* ProgressBar1;
    QWidget* Panel1;
    QPushButton* Button1;  // "Kapat"

    bool indirildi = false;
    bool calisiyor() const { return calisiyor_; }
    void BelgeyiIndir();
    void Button1Click() { accept(); }

    // The worker's step: the document `sirano` from the server into `masaustu`.
    static BelgeIndirmeSonucu BelgeIndir(SunucuBaglantisi& baglanti, int sirano,
                                         const TSonucBilgisi& bilgi, const QString& masaustu,
                                         const AktarimIlerlemesi& ilerleme,
                                         const std::atomic<bool>* iptal = nullptr);

  signals:
    void indirmeBitti();  // the download has ended, whatever the outcome

  protected:
    void showEvent(QShowEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;
    void reject() override;

  private:
    void bitti(const BelgeIndirmeSonucu& sonuc);
    int sirano_;
    QString aciklama_;
    TSonucBilgisi bilgim_;
    std::unique_ptr<SunucuBaglantisi> baglanti_;
    bool calisiyor_ = false;
    std::shared_ptr<std::atomic<bool>> iptal_;
    QTimer* ilerlemeSaati_;
};

// What the update's download left.
struct GuncellemeSonucu {
    std::optional<AktarimDurumu> durum;  // none: an error
    QString hata;
    SurumBildirgesi bildirge;  // the signed manifest, once it was read
};

// The program update at login: downloads the release into the documents folder, verifies
// its signed manifest against the dealer's key (this program, a version above the running
// one, the package it names), starts it with "/silent" and closes with the result OK, upon
// which the login ends this program. A reported version not above the running one is not
// even fetched. A failure stays in the window with its reason and "Kapat"; each later
// activation tries again.
class Tdosyaindir : public QDialog {
    Q_OBJECT
  public:
    // `acikAnahtar`: the dealer's update key (empty: no update can be verified).
    Tdosyaindir(QWidget* sahip, const SunucuBaglantisi& baglanti, int surum,
                QByteArray acikAnahtar);
    ~Tdosyaindir() override;

    QLabel* sLabel1;
    QLabel* bilgi;
    QProgressBar* ProgressBar1;
    QPushButton* Button1;  // "Kapat", after a failure

    bool calisiyor() const { return calisiyor_; }
    void ProgramIndir();

    // The worker's step: the package into `yol`, kept only when its signature holds.
    static GuncellemeSonucu ProgramiAl(SunucuBaglantisi& baglanti, const QString& yol,
                                       const QByteArray& acikAnahtar,
                                       const AktarimIlerlemesi& ilerleme);

  signals:
    void indirmeBitti();

  protected:
    void showEvent(QShowEvent* olay) override;
    void changeEvent(QEvent* olay) override;

  private:
    void bitti(const GuncellemeSonucu& sonuc, const QString& yol);
    void hata(const QString& metin);
    std::unique_ptr<SunucuBaglantisi> baglanti_;
    QByteArray acikAnahtar_;
    int surum_;
    bool calisiyor_ = false;
    QTimer* ilerlemeSaati_;
};

}  // namespace velmora
