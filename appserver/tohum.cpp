/*
 * Fills a database with generated demo data: a parts catalogue, customers, users, carts, orders,
 * account statements, announcements and downloadable documents. The random choices come from
 * seeded generators, so the order of the draws is part of the result, while the dates hang on the
 * moment of the run. demoVerisiYukle works in three stages: fixed tables, customers and users in
 * one transaction, then the parts through parcalarEkle, then the rows that point at both.
 * parcalarEkle and carilerEkle can also be run alone to enlarge a database, as they number on from
 * the highest key they find. bilgisayariBagla stands apart and hands a workstation identifier to a
 * user that already exists.
 */
#include "tohum.h"

#include <QDateTime>
#include <map>
#include <random>

#include "cizimler.h"
#include "degerler.h"
#include "kodlar.h"
#include "sema.h"
#include "sifreler.h"
#include "veritabani.h"

namespace velmora::appserver {

namespace {

// A family of parts to draw from. The group names and part names are read as UTF-8, but kisaltma
// goes through QLatin1String into the stock code, so it has to stay within Latin-1.
struct Grup {
    const char* anagrup;
    const char* altgrup;
    const char* kisaltma;
    std::vector<const char*> adlar;
    // The bounds between which a part's list price is drawn; campaign price and cost are then
    // taken as shares of that price.
    double enAz, enCok;
};

// A group is drawn first and a name within it second, both evenly, so names in short lists come up
// more often: with eight groups, one of the five filters has a chance of 1 in 40, one of the eight
// brake parts 1 in 64. Adding or moving an entry changes the catalogue a given seed produces.
const std::vector<Grup> kGruplar = {
    {"FREN SİSTEMİ",
     "BALATA",
     "FRN",
     {"FREN BALATASI ÖN", "FREN BALATASI ARKA", "FREN DİSKİ ÖN", "FREN DİSKİ ARKA",
      "FREN KALİPERİ SOL", "FREN HORTUMU ÖN", "EL FRENİ TELİ", "FREN MERKEZİ"},
     150,
     2400},
    {"FİLTRE",
     "FİLTRE",
     "FLT",
     {"YAĞ FİLTRESİ", "HAVA FİLTRESİ", "YAKIT FİLTRESİ", "POLEN FİLTRESİ", "MAZOT FİLTRESİ"},
     60,
     650},
    {"SÜSPANSİYON",
     "AMORTİSÖR",
     "SUS",
     {"AMORTİSÖR ÖN SAĞ", "AMORTİSÖR ÖN SOL", "AMORTİSÖR ARKA SOL", "AMORTİSÖR ARKA SAĞ", "ROTİL",
      "Z ROT", "SALINCAK ÖN ALT", "HELEZON YAYI"},
     220,
     3800},
    {"MOTOR",
     "MOTOR PARÇASI",
     "MTR",
     {"GÜÇ KAYIŞI", "TRİGER SETİ", "SU POMPASI", "SİLİNDİR KAPAK CONTASI", "ATEŞLEME BUJİSİ",
      "ENJEKTÖR", "TURBO HORTUMU", "EGZOZ MANİFOLD CONTASI"},
     40,
     9500},
    {"ŞANZIMAN",
     "DEBRİYAJ",
     "SNZ",
     {"DEBRİYAJ SETİ", "VOLANT", "DEBRİYAJ RULMANI", "ŞANZIMAN TAKOZU", "AKS KÖRÜĞÜ"},
     300,
     14000},
    {"ELEKTRİK",
     "ELEKTRİK",
     "ELK",
     {"ŞARJ DİNAMOSU", "MARŞ MOTORU", "FAR AMPULÜ H7", "ABS SENSÖRÜ", "OKSİJEN SENSÖRÜ",
      "ATEŞLEME BOBİNİ"},
     35,
     8200},
    {"SOĞUTMA",
     "RADYATÖR",
     "SGT",
     {"RADYATÖR", "TERMOSTAT", "RADYATÖR HORTUMU ÜST", "FAN MOTORU", "ANTİFRİZ 1,5 LT"},
     45,
     5200},
    {"KAPORTA",
     "AYNA VE SİLECEK",
     "KPR",
     {"SİLECEK SÜPÜRGESİ", "DİKİZ AYNASI SOL", "ÖN TAMPON", "SİS FARI SAĞ", "KAPI KOLU DIŞ"},
     80,
     4600},
};

// A vehicle make with its models. The list of models must not be empty, since a model is drawn for
// every part.
struct Marka {
    const char* adi;
    std::vector<const char*> modeller;
};

// Model names are kept distinct across makes because parcalarEkle looks for equivalents by part
// name and model alone; two makes sharing a model name would exchange OEM numbers.
const std::vector<Marka> kMarkalar = {
    {"FORD", {"FOCUS", "FIESTA", "TRANSIT CONNECT", "COURIER"}},
    {"FIAT", {"EGEA", "DOBLO", "LINEA", "FIORINO"}},
    {"RENAULT", {"CLIO", "MEGANE", "FLUENCE", "KANGOO"}},
    {"TOYOTA", {"COROLLA", "AURIS", "YARIS", "HILUX"}},
    {"VOLKSWAGEN", {"GOLF", "PASSAT", "POLO", "CADDY"}},
    {"HYUNDAI", {"I20", "ACCENT BLUE", "TUCSON"}},
    {"OPEL", {"ASTRA", "CORSA", "INSIGNIA"}},
    {"DACIA", {"DUSTER", "SANDERO", "LOGAN"}},
    {"PEUGEOT", {"301", "308", "PARTNER"}},
    {"CITROËN", {"C-ELYSÉE", "BERLINGO"}},
    {"BMW", {"3 SERİSİ", "5 SERİSİ"}},
    {"MERCEDES-BENZ", {"C SERİSİ", "SPRINTER"}},
};

// parcalarEkle draws the index as 0 to 11, so a change in the number of entries must be carried
// over to that range.
const char* kUreticiler[] = {"BOSCH", "MANN", "SACHS", "VALEO", "TRW", "BREMBO",
                             "GATES", "SKF",  "FEBI",  "MAHLE", "NGK", "LEMFÖRDER"};

// One random stream. Each draw advances the generator, so an added, removed or moved call shifts
// every value drawn after it from the same object.
struct Rastgele {
    std::mt19937 r;
    explicit Rastgele(unsigned t) : r(t) {}
    // Both ends are included: tam(1, 3) gives 1, 2 or 3. The lower bound must not exceed the
    // upper.
    int tam(int a, int b) { return std::uniform_int_distribution<int>(a, b)(r); }
    double ondalik(double a, double b) { return std::uniform_real_distribution<double>(a, b)(r); }
    // True for about the share p of the calls, for example one in twenty for 0.05. It uses up a
    // draw whichever way it falls.
    bool olasilik(double p) { return ondalik(0, 1) < p; }
    template <class T>
    const T& sec(const std::vector<T>& v) {
        // Returns a reference into the vector, so the vector must outlive its use. An empty vector
        // would ask for the range 0 to -1, which the distribution does not allow.
        return v[static_cast<std::size_t>(tam(0, static_cast<int>(v.size()) - 1))];
    }
};

// Rounds to two decimals, halves away from zero: 1234.567 becomes 123456.7, then 123457, then
// 1234.57.
double yuvarla2(double x) {
    return std::round(x * 100.0) / 100.0;
}

// Builds a 13-digit barcode from a body of up to 12 digits, padded with zeros on the left. A
// longer body is not cut: the sum would take its first 12 digits and the result would exceed 13.
QString ean13(std::int64_t govde12) {
    QString s = QString::number(govde12).rightJustified(12, QLatin1Char('0'));
    int toplam = 0;
    // The weights alternate 1, 3, 1, 3 from the left. For 869000000001 the sum is 8 + 18 + 9 + 3 =
    // 38.
    for (int i = 0; i < 12; ++i)
        toplam += (s[i].digitValue()) * (i % 2 ? 3 : 1);
    // The check digit lifts the sum to the next multiple of ten: 38 gives 2, so the code is
    // 8690000000012. The outer remainder turns a 10 into 0 when the sum already ends in zero.
    return s + QString::number((10 - toplam % 10) % 10);
}

// Read from the clock and not from the seed, so two runs with the same seed agree in their draws
// but not in their dates.
double bugun() {
    return tarihSaatSayisi(QDateTime::currentDateTime());
}

}  // namespace

// Adds adet parts after the highest stock number present. Codes, barcodes and finish codes are
// built from that number, so the same seed run on a fuller table gives the same draws under other
// codes. Parts are committed in batches: a failure halfway leaves the earlier batches in the
// table. With adet zero nothing is inserted and no progress is reported.
void parcalarEkle(Veritabani& db, int adet, unsigned tohum,
                  const std::function<void(int, int)>& ilerleme) {
    Rastgele r(tohum);
    // Equivalents, as real catalogues have them: a part of one maker often carries an OEM
    // number of another maker's same part for the same model, in its own spelling. Drawn from a
    // stream of their own, so the rest of the data stays as it was.
    Rastgele muadil(tohum ^ 0x9e3779b9u);
    // What is remembered of a part already made in this call: its first OEM number as spelled
    // then, and the index of its manufacturer in kUreticiler.
    struct Onceki {
        QString oem;
        int uretici;
    };
    // Holds parts of this call only; rows already in the table are not consulted. It stays small
    // however many parts are made: 50 part names by 38 models give at most 1900 lists, each
    // trimmed to six entries.
    std::map<QString, std::vector<Onceki>> oncekiler;  // by part and model
    // Respells an OEM number by exchanging its separators for one drawn kind. "1234 567 890"
    // becomes "1234-567-890" with the dash and "1234567890" with none. A slash is not among the
    // exchanged characters, so "12-34567/8" with the point becomes "12.34567/8".
    auto yazilis = [&](QString oem) {
        // Blanks, points and dashes: the makers' spellings of one number.
        const QChar ayiricilar[] = {u' ', u'.', u'-', u'\0'};
        // The null character stands for no separator. The draw may also hit the separator the
        // number already has, which leaves it as it was.
        const QChar yeni = ayiricilar[muadil.tam(0, 3)];
        QString sonuc;
        for (const QChar c : oem)
            if (c == u' ' || c == u'.' || c == u'-') {
                if (!yeni.isNull()) sonuc += yeni;
            } else {
                sonuc += c;
            }
        return sonuc;
    };
    // An aggregate query yields one row even on an empty table, and COALESCE turns its null into
    // 0, so numbering then starts at 1.
    Sorgu enBuyuk(db, "SELECT COALESCE(MAX(stokno), 0) FROM stoklar");
    enBuyuk.adim();
    const int ilkNo = static_cast<int>(enBuyuk.tamsayi(0)) + 1;
    // Prepared once and reused for every row of every batch. The placeholders are numbered, so the
    // bind positions further down must follow this column list.
    Sorgu ekle(
        db,
        R"(INSERT INTO stoklar (stokno, kod, ureticikodu, finishkod, adi, digeradi, barkod, barkodno,
        oem1, oem2, oem3, oem4, marka, model, anagrup, altgrup, ozelkod, dpkod, pkod, birim, kdv, listefiyat,
        kampfiyat, maliyet, yeni, durum, kalan, alinansiparis, verilensiparis, resimvar, kodara, arama, adara)
        VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14,?15,?16,?17,?18,?19,?20,?21,?22,?23,?24,?25,?26,?27,?28,?29,?30,?31,?32,?33))");
    // Rows per transaction, which avoids a commit for each row without holding the whole catalogue
    // in one. For 12000 parts the batches start at 0, 5000 and 10000, and the progress reports are
    // 5000, 10000 and 12000.
    constexpr int kParti = 5000;
    for (int bas = 0; bas < adet; bas += kParti) {
        Islem islem(db);
        for (int i = bas; i < std::min(adet, bas + kParti); ++i) {
            const int no = ilkNo + i;
            // From here to the last bind, the order of the draws on r fixes the data. A new random
            // column is best drawn from a stream of its own, as muadil is, if the existing rows
            // are to stay the same for a seed.
            const Grup& g = r.sec(kGruplar);
            const Marka& m = r.sec(kMarkalar);
            const QString model = QString::fromUtf8(r.sec(m.modeller));
            const QString parca = QString::fromUtf8(r.sec(g.adlar));
            const int ureticiNo = r.tam(0, 11);
            const QString uretici = QString::fromUtf8(kUreticiler[ureticiNo]);
            // The number is padded to six digits, as in FRN-000042. A longer number is written in
            // full, so codes stay distinct beyond 999999.
            const QString kod = QStringLiteral("%1-%2")
                                    .arg(QLatin1String(g.kisaltma))
                                    .arg(no, 6, 10, QLatin1Char('0'));
            // Manufacturer codes in the makers' own spellings, blanks and points included.
            const QString ureticiKodu =
                r.olasilik(0.5)
                    ? QStringLiteral("0 986 %1 %2").arg(r.tam(100, 999)).arg(r.tam(100, 999))
                    : QStringLiteral("%1.%2-%3")
                          .arg(r.tam(10, 99))
                          .arg(r.tam(1000, 9999))
                          .arg(r.tam(10, 99));
            // Draws a new OEM number in one of two spellings, such as "1234 567 890" or
            // "12-34567/8". Each call uses up draws of r, so it is called just for the numbers
            // that are kept.
            auto oem = [&] {
                return r.olasilik(0.5) ? QStringLiteral("%1 %2 %3")
                                             .arg(r.tam(1000, 9999))
                                             .arg(r.tam(100, 999))
                                             .arg(r.tam(100, 999))
                                       : QStringLiteral("%1-%2/%3")
                                             .arg(r.tam(10, 99))
                                             .arg(r.tam(10000, 99999))
                                             .arg(r.tam(1, 9));
            };
            // The first number is always present, the second in about 70 percent of the parts and
            // the third in 40. They are drawn independently, so a part may have a third number
            // without a second.
            const QString oem1 = oem(), oem2 = r.olasilik(0.7) ? oem() : QString(),
                          oem3 = r.olasilik(0.4) ? oem() : QString();
            QString oem4 = r.olasilik(0.2) ? oem() : QString();
            // Creates an empty list the first time a pair of part and model turns up. The bar
            // keeps the two names apart in the key.
            auto& ayniTur = oncekiler[parca + QLatin1Char('|') + model];
            // The draw on muadil happens only when the fourth place is still free. About 80
            // percent of the parts reach it and 35 percent of those pass, so at most 28 percent
            // get another maker's number; the rest of the catalogue is untouched because r is not
            // used.
            if (oem4.isEmpty() && muadil.olasilik(0.35)) {
                // The list runs from newest to oldest, so the latest part by a different maker
                // wins. When all remembered parts share this maker, the fourth number stays empty.
                for (const Onceki& o : ayniTur)
                    if (o.uretici != ureticiNo) {
                        oem4 = yazilis(o.oem);
                        break;
                    }
            }
            // Recorded after the search, so the list held just earlier parts while it was read.
            // Only the first OEM number is kept: a borrowed number is not passed on from here.
            ayniTur.insert(ayniTur.begin(), {oem1, ureticiNo});
            // Keeps the six newest entries; the oldest sits at the end.
            if (ayniTur.size() > 6) ayniTur.pop_back();
            const QString barkod = ean13(869000000000LL + no);
            const QString adi =
                QStringLiteral("%1 %2 %3").arg(parca, QString::fromUtf8(m.adi), model);
            const QString digerAdi = QStringLiteral("%1 %2").arg(uretici, parca);
            const double liste = yuvarla2(r.ondalik(g.enAz, g.enCok));
            const bool kampanya = r.olasilik(0.05);
            // Between 70 and 90 percent of the list price. Zero means no campaign: the cart and
            // order statements test kampfiyat > 0 to choose the price and to drop the discount.
            const double kamp = kampanya ? yuvarla2(liste * r.ondalik(0.7, 0.9)) : 0.0;
            // At most 70 percent of the list price, so it does not exceed the campaign price,
            // which starts at that share.
            const double maliyet = yuvarla2(liste * r.ondalik(0.45, 0.7));
            // The second draw is made only when the first fails, so the shares are 85 percent for
            // 20, 10.5 for 18 and 4.5 for 10.
            const int kdv = r.olasilik(0.85) ? 20 : (r.olasilik(0.7) ? 18 : 10);
            // Repeated entries act as weights: status 1 comes up in half of the parts, each of the
            // other five in a tenth.
            const int durumlar[] = {1, 1, 1, 1, 1, 0, 2, 3, 4, 5};
            const int durum = durumlar[r.tam(0, 9)];
            // Stock goes with status 1 alone, from 1 to 400 pieces; parts in the other statuses
            // have none.
            const double kalan = durum == 1 ? r.tam(1, 400) : 0;
            // Every code the part can be known by, joined into one text for the arama column;
            // kodara gets the stock code alone. Missing OEM numbers leave empty fields between the
            // bars.
            const QString kodlar =
                QStringList{kod,  ureticiKodu, oem1,   oem2,
                            oem3, oem4,        barkod, QStringLiteral("FK%1").arg(no)}
                    .join(QLatin1Char('|'));
            const QString adlar = adAramaMetni(adi, digerAdi, QString::fromUtf8(m.adi), model);
            ekle.sifirla();
            // Several values are drawn inside this chain, and the calls run from left to right, so
            // moving a line here changes the data as well as the order of binding. Position 24,
            // the cost, is stored as text such as "$ 123.45 TL" and not as a number.
            ekle.bagla(1, no)
                .bagla(2, kod)
                .bagla(3, ureticiKodu)
                .bagla(4, QStringLiteral("FK%1").arg(no))
                .bagla(5, adi)
                .bagla(6, digerAdi)
                .bagla(7, barkod)
                .bagla(8, no)
                .bagla(9, oem1)
                .bagla(10, oem2)
                .bagla(11, oem3)
                .bagla(12, oem4)
                .bagla(13, QString::fromUtf8(m.adi))
                .bagla(14, model)
                .bagla(15, QString::fromUtf8(g.anagrup))
                .bagla(16, QString::fromUtf8(g.altgrup))
                .bagla(17, r.olasilik(0.3) ? QStringLiteral("ORJİNAL") : QStringLiteral("MUADİL"))
                .bagla(18, QStringLiteral("DP%1").arg(r.tam(1, 40)))
                .bagla(19, QStringLiteral("P%1").arg(r.tam(1, 9)))
                .bagla(20, r.olasilik(0.9) ? QStringLiteral("ADET") : QStringLiteral("TAKIM"))
                .bagla(21, static_cast<double>(kdv))
                .bagla(22, liste)
                .bagla(23, kamp)
                .bagla(24, QStringLiteral("$ %1 TL").arg(QString::number(maliyet, 'f', 2)))
                .bagla(25, r.olasilik(0.05) ? 1 : 0)
                .bagla(26, durum)
                .bagla(27, kalan)
                .bagla(28, static_cast<double>(r.tam(0, 30)))
                .bagla(29, static_cast<double>(r.tam(0, 30)))
                .bagla(30, r.olasilik(0.6) ? 1 : 0)
                .bagla(31, aramaBicimi(kod))
                .bagla(32, aramaBicimi(kodlar))
                .bagla(33, adlar);
            ekle.calistir();
        }
        islem.onayla();
        // Reported after the commit, so the count covers rows that are already stored. An empty
        // function is allowed and skipped; calling it would throw.
        if (ilerleme) ilerleme(std::min(adet, bas + kParti), adet);
    }
    // The stock numbers were assigned here and not by the database. This runs once, after the last
    // batch, also when adet is zero.
    db.anahtarlariIlerlet();
}

