// Copies one registered block of state into or out of a snapshot. Most
// blocks are single flags and counters, and a snapshot copies a hundred of
// them every turn: those sizes are copied inline instead of through a call.
#pragma once

#include <cstddef>
#include <cstring>

namespace kestrix {

inline void CopyBlock(void* dst, const void* src, std::size_t n)
{
    switch (n) {
    case 1: std::memcpy(dst, src, 1); break;
    case 2: std::memcpy(dst, src, 2); break;
    case 4: std::memcpy(dst, src, 4); break;
    case 8: std::memcpy(dst, src, 8); break;
    case 16: std::memcpy(dst, src, 16); break;
    default: std::memcpy(dst, src, n); break;
    }
}

} // namespace kestrix
