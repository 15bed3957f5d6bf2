// The declarer's third hand after dummy's lead, the fourth group and the
// first half of the ruffing section: a declarer void in the suit dummy led
// ruffs for the plan suit, discards, or sets up a plan before it chooses
// its ruffing trump. From here on every rule that chooses ends the chain.
#include "core/bid_memory.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/following_plans.h"
#include "play/predicates/lowest_pickers.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/following_predicates.h"
#include "play/predicates/third_fourth_services.h"
#include "play/predicates/suit_lead_services.h"
#include "play/third_hand/decl_third_hand.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/third_hand/entries.h"
#include "play/predicates/following_reads.h"
#include "play/second_hand/entries.h"

namespace kestrix {

namespace {

using F = DeclThirdFacts;

bool NoPlanHeld() { return !PlanKeepF && !SkipLongFitF; }

// The declarer holds trumps and one side suit: whether dummy covers that
// suit, with its standing top card or with trumps enough to ruff it.
bool DummyCoversLastSideSuit(const F& f)
{
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b)) return false;
    const i32 x = a == f.Trump ? b : a;
    const i32 trumps = a == f.Trump ? a : b;
    CursorScope keep(CurSuit);
    CurSuit = x;
    if (PartnerTopIsWinner(false)) return true;
    const i32 own = HeldCount(CurSeat, x);
    return f.Dum(x, 1) == 0 && own > 0 && HoldsAtLeast(f.Dummy, trumps, own);
}

// The ruffs made toward the plan suit; a card or not, the chain ends when
// one of them applies.
bool DiscardForShortFitWinner(bool& Done, const F& f)
{
    const i32 p = f.PlanSuitToRuff();
    if (!Prefs.Advanced || ContractLevel() != 4 || !SuitContract || !SolidTrumps || SideTrumpLen != 10) return false;
    if (!f.VoidInLed() || f.WinIsTrump() || !PlanActiveF || p == 0 || p != f.LedSuit) return false;
    if (!f.DummyHoldsTrump() || !f.HoldsTrumps(3) || (!f.TrumpsCounted && !OppsHoldTrumpCount(1))) return false;
    if (f.LowTrump() >= f.Dum(f.Trump, 1) || OppsDefeatWith(3, false) || !FindShortFitTopWinnerSuit()) return false;
    return PlayLowestOfSuit(ChosenSuit, Done);
}

bool RuffHighForPlanSuit(bool& Done, const F& f)
{
    const i32 p = PlanSuits[0];
    if (!SuitContract || !f.VoidInLed() || f.WinIsTrump() || !PlanActiveF) return false;
    if (!IsSuit(p) || p == f.Trump || f.Dum(p, 1) == 0 || p != f.LedSuit) return false;
    if (!f.DummyHoldsTrump() || !f.HoldsTrumps(3) || (!f.TrumpsCounted && !OppsHoldTrumpCount(1))) return false;
    if (f.LowTrump() >= f.Dum(f.Trump, 1)) return false;
    return DecideAndEnter(Done, f.Trump, 1);
}

bool DummyWinsWithTenOrHigher(const F& f) { return f.DummyWinning() && WinningCard.Rank >= kTen; }

bool SlamDiscardFromLowSuit(bool& Done, const F& f)
{
    if (!SuitContract || ContractLevel() < 6 || !f.VoidInLed() || !DummyWinsWithTenOrHigher(f) || f.WinIsTrump())
        return false;
    if (!FindRuffingSuit() || ChosenSuit != f.LedSuit || !FindLowSuitPartnerVoid()) return false;
    const i32 ch = ChosenSuit;
    const i32 n = BidSeatChosenSuitLen();
    if (n >= 7 || StrongSideSuit != 0 || !OppsDefeatWith(n, false)) return false;
    return DecideAndEnter(Done, ch, F::LowSlot(ch));
}

bool LowOrDiscardWithoutOpponentsBid(bool& Done, const F& f)
{
    if (!SuitContract || !f.VoidInLed() || !DummyWinsWithTenOrHigher(f) || f.WinIsTrump()) return false;
    TCallRec bid;
    OppFirstBid(bid);
    if (bid.By != ' ' || !FindRuffingSuit() || ChosenSuit != f.LedSuit || !FindFreshSuitSideKings()) return false;
    if (StrongSideSuit != 0 || OppsDefeatWith(1, false) || LongestSideLongSuit(true) != 0) return false;
    LowCardOrDiscardRules(Done);
    return true;
}

