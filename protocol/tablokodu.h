#pragma once

// The table form on the wire: {"table":[descriptors],"<COLUMN>":[values ...], ...}, one
// descriptor of 13 items per column (name, DBX type, ordinal, subtype, scale, size,
// precision, child position, nullable, hidden, parameter direction, value parameter,
// literal) and one value array per column. An empty table keeps its descriptors.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bellektablo.h"
#include "jsonyazici.h"

namespace simdjson::dom {
class array;
class element;
}  // namespace simdjson::dom

namespace velmora {

// Builds the JSON of one table, row by row.
class TabloYazici {
  public:
    explicit TabloYazici(std::vector<SutunTanimi> sutunlar);

    int sutunSayisi() const { return static_cast<int>(sutunlar_.size()); }
    // Values are given for each column of a row in order; `satirBitti` closes the row.
    void bos(int sutun);
    void tamsayi(int sutun, qint64 v);
    void ondalik(int sutun, double v);
    void mantiksal(int sutun, bool v);
    void metin(int sutun, std::string_view utf8);
    void metin(int sutun, const QString& v);
    void ikili(int sutun, std::string_view bayt);  // sent as hexadecimal text
    void satirBitti() { ++satirSayisi_; }
    int satirSayisi() const { return satirSayisi_; }

    // The finished JSON object.
    std::string bitir() const;
    void yaz(JsonYazici& j) const;

    // The whole table, in one go.
    static std::string tablodan(const BellekTablo& t);

  private:
    JsonYazici& s(int i) {
        auto& y = degerler_[static_cast<std::size_t>(i)];
        if (!y.metin().empty()) y.karakter(',');
        return y;
    }
    std::vector<SutunTanimi> sutunlar_;
    std::vector<JsonYazici> degerler_;
    int satirSayisi_ = 0;
};

// A table result as the caller receives it: named, typed columns and a forward-only
// sequence of rows. It reads the answer that its command owns and becomes unusable once
// that command runs again or its proxy is freed; using it then raises SunucuHatasi.
// Threads: read on the thread of the call that answered it (a worker), as a rule copied into
// a BellekTablo there.
class TabloOkuyucu {
  public:
    TabloOkuyucu() = default;

    bool gecerli() const;
    int sutunSayisi() const;
    const SutunTanimi& sutunTanimi(int i) const;
    int satirSayisi() const;
    // Moves to the next row; false after the last. The first call moves to the first row.
    bool sonraki();
    QVariant deger(int sutun) const;

    // Checks the JSON form and makes a reader on it. Raises SunucuHatasi when it is malformed.
    static TabloOkuyucu olustur(const simdjson::dom::element& tablo);
    // Ends the reader (and every copy of it): its command ran again or went away.
    void gecersizKil();

  private:
    const TabloOkuyucuDurumu& d() const;
    std::shared_ptr<TabloOkuyucuDurumu> durum_;
    friend void TabloKopyala(TabloOkuyucu& okuyucu, BellekTablo& tablo);
};

// The number of values of a JSON array, however many (simdjson's own count stops at
// 16,777,215).
std::size_t diziBoyu(const simdjson::dom::array& dizi);

// Fills `tablo` from `okuyucu`: the reader's columns in order replace the table's columns
// and every remaining row of the reader is appended; nulls stay null.
void TabloKopyala(TabloOkuyucu& okuyucu, BellekTablo& tablo);

}  // namespace velmora
