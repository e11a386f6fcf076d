#pragma once

#include <QString>
#include <optional>
#include <utility>

namespace velmora {

// How a call to the server ended: done, no connection, an error with the server's text, or
// dropped because it was asked for another customer or login than the one now shown.
enum class SonucDurumu { Tamam, BaglantiYok, Hata, Eskidi };

// The ending of a call with, when it was done, its value. Every step that calls the server
// hands one back; no error of the call passes it.
// Threads: a value; made on the worker that ran the call and read, after the hand-over, on
// the user-interface thread.
template <class T = void>
class Sonuc {
  public:
    using Durum = SonucDurumu;
    Durum durum = Durum::Hata;
    QString hata;  // the error's text (Hata)

    Sonuc(T deger) : durum(Durum::Tamam), deger_(std::move(deger)) {}
    // The same ending without a value (a call that was not done; a done one without its
    // value is no ending to copy, and becomes an error).
    template <class U>
    static Sonuc gibi(const Sonuc<U>& s) {
        Sonuc r;
        r.durum = s.tamam() ? Durum::Hata : s.durum;
        r.hata = s.tamam() ? QStringLiteral("Sonuç yok") : s.hata;
        return r;
    }
    bool tamam() const { return durum == Durum::Tamam; }
    explicit operator bool() const { return tamam(); }
    const T& operator*() const& { return *deger_; }
    T&& operator*() && { return *std::move(deger_); }
    const T* operator->() const { return &*deger_; }

  private:
    Sonuc() = default;
    std::optional<T> deger_;
};

template <>
class Sonuc<void> {
  public:
    using Durum = SonucDurumu;
    Durum durum = Durum::Tamam;
    QString hata;

    bool tamam() const { return durum == Durum::Tamam; }
    explicit operator bool() const { return tamam(); }
    static Sonuc baglantiYok() { return {Durum::BaglantiYok, {}}; }
    static Sonuc hatali(QString metin) { return {Durum::Hata, std::move(metin)}; }
    static Sonuc eskidi() { return {Durum::Eskidi, {}}; }
    template <class U>
    static Sonuc gibi(const Sonuc<U>& s) {
        return {s.durum, s.hata};
    }
};

// A call's ending without a value: a tab's load, a form sent.
using YuklemeSonucu = Sonuc<>;

// Tells the user what a failed call means: the connection message, or the error's text in
// the default error report. Nothing when it succeeded or was dropped as stale (the user
// moved on to another customer). True when it succeeded.
bool SonucuBildir(const YuklemeSonucu& sonuc);

}  // namespace velmora
