// Dummy's third hand after the declarer's lead, once the declarer's card is
// winning: dummy's discards and ruffs under it, the unblocking ace, the ruffs
// with the top trump, and dummy's notrump long suit when the declarer is out
// of it. Each rule tries its conditions in order; the first that fires ends
// the chain.
#include "core/auction_position.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/finesse.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/side_run_tests.h"
#include "play/predicates/sure_winners.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/following_predicates.h"
#include "play/predicates/third_fourth_services.h"
#include "play/third_hand/dummy_third_hand.h"
#include "play/third_hand/third_hand_tests.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/second_hand/entries.h"
#include "play/predicates/following_reads.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/facts_reads.h"
#include "play/third_hand/third_hand_reads.h"

namespace kestrix {

namespace {

using F = DummyThirdFacts;
using namespace dummy_third;

bool VoidInLed(const F& f) { return D(f, 1) == 0; }
bool DeclVoidInLed(const F& f) { return P(f, 1) == 0; }
bool CurIsTrump(const F& f) { return f.Trump != 0 && CurSuit == f.Trump; }
// Notrump, or the second hand has not shown out, or every trump is counted.
bool LhoFollowsOrCounted(const F& f) { return !SuitContract || !LhoShowedOutOfSuit() || f.TrumpsCounted; }
bool Cheapest(bool& Done) { return ChooseWith(Done, PlayLowInLedSuit); }
bool Follow(bool& Done) { return ChooseWith(Done, FollowCardRules); }
bool RuffHigh(bool& Done, const F& f)
{
    CurSuit = f.Trump;
    return DecideAsWinner(Done, 1);
}

// Declarer holds the trick and dummy has nothing to follow or ruff with: the
// caller's own fallbacks pick the discard.
bool NothingToDo(const F& f)
{
    return SuitContract && !f.HoldsTrump() && VoidInLed(f) && f.DeclWinning() && PartnerWinsTrick();
}

bool DiscardFromSharedSuitAfterTakeout(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !SuitContract || !f.HoldsTrump() || ContractLevel() >= 6 || CurIsTrump(f) ||
        SideTrumpLen < 10 || IsTrumpSideLongSuit())
        return false;
    if (f.Own(f.Trump, F::LowSlot(f.Trump)) >= f.Decl(f.Trump, 1)) return false;
    if (FindSuitToCash(CurSuit) == 0 || !f.TrumpsCounted || !OppMadeTakeoutDbl() || !OppFirstBidByRHO()) return false;
    if (DummyShape.LongSuit != f.Trump || F::Dealt(f.Trump, 5) == 0 || !FindVoidSideSuit()) return false;
    if (PlanSuits[0] != ChosenSuit) return false;
    if (!PartnerTopIsWinner(true) && f.Decl(ChosenSuit, 1) != 0) return false;
    if (!PartnerWinsTrick() || FindSuitToCash(CurSuit) == 0 || !FindSharedSuitNoMaster()) return false;
    CurSuit = ChosenSuit;
    return DecideCard(Done, F::LowSlot(ChosenSuit));
}

bool PlainDiscard(bool& Done, const F& f)
{
    if (!SuitContract || !f.TrumpsCounted || !f.DeclWinning() || !VoidInLed(f) || !PartnerWinsTrick() ||
        !ChooseDiscard())
        return false;
    return PlayChosenDone(Done);
}

bool RuffWhenDeclarerHoldsOnlyTrumps(bool& Done, const F& f)
{
    if (!SuitContract || f.TrumpsCounted || !VoidInLed(f) || !OppsOutOfLedSuit() || LhoShowedOutOfTrumps()) return false;
    if (PartnerOnlySuit() != f.Trump || !HoldsTopTrump(true)) return false;
    if (!HasMasterIn(f.Trump) && !AreRanksEquivalentIn(f.Decl(f.Trump, 1), f.Own(f.Trump, 1), f.Trump)) return false;
    if (!FindNonAceSingletonSuit() || f.Own(ChosenSuit, 1) == 0) return false;
    return RuffHigh(Done, f);
}

bool ShedSideSingleton(bool& Done, const F& f)
{
    if (Prefs.Basic || !f.DeclWinning() || !SuitContract || !f.HoldsTrump() || !VoidInLed(f) || !PartnerWinsTrick())
        return false;
    if (!FindNonAceSingletonSuit() || f.Own(ChosenSuit, 1) == 0) return false;
    if (LhoShowedOutOfSuit() && !f.TrumpsCounted && !LhoOutOfTrumps()) return false;
    CurSuit = ChosenSuit;
    return DecideCard(Done, 1);
}

bool UnblockTheAce(bool& Done, const F& f)
{
    if (Prefs.Basic || !f.DeclWinning() || D(f, 1) != kAce || D(f, 2) != kJack || !DeclVoidInLed(f) ||
        Pl(f, 2) != kQueen || !NoWinnersOutsideLedSuit(false))
        return false;
    return DecideAsWinner(Done, 1);
}

bool ShedLowSingleton(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !VoidInLed(f) || LhoShowedOutOfSuit() || !f.DeclWinning() || !PartnerWinsTrick() ||
        LowCardOutsideSideRun() || !FindLowSingletonToShed())
        return false;
    return DecideCard(Done, CurCardIdx);
}

