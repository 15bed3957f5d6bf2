#include "play/predicates/find_aqjt_suit_king_placed.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

bool AQJTOnTop(i32 seat, i32 s)
{
    return RankOf(seat, s, 1) == kAce && RankOf(seat, s, 2) == kQueen && RankOf(seat, s, 3) == kJack &&
           RankOf(seat, s, 4) == kTen;
}

bool KingPlaced(i32 s) { return PlayedRankOf(s, 1) == kKing || PartnerTop(s, 1) == kKing; }

} // namespace

bool FindAQJTSuitKingPlaced()
{
    if (!IsSeat(CurSeat)) return false;
    i32 found = 0;
    for (i32 s = 1; s <= 4 && found == 0; ++s)
        if (AQJTOnTop(CurSeat, s) && KingPlaced(s)) found = s;
    for (i32 s = 1; s <= 4 && found == 0; ++s)
        if (OwnHoldsAtLeast(s, 1) && AQJTOnTop(CurPartner(), s) && KingPlaced(s)) found = s;
    if (found == 0) return false;
    ChosenSuit = found;
    MarkLongSuit(found);
    return true;
}

} // namespace kestrix
