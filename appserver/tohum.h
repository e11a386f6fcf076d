#pragma once

#include <QString>
#include <functional>

namespace velmora::appserver {

class Veritabani;

struct TohumAyarlari {
    int parcaSayisi = 20000;
    unsigned tohum = 2026;
    // Reports progress while a large catalogue is written (parts done, parts in all).
    std::function<void(int, int)> ilerleme;
};

// Fills a new database with the demo dealer: parts, customers, salespeople, users of every
// customer type, carts, orders, balances, statements, announcements, documents.
void demoVerisiYukle(Veritabani& db, const TohumAyarlari& ayarlar);

// Adds `adet` more generated parts (for large catalogues: benchmarks and load tests).
void parcalarEkle(Veritabani& db, int adet, unsigned tohum,
                  const std::function<void(int, int)>& ilerleme = {});

// Adds `adet` more generated customers, spread over the three salespeople (benchmarks).
void carilerEkle(Veritabani& db, int adet, unsigned tohum);

// Binds the workstation identifier to the demo user `kullanici` (by name), taking it from
// whichever user had it. Returns false when there is no such user.
bool bilgisayariBagla(Veritabani& db, const QString& bilgisayarId, const QString& kullanici);

}  // namespace velmora::appserver
