// The closing group of dummy's extra third-hand rules. An entry test chooses
// between dummy's second card of the suit led (when it sits just below the
// cards already played and the declarer can take no entry elsewhere) and a
// long branch: losing singletons to shed, top cards to cash or unblock, the
// slam plans' trump plays, and the ruffs and discards of a void dummy. A step
// that acts ends the chain; when none acts nothing is decided.
#include "play/third_hand/third_hand_extra_ducks_and_entries.h"

#include <initializer_list>

#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/following_plans.h"
#include "play/predicates/following_predicates.h"
#include "play/predicates/following_reads.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/second_card_below_played_run.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/third_fourth_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/predicates/trump_tests.h"
#include "play/second_hand/entries.h"
#include "play/third_hand/dummy_third_hand.h"
#include "play/third_hand/small_suit_and_trump_tests.h"
#include "play/third_hand/third_hand_extra_groups.h"
#include "play/third_hand/third_hand_reads.h"

namespace kestrix {

namespace {

using F = ThirdHandExtraFacts;
using namespace third_extra;

bool VoidInLed(const F& f) { return D(f.LedSuit, 1) == 0; }
bool VoidInCur() { return D(CurSuit, 1) == 0; }
bool DeclVoidInCur(const F& f) { return P(f, CurSuit, 1) == 0; }
bool SuitUncounted(const F& f) { return SuitContract && !f.TrumpsCounted; }
bool SuitCounted(const F& f) { return SuitContract && f.TrumpsCounted; }
// The winning card is not a trump, or the declarer holds it, or it is no
// higher than dummy's top trump.
bool TrumpCanWinOrNotNeeded(const F& f)
{
    return !WinIsTrump(f) || DeclWinning(f) || W() <= D(f.Trump, 1);
}

// Dummy can follow to the suit led, and ChosenSuit is another suit: a card
// of ChosenSuit would be a revoke.
bool HoldsLedSuitOutside(const F& f) { return !VoidInLed(f) && ChosenSuit != f.LedSuit; }

bool Top(bool& Done) { return ChooseWith(Done, PlayTopCardDone); }
bool TopTrump(bool& Done, const F& f)
{
    CurSuit = f.Trump;
    return Top(Done);
}
// Dummy's lowest card of ChosenSuit; Done only when there is one.
bool LowestInChosenSuit(bool& Done)
{
    CurSuit = ChosenSuit;
    if (ChooseLowestInCurSuit() != 0) Done = true;
    return true;
}

// ---- Entry ----

bool TakesLongBranch(const F& f)
{
    return !LowWinnerFoundF || P(f, f.LedSuit, 1) != 0 || LedIsTrump(f) ||
           (SuitContract && LhoShowedOutOfSuit() && !f.TrumpsCounted) || !SecondCardBelowPlayedRunNoEntry();
}

// The short branch gives way to the long one when dummy's master, in a suit
// the declarer is out of, is the twelfth card seen.
bool MasterIsTwelfthCardSeen(const F& f)
{
    return f.TrumpsCounted && LowWinnerFoundF && DeclVoidInCur(f) && HoldsAtLeast(CurSeat, CurSuit, 2) &&
           PartnerWinsTrick() && HasMasterCard() && PlayedPlusSideLen() == 12;
}

// ---- The long branch's first steps ----

bool ShedLosingSingleton(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !SuitContract || LedIsTrump(f) || BeatsWinnerF || OppsDefeatWith(1, false) ||
        LhoShowedOutOfSuit() || f.TrumpsCounted || !VoidInLed(f) || !DeclWinning(f) || W() < kTen)
        return false;
    i32 other = 0;
    if (!IsTrumpSideLongSuit() || Pl(f.LedSuit, 8) == 0 || PartnerTrumpsAndOneSuit(other) ||
        !FindNonAceSingletonSuit() || !IsChosenSuitLosingSingleton())
        return false;
    return LowestInChosenSuit(Done);
}

// The opponents' agreed suit, or their first bid's suit when they made no
// third bid, while the side's trumps are long and solid.
bool OppSuitWithSolidTrumps()
{
    bool oppSuit = ChosenSuit == LetterToSuit(OppAgreedSuit());
    if (!oppSuit && ChosenSuit == OppFirstBidSuit()) {
        TCallRec third = kEmptyCall;
        OppThirdBid(third);
        oppSuit = third.Strain == ' ';
    }
    return oppSuit && IsTrumpSideLongSuit() && SolidTrumps && SideTrumpLen >= 9;
}

bool ShedLosingSingletonBesidePlan(bool& Done, const F& f)
{
    const i32 plan = PlanSuits[0];
    if (!PlanActiveF || !SuitContract || ContractLevelLetter() > '5' || Pl(CurSuit, 8) == 0 || Pl(CurSuit, 11) != 0 ||
        OppsDefeatWith(1, false) || plan == 0 || plan == f.Trump || D(plan, 1) != 0 || LedIsTrump(f) ||
        f.TrumpsCounted || !FindLosingSingletonSuit() || !OppSuitWithSolidTrumps())
        return false;
    CurSuit = ChosenSuit;
    // The singleton goes only as a discard: while dummy can still follow to
    // the suit led it keeps it, and nothing is decided here.
    if (!HasMasterCardWithTrick(true) && !HoldsLedSuitOutside(f) && ChooseLowestInCurSuit() != 0) {
        Done = true;
        PlanHoldF = true;
    } else {
        CurSuit = f.LedSuit;
    }
    return true;
}

// ---- Top cards, discards and the slam plans' trump plays ----

bool TopTrumpKeepingPlanSuit(bool& Done, const F& f)
{
    const i32 plan = PlanSuits[0];
    if (!DeclWinning(f) || plan == 0 || !CurIsTrump(f) || !PlanKeepF || D(plan, 1) == 0 || P(f, plan, 1) != 0 ||
        !DeclHoldsTrump(f) || W() >= D(f.Trump, 1))
        return false;
    return Top(Done);
}

bool DiscardUnderDeclarerOppsOutOfTrumps(bool& Done, const F& f)
{
    if (BeatsWinnerF || !VoidInCur() || !DeclWinning(f) || !PartnerWinsTrick() || !SuitUncounted(f) ||
        LedIsTrump(f) || !LhoOutOfTrumps() || !OppOutOfSuitOf(f.Trump) || !ChooseDiscard())
        return false;
    return PlayChosenDone(Done);
}

bool TopWhenMasterIsTwelfthCard(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || !HasMasterCard() || (LhoShowedOutOfSuit() && !SuitCounted(f)) || PlayedPlusSideLen() != 12)
        return false;
    return Top(Done);
}

