#include "play/notrump/declarer_plan_recorders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/safety_choosers.h"
#include "play/notrump/side_nines_in_top_four.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/trick_state.h"

namespace kestrix {

namespace {

// CurSeat's top two cards of CurSuit lie a card apart.
bool TopTwoOneApart() { return OwnRank(CurSuit, 2) != 0 && OwnRank(CurSuit, 1) == OwnRank(CurSuit, 2) + 2; }

} // namespace

bool AKDoubletonOverPartnerQueen()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 s = CurSuit;
    if (!HoldsExactly(CurSeat, s, 2) || OwnRank(s, 2) != kKing || PlayedAtLeast(s, 4)) return false;
    if (!(IsCurSuitSideLong() || IsSolidMidFitSuit()) || PartnerRankOf(s, 1) != kQueen || !PartnerLongerInSuit()) return false;
    if (!FindPartnerEntry(false) || FindPartnerEntry(true)) return false;
    PlanSuits[0] = s;
    return true;
}

bool TenaceAtRiskInChosenSuit()
{
    if (!IsSeat(CurSeat) || !IsSuit(ChosenSuit) || !OppsDefeatWith(1, false)) return false;
    CursorScope keep(CurSuit);
    const i32 s = ChosenSuit;
    CurSuit = s;
    const i32 c1 = OwnRank(s, 1), c2 = OwnRank(s, 2), p1 = PartnerRankOf(s, 1);
    const bool roomLeft = PlayedPlusSideLen() < 12;
    if (TopTwoOneApart() && p1 < c2 && PartnerHoldsAtLeast(s, 2) && RankStillOut(c1 - 1) && roomLeft) return true;
    return PartnerTopIsWinner(false) && PartnerHoldsAtLeast(s, 2) && AreRanksEquivalent(p1, c1) && HoldsAtLeast(CurSeat, s, 3) &&
           RankStillOut(c1 - 1) && TopTwoOneApart() && roomLeft && PartnerShorterInSuit() && !RhoOutOfSuit();
}

bool FindPlanSuitOneTopOut()
{
    const i32 s = LeadPlan.DeclSuit;
    if (!IsSeat(CurSeat) || !IsSuit(s) || CombinedSuitLenOf(s) < 7) return false;
    if (RankStillOutIn(s, kAce) == RankStillOutIn(s, kKing) || !SideNinesInTopFour(s, true)) return false;
    ChosenSuit = s;
    return true;
}

bool FindLongSuitAKOut()
{
    if (!IsSeat(CurSeat)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (CombinedSuitLenOf(s) < 7 || !RankStillOutIn(s, kAce) || !RankStillOutIn(s, kKing) || !SideNinesInTopFour(s, false)) continue;
        LeadPlan.DeclSuit = s;
        LeadPlan.DeclSeat = CurSeat;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindDoubletonOverPartnerLength()
{
    if (!IsSeat(CurSeat)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (!HoldsExactly(CurSeat, s, 2) || OwnRank(s, 2) < kTen || !PartnerHoldsAtLeast(s, 3) || PartnerRankOf(s, 1) < kTen) continue;
        if (!PlayedAtLeast(s, 4) || PlayedRankOf(s, 2) < kTen || CombinedSuitLenOf(s) < 7 || !FindPartnerEntry(false)) continue;
        // The entry search moved ChosenSuit to partner's entry; the finder's
        // answer is the suit it found.
        ChosenSuit = s;
        PlanSuits[0] = s;
        PlanActiveF = true;
        return true;
    }
    return false;
}

bool FindPartnerKingFiveSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 longSuit = LongestSideLongSuit(true);
    for (i32 s = 1; s <= 4; ++s) {
        if (DealtRankOf(s, 2) != kTen || DealtRankOf(s, 3) != 0 || DealtRankOf(s, 1) == kQueen) continue;
        if (PartnerRankOf(s, 2) != kKing || PartnerRankOf(s, 3) == kQueen || !PartnerHoldsAtLeast(s, 5) || PlayedAtLeast(s, 1) || s == longSuit) continue;
        ChosenSuit = s;
        LeadPlan.DeclSuit = s;
        LeadPlan.DeclSeat = PartnerOf(CurSeat);
        PlanLeadF = true;
        PlanSuits[0] = s;
        return true;
    }
    return false;
}

bool FindFinesseForQueen()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!RankStillOutIn(s, kQueen) || !IsCurSuitSideLong() || !HoldsExactly(CurSeat, s, 2) || OwnRank(s, 1) < kKing || OwnRank(s, 2) >= kTen) continue;
        if (PartnerRankOf(s, 1) < kKing || !PartnerHasWinnerElsewhere()) continue;
        FinesseSuit = s;
        LeadPlan.DeclSeat = PartnerOf(CurSeat);
        LeadPlan.DeclSuit = s;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
