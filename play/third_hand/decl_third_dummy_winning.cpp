// The declarer's third hand after dummy's lead, the third group: mostly a
// trick dummy is winning, where the declarer overtakes, unblocks, trumps or
// follows low and notes the plan for the next leads; then a few ruffs and
// discards that serve a plan suit dummy still holds.
#include "core/auction_position.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/following/entries.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/following_plans.h"
#include "play/predicates/following_predicates.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lowest_pickers.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/own_side_holdings.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_kqx_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/third_fourth_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/trump_tests.h"
#include "play/third_hand/decl_third_hand.h"
#include "play/third_hand/entries.h"
#include "play/third_hand/third_hand_reads.h"

namespace kestrix {

namespace {

using F = DeclThirdFacts;

bool TopTrump(bool& Done)
{
    PlayTopTrump(Done);
    return true;
}

bool TopCard(bool& Done)
{
    PlayTopCardDone(Done);
    return true;
}

bool Level(i32 l) { return ContractLevel() == l; }

// The suit still runs for the side: notrump, the trumps all out, or at the
// Advanced level the opponents not yet marked out of it.
bool SuitStillRuns(const F& f)
{
    return !SuitContract || f.TrumpsCounted || (Prefs.Advanced && !OppsOutOfCurSuitMark());
}

// Dummy leads a suit it is now out of, the declarer holds two or more of
// it, the opponents are out and no other suit reaches dummy.
bool SuitOursAloneNoEntry(const F& f)
{
    return f.Dum(CurSuit, 1) == 0 && HoldsAtLeast(CurSeat, CurSuit, 2) && OppsOutOfLedSuit() &&
           !HasEntrySuitOutside(false);
}

// Both hands hold a doubleton, the declarer's headed by the queen or
// higher, dummy's top card stands, the opponents are out, and the suit is
// the way between the hands.
bool DoubletonsWithDummyWinner(const F& f)
{
    if (!PartnerTopIsWinner(false) || !HoldsExactly(CurSeat, CurSuit, 2) || f.Own(CurSuit, 1) < kQueen) return false;
    if (!HoldsExactly(f.Dummy, CurSuit, 2) || !OppsOutOfLedSuit() || HasMasterInOtherSideSuit(true, false))
        return false;
    return HasEntrySuitOutside(false) || MakesContractWith(2);
}

// The declarer's short holding in dummy's long suit ranks with the winner:
// it unblocks once dummy's cards stand.
bool UnblockInDummyLongSuit(const F& f)
{
    if (CurSuit != DummyShape.LongSuit || HoldsAtLeast(CurSeat, CurSuit, 3) || !HoldsAtLeast(f.Dummy, CurSuit, 2))
        return false;
    if (!AreRanksEquivalent(f.Own(CurSuit, 1), WinningCard.Rank)) return false;
    return PartnerTopIsWinner(false) || (RhoOutOfSuit() && F::SeenOf(CurSuit) >= 12) || OppsOutOfLedSuit();
}

// A suit where both hands hold low cards only, the declarer two of them,
// that the side can neither cash nor needs: ChosenSuit. The trump suit is
// tried too.
bool FindLowDoubletonSuit(const F& f)
{
    TrumpsAllAccounted();  // for its mark on the trump suit only
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!HoldsExactly(CurSeat, s, 2) || f.Own(s, 1) > kNine || f.Dum(s, 1) > kNine) continue;
        if (!HoldsAtLeast(f.Dummy, s, 2) || IsCurSuitSideLong() || HasTwoTopWinners() || SideHasMasterCard()) continue;
        if (MakesContractWith(1)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FollowToDummysLastCardsLate(bool& Done, const F& f)
{
    if (!f.DummyWinning() || f.TricksDone < 11 || (SuitContract && !f.TrumpsCounted)) return false;
    if (!HasMasterCard() || !HoldsAtLeast(CurSeat, CurSuit, 2) || f.Dum(CurSuit, 1) != 0) return false;
    if (!PartnerWinsTrick() || FindPartnerEntry(true)) return false;
    if (F::SeenOf(CurSuit) < 12 || HoldsAtLeast(f.Dummy, CurSuit, 1)) return false;
    return FollowByRules(Done);
}

bool LowOrTopInSideLongSuit(bool& Done, const F& f)
{
    if (!SuitContract) return false;
    if (!f.TrumpsCounted && (LhoShowedOutOfSuit() || !OwnTrumpsAllHigh())) return false;
    if (!IsCurSuitSideLong() || !IsTrumpSideLongSuit() || !f.CurSuitNotTrump() || OppsOutOfCurSuitMark()) return false;
    if (F::Played(CurSuit, 3) != 0 || f.DummyHoldsTrump() || !HoldsTopTrump(false)) return false;
    if (WinningCard.Rank < kJack || !HasMasterCard() || f.Own(CurSuit, 2) < kJack) return false;
    if (!HoldsAtLeast(CurSeat, CurSuit, 3) || !HoldsAtLeast(f.Dummy, CurSuit, 3) || RankAccountedFor(kKing)) return false;
    if (FindPartnerEntry(false)) return false;
    if (!MakesContractWith(F::LowSlot(f.Trump) + F::LowSlot(CurSuit))) return false;
    const i32 slot = ChooseLowOrTopCd();
    if (slot == 0) return false;
    // The picker answers -1 for its top card; the cursor is set to match.
    CurCardIdx = slot < 0 ? 1 : slot;
    Done = true;
    return true;
}

bool FollowAboveWinnerWithHighTrumps(bool& Done, const F& f)
{
    if (!SuitContract || f.TrumpsCounted || !f.CurSuitNotTrump() || OppsOutOfCurSuitMark()) return false;
    if (f.Own(CurSuit, 1) <= WinningCard.Rank || f.DummyHoldsTrump() || !f.HoldsTrump()) return false;
    if (WinningCard.Rank < kJack || !(IsCurSuitSideLong() || IsSolidMidFitSuit()) || !OwnTrumpsAllHigh()) return false;
    return FollowByRules(Done);
}

bool TopTrumpWhenDummyRuffsAceSmall(bool& Done, const F& f)
{
    if (ContractLevel() >= 6 || !f.DummyWinning() || !SuitContract || !LowLdInAceSmallSuit()) return false;
    if (!FindSideSuitPartnerVoid()) return false;
    const i32 ch = ChosenSuit;
    if (f.Own(ch, 1) > kNine || OppOutOfSuitOf(ch) || f.Trump != CurSuit || !f.HoldsTrump()) return false;
    if (!PartnerWinsTrick() || !f.DummyHoldsTrump() || !SolidTrumps || !IsTrumpSideLongSuit()) return false;
    TopCard(Done);
    PlanHoldF = false;
    return true;
}

bool FollowWhenDummyOutWithTwoWinners(bool& Done, const F& f)
{
    if (!f.DummyWinning()) return false;
    if (SuitContract && !f.TrumpsCounted && !(Prefs.Advanced && f.CurSuitNotTrump() && !OppsOutOfCurSuitMark()))
        return false;
    if (!PartnerWinsTrick() || f.Dum(CurSuit, 1) != 0 || !HasTwoTopWinners() || HasEntrySuitOutside(false))
        return false;
    return FollowByRules(Done);
}

bool UnblockTopOverDummysLowCard(bool& Done, const F& f)
{
    if (!f.DummyWinning() || !SuitStillRuns(f) || !PartnerWinsTrick() || SuitOursAloneNoEntry(f)) return false;
    if (HoldsAtLeast(CurSeat, CurSuit, 3) || !HoldsAtLeast(f.Dummy, CurSuit, 2)) return false;
    if (!AreRanksEquivalent(f.Own(CurSuit, 1), f.Dum(CurSuit, CountedSuitLen(true)))) return false;
    if (f.Own(CurSuit, 2) >= f.Dum(CurSuit, 1) || !HasMasterCard() || PartnerEntryOutsideSuit(false)) return false;
    return TopCard(Done);
}

bool FollowBetweenDoubletons(bool& Done, const F& f)
{
    if (!f.DummyWinning() || !SuitStillRuns(f) || !PartnerWinsTrick() || SuitOursAloneNoEntry(f)) return false;
    if (!DoubletonsWithDummyWinner(f)) return false;
    return FollowByRules(Done);
}

bool FollowInTrumpsTowardCashSuit(bool& Done, const F& f)
{
    if (!SuitContract || f.Trump != CurSuit || !SuitPlanSet || PlanHoldF) return false;
    if (PlanSuits[0] != f.Trump || LeadPlan.DeclSuit != f.Trump || !HasMasterCard()) return false;
    if (f.Own(CurSuit, 1) <= WinningCard.Rank) return false;
    const i32 x = FindSuitToCash(f.Trump);
    if (!IsSuit(x) || f.DummyHoldsTrump() || f.Dum(x, 1) != 0 || HasEntrySuitOutside(false)) return false;
    if (!FindPartnerEntry(false) || !PartnerHasTwoTopWinnersInChosenSuit()) return false;
    FollowByRules(Done);
    PlanSuits[0] = FindSuitToCash(f.Trump);
    PlanActiveF = true;
    LeadPlan.DeclSuit = PlanSuits[0];
    return true;
}

bool UnblockSecondTrumpForDummysKQ(bool& Done, const F& f)
{
    const i32 led = f.LedSuit;
    if (!SuitContract || f.Trump != CurSuit || SideTrumpLen != 8 || !SolidTrumps || !f.DummyWinning()) return false;
    if (!LowWinnerFoundF || !PartnerWinsTrick() || f.Own(led, 1) != WinningCard.Rank + 1) return false;
    if (f.Own(led, 2) != f.Dum(led, 2) + 1 || !HoldsAtLeast(CurSeat, led, 3) || f.Dum(led, 2) < kEight) return false;
    if (F::Played(CurSuit, 5) == 0 || F::Played(CurSuit, 2) < kQueen || RankAccountedFor(kTen)) return false;
    if (!RhoOutOfTrumps() || !FindPartnerKQxSuit()) return false;
    const i32 ch = ChosenSuit;
    if (f.Own(ch, 1) != kAce || F::Played(ch, 1) != 0 || !HoldsAtLeast(f.Dummy, ch, 4)) return false;
    if (RankAccountedForInChosen(kJack) || F::Dealt(ch, 3) != 0) return false;
    CurCardIdx = 2;
    Done = true;
    PlanHoldF = false;
    PlanSuits[0] = ch;
    PlanActiveF = true;
    LeadPlan.DeclSuit = ch;
    LeadPlan.DeclMark = false;
    return true;
}

// At a slam with dummy's jack-high trump winning, the declarer overtakes to
// ruff out a side suit whose top honours sit with dummy.
bool SlamOvertakeTrumpToRuffSideSuit(bool& Done, const F& f)
{
    const i32 t = f.Trump;
    if (!Prefs.Advanced || !SuitContract || f.TrumpsCounted || ContractLevel() < 6 || t != CurSuit) return false;
    if (f.Own(t, 2) != kKing || f.Own(t, 5) < kSeven || f.Dum(t, 1) < kJack || !HoldsAtLeast(f.Dummy, t, 2))
        return false;
    if (SideTrumpHonourCount() != 4 || !f.DummyWinning() || WinningCard.Rank < kJack || !PartnerWinsTrick()) return false;
    if (SuitOursAloneNoEntry(f) || !FindSideAKQSuitUnder(9)) return false;
    if (BidSeatChosenSuitLen() >= PartnerSuitLenCounted(true) || f.Dum(ChosenSuit, 4) != kJack) return false;
    if (!PartnerLacksMasterOutside(ChosenSuit, false) || !FindVoidSideSuit()) return false;
    if (ChosenSuit == t || !HoldsAtLeast(f.Dummy, ChosenSuit, 3) || PartnerTopIsWinner(true)) return false;
    if (!FindSideSuitPartnerVoid() || !HoldsAtLeast(CurSeat, ChosenSuit, 3) || PartnerTopIsWinner(true)) return false;
    TopCard(Done);
    CurCardIdx = 2;
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = true;
    RuffPlanF = true;
    SeatSuitMemo = TSeatSuitMemoRec{f.Partner, t};
    return true;
}

bool UnblockUnderDummysLongSuit(bool& Done, const F& f)
{
    if (!f.DummyWinning() || !SuitStillRuns(f) || !PartnerWinsTrick() || SuitOursAloneNoEntry(f)) return false;
    if (!UnblockInDummyLongSuit(f)) return false;
    return DecideAndEnter(Done, CurSuit, 1);
}

// The side suit of a singleton opposite dummy's void, for a cross-ruff:
// FindSideSingleton's suit first, else the other singleton; 0 when neither
// lies opposite a void.
i32 SingletonOppositeDummyVoid(const F& f)
{
    if (FindSideSingleton() && f.Dum(ChosenSuit, 1) == 0) return ChosenSuit;
    const i32 o = OtherSingletonSuit(false);
    return IsSuit(o) && f.Dum(o, 1) == 0 ? o : 0;
}

// Records a cross-ruff plan with dummy winning a trump trick. The rule
// chooses no card: it only enters the declarer's trump at the cursor as the
// trick's winner, as the rule has always done, and the rest of the chain
// picks the card.
bool PlanCrossRuffOnDummysTrump(bool&, const F& f)
{
    const i32 t = f.Trump;
    if (!f.DummyWinning() || !SuitContract || t != CurSuit || f.Dum(t, 1) < kJack || SideTrumpLen < 9) return false;
    if (!Prefs.Advanced || f.TrumpsCounted || OppsOutOfCurSuitMark() || !PartnerWinsTrick()) return false;
    if (SuitOursAloneNoEntry(f) || ContractLevel() >= 6 || SideTrumpHonourCount() != 5) return false;
    const i32 s = SingletonOppositeDummyVoid(f);
    if (s == 0) return false;
    LeadPlan.DeclSuit = s;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = true;
    PlanSuits[0] = s;
    PlanActiveF = true;
    PlanHoldF = false;
    CurSuit = t;
    if (RankOf(CurSeat, t, CurCardIdx) != 0) SetWinningCard();
    return true;
}

// The declarer takes over a trump trick with its master to cash a side
// suit and the tricks it needs. The rule names the master itself: the
// cursor could otherwise be left on any card by the tests before it.
bool WinTrumpWithMasterToCash(bool& Done, const F& f)
{
    if (!f.DummyWinning() || !SuitContract || f.TrumpsCounted || OppsOutOfCurSuitMark()) return false;
    if (!PartnerWinsTrick() || f.Trump != CurSuit || !HasMasterCard() || !IsSuit(FindSuitToCash(CurSuit))) return false;
    if (!((HasTwoTopWinners() && MakesContractWith(3)) || (HasThreeTopWinners() && MakesContractWith(4)))) return false;
    CurCardIdx = 1;
    SetWinningCard();
    Done = true;
    PlanHoldF = true;
    PlanSuits[0] = f.Trump;
    return true;
}

bool TopTrumpWhenDummyOutOfTrumps(bool& Done, const F& f)
{
    if (!f.DummyWinning() || !SuitContract || f.LedSuit != f.Trump || f.VoidIn(CurSuit)) return false;
    if (f.DummyHoldsTrump() || f.TrumpsCounted || OppsOutOfCurSuitMark() || !PartnerWinsTrick()) return false;
    if (SuitOursAloneNoEntry(f) || SideTrumpLen >= 9) return false;
    if (!OppsHoldTrumpCount(2) && !(HasTwoTopWinners() && OppsHoldTrumpCount(3))) return false;
    if (OppOutOfCurSuit()) return false;
    return TopTrump(Done);
}

bool TopTrumpAgainstLhosOvercall(bool& Done, const F& f)
{
    const i32 t = f.Trump;
    const i32 d = DummyShape.LongSuit;
    if (!Prefs.Advanced || !f.DummyWinning() || !SuitContract || f.TrumpsCounted || t != CurSuit) return false;
    if (!HasMasterIn(t) || !HasTwoTopWinners() || !IsSuit(d) || d == t || !HoldsAtLeast(CurSeat, t, 4)) return false;
    if (!HoldsAtLeast(f.Dummy, d, 6) || f.Dum(d, 4) != kJack || !PartnerWinsTrick() || SuitOursAloneNoEntry(f))
        return false;
    if (CurrentTrick[2].Suit == t || !OppsHoldTrumpCount(3)) return false;
    i32 a = 0, b = 0;
    if (!PartnerHoldsTwoSuits(a, b) || f.DummyHoldsTrump() || !OppsDefeatWith(3, false) || !OppFirstBidByLHO())
        return false;
    TCallRec bid;
    OppFirstBid(bid);
    if (LevelOf(bid) < 2) return false;
    return TopTrump(Done);
}

bool TopTrumpToFinesseDummysAce(bool& Done, const F& f)
{
    const i32 t = f.Trump;
    if (!f.DummyWinning() || !SuitContract || t != CurSuit || !f.TrumpsCounted || !PartnerWinsTrick()) return false;
    if (!SolidTrumps || f.TricksDone >= 5 || !HoldsTopTrump(true) || !HoldsTopTrump(false)) return false;
    if (!TrumpsAndOneSuitOf(false)) return false;
    const i32 ch = ChosenSuit;
    if (HasMasterIn(ch) || ContractLevel() >= 6 || f.Dum(ch, 1) != kAce || f.Dum(ch, 2) < kNine) return false;
    if (f.Own(ch, 2) < kNine || SideTrumpLen < 10 || !OppsDefeatWith(1, false) || !OppPenaltyDoubled()) return false;
    if (!OppFirstBidByLHO() || !RhoIsPassedHand()) return false;
    PlanSuits[0] = ch;
    FinesseSuit = ch;
    PlanActiveF = true;
    return TopTrump(Done);
}

bool CheapestUnderDummysWinner(bool& Done, const F& f)
{
    if (!f.DummyWinning() || !SuitStillRuns(f) || !PartnerWinsTrick() || SuitOursAloneNoEntry(f)) return false;
    PlayLowInLedSuit(Done);
    return true;
}

bool DiscardSingletonAtFourSpades(bool& Done, const F& f)
{
    const i32 p = f.PlanSuitToRuff();
    if (!f.DummyWinning() || f.LedSuit == f.Trump || f.TricksDone >= 6 || !Prefs.Advanced || !Level(4)) return false;
    if (!SolidTrumps || SideTrumpLen != 10 || !f.VoidInLed() || f.WinIsTrump() || !PlanActiveF) return false;
    if (p == 0 || p != f.LedSuit || !f.DummyHoldsTrump() || !f.HoldsTrumps(3) || !f.TrumpsCounted) return false;
    if (f.LowTrump() >= f.Dum(f.Trump, 1) || OppsDefeatWith(2, false) || !FindSideSingleton()) return false;
    const i32 ch = ChosenSuit;
    if (ch == f.LedSuit || HasMasterIn(ch) || f.Dum(ch, 1) == 0 || PartnerTopIsWinner(true)) return false;
    return Decide(Done, ch, 1);
}

bool RuffHighInPlanSuit(bool& Done, const F& f)
{
    const i32 p = f.PlanSuitToRuff();
    if (!SuitContract || !f.TrumpsCounted || !f.VoidInLed() || f.WinIsTrump() || !PlanActiveF || p == 0) return false;
    if (!f.DummyHoldsTrump() || !f.HoldsTrumps(2) || f.LowTrump() >= f.Dum(f.Trump, 1) || SideTrumpLen < 9)
        return false;
    return DecideAndEnter(Done, f.Trump, 1);
}

// The plan suit is nearly out and the opponents still hold a high trump:
// the group ends here and the later rules choose.
bool LeavePlanSuitRuffOpen(bool&, const F& f)
{
    const i32 p = f.PlanSuitToRuff();
    if (!SuitContract || PlanSuits[0] != f.LedSuit || !f.VoidIn(CurSuit) || F::Played(CurSuit, 8) == 0) return false;
    if (f.WinIsTrump() || !PlanActiveF || p == 0 || !f.DummyHoldsTrump() || !f.HoldsTrumps(2)) return false;
    return OppTopTrumpJackPlus() && TrumpsAndOneSuitOf(false) && !OppsDefeatWith(1, false);
}

bool DiscardToKeepDummysRuffPlan(bool& Done, const F& f)
{
    const i32 p = PlanSuits[0];
    if (f.TricksDone >= 5 || F::Played(CurSuit, 10) == 0 || !f.VoidIn(CurSuit) || f.WinIsTrump()) return false;
    if (!PlanActiveF || p != CurSuit || p == f.Trump || f.Dum(p, 1) == 0 || !f.DummyHoldsTrump()) return false;
    if (!f.HoldsTrumps(2) || f.LowTrump() >= f.Dum(f.Trump, 1) || ContractLevel() >= 6 || !SolidTrumps) return false;
    if (p != LeadPlan.DeclSuit || LeadPlan.DeclSeat != f.Partner || LeadPlan.DeclMark || !PlanHoldF) return false;
    if (OppOutOfSuitOf(p) || !f.DummyWinning() || SideTrumpLen < 9 || SideTrumpHonourCount() != 4) return false;
    if (F::Played(f.Trump, 1) < kTen || !FindSideSingleton() || f.Dum(ChosenSuit, 1) == 0) return false;
    if (!FindSharedSuitLackingMaster(false) || !OppsDefeatWith(4, false) || !ChooseLowestCd()) return false;
    PlayChosenCard(Done);
    return true;
}

bool LowTrumpToKeepDummysMaster(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !SuitContract || SuitMemo != f.Trump || ContractLevel() > 5 || SideTrumpLen != 8) return false;
    if (HoldsAtLeast(f.Dummy, CurSuit, 2) || F::Played(CurSuit, 10) != 0 || OppOutOfSuitOf(CurSuit)) return false;
    if (!PartnerLacksMasterOutside(CurSuit, false) || !FindSideSingleton() || f.Dum(ChosenSuit, 1) != 0) return false;
    if (!PartnerHoldsMasterIn(f.Trump)) return false;
    // The low trump is a ruff: only a declarer void in the suit led and
    // holding a trump can play it.
    if (!f.VoidInLed() || !f.HoldsTrump()) return false;
    return DecideAndEnter(Done, f.Trump, F::LowSlot(f.Trump));
}

bool TopTrumpOverDummysPlanSuit(bool& Done, const F& f)
{
    const i32 p = f.PlanSuitToRuff();
    if (F::Played(CurSuit, 8) == 0 || (F::Dealt(CurSuit, 1) == 0 && F::Played(CurSuit, 9) == 0)) return false;
    // The top trump is a ruff: while the declarer still holds a card of the
    // suit led it must follow, whatever the plan suit.
    if (!f.VoidInLed()) return false;
    if (f.WinIsTrump() || !PlanActiveF || p == 0 || !f.DummyHoldsTrump() || !f.HoldsTrumps(2)) return false;
    if (f.Dum(f.Trump, 1) <= f.LowTrump()) return false;
    if (Level(6) && SolidTrumps && p == LeadPlan.DeclSuit && LeadPlan.DeclSeat == f.Partner && LeadPlan.DeclMark &&
        PlanHoldF && !OppOutOfSuitOf(p))
        return false;
    TopTrump(Done);
    const i32 t = f.Trump;
    if (f.TrumpsCounted || F::Played(f.LedSuit, 10) == 0 || f.Own(t, 1) != kAce) return true;
    CursorScope keep(CurSuit);
    CurSuit = t;
    if (PartnerTopIsWinner(false) && PartnerShorterInSuit() && AreRanksEquivalent(f.Own(t, 1), f.Own(t, 2))) {
        CurCardIdx = 2;
        LeadPlan.DeclSuit = t;
        LeadPlan.DeclSeat = CurSeat;
        LeadPlan.DeclMark = false;
    }
    return true;
}

bool GrandSlamTopTrumpOnPlan(bool& Done, const F& f)
{
    if (f.LedSuit == f.Trump || LeadPlan.DeclSuit != f.LedSuit || F::Played(f.Trump, 2) != 0 || !Level(7)) return false;
    if (SeatSuitMemo.Seat != CurSeat || SeatSuitMemo.Suit != f.Trump || !PlanRecFlag || !f.HoldsTrump()) return false;
    if (F::Played(CurSuit, 1) < kKing || RankAccountedFor(kQueen)) return false;
    if (LeadPlan.DeclSeat != f.Partner || !LeadPlan.DeclMark) return false;
    return TopTrump(Done);
}

bool DiscardLowDoubletonUnderKing(bool& Done, const F& f)
{
    if (!SuitContract || f.WinIsTrump() || !f.DummyWinning() || WinningCard.Rank != kKing) return false;
    if (f.Dum(CurSuit, 2) != kJack || PartnerWinsTrick() || !FindRuffingSuit() || StrongSideSuit != 0) return false;
    if (!FindLowDoubletonSuit(f) || !ChooseLowestCd()) return false;
    return PlayLowestOfSuit(ChosenSuit, Done);
}

} // namespace

bool DeclThirdThirdGroup(bool& Done, const DeclThirdFacts& f)
{
    return FollowToDummysLastCardsLate(Done, f) || LowOrTopInSideLongSuit(Done, f) ||
           FollowAboveWinnerWithHighTrumps(Done, f) || TopTrumpWhenDummyRuffsAceSmall(Done, f) ||
           FollowWhenDummyOutWithTwoWinners(Done, f) || UnblockTopOverDummysLowCard(Done, f) ||
           FollowBetweenDoubletons(Done, f) || FollowInTrumpsTowardCashSuit(Done, f) ||
           UnblockSecondTrumpForDummysKQ(Done, f) || SlamOvertakeTrumpToRuffSideSuit(Done, f) ||
           UnblockUnderDummysLongSuit(Done, f) || PlanCrossRuffOnDummysTrump(Done, f) ||
           WinTrumpWithMasterToCash(Done, f) || TopTrumpWhenDummyOutOfTrumps(Done, f) ||
           TopTrumpAgainstLhosOvercall(Done, f) || TopTrumpToFinesseDummysAce(Done, f) ||
           CheapestUnderDummysWinner(Done, f) || DiscardSingletonAtFourSpades(Done, f) ||
           RuffHighInPlanSuit(Done, f) || LeavePlanSuitRuffOpen(Done, f) || DiscardToKeepDummysRuffPlan(Done, f) ||
           LowTrumpToKeepDummysMaster(Done, f) || TopTrumpOverDummysPlanSuit(Done, f) ||
           GrandSlamTopTrumpOnPlan(Done, f) || DiscardLowDoubletonUnderKing(Done, f);
}

} // namespace kestrix