bool SlamDiscardFromShortSuitWithOneWinner(bool& Done, const F& f)
{
    if (!Prefs.Advanced || ContractLevel() != 6 || !SuitContract || !VoidInLed(f) || !f.HoldsTrump() ||
        f.TrumpsCounted || LhoShowedOutOfSuit() || !PartnerWinsTrick())
        return false;
    if (!TwoTopWinnersWithLength(false) || CombinedSuitLen() >= 6 || !FindShortSuitOneWinner()) return false;
    if (!HoldsAtLeast(CurSeat, ChosenSuit, 2) || !ChooseLowestCd()) return false;
    DecideCard(Done, ChosenCardIdx);
    PlanSuits[0] = ChosenSuit;
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = true;
    PlanActiveF = true;
    PlanHoldF = false;
    return true;
}

bool RuffByTheRuffingRules(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !SuitContract || !VoidInLed(f) || !f.HoldsTrump()) return false;
    if (!f.TrumpsCounted && LhoShowedOutOfSuit()) return false;
    if (!TwoTopWinnersWithLength(false)) return false;
    if (WinnerIsTrumpIn(f) && WinningRank() > f.Own(f.Trump, 1)) return false;
    PlanSuits[0] = ChosenSuit;
    ChooseRuffRules(Done);
    UpdateTrickWinner();
    return true;
}

bool LateCrossruffDiscard(bool& Done, const F& f)
{
    if (!SuitContract || f.TricksDone < 7 || f.TrumpsCounted || OppOutOfCurSuit() || !Prefs.Advanced ||
        !f.DeclWinning() || !VoidInLed(f) || !PartnerWinsTrick() || !IsTrumpSideLongSuit() ||
        !CrossruffWithAKQTrumps() || !ChooseDiscard())
        return false;
    return PlayChosenDone(Done);
}

// Dummy void in the suit led, declarer winning, nothing high to keep.
bool QuietVoidUnderDeclarer(const F& f)
{
    return SuitContract && f.DeclWinning() && f.Own(CurSuit, 1) == 0 && !LowWinnerFoundF && PartnerWinsTrick() &&
           !CurIsTrump(f);
}

bool FollowUpSuitHeld(const F& f)
{
    return FollowUpLead.Seat == CurSeat && FollowUpLead.Suit != f.Trump && f.Own(FollowUpLead.Suit, 1) != 0;
}

bool LowInFollowUpSuit(bool& Done)
{
    CurSuit = FollowUpLead.Suit;
    return DecideCard(Done, F::LowSlot(FollowUpLead.Suit));
}

bool EarlyLowInFollowUpSuit(bool& Done, const F& f)
{
    if (f.TricksDone > 5 || !QuietVoidUnderDeclarer(f) || LowCardOutsideSideRun() || LhoShowedOutOfSuit() ||
        !FollowUpSuitHeld(f))
        return false;
    return LowInFollowUpSuit(Done);
}

bool LowInFollowUpSuitAnyTime(bool& Done, const F& f)
{
    if (!SuitContract || f.TrumpsCounted || !f.DeclWinning() || CurIsTrump(f) || !f.HoldsTrump() || !VoidInLed(f) ||
        !PartnerWinsTrick() || !FollowUpSuitHeld(f))
        return false;
    return LowInFollowUpSuit(Done);
}