bool RuffingGuard(const F& f)
{
    if (!Prefs.Advanced || !SuitContract || !f.VoidInLed() || (f.DummyWinning() && PartnerWinsTrick())) return false;
    return !f.WinIsTrump() && FindRuffingSuit() && StrongSideSuit == 0;
}

// The equivalence of two trumps, whatever suit the cursor is on.
bool TrumpsEquivalent(const F& f, i32 high, i32 low) { return AreRanksEquivalentIn(high, low, f.Trump); }

// Both hands are out of the plan suit and the trumps are high enough: the
// declarer ruffs with its second-lowest trump to keep a low one.
bool SecondLowestTrumpReady(const F& f)
{
    const i32 t = f.Trump;
    const i32 p = PlanSuits[0];
    if (ContractLevel() > 5 || !SuitContract || f.TrumpsCounted || !SolidTrumps || p != f.LedSuit) return false;
    if (F::Played(f.LedSuit, 8) == 0 || f.WinIsTrump() || p == t || f.Dum(p, 1) != 0 || !f.VoidIn(p)) return false;
    if (f.Dum(t, 3) < kTen || f.Own(t, 2) < kTen || f.LowTrump() >= f.Dum(t, 1)) return false;
    return RankAccountedFor(kJack) && RankAccountedFor(kTen);
}

bool RuffWithSecondLowestTrump(bool& Done, const F& f)
{
    if (!SecondLowestTrumpReady(f)) return false;
    const i32 low = F::LowSlot(f.Trump);
    if (!TrumpsEquivalent(f, f.Dum(f.Trump, 1), f.Own(f.Trump, low - 1))) return false;
    if (!FindLongSuitSideAKNoQ() || !FindWeakSuitPartnerVoid()) return false;
    return DecideAndEnter(Done, f.Trump, low - 1);
}

// ---- The ruffing section, first part ----

// At the second trick with dummy winning, the declarer discards its side
// singleton unless that card wins; it never ruffs here.
bool TurnToSideSingleton(bool& Done, const F& f)
{
    if (f.TricksDone != 1 || !f.DummyWinning() || !FindSideSingleton() || PartnerTopIsWinner(true)) return false;
    CurSuit = ChosenSuit;
    if (!HasMasterCardWithTrick(true)) {
        CurCardIdx = 1;
        Done = true;
    }
    return true;
}

bool SlamDiscardBesideDummysLongSuit(bool& Done, const F& f)
{
    if (!f.TrumpsCounted || ContractLevel() != 6 || F::SeenOf(CurSuit) != 12 || LeadCard.Suit != CurSuit) return false;
    const i32 last = f.TricksDone >= 1 && f.TricksDone <= 13 ? AllTricks.Tricks[f.TricksDone][4].Rank : 0;
    const i32 d1 = f.Dum(CurSuit, 1);
    if (d1 >= last || d1 < kNine || F::Played(CurSuit, 4) < kNine) return false;
    if (!FindSideSuitPartnerVoid() || HasMasterIn(ChosenSuit)) return false;
    const i32 ds = LeadPlan.DeclSuit;
    if (DummyShape.LongSuit != CurSuit || ds != CurSuit || !HoldsAtLeast(f.Dummy, ds, 3) || !f.VoidIn(ds)) return false;
    if (!FindSharedSuitNoMaster() || HoldsAtLeast(CurSeat, ChosenSuit, 2) || OppsDefeatWith(1, false)) return false;
    return Decide(Done, ChosenSuit, 1);
}

bool SlamTopTrumpWhenOneHonourOut(bool& Done, const F& f)
{
    if (!NoPlanHeld() || !f.HoldsTrump() || PlanSuits[0] != 0 || !f.TrumpsCounted || ContractLevel() != 6) return false;
    if (F::SeenOf(CurSuit) != 12 || LeadCard.Suit != CurSuit || F::Played(CurSuit, 11) == 0) return false;
    if (DummyShape.LongSuit != f.LedSuit || LeadPlan.DeclSuit != 0 || !IsOneTopHonourOut(true, false)) return false;
    if (!RhoOutOfSuit() || FindSharedSuitNoMaster() || !OppsDefeatWith(1, false)) return false;
    return Decide(Done, f.Trump, 1);
}

