// The end of the ruff-or-discard rules: the default ruff with the lowest
// trump, the raises that keep control, stay above partner's trumps or serve
// a plan, the ruff taken back when it cannot beat a ruff already made, and
// the closing steps when nothing is decided (a low ruff for a defender with
// one side suit, a discard, or the low-card rules).
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/second_trump_beats_opps.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_services.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/second_hand/entries.h"

namespace kestrix {

namespace {

struct LowestRuff {
    bool Defending = false;
    bool TAA = false;
    i32 Partner = 0, Dummy = 0, T = 0, Led = 0;

    bool Declaring() const { return !Defending; }
    bool TrumpsLed() const { return Led == T; }
    bool Pos(i32 a, i32 b = 0) const { return TrickPos == a || TrickPos == b; }
    i32 Len() const { return LowestSlotOf(CurSeat, T); }
    i32 LowTrump() const { return OwnRank(T, Len()); }
    bool OnTrumps() const { return CurSuit == T; }
};

LowestRuff L;

bool EquivalentTrumps(i32 a, i32 b)
{
    return a > b ? AreRanksEquivalentIn(a, b, L.T) : AreRanksEquivalentIn(b, a, L.T);
}

// ---- Raising the ruff ----

bool TopToStayAbovePartner()
{
    if (!(L.Declaring() && !L.TAA && IsTrumpSideLongSuit() && PlayedCountOf(L.Led) >= 10)) return false;
    if (!PartnerTrumpAboveOwnTop() && !DropPartnerSafePlayPlan()) return false;
    CurCardIdx = 1;
    return true;
}

bool RaiseOverPartnersTrump()
{
    if (Prefs.Advanced && !RuffPlanF && WinningCard.Suit != L.T && ContractLevelLetter() < '6' && RuffOrDrawTrumps()) {
        RaiseRuffOverPartnerTrump();
        return true;
    }
    CurSuit = L.T;
    return false;
}

bool FollowUpPlanStands()
{
    const i32 plan = LeadPlan.DeclSuit;
    return IsSuit(plan) && plan != L.T && L.TAA && TrickMargin == 0 && ContractLevelLetter() < '6' &&
           RankOf(CurSeat, plan, 1) == kAce && HoldsAtLeast(CurSeat, plan, 2) && PlayedCountOf(plan) < 5 &&
           FollowUpLead.Suit == plan && FollowUpLead.Seat == LeadPlan.DeclSeat;
}

// The second-lowest trump ruffs under partner's trumps, and the ruff is
// planned in the suit chosen before.
bool SecondLowestForRuffPlan(bool& Done, i32 planSuit)
{
    if (!(L.OnTrumps() && WinningCard.Suit != L.T && !L.TrumpsLed() && L.Declaring() &&
          !HoldsAtLeast(CurSeat, L.Led, 1) && PartnerTopIsWinner(false) &&
          (L.TAA || (OppsHoldTrumpCount(1) && OwnRank(L.T, 3) != 0)) && OwnRank(L.T, 2) != 0 && !(L.Pos(2) && CurSeat == L.Dummy) &&
          OwnRank(L.T, L.Len() - 1) < RankOf(L.Partner, L.T, 1) && L.LowTrump() < RankOf(L.Partner, L.T, 2)))
        return false;
    if (!FindPartnerEntry(false) || FollowUpPlanStands()) return false;
    CurSuit = L.T;
    CurCardIdx = BidSeatCurSuitLen() - 1;
    PlanSuits[0] = planSuit;
    PlanActiveF = true;
    LeadPlan.DeclSuit = L.T;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = false;
    PlanRecFlag = true;
    UpdateTrickWinner();
    Done = true;
    return true;
}

bool TopForLongSuitDefeat()
{
    const bool noTrumpOnTrick = CurrentTrick[1].Suit != L.T && WinningCard.Suit != L.T;
    return L.Declaring() && L.OnTrumps() &&
           (HoldsAtLeast(L.Partner, L.Led, 1) || RankOf(L.Partner, L.T, 1) == 0) && L.Pos(2, 3) && SolidTrumps &&
           OwnRank(L.T, 1) >= kJack && noTrumpOnTrick && PlayedCountOf(L.Led) >= 9 && SideTrumpLen >= 9 &&
           (OppsDefeatWith(1, false) || (OppsDefeatWith(2, false) && FindSharedSuitLackingMaster(false)));
}

bool TopBesideUnplayedSuit()
{
    return !L.TAA && L.Pos(2, 3) && L.Declaring() && L.OnTrumps() && !L.TrumpsLed() && SolidTrumps &&
           SideTrumpLen >= 9 && (PlayedCountOf(L.Led) >= 8 || OppOutOfSuitOf(L.Led)) && !LhoOutOfTrumps() &&
           FindUnplayedSuitNotMaster();
}

bool TopInSlam()
{
    return !L.TAA && ContractLevelLetter() >= '6' && SideTrumpHonourCount() == 5 && L.Pos(2, 3) && L.Declaring() && L.OnTrumps() &&
           !L.TrumpsLed() && SolidTrumps && SideTrumpLen >= 9 && PlayedCountOf(L.Led) >= 8 && !LhoOutOfTrumps();
}

bool SecondLowestBesidePartnersEqual()
{
    return L.Declaring() && L.OnTrumps() && !L.TAA && !Prefs.Basic && !RuffPlanF && WinningCard.Suit != L.T &&
           !SolidTrumps && IsTrumpSideLongSuit() && HasMasterCard() && RankOf(L.Partner, L.T, 1) >= kJack &&
           RankOf(L.Partner, L.T, 2) <= kTen && OwnRank(L.T, 2) >= kJack && L.LowTrump() < RankOf(L.Partner, L.T, 2) &&
           EquivalentTrumps(OwnRank(L.T, 2), RankOf(L.Partner, L.T, 2)) && OppTopTrumpJackPlus();
}

bool TopWithRuffPlanAndSuitOurs()
{
    if (!(L.Declaring() && L.OnTrumps() && !L.TAA && RuffPlanF && WinningCard.Suit != L.T && !L.TrumpsLed() &&
          IsOneOfTopFiveOut(L.T) && SecondTrumpBeatsOpps()))
        return false;
    const i32 out = 13 - PlayedCountOf(L.T) - SideSuitLenOf(L.T);
    return EquivalentTrumps(OwnRank(L.T, 1), OwnRank(L.T, out)) && SideSuitLenOf(L.Led) + PlayedCountOf(L.Led) == 13;
}

bool TopInShortWeakSuit()
{
    return L.Declaring() && L.OnTrumps() && !L.TAA && WinningCard.Suit != L.T && !L.TrumpsLed() && L.Led == ShortWeakSuit &&
           OwnRank(L.T, 1) >= kJack && OwnRank(L.T, 2) <= kEight && SideTrumpHonourCount() == 5 &&
           ContractLevelLetter() < '6' && SideTrumpLen == 8;
}

bool TopFourthBesidePlanSuit()
{
    const i32 plan = PlanSuits[0];
    return L.Declaring() && L.Pos(4) && L.OnTrumps() && !L.TAA && WinningCard.Suit != L.T && !L.TrumpsLed() &&
           SolidTrumps && IsTrumpSideLongSuit() && HasMasterCard() && HasTwoTopWinners() && HasThreeTopWinners() &&
           !OppOutOfCurSuit() && SideTrumpHonourCount() >= 4 && RankOf(L.Partner, L.T, 1) >= kTen && RankOf(L.Partner, L.T, 2) != 0 &&
           L.LowTrump() < RankOf(L.Partner, L.T, 1) && IsSuit(plan) && !HoldsAtLeast(CurSeat, plan, 1) && PartnerHoldsMasterIn(plan);
}

bool TopInSixAgainstOpeningSuit()
{
    if (!(L.Declaring() && ContractLevelLetter() == '6' && L.OnTrumps() && PlayedCountOf(L.T) == 0 &&
          SideTrumpHonourCount() == 4 && TrickMargin > 0 && PlanSuits[0] == OpeningLd.Suit && L.Len() <= 3 &&
          OwnRank(L.T, 1) >= kQueen && !RankAccountedForInSuit(L.T, kAce) && EitherHandTrumpsAndOneSideSuit()))
        return false;
    const i32 chosen = ChosenSuit;
    i32 other = 0;
    return PartnerTrumpsAndOneSuit(other) && other == chosen && HasMasterIn(chosen);
}

bool TopFourthWithLongTrumps()
{
    if (!(L.Declaring() && L.Pos(4) && L.OnTrumps() && PlayedCountOf(L.T) == 0 && WinningCard.Suit != L.T && !L.TAA &&
          !PartnerWinningIn(L) && !L.TrumpsLed() && HoldsExactly(L.Partner, L.T, 3) && L.LowTrump() < RankOf(L.Partner, L.T, 1) &&
          OwnRank(L.T, L.Len() - 1) < RankOf(L.Partner, L.T, 2) && SideTrumpHonourCount() == 5 && BidHand[L.T][6].Rank != 0 &&
          ContractLevelLetter() < '6' && SideTrumpLen >= 10 && EitherHandTrumpsAndOneSideSuit()))
        return false;
    const i32 c = ChosenSuit;
    return PlayedCountOf(c) == 0 && SideDealtTopHonours(c, true) && !SideDealtTopHonours(c, false) &&
           CountSideNinesUp(c) >= 5 && OppsDefeatWith(1, false);
}

bool SecondLowestForDummysLongSuit()
{
    const i32 ls = DummyShape.LongSuit;
    if (!(Prefs.Advanced && SolidTrumps && L.OnTrumps() && L.Partner == L.Dummy && HasMasterCard() &&
          RankOf(L.Partner, L.T, 1) >= kJack && RankOf(L.Partner, L.T, 2) <= kTen && OwnRank(L.T, 3) >= kTen &&
          L.LowTrump() < RankOf(L.Partner, L.T, 2) && IsSuit(ls) && ls != L.T &&
          !L.TAA && !L.TrumpsLed() && PlayedCountOf(L.T) == 0 && HasTrumpsAndOneSideSuit(true) && ChosenSuit == ls))
        return false;
    return HoldsExactly(CurSeat, ls, 3) && RankOf(CurSeat, ls, 2) == kKing &&
           RankOf(CurSeat, ls, 3) < RankOf(L.Partner, ls, 1) && CombinedSuitLenOf(ls) >= 9 && PlayedCountOf(ls) == 0;
}

bool TopWhenPartnerOnlyTrumps()
{
    if (!(L.Pos(3, 4) && L.Declaring() && ContractLevelLetter() < '6' && L.OnTrumps() && SideTrumpHonourCount() < 4 &&
          TrickMargin > 0 && PlanSuits[0] != OpeningLd.Suit && EitherHandTrumpsAndOneSideSuit()))
        return false;
    return !HasMasterIn(ChosenSuit) && HoldsOnlyTrumps(true) && IsOneOfTopFiveOut(L.T);
}

// The first raise that holds sets the trump; none keeps the one chosen.
void RaiseTheRuff()
{
    if (TopForLongSuitDefeat() || TopBesideUnplayedSuit() || TopInSlam()) {
        CurCardIdx = 1;
    } else if (SecondLowestBesidePartnersEqual()) {
        CurCardIdx = BidSeatTrumpLen() - 1;
    } else if (TopWithRuffPlanAndSuitOurs() || TopInShortWeakSuit() || TopFourthBesidePlanSuit() ||
               TopInSixAgainstOpeningSuit() || TopFourthWithLongTrumps()) {
        CurCardIdx = 1;
    } else if (SecondLowestForDummysLongSuit()) {
        CurCardIdx = BidSeatTrumpLen() - 1;
        PlanSuits[0] = L.T;
        PlanActiveF = true;
        RuffPlanF = true;
        LeadPlan.DeclSuit = L.T;
        LeadPlan.DeclSeat = CurSeat;
        LeadPlan.DeclMark = false;
    } else if (TopWhenPartnerOnlyTrumps()) {
        CurCardIdx = 1;
    }
}

} // namespace

void LowestTrumpRuffRules(bool& Done)
{
    if (!IsSeat(CurSeat) || !IsSuit(DealState.TrumpSuit)) return;
    L = LowestRuff{};
    L.Defending = BidSeatIsDefender();
    L.TAA = TrumpsAllAccounted();
    L.Partner = PartnerOf(CurSeat);
    L.Dummy = DummySeat();
    L.T = DealState.TrumpSuit;
    L.Led = CurrentTrick[1].Suit;
    CurSuit = L.T;
    const i32 lowest = L.Len();
    if (lowest == 0) {
        TrumpTryClosingRules(Done);
        return;
    }
    CurCardIdx = lowest;
    Done = true;
    const bool ruffedBefore = IsSuit(L.Led) && RuffedBy(CurSeat, L.Led);
    MarkRuffedLedSuit();

    if (TopToStayAbovePartner()) CurSuit = L.T;
    else RaiseOverPartnersTrump();
    // The plan names the suit the ruff-or-draw choice picked; without that
    // choice, the suit the earlier tests left in ChosenSuit.
    const i32 planSuit = ChosenSuit;
    if (SecondLowestForRuffPlan(Done, planSuit)) return;

    CurSuit = L.T;
    if (WinningCard.Suit == L.T && OwnRank(L.T, CurCardIdx) < WinningCard.Rank && !HoldsOnlyTrumps(false)) {
        Done = false;
        if (IsSuit(L.Led)) RuffedBy(CurSeat, L.Led) = ruffedBefore;
        TrumpTryClosingRules(Done);
        return;
    }
    RaiseTheRuff();
    // The card is a trump whatever suit the raises' tests left behind.
    CurSuit = L.T;
    UpdateTrickWinner();
    if (L.Declaring() && L.Pos(4) && !L.TrumpsLed() && WinningCard.Seat == CurSeat && WinningCard.Suit == L.T &&
        PlanLeadF)
        PlanLeadF = false;
}

void TrumpTryClosingRules(bool& Done)
{
    if (!IsSeat(CurSeat)) return;
    const i32 t = DealState.TrumpSuit;
    if (!Done && BidSeatIsDefender() && !HoldsAtLeast(CurSeat, WinningCard.Suit, 1) && WinningCard.Suit != t &&
        IsSuit(CurSuit) && !LowWinnerFoundF && SuitContract && OnlySideSuitLeft(false)) {
        CurSuit = t;
        CurCardIdx = ChooseLowestCard(true);
        SetWinningCard();
        Done = true;
        return;
    }
    if (IsSuit(CurSuit) && !Done && (!SuitContract || !LowWinnerFoundF)) {
        if (SuitContract && !LowWinnerFoundF && OnlySideSuitLeft(false)) {
            CurSuit = ChosenSuit;
            CurCardIdx = ChooseLowestCard(true);
            Done = true;
            return;
        }
        if (SuitContract && ChooseDiscard()) {
            CurSuit = ChosenSuit;
            CurCardIdx = ChosenCardIdx;
            Done = true;
            return;
        }
        LowCardOrDiscardRules(Done);
        return;
    }
    if (!Done) LowCardOrDiscardRules(Done);
}

} // namespace kestrix
