// Dummy's third hand after the declarer's lead: an ace already winning the
// trick, and the holdings where dummy has the master or a card close to the
// winning one, so that it overtakes, unblocks, plays its second card or
// lets the declarer's card stand.
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/following/entries.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/following_plans.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/third_fourth_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/trump_tests.h"
#include "play/third_hand/dummy_third_hand.h"
#include "play/third_hand/third_hand_reads.h"

namespace kestrix {

namespace {

using F = DummyThirdFacts;

bool LhoStillIn(const F& f) { return !LhoShowedOutOfSuit() || f.TrumpsCounted; }

bool DeclShort(const F& f) { return !HoldsAtLeast(f.Partner, f.LedSuit, 2); }

bool DummyTwoOrMore(const F& f) { return HoldsAtLeast(CurSeat, f.LedSuit, 2); }

// Dummy's second card is `gap` ranks below its top card.
bool SecondBelowTopBy(const F& f, i32 gap) { return f.Led(2) != 0 && f.Led(2) == f.Led(1) - gap; }

// The declarer holds at least as many trumps as dummy holds of the suit led.
bool DeclTrumpsCoverLedSuit(const F& f) { return f.Trump != 0 && f.Decl(f.Trump, BidSeatCurSuitLen()) != 0; }

bool NotAFinesseGap(const F& f) { return FinesseSuit != f.LedSuit || !SecondBelowTopBy(f, 2); }

bool LeaveDeclarersAceToFallback(bool& SkipToFallback, const F& f)
{
    if (WinningCard.Rank != kAce || !f.DeclWinning() || f.Led(1) != 0) return false;
    SkipToFallback = true;
    return true;
}

bool FollowLateWithKingAgainstQueen(bool& Done, const F& f)
{
    if (WinningCard.Rank != kAce || (SuitContract && !f.TrumpsCounted) || f.TricksDone <= 9) return false;
    if (f.Led(1) != kKing || f.Led(2) == 0 || f.Decl(f.LedSuit, 2) != kTen || F::Played(f.LedSuit, 2) != kQueen)
        return false;
    FollowCardRules(Done);
    return true;
}

bool UnblockUnderDeclarersAce(bool& Done, const F& f)
{
    const i32 d2 = f.Decl(f.LedSuit, 2);
    if (WinningCard.Rank != kAce || !f.DeclWinning() || !LhoStillIn(f) || !DummyTwoOrMore(f)) return false;
    if (!PartnerSameLenInSuit() || d2 >= f.Led(1) || d2 < kSeven || !FindPartnerEntry(false)) return false;
    if (HasMasterInOtherSideSuit(true, false)) return false;
    if (f.LedSuit == f.Trump && !HoldsExactly(CurSeat, f.LedSuit, 1) && f.Led(2) < kTen &&
        AreRanksEquivalent(WinningCard.Rank, f.Led(1)) && AreRanksEquivalent(f.Led(1), d2))
        return false;
    DecideCard(Done, BidSeatCurSuitLen() - 1);
    SeatSuitMemo = TSeatSuitMemoRec{CurSeat, f.LedSuit};
    return true;
}

bool UnblockForDeclarersOnlySuit(bool& Done, const F& f)
{
    if (!f.DeclWinning() || !PartnerWinsTrick() || !DummyTwoOrMore(f) || F::Played(f.LedSuit, 2) < kQueen) return false;
    if (F::Played(f.LedSuit, 6) == 0 || f.Decl(f.LedSuit, 1) == 0) return false;
    // Dummy's own length: while dummy follows, the held-length counters
    // hold declarer's, and the card above a lowest card read there could
    // name a slot dummy no longer fills.
    const i32 m = HeldCount(CurSeat, f.LedSuit);
    if (BidSeatCurSuitLen() <= 0 || m <= 0 || f.Led(m) >= f.Decl(f.LedSuit, m) || !LhoStillIn(f)) return false;
    if (PartnerOnlySuit() != f.LedSuit || !PartnerTopIsWinner(false) || !FindWeakSuitPartnerVoid()) return false;
    DecideCard(Done, m - 1);
    SeatSuitMemo = TSeatSuitMemoRec{CurSeat, f.LedSuit};
    return true;
}

bool CheapestForFinessePlan(bool& Done, const F& f)
{
    if (SuitContract || FinesseSuit != f.LedSuit || PlanSuits[0] != f.LedSuit || !PlanActiveF || !PlanLeadF)
        return false;
    PlayLowDone(Done);
    FinesseSuit = 0;
    PlanLeadF = false;
    return true;
}

bool OvertakeDeclarersHonour(bool& Done, const F& f)
{
    const i32 led = f.LedSuit;
    if (!f.DeclWinning()) return false;
    if (f.Decl(led, 1) < kQueen && !(WinningCard.Rank >= kQueen && F::Played(led, 3) == kQueen)) return false;
    if (F::Dealt(led, 1) >= kQueen || !SideDealtTopHonours(led, false) || !LhoStillIn(f) || !PartnerWinsTrick())
        return false;
    if (!DummyTwoOrMore(f)) return false;
    if (f.Decl(led, 1) != 0 && f.Led(BidSeatCurSuitLen()) <= f.Decl(led, PartnerSuitLen(false))) return false;
    if (!(PartnerSameLenInSuit() || PartnerMatchesLength()) || CombinedSuitLen() <= 8 ||
        HasMasterInOtherSideSuit(true, false))
        return false;
    PlayLowInLedSuit(Done);
    // One card above the cheap one; the top card stays when that was the
    // choice, as there is nothing above it.
    if (CurCardIdx > 1) CurCardIdx = CurCardIdx - 1;
    return true;
}

bool CheapestWhenAnAceWins(bool& Done, const F& f)
{
    if (WinningCard.Rank != kAce || !LhoStillIn(f)) return false;
    return PlayLowDone(Done);
}

bool CheapestOverTouchingWinner(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || !f.DeclWinning()) return false;
    if (f.Led(1) != WinningCard.Rank - 1 && f.Led(1) != WinningCard.Rank + 1) return false;
    if (!LhoShowedOutOfSuit() || PartnerWinsTrick() || !FindLowestCdBeatingWinner(false)) return false;
    return PlayLowDone(Done);
}

bool WinSolidTrumpForLongSuit(bool& Done, const F& f)
{
    const i32 t = f.Trump;
    if (!SuitContract || f.TrumpsCounted || !LowWinnerFoundF || f.LedSuit != t || !f.HoldsTrump()) return false;
    if (f.Decl(t, 1) == 0 || !SolidTrumps || !IsTrumpSideLongSuit() || !LhoShowedOutOfSuit()) return false;
    if (!LongSuitMissingHonour() || f.Decl(t, 1) != kAce) return false;
    const i32 ch = ChosenSuit;
    if (!HoldsAtLeast(f.Partner, ch, BidSeatChosenSuitLen() + 4)) return false;
    FindLowestWinningCd(true);
    LeadPlan.DeclSuit = ch;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = true;
    RuffPlanF = true;
    PlanActiveF = true;
    Done = true;
    return true;
}

bool BothFollowWithLhoOut(const F& f)
{
    return LowWinnerFoundF && f.DeclWinning() && f.Led(1) != 0 && f.Decl(f.LedSuit, 1) != 0;
}

bool TopCardForDeclarersWeakSuit(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || !f.TrumpsCounted || !BothFollowWithLhoOut(f) || !LhoShowedOutOfSuit()) return false;
    i32 s = 0;
    if (!PartnerShorterInSuit() || !PartnerTrumpsAndOneSuit(s)) return false;
    ChosenSuit = s;
    if (f.Own(s, 1) == 0 || PartnerTopIsWinner(true) || HasMasterIn(s) || FindSuitToCash(f.LedSuit) <= 0) return false;
    PlayTopCardDone(Done);
    return true;
}

