/*
 * Keeps the database's schema at one version and makes the folded texts that searches compare.
 * semaKur reads the stored version inside a transaction, creates everything for version 0 or runs
 * the missing steps of an older SQLite file, then writes the new version and commits. PostgreSQL
 * gets its tables from the SQLite text, rewritten by regular expressions. The folding functions
 * all go through katla, in a mode for codes or one for names, and the upgrade steps use them to
 * refill stored search columns. A change to katla therefore also calls for rewriting the stored
 * texts.
 */
#include "sema.h"

#include <QStringList>
#include <regex>
#include <string>
#include <vector>

#include "veritabani.h"

namespace velmora::appserver {

namespace {

// The brakes' counts, shared by every server process on the database (Frenleme): a key's
// events of one kind and the last one's time in the system's milliseconds.
constexpr const char* kFrenler = R"SQL(
CREATE TABLE IF NOT EXISTS frenler (
    tur     TEXT NOT NULL,
    anahtar TEXT NOT NULL,
    sayi    INTEGER NOT NULL,
    son     INTEGER NOT NULL,
    PRIMARY KEY (tur, anahtar)
);
)SQL";

// The tables, in SQLite's words; PostgreSQL's schema is made from the same text
// (postgresqlSemasi).
constexpr const char* kSema1 = R"SQL(
CREATE TABLE ayarlar (
    ad     TEXT PRIMARY KEY,
    deger  TEXT NOT NULL
);
CREATE TABLE dosya_icerikleri (
    ad     TEXT PRIMARY KEY,
    icerik BLOB NOT NULL
);
CREATE TABLE saticilar (
    sirano   INTEGER PRIMARY KEY,
    adi      TEXT NOT NULL,
    telefon  TEXT NOT NULL DEFAULT '',
    mail     TEXT NOT NULL DEFAULT ''
);
CREATE TABLE cariler (
    carino         INTEGER PRIMARY KEY,
    carikod        TEXT NOT NULL UNIQUE,
    cariadi        TEXT NOT NULL,
    yetkili        TEXT NOT NULL DEFAULT '',
    ozelkod        TEXT NOT NULL DEFAULT '',
    anagrup        TEXT NOT NULL DEFAULT '',
    altgrup        TEXT NOT NULL DEFAULT '',
    adres1         TEXT NOT NULL DEFAULT '',
    adres2         TEXT NOT NULL DEFAULT '',
    ilce           TEXT NOT NULL DEFAULT '',
    il             TEXT NOT NULL DEFAULT '',
    ulke           TEXT NOT NULL DEFAULT 'TÜRKİYE',
    vergidairesi   TEXT NOT NULL DEFAULT '',
    vergino        TEXT NOT NULL DEFAULT '',
    tel1           TEXT NOT NULL DEFAULT '',
    tel2           TEXT NOT NULL DEFAULT '',
    fax1           TEXT NOT NULL DEFAULT '',
    fax2           TEXT NOT NULL DEFAULT '',
    gsm            TEXT NOT NULL DEFAULT '',
    email          TEXT NOT NULL DEFAULT '',
    indirim        REAL NOT NULL DEFAULT 0,
    vade           INTEGER NOT NULL DEFAULT 30,
    saticino       INTEGER REFERENCES saticilar(sirano),
    arama          TEXT NOT NULL DEFAULT ''
);
CREATE INDEX cariler_satici ON cariler(saticino);
CREATE TABLE kullanicilar (
    sirano        INTEGER PRIMARY KEY,
    bilgisayarid  TEXT NOT NULL UNIQUE,
    adi           TEXT NOT NULL UNIQUE,
    sifre_ozeti   TEXT NOT NULL,
    aktif         INTEGER NOT NULL DEFAULT 1,
    musteritipi   INTEGER NOT NULL CHECK (musteritipi BETWEEN 0 AND 4),
    carino        INTEGER NOT NULL REFERENCES cariler(carino),
    saticino      INTEGER REFERENCES saticilar(sirano),
    mail          TEXT NOT NULL DEFAULT ''
);
CREATE TABLE stoklar (
    stokno          INTEGER PRIMARY KEY,
    kod             TEXT NOT NULL,
    ureticikodu     TEXT NOT NULL DEFAULT '',
    finishkod       TEXT NOT NULL DEFAULT '',
    adi             TEXT NOT NULL,
    digeradi        TEXT NOT NULL DEFAULT '',
    barkod          TEXT NOT NULL DEFAULT '',
    barkodno        INTEGER NOT NULL DEFAULT 0,
    oem1            TEXT NOT NULL DEFAULT '',
    oem2            TEXT NOT NULL DEFAULT '',
    oem3            TEXT NOT NULL DEFAULT '',
    oem4            TEXT NOT NULL DEFAULT '',
    marka           TEXT NOT NULL DEFAULT '',
    model           TEXT NOT NULL DEFAULT '',
    anagrup         TEXT NOT NULL DEFAULT '',
    altgrup         TEXT NOT NULL DEFAULT '',
    ozelkod         TEXT NOT NULL DEFAULT '',
    dpkod           TEXT NOT NULL DEFAULT '',
    pkod            TEXT NOT NULL DEFAULT '',
    birim           TEXT NOT NULL DEFAULT 'ADET',
    kdv             REAL NOT NULL DEFAULT 20,
    listefiyat      REAL NOT NULL,
    kampfiyat       REAL NOT NULL DEFAULT 0,
    maliyet         TEXT NOT NULL DEFAULT '',
    yeni            INTEGER NOT NULL DEFAULT 0,
    durum           INTEGER NOT NULL DEFAULT 1 CHECK (durum BETWEEN 0 AND 5),
    kalan           REAL NOT NULL DEFAULT 0,
    alinansiparis   REAL NOT NULL DEFAULT 0,
    verilensiparis  REAL NOT NULL DEFAULT 0,
    resimvar        INTEGER NOT NULL DEFAULT 0,
    kodara          TEXT NOT NULL,
    arama           TEXT NOT NULL,
    adara           TEXT NOT NULL
);
CREATE INDEX stoklar_kodara ON stoklar(kodara);
CREATE INDEX stoklar_barkod ON stoklar(barkod);
CREATE INDEX stoklar_yeni ON stoklar(yeni) WHERE yeni > 0;
CREATE INDEX stoklar_kamp ON stoklar(kampfiyat) WHERE kampfiyat > 0;
CREATE TABLE stok_resimleri (
    stokno  INTEGER PRIMARY KEY REFERENCES stoklar(stokno),
    jpeg    BLOB NOT NULL
);
CREATE TABLE teslim_turleri (
    sirano INTEGER PRIMARY KEY,
    adi    TEXT NOT NULL
);
CREATE TABLE kargo_turleri (
    sirano INTEGER PRIMARY KEY,
    adi    TEXT NOT NULL
);
CREATE TABLE kargo_firmalari (
    sirano  INTEGER PRIMARY KEY,
    turu    INTEGER NOT NULL REFERENCES kargo_turleri(sirano),
    adi     TEXT NOT NULL,
    uyari   TEXT NOT NULL DEFAULT ''
);
CREATE TABLE sepet (
    sirano          INTEGER PRIMARY KEY,
    carino          INTEGER NOT NULL REFERENCES cariler(carino),
    stokno          INTEGER NOT NULL REFERENCES stoklar(stokno),
    miktar          REAL NOT NULL CHECK (miktar > 0),
    kdv             REAL NOT NULL,
    birimfiyat      REAL NOT NULL,
    indirimorani1   REAL NOT NULL DEFAULT 0,
    kampanyali      INTEGER NOT NULL DEFAULT 0,
    verenid         INTEGER NOT NULL DEFAULT 0,
    sec             INTEGER NOT NULL DEFAULT 1,
    aciklama        TEXT NOT NULL DEFAULT '',
    tarih           REAL NOT NULL
);
CREATE INDEX sepet_cari ON sepet(carino);
CREATE TABLE siparisler (
    idno          INTEGER PRIMARY KEY,
    carino        INTEGER NOT NULL REFERENCES cariler(carino),
    tarih         REAL NOT NULL,
    teslimid      INTEGER NOT NULL REFERENCES teslim_turleri(sirano),
    kargoid       INTEGER NOT NULL REFERENCES kargo_turleri(sirano),
    kargofirmaid  INTEGER REFERENCES kargo_firmalari(sirano),
    verenid       INTEGER NOT NULL DEFAULT 0,
    durum         INTEGER NOT NULL DEFAULT 2 CHECK (durum BETWEEN 2 AND 7),
    verennotu     TEXT NOT NULL DEFAULT '',
    alannotu      TEXT NOT NULL DEFAULT '',
    saticinotu    TEXT NOT NULL DEFAULT ''
);
CREATE INDEX siparisler_cari ON siparisler(carino, durum);
CREATE TABLE siparis_satirlari (
    sirano          INTEGER PRIMARY KEY,
    idno            INTEGER NOT NULL REFERENCES siparisler(idno),
    stokno          INTEGER NOT NULL REFERENCES stoklar(stokno),
    miktar          REAL NOT NULL,
    teslimedilen    REAL NOT NULL DEFAULT 0,
    kalan           REAL NOT NULL,
    kdv             REAL NOT NULL,
    ilkfiyat        REAL NOT NULL,
    birimfiyat      REAL NOT NULL,
    indirimorani1   REAL NOT NULL DEFAULT 0,
    kampanyali      INTEGER NOT NULL DEFAULT 0,
    aciklama        TEXT NOT NULL DEFAULT ''
);
CREATE INDEX siparis_satirlari_siparis ON siparis_satirlari(idno);
CREATE INDEX siparis_satirlari_stok ON siparis_satirlari(stokno);
CREATE TABLE cari_hareketleri (
    idno      INTEGER PRIMARY KEY,
    carino    INTEGER NOT NULL REFERENCES cariler(carino),
    tarih     REAL NOT NULL,
    turadi    TEXT NOT NULL,
    evrak     TEXT NOT NULL DEFAULT '',
    borc      REAL NOT NULL DEFAULT 0,
    alacak    REAL NOT NULL DEFAULT 0,
    aciklama  TEXT NOT NULL DEFAULT '',
    vade      INTEGER NOT NULL DEFAULT 0,
    cins      TEXT NOT NULL DEFAULT '',
    saticino  INTEGER REFERENCES saticilar(sirano)
);
CREATE INDEX cari_hareketleri_cari ON cari_hareketleri(carino, tarih);
CREATE TABLE fatura_satirlari (
    sirano         INTEGER PRIMARY KEY,
    hareket        INTEGER NOT NULL REFERENCES cari_hareketleri(idno),
    stokno         INTEGER NOT NULL REFERENCES stoklar(stokno),
    miktar         REAL NOT NULL,
    birimfiyat     REAL NOT NULL,
    indirim1       REAL NOT NULL DEFAULT 0,
    indirim2       REAL NOT NULL DEFAULT 0,
    kdv            REAL NOT NULL,
    siparisno      INTEGER
);
CREATE INDEX fatura_satirlari_hareket ON fatura_satirlari(hareket);
CREATE TABLE duyurular (
    sirano   INTEGER PRIMARY KEY,
    baslik   TEXT NOT NULL,
    resim    BLOB NOT NULL,
    arama    TEXT NOT NULL DEFAULT '',
    acilis   INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE belgeler (
    sirano    INTEGER PRIMARY KEY,
    aciklama  TEXT NOT NULL,
    dosyayol  TEXT NOT NULL,
    adi       TEXT NOT NULL,
    icerik    BLOB NOT NULL
);
CREATE TABLE giden_posta (
    sirano    INTEGER PRIMARY KEY,
    tarih     REAL NOT NULL,
    tur       TEXT NOT NULL,
    idsi      TEXT NOT NULL,
    kullanici TEXT NOT NULL DEFAULT '',
    baslik    TEXT NOT NULL,
    alanlar   TEXT NOT NULL
);
CREATE TABLE cikislar (
    sirano        INTEGER PRIMARY KEY,
    tarih         REAL NOT NULL,
    kullanici     TEXT NOT NULL,
    bilgisayarid  TEXT NOT NULL,
    bilgisayaradi TEXT NOT NULL,
    disip         TEXT NOT NULL,
    icip          TEXT NOT NULL
);
)SQL";

// The parts' search index: SQLite's trigram FTS5 table over the folded texts, following
// the rows through triggers.
constexpr const char* kSqliteAramaDizini = R"SQL(
CREATE VIRTUAL TABLE stok_arama USING fts5(arama, adara, content='stoklar', content_rowid='stokno', tokenize='trigram', detail='column');
-- The search index follows the parts.
CREATE TRIGGER stoklar_arama_ekle AFTER INSERT ON stoklar BEGIN
    INSERT INTO stok_arama (rowid, arama, adara) VALUES (new.stokno, new.arama, new.adara);
END;
CREATE TRIGGER stoklar_arama_sil AFTER DELETE ON stoklar BEGIN
    INSERT INTO stok_arama (stok_arama, rowid, arama, adara) VALUES ('delete', old.stokno, old.arama, old.adara);
END;
CREATE TRIGGER stoklar_arama_degistir AFTER UPDATE OF arama, adara ON stoklar BEGIN
    INSERT INTO stok_arama (stok_arama, rowid, arama, adara) VALUES ('delete', old.stokno, old.arama, old.adara);
    INSERT INTO stok_arama (rowid, arama, adara) VALUES (new.stokno, new.arama, new.adara);
END;
)SQL";

