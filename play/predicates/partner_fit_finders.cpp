#include "play/predicates/partner_fit_finders.h"

#include "core/cursor_scope.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool FindEightFitPartnerTopWins()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (PlayedRankOf(s, 1) != 0 || CombinedSuitLenOf(s) < 8 || !HoldsAtLeast(CurSeat, s, 3) ||
            !HoldsAtLeast(p, s, 3) || !PartnerTopIsWinner(false) || RankOf(CurSeat, s, 1) > kTen ||
            RankOf(p, s, 2) > kTen)
            continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindPartnerAKQNineJackOut()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (SuitContract && s == DealState.TrumpSuit) continue;
        if (RankOf(p, s, 1) != kAce || RankOf(p, s, 2) != kKing || RankOf(p, s, 3) != kQueen ||
            !HoldsAtLeast(p, s, 4) || RankOf(CurSeat, s, 2) != kNine || RankAccountedForInSuit(s, kJack) ||
            CombinedSuitLenOf(s) >= 8)
            continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
