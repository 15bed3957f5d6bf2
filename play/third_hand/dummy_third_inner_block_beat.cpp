// Dummy's third hand after the declarer's lead, in the inner block: dummy
// can beat an opponent's winning card. Rise, cover or duck by dummy's dealt
// holding, the honours still out, the auction and the side's plans; what no
// rule settles goes to the following rules.
#include "core/auction_position.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/honour_counts.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/third_hand/dummy_third_inner_block.h"
#include "play/third_hand/third_hand_tests.h"
#include "play/following/entries.h"
#include "play/fourth_hand/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/facts_reads.h"
#include "play/third_hand/third_hand_reads.h"

namespace kestrix {

namespace {

using F = DummyThirdFacts;
using namespace dummy_third;

// Dummy can beat the card now winning, and that card is an opponent's.
bool OverAnOpponent(const F& f) { return LowWinnerFoundF && f.OppWinning(); }
bool OppsHaveNotBid(const F& f) { return IsBlankCallLetter(f.OppsFirstBid.By); }
bool LedIsDummysLongSuit(const F& f) { return f.LedSuit == DummyShape.LongSuit; }
// Dummy was dealt exactly n cards of the suit led (n of 0 to 12).
bool DealtExactly(const F& f, i32 n) { return F::Dealt(f.LedSuit, n + 1) == 0 && (n == 0 || F::Dealt(f.LedSuit, n) != 0); }
bool DealtAtLeast(const F& f, i32 n) { return F::Dealt(f.LedSuit, n) != 0; }

// Notrump, the ace out and a high card already played in the suit.
bool NotrumpHighPlayedAceOut(const F& f)
{
    return NotrumpPlay() && OverAnOpponent(f) && !RankAccountedFor(kAce) && Pl(f, 1) >= kQueen;
}

bool FollowUnderThePlayedHonour(bool& Done, const F& f)
{
    if (!NotrumpHighPlayedAceOut(f) || D(f, 2) < kJack || D(f, 3) == 0 || WinningRank() >= kQueen) return false;
    return FollowByRules(Done);
}

bool FollowAndPlanAfterDummysQueen(bool& Done, const F& f)
{
    if (!NotrumpHighPlayedAceOut(f) || D(f, 3) == 0 || PlayedCards[f.LedSuit][1].Seat != CurSeat) return false;
    if (!OppFirstBidByRHO() || WinnerMemo.Seat != CurSeat || WinnerMemo.Suit != CurSuit || D(f, 1) != kKing) return false;
    if (Pl(f, 6) == 0 || SeenN(f) < 10 || LhoShowedOutOfSuit()) return false;
    FollowByRules(Done);
    PlanSuits[0] = f.LedSuit;
    PlanActiveF = true;
    return true;
}

bool CheapUnderThePlayedHonour(bool& Done, const F& f)
{
    if (!NotrumpHighPlayedAceOut(f) || D(f, 1) < kQueen || D(f, 3) == 0 || WinningRank() >= kQueen) return false;
    return HandToCheapestWinner(Done);
}

bool FinesseAgainstTheCardBelowTheMaster(bool& Done, const F& f)
{
    if (!OverAnOpponent(f) || WinnerIsTrumpIn(f) || (SuitContract && f.HoldsTrump()) || !HasMasterCard()) return false;
    if (D(f, 2) != D(f, 1) - 2 || RankAccountedFor(D(f, 1) - 1) || !NoWinnersOutsideLedSuit(false)) return false;
    if (!f.Beats(D(f, 2)) || FindSuitToCash(CurSuit) <= 0) return false;
    CurSuit = f.LedSuit;
    FinesseSuit = f.LedSuit;
    return DecideAsWinner(Done, 2);
}

bool ThreeNotrumpTwoTricksShort(bool& Done, const F& f)
{
    if (!NotrumpPlay() || D(f, 1) < kKing || Pl(f, 4) != 0 || D(f, 2) == kQueen) return false;
    if (DealtAtLeast(f, 3) || !HoldsExactly(CurSeat, f.LedSuit, 2)) return false;
    if (P(f, 1) < kKing || P(f, 2) != kJack || CombinedSuitLen() != 7 || RankAccountedFor(kQueen)) return false;
    if (ContractLevel() != 3 || SureTricksPlusWon() != 7 || !PartnerEntryOutsideSuit(false)) return false;
    return HandToCheapestWinner(Done);
}

bool KingJackWithAceAndQueenOut(bool& Done, const F& f)
{
    if (!f.TrumpsCounted || !OverAnOpponent(f) || WinnerIsTrumpIn(f) || !f.Beats(D(f, 2))) return false;
    if (D(f, 1) != kKing || D(f, 2) != kJack || Pl(f, 4) != 0 || P(f, 1) == 0) return false;
    if (RankAccountedFor(kAce) || RankAccountedFor(kQueen) || !OppFirstBidByRHO() || !OppsDefeatWith(2, false))
        return false;
    return DecideAsWinner(Done, 2);
}

bool CheapWithQueensInBothHands(bool& Done, const F& f)
{
    if (Pl(f, 3) != 0 || !OppsHaveNotBid(f) || !OverAnOpponent(f) || WinningRank() < kTen || RankAccountedFor(kAce)) return false;
    if (D(f, 1) < kQueen || P(f, 1) < kQueen || !DealtExactly(f, 3) || CombinedSuitLen() != 6) return false;
    if (RankAccountedFor(kJack)) return false;
    return HandToCheapestWinner(Done);
}

bool CheapFromDealtKingQueenFourth(bool& Done, const F& f)
{
    if (!NotrumpPlay() || Pl(f, 3) != 0 || !OppsHaveNotBid(f) || !OverAnOpponent(f)) return false;
    if (!DealtExactly(f, 4) || F::Dealt(f.LedSuit, 1) != kKing || F::Dealt(f.LedSuit, 2) != kQueen) return false;
    if (RankAccountedFor(kAce) || CombinedSuitLen() != 8) return false;
    if (RankAccountedFor(kJack) && RankAccountedFor(kTen)) return false;
    return HandToCheapestWinner(Done);
}

bool JackFromDealtKingJack(bool& Done, const F& f)
{
    if (ContractLevel() >= 6 || !OverAnOpponent(f)) return false;
    if (F::Dealt(f.LedSuit, 1) != kKing || F::Dealt(f.LedSuit, 2) != kJack || P(f, 1) >= kTen) return false;
    if (Pl(f, 3) != 0 || !f.Beats(D(f, 2)) || MakesContractWith(1)) return false;
    return DecideAsWinner(Done, 2);
}

bool CheapFromLongSuitUnderTheKing(bool& Done, const F& f)
{
    if (!OverAnOpponent(f) || Pl(f, 3) != 0 || !NotrumpPlay()) return false;
    if (!DealtAtLeast(f, 5) || F::Dealt(f.LedSuit, 2) != kKing) return false;
    if (RankAccountedFor(kQueen) || RankAccountedFor(kJack) || !HoldsAtLeast(f.Partner, f.LedSuit, 2)) return false;
    if (FindSuitToCash(CurSuit) != 0) return false;
    return HandToCheapestWinner(Done);
}

// Dummy's long suit with its master, declarer down to one card of it and
// no other suit to cash.
bool LongSuitMasterDeclarerWithOne(const F& f)
{
    if (!OverAnOpponent(f) || !LedIsDummysLongSuit(f) || !HasMasterCard()) return false;
    return FindSuitToCash(CurSuit) == 0 && HoldsExactly(f.Partner, f.LedSuit, 1);
}

bool CheapInTheLongSuitDeclarerWithOne(bool& Done, const F& f)
{
    if (!(NotrumpPlay() || (f.TrumpsCounted && !LedIsTrump(f)))) return false;
    if (!LongSuitMasterDeclarerWithOne(f) || SuitLenOfCurSuit() <= 5 || Pl(f, 6) == 0) return false;
    if (SeenN(f) >= 12 && !LhoShowedOutOfSuit()) return false;
    return HandToCheapestWinner(Done);
}

// Three notrump, first round of dummy's five-card suit with declarer's
// singleton, the second hand following, a suit to cash beside it.
bool ThreeNotrumpFirstRoundOfLongSuit(const F& f, i32 dealtThird)
{
    if (!NotrumpPlay() || ContractLevel() != 3 || !OverAnOpponent(f)) return false;
    if (F::Dealt(f.LedSuit, 3) != dealtThird || F::Dealt(f.LedSuit, 4) >= kNine || !DealtAtLeast(f, 5)) return false;
    if (SecondCardOfTrick().Suit != CurSuit || Pl(f, 3) != 0 || !HoldsExactly(f.Partner, f.LedSuit, 1)) return false;
    return true;
}

bool CheapFromDealtJackThird(bool& Done, const F& f)
{
    if (!ThreeNotrumpFirstRoundOfLongSuit(f, kJack) || RankAccountedFor(kAce) || FindSuitToCash(CurSuit) <= 0)
        return false;
    return HandToCheapestWinner(Done);
}

bool CheapFromDealtTenThirdUnderAnHonour(bool& Done, const F& f)
{
    if (WinningRank() < kQueen || !ThreeNotrumpFirstRoundOfLongSuit(f, kTen)) return false;
    if (RankAccountedFor(kKing) && RankAccountedFor(kQueen)) return false;
    if (FindSuitToCash(CurSuit) <= 0) return false;
    return HandToCheapestWinner(Done);
}

bool TopWhenDummyHoldsTwoSuits(bool& Done, const F& f)
{
    i32 a = 0, b = 0;
    if (!OverAnOpponent(f) || !FindTwoSuitsHeld(a, b) || FindPartnerEntry(false)) return false;
    if (!HasTwoTopWinnersElsewhere()) return false;
    return DecideAndUpdate(Done, 1);
}

bool CheapInTheLongSuitOneCardOut(bool& Done, const F& f)
{
    if (!NotrumpOrCounted(f) || !LongSuitMasterDeclarerWithOne(f)) return false;
    if (SeenN(f) != 12 || SideDealtTopHonours(CurSuit, false) || WinningCard.Suit != f.LedSuit) return false;
    if (AreRanksEquivalent(CurrentTrick[1].Rank, D(f, 2))) return false;
    return HandToCheapestWinner(Done);
}

bool SafetyPlayTheNine(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !LowWinnerFoundF || !NotrumpOrCounted(f) || !DeclarersLowLowSafetyPlay(f)) return false;
    if (F::Dealt(f.LedSuit, 2) != kNine || D(f, SafePlayPlan.Rounds) != kNine || D(f, 3) == 0) return false;
    if (Pl(f, 1) != kKing || Pl(f, 2) >= kNine) return false;
    const TCardRec& second = SecondCardOfTrick();
    if (second.Rank >= kNine || second.Suit != CurSuit || second.Rank >= D(f, 2)) return false;
    if (CombinedSuitLen() != 8 || RankAccountedFor(kQueen) || RankAccountedFor(kTen)) return false;
    if ((f.DeclWinning() && WinningRank() == kKing) || OppsDefeatWith(1, false)) return false;
    return DecideAndUpdate(Done, 2);
}

bool CheapOverTheCardBelowDummysTop(bool& Done, const F& f)
{
    if (Prefs.Basic || !NotrumpPlay() || !LongSuitMasterDeclarerWithOne(f) || !DealtAtLeast(f, 5)) return false;
    if (D(f, 1) != WinningRank() + 1 || Pl(f, 2) < kTen || Pl(f, 3) != 0 || D(f, 3) < kTen || !HasTwoTopWinners()) return false;
    return HandToCheapestWinner(Done);
}

bool SecondAgainstAWeakTwoOnTheLeft(bool& Done, const F& f)
{
    if (!OverAnOpponent(f) || !OppFirstBidByLHO() || !OppOpenedWeakTwo() || OppsFirstBidStrongTwo()) return false;
    if (OppFirstBidSuit() == CurSuit || !IsCurSuitSideLong() || CombinedSuitLen() < 9 || !HasMasterCard()) return false;
    if (RankAccountedFor(kQueen) || D(f, 2) < kTen) return false;
    return DecideAndUpdate(Done, 2);
}

bool CheapInTheLongSuitSecondRound(bool& Done, const F& f)
{
    if (ContractLevel() >= 4 || !NotrumpPlay() || Prefs.Basic || !OverAnOpponent(f) || WinningRank() >= kTen) return false;
    if (!LedIsDummysLongSuit(f) || !DealtAtLeast(f, 5) || !HasMasterCard() || FindSuitToCash(CurSuit) <= 0) return false;
    if (!HoldsExactly(f.Partner, f.LedSuit, 1) || Pl(f, 6) == 0 || Pl(f, 7) != 0 || D(f, 4) < kEight) return false;
    if (RankAccountedFor(kQueen) || CombinedSuitLen() < 8 || LhoShowedOutOfSuit()) return false;
    if (!FindVoidSideSuit() || OppsDefeatWith(1, false)) return false;
    return HandToCheapestWinner(Done);
}

bool SecondInTheNotrumpPlanSuit(bool& Done, const F& f)
{
    if (f.TricksDone != 4 || ContractLevel() != 3 || !NotrumpPlay() || Prefs.Basic || !OverAnOpponent(f)) return false;
    if (!f.Beats(D(f, 2)) || D(f, 2) < kNine || CurSuit != PlanSuits[0] || !PlanActiveF) return false;
    if (Pl(f, 6) == 0 || Pl(f, 7) != 0 || RankAccountedFor(kQueen) || CombinedSuitLen() != 8) return false;
    if (LhoShowedOutOfSuit() || !FindVoidSideSuit() || PlayedCountOf(ChosenSuit) < 10 || !MakesContractWith(8))
        return false;
    return DecideAndUpdate(Done, 2);
}

// Declarer holds the master of another side suit (ChosenSuit) that dummy
// holds too, without the side's two top winners there.
bool DeclarersMasterInAnotherSuit(const F& f)
{
    if (FindSideSuitToCash(CurSuit) != 0 || PartnerLacksMasterOutside(CurSuit, true)) return false;
    return f.Own(ChosenSuit, 1) != 0 && !PartnerHasTwoTopWinnersInChosenSuit() && !HasMasterIn(ChosenSuit);
}

bool TenFromQueenTenWithSolidTrumps(bool& Done, const F& f)
{
    if (ContractLevel() >= 6 || f.TricksDone >= 5 || !SuitContract || Prefs.Basic || !LowWinnerFoundF) return false;
    if (!SolidTrumps || SideTrumpLen != 9 || f.DeclWinning() || !DeclarersMasterInAnotherSuit(f)) return false;
    if (Pl(f, 1) >= kAce || Pl(f, 1) < kQueen || D(f, 1) < kQueen || D(f, 2) != kTen) return false;
    if (RankAccountedFor(D(f, 2) + 1) || LhoShowedOutOfSuit()) return false;
    if (FindPartnerWinnerSuitExcept(f.Trump, ChosenSuit) != 0) return false;
    return DecideAndUpdate(Done, 2);
}

bool SecondTrumpAfterDeclarersTrumpWin(bool& Done, const F& f)
{
    if (!SuitContract || !LowWinnerFoundF || ContractLevel() >= 6 || f.DeclWinning() || CurSuit != f.Trump) return false;
    if (WinnerMemo.Suit != f.Trump || WinnerMemo.Seat != f.Partner || WinnerMemo.Flag) return false;
    if (!f.Beats(D(f, 2)) || !IsOneTopHonourOut(true, false)) return false;
    return DecideAndUpdate(Done, 2);
}

// Trick ten: the opening-lead suit, short and weak, is gone from dummy and
// from one opponent but not the left-hand one, and the second hand
// followed with a plain card.
bool OpeningLeadSuitGoneAtTrickTen(const F& f)
{
    const i32 o = OpeningLd.Suit;
    if (!IsSuit(o) || o == f.Trump || o == CurSuit || SideTrumpLen <= 8 || f.Own(o, 1) != 0) return false;
    if (LhoOutOfSuitOf(o) || !OppOutOfSuitOf(o) || ShortWeakSuit != o) return false;
    return SecondCardOfTrick().Suit != f.Trump && !LedIsTrump(f);
}

bool CheapAtTrickTenWithTheOpeningLeadSuitGone(bool& Done, const F& f)
{
    if (f.TricksDone != 9 || ContractLevel() >= 6 || !f.TrumpsCounted || PartnerTopIsWinner(false)) return false;
    if (!OpeningLeadSuitGoneAtTrickTen(f) || !LowWinnerFoundF || D(f, 1) < kQueen || HasMasterCard()) return false;
    if (f.Trump != DummyShape.LongSuit || !OppsDefeatWith(2, false) || !SolidTrumps) return false;
    if (!FindOtherSideAKQSuit() || !HasTrumpsAndOneSideSuit(false)) return false;
    i32 s = 0;
    if (!PartnerTrumpsAndOneSuit(s) || ChosenSuit != s || SecondCardOfTrick().Rank >= D(f, 1)) return false;
    return HandToCheapestWinner(Done);
}

bool EarlyNotrumpAceOverDeclarersQueen(bool& Done, const F& f)
{
    if (ContractLevel() >= 4 || f.TricksDone >= 3 || !NotrumpPlay() || !OverAnOpponent(f)) return false;
    if (D(f, 1) != kAce || D(f, 2) >= kTen || P(f, 1) != kQueen || P(f, 2) >= kTen) return false;
    if (RankAccountedFor(kKing) || Pl(f, 3) != 0 || SecondCardOfTrick().Suit != CurSuit || CombinedSuitLen() != 7)
        return false;
    return HandToCheapestWinner(Done);
}

// Declarer's second suit beside his trumps: he may not hold the master
// there, or the left-hand opponent has shown out, or dummy lacks it.
bool DeclarersOtherSuitUnsure(const F& f)
{
    if (!HasTrumpsAndOneSideSuit(false)) return true;
    if (f.Decl(ChosenSuit, 1) == 0 && DeclHoldsTrump(f)) return false;
    return !PartnerTopIsWinner(true) || LhoShowedOutOfSuit() || !HasMasterIn(ChosenSuit);
}

bool CheapWithOneTrumpOutAfterAnOvercall(bool& Done, const F& f)
{
    if (!SuitContract || !OppFirstBidByRHO() || ContractLevel() > 4 || IsBlankCallLetter(SideOvercaller())) return false;
    if (!OverAnOpponent(f) || !OppsHoldTrumpCount(1) || !HoldsTopTrump(false) || LhoOutOfTrumps()) return false;
    if (!DeclarersOtherSuitUnsure(f)) return false;
    return HandToCheapestWinner(Done);
}

bool CheapWithNineTrumpsThreeHonours(bool& Done, const F& f)
{
    if (ContractLevel() >= 6 || !SuitContract || SideTrumpLen != 9 || SolidTrumps) return false;
    if (SideTrumpHonourCount() != 3 || f.TricksDone >= 3 || !OverAnOpponent(f)) return false;
    if (P(f, 1) != 0 || !DeclHoldsTrump(f) || LedIsTrump(f) || D(f, 3) == 0 || D(f, 1) < kQueen) return false;
    if (SideDealtTopHonours(CurSuit, false)) return false;
    return HandToCheapestWinner(Done);
}

// The side's trumps are solid and on top in both hands and the declarer
// holds trumps and the suit led only.
bool SolidTrumpsDeclarerInTheLedSuit(const F& f)
{
    if (!SolidTrumps || f.TricksDone >= 5 || !HoldsTopTrump(true) || !HoldsTopTrump(false)) return false;
    i32 s = 0;
    if (!PartnerTrumpsAndOneSuit(s)) return false;
    ChosenSuit = s;
    return ChosenSuit == CurSuit;
}

bool FinesseSuitAgainstAPassedLeftHand(bool& Done, const F& f)
{
    if (!OverAnOpponent(f) || !SuitContract || LedIsTrump(f) || !f.TrumpsCounted || FinesseSuit != CurSuit) return false;
    if (!SolidTrumpsDeclarerInTheLedSuit(f) || CombinedSuitLen() < 7 || Pl(f, 3) != 0) return false;
    if (ContractLevel() >= 6 || D(f, 1) != kAce || P(f, 2) < kNine || D(f, 2) < kNine || SideTrumpLen <= 9) return false;
    if (!OppsDefeatWith(1, false) || !OppPenaltyDoubled() || !OppFirstBidByRHO() || !LhoIsPassedHand()) return false;
    if (RankAccountedFor(kKing) || !PartnerMatchesLength()) return false;
    return DecideAndUpdate(Done, 2);
}

bool FollowOverAnyOpponent(bool& Done, const F& f)
{
    if (!OverAnOpponent(f)) return false;
    return FollowByRules(Done);
}

} // namespace

