/*
 * Checks GIF bytes by decoding their first picture, and replaces a label's running movie only
 * after the new one has produced a frame.
 */
#include "banner.h"

#include <QImageReader>

namespace velmora {

bool gifGecerli(const QByteArray& veri) {
    if (!veri.startsWith("GIF87a") && !veri.startsWith("GIF89a")) return false;
    QBuffer b;
    b.setData(veri);
    b.open(QIODevice::ReadOnly);
    QImageReader okuyucu(&b, "gif");
    return !okuyucu.read().isNull();
}

BannerResmi::BannerResmi(QWidget* ust) : QLabel(ust) {}

bool BannerResmi::setGif(const QByteArray& veri) {
    auto tampon = std::make_unique<QBuffer>();
    tampon->setData(veri);
    if (!tampon->open(QIODevice::ReadOnly)) return false;
    auto film = std::make_unique<QMovie>(tampon.get(), QByteArray("gif"));
    if (!film->isValid() || !film->jumpToFrame(0) || film->currentImage().isNull()) return false;
    if (film_) film_->stop();
    setMovie(film.get());
    film->start();
    // The label already uses the new movie, so the old one can be destroyed; its buffer goes after
    // it, as a movie needs its device while it lives.
    film_ = std::move(film);
    tampon_ = std::move(tampon);
    return true;
}

}  // namespace velmora
