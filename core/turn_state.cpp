#include "core/turn_state.h"

#include "core/block_copy.h"

namespace kestrix {

namespace {

StateBlocks& Blocks()
{
    static StateBlocks blocks;
    return blocks;
}

} // namespace

void RegisterTurnStateBlock(void* data, std::size_t size) { Blocks().Add(data, size); }

void TurnStateSnapshot::Save()
{
    bytes_.resize(Blocks().TotalSize());
    Blocks().SaveTo(bytes_.data());
}

void TurnStateSnapshot::Restore() const { Blocks().RestoreFrom(bytes_.data(), bytes_.size()); }

} // namespace kestrix
