#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace velmora {

// The order confirmation: the summary in a fixed-pitch font and the question; "Evet"
// accepts, "Hayır" (or closing it) rejects.
class TONAYSIP : public QDialog {
    Q_OBJECT
  public:
    explicit TONAYSIP(QWidget* ust = nullptr);

    QFrame* cerceve;
    QLabel* Label2;        // the summary
    QLabel* Label1;        // the question
    QPushButton* Button1;  // "Evet"
    QPushButton* Button2;  // "Hayır"
};

}  // namespace velmora
