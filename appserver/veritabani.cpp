/*
 * Wraps SQLite connections, prepared statements and write transactions that roll back unless
 * committed. A statement from a connection's cache is bound, stepped, and read before the next
 * step. Transactions in one process queue on a mutex shared by connections to the same file, then
 * take SQLite's own write lock. Failures to prepare, step or execute surface as VeritabaniHatasi,
 * once busy steps and executions have used up their retries. Each commit records the log's length,
 * which decides whether that connection then copies the log back.
 */
#include "veritabani.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <thread>
#include <unordered_map>

#include "degerler.h"

namespace velmora::appserver {

// ---- statement -------------------------------------------------------------------------

Sorgu::Sorgu(Veritabani& db, std::string_view sql) : db_(db) {
    if (sqlite3_prepare_v3(db.ham(), sql.data(), static_cast<int>(sql.size()),
                           SQLITE_PREPARE_PERSISTENT, &st_, nullptr) != SQLITE_OK)
        db.hata("prepare");
}

Sorgu::~Sorgu() {
    sqlite3_finalize(st_);
}

Sorgu& Sorgu::baglaTamsayi(int i, std::int64_t v) {
    sqlite3_bind_int64(st_, i, v);
    return *this;
}
Sorgu& Sorgu::bagla(int i, double v) {
    sqlite3_bind_double(st_, i, v);
    return *this;
}
Sorgu& Sorgu::bagla(int i, std::string_view v) {
    // SQLite takes its own copy here. The QString overload depends on that, as its UTF-8 buffer is
    // gone when it returns.
    sqlite3_bind_text(st_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
}
Sorgu& Sorgu::bagla(int i, const QString& v) {
    const QByteArray u = v.toUtf8();
    return bagla(i, std::string_view(u.constData(), static_cast<std::size_t>(u.size())));
}
Sorgu& Sorgu::baglaBlob(int i, std::string_view v) {
    sqlite3_bind_blob(st_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
}
Sorgu& Sorgu::baglaBos(int i) {
    sqlite3_bind_null(st_, i);
    return *this;
}

bool Sorgu::adim() {
    // WAL readers never wait; a writer that finds the lock taken waits in the busy
    // handler, and in the rare case SQLite gives up at once, tries again here.
    for (int deneme = 0;; ++deneme) {
        const int r = sqlite3_step(st_);
        if (r == SQLITE_ROW) return true;
        if (r == SQLITE_DONE) return false;
        if ((r == SQLITE_BUSY || r == SQLITE_LOCKED) && deneme < 200) {
            // Reset keeps the bindings, so the next try runs with the same values. 200 pauses of 5
            // ms add about 1 s to the busy handler's own waiting.
            sqlite3_reset(st_);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        db_.hata("step");
    }
}

std::string Veritabani::yol() const {
    const char* y = sqlite3_db_filename(db_, "main");
    return y ? y : std::string();
}

void Sorgu::sifirla() {
    sqlite3_reset(st_);
    sqlite3_clear_bindings(st_);
}

std::int64_t Sorgu::eklenenAnahtar() {
    if (!adim()) throw VeritabaniHatasi("no row was added");
    const std::int64_t anahtar = tamsayi(0);
    calistir();
    return anahtar;
}

int Sorgu::sutunSayisi() const {
    return sqlite3_column_count(st_);
}
const char* Sorgu::sutunAdi(int i) const {
    return sqlite3_column_name(st_, i);
}
bool Sorgu::bos(int i) const {
    return sqlite3_column_type(st_, i) == SQLITE_NULL;
}
int Sorgu::tur(int i) const {
    return sqlite3_column_type(st_, i);
}
std::int64_t Sorgu::tamsayi(int i) const {
    return sqlite3_column_int64(st_, i);
}
double Sorgu::ondalik(int i) const {
    return sqlite3_column_double(st_, i);
}
std::string_view Sorgu::metin(int i) const {
    // The view points into SQLite's memory and lasts only until the next step or reset. NULL also
    // gives an empty view; bos tells it from empty text.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st_, i));
    return p ? std::string_view(p, static_cast<std::size_t>(sqlite3_column_bytes(st_, i)))
             : std::string_view();
}
QString Sorgu::qmetin(int i) const {
    const auto m = metin(i);
    return utf8Metin(m.data(), static_cast<qsizetype>(m.size()));
}
std::string_view Sorgu::blob(int i) const {
    const auto* p = static_cast<const char*>(sqlite3_column_blob(st_, i));
    return p ? std::string_view(p, static_cast<std::size_t>(sqlite3_column_bytes(st_, i)))
             : std::string_view();
}

// ---- connection ------------------------------------------------------------------------

struct Veritabani::Onbellek {
    std::unordered_map<std::string, std::unique_ptr<Sorgu>> sorgular;
};

namespace {

// One writer lock per database file in this process, shared by its connections.
std::shared_ptr<std::timed_mutex> dosyaninYaziciKilidi(const std::string& yol) {
    static std::mutex kayitKilidi;
    static std::map<std::string, std::weak_ptr<std::timed_mutex>> kilitler;
    std::error_code h;
    // Different spellings of one path, such as a.db and ./a.db, must give one key, or their
    // writers would not share a lock. The file need not exist yet.
    auto tam = std::filesystem::weakly_canonical(yol, h);
    const std::string anahtar = h ? yol : tam.string();
    std::lock_guard l(kayitKilidi);
    auto& yer = kilitler[anahtar];
    // The map holds weak references, so a mutex lives only as long as some connection to its file.
    auto kilit = yer.lock();
    if (!kilit) {
        kilit = std::make_shared<std::timed_mutex>();
        yer = kilit;
    }
    return kilit;
}

}  // namespace

Veritabani::Veritabani(const std::string& yol)
    : yaziciKilidi_(dosyaninYaziciKilidi(yol)), onbellek_(std::make_unique<Onbellek>()) {
    if (sqlite3_open_v2(yol.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        const std::string neden = db_ ? sqlite3_errmsg(db_) : "out of memory";
        // SQLite usually hands back a handle even when opening fails, and the destructor does not
        // run after a throw here. The message is copied first because closing frees it.
        sqlite3_close(db_);
        db_ = nullptr;
        throw VeritabaniHatasi("cannot open database " + yol + ": " + neden);
    }
    sqlite3_busy_timeout(db_, 10000);
    // With plain codes, variants such as SQLITE_BUSY_SNAPSHOT (517, low byte 5) arrive as
    // SQLITE_BUSY (5), which the retry loops compare against.
    sqlite3_extended_result_codes(db_, 0);
    yurut("PRAGMA journal_mode=WAL");
    yurut("PRAGMA synchronous=NORMAL");
    yurut("PRAGMA foreign_keys=ON");
    yurut("PRAGMA temp_store=MEMORY");
    // The log is copied back by the committing connection after it has let the next writer
    // in (gerekirseAktar), not inside its commit while every other writer waits.
    yurut("PRAGMA wal_autocheckpoint=0");
    sqlite3_wal_hook(
        db_,
        [](void* v, sqlite3*, const char*, int sayfa) {
            static_cast<Veritabani*>(v)->gunlukSayfasi_ = sayfa;
            return SQLITE_OK;
        },
        this);
}

void Veritabani::gerekirseAktar() {
    // SQLite's own threshold for its automatic checkpoint.
    if (gunlukSayfasi_ < 1000) return;
    // A passive checkpoint waits for nobody and may copy only part of the log. The next commit's
    // hook reports the length again, so the rest gets another chance.
    gunlukSayfasi_ = 0;
    sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

Veritabani::~Veritabani() {
    // sqlite3_close refuses to close while statements are still open, so the cached ones are
    // finalized first.
    onbellek_.reset();
    sqlite3_close(db_);
}

void Veritabani::yurut(std::string_view sql) {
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

void Veritabani::hata(const char* ne) const {
    throw VeritabaniHatasi(std::string(ne) + ": " + sqlite3_errmsg(db_));
}

Sorgu& Veritabani::hazir(std::string_view sql) {
    auto& yer = onbellek_->sorgular[std::string(sql)];
    // The same SQL text gives the same Sorgu, so asking again discards the rows and bindings of
    // the earlier use. If preparing throws, the slot stays empty and the next call tries afresh.
    if (!yer) yer = std::make_unique<Sorgu>(*this, sql);
    yer->sifirla();
    return *yer;
}

// ---- transaction -----------------------------------------------------------------------

Islem::Islem(Veritabani& db) : db_(db), sira_(db.yaziciKilidi(), std::defer_lock) {
    // As long as SQLite's own busy wait for a writer of another process.
    if (!sira_.try_lock_for(std::chrono::seconds(10)))
        throw VeritabaniHatasi("database is busy: no turn to write within 10 s");
    // Takes the write lock now, so a transaction that reads first cannot fail later when it starts
    // writing. If this throws, sira_ still releases the mutex. A thread must not open a second
    // Islem on the same file while one is active, as the mutex is not recursive.
    db_.yurut("BEGIN IMMEDIATE");
}

Islem::~Islem() {
    if (!bitti_) {
        try {
            // Runs while sira_ still holds the mutex, so the next writer here starts after the
            // rollback. An exception leaving a destructor would end the program.
            db_.yurut("ROLLBACK");
        } catch (...) {
        }
    }
}

void Islem::onayla() {
    db_.yurut("COMMIT");
    // Set only after COMMIT succeeds; if it throws, the destructor still rolls back.
    bitti_ = true;
    sira_.unlock();
    db_.gerekirseAktar();
}

}  // namespace velmora::appserver
