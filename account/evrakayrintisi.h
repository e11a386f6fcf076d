#pragma once

#include <QDialog>
#include <vector>

#include "bellektablo.h"

class QLabel;
class QPushButton;

namespace velmora {

class IzgaraGorunumu;
struct KolonTanimi;

std::vector<KolonTanimi> faturaKolonlari();
std::vector<KolonTanimi> tahsilatKolonlari();

// "Evrak Ayrıntısı": the lines of an invoice, its header and its totals.
class Tayrinti_fatura : public QDialog {
    Q_OBJECT
  public:
    explicit Tayrinti_fatura(QWidget* ust = nullptr);

    BellekTablo fatura{QStringLiteral("fatura")};
    BellekTablo alt{QStringLiteral("alt")};  // the invoice's totals (not shown as a grid)

    IzgaraGorunumu* cxGrid2;
    QLabel *_tarih, *_evrakcinsi, *_saticiadi, *_evrakno, *_vadegun;
    QLabel *aratoplaml, *indiriml, *nettutarl, *vergil, *geneltoplaml;
    QPushButton* Kapat;
    QPushButton* Button2;  // "Excel Kaydet"

    // The tables are filled: columns fitted to their contents, header, totals, size.
    void EnIyile();

  private:
    void FaturaBilgileriYaz();
};

// "Evrak Ayrıntı": a collection or a payment.
class Tayrinti_tahsilat : public QDialog {
    Q_OBJECT
  public:
    explicit Tayrinti_tahsilat(QWidget* ust = nullptr);

    BellekTablo TAH{QStringLiteral("TAH")};
    IzgaraGorunumu* cxGrid2;
    QPushButton* Kapat;
    QPushButton* Button2;  // "Excel Kaydet"

    void EnIyile();
};

}  // namespace velmora