bool DiscardUnderDummysNine(bool& Done, const F& f)
{
    if (!NoPlanHeld() || PlanSuits[0] != 0 || !f.TrumpsCounted || !RhoOutOfSuit()) return false;
    if (!IsOneTopHonourOut(true, false) || !RankAccountedFor(kTen) || f.Dum(CurSuit, 1) != kNine) return false;
    if (!ChooseDiscard()) return false;
    PlayChosenCard(Done);
    return true;
}

bool DiscardSingletonForDummysLongSuit(bool& Done, const F& f)
{
    const i32 d = DummyShape.LongSuit;
    if (!Prefs.Advanced || !NoPlanHeld() || PlanSuits[0] != 0 || f.DummyWinning() || !f.TrumpsCounted) return false;
    if (OppsDefeatWith(1, false) || !IsSuit(d) || !SideDealtTopHonours(d, true)) return false;
    if (d != f.LedSuit || d != LeadPlan.DeclSuit || !FindRuffingSuit() || IsOneTopHonourOut(true, false)) return false;
    if (f.Dum(CurSuit, 1) < kJack || !FindSideSingleton() || HasMasterIn(ChosenSuit)) return false;
    return Decide(Done, ChosenSuit, 1);
}

bool DiscardAfterOwnPreempt(bool& Done, const F& f)
{
    if (!Prefs.Advanced || f.TricksDone != 1 || PreemptBidder != BidLetter || !NoPlanHeld()) return false;
    if (ContractLevel() > 4 || PlanSuits[0] != f.Trump || !f.DummyWinning() || OppsDefeatWith(1, false)) return false;
    if (DummyShape.LongSuit != 0 || !FindRuffingSuit() || ChosenSuit != f.LedSuit) return false;
    if (IsOneTopHonourOut(true, false) || f.Dum(CurSuit, 1) < kJack || !FindSharedSuitNoMaster()) return false;
    const i32 ch = ChosenSuit;
    if (F::Dealt(ch, 1) > kJack || f.Dum(ch, 1) > kJack) return false;
    if (FindSideSingleton() || LastPartnerSideSingleton(CurSeat)) return false;
    return Decide(Done, ch, F::LowSlot(ch));
}

bool DiscardFromKingLongSuit(bool& Done, const F& f)
{
    if (!NoPlanHeld() || !Prefs.Advanced || ContractLevel() >= 6 || f.TricksDone >= 5) return false;
    if (SideTrumpHonourCount() != 5 || SideTrumpLen != 7 || !HasTrumpsAndOneSideSuit(false)) return false;
    const i32 ch = ChosenSuit;
    if (f.Own(ch, 2) != kKing || !HoldsAtLeast(CurSeat, ch, 5) || f.Own(ch, 3) > kNine) return false;
    if (HoldsAtLeast(f.Dummy, ch, 3) || OppsDefeatWith(2, false) || !PartnerLacksMasterOutside(0, false)) return false;
    Decide(Done, ch, F::LowSlot(ch));
    LeadPlan.DeclSuit = ch;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = false;
    return true;
}

bool DiscardTowardDummysAce(bool& Done, const F& f)
{
    if (!f.TrumpsCounted || !HasTrumpsAndOneSideSuit(false)) return false;
    const i32 ch = ChosenSuit;
    if (f.Own(ch, 1) > kTen || PartnerHasTwoTopWinnersInChosenSuit() || !HoldsAtLeast(CurSeat, ch, 4)) return false;
    if (f.Dum(ch, 1) != kAce || F::Played(ch, 1) != 0 || f.DummyHoldsTrump() || !PartnerTopIsWinner(true)) return false;
    if (PartnerLacksMasterOutside(ch, false)) return false;
    return Decide(Done, ch, F::LowSlot(ch));
}

void RuffingSectionFirstRules(bool& Done, const F& f)
{
    if (TurnToSideSingleton(Done, f)) return;
    if (SlamDiscardBesideDummysLongSuit(Done, f) || SlamTopTrumpWhenOneHonourOut(Done, f) ||
        DiscardUnderDummysNine(Done, f) || DiscardSingletonForDummysLongSuit(Done, f) ||
        DiscardAfterOwnPreempt(Done, f) || DiscardFromKingLongSuit(Done, f) || DiscardTowardDummysAce(Done, f))
        return;
    CurSuit = f.Trump;
}