// Gives the identifier to the named user and takes it from whoever else held it. If PC-1 belongs
// to MUSTERI and is given to DEMO, MUSTERI falls back to WS-MUSTERI and DEMO gets PC-1. Both
// updates share one transaction, so the release is not committed without the new binding. Returns
// false when there is no such user.
bool bilgisayariBagla(Veritabani& db, const QString& bilgisayarId, const QString& kullanici) {
    Islem islem(db);
    Sorgu var(db, "SELECT sirano FROM kullanicilar WHERE adi = ?1");
    var.bagla(1, kullanici);
    // Leaves before either update has run, so an unknown name changes nothing.
    if (!var.adim()) return false;
    const auto sirano = var.tamsayi(0);
    // Releasing comes first, so two users do not hold the identifier at once. The test on sirano
    // spares the target itself: binding the same pair again leaves its row with the same
    // identifier.
    Sorgu birak(db,
                "UPDATE kullanicilar SET bilgisayarid = 'WS-' || adi WHERE bilgisayarid = ?1 AND "
                "sirano <> ?2");
    birak.bagla(1, bilgisayarId).bagla(2, sirano).calistir();
    Sorgu bagla(db, "UPDATE kullanicilar SET bilgisayarid = ?1 WHERE sirano = ?2");
    bagla.bagla(1, bilgisayarId).bagla(2, sirano).calistir();
    islem.onayla();
    return true;
}

