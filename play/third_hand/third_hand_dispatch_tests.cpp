// Tests the following-play dispatch asks about the declarer's third hand
// after dummy's lead, and about a seat following to a trump lead in a
// small slam.
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/own_side_holdings.h"
#include "play/predicates/predicates.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/trump_tests.h"
#include "play/third_hand/third_fourth.h"

namespace kestrix {

bool DiscardSingletonForRuffPlan()
{
    const i32 s0 = CurSuit;
    const i32 trump = DealState.TrumpSuit;
    const i32 dummy = PartnerSeat();
    i32 other = 0;
    auto fail = [&]() {
        CurSuit = s0;
        return false;
    };
    if (!PartnerTrumpsAndOneSuit(other)) return fail();
    ChosenSuit = other;
    if (RankOf(CurSeat, trump, 3) != kJack || !HoldsAtLeast(dummy, trump, 3) || !OppsHoldTopTrump()) return fail();
    if (!FindSideSingleton()) return fail();
    const i32 ch = ChosenSuit;
    if (RankOf(dummy, ch, 1) != 0) return fail();
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (s == trump || s == s0 || s == ch) continue;
        CurSuit = s;
        if (SideHasMasterCard()) continue;
        CurSuit = ch;
        CurCardIdx = 1;
        LeadPlan.DeclSuit = trump;
        LeadPlan.DeclSeat = dummy;
        PlanSuits[0] = trump;
        RuffPlanF = true;
        PlanHoldF = true;
        return true;
    }
    return fail();
}

bool SingletonMasterPlanReady()
{
    const i32 dummy = PartnerSeat();
    if (!FindSideSuitPartnerVoid() || !FindSharedSuitNoMaster()) return false;
    if (HoldsAtLeast(dummy, ChosenSuit, 2) || HoldsAtLeast(CurSeat, ChosenSuit, 2)) return false;
    if (!FindMasterSingletonPartnerVoid()) return false;
    if (OppOutOfSuitOf(ChosenSuit) || PlayedRankOf(ChosenSuit, 9) != 0) return false;
    const i32 trump = DealState.TrumpSuit;
    return IsSuit(trump) && RankOf(dummy, trump, 1) != 0;
}

bool TrumpControlDummyMidHonour()
{
    const i32 dummy = PartnerSeat();
    if (SideTrumpLen < 9) return false;
    const i32 honours = SideTrumpHonourCount();
    if (!(honours == 5 || (honours == 4 && PlayedCountOf(DealState.TrumpSuit) >= 4))) return false;
    if (PlayedRankOf(CurSuit, 4) != 0 || CombinedSuitLen() < 7) return false;
    const i32 d1 = RankOf(dummy, CurSuit, 1);
    if (d1 < kNine || d1 > kQueen || RankOf(dummy, CurSuit, 2) > kEight) return false;
    if (IsSuit(CurSuit) && BidHand[CurSuit][3].Rank != 0) return false;
    if (RankOf(CurSeat, CurSuit, 2) == kKing) return false;
    if (!FindWeakSideSuit() || !HoldsAtLeast(CurSeat, ChosenSuit, 2) || !HoldsAtLeast(dummy, ChosenSuit, 2)) return false;
    return FindShortSuitOneWinner();
}

bool SlamTrumpQueenOutBothDoubleton()
{
    if (!IsSuit(CurSuit) || CurSuit != DealState.TrumpSuit) return false;
    if (ContractLevel() != 6 || !SuitContract || RankAccountedFor(kQueen) || !FindSharedSuitNoMaster()) return false;
    if (ChosenSuit == CurSuit) return false;
    return HoldsExactly(CurSeat, ChosenSuit, 2) && HoldsExactly(PartnerSeat(), ChosenSuit, 2);
}

} // namespace kestrix