// PostgreSQL's: pg_trgm's GIN indexes over the same folded texts, which answer the same
// LIKE patterns. Then the few functions of SQLite's that the methods' SQL uses, alike:
// ROUND of a real to N places (as decimal rounding, half away from zero), strftime of a
// Julian day and printf's "%.Nf".
constexpr const char* kPostgresqlEkleri = R"SQL(
CREATE EXTENSION IF NOT EXISTS pg_trgm;
CREATE INDEX stoklar_arama_trgm ON stoklar USING gin (arama gin_trgm_ops);
CREATE INDEX stoklar_adara_trgm ON stoklar USING gin (adara gin_trgm_ops);
CREATE FUNCTION round(double precision, integer) RETURNS double precision
    LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
    AS 'SELECT pg_catalog.round($1::numeric, $2)::double precision';
CREATE FUNCTION strftime(text, double precision) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
    AS $$SELECT to_char(timestamp '1970-01-01' + ($2 - 2440587.5) * interval '1 day',
                        replace(replace(replace(replace(replace(replace($1,
                            '%Y', 'YYYY'), '%m', 'MM'), '%d', 'DD'), '%H', 'HH24'), '%M', 'MI'), '%S', 'SS'))$$;
CREATE FUNCTION printf(text, double precision) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
    AS $$SELECT pg_catalog.round($2::numeric, substring($1 from '^%\.([0-9]+)f$')::integer)::text$$;
)SQL";

