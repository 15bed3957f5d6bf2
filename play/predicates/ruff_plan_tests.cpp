#include "play/predicates/ruff_plan_tests.h"

#include "core/cursor_scope.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_scan.h"
#include "play/predicates/trick_state.h"

namespace kestrix {

namespace {

// Partner's winners outside `except`: one for a suit whose top card is the
// master, one more where the top two cards both win.
i32 PartnerWinnersOutside(i32 except)
{
    const i32 p = CurPartner();
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == except || !PartnerHoldsMasterIn(s)) continue;
        ++n;
        if (RankOf(p, s, 2) != 0 && AreRanksEquivalentIn(RankOf(p, s, 1), RankOf(p, s, 2), s)) ++n;
    }
    return n;
}

} // namespace

bool ConfirmAceKingSuitBothHold()
{
    const i32 c = ChosenSuit;
    if (!IsSeat(CurSeat) || !IsSuit(c) || !SolidTrumps || SideTrumpLen != 8) return false;
    return OwnRank(c, 1) >= kQueen && CurPartnerRank(c, 2) >= kQueen && FindAceKingSuitBothHold(c) != 0;
}

bool SolidNineFitSideSuit()
{
    if (!IsSeat(CurSeat) || !SolidTrumps || SideTrumpLen < 8 || PlayedCountOf(DealState.TrumpSuit) < 4) return false;
    return AnySuitPasses(
        [](i32 s) {
            const i32 combined = CombinedSuitLenOf(s), dealt = DealtCountOf(s);
            return combined >= 9 && SideDealtTopHonours(s, false) && RankAccountedForInSuit(s, kJack)
                   && (dealt >= 7 || combined - dealt >= 7);
        },
        ScanSuits::SideOnly);
}

bool DummyLongSuitRuffPlan()
{
    const i32 d = DummyShape.LongSuit;
    ChosenSuit = d;
    if (!IsSeat(CurSeat) || !IsSuit(d)) return false;
    CursorScope keep(CurSuit);
    CurSuit = d;
    if (!IsCurSuitSideLong() && !IsSolidMidFitSuit()) return false;
    if (!SideDealtTopHonours(d, false) || PartnerWinnersOutside(d) != 1) return false;
    PlanSuits[0] = DealState.TrumpSuit;
    RuffPlanF = true;
    PlanActiveF = true;
    return true;
}

} // namespace kestrix
