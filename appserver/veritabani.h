#pragma once

#include <sqlite3.h>

#include <QString>
#include <concepts>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora::appserver {

class VeritabaniHatasi : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Veritabani;

// One prepared statement. Values are bound by position (from 1) and read by column index
// (from 0). Every statement of the server is parameterized: no outside text is ever
// pasted into SQL.
class Sorgu {
  public:
    Sorgu(Veritabani& db, std::string_view sql);
    ~Sorgu();
    Sorgu(const Sorgu&) = delete;
    Sorgu& operator=(const Sorgu&) = delete;

    template <std::integral I>
    Sorgu& bagla(int i, I v) {
        return baglaTamsayi(i, static_cast<std::int64_t>(v));
    }
    Sorgu& baglaTamsayi(int i, std::int64_t v);
    Sorgu& bagla(int i, double v);
    Sorgu& bagla(int i, std::string_view v);
    Sorgu& bagla(int i, const QString& v);
    Sorgu& baglaBlob(int i, std::string_view v);
    Sorgu& baglaBos(int i);

    // One step: true while a row is there.
    bool adim();
    void calistir() {
        while (adim()) {
        }
    }
    void sifirla();
    // For an INSERT ... RETURNING of the new row's key: runs it and gives that key (an
    // error when no row was added).
    std::int64_t eklenenAnahtar();

    int sutunSayisi() const;
    const char* sutunAdi(int i) const;
    bool bos(int i) const;
    std::int64_t tamsayi(int i) const;
    double ondalik(int i) const;
    std::string_view metin(int i) const;
    QString qmetin(int i) const;
    std::string_view blob(int i) const;
    int tur(int i) const;  // SQLITE_INTEGER ...

    sqlite3_stmt* ham() const { return st_; }

  private:
    Veritabani& db_;
    sqlite3_stmt* st_ = nullptr;
};

// A connection to the server's database file. Each worker thread holds its own.
class Veritabani {
  public:
    explicit Veritabani(const std::string& yol);
    ~Veritabani();
    Veritabani(const Veritabani&) = delete;
    Veritabani& operator=(const Veritabani&) = delete;

    void yurut(std::string_view sql);  // statements without parameters (schema)
    // The file it works on ("" for one in memory).
    std::string yol() const;
    // Whether a transaction is open on it.
    bool islemde() const { return !sqlite3_get_autocommit(db_); }
    int degisen() const { return sqlite3_changes(db_); }
    sqlite3* ham() const { return db_; }
    [[noreturn]] void hata(const char* ne) const;

    // A cached statement for a fixed SQL text, reset and ready for binding.
    Sorgu& hazir(std::string_view sql);

    // The lock that this process's connections to the same file take around a write
    // transaction (see Islem).
    std::timed_mutex& yaziciKilidi() const { return *yaziciKilidi_; }
    // After a commit, outside the writer lock: copies the log back into the file once it
    // has grown (a passive checkpoint, which no writer waits for).
    void gerekirseAktar();

  private:
    sqlite3* db_ = nullptr;
    std::shared_ptr<std::timed_mutex> yaziciKilidi_;
    int gunlukSayfasi_ = 0;  // pages in the write-ahead log after this connection's last commit
    struct Onbellek;
    std::unique_ptr<Onbellek> onbellek_;
};

// A write transaction. The writers of this process queue on the file's lock (woken as
// soon as the previous one commits, waiting at most a bounded time) instead of polling in
// SQLite's busy handler, whose growing sleeps made the slow tail; it then starts as
// IMMEDIATE, so that a writer of another process is still waited for and no upgrade can
// deadlock. Rolls back unless `onayla` ran.
class Islem {
  public:
    explicit Islem(Veritabani& db);
    ~Islem();
    void onayla();

  private:
    Veritabani& db_;
    std::unique_lock<std::timed_mutex> sira_;
    bool bitti_ = false;
};

}  // namespace velmora::appserver
