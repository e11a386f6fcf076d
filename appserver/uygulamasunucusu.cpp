#include "sunucucekirdegi.h"

namespace velmora::appserver {

UygulamaSunucusu::UygulamaSunucusu(SunucuAyarlari ayarlar)
    : http_(std::make_unique<HttpSunucusu>(
          std::move(ayarlar), [this](const HttpIstegi& istek) { return yanitla(istek); },
          // The transport's own refusals answer in the protocol's error form too.
          [](int durum) { return hataYaniti(durum); })) {}

UygulamaSunucusu::~UygulamaSunucusu() {
    // Stopped before the handlers and pages it calls go.
    http_.reset();
}

int UygulamaSunucusu::bagla() {
    port_ = http_->bagla();
    return port_;
}

void UygulamaSunucusu::calistir() {
    http_->calistir();
}

void UygulamaSunucusu::arkaPlanda() {
    http_->arkaPlanda();
}

void UygulamaSunucusu::durdur() {
    if (http_) http_->durdur();
}

}  // namespace velmora::appserver
