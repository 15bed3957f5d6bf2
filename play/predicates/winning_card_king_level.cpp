#include "play/predicates/winning_card_king_level.h"

#include "core/play_state.h"
#include "play/predicates/card_ranks.h"

namespace kestrix {

namespace {

// Rank r is among the first twelve slots of the row.
bool InTopTwelve(const SuitSlots& row, i32 r)
{
    for (i32 k = 1; k <= 12; ++k)
        if (row[k].Rank == r) return true;
    return false;
}

} // namespace

bool WinningCardKingLevel()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    i32 level = WinningCard.Rank;
    const i32 next = level + 1;
    if (InTopTwelve(PlayedCards[CurSuit], next) || InTopTwelve(Hands[CurSeat][CurSuit], next) ||
        InTopTwelve(Hands[PartnerOf(CurSeat)][CurSuit], next))
        ++level;
    return level == kKing;
}

} // namespace kestrix
