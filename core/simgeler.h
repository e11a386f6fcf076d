#pragma once

#include <QIcon>
#include <QPixmap>

class QFont;
class QWidget;

// The program's icons, drawn in code so that nothing has to be shipped beside it.
namespace velmora {

QIcon sekmeSimgesi(int sira);   // the tab icon list (index as the tabs use it)
QIcon durumSimgesi(int durum);  // stock state 0..5
// What a stock state and a yes/no icon say in words (tooltips, exports).
QString durumMetni(int durum);  // "Yok", "Var", "Telefon Açınız", ...; "" for another code
QString evetHayirMetni(bool evet);
QIcon evetSimgesi(bool evet);  // the yes/no icons of the grids
QIcon menuSimgesi();           // the general menu, 48 x 48
QIcon aramaSimgesi();
QIcon temizleSimgesi();
QPixmap logo(QSize boyut);
QPixmap varsayilanBanner(QSize boyut);
// The strip that explains the stock-state pictures: "Durum Açıklaması:    ", then each
// picture with its text, in the dealer's order.
QWidget* durumAciklamasi(QWidget* ust, const QFont& yazi);

}  // namespace velmora
