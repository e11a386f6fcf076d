#pragma once

#include <QString>
#include <concepts>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::appserver {

class VeritabaniHatasi : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The database engines the server runs on: one SQLite file (the embedded default) or a
// PostgreSQL server shared by several server processes.
enum class Motor { SQLite, PostgreSQL };

// Which engine an address names: a `postgresql://` or `postgres://` URI, or a libpq
// key-value string (`host=… dbname=…`), is PostgreSQL; anything else is a SQLite file.
Motor motorBul(std::string_view adres);

// What each engine implements; the handlers see only Veritabani and Sorgu below.
// One prepared statement of an engine. Positions are SQLite's `?N` (from 1), columns from 0.
class Deyim {
  public:
    virtual ~Deyim() = default;
    virtual void baglaTamsayi(int i, std::int64_t v) = 0;
    virtual void baglaOndalik(int i, double v) = 0;
    virtual void baglaMetin(int i, std::string_view v) = 0;
    virtual void baglaBlob(int i, std::string_view v) = 0;
    virtual void baglaBos(int i) = 0;
    virtual bool adim() = 0;
    virtual void sifirla() = 0;
    virtual int sutunSayisi() const = 0;
    virtual const char* sutunAdi(int i) const = 0;
    virtual bool bos(int i) const = 0;
    virtual std::int64_t tamsayi(int i) const = 0;
    virtual double ondalik(int i) const = 0;
    virtual std::string_view metin(int i) const = 0;
    virtual std::string_view blob(int i) const = 0;
};

// One connection of an engine. Not shared between threads.
class Baglanti {
  public:
    virtual ~Baglanti() = default;
    virtual Motor motor() const = 0;
    virtual std::unique_ptr<Deyim> hazirla(std::string_view sql) = 0;
    virtual void yurut(std::string_view sql) = 0;
    virtual std::string yol() const = 0;
    virtual bool islemde() const = 0;
    virtual int degisen() const = 0;
    // Whether the connection can still be used (a PostgreSQL server may have gone away).
    virtual bool saglam() const = 0;
    // A write transaction: begins once this connection's turn to write has come; `cari`
    // names the one customer whose cart and orders it alone writes (see Islem).
    virtual void islemeBasla(std::optional<std::int64_t> cari) = 0;
    virtual void islemiOnayla() = 0;
    virtual void islemiGeriAl() noexcept = 0;
    // The schema version the database carries (0: none yet).
    virtual int semaSurumu() = 0;
    virtual void semaSurumunuYaz(int surum) = 0;
    // After rows were written with keys of their own (the demo data): the next key a new
    // row gets is past them.
    virtual void anahtarlariIlerlet() = 0;
};

class Veritabani;

// One prepared statement. Values are bound by position (from 1) and read by column index
// (from 0). Every statement of the server is parameterized: no outside text is ever
// pasted into SQL. The SQL is written once for both engines: `?N` placeholders, and the
// few functions of SQLite's it uses (ROUND of a real, strftime, printf) PostgreSQL's schema
// defines alike.
class Sorgu {
  public:
    Sorgu(Veritabani& db, std::string_view sql);
    Sorgu(const Sorgu&) = delete;
    Sorgu& operator=(const Sorgu&) = delete;

    template <std::integral I>
    Sorgu& bagla(int i, I v) {
        return baglaTamsayi(i, static_cast<std::int64_t>(v));
    }
    Sorgu& baglaTamsayi(int i, std::int64_t v) {
        d_->baglaTamsayi(i, v);
        return *this;
    }
    Sorgu& bagla(int i, double v) {
        d_->baglaOndalik(i, v);
        return *this;
    }
    Sorgu& bagla(int i, std::string_view v) {
        d_->baglaMetin(i, v);
        return *this;
    }
    Sorgu& bagla(int i, const QString& v);
    Sorgu& baglaBlob(int i, std::string_view v) {
        d_->baglaBlob(i, v);
        return *this;
    }
    Sorgu& baglaBos(int i) {
        d_->baglaBos(i);
        return *this;
    }

    // One step: true while a row is there.
    bool adim() { return d_->adim(); }
    void calistir() {
        while (adim()) {
        }
    }
    void sifirla() { d_->sifirla(); }
    // For an INSERT ... RETURNING of the new row's key: runs it and gives that key (an
    // error when no row was added).
    std::int64_t eklenenAnahtar();