// Meant for a database whose tables exist but hold no rows of this kind: sellers, customers,
// delivery types and carriers are inserted under fixed numbers, and later rows refer to them. At
// least one part must be asked for, because carts, orders and invoices draw a stock number between
// 1 and parcaSayisi.
void demoVerisiYukle(Veritabani& db, const TohumAyarlari& a) {
    Rastgele r(a.tohum);
    // Taken once, so all dates below are counted back from the same moment.
    const double simdi = bugun();
    {
        // The inner block ends this transaction before parcalarEkle opens transactions of its own.
        Islem islem(db);
        Sorgu ayar(db, "INSERT INTO ayarlar (ad, deger) VALUES (?1, ?2)");
        // Writes one setting as text, numbers such as exchange rates included. The reset comes
        // first because one prepared statement serves all the settings.
        auto ayarYaz = [&](const char* ad, const QString& deger) {
            ayar.sifirla();
            ayar.bagla(1, std::string_view(ad)).bagla(2, deger).calistir();
        };
        ayarYaz("surum", QStringLiteral("2"));
        // The scrolling text uses the inline markup the client draws: fonts, emphasis,
        // strike-through, raised and lowered text, sizes, a link and entities.
        ayarYaz("kayanyazi",
                QStringLiteral(
                    "<font face=\"Arial\" color=\"#1f3a93\"><strong>TALVEKOR "
                    "Otomotiv</strong></font> &nbsp;&bull;&nbsp; Fren balatalarında "
                    "<strike>%10</strike> <font color=\"#c0392b\"><b>%20 kampanya</b></font> "
                    "&nbsp;&bull;&nbsp; Saat 15:00'e kadar verilen siparişler <u>aynı gün</u> "
                    "kargoda &nbsp;&bull;&nbsp; <font bgcolor=\"#fff3b0\">Yeni ürünler</font> "
                    "için <i>Yeni Stoklar</i> sekmesine bakınız &nbsp;&bull;&nbsp; "
                    "<small>Fiyatlarımıza KDV</small> <big>dahil değildir</big> "
                    "&nbsp;&bull;&nbsp; <a "
                    "href=\"https://www.talvekor.com.tr\">www.talvekor.com.tr</a>"));
        ayarYaz("usd", QStringLiteral("32.85"));
        ayarYaz("eur", QStringLiteral("35.60"));

        Sorgu icerik(db, "INSERT INTO dosya_icerikleri (ad, icerik) VALUES (?1, ?2)");
        icerik.bagla(1, std::string_view("banner.gif"))
            .baglaBlob(2, bannerGif({QStringLiteral("TALVEKOR OTOMOTİV"),
                                     QStringLiteral("FREN KAMPANYASI %20"),
                                     QStringLiteral("AYNI GÜN KARGO")}))
            .calistir();
        // The update package: the dealer's would install the new version; the demo's is a
        // script that notes when and how it was started, so that an update can be tried end
        // to end (the server signs it as it serves it).
        const std::string paket =
            "#!/bin/sh\n"
            "# Velmora demo update package.\n"
            "printf '%s Velmora güncellemesi çalıştı: %s\\n' \"$(date '+%Y-%m-%d %H:%M:%S')\" "
            "\"$*\" >> \"${HOME}/velmora-guncelleme.log\"\n";
        // The statement has already run for the row before, so it is reset before new values are
        // bound. The same holds for the other statements reused below.
        icerik.sifirla();
        icerik.bagla(1, std::string_view("kurulum.exe")).baglaBlob(2, paket).calistir();
        icerik.sifirla();
        icerik.bagla(1, std::string_view("kovartek.pdf"))
            .baglaBlob(2,
                       pdfBelge(QStringLiteral("Kovartek Ürün Kataloğu"), {QStringLiteral("Bölüm")},
                                {{QStringLiteral("Fren")}, {QStringLiteral("Filtre")}}))
            .calistir();

        const char* saticilar[][3] = {
            {"MEHMET YILMAZ", "0532 410 22 33", "mehmet.yilmaz@talvekor.com.tr"},
            {"AYŞE KAYA", "0533 612 44 55", "ayse.kaya@talvekor.com.tr"},
            {"ALİ DEMİR", "0542 718 66 77", "ali.demir@talvekor.com.tr"}};
        Sorgu satici(db,
                     "INSERT INTO saticilar (sirano, adi, telefon, mail) VALUES (?1, ?2, ?3, ?4)");
        // The sellers get the numbers 1 to 3, which the customers and users below refer to.
        for (int i = 0; i < 3; ++i) {
            satici.sifirla();
            satici.bagla(1, i + 1)
                .bagla(2, QString::fromUtf8(saticilar[i][0]))
                .bagla(3, QString::fromUtf8(saticilar[i][1]))
                .bagla(4, QString::fromUtf8(saticilar[i][2]))
                .calistir();
        }

        const char* sehirler[][3] = {{"İSTANBUL", "ÜMRANİYE", "Ümraniye V.D."},
                                     {"ANKARA", "OSTİM", "Ostim V.D."},
                                     {"İZMİR", "BORNOVA", "Bornova V.D."},
                                     {"BURSA", "NİLÜFER", "Nilüfer V.D."},
                                     {"KONYA", "SELÇUKLU", "Selçuklu V.D."},
                                     {"ADANA", "SEYHAN", "Seyhan V.D."},
                                     {"GAZİANTEP", "ŞEHİTKAMİL", "Şehitkamil V.D."},
                                     {"KAYSERİ", "MELİKGAZİ", "Erciyes V.D."}};
        const char* soyadlar[] = {"KORKMAZ", "ÖZTÜRK",  "ŞAHİN", "ÇELİK", "AYDIN",
                                  "YILDIZ",  "ARSLAN",  "DOĞAN", "KILIÇ", "ÇAKIR",
                                  "GÜNEŞ",   "ERDOĞAN", "KOÇ",   "KURT",  "ÖZDEMİR"};
        const char* ekler[] = {"OTO YEDEK PARÇA", "OTOMOTİV LTD. ŞTİ.", "OTO SERVİS",
                               "YEDEK PARÇA TİC. A.Ş.", "OTO ELEKTRİK"};
        Sorgu cari(
            db,
            R"(INSERT INTO cariler (carino, carikod, cariadi, yetkili, ozelkod, anagrup, altgrup, adres1, adres2,
            ilce, il, vergidairesi, vergino, tel1, tel2, fax1, gsm, email, indirim, vade, saticino)
            VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14,?15,?16,?17,?18,?19,?20,?21))");
        // The count must not fall below 20: orders and statements are made for customers 1 to 20,
        // and one user belongs to customer 20.
        for (int i = 1; i <= 60; ++i) {
            // Cities repeat every 8 customers and surnames every 15. The two cycles share no
            // factor, so a pair of city and surname would first recur after 120 customers.
            const auto& s = sehirler[(i - 1) % 8];
            const QString soyad = QString::fromUtf8(soyadlar[(i - 1) % 15]);
            // A few dealers' own branches carry "BDM" in their code: they buy at cost.
            const QString kod = i % 20 == 0
                                    ? QStringLiteral("120.BDM.%1").arg(i, 3, 10, QLatin1Char('0'))
                                    : QStringLiteral("120.01.%1").arg(i, 3, 10, QLatin1Char('0'));
            cari.sifirla();
            // Much of the row follows from i and uses no draw. The tax number steps by 7919, so
            // customer 1 has 1000007919 and each number is distinct, with ten digits. Sellers
            // rotate 1, 2, 3. Drawn are the address numbers, the telephones, a discount of 0 to 25
            // percent in steps of five and a term of 30, 45, 60 or 75 days.
            cari.bagla(1, i)
                .bagla(2, kod)
                .bagla(3, QStringLiteral("%1 %2").arg(soyad, QString::fromUtf8(ekler[i % 5])))
                .bagla(4, QStringLiteral("%1 %2").arg(
                              QStringLiteral("HASAN,MURAT,EMRE,ZEYNEP,FATMA,CAN")
                                  .split(QLatin1Char(','))[i % 6],
                              soyad))
                .bagla(5, i % 3 ? QStringLiteral("BAYİ") : QStringLiteral("SERVİS"))
                .bagla(6, QStringLiteral("YURTİÇİ"))
                .bagla(7, QString::fromUtf8(s[0]))
                .bagla(8, QStringLiteral("%1 Sanayi Sitesi %2. Blok No:%3")
                              .arg(QString::fromUtf8(s[1]))
                              .arg(r.tam(1, 30))
                              .arg(r.tam(1, 120)))
                .bagla(9, QStringLiteral("Oto Sanayi Çarşısı"))
                .bagla(10, QString::fromUtf8(s[1]))
                .bagla(11, QString::fromUtf8(s[0]))
                .bagla(12, QString::fromUtf8(s[2]))
                .bagla(13, QString::number(1000000000LL + i * 7919LL))
                .bagla(14, QStringLiteral("0212 %1 %2 %3")
                               .arg(r.tam(200, 999))
                               .arg(r.tam(10, 99))
                               .arg(r.tam(10, 99)))
                .bagla(15, QStringLiteral("0212 %1 %2 %3")
                               .arg(r.tam(200, 999))
                               .arg(r.tam(10, 99))
                               .arg(r.tam(10, 99)))
                .bagla(16, QStringLiteral("0212 %1 %2 %3")
                               .arg(r.tam(200, 999))
                               .arg(r.tam(10, 99))
                               .arg(r.tam(10, 99)))
                .bagla(17, QStringLiteral("05%1 %2 %3 %4")
                               .arg(r.tam(30, 55))
                               .arg(r.tam(100, 999))
                               .arg(r.tam(10, 99))
                               .arg(r.tam(10, 99)))
                .bagla(18, QStringLiteral("info@cari%1.com.tr").arg(i))
                .bagla(19, static_cast<double>(r.tam(0, 5) * 5))
                .bagla(20, 30 + r.tam(0, 3) * 15)
                .bagla(21, (i - 1) % 3 + 1);
            cari.calistir();
        }
        // The insert above does not set the arama column, whereas carilerEkle binds it row by row.
        // The call therefore follows the loop, when all the customers are in place.
        carilerAramaDoldur(db);

        // Users: every customer type, each on a workstation of its own.
        struct Kullanici {
            // Different for each user. bilgisayariBagla does not restore this value when it takes
            // an identifier away, but builds one from the user's name: SUBE would end up with
            // WS-SUBE.
            const char* bilgisayar;
            const char* adi;
            // Plain text in this table alone; the row stores what sifreOzeti makes of it.
            const char* sifre;
            int tip;
            // Must be one of the customer numbers inserted above.
            int carino;
            int saticino;
            int aktif;
        };
        // Covers customer types 0 to 4, an inactive user, a name in mixed case and, as SUBE, a
        // user of customer 20, whose code carries "BDM".
        const Kullanici kullanicilar[] = {
            {"WS-DEMO", "DEMO", "DEMO", 0, 1, 1, 1},
            {"WS-MUSTERI", "MUSTERI", "1234", 0, 2, 1, 1},
            {"WS-SATICI", "SATICI", "1234", 1, 3, 1, 1},
            {"WS-FIYATCI", "FIYATCI", "1234", 2, 4, 2, 1},
            {"WS-STOKSUZ", "STOKSUZ", "1234", 3, 5, 2, 1},
            {"WS-KAMPSIZ", "KAMPSIZ", "1234", 4, 6, 3, 1},
            {"WS-PASIF", "PASIF", "1234", 0, 7, 3, 0},
            {"WS-KUCUK", "Kucuk", "1234", 0, 8, 1, 1},
            {"WS-MALIYET", "SUBE", "1234", 0, 20, 2, 1},
        };
        Sorgu kul(
            db,
            R"(INSERT INTO kullanicilar (bilgisayarid, adi, sifre_ozeti, aktif, musteritipi, carino, saticino, mail)
            VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8))");
        for (const auto& k : kullanicilar) {
            kul.sifirla();
            kul.bagla(1, std::string_view(k.bilgisayar))
                .bagla(2, std::string_view(k.adi))
                .bagla(3, sifreOzeti(QString::fromUtf8(k.sifre)))
                .bagla(4, k.aktif)
                .bagla(5, k.tip)
                .bagla(6, k.carino)
                .bagla(7, k.saticino)
                .bagla(8,
                       QStringLiteral("%1@ornek.com.tr").arg(QString::fromUtf8(k.adi).toLower()));
            kul.calistir();
        }

        // The numbers are fixed because the orders below draw them directly. Carriers 1 to 3
        // belong to shipping type 1, 4 and 5 to type 2, 6 and 7 to type 3; a carrier added or
        // moved here must be matched in the draw of the order's carrier.
        db.yurut(
            R"(INSERT INTO teslim_turleri (sirano, adi) VALUES (1, 'Gel Al'), (2, 'Adrese Teslim'), (3, 'Ambar Teslim');
            INSERT INTO kargo_turleri (sirano, adi) VALUES (1, 'Alıcı Ödemeli'), (2, 'Gönderici Ödemeli'), (3, 'Anlaşmalı');
            INSERT INTO kargo_firmalari (sirano, turu, adi, uyari) VALUES
              (1, 1, 'Yurtiçi Kargo', 'Alıcı ödemeli gönderilerde kargo ücreti teslimde tahsil edilir.'),
              (2, 1, 'Aras Kargo', ''),
              (3, 1, 'MNG Kargo', 'Hafta sonu dağıtım yapılmamaktadır.'),
              (4, 2, 'Yurtiçi Kargo', ''),
              (5, 2, 'Sürat Kargo', 'Desi hesabı paket ölçülerine göre yapılır.'),
              (6, 3, 'Talvekor Servis Aracı', 'Yalnızca İstanbul Anadolu yakası, 09:00-17:00 arası.'),
              (7, 3, 'Horoz Lojistik', 'Ambar teslim: en geç ertesi gün 12:00.'))");
        islem.onayla();
    }

    // The seed is shifted by one so that the parts do not replay the sequence r has been drawing
    // for the customers.
    parcalarEkle(db, a.parcaSayisi, a.tohum + 1, a.ilerleme);
    // Used below as the highest stock number, which holds when the numbering of the parts began at
    // 1.
    const int parca = a.parcaSayisi;

    // Carts, orders, statements, announcements and documents share this one transaction, committed
    // near the end. The parts must be stored by now, as the statements below copy prices and tax
    // rates from stoklar.
    Islem islem(db);
    // Carts.
    Sorgu sepet(
        db,
        R"(INSERT INTO sepet (carino, stokno, miktar, kdv, birimfiyat, indirimorani1, kampanyali, verenid, sec, tarih)
        SELECT ?1, stokno, ?2, kdv, CASE WHEN kampfiyat > 0 THEN kampfiyat ELSE listefiyat END,
               CASE WHEN kampfiyat > 0 THEN 0 ELSE (SELECT indirim FROM cariler WHERE carino = ?1) END,
               CASE WHEN kampfiyat > 0 THEN 1 ELSE 0 END, ?3, 1, ?4 FROM stoklar WHERE stokno = ?5)");
    // The other customers start with an empty cart.
    for (int carino : {2, 3, 4, 9, 10, 11, 12}) {
        // The count is drawn once, at the start of the loop: two to six lines. Nothing keeps the
        // same part from being drawn twice for one customer.
        for (int n = r.tam(2, 6); n > 0; --n) {
            sepet.sifirla();
            // The statement reads price and tax from the part. With a campaign price the line
            // takes it with no discount; otherwise it takes the list price and the customer's own
            // discount. A stock number not in stoklar would insert no row and raise no error here.
            sepet.bagla(1, carino)
                .bagla(2, static_cast<double>(r.tam(1, 8)))
                .bagla(3, carino)
                .bagla(4, simdi - r.tam(0, 3))
                .bagla(5, r.tam(1, parca));
            sepet.calistir();
        }
    }
    // Orders in every status, with their lines and notes; open balances are the lines
    // not yet delivered in full.
    Sorgu siparis(
        db,
        R"(INSERT INTO siparisler (carino, tarih, teslimid, kargoid, kargofirmaid, verenid, durum, verennotu, alannotu, saticinotu)
        VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10) RETURNING idno)");
    // Prices are copied into the line, and the open quantity is worked out in the statement: 7
    // ordered and 3 delivered leave 4. Unlike the cart, the discount is a drawn value and not the
    // customer's, though campaign parts again get none.
    Sorgu satir(
        db,
        R"(INSERT INTO siparis_satirlari (idno, stokno, miktar, teslimedilen, kalan, kdv, ilkfiyat, birimfiyat, indirimorani1, kampanyali)
        SELECT ?1, stokno, ?2, ?3, ?2 - ?3, kdv, listefiyat, CASE WHEN kampfiyat > 0 THEN kampfiyat ELSE listefiyat END,
               CASE WHEN kampfiyat > 0 THEN 0 ELSE ?4 END, CASE WHEN kampfiyat > 0 THEN 1 ELSE 0 END FROM stoklar WHERE stokno = ?5)");
    // Empty entries give orders without a note. Five notes serve six orders, so the sixth order of
    // a customer repeats the first note.
    const char* notlar[] = {"Acil gönderim rica ederiz.",
                            "Faturayı şirket adına kesiniz.\nİrsaliye ile birlikte gönderin.", "",
                            "Eksik ürünleri sonra gönderebilirsiniz.", ""};
    const char* alanNotlari[] = {"Siparişiniz hazırlanıyor.", "", "2 kalem tedarik sürecinde.",
                                 "Kargoya verildi, takip no: 7281 5534 12", ""};
    for (int carino = 1; carino <= 20; ++carino) {
        for (int n = 0; n < 6; ++n) {
            // Six orders in a row run through six successive status codes, so each customer has
            // one order in each. For customer 1 the offsets from Alindi are 1, 2, 3, 4, 5, 0.
            const int durum = kod(SiparisDurumu::Alindi) + (carino + n) % 6;
            // Kept in a variable because the carrier bound below must belong to this shipping
            // type.
            const int kargo = r.tam(1, 3);
            siparis.sifirla();
            // The order lies 1 to 120 days back, less a further part of a day, so that the times
            // of day differ too.
            siparis.bagla(1, carino)
                .bagla(2, simdi - r.tam(1, 120) - r.ondalik(0, 0.9))
                .bagla(3, r.tam(1, 3))
                .bagla(4, kargo)
                .bagla(5, kargo == 1   ? r.tam(1, 3)
                          : kargo == 2 ? r.tam(4, 5)
                                       : r.tam(6, 7))
                .bagla(6, carino)
                .bagla(7, durum)
                .bagla(8, QString::fromUtf8(notlar[n % 5]))
                .bagla(9, QString::fromUtf8(alanNotlari[(carino + n) % 5]))
                .bagla(10,
                       n % 2 ? QStringLiteral("Ödeme vadesi 60 gün olarak görüşüldü.") : QString());
            // There is no calistir for this statement: it ends in RETURNING idno, and this call
            // supplies the new key, which the order lines need.
            const auto idno = siparis.eklenenAnahtar();
            for (int k = r.tam(1, 6); k > 0; --k) {
                const double miktar = r.tam(1, 10);
                // A shipped order is delivered in full. The remaining statuses from
                // ParcaliHazirlandi upward have half delivered, rounded down: 3 of 7, and 0 of 1.
                // Earlier statuses have nothing delivered. The test for SevkEdildi has to come
                // first, or a shipped order could be taken for a half-delivered one.
                const double teslim =
                    durum == kod(SiparisDurumu::SevkEdildi)
                        ? miktar
                        : (durum >= kod(SiparisDurumu::ParcaliHazirlandi) ? std::floor(miktar / 2)
                                                                          : 0);
                satir.sifirla();
                satir.bagla(1, idno)
                    .bagla(2, miktar)
                    .bagla(3, teslim)
                    .bagla(4, static_cast<double>(r.tam(0, 4) * 5))
                    .bagla(5, r.tam(1, parca));
                satir.calistir();
            }
        }
    }
    // Statements: invoices with their lines, collections and payments.
    Sorgu hareket(
        db,
        R"(INSERT INTO cari_hareketleri (carino, tarih, turadi, evrak, borc, alacak, aciklama, vade, cins, saticino)
        VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, (SELECT saticino FROM cariler WHERE carino = ?1))
        RETURNING idno)");
    // Invoice lines take the list price even for campaign parts and carry two discounts of their
    // own.
    Sorgu faturaSatiri(
        db,
        R"(INSERT INTO fatura_satirlari (hareket, stokno, miktar, birimfiyat, indirim1, indirim2, kdv)
        SELECT ?1, stokno, ?2, listefiyat, ?3, ?4, kdv FROM stoklar WHERE stokno = ?5)");
    // Sets the invoice's debit from its lines. The two discounts apply one after the other, each
    // line is rounded before tax, and the sum is rounded once more. Three pieces at 100 with 10
    // and 5 percent off make 256.50, and with 20 percent tax 307.80. Dividing by 100.0 keeps
    // whole-number rates from being cut to zero.
    Sorgu faturaToplami(db, R"(UPDATE cari_hareketleri SET borc = (
        SELECT ROUND(SUM(ROUND(miktar * birimfiyat * (1 - indirim1 / 100.0) * (1 - indirim2 / 100.0), 2) * (1 + kdv / 100.0)), 2)
        FROM fatura_satirlari WHERE hareket = ?1) WHERE idno = ?1)");
    // One counter for all customers and kinds of document, so the numbers are not repeated; raised
    // before use, it starts at 1001. The opening entries do not use it.
    int evrakNo = 1000;
    for (int carino = 1; carino <= 20; ++carino) {
        // Each of the 14 entries moves the date on by 3 to 12 days, 168 at most, so a statement
        // that starts 180 days back stays in the past and in date order.
        double tarih = simdi - 180;
        hareket.sifirla();
        // The balance brought forward, from 0 to 20000 on the debit side. It comes first, so it
        // carries the earliest date of the statement.
        hareket.bagla(1, carino)
            .bagla(2, tarih)
            .bagla(3, std::string_view("Açılış Fişi"))
            .bagla(4, std::string_view("AF-1"))
            .bagla(5, static_cast<double>(r.tam(0, 20000)))
            .bagla(6, 0.0)
            .bagla(7, std::string_view("Devreden bakiye"))
            .bagla(8, 0)
            .bagla(9, std::string_view(""));
        hareket.calistir();
        for (int n = 0; n < 14; ++n) {
            tarih += r.ondalik(3, 12);
            // Picks the kind of entry by tenths: 0 to 3 a sales invoice, 4 a wholesale invoice, 5
            // to 7 a collection, 8 a payment and 9 a return.
            const int tur = r.tam(0, 9);
            hareket.sifirla();
            if (tur < 5) {
                const char* ad = tur < 4 ? "Satış Faturası" : "Toptan Satış Faturası";
                // The debit is zero for now: the total is known once the lines exist, and the
                // lines need the key of this row.
                hareket.bagla(1, carino)
                    .bagla(2, tarih)
                    .bagla(3, std::string_view(ad))
                    .bagla(4, QStringLiteral("TLV%1").arg(++evrakNo))
                    .bagla(5, 0.0)
                    .bagla(6, 0.0)
                    .bagla(7, std::string_view("Perakende satış"))
                    .bagla(8, 30 + r.tam(0, 2) * 15)
                    .bagla(9, std::string_view(""));
                const auto idno = hareket.eklenenAnahtar();
                // There is at least one line, which matters because the sum over no lines would be
                // null and would replace the debit.
                for (int k = r.tam(1, 8); k > 0; --k) {
                    faturaSatiri.sifirla();
                    faturaSatiri.bagla(1, idno)
                        .bagla(2, static_cast<double>(r.tam(1, 12)))
                        .bagla(3, static_cast<double>(r.tam(0, 4) * 5))
                        .bagla(4, r.olasilik(0.2) ? 5.0 : 0.0)
                        .bagla(5, r.tam(1, parca));
                    faturaSatiri.calistir();
                }
                // Must follow the last line of the invoice, since the total is computed from the
                // stored lines.
                faturaToplami.sifirla();
                faturaToplami.bagla(1, idno).calistir();
            } else if (tur == 9) {
                // A return is credited with a drawn amount and has no lines, so faturaToplami is
                // not run for it; it would overwrite the debit.
                hareket.bagla(1, carino)
                    .bagla(2, tarih)
                    .bagla(3, std::string_view("İade Faturası"))
                    .bagla(4, QStringLiteral("IAD%1").arg(++evrakNo))
                    .bagla(5, 0.0)
                    .bagla(6, yuvarla2(r.ondalik(100, 2000)))
                    .bagla(7, std::string_view("Hatalı ürün iadesi"))
                    .bagla(8, 0)
                    .bagla(9, std::string_view(""));
                hareket.calistir();
            } else {
                // Here tur is between 5 and 8. A collection fills the credit side and a payment
                // the debit side, with zero on the other; the amount is drawn just for the side in
                // use.
                const bool tahsilat = tur != 8;
                const char* cinsler[] = {"Nakit", "Kredi Kartı", "Çek", "Havale/EFT"};
                hareket.bagla(1, carino)
                    .bagla(2, tarih)
                    .bagla(3, std::string_view(tahsilat ? "Tahsilat" : "Tediye"))
                    .bagla(4, QStringLiteral("%1%2")
                                  .arg(tahsilat ? QStringLiteral("TH") : QStringLiteral("TD"))
                                  .arg(++evrakNo))
                    .bagla(5, tahsilat ? 0.0 : yuvarla2(r.ondalik(100, 1500)))
                    .bagla(6, tahsilat ? yuvarla2(r.ondalik(500, 15000)) : 0.0)
                    .bagla(7, std::string_view(tahsilat ? "Cari hesaba mahsuben"
                                                        : "Fiyat farkı ödemesi"))
                    .bagla(8, r.tam(0, 3) * 30)
                    .bagla(9, std::string_view(cinsler[r.tam(0, 3)]));
                hareket.calistir();
            }
        }
    }
    // Announcements and opening advertisements, with pictures as the server sends them.
    struct Duyuru {
        const char* baslik;
        // Drawn into the picture only; the table has no column for it in this insert.
        const char* alt;
        const char* arama;
        int acilis;
    };
    const Duyuru duyurular[] = {
        {"Fren Kampanyası", "Seçili fren balatası ve disklerinde %20'ye varan indirim",
         "#KAMPANYA#", 1},
        {"Yeni Gelen Ürünler", "Bu ay stoklarımıza giren yeni parçaları inceleyin", "#YENİ#", 1},
        {"Yağ Filtresi Fırsatı", "Tüm markalarda yağ filtresi stokları yenilendi", "YAĞ FİLTRESİ",
         1},
        {"Bayram Tatili", "Bayram süresince siparişleriniz tatil sonrası ilk gün kargolanır", "",
         0},
        {"Amortisör Kampanyası", "Çift alımlarda montaj seti hediye", "AMORTİSÖR", 0},
        {"Günün Ürünü", "Stok kodu ile doğrudan arama", "SNZ-0001", 0},
    };
    Sorgu duyuru(db,
                 "INSERT INTO duyurular (baslik, resim, arama, acilis) VALUES (?1, ?2, ?3, ?4)");
    // Counts up from 0 with each announcement, so duyuruResmi gets a different number for each
    // picture.
    int renk = 0;
    for (const auto& d : duyurular) {
        duyuru.sifirla();
        duyuru.bagla(1, std::string_view(d.baslik))
            .baglaBlob(2,
                       duyuruResmi(QString::fromUtf8(d.baslik), QString::fromUtf8(d.alt), renk++))
            .bagla(3, std::string_view(d.arama))
            .bagla(4, d.acilis);
        duyuru.calistir();
    }
    // Downloadable documents.
    Sorgu belge(db,
                "INSERT INTO belgeler (aciklama, dosyayol, adi, icerik) VALUES (?1, ?2, ?3, ?4)");
    // Filled once and used for both the PDF and the Excel price list, so the two files show the
    // same rows.
    QList<QStringList> fiyatlar;
    // With fewer than 150 parts the list is simply shorter, though the document's title still
    // names 150.
    Sorgu ilkler(db, "SELECT kod, adi, listefiyat FROM stoklar ORDER BY stokno LIMIT 150");
    while (ilkler.adim())
        fiyatlar.append(
            {ilkler.qmetin(0), ilkler.qmetin(1), QString::number(ilkler.ondalik(2), 'f', 2)});
    belge.bagla(1, std::string_view("2026 Fiyat Listesi (ilk 150 kalem)"))
        .bagla(2, std::string_view("belgeler/fiyat-listesi-2026.pdf"))
        .bagla(3, std::string_view("Fiyat Listesi 2026.pdf"))
        .baglaBlob(4, pdfBelge(QStringLiteral("TALVEKOR 2026 Fiyat Listesi"),
                               {QStringLiteral("Kod"), QStringLiteral("Açıklama"),
                                QStringLiteral("Liste Fiyatı")},
                               fiyatlar))
        .calistir();
    belge.sifirla();
    belge.bagla(1, std::string_view("Satış ve İade Koşulları"))
        .bagla(2, std::string_view("belgeler/kosullar.pdf"))
        .bagla(3, std::string_view("Satış Koşulları.pdf"))
        .baglaBlob(
            4, pdfBelge(QStringLiteral("Satış ve İade Koşulları"), {QStringLiteral("Madde")},
                        {{QStringLiteral("1. Siparişler onaydan sonra hazırlanır.")},
                         {QStringLiteral("2. İadeler 14 gün içinde faturası ile kabul edilir.")},
                         {QStringLiteral("3. Elektrik parçalarında iade kabul edilmez.")}}))
        .calistir();
    belge.sifirla();
    belge.bagla(1, std::string_view("Kampanya Broşürü"))
        .bagla(2, std::string_view("belgeler/kampanya.pdf"))
        .bagla(3, std::string_view("Kampanya Broşürü.pdf"))
        .baglaBlob(4, pdfBelge(QStringLiteral("Aralık Kampanyaları"),
                               {QStringLiteral("Ürün grubu"), QStringLiteral("İndirim")},
                               {{QStringLiteral("Fren sistemi"), QStringLiteral("%20")},
                                {QStringLiteral("Filtreler"), QStringLiteral("%15")}}))
        .calistir();
    belge.sifirla();
    belge.bagla(1, std::string_view("2026 Fiyat Listesi (Excel)"))
        .bagla(2, std::string_view("belgeler/fiyat-listesi-2026.xls"))
        .bagla(3, std::string_view("Fiyat Listesi 2026.xls"))
        .baglaBlob(4, xlsBelge({QStringLiteral("Kod"), QStringLiteral("Açıklama"),
                                QStringLiteral("Liste Fiyatı")},
                               fiyatlar))
        .calistir();
    belge.sifirla();
    const std::string saatler =
        "TALVEKOR OTOMOTİV - SİPARİŞ VE KARGO SAATLERİ\r\n"
        "\r\n"
        "Hafta içi 15:00'e kadar verilen siparişler aynı gün kargoya verilir.\r\n"
        "Cumartesi 12:00'ye kadar verilen siparişler aynı gün kargoya verilir.\r\n"
        "Pazar ve resmî tatillerde sevkiyat yapılmaz.\r\n";
    belge.bagla(1, std::string_view("Sipariş ve Kargo Saatleri"))
        .bagla(2, std::string_view("belgeler/saatler.txt"))
        .bagla(3, std::string_view("Sipariş Saatleri.txt"))
        .baglaBlob(4, saatler)
        .calistir();
    belge.sifirla();
    // A list of exactly four blocks of 1024 bytes: its download ends on an empty read.
    std::string bolgeler;
    const char* iller[] = {"ADANA",   "ANKARA",    "ANTALYA",   "BURSA",    "DENİZLİ", "DİYARBAKIR",
                           "ERZURUM", "ESKİŞEHİR", "GAZİANTEP", "İSTANBUL", "İZMİR",   "KAYSERİ",
                           "KONYA",   "MERSİN",    "SAMSUN",    "TRABZON"};
    // Has no end condition of its own; it stops when the next line no longer fits. The first lines
    // are "ADANA;1 iş günü;Kargo" and "ANKARA;2 iş günü;Ambar".
    for (int i = 0;; ++i) {
        const std::string satir = std::string(iller[i % 16]) + ";" + std::to_string(1 + i % 3) +
                                  " iş günü;" + (i % 2 ? "Ambar" : "Kargo") + "\r\n";
        // Sizes count bytes, and letters such as "İ" take two in UTF-8. Two bytes are held back
        // for the closing line break, and the test comes before the append, so the text stays
        // within 4094 bytes.
        if (bolgeler.size() + satir.size() > 4096 - 2) break;
        bolgeler += satir;
    }
    // The loop guarantees at most 4094 bytes, so this can lengthen the text but not cut it. With
    // the final line break it reaches 4096, four times 1024.
    bolgeler.resize(4096 - 2, ' ');  // the last line's trailing blanks fill the block
    bolgeler += "\r\n";
    belge.bagla(1, std::string_view("Kargo Teslim Süreleri (il bazında)"))
        .bagla(2, std::string_view("belgeler/teslim-sureleri.csv"))
        .bagla(3, std::string_view("Teslim Süreleri.csv"))
        .baglaBlob(4, bolgeler)
        .calistir();
    belge.sifirla();
    // Announced but not yet filled in by the dealer: a document of no bytes.
    belge.bagla(1, std::string_view("İade Formu (hazırlanıyor)"))
        .bagla(2, std::string_view("belgeler/iade-formu.pdf"))
        .bagla(3, std::string_view("İade Formu.pdf"))
        .baglaBlob(4, std::string())
        .calistir();
    islem.onayla();
    db.anahtarlariIlerlet();
}