// SQLite's column types as PostgreSQL's: whole numbers of 64 bits, reals of double
// precision, bytes as bytea, and a key that a new row gets by itself.
std::string postgresqlSemasi(std::string sql) {
    // The replacements run one after another over the whole text, so the longest pattern comes
    // first: were INTEGER replaced before it, a key would end up as BIGINT PRIMARY KEY and a new
    // row would get no number by itself. The match is case-sensitive and wants single blanks
    // between the three words, which the schema text has to keep to.
    static const std::pair<std::regex, const char*> kDegisimler[] = {
        {std::regex(R"(\bINTEGER PRIMARY KEY\b)"),
         "BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY"},
        {std::regex(R"(\bINTEGER\b)"), "BIGINT"},
        {std::regex(R"(\bREAL\b)"), "DOUBLE PRECISION"},
        {std::regex(R"(\bBLOB\b)"), "BYTEA"},
    };
    // For example, "kdv REAL NOT NULL" becomes "kdv DOUBLE PRECISION NOT NULL". No replacement
    // contains a later pattern, so nothing is changed twice.
    for (const auto& [desen, yeni] : kDegisimler)
        sql = std::regex_replace(sql, desen, yeni);
    return sql;
}

}  // namespace

// Each step tests the version found at the start, not the one reached so far, so an old SQLite
// file passes through all the steps it lacks in a single call: version 1 runs the three upgrade
// steps, version 2 the last two, version 3 only the one for the frenler table. The steps have to
// stay in the order of their versions.
bool semaKur(Veritabani& db) {
    // The version is read in the transaction that brings it up to date: several server
    // processes starting at once on one database make the schema once.
    Islem islem(db);
    const int surum = db.semaSurumu();
    if (surum == kSemaSurumu) {
        islem.onayla();
        return false;
    }
    if (surum > kSemaSurumu)
        throw VeritabaniHatasi("the database was written by a newer server (schema " +
                               std::to_string(surum) + ")");
    const bool postgresql = db.motor() == Motor::PostgreSQL;
    if (postgresql && surum != 0)
        throw VeritabaniHatasi("a PostgreSQL database of schema " + std::to_string(surum) +
                               " cannot be brought up to " + std::to_string(kSemaSurumu));
    // kSema1 already has the columns that the later steps add or refill, so a new database skips
    // those. On SQLite it still takes the frenler table from the version 4 step; PostgreSQL is
    // left out there and gets the table here.
    if (surum < 1) {
        if (postgresql) {
            db.yurut(postgresqlSemasi(kSema1));
            db.yurut(postgresqlSemasi(kFrenler));
            // Comes after the tables, because its indexes are on stoklar. Where pg_trgm is not
            // installed yet, the database role needs the right to install it.
            db.yurut(kPostgresqlEkleri);
        } else {
            db.yurut(kSema1);
            // The triggers need stoklar to exist. The table is still empty here, so the index
            // needs no filling; later rows reach it through the insert trigger.
            db.yurut(kSqliteAramaDizini);
        }
    }
    if (surum == 1) {
        // Version 2: the name search also looks at the make and the model. The index
        // follows the rows through its update trigger.
        std::vector<std::pair<qint64, QString>> yeni;
        {
            // All rows are read into memory first and the query ends with its block, so no cursor
            // is open on stoklar while its rows are being updated.
            Sorgu s(db, "SELECT stokno, adi, digeradi, marka, model FROM stoklar");
            while (s.adim())
                yeni.emplace_back(s.tamsayi(0),
                                  adAramaMetni(s.qmetin(1), s.qmetin(2), s.qmetin(3), s.qmetin(4)));
        }
        Sorgu yaz(db, "UPDATE stoklar SET adara = ?2 WHERE stokno = ?1");
        for (const auto& [no, adara] : yeni) {
            // SQLite refuses to bind to a statement that has been stepped and not reset, so each
            // round starts here; the last row's values are cleared too.
            yaz.sifirla();
            yaz.bagla(1, no).bagla(2, adara);
            yaz.calistir();
        }
        // A row-by-row rewrite leaves the index in many segments: merged into one, searches
        // run as fast as on a new database (on 1,000,000 parts the median halves).
        db.yurut("INSERT INTO stok_arama (stok_arama) VALUES ('optimize')");
    }
    if (surum >= 1 && surum < 3) {
        // Version 3: the customer search folds Turkish letters and punctuation.
        Sorgu sutun(db, "SELECT 1 FROM pragma_table_info('cariler') WHERE name = 'arama'");
        // SQLite has no ADD COLUMN IF NOT EXISTS, and adding a column twice is an error, so the
        // table's column list is asked first.
        if (!sutun.adim())
            db.yurut("ALTER TABLE cariler ADD COLUMN arama TEXT NOT NULL DEFAULT ''");
        // A column just added holds '' in every row, which is what carilerAramaDoldur looks for.
        carilerAramaDoldur(db);
    }
    // Version 4: the brakes' counts in a table of their own.
    if (surum < 4 && !postgresql) db.yurut(kFrenler);
    // Written last and in the same transaction as the changes, so the new number is not committed
    // without the schema it stands for.
    db.semaSurumunuYaz(kSemaSurumu);
    islem.onayla();
    return surum == 0;
}

