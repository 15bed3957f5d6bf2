#include "play/lead_chains/side_winner_tests.h"

#include "core/cursor_scope.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool ChosenSuitHasSideWinner()
{
    if (!IsSeat(CurSeat) || !IsSuit(ChosenSuit) || !HoldsAtLeast(CurSeat, ChosenSuit, 1)) return false;
    CursorScope keep(CurSuit);
    CurSuit = ChosenSuit;
    return HasMasterCard() || PartnerTopIsWinner(false);
}

bool OppsSuitThreatensDefeat()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat);
    const i32 theirs = SideTricksWon(false), bar = 7 - ContractLevel();
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        const i32 out = 13 - PlayedCountOf(s);
        if (HoldsAtLeast(CurSeat, s, 1) || HoldsAtLeast(p, s, 1) || out == 0) continue;
        if (ShowedOutOf(LhoOf(CurSeat), s) && ShowedOutOf(RhoOf(CurSeat), s)) continue;
        if (theirs + out >= bar) return true;
    }
    return false;
}

} // namespace kestrix
