#pragma once

// The pseudo-random numbers that scatter the nucleons of the Shells page's
// atom: integers 0..32767 from a linear congruential generator. One generator
// serves every window for the whole run and is never reseeded, so each paint
// scatters the nucleus differently; tests seed their own.

#include <cstdint>

namespace quorvin {

class NucleusRandom {
public:
    static constexpr int Max = 32767;

    explicit NucleusRandom(std::uint32_t seed = 1) : state_(seed) {}

    void Seed(std::uint32_t seed) { state_ = seed; }

    // The next number, 0..32767.
    int Next()
    {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7FFFu);
    }

private:
    std::uint32_t state_;
};

}  // namespace quorvin
