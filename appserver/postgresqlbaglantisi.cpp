// The PostgreSQL engine, through libpq: statements prepared once per connection (one with a
// LIKE pattern for a value planned at each run, for that pattern), values sent as text with
// their types (a picture as binary bytea), results read as text.
#include <libpq-fe.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_map>
#include <vector>

#include "veritabani.h"

namespace velmora::appserver {

namespace {

// Whether the text before `son` ends in the word LIKE or ILIKE (blanks after it allowed).
bool likeIleBiter(std::string_view sql, std::size_t son) {
    while (son > 0 && std::isspace(static_cast<unsigned char>(sql[son - 1])))
        --son;
    if (son < 4) return false;
    std::size_t bas = son - 4;
    auto buyuk = [](char c) {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    };
    for (std::size_t k = 0; k < 4; ++k)
        if (buyuk(sql[bas + k]) != "LIKE"[k]) return false;
    if (bas > 0 && buyuk(sql[bas - 1]) == 'I') --bas;
    if (bas == 0) return true;
    const unsigned char onceki = static_cast<unsigned char>(sql[bas - 1]);
    return !(std::isalnum(onceki) || onceki == '_' || onceki >= 0x80);
}

}  // namespace

PostgresqlMetni postgresqlMetni(std::string_view sql) {
    // Where each placeholder stands in the text and its ?N, in the order they stand.
    std::vector<std::pair<std::size_t, int>> yerler;
    std::vector<std::size_t> boylar;  // each placeholder's length in the text
    int enBuyuk = 0;
    bool desenli = false;
    for (std::size_t i = 0; i < sql.size();) {
        const char c = sql[i];
        if (c == '\'' || c == '"') {
            // A string or a quoted name, with its doubled quotes, as it is.
            for (++i; i < sql.size(); ++i) {
                if (sql[i] != c) continue;
                if (i + 1 < sql.size() && sql[i + 1] == c) {
                    ++i;
                    continue;
                }
                ++i;
                break;
            }
            continue;
        }
        if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
            const std::size_t son = sql.find('\n', i);
            i = son == std::string_view::npos ? sql.size() : son;
            continue;
        }
        if (c != '?') {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        long n = 0;
        while (j < sql.size() && sql[j] >= '0' && sql[j] <= '9') {
            n = n * 10 + (sql[j++] - '0');
            // SQLite's own limit of a statement's parameters.
            if (n > 32766) throw VeritabaniHatasi("placeholder number over 32766 in SQL");
        }
        // A bare "?" is the next after the largest so far, as in SQLite.
        if (j == i + 1) n = enBuyuk + 1;
        if (n < 1) throw VeritabaniHatasi("placeholder ?0 in SQL");
        enBuyuk = std::max(enBuyuk, static_cast<int>(n));
        desenli = desenli || likeIleBiter(sql, i);
        yerler.emplace_back(i, static_cast<int>(n));
        boylar.push_back(j - i);
        i = j;
    }
    // The numbers in use, in order, become $1, $2, …: PostgreSQL wants every one of its
    // parameters used (a statement may use ?1, ?2 and ?60 only).
    PostgresqlMetni m;
    m.degerlerlePlanlanir = desenli;
    m.sira.assign(static_cast<std::size_t>(enBuyuk) + 1, 0);
    for (const auto& yer : yerler)
        m.sira[static_cast<std::size_t>(yer.second)] = 1;
    for (std::size_t n = 1; n < m.sira.size(); ++n)
        if (m.sira[n]) m.sira[n] = ++m.parametreSayisi;
    m.sql.reserve(sql.size() + yerler.size() * 3);
    std::size_t onceki = 0;
    for (std::size_t k = 0; k < yerler.size(); ++k) {
        m.sql.append(sql.substr(onceki, yerler[k].first - onceki));
        m.sql += '$';
        m.sql += std::to_string(m.sira[static_cast<std::size_t>(yerler[k].second)]);
        onceki = yerler[k].first + boylar[k];
    }
    m.sql.append(sql.substr(onceki));
    return m;
}

namespace {

// The types the values are sent with (pg_type's fixed OIDs). A text goes as "unknown", so
// that PostgreSQL takes it as the type of what it is compared with or stored in, as SQLite
// does.
constexpr Oid kInt8 = 20, kFloat8 = 701, kBytea = 17, kBilinmeyen = 0;

// The advisory locks: one over the whole database (exclusive for a transaction over it,
// shared for a customer's), and one per customer in a space of its own.
constexpr std::int64_t kYaziciKilidi = 0x56454c4d4f5241;  // "VELMORA"
constexpr int kCariKilitleri = 0x56454c4d;                // "VELM"

class PostgresqlBaglantisi;

[[noreturn]] void sonucHatasi(const char* ne, const PGresult* r, PGconn* c) {
    const char* m = r ? PQresultErrorMessage(r) : PQerrorMessage(c);
    std::string metin = m && *m ? m : PQerrorMessage(c);
    while (!metin.empty() && (metin.back() == '\n' || metin.back() == ' '))
        metin.pop_back();
    throw VeritabaniHatasi(std::string(ne) + ": " + metin);
}

struct Sonuc {
    PGresult* r = nullptr;
    Sonuc() = default;
    explicit Sonuc(PGresult* p) : r(p) {}
    Sonuc(Sonuc&& o) noexcept : r(std::exchange(o.r, nullptr)) {}
    Sonuc& operator=(Sonuc&& o) noexcept {
        if (this != &o) {
            PQclear(r);
            r = std::exchange(o.r, nullptr);
        }
        return *this;
    }
    ~Sonuc() { PQclear(r); }
};

class PostgresqlBaglantisi final : public Baglanti {
  public:
    explicit PostgresqlBaglantisi(const std::string& adres) {
        // The address may be a URI or key-value pairs; the rest is this server's own.
        const char* anahtarlar[] = {"dbname", "client_encoding", "fallback_application_name",
                                    nullptr};
        const char* degerler[] = {adres.c_str(), "UTF8", "velmora-appserver", nullptr};
        c_ = PQconnectdbParams(anahtarlar, degerler, 1);
        if (!c_ || PQstatus(c_) != CONNECTION_OK) {
            std::string neden = c_ ? PQerrorMessage(c_) : "out of memory";
            while (!neden.empty() && neden.back() == '\n')
                neden.pop_back();
            PQfinish(c_);
            c_ = nullptr;
            throw VeritabaniHatasi("cannot connect to PostgreSQL: " + neden);
        }
        // A writer waits its turn as long as SQLite's does; a notice is nobody's business.
        PQsetNoticeProcessor(
            c_, [](void*, const char*) {}, nullptr);
        yurut("SET lock_timeout = '10s'");
    }
    ~PostgresqlBaglantisi() override { PQfinish(c_); }

