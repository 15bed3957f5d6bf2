#include "play/suit_leads/three_side_suits_controlled.h"

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/finesse.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/trump_control_tests.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

// The side holds the suit's master, or either hand at most one card of it.
bool HeldByMasterOrShortness(i32 s, i32 p)
{
    CurSuit = s;
    return SideHasMasterCard() || HeldCount(CurSeat, s) <= 1 || HeldCount(p, s) <= 1;
}

// One of the first two controlled suits counts when a hand is short in it
// or the side was dealt its queen-and-higher cards for the level.
bool FirstTwoCounts(i32 s, i32 p)
{
    if (HeldCount(CurSeat, s) <= 1 || HeldCount(p, s) <= 1) return true;
    if (ContractLevel() < 6) return SideDealtQueenPlusCount(s, true);
    return SideDealtQueenPlusCount(s, false) || (CombinedLenUnderSix(s) && SideDealtQueenPlusCount(s, true));
}

i32 CountControlledSuits(i32 t)
{
    const i32 p = PartnerOf(CurSeat);
    i32 first = 0, second = 0, third = 0, n = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t) continue;
        if (second != 0) {
            // The finesse and touching-tops searches look at every suit:
            // the suit they settle on must hold the side's master.
            if ((FindFinesseTowardPartner(false) || FindTouchingTopsSuit()) && SideHasMasterCard()) {
                third = CurSuit;
                ++n;
            }
            continue;
        }
        if (!HeldByMasterOrShortness(s, p)) continue;
        (first == 0 ? first : second) = s;
    }
    if (third == 0) return n;
    if (FirstTwoCounts(first, p)) ++n;
    if (FirstTwoCounts(second, p)) ++n;
    return n;
}

} // namespace

bool ThreeSideSuitsControlled()
{
    const i32 t = DealState.TrumpSuit;
    bool held = false;
    if (IsSuit(t) && IsSeat(CurSeat) && SideTrumpLen >= 9 && HeldCount(CurSeat, t) >= 2 &&
        HeldCount(PartnerOf(CurSeat), t) >= 2)
        held = CountControlledSuits(t) == 3;
    CurSuit = t;
    NotedSuit = t;
    return held;
}

} // namespace kestrix
