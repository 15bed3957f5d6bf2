#include "play/lead_chains/running_suit_makes_contract.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/predicates.h"

namespace kestrix {

namespace {

bool IsRunningSuit(i32 s, i32 partner)
{
    const i32 mine = HeldCount(CurSeat, s), theirs = HeldCount(partner, s);
    if (PlayedCountOf(s) + mine + theirs != 13) return false;
    return (mine >= 5 && theirs == 0) || (theirs >= 5 && mine == 0);
}

} // namespace

bool RunningSuitMakesContract()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 partner = PartnerOf(CurSeat), t = DealState.TrumpSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t || !IsRunningSuit(s, partner)) continue;
        ChosenSuit = s;
        i32 n = HeldCount(CurSeat, s) > 0 ? HeldCount(CurSeat, s) : HeldCount(partner, s);
        // The other side suits each add a trick for a master held, by either
        // hand, while that hand still holds the suit.
        for (i32 o = 1; o <= 4; ++o) {
            if (o == s || o == t) continue;
            if (HeldCount(CurSeat, o) > 0 && HasMasterIn(o)) ++n;
            if (HeldCount(partner, o) > 0 && PartnerHoldsMasterIn(o)) ++n;
        }
        return MakesContractWith(n);
    }
    return false;
}

} // namespace kestrix
