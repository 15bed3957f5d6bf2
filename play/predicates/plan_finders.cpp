// Finders of the declaring side that record a plan with the suit found.
#include "play/predicates/plan_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_switches.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/suit_scan.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_state.h"

namespace kestrix {

namespace {

// A king-jack holding or its tenace in one hand, the other with two cards.
bool KingJackIn(i32 s)
{
    return (PartnerRankChecked(s, 2) == kKing && PartnerRankChecked(s, 3) == kJack && OwnHoldsAtLeast(s, 2)) || (OwnRank(s, 2) == kKing && OwnRank(s, 3) == kJack && PartnerHoldsAtLeast(s, 2)) ||
           (PartnerRankChecked(s, 1) == kKing && PartnerRankChecked(s, 2) == kJack && OwnHoldsAtLeast(s, 2)) || (OwnRank(s, 1) == kKing && OwnRank(s, 2) == kJack && PartnerHoldsAtLeast(s, 2));
}

bool KingJackSuit(i32 s)
{
    CurSuit = s;
    return !TrumpSuitIs(s) && SideDealtTopHonours(s, true) && RankStillOut(kQueen) && CombinedSuitLen() >= 6 &&
           KingJackTenaceOneHand();
}

} // namespace

bool PlanStrongSuitAfterTrumpsDrawn()
{
    const i32 s = StrongSideSuit, t = TrumpSuitNow();
    if (!IsSuit(s) || !IsSuit(t) || SideTrumpHonourCount() != 5 || PlayedRankOf(t, 1) < kNine || PlayedCountOf(t) != 4 ||
        OwnRank(t, 2) < kTen || !PartnerHoldsAtLeast(t, 5))
        return false;
    if (!HoldsExactly(CurPartner(), s, 3) || PartnerRankChecked(s, 1) != kAce || PartnerRankChecked(s, 2) != kKing || PartnerRankChecked(s, 3) != kQueen || OwnRank(s, 3) != kNine)
        return false;
    LeadPlan.DeclSuit = s;
    LeadPlan.DeclSeat = CurPartner();
    PlanHoldF = false;
    AltPlanSeatSuit = {CurPartner(), s};
    PlanLeadF = true;
    return true;
}

bool PlanPartnerSingletonAce()
{
    const bool found = ChooseFirstSuit([](i32 s) {
        return NothingPlayedInSuit(s) && DealtRankOf(s, 3) == kTen && HoldsExactly(CurPartner(), s, 1) && PartnerRankChecked(s, 1) == kAce &&
               CombinedSuitLen() < 6 && RankStillOut(kKing);
    }, ScanSuits::SideOnly);
    if (found) {
        PlanSuits[0] = ChosenSuit;
        PlanActiveF = true;
        PlanHoldF = false;
    }
    return found;
}

bool PlanRuffInDummyLongSuit()
{
    const i32 l = DummyShape.LongSuit;
    ChosenSuit = l;
    if (!IsSuit(l)) return false;
    CursorScope keep(CurSuit);
    CurSuit = l;
    if (!IsCurSuitSideLong() && !IsSolidMidFitSuit()) return false;
    if (!SideDealtTopHonours(l, false) || PartnerWinnersOutsideAtLeast(2) || !PartnerWinnersOutsideAtLeast(1)) return false;
    PlanSuits[0] = TrumpSuitNow();
    RuffPlanF = true;
    PlanActiveF = true;
    return true;
}

bool PlanTwoWeakSuitsAlt()
{
    CursorScope keep(CurSuit);
    const auto weak = [](i32 s, i32 mine, i32 theirs) {
        if (TrumpSuitIs(s) || !NothingPlayedInSuit(s) || DealtCountOf(s) != mine || DealtRankOf(s, 2) >= kJack ||
            !HoldsExactly(CurPartner(), s, theirs) || PartnerRankChecked(s, 2) >= kJack)
            return false;
        CurSuit = s;
        return !SideHasMasterCard();
    };
    for (i32 x = 1; x <= 4; ++x) {
        if (!weak(x, 3, 2)) continue;
        for (i32 y = 1; y <= 4; ++y)
            if (y != x && weak(y, 2, 3)) {
                AltPlanSeatSuit = {CurPartner(), x};
                PlanLeadF = true;
                return true;
            }
    }
    return false;
}

bool PlanFinesseAfterRhoShowsOut()
{
    const bool found = ChooseFirstSuit([](i32 s) {
        const i32 top = OwnRank(s, 1);
        return HasMasterCard() && (PartnerHoldsAtLeast(s, 3) || (IsSuit(TrumpSuitNow()) && PartnerRankChecked(TrumpSuitNow(), 1) != 0)) && RhoOutOfSuit() &&
               !LhoOutOfSuit() && PartnerRankChecked(s, 1) + 2 == top && OwnHoldsAtLeast(s, 2) && PartnerHoldsAtLeast(s, 2) && RankStillOut(top - 1);
    }, ScanSuits::SideOnly);
    if (found) {
        LeadPlan.DeclSuit = ChosenSuit;
        LeadPlan.DeclSeat = CurSeat;
        PlanSuits[0] = ChosenSuit;
        PlanActiveF = true;
    }
    return found;
}

bool FindPartnerAceLongSuitTenJack()
{
    const bool found = ChooseFirstSuit([](i32 s) {
        return NothingPlayedInSuit(s) && DealtCountOf(s) <= 1 && (OwnRank(s, 1) == kTen || OwnRank(s, 1) == kJack) && PartnerRankChecked(s, 1) == kAce &&
               PartnerHoldsAtLeast(s, 5) && (PartnerRankChecked(s, 2) == kTen || PartnerRankChecked(s, 2) == kJack);
    }, ScanSuits::SideOnly, ScanCursor::Stays);
    if (found) PlanLeadF = true;
    return found;
}

bool PlanSuitForContractCount()
{
    if (!IsSuit(ChosenSuit) || !IsSuit(TrumpSuitNow())) return false;
    CursorScope keep(CurSuit, CurCardIdx);
    CurSuit = ChosenSuit;
    SetCardIdxToSuitLen();
    const i32 l = CurCardIdx;
    const i32 m = 13 - PlayedCountOf(ChosenSuit) - l;
    CurSuit = TrumpSuitNow();
    const i32 trumps = IsDeclarer() ? BidSeatTrumpLen() : DummyTrumpLen();
    bool ok = false;
    if (m == 1) ok = MakesContractWith(trumps + l);
    else if (m == 2) ok = PartnerTopTwoAreWinners() && MakesContractWith(trumps + l);
    if (!ok) return false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclMark = true;
    return true;
}

bool PlanShortSuitOneWinner()
{
    const i32 saved = ChosenSuit;
    const bool found = FindShortSuitOneWinner();
    if (found) {
        const i32 f = ChosenSuit;
        PlanLeadF = true;
        AltPlanSeatSuit = {CurPartner(), f};
        LeadPlan.DeclSeat = CurSeat;
        LeadPlan.DeclSuit = f;
        LeadPlan.DeclMark = PartnerTopIsWinner(true);
    }
    ChosenSuit = saved;
    return found;
}

bool PlanAceDoubletonPartnerFive()
{
    const bool found = ChooseFirstSuit([](i32 s) {
        return NothingPlayedInSuit(s) && HoldsExactly(CurSeat, s, 2) && OwnRank(s, 1) == kAce && OwnRank(s, 2) <= kQueen &&
               HoldsExactly(CurPartner(), s, 5) && PartnerRankChecked(s, 1) < kJack;
    }, ScanSuits::SideOnly, ScanCursor::Stays);
    if (found) {
        PlanLeadF = false;
        LeadPlan.DeclSuit = ChosenSuit;
        LeadPlan.DeclSeat = CurSeat;
    }
    return found;
}

bool FindFinesseSuitPartnerAce()
{
    const bool found = ChooseFirstSuit([](i32 s) {
        if (CombinedSuitLen() < 10 || PartnerRankChecked(s, 1) != kAce || !RankStillOut(kKing)) return false;
        const bool fresh = NothingPlayedInSuit(s) && (PartnerRankChecked(s, 2) >= kJack || (PartnerRankChecked(s, 2) == kTen && OwnRank(s, 1) >= kTen));
        return fresh || (PlayedCountOf(s) >= 3 && RhoOutOfSuit());
    }, ScanSuits::SideOnly);
    if (found) FinesseSuit = ChosenSuit;
    return found;
}

bool PlanAceSecondPartnerShort()
{
    const bool found = ChooseFirstSuit([](i32 s) {
        return PartnerRankChecked(s, 1) != 0 && !PartnerHoldsAtLeast(s, 3) && OwnRank(s, 1) == kAce && OwnRank(s, 2) < kQueen &&
               ((HoldsExactly(CurPartner(), s, 2) && PlayedCountOf(s) < 3) || PlayedCountOf(s) == 4);
    }, ScanSuits::SideOnly);
    if (found) {
        LeadPlan.DeclSeat = CurSeat;
        LeadPlan.DeclSuit = ChosenSuit;
        LeadPlan.DeclMark = true;
        PlanSuits[0] = ChosenSuit;
        PlanActiveF = true;
    }
    return found;
}

bool PlanTwoHonourSuits()
{
    for (i32 x = 1; x <= 4; ++x) {
        if (TrumpSuitIs(x) || !NothingPlayedInSuit(x) || DealtCountOf(x) != 2 || DealtRankOf(x, 2) < kJack || !PartnerHoldsAtLeast(x, 3) ||
            PartnerRankChecked(x, 2) < kJack || PartnerRankChecked(x, 3) >= kTen)
            continue;
        for (i32 y = 1; y <= 4; ++y) {
            if (y == x || TrumpSuitIs(y) || !NothingPlayedInSuit(y) || !HoldsExactly(CurPartner(), y, 3) || PartnerRankChecked(y, 1) != kKing ||
                PartnerRankChecked(y, 3) != kJack || DealtCountOf(y) != 3)
                continue;
            // The dealt hand's top two cards in the second suit are the ace and
            // the queen: the tenace over partner's king-jack.
            if (DealtRankOf(y, 1) != kAce || DealtRankOf(y, 2) != kQueen) continue;
            ChosenSuit = x;
            PlanSuits[0] = y;
            LeadPlan.DeclSuit = x;
            LeadPlan.DeclSeat = CurSeat;
            return true;
        }
    }
    return false;
}

bool ChosenSuitHonoursFiveFit()
{
    if (!IsSuit(ChosenSuit)) return false;
    CursorScope keep(CurSuit);
    CurSuit = ChosenSuit;
    if (!SideDealtTopHonours(ChosenSuit, false) || CombinedSuitLen() != 5 || !NothingPlayedInSuit(ChosenSuit)) return false;
    LeadPlan.DeclSuit = 0;
    LeadPlan.DeclSeat = 0;
    return true;
}

bool PlanSuitRuffOppositeShort()
{
    const i32 t = TrumpSuitNow();
    const bool found = ChooseFirstSuit([t](i32 s) {
        if (!NothingPlayedInSuit(s) || !RankAccountedFor(kAce) || !RankAccountedFor(kKing) || CombinedSuitLen() != 6 || !IsSuit(t))
            return false;
        const bool mineLong = OwnHoldsAtLeast(s, 4) && OwnRank(s, 3) < kJack && !PartnerHoldsAtLeast(s, 3) && PartnerHoldsAtLeast(t, 2) &&
                              !LhoOutOfTrumps() && OppOutOfSuitOf(t);
        const bool partnersLong = PartnerHoldsAtLeast(s, 4) && PartnerRankChecked(s, 3) < kJack && !OwnHoldsAtLeast(s, 3) && OwnHoldsAtLeast(t, 2) && LhoOutOfTrumps();
        return mineLong || partnersLong;
    }, ScanSuits::SideOnly);
    if (found) {
        PlanHoldF = false;
        PlanSuits[0] = ChosenSuit;
        DevSuit = ChosenSuit;
    }
    return found;
}

bool PlanSuitRunsForContract()
{
    const i32 q = PlanSuits[0], t = TrumpSuitNow();
    if (!IsSuit(q) || OwnRank(q, 1) == 0) return false;
    CursorScope keep(CurSuit);
    CurSuit = q;
    if (PlayedCount(false) + SideSuitLen() != 13) return false;
    i32 n = BidSeatCurSuitLen();
    if (IsSuit(t)) {
        CurSuit = t;
        if (HasMasterCard()) {
            n += HasTwoTopWinners() ? 2 : 1;
            if (HasThreeTopWinners()) ++n;
        }
    }
    return MakesContractWith(n);
}

bool PlanSuitPartnerVoidLastOut()
{
    const i32 q = PlanSuits[0];
    if (!IsSuit(q) || TrumpSuitIs(q) || PartnerRankChecked(q, 1) != 0) return false;
    CursorScope keep(CurSuit);
    CurSuit = q;
    if (PlayedCount(false) + SideSuitLen() != 12) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (TrumpSuitIs(s)) continue;
        CurSuit = s;
        if (PlayedCountOf(s) < 8 && !OwnHoldsAtLeast(s, 2) && HoldsExactly(CurPartner(), s, 1) && !SideHasMasterCard()) return false;
    }
    ChosenSuit = q;
    return true;
}

