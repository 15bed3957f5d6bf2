#include "play/predicates/hold_plan_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/counting.h"
#include "play/predicates/predicates.h"
#include "play/predicates/shape_switches.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {


// The ace or king held by the leader or partner, unplayed.
bool SideHolds(i32 s, i32 rank)
{
    const i32 p = PartnerOf(CurSeat);
    for (i32 k = 1; k <= 13; ++k)
        if (RankOf(CurSeat, s, k) == rank || RankOf(p, s, k) == rank) return true;
    return false;
}

} // namespace

bool CashAndRuffMakesContract()
{
    if (!IsSeat(CurSeat) || !IsTrumpSideLongSuit() || !SolidTrumpsAKQ()) return false;
    const i32 t = DealState.TrumpSuit, p = PartnerOf(CurSeat);
    i32 found = 0;
    {
        CursorScope keep(CurSuit);
        for (i32 s = 1; s <= 4 && found == 0; ++s) {
            if (!NotTheTrumpSuit(s) || !HoldsExactly(CurSeat, s, 2) || RankOf(CurSeat, s, 2) >= kTen) continue;
            CurSuit = s;
            if (HasMasterCard() && !HoldsAtLeast(p, s, 1) && HoldsAtLeast(p, t, 1)) found = s;
        }
    }
    if (found == 0) return false;
    ChosenSuit = found;
    const i32 trumps = DummyIsToPlay() ? DummyTrumpLen() : BidSeatTrumpLen();
    return MakesContractWith(trumps + 2);
}

bool SingletonHonourToPartnerPlan()
{
    if (!IsSeat(CurSeat) || !LastVoidPartnerSingleton()) return false;
    const i32 v = ChosenSuit, p = PartnerOf(CurSeat);
    if (RankOf(p, v, 1) >= kJack || !HoldsAtLeast(CurSeat, DealState.TrumpSuit, 1)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (!NotTheTrumpSuit(s) || !HoldsExactly(p, s, 1) || RankOf(p, s, 1) < kKing) continue;
        if (!HoldsAtLeast(CurSeat, s, 2) || RankOf(CurSeat, s, 1) < kKing) continue;
        ChosenSuit = s;
        LeadPlan.DeclSuit = v;
        LeadPlan.DeclSeat = p;
        return true;
    }
    return false;
}

bool FindLeadTowardPartnerKx()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (RankAccountedFor(kAce) || RankAccountedFor(kQueen) || PlayedRankOf(s, 4) != 0) continue;
        if (!HoldsExactly(p, s, 2) || RankOf(p, s, 1) != kKing) continue;
        if (RankOf(CurSeat, s, 1) == 0 || RankOf(CurSeat, s, 1) >= kJack) continue;
        if (CombinedSuitLenOf(s) < 7 || OppOutOfCurSuit()) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindQueenOppositeAceSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!NotTheTrumpSuit(s) || PlayedRankOf(s, 4) != 0 || OppOutOfCurSuit()) continue;
        if (!HoldsAtLeast(CurSeat, s, 4) || RankOf(CurSeat, s, 1) != kQueen || RankOf(CurSeat, s, 3) >= kTen) continue;
        if (!HoldsAtLeast(p, s, 3) || RankOf(p, s, 1) != kAce || PlayedRankOf(s, 1) == kKing) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool HasTwoAKSixCardSuits()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    i32 first = 0, last = 0;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!NotTheTrumpSuit(s) || PlayedRankOf(s, 3) != 0 || !SideDealtTopHonours(s, true) || SideDealtTopHonours(s, false)) continue;
        if (CombinedSuitLenOf(s) != 6 || PartnerSameLenInSuit()) continue;
        if (first == 0) first = s;
        last = s;
    }
    if (first == 0 || first == last) return false;
    PlanSuits[0] = first;
    PlanHoldF = false;
    return true;
}

bool FindShortHonoursNoMasterSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!NotTheTrumpSuit(s) || PlayedRankOf(s, 1) != 0 || !HoldsAtLeast(CurSeat, s, 1) || HoldsAtLeast(CurSeat, s, 3)) continue;
        if (RankOf(CurSeat, s, 1) < kJack || RankOf(p, s, 1) < kJack || SideHasMasterCard() || CombinedSuitLenOf(s) != 6) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindAKSixFitToDevelop()
{
    if (!IsSeat(CurSeat) || !SuitContract) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!NotTheTrumpSuit(s) || PlayedRankOf(s, 1) != 0 || !SideHolds(s, kAce) || !SideHolds(s, kKing) || CombinedSuitLen() != 6) continue;
        if (!HoldsAtLeast(p, s, 4) || RankOf(p, s, 3) >= kJack || HoldsAtLeast(CurSeat, s, 3)) continue;
        if (!HoldsAtLeast(CurSeat, DealState.TrumpSuit, 2) || !LhoOutOfTrumps()) continue;
        PlanHoldF = false;
        PlanSuits[0] = DevSuit = ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