bool RuffHighWithFinesseAtHand(bool& Done, const F& f)
{
    if (!SuitContract || CurIsTrump(f) || f.TricksDone < 7 || !f.DeclWinning() || LowWinnerFoundF ||
        !PartnerWinsTrick() || LowCardOutsideSideRun() || f.TrumpsCounted ||
        LhoShowedOutOfSuit() || F::Played(CurSuit, 6) == 0 || !OppsHoldTrumpCount(1) || !HoldsTopTrump(false))
        return false;
    if (!AreRanksEquivalentIn(f.Own(f.Trump, 1), f.Own(f.Trump, 2), f.Trump) || !FindFinesseTowardPartner(true))
        return false;
    if (OppsDefeatWith(1, false)) return RuffHigh(Done, f);
    CurSuit = f.LedSuit;
    return false;
}

bool SlamRuffHighWithPlanSuitHeld(bool& Done, const F& f)
{
    if (!SuitContract || f.TricksDone < 7 || f.TrumpsCounted || !f.HoldsTrump() || !DeclarerHoldsTrumpIn(f) ||
        ContractLevel() != 6 || SolidTrumps || SideTrumpLen < 9 || SideTrumpHonourCount() != 4 || SuitMemo != f.Trump)
        return false;
    if (!f.DeclWinning() || f.Own(CurSuit, 1) != 0 || f.Decl(CurSuit, 1) != 0 || LowWinnerFoundF || CurIsTrump(f) ||
        LhoShowedOutOfSuit())
        return false;
    const i32 plan = PlanSuits[0];
    if (plan == 0 || plan == f.Trump || plan != LeadPlan.DeclSuit || LeadPlan.DeclSeat != CurSeat ||
        !HasMasterIn(plan) || !OppsHoldTrumpCount(1))
        return false;
    return RuffHigh(Done, f);
}

bool SlamRuffWithLowTopTrump(bool& Done, const F& f)
{
    if (!SuitContract || CurIsTrump(f) || !f.DeclWinning() || f.Own(CurSuit, 1) != 0 || LhoShowedOutOfSuit() ||
        ContractLevel() != 6 || SideTrumpHonourCount() != 4 || F::Played(f.Trump, 1) < kTen || !VoidInLed(f) ||
        !f.HoldsTrump() || f.Own(f.Trump, 1) >= kTen)
        return false;
    const i32 cash = FindSuitToCash(f.Trump);
    if (cash == 0 || f.Decl(cash, 1) == 0 || !FindSideSuitPartnerVoid()) return false;
    if (BidSeatChosenSuitLen() + PlayedCountChosen() < 12) return false;
    RuffHigh(Done, f);
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = CurSeat;
    return true;
}

bool DiscardSideSingletonAfterStayman(bool& Done, const F& f)
{
    if (!QuietVoidUnderDeclarer(f) || LowCardOutsideSideRun() || LhoShowedOutOfSuit() || !Prefs.Advanced ||
        f.TricksDone > 5 || ContractLevel() >= 6 || !SideUsedStayman() || !LhoOutOfTrumps() || SideTrumpLen != 8 ||
        !SolidTrumps)
        return false;
    if (!FindSharedSuitNoMaster() || F::Played(ChosenSuit, 1) != 0 || F::Dealt(ChosenSuit, 1) >= kQueen ||
        CombinedSuitLenOf(ChosenSuit) != 7 || !HoldsAtLeast(CurSeat, f.Trump, 2))
        return false;
    if (!FindSideSingleton() || f.Decl(ChosenSuit, 1) == 0 || f.Decl(ChosenSuit, 2) != 0 || PartnerTopIsWinner(true) ||
        !OppsHoldTrumpCount(4))
        return false;
    CurSuit = ChosenSuit;
    DecideCard(Done, 1);
    PlanHoldF = false;
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = CurSeat;
    return true;
}

bool DiscardWhileDeclarerWins(bool& Done, const F& f)
{
    if (!QuietVoidUnderDeclarer(f) || LowCardOutsideSideRun() || LhoShowedOutOfSuit() || !ChooseDiscard()) return false;
    return PlayChosenDone(Done);
}