bool KingJackTenaceOneHand() { return IsSuit(CurSuit) && KingJackIn(CurSuit); }

bool FindTwoKingJackSuits()
{
    CursorScope keep(CurSuit);
    bool found = false;
    for (i32 x = 1; x <= 4; ++x) {
        if (!KingJackSuit(x)) continue;
        const i32 m = CombinedSuitLen();
        const bool mineLonger = PartnerShorterInSuit();
        for (i32 y = 1; y <= 4; ++y) {
            if (y == x || !KingJackSuit(y) || CombinedSuitLen() == m) continue;
            if (!((PartnerShorterInSuit() && !mineLonger) || (PartnerMatchesLength() && mineLonger))) continue;
            const i32 best = CombinedSuitLenOf(y) > m ? y : x;
            PlanSuits[0] = best;
            ChosenSuit = best;
            found = true;
            break;
        }
    }
    return found;
}

bool HoldPlanForPartnerRuff()
{
    const i32 q = PlanSuits[0];
    if (q < 1 || TrumpSuitIs(q) || ContractLevel() < 6 || TrickMargin < 1 || !PlanActiveF || OwnRank(q, 1) == 0 ||
        !IsSuit(TrumpSuitNow()) || PartnerRankChecked(TrumpSuitNow(), 1) == 0 || PartnerRankChecked(q, 1) != 0 || TrumpsAllAccounted())
        return false;
    PlanHoldF = true;
    return true;
}

