#pragma once

#include <QProxyStyle>

namespace velmora {

// The program's look "Amethyst Kamri": amethyst tones over Qt's Fusion style.
class AmethystKamri : public QProxyStyle {
    Q_OBJECT
  public:
    AmethystKamri();
    void polish(QPalette& palet) override;
    using QProxyStyle::polish;
};

// Applies the style to the application; on failure shows an error and keeps the default look.
bool StilUygula();

}  // namespace velmora
