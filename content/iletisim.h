#pragma once

#include <QDialog>
#include <array>
#include <memory>
#include <optional>

#include "baglantiu.h"
#include "mobilstokunit.h"
#include "yukleme.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace velmora {

class SunucuBaglantisi;
struct OturumAnligi;

// "Mail Gönder": a free subject and message to the dealer, sent with the account's details
// on a worker. "Gönder" is locked while a mail goes, and the window cannot be closed then;
// subject and body stay for another send.
class Tmailform : public QDialog {
    Q_OBJECT
  public:
    explicit Tmailform(QWidget* sahip = nullptr);
    ~Tmailform() override;

    // A clone of `bag` kept for the window's life (each send works on a copy of it) and a
    // copy of the login record.
    void Ac(const SunucuBaglantisi& bag, const TSonucBilgisi& bilgi);

    QLineEdit* baslik;
    QPlainTextEdit* konu;
    QLabel* kalan;         // "Kalan: N karakter"
    QPushButton* Button2;  // "Gönder"
    QPushButton* Button1;  // "Kapat"

    bool MailKontrol();
    void Button2Click();
    void Button1Click();
    bool gonderiliyor() const { return gonderiliyor_; }

    // The worker's step: the account record, then the mail. A null record is a failure.
    static YuklemeSonucu MailGonder(OturumAnligi& anlik, const QString& baslik,
                                    const QString& konuMetni);

  signals:
    void gonderimBitti(bool basarili);

  protected:
    void closeEvent(QCloseEvent* olay) override;
    void reject() override;

  private:
    std::unique_ptr<SunucuBaglantisi> bag_;
    TSonucBilgisi bilgi_;
    bool gonderiliyor_ = false;
};

// The request form's mode: the password-change request or the new user's request.
enum class TIstek { teski, tyeni };

// The request form: company and user details mailed to the dealer through the server. In
// the password-change mode the company's details are filled in from the server; the new
// user's form (from the login, for a workstation the server does not know) starts empty.
class Tkullanicikayit : public QDialog {
    Q_OBJECT
  public:
    explicit Tkullanicikayit(QWidget* sahip = nullptr);
    ~Tkullanicikayit() override;

    void Ac(const SunucuBaglantisi& bag, const TSonucBilgisi& bilgi);    // teski, prefilled
    void Yeni(const SunucuBaglantisi& bag, const TSonucBilgisi& bilgi);  // tyeni, empty

    // The message's fields 2 to 15, in their order.
    static constexpr int kAlanSayisi = 14;
    QLineEdit *firmaadi, *adres1, *adres2, *ilce, *sehir, *telefon, *fax, *vd, *vn, *yetkili,
        *kullaniciadi, *sifre, *mail, *kargoambar;
    std::array<QLineEdit*, kAlanSayisi> alanlar() const;
    QCheckBox* sifreGoster;
    QLabel* lblid;
    QPushButton* Button2;  // "Gönder"
    QPushButton* Button1;  // "Kapat"

    TIstek durum = TIstek::teski;
    bool mesgul() const { return mesgul_; }
    bool AlanKontrol();
    void Button2Click();

    // The subject of a mode's request.
    static QString istekBasligi(TIstek durum);
    // The worker's steps: the account record (none when the server has none), and the
    // request with the fields as typed.
    static YuklemeSonucu CariBilgisiAl(OturumAnligi& anlik,
                                       std::optional<TMobilCariBilgisi>& kayit);
    static YuklemeSonucu IstekGonder(OturumAnligi& anlik, const QString& baslik,
                                     const std::array<QString, kAlanSayisi>& degerler);

  signals:
    void doldurmaBitti();
    void gonderimBitti(bool basarili);

  protected:
    void closeEvent(QCloseEvent* olay) override;
    void reject() override;

  private:
    void kur(const SunucuBaglantisi& bag, const TSonucBilgisi& bilgi);
    void CariBilgisiDoldur();
    void kilitle(bool kilit);
    std::unique_ptr<SunucuBaglantisi> bag_;
    TSonucBilgisi bilgim_;
    QString idsi_;
    bool mesgul_ = false;
};

}  // namespace velmora
