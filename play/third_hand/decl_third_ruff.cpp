// The declarer's third hand after dummy's lead: the choice of the ruffing
// trump. The declarer is void in the suit led and no one has ruffed; it
// plays a top trump, a cheap winner, a discard or a chosen lower trump, and
// otherwise ruffs low and then settles which trump goes.
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/following_plans.h"
#include "play/predicates/lowest_pickers.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_section_tests.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/third_fourth_services.h"
#include "play/predicates/suit_lead_services.h"
#include "play/third_hand/decl_third_hand.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/third_hand/entries.h"
#include "play/predicates/following_reads.h"
#include "play/predicates/lead_state.h"
#include "play/third_hand/third_hand_reads.h"

namespace kestrix {

namespace {

using F = DeclThirdFacts;

bool TopTrump(bool& Done)
{
    PlayTopTrump(Done);
    return true;
}

bool TopTrumpAsWinner(bool& Done)
{
    PlayTopTrump(Done);
    SetWinningCard();
    return true;
}

bool DiscardChosen(bool& Done)
{
    PlayChosenCard(Done);
    return true;
}

// Every card of the suit led is played or held by the side.
bool LedSuitFullyCounted() { return F::SeenOf(CurrentTrick[1].Suit) == 13; }

i32 DummyLowTrump(const F& f) { return f.Dum(f.Trump, PartnerTrumpCount()); }

bool TopTrumpOverDummysNextTrump(bool& Done, const F& f)
{
    if (!PlanKeepF || F::Dealt(f.Trump, 5) == 0 || !HasMasterCard()) return false;
    if (TopSequenceLowRank() != f.Dum(f.Trump, 1) + 1) return false;
    return TopTrump(Done);
}

bool TopTrumpKeepingPlanSuit(bool& Done, const F& f)
{
    if (!PlanKeepF || SideTrumpHonourCount() != 5 || !HasMasterCard()) return false;
    const i32 p = PlanSuits[0];
    if (!IsSuit(p) || f.Dum(p, 1) == 0 || f.LowTrump() >= f.Dum(f.Trump, 1)) return false;
    return TopTrump(Done);
}

bool TopTrumpWhenLedSuitCounted(bool& Done, const F& f)
{
    if (f.LedSuit == f.Trump || f.TrumpsCounted || LhoShowedOutOfTrumps() || !IsTrumpSideLongSuit()) return false;
    if (!SolidTrumps || !LedSuitFullyCounted()) return false;
    return TopTrumpAsWinner(Done);
}

// The declarer's trumps draw the opponents' last ones: one of these plays
// is made and the chain ends.
bool DrawLastTrumpsPlays(bool& Done, const F& f)
{
    const i32 led = f.LedSuit;
    if (led == f.Trump || f.TrumpsCounted || LhoShowedOutOfTrumps() || !CanDrawLastTrumps()) return false;
    if (F::Played(led, 6) == 0 && !OppOutOfSuitOf(led)) return PlayLowDone(Done);
    if (OppsDefeatWith(1, false) && !SolidTrumps && !OppOutOfSuitOf(led) && F::Played(led, 8) == 0 && HasMasterCard() &&
        !HasTwoTopWinners() && !PartnerTopIsWinner(false))
        return PlayLowDone(Done);
    if (IsSuit(SuitMemo) && HoldsExactly(CurSeat, SuitMemo, 1) && PlanSuits[0] == led && !OppsDefeatWith(1, false) &&
        !OppOutOfSuitOf(led))
        return Decide(Done, SuitMemo, 1);
    if (ContractLevel() == 6 && PlanSuits[0] == led && led != f.Trump && !OppsDefeatWith(1, false) &&
        f.DummyWinning() && WinningCard.Rank >= kJack && F::Played(led, 2) >= kJack && F::Played(led, 3) <= kTen &&
        F::Played(led, 8) == 0 && !OppOutOfSuitOf(led) && EitherHandTrumpsAndOneSideSuit()) {
        const i32 ch = ChosenSuit;
        if (ch != led && !FindPartnerEntry(true) && HasMasterIn(ch) && HoldsAtLeast(CurSeat, ch, 2)) {
            ChosenSuit = ch;
            if (!HasTwoTopWinnersInChosenSuit()) return Decide(Done, ch, F::LowSlot(ch));
        }
    }
    if (ContractLevel() == 6 && f.Dum(led, 1) >= kNine && SideTrumpLen == 12 && F::Played(led, 3) == kQueen &&
        f.DummyWinning() && WinningCard.Rank >= kNine && F::Played(led, 4) >= kNine && FindSideSingleton()) {
        const i32 ch = ChosenSuit;
        if (!HasMasterIn(ch) && f.Dum(ch, 1) <= kNine && !OppsDefeatWith(1, false) &&
            !RankAccountedForInSuit(ch, kJack) && SideSuitLenOf(led) == 1 && !PartnerWinsTrick())
            return Decide(Done, ch, 1);
    }
    return TopTrumpAsWinner(Done);
}

// Both hands out of the plan suit with high trumps: the declarer ruffs with
// its second-lowest trump, or with its top trump when the equivalence or the
// side-suit finders fail.
bool RuffSecondLowestOrTop(bool& Done, const F& f)
{
    const i32 t = f.Trump;
    const i32 p = PlanSuits[0];
    if (f.TrumpsCounted || !SolidTrumps || p != f.LedSuit || F::Played(f.LedSuit, 8) == 0 || f.WinIsTrump())
        return false;
    if (f.PlanSuitToRuff() != p || p == 0 || f.Dum(t, 3) < kTen || f.Own(t, 2) < kTen) return false;
    if (f.LowTrump() >= f.Dum(t, 1) || !RankAccountedFor(kJack) || !RankAccountedFor(kTen)) return false;
    const i32 low = F::LowSlot(t);
    if (AreRanksEquivalentIn(f.Dum(t, 1), f.Own(t, low - 1), t) && FindLongSuitSideAKNoQ() &&
        FindWeakSuitPartnerVoid())
        return DecideAndEnter(Done, t, low - 1);
    return TopTrump(Done);
}

bool TopTrumpWithLongFit(bool& Done, const F& f)
{
    const i32 t = f.Trump;
    const i32 p = PlanSuits[0];
    if (f.TrumpsCounted || SideTrumpLen < 10 || !PlanActiveF || p != f.LedSuit || f.WinIsTrump()) return false;
    if (p != ChosenSuit || f.PlanSuitToRuff() != p || p == 0 || f.Dum(t, 3) < kEight || f.Own(t, 3) < kTen)
        return false;
    const i32 low = F::LowSlot(t);
    if (f.Own(t, low - 1) >= f.Dum(t, 2) || SideTrumpHonourCount() != 5) return false;
    return TopTrump(Done);
}

// Dummy is out of trumps and the plan suit: the declarer discards from the
// side suit it holds beside trumps, or its ace-small suit, when its trumps
// match the opponents'.
bool DiscardBesideTrumpsToDummysPlan(bool& Done, const F& f)
{
    const i32 p = PlanSuits[0];
    if (f.TrumpsCounted || !PlanActiveF || !IsSuit(p) || p == f.Trump || f.WinIsTrump()) return false;
    if (OppOutOfSuitOf(f.Trump) && OppsHoldTopTrump()) return false;
    if (f.Dum(p, 1) != 0 || !f.VoidIn(p) || !SolidTrumps || f.DummyHoldsTrump()) return false;
    if (!EitherHandTrumpsAndOneSideSuit()) return false;
    if ((HasMasterIn(ChosenSuit) || PartnerTopIsWinner(true)) && !LowLdInAceSmallSuit()) return false;
    const i32 ch = ChosenSuit;
    if (!OppsHoldTrumpCount(F::LowSlot(f.Trump))) return false;
    return Decide(Done, ch, F::LowSlot(ch));
}

bool TopTrumpWhenLedSuitNearlyOut(bool& Done, const F& f)
{
    if (LhoShowedOutOfTrumps() || f.TrumpsCounted || !f.HoldsTrump() || !SolidTrumps || SideTrumpLen < 9) return false;
    if (f.WinIsTrump() || F::Played(f.LedSuit, 9) == 0 || !OppsDefeatWith(1, false)) return false;
    return TopTrump(Done);
}

bool DiscardFromFreshMasterSuit(bool& Done, const F& f)
{
    if (f.TrumpsCounted || LongestSuitLen() < 6 || LongestSuit() != f.Trump || f.WinIsTrump()) return false;
    if (f.TricksDone >= 5 || SideTrumpLen < 10 || !FindShortFitTopWinnerSuit() || !FindFreshMasterShortFitSuit())
        return false;
    return Decide(Done, ChosenSuit, F::LowSlot(ChosenSuit));
}

bool SlamDiscardFromFollowUpSuit(bool& Done, const F& f)
{
    const i32 s = FollowUpLead.Suit;
    if (ContractLevel() != 6 || !SuitContract || SideTrumpLen < 10 || !SolidTrumps || f.TricksDone != 1) return false;
    if (!IsSuit(s) || s == f.Trump || FollowUpLead.Seat != CurSeat) return false;
    return Decide(Done, s, F::LowSlot(s));
}

bool SlamRuffWithSecondTrump(bool& Done, const F& f)
{
    const i32 t = f.Trump;
    const i32 d = DummyShape.LongSuit;
    if (ContractLevel() != 6 || SideTrumpLen != 9 || SideTrumpHonourCount() != 5) return false;
    if (F::Dealt(t, 2) < kTen || F::Dealt(t, 3) > kNine || F::Dealt(t, 5) == 0 || F::Dealt(t, 6) != 0) return false;
    if (f.Dum(t, 3) < kTen || !IsSuit(d) || d == t || !HoldsAtLeast(f.Dummy, d, 4) || !f.VoidIn(d)) return false;
    if (f.Dum(d, 1) < kKing || F::Played(d, 1) < kKing || F::Played(d, 7) != 0) return false;
    if (!PartnerLacksMasterOutside(d, false) || ChooseLowestInCurSuit() == 0) return false;
    CurCardIdx = 2;
    Done = true;
    return true;
}

bool SlamDiscardWeakSingleton(bool& Done, const F& f)
{
    if (ContractLevel() < 6 || SideTrumpLen < 10 || SideTrumpHonourCount() != 5 || !FindVoidSideSuit()) return false;
    if (!FindSideSingleton() || ChosenSuit != ShortWeakSuit || !HoldsExactly(f.Dummy, ChosenSuit, 1)) return false;
    if (F::Dealt(ChosenSuit, 1) == kAce || HasMasterIn(ChosenSuit) || PartnerTopIsWinner(true)) return false;
    if (!ChooseLowestCd()) return false;
    return DiscardChosen(Done);
}

// The second card of the trick is a discard by a defender out of the suit
// led.
bool RhoDiscarded(const F& f)
{
    const i32 second = CurrentTrick[2].Suit;
    return second != f.Trump && second != f.LedSuit;
}

bool LoneTrumpOutOpposition(const F& f)
{
    return ContractLevel() < 6 && !LhoShowedOutOfTrumps() && f.LedSuit != f.Trump && RhoDiscarded(f) &&
           f.VoidInLed() && OppsHoldTrumpCount(1) && OppsHoldTopTrump();
}

bool DiscardWhenTrumpsJustMake(bool& Done, const F& f)
{
    if (!LoneTrumpOutOpposition(f)) return false;
    const i32 n = F::LowSlot(f.Trump);
    if (!MakesContractWith(n) || MakesContractWith(n - 1) || !ChooseDiscard()) return false;
    return DiscardChosen(Done);
}

bool SlamTopTrumpForDummysLongSuit(bool& Done, const F& f)
{
    const i32 t = f.Trump;
    const i32 d = DummyShape.LongSuit;
    if (ContractLevel() != 6 || !SuitContract || f.TrumpsCounted || SideTrumpLen != 8 || f.TricksDone < 6) return false;
    if (!SolidTrumps || f.Own(t, 1) < kTen || f.Own(t, 2) > kNine || !f.HoldsTrumps(2) || f.Dum(t, 2) < kTen)
        return false;
    if (!OppsHoldTrumpCount(PartnerTrumpCount())) return false;
    if (!IsSuit(d) || d != PlanSuits[0] || d == t || !f.VoidIn(d) || !PartnerHoldsMasterIn(d)) return false;
    if (!EitherHandTrumpsAndOneSideSuit() || HasMasterIn(ChosenSuit)) return false;
    return TopTrump(Done);
}

bool DiscardFromSharedLowSuit(bool& Done, const F& f)
{
    if (!LoneTrumpOutOpposition(f) || !SuitContract || !OppsDefeatWith(4, false) || !LhoShowedOutOfSuit()) return false;
    if (!FindSharedSuitNoMaster()) return false;
    const i32 ch = ChosenSuit;
    if (F::Dealt(ch, 1) > kJack || SideDealtTopHonours(ch, true) || FindSideSingleton()) return false;
    return Decide(Done, ch, F::LowSlot(ch));
}

// ---- The closing ruff: which trump goes ----

// How far above the lowest trump the ruff goes: 0 keeps the lowest, 1 the
// one above it, and so on; -1 for the top trump.
i32 RaiseOverLowest(const F& f, i32 low)
{
    const i32 t = f.Trump;
    const i32 led = f.LedSuit;
    const i32 p = PlanSuits[0];
    const bool lhoIn = !LhoShowedOutOfTrumps();
    const bool twoTrumps = low >= 2;
    if (lhoIn && !ChosenSuitShortFit() && f.TricksDone >= 5 && twoTrumps && CountedSuitLen(true) <= low) return 1;
    if (lhoIn && !OppOutOfSuitOf(led) && f.TricksDone >= 5 && twoTrumps && F::Played(led, 10) != 0 &&
        CurrentTrick[1].Suit == ShortWeakSuit && IsTrumpSideLongSuit() && SideDealtTopHonours(t, false) &&
        !OppsDefeatWith(1, false))
        return 0;
    if (ContractLevel() < 6 && lhoIn && f.TricksDone >= 5 && twoTrumps && F::Played(led, 8) != 0 &&
        IsTrumpSideLongSuit() && SideDealtTopHonours(t, false))
        return -1;
    if (!f.TrumpsCounted && f.TricksDone < 5 && SideTrumpLen >= 9 && p == led && p == ChosenSuit && !f.WinIsTrump() &&
        f.PlanSuitToRuff() != 0 && f.Own(t, 3) >= kNine && OppTopTrumpJackPlus())
        return low - 3;
    if (f.TrumpsCounted && SideTrumpLen >= 9 && !f.WinIsTrump() && p != t && twoTrumps && f.LowTrump() < f.Dum(t, 1) &&
        HasTrumpsAndOneSideSuit(false) && VoidPartnerSingletonWithEntry())
        return 1;
    const bool earlyLongTrumps = ContractLevel() < 6 && !f.TrumpsCounted && f.TricksDone < 5 &&
                                 F::Played(led, 7) == 0 && SideTrumpLen >= 10 && SideTrumpHonourCount() == 5;
    if (earlyLongTrumps && p == DummyShape.LongSuit && IsSuit(p) && p != t && !f.WinIsTrump() && f.HoldsTrumps(4) &&
        f.DummyHoldsTrump() && f.LowTrump() < DummyLowTrump(f) && FindSuitToCash(t) == 0 &&
        PartnerLacksMasterOutside(t, false)) {
        NotedCd = TCardRec{};
        NotedCd.Rank = f.LowTrump();
        NotedCd.Suit = t;
        NotedCd.Seat = CurSeat;
        return 1;
    }
    if (earlyLongTrumps && p == 0 && !f.WinIsTrump() && f.HoldsTrumps(4) && f.Dum(t, 1) >= kKing &&
        F::Dealt(t, 1) >= kKing && F::Dealt(t, 7) != 0 && f.LowTrump() < DummyLowTrump(f) &&
        PartnerLacksMasterOutside(t, false)) {
        const i32 x = FindSuitToCash(t);
        if (IsSuit(x) && F::Played(x, 1) == 0) {
            NotedCd = TCardRec{};
            NotedCd.Rank = f.LowTrump();
            NotedCd.Suit = t;
            NotedCd.Seat = CurSeat;
            return 2;
        }
    }
    if (!f.TrumpsCounted && f.TricksDone < 5 && SideTrumpLen >= 9 && p == led && p == ChosenSuit && !f.WinIsTrump() &&
        f.PlanSuitToRuff() != 0 && F::Played(t, 1) == 0 && SideTrumpHonourCount() == 5)
        return -1;
    return 0;
}

void ClosingRuff(bool& Done, const F& f)
{
    const i32 low = ChooseLowestInCurSuit();
    if (low == 0) {
        CurSuit = CurrentTrick[1].Suit;
        return;
    }
    Done = true;
    const i32 raise = RaiseOverLowest(f, low);
    CurSuit = f.Trump;
    if (raise < 0) PlayTopTrump(Done);
    else CurCardIdx = low - raise;
    SetWinningCard();
}

} // namespace

void DeclThirdChooseRuff(bool& Done, const DeclThirdFacts& f)
{
    if (TopTrumpOverDummysNextTrump(Done, f) || TopTrumpKeepingPlanSuit(Done, f) || TopTrumpWhenLedSuitCounted(Done, f) ||
        DrawLastTrumpsPlays(Done, f) || RuffSecondLowestOrTop(Done, f) || TopTrumpWithLongFit(Done, f) ||
        DiscardBesideTrumpsToDummysPlan(Done, f) || TopTrumpWhenLedSuitNearlyOut(Done, f) ||
        DiscardFromFreshMasterSuit(Done, f) || SlamDiscardFromFollowUpSuit(Done, f) || SlamRuffWithSecondTrump(Done, f) ||
        SlamDiscardWeakSingleton(Done, f) || DiscardWhenTrumpsJustMake(Done, f) ||
        SlamTopTrumpForDummysLongSuit(Done, f) || DiscardFromSharedLowSuit(Done, f))
        return;
    ClosingRuff(Done, f);
}

} // namespace kestrix