// Adds adet customers after the highest number present, all in one transaction. The seller numbers
// 1 to 3 are used without a check. Discounts, terms and tax data are not part of this insert and
// are left to the table.
void carilerEkle(Veritabani& db, int adet, unsigned tohum) {
    std::mt19937 r(tohum);
    const char* soyadlar[] = {"KORKMAZ", "ÖZTÜRK", "ŞAHİN",   "ÇELİK", "AYDIN",
                              "YILDIZ",  "ARSLAN", "DOĞAN",   "KILIÇ", "ÇAKIR",
                              "GÜNEŞ",   "KOÇ",    "ÖZDEMİR", "KURT",  "ERDOĞAN"};
    const char* ekler[] = {"OTO YEDEK PARÇA",       "OTOMOTİV LTD. ŞTİ.", "OTO SERVİS",
                           "YEDEK PARÇA TİC. A.Ş.", "OTO ELEKTRİK",       "MOTOR YENİLEME"};
    const char* iller[] = {"İSTANBUL", "ANKARA", "İZMİR", "BURSA", "KONYA", "ADANA"};
    Sorgu enBuyuk(db, "SELECT COALESCE(MAX(carino), 0) FROM cariler");
    enBuyuk.adim();
    // Starts at 1 on an empty table. The number also goes into the code and the name, so the rows
    // can be told apart although surnames and trades repeat.
    const qint64 ilk = enBuyuk.tamsayi(0) + 1;
    Islem islem(db);
    Sorgu cari(
        db,
        R"(INSERT INTO cariler (carino, carikod, cariadi, yetkili, il, ilce, tel1, saticino, arama)
        VALUES (?1, ?2, ?3, ?4, ?5, ?5, ?6, ?7, ?8))");
    for (qint64 no = ilk; no < ilk + adet; ++no) {
        // Customer 12345 gets "120.12.345.12345". The two middle groups repeat after 100000
        // customers; the full number at the end keeps the codes distinct.
        const QString kod = QStringLiteral("120.%1.%2")
                                .arg(no / 1000 % 100, 2, 10, QLatin1Char('0'))
                                .arg(no % 1000, 3, 10, QLatin1Char('0')) +
                            QStringLiteral(".%1").arg(no);
        const QString adi =
            QStringLiteral("%1 %2 %3")
                .arg(QString::fromUtf8(soyadlar[r() % 15]), QString::fromUtf8(ekler[r() % 6]))
                .arg(no);
        cari.sifirla();
        // The statement uses the fifth value twice, so the city also stands as the district. The
        // telephone number is not padded and may have fewer than seven digits after the prefix.
        cari.bagla(1, no)
            .bagla(2, kod)
            .bagla(3, adi)
            .bagla(4, QString::fromUtf8(soyadlar[r() % 15]))
            .bagla(5, QString::fromUtf8(iller[r() % 6]))
            .bagla(6, QStringLiteral("0212 %1").arg(r() % 10000000))
            .bagla(7, static_cast<qint64>(r() % 3 + 1))
            .bagla(8, cariAramaMetni(kod, adi));
        cari.calistir();
    }
    islem.onayla();
    db.anahtarlariIlerlet();
}

}  // namespace velmora::appserver
