#pragma once
// A small generator of our own (splitmix64) and our own reduction to a range, so that a seed
// gives the same numbers on every machine, compiler and standard library. Hard 1.1's frozen copy.
#include <cstdint>

namespace hard11 {

class Random {
public:
    explicit constexpr Random(std::uint64_t seed) : state(seed) {}

    constexpr std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }

    // 0 .. bound - 1, bound at most 2^32: the high 32 bits scaled, not a remainder.
    constexpr std::uint32_t below(std::uint32_t bound)
    {
        return static_cast<std::uint32_t>(((next() >> 32) * bound) >> 32);
    }

private:
    std::uint64_t state;
};

} // namespace hard11