    int sutunSayisi() const { return d_->sutunSayisi(); }
    const char* sutunAdi(int i) const { return d_->sutunAdi(i); }
    bool bos(int i) const { return d_->bos(i); }
    std::int64_t tamsayi(int i) const { return d_->tamsayi(i); }
    double ondalik(int i) const { return d_->ondalik(i); }
    std::string_view metin(int i) const { return d_->metin(i); }
    QString qmetin(int i) const;
    std::string_view blob(int i) const { return d_->blob(i); }

  private:
    std::unique_ptr<Deyim> d_;
};

// A connection to the server's database: a SQLite file or a PostgreSQL database, by its
// address (motorBul). Each worker thread holds its own.
class Veritabani {
  public:
    explicit Veritabani(const std::string& adres);
    ~Veritabani();
    Veritabani(const Veritabani&) = delete;
    Veritabani& operator=(const Veritabani&) = delete;

    Motor motor() const { return b_->motor(); }
    void yurut(std::string_view sql) { b_->yurut(sql); }  // statements without parameters
    // What it works on: the file ("" for one in memory), or the PostgreSQL address without
    // its password.
    std::string yol() const { return b_->yol(); }
    // Whether a transaction is open on it.
    bool islemde() const { return b_->islemde(); }
    bool saglam() const { return b_->saglam(); }
    int degisen() const { return b_->degisen(); }
    int semaSurumu() { return b_->semaSurumu(); }
    void semaSurumunuYaz(int surum) { b_->semaSurumunuYaz(surum); }
    void anahtarlariIlerlet() { b_->anahtarlariIlerlet(); }

    // A cached statement for a fixed SQL text, reset and ready for binding.
    Sorgu& hazir(std::string_view sql);

    Baglanti& baglanti() { return *b_; }

  private:
    std::unique_ptr<Baglanti> b_;
    struct Onbellek;
    std::unique_ptr<Onbellek> onbellek_;
};

// A write transaction. SQLite's writers go one at a time: those of this process queue on the
// file's lock and then begin IMMEDIATE. PostgreSQL's, of every server process, take advisory
// locks: a transaction over the whole database excludes every other writer; one that writes
// only a customer's cart and orders (`CariIslemi`) excludes the whole-database writers and
// the others of the same customer, and runs beside those of other customers. The rules that
// read and then write (a cart sent twice at once, the login brakes' counts) hold across
// processes either way. Rolls back unless `onayla` ran.
class Islem {
  public:
    explicit Islem(Veritabani& db) : Islem(db, std::nullopt) {}
    ~Islem();
    Islem(const Islem&) = delete;
    Islem& operator=(const Islem&) = delete;
    void onayla();

  protected:
    Islem(Veritabani& db, std::optional<std::int64_t> cari);

  private:
    Veritabani& db_;
    bool bitti_ = false;
};

// A write transaction that touches only the cart and the orders of the customer `carino`.
class CariIslemi : public Islem {
  public:
    CariIslemi(Veritabani& db, std::int64_t carino) : Islem(db, carino) {}
};

// A statement's SQL as PostgreSQL takes it: the `?N` placeholders outside strings, quoted
// names and comments become `$1`, `$2`, … in the order of their numbers; `sira[N]` is the
// `$k` of `?N` (0: not used). `degerlerlePlanlanir`: a value is a LIKE pattern, whose
// selectivity depends on the value (PostgreSQL's plan for any value read every row a common
// pattern matched, where the plan for the value stops at the first rows in order).
struct PostgresqlMetni {
    std::string sql;
    std::vector<int> sira;
    int parametreSayisi = 0;
    bool degerlerlePlanlanir = false;
};
PostgresqlMetni postgresqlMetni(std::string_view sql);

std::unique_ptr<Baglanti> sqliteBaglantisi(const std::string& yol);
std::unique_ptr<Baglanti> postgresqlBaglantisi(const std::string& adres);
// The writer lock a SQLite connection shares with the others of its file in this process
// (nullptr on PostgreSQL).
std::timed_mutex* sqliteYaziciKilidi(Veritabani& db);

}  // namespace velmora::appserver