bool WinTrumpBeforeRuffOrFinesse(bool& Done, const F& f)
{
    if (!BothFollowWithLhoOut(f) || TrickMargin <= 0 || !PartnerShorterInSuit() || !f.TrumpsCounted) return false;
    if (f.LedSuit != f.Trump || !f.Beats(f.Led(1))) return false;
    const bool ruff = FindSideSuitPartnerVoid() && f.Own(ChosenSuit, 1) != 0 && !HasMasterIn(ChosenSuit);
    if (!ruff && !FindFinesseTowardPartner(true)) return false;
    CurSuit = f.Trump;
    PlayTopCardDone(Done);
    return true;
}

bool CheapestWithLhoOut(bool& Done, const F& f)
{
    if (!BothFollowWithLhoOut(f) || !LhoShowedOutOfSuit() || !PartnerShorterInSuit()) return false;
    if ((!SuitContract || f.TrumpsCounted || f.LedSuit == f.Trump) && !PartnerWinsTrick() && LhoOutOfSuit() &&
        F::SeenOf(f.LedSuit) == 12)
        return false;
    return PlayLowDone(Done);
}

bool SecondCardWithOneOut(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || (SuitContract && !f.TrumpsCounted) || !f.Beats(f.Led(2)) || !HasMasterCard()) return false;
    if (!LhoShowedOutOfSuit() || F::SeenOf(f.LedSuit) != 12 || HasEntrySuitOutside(false)) return false;
    if (f.TrumpsCounted && HasMasterCard() && HoldsOnlyTrumps(true)) return false;
    return DecideAsWinner(Done, 2);
}