namespace {
// Builds the folded text in one pass. With kodMu, blanks and "-", "." and "/" disappear; without
// it they stay, except that a run of blanks becomes one space and those at either end vanish. As a
// name, "  Ön  fren " goes like this: the leading blanks are ignored, O and N are written, the two
// blanks are only noted, one space is written before F, and the last blank is never written,
// giving "ON FREN".
QString katla(const QString& metin, bool kodMu) {
    QString s;
    // The result cannot outgrow the input: a character gives at most one, and an inserted space
    // stands for at least one skipped blank.
    s.reserve(metin.size());
    bool bosluk = false;
    for (const QChar c : metin) {
        QChar h;
        switch (c.unicode()) {
            case u'ğ':
            case u'Ğ':
                h = u'G';
                break;
            case u'ü':
            case u'Ü':
            case u'û':
            case u'Û':
                h = u'U';
                break;
            case u'ş':
            case u'Ş':
                h = u'S';
                break;
            case u'ö':
            case u'Ö':
                h = u'O';
                break;
            case u'ç':
            case u'Ç':
                h = u'C';
                break;
            // The dotted and the dotless letter meet in one I, so a query matches whichever
            // keyboard it was typed on. toUpper alone would leave "İ" as it is.
            case u'ı':
            case u'İ':
            case u'i':
            case u'I':
            case u'î':
            case u'Î':
                h = u'I';
                break;
            case u'â':
            case u'Â':
                h = u'A';
                break;
            case u' ':
            case u'\t':
                // Only notes the blank; the space is written when another character follows. While
                // s is empty there is nothing to separate, so leading blanks leave no trace. For
                // codes the flag stays false.
                if (!kodMu) bosluk = !s.isEmpty();
                continue;
            case u'-':
            case u'.':
            case u'/':
                if (kodMu) continue;
                h = c;
                break;
            default:
                // An accented letter not listed above keeps its accent, "é" becoming "É". A line
                // break passes through unchanged, since only the space and the tab count as
                // blanks.
                h = c.toUpper();
        }
        if (bosluk) s += u' ';
        bosluk = false;
        s += h;
    }
    return s;
}
}  // namespace