bool TopWithOneHonourOutAndNoEntry(bool& Done, const F& f)
{
    if (!NtOrCounted(f) || !LowWinnerFoundF || !DeclVoidInCur(f) || D(CurSuit, 3) < kNine ||
        !IsOneTopHonourOut(true, false) || FindPartnerEntry(true))
        return false;
    return Top(Done);
}

bool TopWhenOppsAreOut(bool& Done, const F& f)
{
    if (!NtOrCounted(f) || !LowWinnerFoundF || !DeclVoidInCur(f) || !OppsOutOfLedSuit()) return false;
    return Top(Done);
}

bool LowRuffOfSlamPlan(bool& Done, const F& f)
{
    const i32 t = f.Trump;
    if (f.TricksDone < 7 || BeatsWinnerF || !SuitContract || LeadCard.Suit != t || !PlanLeadF || WinIsTrump(f) ||
        ContractLevelLetter() != '6' || !VoidInCur() || CurIsTrump(f) || LhoShowedOutOfSuit() || f.TrumpsCounted)
        return false;
    if (!HoldsTopTrump(false) || SideTrumpLen != 8 || !SolidTrumps || !HoldsAtLeast(f.Partner, t, 2) ||
        !HoldsAtLeast(CurSeat, t, 2) || !PartnerTrumpsAndOneSuit(ChosenSuit))
        return false;
    if (LeadPlan.DeclSeat != f.Partner || LeadPlan.DeclSuit != ChosenSuit || !LeadPlan.DeclMark || !PlanActiveF)
        return false;
    CurSuit = t;
    if (ChooseLowestInCurSuit() != 0) {
        Done = true;
        PlanLeadF = false;
        LeadPlan.DeclSuit = 0;
        LeadPlan.DeclSeat = 0;
        PlanActiveF = false;
    }
    return true;
}

bool FollowUpSingleton(bool& Done, const F& f)
{
    const i32 s = FollowUpLead.Suit;
    if (!SuitUncounted(f) || SolidTrumps || ContractLevelLetter() > '5' || f.TricksDone > 5 || DeclWinning(f) || !VoidInCur() ||
        LowWinnerFoundF || CurIsTrump(f) || LhoShowedOutOfSuit())
        return false;
    if (FollowUpLead.Seat != CurSeat || s == f.Trump || !HoldsExactly(CurSeat, s, 1) || OppsDefeatWith(1, false))
        return false;
    CurSuit = s;
    return DecideCard(Done, 1);
}

