#pragma once

#include <QGroupBox>
#include <vector>

class QButtonGroup;
class QRadioButton;
class QVBoxLayout;

namespace velmora {

// A framed list of exclusive options, each with the server's id behind its caption.
// At most one is selected; the owner may also select none.
class SecenekGrubu : public QGroupBox {
    Q_OBJECT
  public:
    explicit SecenekGrubu(const QString& baslik, QWidget* ust = nullptr);

    void temizle();
    void ekle(const QString& metin, int id);
    int sayi() const { return static_cast<int>(dugmeler_.size()); }
    // The selected index, -1 for none; -1 clears the selection.
    int secili() const;
    void setSecili(int i);
    int seciliId() const;
    QString seciliMetin() const;
    QString metin(int i) const;
    QRadioButton* dugme(int i) const { return dugmeler_.at(static_cast<std::size_t>(i)); }

  signals:
    // The user chose an option (not emitted when the owner selects one).
    void tiklandi(int indeks);

  private:
    QButtonGroup* grup_;
    QVBoxLayout* yerlesim_;
    std::vector<QRadioButton*> dugmeler_;
    std::vector<int> idler_;
    std::vector<QString> metinler_;
};

}  // namespace velmora
