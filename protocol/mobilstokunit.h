/*
 * Defines the records as X-macro field lists, each handed to VELMORA_KAYIT, which generates the
 * fields, getters, setters, comparison and the visitor. The same list therefore fixes both the C++
 * members and the JSON: an entry X(qint32, StokNo) becomes the field FStokNo and the member
 * "FStokNo". Changing an entry's name, type or place changes the marshalled form. List classes
 * hold their items by value in a vector, so copying or comparing a list covers the items as well.
 */
#pragma once

// Records of the server unit "mobilstokunit": stock items, cart lines, customer details and
// the announcement / advertisement screens, with their lists.

#include "kayit.h"

namespace velmora {

// The entries are kept in wire order, whatever their meaning, so related fields such as Isk1 to
// Isk4 stand apart. Spellings count too: Kampnayali travels as "FKampnayali", and correcting it
// here would rename the member.
#define TMOBILSTOK_ALANLARI(X)                                                                 \
    X(qint32, StokNo)                                                                          \
    X(qint32, ResimVar)                                                                        \
    X(QString, Resim) X(qint32, Yeni) X(QString, Departman) X(double, VerilenSiparis)          \
        X(QString, AltGrup) X(qint32, Durum) X(QString, Renk) X(QString, Birim) X(double, KDV) \
            X(double, AlinanSiparis) X(double, Isk2) X(QString, AnaGrup) X(QString, Kod)       \
                X(double, Isk3) X(double, ListeFiyati) X(QString, Beden) X(double, NetFiyat)   \
                    X(double, Isk1) X(double, KDVliFiyat) X(double, Isk4) X(QString, OzelKod)  \
                        X(qint32, Kampnayali) X(QString, Barkod) X(double, IndirimOran)        \
                            X(double, Kalan) X(QString, UreticiKod) X(double, KampanyaliFiyat) \
                                X(QString, OemNo) X(qint32, BarkodNo) X(QString, PKod)         \
                                    X(QString, DpKod) X(QString, Adi) X(double, Fiyat)

// One stock item. Fields not set by the constructor start at zero or as empty text, because the
// macro value-initialises them.
class TMobilStok {
    VELMORA_KAYIT(TMobilStok, "mobilstokunit", TMOBILSTOK_ALANLARI)
  public:
    // These defaults also hold for an item read from JSON: nesneOku constructs the record first,
    // so an object without FBirim or FKDV, or with null there, yields "ADET" and 18.
    TMobilStok() {
        FBirim = QStringLiteral("ADET");
        FKDV = 18.0;
    }
    // Assigns the whole record, so a field added to the list is copied without a change here.
    void Kopyala(const TMobilStok& kaynak) { *this = kaynak; }
};

// Upper and mixed case are part of the member names, since the reader looks them up exactly:
// "FKDV" and "FKalan" are not interchangeable with other spellings. StokNo and STOK_STOKNO are two
// separate fields, and IDNO is a double although SIPARISNO is an integer.
#define TMOBILSEPET_ALANLARI(X)                                                                    \
    X(qint32, KARGOID)                                                                             \
    X(qint32, StokNo)                                                                              \
    X(QDate, TARIH) X(qint32, SIRANO) X(QString, CARIADI) X(QDate, VERILISTARIHI) X(qint32, Durum) \
        X(double, MIKTAR) X(qint32, VERENIDNO) X(double, NETTUTAR) X(double, KDVLITUTAR) X(        \
            double, KDV) X(qint32, AKTAR) X(QString, SAAT) X(double, VERGITUTARI) X(QString, PKod) \
            X(QString, MODEL) X(double, INDIRIMTUTAR) X(qint32, STOK_STOKNO) X(double, BIRIMFIYAT) \
                X(qint32, SEC) X(QString, OEM2) X(QString, OEM3) X(QString, AnaGrup)               \
                    X(QString, MARKA) X(QString, VEREN) X(QString, STOKADI) X(QString, OEM1)       \
                        X(qint32, CARINO) X(qint32, VERENSIRANO) X(qint32, ACIKLAMA)               \
                            X(double, INDIRIMORANI2) X(QString, OEM4) X(QString, KUR)              \
                                X(double, INDIRIMORANI3) X(qint32, SIPARISNO) X(double, IDNO)      \
                                    X(QString, OzelKod) X(QString, DpKod) X(double, KURTL)         \
                                        X(double, INDIRIMORANI1) X(QString, DIGERADI)              \
                                            X(QString, Barkod) X(double, TUTAR)                    \
                                                X(QString, URETICIKODU) X(double, Kalan)           \
                                                    X(QString, FINISHKOD) X(QString, CARIKOD)      \
                                                        X(double, NETBIRIMFIYAT) X(QString, OemNo) \
                                                            X(qint32, TESLIMID)                    \
                                                                X(qint32, ResimVar)                \
                                                                    X(QString, Resim)

// One cart line. Its dates start at the zero date, 30 December 1899.
class TMobilSepet {
    VELMORA_KAYIT(TMobilSepet, "mobilstokunit", TMOBILSEPET_ALANLARI)
  public:
    // Without this the dates would be null QDate values, which are not valid dates. A line read
    // from JSON without these members keeps the zero date. The initialisers follow the order of
    // the field list, which is the order in which members are constructed.
    TMobilSepet() : FTARIH(1899, 12, 30), FVERILISTARIHI(1899, 12, 30) {}
    void Kopyala(const TMobilSepet& kaynak) { *this = kaynak; }
};

// The balance figures TLBORC, TLALACAK and TLBAKIYE are independent fields; nothing in the record
// derives one from another, so whoever fills it must keep them consistent.
#define TMOBILCARIBILGISI_ALANLARI(X)                                                              \
    X(QString, BILGISAYARID)                                                                       \
    X(QString, SEHIR)                                                                              \
    X(QString, FAX1) X(QString, SATICIMAIL) X(QString, SATICIADI) X(QString, CARIADI)              \
        X(QString, EMAIL) X(QString, VERGIDAIRESI) X(QString, YETKILI) X(QString, AltGrup)         \
            X(QString, TEL2) X(QString, SIFRE) X(QString, GSM) X(QString, TEL1) X(QString, ADRES2) \
                X(double, TLBORC) X(double, TLALACAK) X(QString, ADRES1) X(QString, ULKE)          \
                    X(QString, AnaGrup) X(qint32, CARINO) X(double, TLBAKIYE) X(QString, VERGINO)  \
                        X(QString, MAIL) X(QString, OzelKod) X(QString, KULLANICIADI)              \
                            X(QString, SATICITELEFON) X(QString, CARIKOD) X(QString, FAX2)         \
                                X(QString, ILCE)

// Contact and account details of a customer.
class TMobilCariBilgisi {
    // No constructor is needed: texts start empty, and CARINO and the amounts start at zero.
    VELMORA_KAYIT(TMobilCariBilgisi, "mobilstokunit", TMOBILCARIBILGISI_ALANLARI)
  public:
    void Kopyala(const TMobilCariBilgisi& kaynak) { *this = kaynak; }
};

// Resim is a QString, so the picture passes through JSON as ordinary text and is not decoded by
// the record.
#define TACILISEKRAN_ALANLARI(X) \
    X(qint32, SiraNo) X(QString, Resim) X(QString, Baslik) X(QString, Arama)

// One announcement or opening advertisement; the picture is hexadecimal text, two digits
// per byte.
class TAcilisEkran {
    VELMORA_KAYIT(TAcilisEkran, "mobilstokunit", TACILISEKRAN_ALANLARI)
};

// The object lists own their items; on the wire their items travel in the member "FItems".

#define TMOBILSTOKLAR_ALANLARI(X) X(std::vector<TMobilStok>, Items)
// The item type must be complete before this point, because the vector holds TMobilStok objects
// and not pointers.
class TMobilStoklar {
    VELMORA_KAYIT(TMobilStoklar, "mobilstokunit", TMOBILSTOKLAR_ALANLARI)
};

#define TMOBILSEPETLER_ALANLARI(X) X(std::vector<TMobilSepet>, Items)
// A null entry in the JSON array becomes a default TMobilSepet, zero dates included, so the number
// of items matches the array.
class TMobilSepetler {
    VELMORA_KAYIT(TMobilSepetler, "mobilstokunit", TMOBILSEPETLER_ALANLARI)
};

#define TACILISEKRANLAR_ALANLARI(X) X(std::vector<TAcilisEkran>, Items)
class TAcilisEkranlar {
    VELMORA_KAYIT(TAcilisEkranlar, "mobilstokunit", TACILISEKRANLAR_ALANLARI)
};

// The list is called Ekranlar here, so it travels as "FEkranlar", while TAcilisEkranlar uses
// "FItems" for the same item type.
#define TACILISEKRANLARIKI_ALANLARI(X) X(std::vector<TAcilisEkran>, Ekranlar)

// The form in which the announcements arrive: one array of screens.
class TAcilisEkranlariki {
    // Not interchangeable with TAcilisEkranlar when reading: the class name in "type" differs, so
    // nesneOku refuses one where the other is expected.
    VELMORA_KAYIT(TAcilisEkranlariki, "mobilstokunit", TACILISEKRANLARIKI_ALANLARI)
};

}  // namespace velmora
