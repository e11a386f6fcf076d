#pragma once

#include <QString>
#include <functional>

#include "ortam.h"

class QMessageBox;

namespace velmora {

// Kinds of message: the dialog's title and sound follow them.
enum MesajTuru { mtUyari = 0, mtHata = 1, mtBilgi = 2, mtSoru = 3 };
// Buttons by number; a set is a bit set over these numbers (OK alone is 4, Yes and No 3).
enum MesajDugmesi {
    mbEvet = 0,
    mbHayir = 1,
    mbTamam = 2,
    mbVazgec = 3,
    mbIptal = 4,
    mbTekrar = 5,
    mbAtla = 6,
    mbTumuneHayir = 8,
    mbTumuneEvet = 9,
    mbYardim = 10
};
inline constexpr int kTamamDugmesi = 1 << mbTamam;
inline constexpr int kEvetHayir = (1 << mbEvet) | (1 << mbHayir);
// What the dialog returns: the platform's modal results.
enum MesajSonucu {
    mrTamam = 1,
    mrVazgec = 2,
    mrIptal = 3,
    mrTekrar = 4,
    mrAtla = 5,
    mrEvet = 6,
    mrHayir = 7
};

// The program's message dialog: Turkish title by kind ("Uyarı", "Hata", "Bilgi", "Soru"),
// Turkish button captions, the focused button, the kind's sound, centred on the desktop.
// Callable from any thread: a worker waits while the user-interface thread shows it.
int MesajGoster(const QString& metin, int tur, int dugmeler = kTamamDugmesi, int odak = mbTamam);

// The dialog as MesajGoster builds it, not yet shown (for MesajGoster and its tests).
QMessageBox* mesajKutusu(const QString& metin, int tur, int dugmeler, int odak);

// The font size of every message dialog (the main window sets 15 at start).
void setMesajYaziBoyutu(int piksel);

// Tests answer the dialogs without a person: while Ortam::mesaj is set, MesajGoster calls it
// instead of showing anything and returns its answer.

// The message of a connection that could not be opened.
inline const QString kBaglantiKurulamiyor =
    QStringLiteral("Bağlantı Kurulamıyor Lütfen Tekrar Deneyin ...!");

// An answer whose amounts go beyond what the program keeps exact to the cent.
inline const QString kTutarSiniriAsildi = QStringLiteral(
    "Sunucudan gelen tutarlar programın kuruşu kuruşuna gösterebileceği sınırı aşıyor; "
    "liste gösterilmedi.");

// The program's default error report: an error dialog with the error's text.
void HataRaporu(const QString& metin);

}  // namespace velmora