bool PlanLongSuitWithTops()
{
    const bool found = ChooseFirstSuit([](i32 s) {
        return !PartnerHoldsAtLeast(s, 3) && (PartnerRankChecked(s, 2) == kKing || OwnRank(s, 2) == kKing || (PartnerRankChecked(s, 1) >= kKing && OwnRank(s, 1) >= kKing)) &&
               !IsCurSuitSideLong() && CombinedSuitLen() >= 7;
    }, ScanSuits::SideOnly);
    if (found) {
        PlanSuits[0] = ChosenSuit;
        PlanActiveF = true;
        LeadPlan.DeclSeat = CurSeat;
        LeadPlan.DeclSuit = ChosenSuit;
    }
    return found;
}

bool PlanPartnerSingletonEntry()
{
    if (!LastVoidPartnerSingleton()) return false;
    const i32 v = ChosenSuit;
    if (!IsSuit(v) || PartnerRankChecked(v, 1) >= kJack) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (TrumpSuitIs(s) || !HoldsExactly(CurPartner(), s, 1) || PartnerRankChecked(s, 1) < kKing || !OwnHoldsAtLeast(s, 2) || OwnRank(s, 1) < kKing ||
            !IsSuit(TrumpSuitNow()) || OwnRank(TrumpSuitNow(), 1) == 0)
            continue;
        ChosenSuit = s;
        LeadPlan.DeclSuit = v;
        LeadPlan.DeclSeat = CurPartner();
        return true;
    }
    return false;
}

