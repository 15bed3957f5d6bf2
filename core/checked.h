// Small fixed-size arrays indexed over an inclusive range [Lo, Hi], so that
// tables keep the 1-based seat, suit and slot numbers used throughout the game
// rules. An index outside the range aborts with a message (unless the build
// defines KESTRIX_UNCHECKED), so an index slip fails loudly in tests.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace kestrix {

[[noreturn]] inline void IndexOutOfRange(long idx, long lo, long hi)
{
    std::fprintf(stderr, "kestrix: index %ld outside [%ld..%ld]\n", idx, lo, hi);
    std::abort();
}

template <typename T, long Lo, long Hi>
struct Arr {
    static_assert(Hi >= Lo, "empty range");
    static constexpr long kLo = Lo;
    static constexpr long kHi = Hi;
    static constexpr std::size_t kSize = static_cast<std::size_t>(Hi - Lo + 1);

    std::array<T, kSize> v{};

    static constexpr void check(long i)
    {
#ifndef KESTRIX_UNCHECKED
        if (i < Lo || i > Hi) IndexOutOfRange(i, Lo, Hi);
#else
        (void)i;
#endif
    }
    constexpr T& operator[](long i) { check(i); return v[static_cast<std::size_t>(i - Lo)]; }
    constexpr const T& operator[](long i) const { check(i); return v[static_cast<std::size_t>(i - Lo)]; }

    static constexpr long lo() { return Lo; }
    static constexpr long hi() { return Hi; }
    constexpr auto begin() { return v.begin(); }
    constexpr auto end() { return v.end(); }
    constexpr auto begin() const { return v.begin(); }
    constexpr auto end() const { return v.end(); }
    constexpr void fill(const T& x) { v.fill(x); }
    friend constexpr bool operator==(const Arr&, const Arr&) = default;
};

} // namespace kestrix
