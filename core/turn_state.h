// The bidding state a computer's turn may write. Each owner lists its
// globals once, beside their definitions:
//
//   const TurnStateEntries kTurnState{Auction, DealState, CallFlags};
//
// The auction loop's commit point saves all of them before every turn and
// puts all of them back when it takes a bad turn back, so a rejected turn
// leaves nothing behind. A new global that a call decider writes belongs
// here. (The working convention cards, which are not plain bytes, are saved
// by the commit point itself.)
#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

namespace kestrix {

void RegisterTurnStateBlock(void* data, std::size_t size);

template <typename... T>
struct TurnStateEntries {
    explicit TurnStateEntries(T&... v)
    {
        static_assert((std::is_trivially_copyable_v<T> && ...), "turn state is kept as plain bytes");
        (RegisterTurnStateBlock(&v, sizeof(T)), ...);
    }
};

// A copy of every registered block.
class TurnStateSnapshot {
public:
    void Save();
    void Restore() const;

private:
    std::vector<unsigned char> bytes_;
};

} // namespace kestrix