    Motor motor() const override { return Motor::PostgreSQL; }
    std::unique_ptr<Deyim> hazirla(std::string_view sql) override;

    void yurut(std::string_view sql) override {
        Sonuc s(PQexec(c_, std::string(sql).c_str()));
        const auto d = PQresultStatus(s.r);
        if (d != PGRES_COMMAND_OK && d != PGRES_TUPLES_OK) sonucHatasi("sql", s.r, c_);
        sonDegisen(s.r);
    }
    std::string yol() const override {
        std::string y = "postgresql://";
        y += PQuser(c_);
        y += '@';
        const std::string host = PQhost(c_);
        // A socket folder stands as the URI's host parameter.
        if (host.starts_with('/')) {
            y += ':';
            y += PQport(c_);
            y += '/';
            y += PQdb(c_);
            y += "?host=" + host;
            return y;
        }
        y += host + ':' + PQport(c_) + '/' + PQdb(c_);
        return y;
    }
    bool islemde() const override { return PQtransactionStatus(c_) != PQTRANS_IDLE; }
    int degisen() const override { return degisen_; }
    bool saglam() const override { return PQstatus(c_) == CONNECTION_OK; }

    void islemeBasla(std::optional<std::int64_t> cari) override {
        try {
            // One round trip: the statements run in order, the first error ends them.
            if (cari)
                // Two customers whose numbers meet in 32 bits merely wait for each other.
                yurut("BEGIN; SELECT pg_advisory_xact_lock_shared(" +
                      std::to_string(kYaziciKilidi) + "); SELECT pg_advisory_xact_lock(" +
                      std::to_string(kCariKilitleri) + ", " +
                      std::to_string(static_cast<std::int32_t>(*cari)) + ")");
            else
                yurut("BEGIN; SELECT pg_advisory_xact_lock(" + std::to_string(kYaziciKilidi) + ")");
        } catch (const VeritabaniHatasi&) {
            islemiGeriAl();
            throw VeritabaniHatasi("database is busy: no turn to write within 10 s");
        }
    }
    void islemiOnayla() override {
        Sonuc s(PQexec(c_, "COMMIT"));
        if (PQresultStatus(s.r) != PGRES_COMMAND_OK) sonucHatasi("commit", s.r, c_);
        // A transaction in which a statement failed ends in a rollback, reported as done.
        if (std::strcmp(PQcmdStatus(s.r), "COMMIT") != 0)
            throw VeritabaniHatasi("commit: the transaction was rolled back");
    }
    void islemiGeriAl() noexcept override {
        if (PQtransactionStatus(c_) == PQTRANS_IDLE) return;
        PQclear(PQexec(c_, "ROLLBACK"));
    }

