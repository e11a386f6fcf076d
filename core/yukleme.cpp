/*
 * Turns the ending of a call into at most one message and a yes or no, so a caller can simply stop
 * on false.
 */
#include "yukleme.h"

#include "mesaj.h"

namespace velmora {

bool SonucuBildir(const YuklemeSonucu& sonuc) {
    switch (sonuc.durum) {
        case YuklemeSonucu::Durum::Tamam:
            return true;
        case YuklemeSonucu::Durum::BaglantiYok:
            MesajGoster(kBaglantiKurulamiyor, mtHata);
            return false;
        case YuklemeSonucu::Durum::Hata:
            HataRaporu(sonuc.hata);
            return false;
        case YuklemeSonucu::Durum::Eskidi:
            return false;
    }
    return false;
}

}  // namespace velmora
