#pragma once

#include <cstddef>

namespace velmora {

// A large working buffer (tens of megabytes, filled once and dropped): where the system has
// transparent huge pages, it is asked to back the buffer with them, so that filling it takes
// one page fault every 2 MB instead of every 4 KB. The contents start undefined.
// Threads: one owner at a time; it may be handed to another thread whole.
class BuyukBellek {
  public:
    explicit BuyukBellek(std::size_t boy);
    ~BuyukBellek();
    BuyukBellek(const BuyukBellek&) = delete;
    BuyukBellek& operator=(const BuyukBellek&) = delete;

    char* veri() const { return veri_; }
    std::size_t boy() const { return boy_; }

  private:
    char* veri_ = nullptr;
    std::size_t boy_ = 0;
};

}  // namespace velmora
