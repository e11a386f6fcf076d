#pragma once

#include <QBuffer>
#include <QLabel>
#include <QMovie>
#include <memory>

namespace velmora {

// Whether the bytes are a GIF whose first picture decodes (run on a worker: it decodes).
bool gifGecerli(const QByteArray& veri);

// The banner at the right of the header: a built-in picture until a downloaded GIF, still or
// animated, replaces it.
class BannerResmi : public QLabel {
    Q_OBJECT
  public:
    explicit BannerResmi(QWidget* ust = nullptr);
    // Shows the GIF and starts its animation; false (the old banner stays) when it does not
    // decode.
    bool setGif(const QByteArray& veri);
    bool indirilmis() const { return film_ != nullptr; }
    const QMovie* film() const { return film_.get(); }

  private:
    std::unique_ptr<QBuffer> tampon_;
    std::unique_ptr<QMovie> film_;
};

}  // namespace velmora