bool RuffWhenOpponentsAreOut(bool& Done, const F& f)
{
    if (!f.DeclWinning() || LowWinnerFoundF || OppsHoldTopTrump() || !PartnerWinsTrick() || f.TrumpsCounted ||
        !OppsOutOfLedSuit() || !OppsDefeatWith(1, false) || LhoShowedOutOfTrumps() || !f.HoldsTrump())
        return false;
    if (!LedIsTrump(f) && f.Own(CurSuit, 1) != 0) return false;
    return RuffHigh(Done, f);
}

bool RuffWithOneCardOut(bool& Done, const F& f)
{
    if (!SuitContract || CurIsTrump(f) || !f.DeclWinning() || LowWinnerFoundF || !PartnerWinsTrick() ||
        f.TrumpsCounted || !VoidInLed(f) || CurrentTrick[2].Suit == CurSuit)
        return false;
    if (SideSuitLenOf(CurSuit) + PlayedCount(false) != 12 || OppsDefeatWith(1, false) || !IsOneOfTopFiveOut(f.Trump) ||
        !TopTrumpOverOppsSecond())
        return false;
    return RuffHigh(Done, f);
}

bool CheapWhileDeclarersCardHolds(bool& Done, const F& f)
{
    if (!f.DeclWinning() || LowWinnerFoundF || !PartnerWinsTrick() || LowCardOutsideSideRun() ||
        !LhoFollowsOrCounted(f))
        return false;
    return Cheapest(Done);
}

// Dummy's notrump long suit, the declarer out of it, dummy able to beat the
// winning card with a card to spare.
bool LongSuitOverDeclarer(const F& f)
{
    return f.DeclWinning() && LowWinnerFoundF && DeclVoidInLed(f) && D(f, 2) != 0 && CurSuit == LongSuitNT;
}

bool AllButOneAboveInMarkedSuit(bool& Done, const F& f)
{
    if (!NotrumpOrTrumpsCounted(f) || !f.DeclWinning() || !HoldsAllButOneAboveWinner() || !LowWinnerFoundF ||
        f.LedSuit != OwnLongMarkedSuit() || !LongSuitOverDeclarer(f))
        return false;
    return Follow(Done);
}

bool AllButOneAboveUnmarked(bool& Done, const F& f)
{
    if (!f.DeclWinning() || !HoldsAllButOneAboveWinner() || !LongSuitOverDeclarer(f)) return false;
    return Cheapest(Done);
}

bool OvertakeEarlyInLongSuit(bool& Done, const F& f)
{
    if (!Prefs.Advanced || f.TricksDone > 4 || SuitContract || !f.DeclWinning() || !f.LedSuitSideLong ||
        !PartnerWinsTrick() || WinningRank() < kQueen || Pl(f, 2) < kQueen || !LongSuitOverDeclarer(f) ||
        RankAccountedFor(kJack) || !PartnerEntryOutsideSuit(false))
        return false;
    CurSuit = f.LedSuit;
    DecideAsWinner(Done, 1);
    PlanSuits[0] = f.LedSuit;
    return true;
}

bool LongSuitTwoWinnersOpponentOut(bool& Done, const F& f)
{
    if (SuitContract || !PartnerWinsTrick() || !OppOutOfCurSuit() || !LongSuitOverDeclarer(f) ||
        CurSuit != DummyShape.LongSuit || DummyStartSuitLen() < 5 || !HasTwoTopWinners())
        return false;
    return Follow(Done);
}

bool LongSuitWinnersElsewhere(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !NotrumpOrTrumpsCounted(f) || !PartnerWinsTrick() || !OppOutOfCurSuit() || !LongSuitOverDeclarer(f) ||
        NoWinnersOutsideLedSuit(false))
        return false;
    return Cheapest(Done);
}

bool TrumpsLedTopNextToWinner(bool& Done, const F& f)
{
    if (!SuitContract || !f.DeclWinning() || PlanKeepF || !LowWinnerFoundF || !DeclVoidInLed(f) || D(f, 2) == 0 ||
        !CurIsTrump(f) || (D(f, 1) != WinningRank() + 1 && D(f, 1) != WinningRank() - 1) || f.TrumpsCounted)
        return false;
    return Cheapest(Done);
}

