#pragma once

#include <QCollator>
#include <QLocale>

class QCoreApplication;

namespace velmora {

// The program speaks Turkish. Under a locale the user did not choose (C, POSIX: a fresh
// machine) numbers and dates follow Turkish conventions (1.583,73; 13.12.2026 01:08); a
// locale the user set decides the separators.
QLocale programYerelAyari(const QLocale& sistem = QLocale::system());

// Makes that locale the default and loads Qt's own Turkish translations, so that the
// standard dialogs and the names of shortcuts speak Turkish. True when the translations
// were found.
bool YerelAyarlariKur(QCoreApplication& uygulama);

// Turkish alphabetical order (Ç after C, İ after I, Ş after S, Ö and Ü where they belong),
// for the lists' sorting. A collator of its own for each thread that sorts.
QCollator turkceSiralayici();

}  // namespace velmora
