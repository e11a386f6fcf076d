// The floor of the start-up benchmark: a minimal Qt Widgets program that shows one dialog
// and says when it is first painted, in milliseconds since it started.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QVBoxLayout>
#include <cstdio>

class Pencere : public QDialog {
  public:
    explicit Pencere(QElapsedTimer* s) : saat(s) {
        (new QVBoxLayout(this))->addWidget(new QLabel(QStringLiteral("Giriş")));
    }
    QElapsedTimer* saat;
    bool boyandi = false;

  protected:
    void paintEvent(QPaintEvent* e) override {
        QDialog::paintEvent(e);
        if (!boyandi)
            std::fprintf(stderr, "giris %lld\n", static_cast<long long>(saat->elapsed())),
                std::fflush(stderr);
        boyandi = true;
    }
};

int main(int argc, char** argv) {
    QElapsedTimer saat;
    saat.start();
    QApplication app(argc, argv);
    Pencere p(&saat);
    p.show();
    return app.exec();
}
