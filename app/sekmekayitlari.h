#pragma once

#include <functional>
#include <vector>

#include "sekme.h"

namespace velmora {

// A tab as the main window makes it: what it shows, and how the area builds it.
struct SekmeKaydi {
    SekmeTanimi tanim;
    std::function<Sekme*(const SekmeOrtami&)> olustur;
};

template <class T>
SekmeKaydi sekmeKaydi() {
    return {T::tanim(), [](const SekmeOrtami& o) -> Sekme* { return new T(o); }};
}

// The main window's tabs in the order they show: one line per tab.
const std::vector<SekmeKaydi>& sekmeKayitlari();

}  // namespace velmora
