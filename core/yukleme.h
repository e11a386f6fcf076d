#pragma once

#include <QString>

namespace velmora {

// How a call to the server ended: done, no connection, an error with the server's text, or
// dropped because it was asked for another customer or login than the one now shown.
struct YuklemeSonucu {
    enum class Durum { Tamam, BaglantiYok, Hata, Eskidi };
    Durum durum = Durum::Tamam;
    QString hata;  // the error's text (Hata)

    bool tamam() const { return durum == Durum::Tamam; }
    static YuklemeSonucu baglantiYok() { return {Durum::BaglantiYok, {}}; }
    static YuklemeSonucu hatali(QString metin) { return {Durum::Hata, std::move(metin)}; }
    static YuklemeSonucu eskidi() { return {Durum::Eskidi, {}}; }
};

// Tells the user what a failed call means: the connection message, or the error's text in
// the default error report. Nothing when it succeeded or was dropped as stale (the user
// moved on to another customer). True when it succeeded.
bool SonucuBildir(const YuklemeSonucu& sonuc);

}  // namespace velmora