// The suit found by cashing the one found by cashing from the suit led leads
// back to the suit led.
bool CashingReturnsToLedSuit(i32 first) { return first != 0 && FindSuitToCash(first) == CurSuit; }

bool SixCardSuitHalfRun(bool& Done, const F& f)
{
    if (f.TricksDone > 2 || ContractLevel() >= 6 || SuitContract || !f.DeclWinning() || f.Decl(CurSuit, 1) != 0 ||
        !LowWinnerFoundF || !f.LedSuitSideLong || DummyShape.LongSuit != CurSuit || F::Dealt(f.LedSuit, 6) == 0 ||
        Pl(f, 6) == 0 || Pl(f, 7) != 0 || CurSuit != LongSuitNT)
        return false;
    if (NoWinnersOutsideLedSuit(false) || PartnerLacksMasterOutside(CurSuit, false) || !HasWinnersForContract(0))
        return false;
    if (!FindSuitLackingMaster() || ChosenSuit == CurSuit) return false;
    if (!CashingReturnsToLedSuit(FindSuitToCash(CurSuit))) return false;
    return Follow(Done);
}

// Cashing the long suit now costs nothing: the contract is in trumps, the
// play is late, the suit is under way, short, or lacks the side's top honours.
bool LongSuitMayRun(const F& f)
{
    return SuitContract || f.TricksDone >= 5 || F::Played(CurSuit, 3) != 0 || CombinedSuitLen() < 8 ||
           !SideDealtTopHonours(CurSuit, false);
}

bool LongSuitCashOutside(bool& Done, const F& f)
{
    if (!NotrumpOrTrumpsCounted(f) || !PartnerWinsTrick() || !f.LedSuitSideLong || !LongSuitOverDeclarer(f) ||
        NoWinnersOutsideLedSuit(false))
        return false;
    if (!CashingReturnsToLedSuit(FindSuitToCash(CurSuit)) || !LongSuitMayRun(f)) return false;
    return Cheapest(Done);
}

bool LongSuitFollowWithWinnersElsewhere(bool& Done, const F& f)
{
    if (!NotrumpOrTrumpsCounted(f) || !PartnerWinsTrick() || !LongSuitOverDeclarer(f) || NoWinnersOutsideLedSuit(false) ||
        !LongSuitMayRun(f))
        return false;
    return Follow(Done);
}

using Rule = RuleFn<const F>;

} // namespace

bool DummyThirdUnderDeclarersWinner(bool& Done, bool& SkipToFallback, const DummyThirdFacts& f)
{
    CurSuit = f.LedSuit;
    if (NothingToDo(f)) return true;
    static constexpr Rule kRules[] = {
        DiscardFromSharedSuitAfterTakeout, PlainDiscard, RuffWhenDeclarerHoldsOnlyTrumps, ShedSideSingleton,
        UnblockTheAce, ShedLowSingleton, SlamDiscardFromShortSuitWithOneWinner, RuffByTheRuffingRules,
        LateCrossruffDiscard, EarlyLowInFollowUpSuit, LowInFollowUpSuitAnyTime, RuffHighWithFinesseAtHand,
        SlamRuffHighWithPlanSuitHeld, SlamRuffWithLowTopTrump, DiscardSideSingletonAfterStayman,
        DiscardWhileDeclarerWins, RuffWhenOpponentsAreOut, RuffWithOneCardOut, CheapWhileDeclarersCardHolds,
        AllButOneAboveInMarkedSuit, AllButOneAboveUnmarked, OvertakeEarlyInLongSuit, LongSuitTwoWinnersOpponentOut,
        LongSuitWinnersElsewhere, TrumpsLedTopNextToWinner, SixCardSuitHalfRun, LongSuitCashOutside,
        LongSuitFollowWithWinnersElsewhere};
    for (Rule rule : kRules) {
        // A rule that declines leaves the cursor where it found it.
        CurSuit = f.LedSuit;
        if (rule(Done, f)) return true;
    }
    CurSuit = f.LedSuit;
    return DummyThirdLongSuitGroup(Done, SkipToFallback, f);
}

} // namespace kestrix