bool TrumpLeadFromDummyForSlamPlan(bool& Done, const F& f)
{
    const i32 t = f.Trump;
    if (!SuitContract || SideTrumpLen != 8 || f.TricksDone > 3 || BeatsWinnerF || !VoidInCur() || CurIsTrump(f) ||
        LhoShowedOutOfSuit() || ContractLevelLetter() != '6')
        return false;
    if (Dealt(t, 3) != 0 || Dealt(t, 1) < kKing || Dealt(t, 2) < kSeven || P(f, t, 5) < kSeven) return false;
    if (PlanSuits[0] != CurSuit || !PlanActiveF || !SideDealtTopHonours(t, true) || SolidTrumps || Pl(t, 1) != 0 ||
        PlanHoldF || !FindPartnerEntry(false))
        return false;
    TopTrump(Done, f);
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclMark = true;
    return true;
}

// ---- The top trump over a high discard, and the slam discard ----

// The opponents' first bid was at the three level or higher, or a weak two.
bool OppsOpenedPreempt()
{
    TCallRec first = kEmptyCall;
    OppFirstBid(first);
    return (first.Level >= '3' && first.Level <= '7') || OppOpenedWeakTwo();
}

bool TopTrumpOverLhoHighDiscard(bool& Done, const F& f)
{
    const i32 t = f.Trump;
    if (BeatsWinnerF || !VoidInCur() || LhoShowedOutOfSuit() || !SuitUncounted(f) || !SolidTrumps ||
        SideTrumpLen != 8 || LeadCard.Suit != CurSuit || WinningCard.Suit != CurSuit || CurIsTrump(f) ||
        Pl(t, 1) != 0 || LhoOutOfTrumps() || LastTrick[4].Rank < kQueen)
        return false;
    if (LastTrick[4].Seat != LetterToSeat(LhoLetter()) || Dealt(t, 1) < kQueen || !OppFirstBidByLHO() ||
        OppFirstBidSuit() == CurSuit || !OppsOpenedPreempt())
        return false;
    return TopTrump(Done, f);
}

bool SlamDiscardBesideDeclarersMaster(bool& Done, const F& f)
{
    if (!SuitContract || ContractLevelLetter() != '6' || !DeclWinning(f) || LowWinnerFoundF || BeatsWinnerF ||
        !IsOneOfTopFiveOut(CurSuit) || !VoidInCur() || P(f, CurSuit, 1) < kTen || !f.TrumpsCounted ||
        OppsDefeatWith(1, false) || !HasMasterInOtherSideSuit(true, false) || !ChooseDiscard())
        return false;
    return PlayChosenDone(Done);
}

// ---- The only suit, the last trump out, and the ruffs of a void dummy ----

bool TopOfOnlySuitWithThreeWinners(bool& Done, const F& f)
{
    if (!NtOrCounted(f) || !HoldsOnlyOneSuit() || !LowWinnerFoundF || !HasThreeTopWinners()) return false;
    return Top(Done);
}

bool TopTrumpWithOneTrumpOut(bool& Done, const F& f)
{
    if (BeatsWinnerF || !SuitContract || CurIsTrump(f) || !VoidInCur()) return false;
    if (DeclWinning(f) && PartnerWinsTrick()) return false;
    if (!DeclHoldsTrump(f) || !HoldsTopTrump(false) || !HoldsTopTrump(true) || !OppsHoldTrumpCount(1) ||
        LhoShowedOutOfSuit() || LhoShowedOutOfTrumps() || !TrumpCanWinOrNotNeeded(f))
        return false;
    return TopTrump(Done, f);
}

bool TopTrumpDeclarerShortInOtherSuit(bool& Done, const F& f)
{
    i32 other = 0;
    if (BeatsWinnerF || !SuitCounted(f) || !VoidInCur() || !PartnerTrumpsAndOneSuit(other)) return false;
    // The step plays dummy's top trump: a dummy without trumps has none to
    // play, whatever the length comparison says.
    if (!HoldsTrump(f)) return false;
    if (SideSuitLenOf(other) - CurSeatSuitLenOf(other) > BidSeatTrumpLen() || !EitherHandTrumpsAndOneSideSuit() ||
        !TrumpCanWinOrNotNeeded(f))
        return false;
    return TopTrump(Done, f);
}

