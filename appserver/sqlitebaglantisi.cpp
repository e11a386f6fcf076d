// The SQLite engine: one file in WAL mode, shared by this process's connections (and by
// other processes on the same machine).
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "veritabani.h"

namespace velmora::appserver {

namespace {

class SqliteBaglantisi;

// Before the first connection: no memory statistics, which the server never reads and which
// make every allocation of every connection take one mutex of the whole process (seen as
// lock waits under sqlite3Malloc and sqlite3_free when its workers run side by side). Once
// SQLite was started elsewhere in the process it keeps its settings (the call then fails,
// harmlessly).
void sqliteBaslat() {
    static std::once_flag bir;
    std::call_once(bir, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

class SqliteDeyimi final : public Deyim {
  public:
    SqliteDeyimi(sqlite3* db, std::string_view sql) : db_(db) {
        if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                               SQLITE_PREPARE_PERSISTENT, &st_, nullptr) != SQLITE_OK)
            hata("prepare");
    }
    ~SqliteDeyimi() override { sqlite3_finalize(st_); }

    void baglaTamsayi(int i, std::int64_t v) override { sqlite3_bind_int64(st_, i, v); }
    void baglaOndalik(int i, double v) override { sqlite3_bind_double(st_, i, v); }
    void baglaMetin(int i, std::string_view v) override {
        sqlite3_bind_text(st_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    }
    void baglaBlob(int i, std::string_view v) override {
        sqlite3_bind_blob(st_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    }
    void baglaBos(int i) override { sqlite3_bind_null(st_, i); }

    bool adim() override {
        // WAL readers never wait; a writer that finds the lock taken waits in the busy
        // handler, and in the rare case SQLite gives up at once, tries again here.
        for (int deneme = 0;; ++deneme) {
            const int r = sqlite3_step(st_);
            if (r == SQLITE_ROW) return true;
            if (r == SQLITE_DONE) return false;
            if ((r == SQLITE_BUSY || r == SQLITE_LOCKED) && deneme < 200) {
                sqlite3_reset(st_);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            hata("step");
        }
    }
    void sifirla() override {
        sqlite3_reset(st_);
        sqlite3_clear_bindings(st_);
    }
    int sutunSayisi() const override { return sqlite3_column_count(st_); }
    const char* sutunAdi(int i) const override { return sqlite3_column_name(st_, i); }
    bool bos(int i) const override { return sqlite3_column_type(st_, i) == SQLITE_NULL; }
    std::int64_t tamsayi(int i) const override { return sqlite3_column_int64(st_, i); }
    double ondalik(int i) const override { return sqlite3_column_double(st_, i); }
    std::string_view metin(int i) const override {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, i));
        return p ? std::string_view(p, static_cast<std::size_t>(sqlite3_column_bytes(st_, i)))
                 : std::string_view();
    }
    std::string_view blob(int i) const override {
        const auto* p = static_cast<const char*>(sqlite3_column_blob(st_, i));
        return p ? std::string_view(p, static_cast<std::size_t>(sqlite3_column_bytes(st_, i)))
                 : std::string_view();
    }

  private:
    [[noreturn]] void hata(const char* ne) const {
        throw VeritabaniHatasi(std::string(ne) + ": " + sqlite3_errmsg(db_));
    }
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
};

// One writer lock per database file in this process, shared by its connections.
std::shared_ptr<std::timed_mutex> dosyaninYaziciKilidi(const std::string& yol) {
    static std::mutex kayitKilidi;
    static std::map<std::string, std::weak_ptr<std::timed_mutex>> kilitler;
    std::error_code h;
    auto tam = std::filesystem::weakly_canonical(yol, h);
    const std::string anahtar = h ? yol : tam.string();
    std::lock_guard l(kayitKilidi);
    auto& yer = kilitler[anahtar];
    auto kilit = yer.lock();
    if (!kilit) {
        kilit = std::make_shared<std::timed_mutex>();
        yer = kilit;
    }
    return kilit;
}

class SqliteBaglantisi final : public Baglanti {
  public:
    explicit SqliteBaglantisi(const std::string& yol)
        : yaziciKilidi_(dosyaninYaziciKilidi(yol)), sira_(*yaziciKilidi_, std::defer_lock) {
        sqliteBaslat();
        if (sqlite3_open_v2(yol.c_str(), &db_,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            const std::string neden = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            db_ = nullptr;
            throw VeritabaniHatasi("cannot open database " + yol + ": " + neden);
        }
        sqlite3_busy_timeout(db_, 10000);
        sqlite3_extended_result_codes(db_, 0);
        yurut("PRAGMA journal_mode=WAL");
        yurut("PRAGMA synchronous=NORMAL");
        yurut("PRAGMA foreign_keys=ON");
        yurut("PRAGMA temp_store=MEMORY");
        // The log is copied back by the committing connection after it has let the next
        // writer in (gerekirseAktar), not inside its commit while every other writer waits.
        yurut("PRAGMA wal_autocheckpoint=0");
        sqlite3_wal_hook(
            db_,
            [](void* v, sqlite3*, const char*, int sayfa) {
                static_cast<SqliteBaglantisi*>(v)->gunlukSayfasi_ = sayfa;
                return SQLITE_OK;
            },
            this);
    }
    ~SqliteBaglantisi() override { sqlite3_close(db_); }

    Motor motor() const override { return Motor::SQLite; }
    std::unique_ptr<Deyim> hazirla(std::string_view sql) override {
        return std::make_unique<SqliteDeyimi>(db_, sql);
    }
    void yurut(std::string_view sql) override {
        char* hataMetni = nullptr;
        const std::string s(sql);
        for (int deneme = 0;; ++deneme) {
            const int r = sqlite3_exec(db_, s.c_str(), nullptr, nullptr, &hataMetni);
            if (r == SQLITE_OK) return;
            if ((r == SQLITE_BUSY || r == SQLITE_LOCKED) && deneme < 200) {
                sqlite3_free(hataMetni);
                hataMetni = nullptr;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            const std::string neden = hataMetni ? hataMetni : sqlite3_errmsg(db_);
            sqlite3_free(hataMetni);
            throw VeritabaniHatasi("sql: " + neden);
        }
    }
    std::string yol() const override {
        const char* y = sqlite3_db_filename(db_, "main");
        return y ? y : std::string();
    }
    bool islemde() const override { return !sqlite3_get_autocommit(db_); }
    int degisen() const override { return sqlite3_changes(db_); }
    bool saglam() const override { return true; }

    // The writers of this process queue on the file's lock (woken as soon as the previous
    // one commits, waiting at most a bounded time) instead of polling in SQLite's busy
    // handler, whose growing sleeps made the slow tail; then IMMEDIATE, so that a writer of
    // another process is still waited for and no upgrade can deadlock.
    void islemeBasla(std::optional<std::int64_t>) override {
        // As long as SQLite's own busy wait for a writer of another process.
        if (!sira_.try_lock_for(std::chrono::seconds(10)))
            throw VeritabaniHatasi("database is busy: no turn to write within 10 s");
        try {
            yurut("BEGIN IMMEDIATE");
        } catch (...) {
            sira_.unlock();
            throw;
        }
    }
    void islemiOnayla() override {
        yurut("COMMIT");
        sira_.unlock();
        gerekirseAktar();
    }
    void islemiGeriAl() noexcept override {
        try {
            yurut("ROLLBACK");
        } catch (const std::exception&) {
            // Nothing was open any more (a failed COMMIT ends the transaction itself).
        }
        if (sira_.owns_lock()) sira_.unlock();
    }

    int semaSurumu() override {
        SqliteDeyimi s(db_, "PRAGMA user_version");
        s.adim();
        return static_cast<int>(s.tamsayi(0));
    }
    void semaSurumunuYaz(int surum) override {
        yurut("PRAGMA user_version = " + std::to_string(surum));
    }
    // SQLite's next key is always past the largest one there.
    void anahtarlariIlerlet() override {}

    std::timed_mutex& yaziciKilidi() const { return *yaziciKilidi_; }

  private:
    // After a commit, outside the writer lock: copies the log back into the file once it
    // has grown (a passive checkpoint, which no writer waits for).
    void gerekirseAktar() {
        // SQLite's own threshold for its automatic checkpoint.
        if (gunlukSayfasi_ < 1000) return;
        gunlukSayfasi_ = 0;
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }

    sqlite3* db_ = nullptr;
    std::shared_ptr<std::timed_mutex> yaziciKilidi_;
    std::unique_lock<std::timed_mutex> sira_;
    int gunlukSayfasi_ = 0;  // pages in the write-ahead log after this connection's last commit
};

}  // namespace

std::unique_ptr<Baglanti> sqliteBaglantisi(const std::string& yol) {
    return std::make_unique<SqliteBaglantisi>(yol);
}

std::timed_mutex* sqliteYaziciKilidi(Veritabani& db) {
    auto* s = dynamic_cast<SqliteBaglantisi*>(&db.baglanti());
    return s ? &s->yaziciKilidi() : nullptr;
}

}  // namespace velmora::appserver