// For example, "ab-12.3/ç" gives "AB123C"; a text of nothing but blanks and these signs gives an
// empty string.
QString aramaBicimi(const QString& metin) {
    return katla(metin, true);
}
// Punctuation survives here: "ön-fren  sağ" gives "ON-FREN SAG", so a query typed without the
// hyphen folds to a different text.
QString adAramaBicimi(const QString& metin) {
    return katla(metin, false);
}

// "120.01.002" and "Öztürk Oto" give "12001002|OZTURKOTO". The bar keeps a query from matching
// across the end of the code and the start of the name. It also means the result is never empty,
// so a row filled once is not picked up again by carilerAramaDoldur.
QString cariAramaMetni(const QString& carikod, const QString& cariadi) {
    return aramaBicimi(carikod) + QLatin1Char('|') + aramaBicimi(cariadi);
}

// Opens no transaction of its own; semaKur calls it inside one. Only an empty arama is filled, so
// whoever changes a customer's code or name has to rewrite the column or set it back to ''.
void carilerAramaDoldur(Veritabani& db) {
    std::vector<std::pair<qint64, QString>> yeni;
    {
        // Read to the end before the first update, because the updates change the very column this
        // query selects on.
        Sorgu s(db, "SELECT carino, carikod, cariadi FROM cariler WHERE arama = ''");
        while (s.adim())
            yeni.emplace_back(s.tamsayi(0), cariAramaMetni(s.qmetin(1), s.qmetin(2)));
    }
    Sorgu yaz(db, "UPDATE cariler SET arama = ?2 WHERE carino = ?1");
    for (const auto& [no, arama] : yeni) {
        yaz.sifirla();
        yaz.bagla(1, no).bagla(2, arama);
        yaz.calistir();
    }
}

QString adAramaMetni(const QString& adi, const QString& digerAdi, const QString& marka,
                     const QString& model) {
    // The four pieces are joined first and folded together, so an empty one still keeps its bar:
    // "Fren Balatası", "", "Örnek" and "X 1" give "FREN BALATASI||ORNEK|X 1". Blanks at the edge
    // of a piece are therefore reduced to one space beside the bar, not removed; only those at the
    // two ends of the whole text vanish.
    return adAramaBicimi(QStringList{adi, digerAdi, marka, model}.join(QLatin1Char('|')));
}

}  // namespace velmora::appserver
