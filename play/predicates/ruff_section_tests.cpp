#include "play/predicates/ruff_section_tests.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

bool CanDrawLastTrumps()
{
    const i32 t = DealState.TrumpSuit;
    if (!SuitContract || !IsSuit(t)) return false;
    CursorScope keep(CurSuit);
    CurSuit = t;
    if (!HasMasterCard()) return false;
    const i32 seen = PlayedCount(true) + SideSuitLen();
    switch (seen) {
    case 10:
        return HasThreeTopWinners() && PartnerTopTwoAreWinners();
    case 11:
        return HasThreeTopWinners() || (HasTwoTopWinners() && PartnerTopIsWinner(false)) || PartnerTopTwoAreWinners();
    case 12:
        return HasTwoTopWinners() || PartnerTopIsWinner(false);
    default:
        return false;
    }
}

bool FindFreshMasterShortFitSuit()
{
    const i32 t = DealState.TrumpSuit, cur = CurSuit, chosen = ChosenSuit;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t || s == cur || s == chosen || PlayedCountOf(s) != 0 || !HoldsAtLeast(CurSeat, s, 3)) continue;
        CurSuit = s;
        if (!HasMasterCard() || CombinedSuitLen() >= 7 || SideDealtTopHonours(s, true)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
