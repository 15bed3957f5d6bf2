// Small suit finders, plans and tests of the mid-play lead rules.
#include "play/suit_leads/mid_play_small_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_scan.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_state.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

bool PartnerHoldsTrump() { return SuitContract && HoldsAtLeast(CurPartner(), DealState.TrumpSuit, 1); }

} // namespace

bool FindAKJSuitPartnerShort()
{
    if (!IsSeat(CurSeat)) return false;
    const bool found = ChooseFirstSuit(
        [](i32 s) {
            return OwnRank(s, 2) == kKing && OwnRank(s, 3) == kJack && OwnHoldsAtLeast(s, 4) &&
                   !PartnerHoldsAtLeast(s, 3) && NothingPlayedInSuit(s);
        },
        ScanSuits::SideOnly);
    if (!found) return false;
    ChosenCardIdx = 1;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    PlanHoldF = false;
    return true;
}

bool FindPartnerAJFinesseSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const bool found = ChooseFirstSuit([](i32 s) {
        return CurPartnerRank(s, 1) == kAce && CurPartnerRank(s, 2) == kJack && OwnHoldsAtLeast(s, 2) &&
               RankStillOut(kKing) && RankStillOut(kQueen) && !PlayedAtLeast(s, 3) && CombinedSuitLen() < 6;
    });
    if (found) FinesseSuit = ChosenSuit;
    return found;
}

bool DummySingletonMasterPlan()
{
    if (!IsSeat(CurSeat)) return false;
    i32 s = 0;
    {
        // The dummy's finder leaves CurSuit on the suit it finds; this test
        // reads the suit and puts the cursor back.
        CursorScope keep(CurSuit);
        if (!FindDummySingletonMaster()) return false;
        s = CurSuit;
    }
    if (!NothingPlayedInSuit(s) || !OwnHoldsAtLeast(s, 3) || OwnRank(s, 2) >= kQueen) return false;
    ChosenSuit = s;
    SetDeclarerLeadPlan(CurSeat, s, true);
    PlanHoldF = false;
    PlanSuits[0] = s;
    return true;
}

bool PartnerKingLongSuitPlan()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 s = FirstSuitPassing(
        [](i32 t) {
            return !OwnHoldsAtLeast(t, 1) && CurPartnerRank(t, 1) == kKing && CurPartnerRank(t, 4) == kNine &&
                   PartnerHoldsAtLeast(t, 5) && PlayedRankOf(t, 1) <= kJack;
        },
        ScanSuits::SideOnly);
    if (s == 0) return false;
    SetDeclarerLeadPlan(CurPartner(), s, LeadPlan.DeclMark);
    PlanHoldF = false;
    PlanSuits[0] = s;
    PlanActiveF = true;
    return true;
}

bool FindShortHonourSuitNoMaster()
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit(
        [](i32 s) {
            return !PlayedAtLeast(s, 2) && OwnRank(s, 1) >= kQueen && !OwnHoldsAtLeast(s, 3) &&
                   CurPartnerRank(s, 1) >= kQueen && !SideHasMasterCard();
        },
        ScanSuits::SideOnly);
}

bool FindUntouchedSuitMissingHonours()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 skip = ChosenSuit;
    return ChooseFirstSuit(
        [skip](i32 s) {
            return s != skip && OwnHoldsAtLeast(s, 2) && PartnerHoldsAtLeast(s, 2) && NothingPlayedInSuit(s) &&
                   RankStillOut(kAce) && RankStillOut(kKing) && CombinedSuitLen() > 5;
        },
        ScanSuits::SideOnly);
}

bool FindPartnerRuffSuitSingleTrump()
{
    if (!IsSeat(CurSeat) || !SuitContract) return false;
    const i32 t = DealState.TrumpSuit;
    if (!HoldsExactly(CurPartner(), t, 1) || CurPartnerRank(t, 1) >= kTen) return false;
    return ChooseFirstSuit([](i32 s) {
        return OwnHoldsAtLeast(s, 2) && !PlayedAtLeast(s, 9) && !IsCurSuitSideLong() && !HasTwoTopWinners() &&
               !PartnerHoldsAtLeast(s, 1) && !OppOutOfCurSuit();
    });
}

bool FindShortTopSuitTrumpsLong()
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit([](i32 s) {
        return OwnRank(s, 1) >= kTen && !OwnHoldsAtLeast(s, 3) && IsTrumpSideLongSuit() && PartnerMatchesLength() &&
               !SideHasMasterCard() && IsCurSuitSideLong();
    });
}

bool FindLongSuitOppsOutPartnerVoid()
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit([](i32 s) {
        if (!OwnHoldsAtLeast(s, 5) || PartnerHoldsAtLeast(s, 1) || !PartnerHoldsTrump()) return false;
        const i32 accounted = PlayedCount(false) + SideSuitLen();
        return accounted == 13 || (accounted == 12 && HasMasterCard());
    });
}

bool PartnerAJTInTrumps()
{
    return FindPartnerAJTSuit() && SuitContract && ChosenSuit == DealState.TrumpSuit;
}

bool SuitIsPartnerVoidShortWeak(i32 suit)
{
    const i32 entry = ChosenSuit;
    // Every test as the rules read it: the last one asks partner for a card
    // of the suit it was just found void in, so the answer is always no.
    if (FindSideSuitPartnerVoid() && ChosenSuit == suit && suit == ShortWeakSuit && !HasMasterIn(suit) &&
        PartnerHoldsAtLeast(suit, 1))
        return true;
    ChosenSuit = entry;
    return false;
}

bool RhoWinsDefeatThreat()
{
    if (!IsSeat(CurSeat) || !AdvancedLevel() || CardsPlayedByCurSeat() != 4 || !BelowSlamContract() ||
        !IsDeclarer())
        return false;
    if (SuitContract && PlayedAtLeast(DealState.TrumpSuit, 1)) return false;
    if (DummyShape.HCP + HCP < 27 || !OppsDefeatWith(1, false)) return false;
    const i32 rho = RhoOf(CurSeat);
    if (LastTrick[1].Seat != rho) return false;
    for (i32 t = 1; t <= 3; ++t)
        if (AllTricks.Winner[t] != rho) return false;
    return PlayedRankOf(OpeningLd.Suit, 4) == kJack && RhoIsPassedHand();
}

void LdToPartnerTwoSuiter(bool& Done)
{
    if (!IsSeat(CurSeat)) return;
    i32 first = 0, second = 0;
    const i32 leader = CurSeat;
    CurSeat = CurPartner();
    const bool twoSuits = FindTwoSuitsHeld(first, second);
    // Back to the seat the dispatcher saved; without one, to the seat that
    // came in, so that no turn is left on partner or on no seat at all.
    CurSeat = IsSeat(SavedSeat) ? SavedSeat : leader;
    // The caller calls this only when partner holds trumps and one side
    // suit; should partner hold more, nothing is chosen.
    if (!twoSuits) {
        CurSuit = LeadCard.Suit;
        return;
    }
    CurSuit = TrumpSuitIs(first) ? second : first;
    const i32 s = CurSuit, top = CurPartnerRank(s, 1);
    if (HoldsExactly(CurSeat, s, 1) && PartnerTopIsWinner(false) && CurPartnerRank(s, 2) == top - 1 &&
        (HoldsExactly(CurPartner(), s, 2) || IsCurSuitSideLong() || IsSolidMidFitSuit())) {
        ChosenSuit = s;
        ChooseTopCd(Done);
        return;
    }
    CurSuit = LeadCard.Suit;
}

} // namespace kestrix
