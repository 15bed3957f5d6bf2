#include "core/turn_state.h"

#include "core/block_copy.h"

namespace kestrix {

namespace {

struct Block {
    void* Data;
    std::size_t Size;
};

std::vector<Block>& Blocks()
{
    static std::vector<Block> blocks;
    return blocks;
}

// The blocks' total size, kept as they are registered: a snapshot is taken
// every turn of the auction.
std::size_t TotalSize = 0;

} // namespace

void RegisterTurnStateBlock(void* data, std::size_t size)
{
    Blocks().push_back({data, size});
    TotalSize += size;
}

void TurnStateSnapshot::Save()
{
    bytes_.resize(TotalSize);
    std::size_t at = 0;
    for (const Block& b : Blocks()) {
        CopyBlock(bytes_.data() + at, b.Data, b.Size);
        at += b.Size;
    }
}

void TurnStateSnapshot::Restore() const
{
    std::size_t at = 0;
    for (const Block& b : Blocks()) {
        if (at + b.Size > bytes_.size()) return;
        CopyBlock(b.Data, bytes_.data() + at, b.Size);
        at += b.Size;
    }
}

} // namespace kestrix
