#pragma once

#include <QString>

namespace velmora::appserver {

class Veritabani;

inline constexpr int kSemaSurumu = 4;

// Creates the schema on a new database and brings an older one up to the current version
// (SQLite's files from version 1 on; a PostgreSQL database is made new). Returns true when
// the database was new.
bool semaKur(Veritabani& db);

// The search text of a part or a query: upper case, Turkish letters folded to their Latin
// base ("güç" and "GÜÇ" give "GUC", "ı" and "İ" give "I"), blanks, "-", "." and "/" removed.
QString aramaBicimi(const QString& metin);
// The same for names: letters folded as above, blanks kept (runs of them made one).
QString adAramaBicimi(const QString& metin);
// What a customer search looks through: its code and its name, folded as codes (so that
// "120.01.002", "12001002" and "120 01" meet, and "öztürk" finds "ÖZTÜRK").
QString cariAramaMetni(const QString& carikod, const QString& cariadi);
// Fills the search text of the customers that have none (new ones, an older database).
void carilerAramaDoldur(Veritabani& db);

// What a part's name search looks through: its names, make and model, folded as names.
QString adAramaMetni(const QString& adi, const QString& digerAdi, const QString& marka,
                     const QString& model);

}  // namespace velmora::appserver
