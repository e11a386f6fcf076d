#pragma once

#include <QString>

namespace velmora {

// How a call to the server ended: done, no connection, or an error with the server's text.
struct YuklemeSonucu {
    enum class Durum { Tamam, BaglantiYok, Hata };
    Durum durum = Durum::Tamam;
    QString hata;  // the error's text (Hata)

    bool tamam() const { return durum == Durum::Tamam; }
    static YuklemeSonucu baglantiYok() { return {Durum::BaglantiYok, {}}; }
    static YuklemeSonucu hatali(QString metin) { return {Durum::Hata, std::move(metin)}; }
};

// Tells the user what a failed call means: the connection message, or the error's text in
// the default error report. Nothing when it succeeded. True when it succeeded.
bool SonucuBildir(const YuklemeSonucu& sonuc);

}  // namespace velmora
