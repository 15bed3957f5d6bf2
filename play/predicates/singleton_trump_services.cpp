#include "play/predicates/singleton_trump_services.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool SideOwnsSingletonSuitAKQ()
{
    const i32 s = FirstSingletonSuit();
    if (!IsSeat(CurSeat) || !IsSuit(s)) return false;
    const i32 p = PartnerOf(CurSeat);
    i32 n = 0;
    for (i32 k = 1; k <= 3; ++k) {
        if (RankOf(CurSeat, s, k) >= kQueen) ++n;
        if (RankOf(p, s, k) >= kQueen) ++n;
        const TCardRec& c = PlayedCards[s][k];
        if (c.Rank >= kQueen && (c.Seat == CurSeat || c.Seat == p)) ++n;
    }
    return n == 3;
}

bool SideHasThreeTrumpJackPlus()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSeat(CurSeat) || !IsSuit(t)) return false;
    i32 n = 0;
    for (i32 k = 1; k <= 4; ++k) {
        if (RankOf(CurSeat, t, k) >= kJack) ++n;
        if (RankOf(PartnerOf(CurSeat), t, k) >= kJack) ++n;
    }
    return n >= 3;
}

i32 FirstPartnerVoidSuitHeld()
{
    if (!IsSeat(CurSeat)) return 0;
    for (i32 s = 1; s <= 4; ++s)
        if (RankOf(PartnerOf(CurSeat), s, 1) == 0 && RankOf(CurSeat, s, 1) != 0) return s;
    return 0;
}

bool DummyLongSuitPlan()
{
    const i32 s = DummyShape.LongSuit;
    const i32 leader = CurSeat;
    if (!IsSeat(leader) || !IsSuit(s) || s == DealState.TrumpSuit || !HoldsExactly(leader, s, 1)) return false;
    {
        CursorScope keep(CurSeat, CurSuit);
        CurSeat = DummySeat();
        CurSuit = s;
        if (!IsSeat(CurSeat) || CombinedSuitLen() < 8 || !HasMasterCard()) return false;
    }
    SetDeclarerLeadPlan(leader, s, true);
    return true;
}

void SingletonMasterTrumpRules(bool& Done)
{
    const i32 t = DealState.TrumpSuit;
    const i32 single = CurSuit;
    if (!IsSeat(CurSeat) || !IsSuit(t) || !IsSuit(single)) return;
    const i32 p = PartnerOf(CurSeat);
    const bool bothTop = HoldsTopTrump(false) && HoldsTopTrump(true);

    // Partner's ruffs held back while the side draws trumps toward it.
    const auto partnersRuffSuit = [&] {
        if (!LastPartnerSideSingleton(CurSeat) || ChosenSuit == single) return false;
        return PartnerTopIsWinner(true) && HasMasterIn(ChosenSuit) && HoldsAtLeast(CurSeat, ChosenSuit, 2);
    };
    if (HasMasterCard() && bothTop && RankOf(p, t, PartnerTrumpCount()) < RankOf(CurSeat, t, 1)
        && HoldsExactly(CurSeat, single, 1) && RankOf(p, single, 1) == 0 && partnersRuffSuit() && SolidTrumps
        && SideTrumpLen >= 8 && DealtCountOf(t) <= 3 && PlayedRankOf(t, 2) == 0) {
        CurSuit = t;
        if (ChooseLowOrTopCd() != 0) Done = true;
        PlanHoldF = true;
        PlanSuits[0] = t;
        PlanActiveF = true;
        SetDeclarerLeadPlan(p, t, false);
    } else if (!TrumpsAllAccounted() && SolidTrumps && SideTrumpLen >= 8 && FindSideSingleton()
               && HasMasterIn(ChosenSuit) && bothTop && RankOf(CurSeat, t, 3) == 0 && RankOf(p, t, 3) != 0
               && CountSideSuitWinners() <= 1) {
        // The lowest trump toward partner's length.
        ChosenSuit = t;
        ChosenCardIdx = BidSeatChosenSuitLen();
        Done = RankOf(CurSeat, t, ChosenCardIdx) != 0;
        PlanRecFlag = true;
    } else if (HasMasterIn(single) && HoldsTopTrump(false)) {
        ChosenSuit = t;
        DecideHeldTop(Done);
    } else {
        CurSuit = t;
        if (HoldsAtLeast(CurSeat, t, 2) && PartnerTopIsWinner(false) && PlayedCount(true) + SideSuitLen() < 12
            && ChooseLowOrTopCd() != 0)
            Done = true;
        // Nothing chosen low: the top trump. A trump guard that passed but
        // found no card still leads, so the seat never leaves without one.
        if (!Done) {
            ChosenSuit = t;
            DecideHeldTop(Done);
        }
    }
    PlanHoldF = true;
}

} // namespace kestrix
