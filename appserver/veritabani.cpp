/*
 * Picks the engine from the address and forwards statement and transaction calls to it through
 * Baglanti and Deyim. Veritabani owns the connection and a cache of statements keyed by SQL text.
 * An Islem opens a transaction on that connection, and its end decides between commit and
 * rollback.
 */
#include "veritabani.h"

#include <unordered_map>

#include "degerler.h"

namespace velmora::appserver {

Motor motorBul(std::string_view adres) {
    if (adres.starts_with("postgresql://") || adres.starts_with("postgres://"))
        return Motor::PostgreSQL;
    // libpq's key-value form: "host=db1 port=5432 dbname=velmora" (a file name holds no '=').
    for (const std::string_view anahtar : {"dbname=", "host=", "hostaddr=", "service="}) {
        const auto k = adres.find(anahtar);
        // A key counts only at the start or after a space: in "myhost=1.db", "host=" is found at 2
        // after 'y', so the address stays a SQLite file.
        if (k != std::string_view::npos && (k == 0 || adres[k - 1] == ' '))
            return Motor::PostgreSQL;
    }
    return Motor::SQLite;
}

// ---- statement -------------------------------------------------------------------------

Sorgu::Sorgu(Veritabani& db, std::string_view sql) : d_(db.baglanti().hazirla(sql)) {}

Sorgu& Sorgu::bagla(int i, const QString& v) {
    const QByteArray u = v.toUtf8();
    // The view points into `u`, so it is valid only until this returns.
    return bagla(i, std::string_view(u.constData(), static_cast<std::size_t>(u.size())));
}

std::int64_t Sorgu::eklenenAnahtar() {
    if (!adim()) throw VeritabaniHatasi("no row was added");
    const std::int64_t anahtar = tamsayi(0);
    // The key is read first, because stepping on leaves its row.
    calistir();
    return anahtar;
}

QString Sorgu::qmetin(int i) const {
    const auto m = metin(i);
    return utf8Metin(m.data(), static_cast<qsizetype>(m.size()));
}

// ---- connection ------------------------------------------------------------------------

struct Veritabani::Onbellek {
    std::unordered_map<std::string, std::unique_ptr<Sorgu>> sorgular;
};

Veritabani::Veritabani(const std::string& adres)
    : b_(motorBul(adres) == Motor::PostgreSQL ? postgresqlBaglantisi(adres)
                                              : sqliteBaglantisi(adres)),
      onbellek_(std::make_unique<Onbellek>()) {}

Veritabani::~Veritabani() {
    // The statements go before the connection they were prepared on.
    onbellek_.reset();
}

Sorgu& Veritabani::hazir(std::string_view sql) {
    auto& yer = onbellek_->sorgular[std::string(sql)];
    // If preparing throws, the entry stays null and the next call tries again.
    if (!yer) yer = std::make_unique<Sorgu>(*this, sql);
    // The same SQL gives the same object, so a second call ends any reading still under way
    // through the first.
    yer->sifirla();
    return *yer;
}

// ---- transaction -----------------------------------------------------------------------

Islem::Islem(Veritabani& db, std::optional<std::int64_t> cari) : db_(db) {
    db_.baglanti().islemeBasla(cari);
}

Islem::~Islem() {
    if (!bitti_) db_.baglanti().islemiGeriAl();
}

void Islem::onayla() {
    db_.baglanti().islemiOnayla();
    // Set only after the commit returns: if it throws, the destructor still rolls back.
    bitti_ = true;
}

}  // namespace velmora::appserver
