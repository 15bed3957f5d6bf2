// A rule chain's frame: an ordered table of blocks, each a function of the
// decided flag and the chain's facts that hands back a step, run in order
// from a start block. The chain turns each step into the index of the block
// to run next, so that a jump between blocks stays in the frame.
#pragma once

#include <array>
#include <cstddef>

namespace kestrix {

// The index that tells the frame to stop at once (past the end of the
// table also ends the frame, but normally).
inline constexpr std::size_t kLeaveFrame = static_cast<std::size_t>(-1);

// Where `block` stands in `blocks` (the table's size when it is not there).
template <typename Block, std::size_t N>
constexpr std::size_t FrameIndexOf(const std::array<Block, N>& blocks, Block block)
{
    for (std::size_t i = 0; i < N; ++i)
        if (blocks[i] == block) return i;
    return N;
}

// Runs the blocks from `start`; after each, `next(step, at)` gives the
// index of the next block. Every jump goes forward: an index at or before
// the block just run is taken as the next block. False when a step left
// the frame at once (kLeaveFrame), true when the frame ran past its end.
template <typename Block, std::size_t N, typename Next, typename... Args>
bool RunFrame(const std::array<Block, N>& blocks, std::size_t start, Next next, Args&... args)
{
    std::size_t i = start;
    while (i < N) {
        const std::size_t at = i;
        i = next(blocks[i](args...), at);
        if (i == kLeaveFrame) return false;
        if (i <= at) i = at + 1;
    }
    return true;
}

} // namespace kestrix