// CurSuit is the first side suit dummy is void in (ChosenSuit).
bool VoidSuitIsCurSuit() { return FindVoidSideSuit() && ChosenSuit == CurSuit; }

bool RuffWhenDeclarerHoldsOnlyTrumps(bool& Done, const F& f)
{
    if (BeatsWinnerF || !SuitCounted(f) || !VoidSuitIsCurSuit() || !HoldsTrump(f) || !HoldsOnlyTrumps(true))
        return false;
    return ChooseWith(Done, ChooseRuffRules);
}

bool SlamLowCardUnderDeclarersKingSuit(bool& Done, const F& f)
{
    if (BeatsWinnerF || !SuitCounted(f) || ContractLevelLetter() != '6' || !VoidSuitIsCurSuit() || !HoldsTrump(f) ||
        P(f, ChosenSuit, 1) != 0 || !SolidTrumps || SideTrumpLen < 10 || PartnerWinsTrick())
        return false;
    i32 other = 0;
    // Read as: declarer holds more than trumps and one suit, or dummy lacks
    // the master of the void suit while the declarer's top there wins or the
    // declarer holds a master elsewhere.
    const bool reachable = !PartnerTrumpsAndOneSuit(other) ||
                           (!HasMasterIn(ChosenSuit) &&
                            (PartnerTopIsWinner(true) || !PartnerLacksMasterOutside(ChosenSuit, false)));
    if (!reachable || !FindPartnerKxxOverSmallSuit() || Pl(ChosenSuit, 5) != 0 ||
        RankAccountedForInSuit(ChosenSuit, kQueen))
        return false;
    return ChooseWith(Done, LowCardOrDiscardRules);
}

bool DiscardKeepingTrumpsForDeclarersLongSuit(bool& Done, const F& f)
{
    if (!Prefs.Advanced || BeatsWinnerF || !SuitUncounted(f) || !VoidInCur() || !PartnerTrumpsAndOneSuit(ChosenSuit))
        return false;
    const i32 s = ChosenSuit;
    if (!HoldsAtLeast(CurSeat, f.Trump, 2) || Pl(s, 5) == 0 || !HoldsAtLeast(f.Partner, s, 5) ||
        CombinedSuitLenOf(s) < 7 || PartnerTopIsWinner(true) || FindSuitToCash(f.Trump) != 0 || Dealt(s, 1) != 0 ||
        OppOutOfSuitOf(s) || SideTrumpLen < 9 || !SolidTrumps || !HoldsTopTrump(true) || !ChooseDiscard())
        return false;
    return PlayChosenDone(Done);
}

// ---- The long fit before the last trump, following cheaply, the low ruff ----

bool LowInLongFitSuitBeforeLastTrump(bool& Done, const F& f)
{
    const i32 t = f.Trump;
    if (ContractLevelLetter() >= '6' || HoldsAtLeast(f.Partner, CurSuit, 2) || BeatsWinnerF || LhoShowedOutOfSuit() ||
        !SuitContract || CurIsTrump(f) || f.TrumpsCounted || Pl(t, 4) == 0 || Pl(t, 5) != 0 ||
        SideTrumpLen != 8)
        return false;
    if (!EitherHandTrumpsAndOneSideSuit() || LongFitSuit != ChosenSuit || P(f, ChosenSuit, 1) != 0 ||
        HasMasterIn(ChosenSuit) || OppsDefeatWith(2, false) || OppsHoldTopTrump() ||
        !PartnerLacksMasterOutside(CurSuit, false) || OppOutOfSuitOf(CurSuit))
        return false;
    const i32 oppsTrumps = 13 - SideSuitLenOf(t) - PlayedCount(true);
    if (oppsTrumps != BidSeatTrumpLen() || !IsOneTopHonourOut(true, true)) return false;
    // The long suit may be the declarer's only side suit while dummy still
    // holds the suit led: dummy then follows by the later steps.
    if (HoldsLedSuitOutside(f)) return false;
    LowestInChosenSuit(Done);
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    PlanHoldF = false;
    return true;
}

bool CheapestWhileFollowing(bool& Done, const F& f)
{
    if (BeatsWinnerF || VoidInCur() || (LhoShowedOutOfSuit() && !SuitCounted(f))) return false;
    return ChooseWith(Done, PlayLowInLedSuit);
}

