#pragma once

#include <cstdint>

namespace tk {

// The game's replies come from a generator it never seeds, so every run gives the same
// sequence. Ours is a fixed-seed splitmix64, turned into [0, 1) by our own code so the
// sequence is the same on every machine and library.
class Random {
 public:
  double next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
  }

 private:
  uint64_t state_ = 0x526F7A7552756461ull;
};

}  // namespace tk
