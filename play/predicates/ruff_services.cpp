#include "play/predicates/ruff_services.h"

#include "core/cursor_scope.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

bool FindLongSuitOneTopWinner()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit || s == ChosenSuit) continue;
        if (!HoldsAtLeast(CurSeat, s, 2) || !HoldsAtLeast(p, s, 2)) continue;
        CurSuit = s;
        if (!SideHasMasterCard() || PartnerTopIsWinner(false) || HasTwoTopWinners()) continue;
        if (PlayedCountOf(s) >= 5 || CombinedSuitLenOf(s) < 6) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindVoidSuitPartnerOneWinner()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit || HoldsAtLeast(CurSeat, s, 1) || !HoldsAtLeast(p, s, 2)) continue;
        CurSuit = s;
        if (!PartnerTopIsWinner(false) || PartnerTopTwoAreWinners()) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindUnplayedSuitNotMaster()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == CurSuit || s == DealState.TrumpSuit || PlayedCountOf(s) != 0) continue;
        if (!HoldsAtLeast(CurSeat, s, 2) || RankOf(CurSeat, s, 1) < kJack) continue;
        if (!HoldsAtLeast(p, s, 2) || RankOf(p, s, 1) > kTen || HasMasterIn(s)) continue;
        return true;
    }
    return false;
}

} // namespace kestrix