bool RuffLowWithTwoTopTrumps(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !TwoTopTrumpsF || !LedIsTrump(f) || !RuffWithSecondOrThird()) return false;
    Done = true;
    return true;
}

// ---- Late discards and the low ruff when the next hand is out ----

bool LateLowInDeclarersFirstSuit(bool& Done, const F& f)
{
    if (Prefs.Basic || LowWinnerFoundF || BeatsWinnerF || f.TricksDone != 11 || !NtOrCounted(f) || !VoidInLed(f) ||
        !PartnerFirstSuitNoMaster())
        return false;
    return LowestInChosenSuit(Done);
}

bool ShedSingletonWithPlanSuitRun(bool& Done, const F& f)
{
    if (Prefs.Basic || LowWinnerFoundF || BeatsWinnerF || !SuitContract || !VoidInLed(f) || PlanSuits[0] != CurSuit ||
        OppsDefeatWith(1, false) || !IsTrumpSideLongSuit() || !SolidTrumps || !HoldsTrump(f))
        return false;
    if (PlayedPlusSideLen() != 13 || !FindSingletonBothShortNoMaster()) return false;
    return LowestInChosenSuit(Done);
}

bool LateDiscardOverDeclarersWinner(bool& Done, const F& f)
{
    if (f.TricksDone < 9 || !SuitContract || LedIsTrump(f) || !DeclWinning(f)) return false;
    if (PlayedPlusSideLen() != 13 || CurrentTrick[2].Suit == f.LedSuit || !HoldsTrump(f) || !VoidInLed(f) ||
        !OppsHoldTrumpCount(1) || OppsDefeatWith(1, false) || HoldsTopTrump(false))
        return false;
    if (ChooseDiscard()) return PlayChosenDone(Done);
    return ChooseWith(Done, LowCardOrDiscardRules);
}

bool LowTrumpWhenLhoIsOut(bool& Done, const F& f)
{
    if (!SuitUncounted(f) || LedIsTrump(f) || !VoidInCur() || !DeclVoidInCur(f) ||
        CurrentTrick[2].Suit != f.LedSuit || !HoldsAtLeast(CurSeat, f.Trump, 2) || !HoldsTopTrump(false) ||
        !LhoOutOfSuit() || !LhoOutOfTrumps())
        return false;
    CurSuit = f.Trump;
    if (ChooseLowestInCurSuit() != 0) Done = true;
    UpdateTrickWinner();
    return true;
}

using Step = bool (*)(bool&, const F&);

bool FirstThatActs(bool& Done, const F& f, std::initializer_list<Step> steps)
{
    for (Step step : steps)
        if (step(Done, f)) return true;
    return false;
}

// A step whose further test fails after its first conditions hold passes on
// to the next step, as one whose first conditions fail; only a step that
// acts (with or without a card found) ends the chain.
bool LongBranch(bool& Done, const F& f)
{
    return FirstThatActs(Done, f,
                         {ShedLosingSingleton, ShedLosingSingletonBesidePlan, TopTrumpKeepingPlanSuit,
                          DiscardUnderDeclarerOppsOutOfTrumps, TopWhenMasterIsTwelfthCard,
                          TopWithOneHonourOutAndNoEntry, TopWhenOppsAreOut, LowRuffOfSlamPlan, FollowUpSingleton,
                          TrumpLeadFromDummyForSlamPlan, TopTrumpOverLhoHighDiscard, SlamDiscardBesideDeclarersMaster,
                          TopOfOnlySuitWithThreeWinners, TopTrumpWithOneTrumpOut, TopTrumpDeclarerShortInOtherSuit,
                          RuffWhenDeclarerHoldsOnlyTrumps, SlamLowCardUnderDeclarersKingSuit,
                          DiscardKeepingTrumpsForDeclarersLongSuit, LowInLongFitSuitBeforeLastTrump,
                          CheapestWhileFollowing, RuffLowWithTwoTopTrumps, LateLowInDeclarersFirstSuit,
                          ShedSingletonWithPlanSuitRun, LateDiscardOverDeclarersWinner, LowTrumpWhenLhoIsOut});
}

} // namespace

bool ThirdHandExtraClosingGroup(bool& Done, const ThirdHandExtraFacts& f)
{
    if (!TakesLongBranch(f) && !MasterIsTwelfthCardSeen(f)) return DecideAndUpdate(Done, 2);
    return LongBranch(Done, f);
}

} // namespace kestrix