bool MasterWithOneGap(const F& f)
{
    return LowWinnerFoundF && DeclShort(f) && DummyTwoOrMore(f) && HasMasterCard() && !HasTwoTopWinners() &&
           SuitContract && f.TrumpsCounted;
}

bool SecondCardKeepingMaster(bool& Done, const F& f)
{
    if (!MasterWithOneGap(f) || !SecondBelowTopBy(f, 2) || OppsDefeatWith(1, false)) return false;
    if (PlayedCount(false) + BidSeatCurSuitLen() != 12) return false;
    i32 s = 0;
    if (!PartnerTrumpsAndOneSuit(s) || s == f.LedSuit) return false;
    ChosenSuit = s;
    if (!HoldsExactly(f.Partner, s, 3) || !HoldsAtLeast(CurSeat, s, 3)) return false;
    if (HasTwoTopWinnersInChosenSuit() || PartnerTopIsWinner(true) || !HasMasterIn(s)) return false;
    return DecideAsWinner(Done, 2);
}

bool CheapestUnderDeclarersLastCard(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || !f.DeclWinning() || !DeclShort(f) || !DummyTwoOrMore(f) || !HasMasterCard()) return false;
    if (!NotAFinesseGap(f) || FindSuitToCash(f.LedSuit) != 0 || !PartnerWinsTrick()) return false;
    if (f.Decl(f.LedSuit, 1) == 0 || PartnerTopIsWinner(false)) return false;
    return PlayLowDone(Done);
}

bool CashMasterAtExactContract(bool& Done, const F& f)
{
    const i32 t = f.Trump;
    if (!LowWinnerFoundF || TrickMargin != 0 || !DeclShort(f) || !DummyTwoOrMore(f) || !HasMasterCard()) return false;
    if (HasTwoTopWinners() || !SuitContract || !f.TrumpsCounted || !DeclTrumpsCoverLedSuit(f)) return false;
    if (!NotAFinesseGap(f) || !HoldsAtLeast(f.Partner, t, 2) || FindSuitToCash(f.LedSuit) != 0) return false;
    if (PartnerWinsTrick()) {
        if (HasEntrySuitOutside(false) || !f.HoldsTrump() || f.Decl(t, 1) > f.Own(t, BidSeatTrumpLen())) return false;
        if (f.Decl(f.LedSuit, 1) == 0 && !PartnerTopIsWinner(false)) return false;
    }
    return DecideAsWinner(Done, 1);
}

bool CheapestOverUnequalWinner(bool& Done, const F& f)
{
    const i32 t = f.Trump;
    if (!LowWinnerFoundF || !f.DeclWinning() || f.Decl(f.LedSuit, 1) != 0 || !DummyTwoOrMore(f)) return false;
    if (HasTwoTopWinners() || !SuitContract || !f.TrumpsCounted || f.Decl(t, 1) == 0) return false;
    const bool overRuff = f.Decl(t, PartnerTrumpCount()) < f.Own(t, 1);
    if (!overRuff && !(FindVoidSideSuit() && f.Decl(ChosenSuit, 1) != 0)) return false;
    if (!HasMasterCard() || !PartnerWinsTrick() || AreRanksEquivalent(WinningCard.Rank, f.Led(2))) return false;
    return PlayLowDone(Done);
}

bool SecondCardWhenDeclarersMayLose(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || !DeclShort(f) || F::Played(f.LedSuit, 8) != 0 || !DummyTwoOrMore(f)) return false;
    if (!f.Beats(f.Led(2)) || !HasMasterCard() || HasTwoTopWinners() || !SuitContract || !f.TrumpsCounted) return false;
    if (!SecondBelowTopBy(f, 2) || LhoShowedOutOfSuit() || PartnerWinsTrick() || f.Decl(f.LedSuit, 1) == 0)
        return false;
    if (!PartnerLacksMasterOutside(f.LedSuit, false) || !HasTrumpsAndOneSideSuit(false)) return false;
    return DecideAsWinner(Done, 2);
}