// The long-trump ruff that still leaves a side suit to cash, after the
// losing singleton's discard.
bool RuffToSetUpSecondSuit(const F& f)
{
    const i32 t = f.Trump;
    if (f.TrumpsCounted || f.TricksDone >= 5 || F::Played(f.LedSuit, 9) == 0 || SideTrumpLen < 10) return false;
    if (SideTrumpHonourCount() != 4 || PlanSuits[0] != 0 || f.WinIsTrump() || !f.HoldsTrumps(4)) return false;
    if (f.Dum(t, 1) < kKing || !HoldsAtLeast(f.Dummy, t, 2)) return false;
    if (F::Dealt(t, 1) < kKing || F::Dealt(t, 7) == 0) return false;
    const i32 low = F::LowSlot(t);
    if (f.Own(t, low - 1) >= f.Dum(t, 1) || !PartnerLacksMasterOutside(t, false)) return false;
    const i32 x = FindSuitToCash(t);
    if (!IsSuit(x) || F::Played(x, 1) != 0 || !FindVoidSideSuit() || !HoldsExactly(f.Dummy, ChosenSuit, 1))
        return false;
    return f.LowTrump() < f.Dum(t, 2);
}

// The ruffs that reach partner's master or start a ruffing plan, and the
// discard of a losing singleton; true when the routine ends.
void RuffForPlansOrDiscardSingleton(bool& Done, const F& f)
{
    if (f.TrumpsCounted && RuffToReachPartnerMaster()) {
        Done = true;
        SetWinningCard();
        return;
    }
    if (ContractLevel() < 6 && SideTrumpLen >= 10 && SolidTrumps && !LhoOutOfTrumps() &&
        RankOf(CurSeat, CurSuit, CurCardIdx) != 0 && PlanRuffWithTenPlusTrump()) {
        Done = true;
        SetWinningCard();
        return;
    }
    if (SideTrumpLen < 10 || f.LedSuit == f.Trump || !SolidTrumps) return;
    const i32 second = CurrentTrick[2].Suit;
    if (ContractLevel() >= 6 && (second == f.LedSuit || second == f.Trump)) return;
    if (SkipLongFitF || !FindLosingSingletonSuit()) return;
    CurSuit = f.LedSuit;
    if (OppsDefeatWith(1, false) || (LhoShowedOutOfSuit() && !f.TrumpsCounted)) return;
    if (F::Dealt(f.Trump, 7) != 0 && F::Played(f.Trump, 1) == 0 && FindVoidSideSuit() && !PartnerTopIsWinner(true))
        return;
    if (FindLosingSingletonSuit()) CurSuit = ChosenSuit;
    Done = true;
    if (RuffToSetUpSecondSuit(f)) ChooseRuffRules(Done);
    CurCardIdx = 1;
}

bool LateDiscardWithLongTrumps(bool& Done, const F& f)
{
    if (Done || f.TricksDone != 8 || !SkipLongFitF || !f.HoldsTrumps(4) || f.LedSuit == f.Trump) return false;
    if (!f.DummyWinning() || !ChooseDiscard()) return false;
    PlayChosenCard(Done);
    return true;
}

bool EarlyPlanWithLooseTrumps(const F& f)
{
    const i32 p = PlanSuits[0];
    return !f.TrumpsCounted && !PlanKeepF && f.TricksDone < 5 && IsSuit(p) && p != f.Trump && PlanActiveF &&
           IsTrumpSideLongSuit() && !SolidTrumps;
}

bool RuffWithTwoSuitsLeft(bool& Done, const F& f)
{
    if (Done || !EarlyPlanWithLooseTrumps(f)) return false;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || !EitherIsTrump(a, b)) return false;
    ChooseRuffRules(Done);
    if (SideTrumpLen >= 10 && DummyCoversLastSideSuit(f)) {
        PlanSuits[0] = f.Trump;
        PlanHoldF = true;
    }
    return true;
}

bool DiscardWhileTrumpsLoose(bool& Done, const F& f)
{
    if (Done || !EarlyPlanWithLooseTrumps(f) || OppsDefeatWith(1, false) || !ChooseDiscard()) return false;
    PlayChosenCard(Done);
    return true;
}