    int semaSurumu() override {
        Sonuc var(PQexec(c_, "SELECT to_regclass('sema_surumu') IS NOT NULL"));
        if (PQresultStatus(var.r) != PGRES_TUPLES_OK) sonucHatasi("schema version", var.r, c_);
        if (std::strcmp(PQgetvalue(var.r, 0, 0), "t") != 0) return 0;
        Sonuc s(PQexec(c_, "SELECT COALESCE(MAX(surum), 0) FROM sema_surumu"));
        if (PQresultStatus(s.r) != PGRES_TUPLES_OK) sonucHatasi("schema version", s.r, c_);
        return std::atoi(PQgetvalue(s.r, 0, 0));
    }
    void semaSurumunuYaz(int surum) override {
        yurut("CREATE TABLE IF NOT EXISTS sema_surumu (surum BIGINT NOT NULL)");
        yurut("DELETE FROM sema_surumu");
        yurut("INSERT INTO sema_surumu (surum) VALUES (" + std::to_string(surum) + ")");
    }
    void anahtarlariIlerlet() override {
        yurut(R"SQL(DO $$
DECLARE r record;
BEGIN
  FOR r IN SELECT table_name AS t, column_name AS c FROM information_schema.columns
           WHERE table_schema = current_schema() AND is_identity = 'YES' LOOP
    EXECUTE format('SELECT setval(pg_get_serial_sequence(%L, %L), COALESCE(MAX(%I), 0) + 1, false) FROM %I',
                   r.t, r.c, r.c, r.t);
  END LOOP;
END $$)SQL");
    }

    PGconn* ham() const { return c_; }
    void sonDegisen(const PGresult* r) {
        const char* n = PQcmdTuples(const_cast<PGresult*>(r));
        degisen_ = n && *n ? std::atoi(n) : 0;
    }
    // The name of the statement prepared on this connection for the text and the types.
    const std::string& hazirlanmis(const PostgresqlMetni& m, const std::vector<Oid>& turler) {
        std::string anahtar = m.sql;
        anahtar.push_back('\0');
        anahtar.append(reinterpret_cast<const char*>(turler.data()), turler.size() * sizeof(Oid));
        auto [it, yeni] = hazirlananlar_.try_emplace(std::move(anahtar));
        if (yeni) {
            std::string ad = "v" + std::to_string(hazirlananlar_.size());
            Sonuc s(PQprepare(c_, ad.c_str(), m.sql.c_str(), static_cast<int>(turler.size()),
                              turler.data()));
            if (PQresultStatus(s.r) != PGRES_COMMAND_OK) {
                hazirlananlar_.erase(it);
                sonucHatasi("prepare", s.r, c_);
            }
            it->second = std::move(ad);
        }
        return it->second;
    }

