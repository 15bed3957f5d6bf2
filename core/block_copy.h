// Blocks of state registered by address and size, copied whole into and out
// of one byte buffer (the auction's turn snapshot and the play's trick
// snapshots). Most blocks are single flags and counters, and a snapshot
// copies a hundred of them every turn: those sizes are copied inline
// instead of through a call, and the total size is kept as blocks are added.
#pragma once

#include <cstddef>
#include <cstring>
#include <vector>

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

class StateBlocks {
public:
    void Add(void* data, std::size_t size)
    {
        blocks_.push_back({data, size});
        total_ += size;
    }
    bool Has(const void* data) const
    {
        for (const Block& b : blocks_)
            if (b.Data == data) return true;
        return false;
    }
    std::size_t TotalSize() const { return total_; }

    // Writes every block, in the order added, into `out` (TotalSize bytes).
    void SaveTo(unsigned char* out) const
    {
        for (const Block& b : blocks_) {
            CopyBlock(out, b.Data, b.Size);
            out += b.Size;
        }
    }
    // Puts back the blocks that `size` saved bytes hold, in the order added.
    void RestoreFrom(const unsigned char* in, std::size_t size) const
    {
        std::size_t at = 0;
        for (const Block& b : blocks_) {
            if (at + b.Size > size) return;
            CopyBlock(b.Data, in + at, b.Size);
            at += b.Size;
        }
    }

private:
    struct Block {
        void* Data;
        std::size_t Size;
    };
    std::vector<Block> blocks_;
    std::size_t total_ = 0;
};

} // namespace kestrix