bool DiscardWhenLhoOutOfTrumps(bool& Done, const F& f)
{
    if (Done || PlanKeepF || f.TricksDone >= 5 || PlanSuits[0] != 0 || !LhoOutOfTrumps()) return false;
    if (f.TrumpsCounted && f.HoldsTrump() && !(f.DummyWinning() && PartnerWinsTrick()) && OppsDefeatWith(1, false))
        return false;
    if (SuitContract && SideTrumpLen >= 10) return false;
    if (!ChooseDiscard()) return false;
    const i32 ch = ChosenSuit;
    if (SideSuitLenOf(ch) == 6 && f.Own(ch, 2) >= kJack && f.Dum(ch, 2) >= kJack && F::Dealt(ch, 3) != 0 &&
        F::Dealt(ch, 4) == 0 && F::Played(ch, 2) == 0)
        return false;
    if (SuitContract && SideTrumpLen >= 9 && SolidTrumps && f.TrumpsCounted && ContractLevel() >= 6 &&
        !PartnerWinsTrick())
        return false;
    PlayChosenCard(Done);
    return true;
}

bool SlamDiscardAfterHonoursFell(bool& Done, const F& f)
{
    const i32 led = f.LedSuit;
    if (Done || f.TrumpsCounted || ContractLevel() != 6 || PlanKeepF || f.TricksDone >= 5 || PlanSuits[0] != 0)
        return false;
    if (!SolidTrumps || !f.DummyWinning() || WinningCard.Rank < kJack || PartnerWinsTrick()) return false;
    if (f.Dum(led, 1) < kJack || F::Played(led, 2) < kQueen || F::Played(led, 3) > kNine || F::Played(led, 7) != 0)
        return false;
    if (OppOutOfSuitOf(led) || OppsDefeatWith(1, false) || SideTrumpLen != 8) return false;
    if (!EitherHandTrumpsAndOneSideSuit()) return false;
    return Decide(Done, ChosenSuit, F::LowSlot(ChosenSuit));
}

bool DiscardSingletonAfterKingFell(bool& Done, const F& f)
{
    const i32 led = f.LedSuit;
    if (Done || !Prefs.Advanced || led == f.Trump || F::Played(f.Trump, 1) != 0 || ContractLevel() >= 6) return false;
    if (PlanKeepF || f.TricksDone >= 5 || PlanSuits[0] != 0 || SolidTrumps || !SideDealtTopHonours(f.Trump, true))
        return false;
    if (f.DummyWinning() || PartnerWinsTrick() || !HoldsAtLeast(f.Dummy, led, 2) || F::Played(led, 8) == 0) return false;
    if (F::Played(led, 2) != kKing || F::Played(led, 4) < kTen || OppOutOfSuitOf(led) || OppsDefeatWith(1, false))
        return false;
    if (SideTrumpLen != 9 || !FindSideSingleton() || HasMasterIn(ChosenSuit) || PartnerTopIsWinner(true)) return false;
    return Decide(Done, ChosenSuit, F::LowSlot(ChosenSuit));
}

} // namespace

void DeclThirdFourthGroup(bool& Done, const DeclThirdFacts& f)
{
    if (Done) return;
    if (DiscardForShortFitWinner(Done, f) || RuffHighForPlanSuit(Done, f) || SlamDiscardFromLowSuit(Done, f) ||
        LowOrDiscardWithoutOpponentsBid(Done, f))
        return;
    if (!RuffingGuard(f)) {
        RuffWithSecondLowestTrump(Done, f);
        return;
    }
    RuffingSectionFirstRules(Done, f);
    if (Done) return;
    RuffForPlansOrDiscardSingleton(Done, f);
    if (Done) return;
    if (LateDiscardWithLongTrumps(Done, f) || RuffWithTwoSuitsLeft(Done, f) || DiscardWhileTrumpsLoose(Done, f) ||
        DiscardWhenLhoOutOfTrumps(Done, f) || SlamDiscardAfterHonoursFell(Done, f) ||
        DiscardSingletonAfterKingFell(Done, f))
        return;
    CurSuit = f.Trump;
    DeclThirdChooseRuff(Done, f);
}

} // namespace kestrix