  private:
    PGconn* c_ = nullptr;
    int degisen_ = 0;
    std::unordered_map<std::string, std::string> hazirlananlar_;
};

class PostgresqlDeyimi final : public Deyim {
  public:
    PostgresqlDeyimi(PostgresqlBaglantisi& b, std::string_view sql)
        : b_(b), m_(postgresqlMetni(sql)) {
        const auto n = static_cast<std::size_t>(m_.parametreSayisi);
        turler_.assign(n, kBilinmeyen);
        degerler_.assign(n, {});
        bos_.assign(n, true);
        bicimler_.assign(n, 0);
    }

    void baglaTamsayi(int i, std::int64_t v) override { koy(i, kInt8, std::to_string(v), 0); }
    void baglaOndalik(int i, double v) override {
        std::string s;
        if (std::isnan(v)) {
            s = "NaN";
        } else if (std::isinf(v)) {
            s = v > 0 ? "Infinity" : "-Infinity";
        } else {
            char t[32];
            const auto r = std::to_chars(t, t + sizeof t, v);
            s.assign(t, r.ptr);
        }
        koy(i, kFloat8, std::move(s), 0);
    }
    void baglaMetin(int i, std::string_view v) override { koy(i, kBilinmeyen, std::string(v), 0); }
    void baglaBlob(int i, std::string_view v) override { koy(i, kBytea, std::string(v), 1); }
    void baglaBos(int i) override {
        const int k = yer(i);
        if (k < 0) return;
        bos_[static_cast<std::size_t>(k)] = true;
        turler_[static_cast<std::size_t>(k)] = kBilinmeyen;
    }

