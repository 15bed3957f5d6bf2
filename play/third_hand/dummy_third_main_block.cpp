// Dummy's third hand after the declarer's lead, the main block: queen-high
// holdings over a missing king, the nine from queen-ten-nine in trumps and
// the first half of the Advanced finesse group. The block is tried only
// when dummy's ace-queen sits over a missing king; otherwise the chain goes
// on past it.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/following_choices.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/third_hand_positions.h"
#include "play/predicates/top_winners.h"
#include "play/third_hand/dummy_third_hand.h"
#include "play/third_hand/third_hand_tests.h"
#include "play/second_hand/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/facts_reads.h"

namespace kestrix {

namespace {

using F = DummyThirdFacts;
using namespace dummy_third;

// In notrump nobody holds or has played a trump.
i32 TrumpHonours(const F& f) { return f.Trump != 0 ? SideTrumpHonourCount() : 0; }
i32 TrumpPlayed(const F& f, i32 k) { return f.Trump != 0 ? F::Played(f.Trump, k) : 0; }

// A card that beats an opponent's card while the trick is safe to give up
// or the suit is trumps.
bool BeatingAnOpponent(const F& f) { return LowWinnerFoundF && !f.DeclWinning(); }

bool QueenTenLeavesRoomToWait(const F& f)
{
    if (SuitContract && !LedIsTrump(f) && !f.TrumpsCounted) return true;
    if (Pl(f, 6) == 0 || Pl(f, 1) < kJack || CombinedSuitLen() < 8) return true;
    const bool topsApart = !PartnerTopIsWinner(false) || !AreRanksEquivalent(P(f, 1), D(f, 1));
    return topsApart && (IsGameReached() || DeclarerHoldsTrumpIn(f) || TrumpHonours(f) > 2 ||
                         TrumpPlayed(f, 2) >= kTen);
}

bool TrumpsNotSolidlyLong(const F& f)
{
    return !SuitContract || !LedIsTrump(f) || Pl(f, 4) != 0 || CombinedSuitLen() < 10 || !SolidTrumps ||
           TrumpHonours(f) < 4;
}

bool SecondFromQueenTenOverMissingKing(bool& Done, const F& f)
{
    if (!BeatingAnOpponent(f)) return false;
    const bool open = !OppsDefeatWith(1, false) && (!SuitContract || f.TrumpsCounted);
    if (!open && !LedIsTrump(f)) return false;
    if (SeenN(f) != 11 || D(f, 1) != kQueen) return false;
    if (D(f, 2) != kTen && !(D(f, 2) == kNine && P(f, 1) == kTen)) return false;
    if (Pl(f, 2) == kKing || !QueenTenLeavesRoomToWait(f) || !TrumpsNotSolidlyLong(f)) return false;
    return DecideAndUpdate(Done, 2);
}

bool NineFromQueenTenNineInTrumps(bool& Done, const F& f)
{
    if (!BeatingAnOpponent(f) || !LedIsTrump(f) || !FinesseNineFromQTenNine()) return false;
    return DecideAndUpdate(Done, CurCardIdx);
}

// ---- The Advanced finesse group: each finder sets CurCardIdx only ----

bool Choose(i32 slot)
{
    CurCardIdx = slot;
    return true;
}

bool FinesseGroupOpen(const F& f)
{
    if (!Prefs.Advanced || !f.Beats(D(f, 2)) || (SuitContract && !f.TrumpsCounted)) return false;
    if (D(f, 1) == WinningCard.Rank + 1 || D(f, 2) < kNine || !IsOneOfTopFiveOut(0) || LedIsTrump(f)) return false;
    if (!BeatingAnOpponent(f) || CombinedSuitLen() >= 10) return false;
    return SureTricksShortOfContract() && !PartnerTrumpsAndSuitCashOut();
}

bool TopUnderFourthHandsOpening(const F& f)
{
    const TCallRec& b = f.OppsFirstBid;
    if (!OppFirstBidByLHO() || OppOpenedWeakTwo() || b.Level >= '3') return false;
    if (LetterToSuit(b.Strain) == f.LedSuit) return false;
    if (b.Level < '2' && b.Strain != 'h' && b.Strain != 's') return false;
    if (D(f, 1) <= P(f, 1)) return false;
    i32 other = 0;
    if (f.TrumpsCounted && PartnerTrumpsAndOneSuit(other) && MakesContractWith(PartnerTrumpCount() + 1))
        return false;
    return Choose(1);
}

bool TopWithTheTopHonoursDealt(const F& f)
{
    if (RankAccountedFor(kQueen) || CombinedSuitLen() != 9 || !SideDealtTopHonours(f.LedSuit, true)) return false;
    return Pl(f, 1) < kKing && Choose(1);
}

bool TopToRunAnotherSuit(const F& f)
{
    if (f.OppsFirstBid.By == ' ' || !OppsDefeatWith(3, false) || !SideDealtTopHonours(f.LedSuit, false)) return false;
    {
        CursorScope keep(CurSuit);
        if (!FindOtherSideAKQSuit() || !FindLoserSuitLowCard()) return false;
    }
    if (PlanSuits[0] == ChosenSuit) {
        PlanSuits[0] = 0;
        PlanActiveF = false;
    }
    return Choose(1);
}

bool TopUnblockingDoubletons(const F& f)
{
    if (f.Own(f.LedSuit, 3) != 0 || P(f, 3) != 0 || P(f, 1) != D(f, 1) + 2 || !f.Beats(D(f, 1))) return false;
    return IsRankAt(false, 2, D(f, 1) + 1) && PartnerTopIsWinner(false) && Choose(1);
}

bool TopForDeclarersKingElsewhere(const F& f)
{
    if (SuitContract || Pl(f, 3) != 0 || F::Dealt(f.LedSuit, 1) != kAce) return false;
    {
        CursorScope keep(CurSuit);
        if (!FindSharedSuitLackingMaster(true)) return false;
    }
    const i32 c = ChosenSuit;
    if (f.Decl(c, 1) != kKing || !HoldsAtLeast(f.Partner, c, 2) || RankAccountedForInChosen(kQueen)) return false;
    return HoldsAtLeast(CurSeat, c, 2) && Choose(1);
}

bool NineFromDealtAceJack(const F& f)
{
    if (F::Dealt(f.LedSuit, 1) != kAce || F::Dealt(f.LedSuit, 2) != kJack) return false;
    return D(f, 3) == kNine && f.Beats(D(f, 3)) && Choose(3);
}

bool JackFromDealtKingJack(const F& f)
{
    if (F::Dealt(f.LedSuit, 2) != kKing || F::Dealt(f.LedSuit, 1) <= kJack || F::Dealt(f.LedSuit, 3) != kJack)
        return false;
    return P(f, 1) == 0 && f.Beats(D(f, 3)) && CombinedSuitLen() == 6 && Choose(3);
}

bool TopWithFewTricksToSpare(const F& f)
{
    if (TrickMargin >= 2 || F::Dealt(f.LedSuit, 1) < kQueen || P(f, 1) < kQueen) return false;
    return !RankAccountedFor(kAce) && CombinedSuitLen() < 7 && Choose(1);
}

// The opening leader's long suit is nearly out and the ace-jack finesse
// elsewhere has already lost to the king.
bool TopAfterTheLostFinesse(const F& f)
{
    if (SuitContract || !LowWinnerFoundF || f.TricksDone >= 5 || ContractLevel() >= 6) return false;
    const i32 fs = FinesseSuit;
    if (!IsSuit(fs) || fs == f.LedSuit || !LdToPartnerF) return false;
    const i32 ol = OpeningLd.Suit;
    if (!IsSuit(ol) || OpeningLd.Rank >= kSeven || OpeningLd.Leader != RhoLetter()) return false;
    if (F::Played(ol, 4) == 0 || F::Played(ol, 5) != 0 || f.Own(ol, 1) >= kAce || HasMasterIn(ol)) return false;
    if (f.Own(fs, 1) != kAce || f.Own(fs, 2) != kJack || f.Decl(fs, 1) != 0) return false;
    if (F::Played(fs, 8) == 0 || F::Played(fs, 1) != kKing || F::Played(fs, 2) >= kQueen) return false;
    if (!HasMasterCard()) return false;
    {
        CursorScope keep(CurSuit);
        if (!HasMasterInOtherSideSuit(true, false)) return false;
    }
    return RememberedSuitForSide() == ol && Choose(1);
}

bool TopFromDoubletonWithTrumpsOut(const F& f)
{
    if (!SuitContract || !LowWinnerFoundF || !f.Beats(D(f, 1)) || !f.TrumpsCounted) return false;
    if (D(f, 2) == 0 || D(f, 3) != 0 || Pl(f, 7) != 0 || !f.HoldsTrump()) return false;
    return PartnerTopIsWinner(false) && Choose(1);
}

bool TopOnceTheAceHasFallen(const F& f)
{
    if (CombinedSuitLen() <= 6 || Pl(f, 2) < kQueen || Pl(f, 6) == 0 || Pl(f, 1) != kAce) return false;
    const i32 by = PlayedCards[f.LedSuit][1].Seat;
    if (by == CurSeat || by == f.Partner) return false;
    if (!RankAccountedFor(kKing) || !RankAccountedFor(kQueen) || !RankAccountedFor(kJack)) return false;
    PlanSuits[0] = f.LedSuit;
    PlanActiveF = true;
    return Choose(1);
}

bool NotrumpMasterEarly(const F& f)
{
    return !SuitContract && f.TricksDone < 5 && LowWinnerFoundF && HasMasterCard();
}

bool SecondWhenDeclarersSuitIsRunning(const F& f)
{
    if (!NotrumpMasterEarly(f) || SeenN(f) != 12) return false;
    if (WinnerMemo.Seat != f.Partner || WinnerMemo.Suit != f.LedSuit || WinnerMemo.Flag) return false;
    return !HasTwoTopWinners() && !PartnerTopIsWinner(false) && Choose(2);
}

bool LowWhenTheSuitRunsLater(const F& f)
{
    if (SuitContract || !LowWinnerFoundF || P(f, 1) == 0 || !HasMasterCard()) return false;
    if (SeenN(f) != 11 || !HasTwoTopWinners() || !SideDealtTopHonours(f.LedSuit, false)) return false;
    if (RankAccountedFor(kJack) || CombinedSuitLen() != 8 || OppOutOfCurSuit()) return false;
    if (FindSuitToCash(f.LedSuit) != 0) return false;
    if (!f.DeclWinning() && f.Beats(D(f, 3))) return false;
    return Choose(BidSeatCurSuitLen());
}

bool CashTheMaster(const F& f)
{
    if (!LowWinnerFoundF || !HasMasterCard()) return false;
    const i32 n = SeenN(f);
    const bool two = HasTwoTopWinners();
    if (!(n >= 12 || (two && n == 11) || (two && n == 10 && !LhoOutOfSuit()))) return false;
    if (FinesseSuit == f.LedSuit && D(f, 2) == D(f, 1) - 2) return false;
    if (!SuitContract && FinesseSuit != f.LedSuit && two && n < 11 && !OppOutOfCurSuit()) return false;
    const i32 ds = LeadPlan.DeclSuit;
    if (!SuitContract && WinnerMemo.Seat == CurSeat && !WinnerMemo.Flag && WinnerMemo.Suit == PlanSuits[0] &&
        PlanSuits[0] == f.LedSuit && IsSuit(ds) && f.Own(ds, 1) != 0 && FindSuitToCash(f.LedSuit) == 0 &&
        PartnerHoldsMasterIn(ds))
        return false;
    return Choose(1);
}

bool FinesseGroupFirstHalf(const F& f)
{
    return TopUnderFourthHandsOpening(f) || TopWithTheTopHonoursDealt(f) || TopToRunAnotherSuit(f) ||
           TopUnblockingDoubletons(f) || TopForDeclarersKingElsewhere(f) || NineFromDealtAceJack(f) ||
           JackFromDealtKingJack(f) || TopWithFewTricksToSpare(f) || TopAfterTheLostFinesse(f) ||
           TopFromDoubletonWithTrumpsOut(f) || TopOnceTheAceHasFallen(f) || SecondWhenDeclarersSuitIsRunning(f) ||
           LowWhenTheSuitRunsLater(f) || CashTheMaster(f);
}

// Once open, the group always chooses: the second card when no finder did.
void AdvancedFinesseGroup(bool& Done, const F& f)
{
    CurSuit = f.LedSuit;
    if (!FinesseGroupFirstHalf(f) && !DummyThirdFinesseSecondHalf(f)) CurCardIdx = 2;
    CurSuit = f.LedSuit;
    DecideAndUpdate(Done, CurCardIdx);
}

} // namespace

bool DummyThirdMainBlock(bool& Done, bool& SkipToFallback, const DummyThirdFacts& f)
{
    CurSuit = f.LedSuit;
    if (SecondFromQueenTenOverMissingKing(Done, f) || NineFromQueenTenNineInTrumps(Done, f)) return true;
    CurSuit = f.LedSuit;
    if (FinesseGroupOpen(f)) {
        AdvancedFinesseGroup(Done, f);
        return true;
    }
    return DummyThirdMainBlockRest(Done, SkipToFallback, f);
}

} // namespace kestrix