bool SlamCardFromTwoGapHolding(bool& Done, const F& f)
{
    const i32 led = f.LedSuit;
    if (ContractLevel() < 6 || !LowWinnerFoundF || TrickMargin <= 1 || !DeclShort(f) || !DummyTwoOrMore(f)) return false;
    if (!HasMasterCard() || HasTwoTopWinners() || !SuitContract || led == f.Trump || !DeclTrumpsCoverLedSuit(f))
        return false;
    if (F::Played(led, 8) != 0 || !SecondBelowTopBy(f, 3)) return false;
    if (F::Played(led, 1) <= f.Led(2) || F::Played(led, 2) >= f.Led(2) || PartnerWinsTrick()) return false;
    if (!f.TrumpsCounted && LhoShowedOutOfSuit() && !LhoOutOfTrumps()) return false;
    if (!NoWinnersOutsideLedSuit(true)) return false;
    Done = true;
    const i32 lowest = BidSeatCurSuitLen();
    const i32 w = WinningCard.Rank;
    if (AreRanksEquivalent(f.Led(1) - 2, w) && AreRanksEquivalent(w, f.Led(2))) {
        CurCardIdx = lowest;
    } else if (AreRanksEquivalent(f.Led(1) - 2, f.Led(2)) && f.Decl(led, 1) == 0 && FindSuitToCash(led) > 0) {
        CurCardIdx = lowest;
    } else {
        CurCardIdx = 2;
    }
    CurSuit = led;
    UpdateTrickWinner();
    return true;
}

// With trumps drawn and dummy's master over the declarer's winner: the
// master is played to start a ruffing plan in a fresh suit when the trumps
// allow it; otherwise the cheapest winner.
bool MasterForRuffingPlan(const F& f)
{
    const i32 t = f.Trump;
    if (f.TricksDone <= 4 || F::Played(f.LedSuit, 8) == 0 || SideTrumpLen < 10 || !SolidTrumps) return false;
    if (PlanSuits[0] != 0 || !HoldsAtLeast(CurSeat, t, 2) || !HoldsAtLeast(f.Partner, t, 2)) return false;
    if (F::Dealt(t, 1) < kKing || F::Dealt(t, 4) != 0 || FindSuitToCash(t) != 0) return false;
    if (f.Decl(t, PartnerTrumpCount()) >= f.Own(t, 1) || PartnerLacksMasterOutside(t, true)) return false;
    if (F::Played(ChosenSuit, 1) != 0 || !FindSideSuitPartnerVoid()) return false;
    return !HoldsAtLeast(CurSeat, ChosenSuit, 2);
}

bool MasterOrCheapestOverDeclarer(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || !f.DeclWinning() || f.Decl(f.LedSuit, 1) == 0 || !DummyTwoOrMore(f)) return false;
    if (!HasMasterCard() || HasTwoTopWinners() || !SuitContract || !f.TrumpsCounted || !DeclTrumpsCoverLedSuit(f))
        return false;
    if (FinesseSuit != 0 || !PartnerWinsTrick()) return false;
    if (PartnerLacksMasterOutside(f.LedSuit, false) &&
        !(f.Decl(f.Trump, 1) != 0 && FindSideSuitPartnerVoid() && HoldsAtLeast(CurSeat, ChosenSuit, 2)))
        return false;
    if (!MasterForRuffingPlan(f)) return PlayLowDone(Done);
    // The plan's card is dummy's master of the suit led: the top trump on a
    // trump lead, and on a side-suit lead the top card there, which the
    // rule asks to be the master as well.
    const i32 found = ChosenSuit;
    CurSuit = f.LedSuit;
    LeadPlan.DeclSuit = found;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = true;
    PlanSuits[0] = found;
    PlanActiveF = true;
    PlanHoldF = false;
    return DecideCard(Done, 1);
}

} // namespace

bool DummyThirdMasterRules(bool& Done, bool& SkipToFallback, const DummyThirdFacts& f)
{
    return LeaveDeclarersAceToFallback(SkipToFallback, f) || FollowLateWithKingAgainstQueen(Done, f) ||
           UnblockUnderDeclarersAce(Done, f) || UnblockForDeclarersOnlySuit(Done, f) ||
           CheapestForFinessePlan(Done, f) || OvertakeDeclarersHonour(Done, f) || CheapestWhenAnAceWins(Done, f) ||
           CheapestOverTouchingWinner(Done, f) || WinSolidTrumpForLongSuit(Done, f) ||
           TopCardForDeclarersWeakSuit(Done, f) || WinTrumpBeforeRuffOrFinesse(Done, f) ||
           CheapestWithLhoOut(Done, f) || SecondCardWithOneOut(Done, f) || SecondCardKeepingMaster(Done, f) ||
           CheapestUnderDeclarersLastCard(Done, f) || CashMasterAtExactContract(Done, f) ||
           CheapestOverUnequalWinner(Done, f) || SecondCardWhenDeclarersMayLose(Done, f) ||
           SlamCardFromTwoGapHolding(Done, f) || MasterOrCheapestOverDeclarer(Done, f);
}

} // namespace kestrix