    bool adim() override {
        if (!calisti_) {
            calistir();
            calisti_ = true;
            satir_ = 0;
        } else if (satir_ < satirSayisi_) {
            ++satir_;
        }
        bloblar_.clear();
        return satir_ < satirSayisi_;
    }
    void sifirla() override {
        sonuc_ = Sonuc();
        calisti_ = false;
        satir_ = satirSayisi_ = 0;
        std::fill(bos_.begin(), bos_.end(), true);
        std::fill(turler_.begin(), turler_.end(), kBilinmeyen);
        bloblar_.clear();
    }
    int sutunSayisi() const override {
        // Known before the first step, as SQLite's is.
        if (!sonuc_.r) {
            if (!tanim_.r) {
                tanim_ = Sonuc(PQdescribePrepared(b_.ham(), hazirAdi().c_str()));
            }
            return PQnfields(tanim_.r);
        }
        return PQnfields(sonuc_.r);
    }
    const char* sutunAdi(int i) const override { return sonuc_.r ? PQfname(sonuc_.r, i) : ""; }
    bool bos(int i) const override { return !gecerli(i) || PQgetisnull(sonuc_.r, satir_, i); }
    std::int64_t tamsayi(int i) const override {
        const std::string_view m = metin(i);
        if (m.empty()) return 0;
        if (m == "t") return 1;
        if (m == "f") return 0;
        std::int64_t v = 0;
        const auto r = std::from_chars(m.data(), m.data() + m.size(), v);
        if (r.ec == std::errc() && r.ptr == m.data() + m.size()) return v;
        // A real read as a whole number is cut toward zero, as SQLite does.
        const double d = ondalik(i);
        if (!(d == d)) return 0;
        if (d >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
        if (d <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
        return static_cast<std::int64_t>(d);
    }
    double ondalik(int i) const override {
        const std::string_view m = metin(i);
        if (m.empty() || m == "f") return 0;
        if (m == "t") return 1;
        if (m == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (m == "Infinity") return std::numeric_limits<double>::infinity();
        if (m == "-Infinity") return -std::numeric_limits<double>::infinity();
        double v = 0;
        std::from_chars(m.data(), m.data() + m.size(), v);
        return v;
    }
    std::string_view metin(int i) const override {
        if (!gecerli(i) || PQgetisnull(sonuc_.r, satir_, i)) return {};
        return {PQgetvalue(sonuc_.r, satir_, i),
                static_cast<std::size_t>(PQgetlength(sonuc_.r, satir_, i))};
    }
    std::string_view blob(int i) const override {
        if (!gecerli(i) || PQgetisnull(sonuc_.r, satir_, i)) return {};
        auto [it, yeni] = bloblar_.try_emplace(i);
        if (yeni) {
            // bytea comes as text in its hex form ("\x4a46…").
            std::size_t n = 0;
            unsigned char* p = PQunescapeBytea(
                reinterpret_cast<const unsigned char*>(PQgetvalue(sonuc_.r, satir_, i)), &n);
            if (!p) throw VeritabaniHatasi("bytea: out of memory");
            it->second.assign(reinterpret_cast<const char*>(p), n);
            PQfreemem(p);
        }
        return it->second;
    }

  private:
    int yer(int i) const {
        if (i < 1 || static_cast<std::size_t>(i) >= m_.sira.size()) return -1;
        return m_.sira[static_cast<std::size_t>(i)] - 1;
    }
    void koy(int i, Oid tur, std::string deger, int bicim) {
        const int k = yer(i);
        if (k < 0) return;  // a position the statement does not use, ignored as by SQLite
        const auto u = static_cast<std::size_t>(k);
        turler_[u] = tur;
        degerler_[u] = std::move(deger);
        bos_[u] = false;
        bicimler_[u] = bicim;
    }
    // The connection's statement for this text and the values' types: looked up there only
    // when the types differ from the last run's (a statement run in a loop keeps them).
    const std::string& hazirAdi() const {
        if (!hazirAd_ || hazirTurler_ != turler_) {
            hazirAd_ = &b_.hazirlanmis(m_, turler_);
            hazirTurler_ = turler_;
        }
        return *hazirAd_;
    }
    bool gecerli(int i) const {
        return sonuc_.r && satir_ < satirSayisi_ && i >= 0 && i < PQnfields(sonuc_.r);
    }
    void calistir() {
        const std::size_t n = degerler_.size();
        std::vector<const char*> isaretler(n);
        std::vector<int> uzunluklar(n);
        for (std::size_t k = 0; k < n; ++k) {
            isaretler[k] = bos_[k] ? nullptr : degerler_[k].data();
            uzunluklar[k] = static_cast<int>(degerler_[k].size());
        }
        // A statement planned for its values goes unnamed: parsed and planned at each run.
        sonuc_ =
            Sonuc(m_.degerlerlePlanlanir
                      ? PQexecParams(b_.ham(), m_.sql.c_str(), static_cast<int>(n), turler_.data(),
                                     isaretler.data(), uzunluklar.data(), bicimler_.data(), 0)
                      : PQexecPrepared(b_.ham(), hazirAdi().c_str(), static_cast<int>(n),
                                       isaretler.data(), uzunluklar.data(), bicimler_.data(), 0));
        const auto d = PQresultStatus(sonuc_.r);
        if (d != PGRES_TUPLES_OK && d != PGRES_COMMAND_OK) {
            Sonuc hata = std::move(sonuc_);
            satirSayisi_ = 0;
            sonucHatasi("step", hata.r, b_.ham());
        }
        b_.sonDegisen(sonuc_.r);
        satirSayisi_ = d == PGRES_TUPLES_OK ? PQntuples(sonuc_.r) : 0;
    }

    PostgresqlBaglantisi& b_;
    PostgresqlMetni m_;
    std::vector<Oid> turler_;
    std::vector<std::string> degerler_;
    std::vector<bool> bos_;
    std::vector<int> bicimler_;
    Sonuc sonuc_;
    mutable Sonuc tanim_;
    mutable const std::string* hazirAd_ = nullptr;  // in the connection's map: never moves
    mutable std::vector<Oid> hazirTurler_;
    int satir_ = 0, satirSayisi_ = 0;
    bool calisti_ = false;
    mutable std::unordered_map<int, std::string> bloblar_;
};

std::unique_ptr<Deyim> PostgresqlBaglantisi::hazirla(std::string_view sql) {
    return std::make_unique<PostgresqlDeyimi>(*this, sql);
}

}  // namespace

std::unique_ptr<Baglanti> postgresqlBaglantisi(const std::string& adres) {
    return std::make_unique<PostgresqlBaglantisi>(adres);
}

}  // namespace velmora::appserver