bool DummyThirdInnerBlockBeatRules(bool& Done, const DummyThirdFacts& f)
{
    using Rule = RuleFn<const F>;
    static constexpr Rule kRules[] = {
        FollowUnderThePlayedHonour,
        FollowAndPlanAfterDummysQueen,
        CheapUnderThePlayedHonour,
        FinesseAgainstTheCardBelowTheMaster,
        ThreeNotrumpTwoTricksShort,
        KingJackWithAceAndQueenOut,
        CheapWithQueensInBothHands,
        CheapFromDealtKingQueenFourth,
        JackFromDealtKingJack,
        CheapFromLongSuitUnderTheKing,
        CheapInTheLongSuitDeclarerWithOne,
        CheapFromDealtJackThird,
        CheapFromDealtTenThirdUnderAnHonour,
        TopWhenDummyHoldsTwoSuits,
        CheapInTheLongSuitOneCardOut,
        SafetyPlayTheNine,
        CheapOverTheCardBelowDummysTop,
        SecondAgainstAWeakTwoOnTheLeft,
        CheapInTheLongSuitSecondRound,
        SecondInTheNotrumpPlanSuit,
        TenFromQueenTenWithSolidTrumps,
        SecondTrumpAfterDeclarersTrumpWin,
        CheapAtTrickTenWithTheOpeningLeadSuitGone,
        EarlyNotrumpAceOverDeclarersQueen,
        CheapWithOneTrumpOutAfterAnOvercall,
        CheapWithNineTrumpsThreeHonours,
        FinesseSuitAgainstAPassedLeftHand,
        FollowOverAnyOpponent,
    };
    // Each rule reads the suit led; some finders move CurSuit on the way.
    for (Rule rule : kRules) {
        CurSuit = f.LedSuit;
        if (rule(Done, f)) return true;
    }
    return false;
}

} // namespace kestrix