bool OneSuiterDrawTrumps()
{
    if (!IsSeat(CurSeat) || !IsSuit(TrumpSuitNow())) return false;
    CursorScope keep(CurSeat, CurSuit);
    for (i32 seat : {CurSeat, PartnerOf(CurSeat)}) {
        CurSeat = seat;
        ChosenSuit = 0;
        i32 count = 0;
        for (i32 s = 1; s <= 4; ++s)
            if (s != TrumpSuitNow() && OwnRank(s, 1) != 0) {
                ChosenSuit = s;
                ++count;
            }
        if (count != 1) continue;
        CurSuit = ChosenSuit;
        if (IsChosenSuitSideLong() && SideHasMasterCard() && PlayedCount(false) + SideSuitLen() >= 11 &&
            (HasTwoTopWinners() || PartnerTopTwoAreWinners() || (HasMasterCard() && PartnerTopIsWinner(false)))) {
            PlanSuits[0] = TrumpSuitNow();
            return true;
        }
    }
    return false;
}

bool PlanFitSuitAndFinesse()
{
    CursorScope keep(CurSuit);
    i32 x = 0;
    for (i32 s = 1; s <= 4 && x == 0; ++s) {
        if (TrumpSuitIs(s)) continue;
        CurSuit = s;
        if (CombinedSuitLen() >= 8 && !IsCurSuitSideLong() && SideDealtTopHonours(s, true)) x = s;
    }
    if (x == 0) return false;
    ChosenSuit = x;
    PlanSuits[0] = x;
    PlanActiveF = true;
    for (i32 y = 1; y <= 4; ++y) {
        if (TrumpSuitIs(y)) continue;
        CurSuit = y;
        const i32 top = OwnRank(y, 1);
        if (HasMasterCard() && OwnRank(y, 2) + 2 == top && HoldsExactly(CurPartner(), y, 2) && RankStillOut(top - 1)) {
            MarkSuitForLastLeader();
            return true;
        }
    }
    return false;
}

bool PlanKingTenOverPartnerJack()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (TrumpSuitIs(s)) continue;
        CurSuit = s;
        if (OwnRank(s, 2) == kKing && OwnRank(s, 3) == kTen && PartnerRankChecked(s, 1) == kJack && PartnerRankChecked(s, 3) == kEight && RankStillOut(kQueen)) {
            LeadPlan.DeclSuit = s;
            LeadPlan.DeclSeat = CurPartner();
            LdToPartnerF = true;
            return true;
        }
    }
    return false;
}

bool PlanFitSuitOppAce()
{
    const bool found = ChooseFirstSuit([](i32 s) {
        return CombinedSuitLen() >= 8 && !IsCurSuitSideLong() && RankStillOut(kAce) &&
               (PartnerRankChecked(s, 2) >= kQueen || OwnRank(s, 2) >= kQueen || (PartnerRankChecked(s, 1) >= kQueen && OwnRank(s, 1) >= kQueen));
    }, ScanSuits::SideOnly);
    if (found) PlanSuits[0] = ChosenSuit;
    return found;
}

} // namespace kestrix
