#include "play/suit_leads/entries.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/top_winners.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

bool HoldsSingletonOfSharedSuitLackingMaster()
{
    const i32 s = FirstSharedSuitLackingMaster(true);
    return IsSuit(s) && HeldCount(CurSeat, s) == 1;
}

} // namespace

bool PlanDummyLongSuitEntry()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 d = DummyShape.LongSuit;
    if (!IsSuit(d)) return false;
    CurSuit = d;
    const i32 partner = PartnerOf(CurSeat);
    if (!HoldsSingletonOfSharedSuitLackingMaster()) return false;
    const i32 mine = HeldCount(CurSeat, d);
    if (RankOf(CurSeat, d, 1) < kKing || mine > 2) return false;
    if (RankOf(partner, d, 1) < kKing || HeldCount(partner, d) < 5 || RankOf(partner, d, 2) < kJack) return false;
    if (!OtherAKQTripletonSix()) return false;
    ChosenSuit = d;
    PlanSuits[0] = d;
    PlanHoldF = false;
    PlanActiveF = true;
    if (mine == 2) {
        LeadPlan.DeclSuit = d;
        LeadPlan.DeclSeat = CurSeat;
    }
    return true;
}

bool SingletonLackingMasterPartnerEntry()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    if (!HoldsSingletonOfSharedSuitLackingMaster() || !FindPartnerEntry(false)) return false;
    CurSuit = ChosenSuit;
    return PartnerTopTwoAreWinners();
}

bool LongestMarkedSuitOppsHoldRank(i32 rank)
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    // Trumps are not among the marked suits looked at, and the suit is
    // chosen only when it passes.
    const i32 s = LongestSideLongSuit(true);
    if (!IsSuit(s)) return false;
    CurSuit = s;
    const i32 partnerTop = RankOf(PartnerOf(CurSeat), s, 1);
    if (RankAccountedForInSuit(s, rank) || partnerTop < kJack || RankOf(CurSeat, s, 1) <= partnerTop) return false;
    ChosenSuit = s;
    return true;
}

bool LosingSingletonPartnerVoid()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    // The further test of the trump holdings is taken as the opponents'
    // last trump: one trump out still leaves the singleton to be lost.
    if (!TrumpsAllAccounted() && !OppsHoldTrumpCount(1)) return false;
    if (!LastSingletonPartnerVoid()) return false;
    return !HasMasterIn(ChosenSuit);
}

bool LowCardUnderPartnerTop()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 partnerTop = RankOf(PartnerOf(CurSeat), CurSuit, 1);
    for (i32 k = 1; k <= 10; ++k) {
        const i32 r = RankOf(CurSeat, CurSuit, k);
        if (r == 0) return false;
        if (r < kTen && r < partnerTop) {
            ChosenCardIdx = k;
            return true;
        }
    }
    return false;
}

bool PlanSuitAfterTrumpLead()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 before = CurSuit;
    if (!FindTouchingTopsSuit() || CombinedSuitLen() >= 5) {
        CurSuit = before;
        return false;
    }
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit) continue;
        if (HeldCount(CurSeat, s) >= 4 && RankOf(CurSeat, s, 2) == kKing && RankOf(CurSeat, s, 3) >= kEight &&
            HeldCount(partner, s) >= 3 && RankOf(partner, s, 1) == kTen && !RankAccountedForInSuit(s, kJack) &&
            !RankAccountedForInSuit(s, kQueen) && CombinedSuitLenOf(s) == 7) {
            ChosenSuit = s;
            PlanSuits[0] = s;
            PlanActiveF = true;
            LeadPlan.DeclSeat = CurSeat;
            LeadPlan.DeclSuit = DealState.TrumpSuit;
            LeadPlan.DeclMark = true;
            return true;
        }
    }
    CurSuit = before;
    return false;
}

bool LongFitMissingAceOthersSafe()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 fit = LongFitSuit, t = DealState.TrumpSuit;
    if (!IsSuit(fit) || fit != ChosenSuit || !LongSideSuitMissingAce() || ChosenSuit != fit) return false;
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == fit) continue;
        CurSuit = s;
        if (SideHasMasterCard()) continue;
        const bool voidWithTrumps = s != t && ((HeldCount(CurSeat, s) == 0 && HeldCount(CurSeat, t) > 0) ||
                                               (HeldCount(partner, s) == 0 && HeldCount(partner, t) > 0));
        if (!voidWithTrumps) return false;
    }
    ChosenSuit = fit;
    return true;
}

bool ChosenQueenTenAfterHonours()
{
    const i32 s = ChosenSuit;
    return IsSeat(CurSeat) && IsSuit(s) && RankOf(CurSeat, s, 1) == kQueen && RankOf(CurSeat, s, 3) == kTen &&
           PlayedRankOf(s, 1) >= kKing && PlayedRankOf(s, 2) < kKing;
}

bool FindSingletonInAKSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit || PlayedRankOf(s, 1) != 0 || !SideDealtTopHonours(s, true) ||
            HeldCount(CurSeat, s) != 1)
            continue;
        const bool other = FindSideSingleton() && ChosenSuit != s;
        if (!other && OtherSingletonSuit(false) == s) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindSingletonOppositeAce()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit, CurSeat);
    const i32 t = DealState.TrumpSuit;
    auto singletons = [&](i32 seat, i32& a, i32& b) {
        a = b = 0;
        for (i32 s = 1; s <= 4; ++s)
            if (s != t && HeldCount(seat, s) == 1) (a == 0 ? a : b) = s;
        return b != 0;
    };
    i32 a = 0, b = 0;
    i32 holder = CurSeat;
    if (!singletons(holder, a, b)) {
        holder = PartnerOf(CurSeat);
        if (!singletons(holder, a, b)) return false;
    }
    const i32 other = PartnerOf(holder);
    const bool lowUnder = (RankOf(holder, a, 1) < kJack && RankOf(other, a, 1) < kKing) ||
                          (RankOf(holder, b, 1) < kJack && RankOf(other, b, 1) < kKing);
    if (!lowUnder) return false;
    const bool aceA = RankOf(other, a, 1) == kAce && RankOf(other, a, 2) < kKing;
    const bool aceB = RankOf(other, b, 1) == kAce && RankOf(other, b, 2) < kKing;
    if (aceA == aceB) return false;
    ChosenSuit = aceA ? a : b;
    return true;
}

} // namespace kestrix
