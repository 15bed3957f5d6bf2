#include "play/predicates/two_suits_with_jack_no_queen.h"

#include "core/cursor_scope.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

namespace {

bool SideHoldsJackBehindOpenQueen(i32 s)
{
    const i32 partner = PartnerOf(CurSeat);
    return SideDealtTopHonours(s, true) && !RankAccountedForInSuit(s, kQueen) &&
           (SeatHoldsRank(CurSeat, s, kJack) || SeatHoldsRank(partner, s, kJack));
}

bool SidePlayedJack(i32 s)
{
    return HasPlayedCard(kJack, s, CurSeat) || HasPlayedCard(kJack, s, PartnerOf(CurSeat));
}

} // namespace

bool TwoSuitsWithJackNoQueen()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    i32 first = 0;
    for (i32 s = 1; s <= 4 && first == 0; ++s)
        if (SideHoldsJackBehindOpenQueen(s) || SidePlayedJack(s)) first = s;
    if (first == 0) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s != first && SideHoldsJackBehindOpenQueen(s) && CombinedSuitLenOf(s) >= 7) return true;
        if (SidePlayedJack(s)) return true;
    }
    return false;
}

} // namespace kestrix
