// The short reads every bidding rule shares: the contract and its marks,
// the calls of the auction, the seats' parts, the convention card and the
// notrump range, the hand's lengths and shape, and a few steps of a call.
// One name each: a rule file keeps no private copy of them.
#pragma once

#include "core/state.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix {

// The contract: its cells, who holds it, its marks.
inline const TCallRec& CurrentContract() { return Auction.Contract; }
inline WideChar ContractLevelChar() { return Auction.Contract.Level; }
inline WideChar ContractStrain() { return Auction.Contract.Strain; }
inline WideChar ContractByLetter() { return Auction.Contract.By; }
inline WideChar ContractLevelPlus(i32 n) { return static_cast<WideChar>(Auction.Contract.Level + n); }
inline bool ContractAtOneLevel() { return Auction.Contract.Level == '1'; }
inline bool ContractAt(WideChar level) { return ContractLevelChar() == level; }
inline bool ContractBelow(WideChar level) { return ContractLevelChar() < level; }
inline bool ContractAtMost(WideChar level) { return ContractLevelChar() <= level; }
// An empty strain or bidder cell: a blank, or never written.
inline bool IsBlankLetter(WideChar c) { return c == ' ' || c == 0; }
inline bool ContractDoubled() { return Auction.Contract.By == 'D'; }
inline bool ContractRedoubled() { return Auction.Contract.By == 'Z'; }
inline bool ContractDoubledOrRedoubled() { return Auction.Contract.By == 'D' || Auction.Contract.By == 'Z'; }
// The contract is not yet a game for the side; the side has no slam step
// under way.
inline bool BelowGame() { return !IsGameReached(); }
inline bool NoSlamStep() { return IsBlankLetter(SideSlamStage()); }
inline bool ContractUndoubled() { return Auction.Contract.By != 'D' && Auction.Contract.By != 'Z'; }
inline bool PartnerHoldsContract() { return Auction.Contract.By == PartnerLetter(); }
// The contract is partner's, at `level`.
inline bool PartnerContractAt(WideChar level) { return ContractAt(level) && PartnerHoldsContract(); }
inline bool BidderHoldsContract() { return Auction.Contract.By == BidLetter; }
inline bool BidderDoesNotHoldContract() { return ContractByLetter() != BidLetter; }
inline bool OpponentsHoldUndoubled()
{
    const WideChar by = Auction.Contract.By;
    return by != PartnerLetter() && by != BidLetter && by != 'D' && by != 'Z';
}
inline bool OpponentsHoldUndoubledOrRedoubled()
{
    const WideChar by = Auction.Contract.By;
    return by != PartnerLetter() && by != BidLetter && by != 'D';
}
// The contract is not the side's: neither partner's nor the seat's (its
// bidder cell may also hold a double or redouble mark).
inline bool NotOurSidesContract() { return ContractByLetter() != PartnerLetter() && ContractByLetter() != BidLetter; }
// The side has agreed no strain.
inline bool SideHasNoAgreedStrain() { return SideAgreedSuit() == 'b'; }

// A call cell and the calls of the auction.
inline bool CallIs(const TCallRec& c, WideChar level, WideChar strain) { return c.Level == level && c.Strain == strain; }
inline bool IsOneNotrump(const TCallRec& c) { return c.Level == '1' && c.Strain == 't'; }
inline bool IsTwoNotrump(const TCallRec& c) { return c.Level == '2' && c.Strain == 't'; }
inline bool HasCall(const TCallRec& c) { return c.By != ' ' && c.By != 0; }
inline bool CallIsBlank(const TCallRec& c) { return c.By == ' ' || c.By == 0; }
inline bool StrainIsBlank(const TCallRec& c) { return c.Strain == ' ' || c.Strain == 0; }
inline bool IsDoubledMark(const TCallRec& c) { return c.By == 'D' || c.By == 'Z'; }
inline bool MadeByBidder(const TCallRec& c) { return c.By == BidLetter; }
inline bool MadeByPartner(const TCallRec& c) { return c.By == PartnerLetter(); }
inline bool IsPartnerLetter(WideChar letter) { return letter == PartnerLetter(); }
inline i32 SuitOfCallOrNone(const TCallRec& c) { return IsSuitStrain(c.Strain) ? LetterToSuit(c.Strain) : 0; }
// A strain or asker letter that holds nothing: 'b', blank or unset.
inline bool LetterIsNone(WideChar c) { return c == 'b' || c == ' ' || c == 0; }
inline bool IsCallStrainLetter(WideChar s) { return s == 'c' || s == 'd' || s == 'h' || s == 'p' || s == 's' || s == 't'; }
// A strain a bid can name: a suit or notrump.
inline bool NamesABidStrain(WideChar s) { return IsSuitStrain(s) || s == 't'; }
inline TCallRec SideSecondBidNow()
{
    TCallRec r = kEmptyCall;
    SideSecondBid(r);
    return r;
}
inline TCallRec OppSecondBidNow()
{
    TCallRec r = kEmptyCall;
    OppSecondBid(r);
    return r;
}
inline TCallRec SideLastCallNow()
{
    TCallRec r = kEmptyCall;
    SideLastCall(r);
    return r;
}
// The opponents have made no second bid.
inline bool OppHasNoSecondBid() { return !HasCall(OppSecondBidNow()); }
inline bool PartnerBidFourthSuit() { return FourthSuitBidder == PartnerLetter(); }
inline TCallRec SideThirdBidNow()
{
    TCallRec r = kEmptyCall;
    SideThirdBid(r);
    return r;
}
inline TCallRec SideFourthBidNow()
{
    TCallRec r = kEmptyCall;
    SideFourthBid(r);
    return r;
}
inline TCallRec SideFifthBidNow()
{
    TCallRec r = kEmptyCall;
    SideFifthBid(r);
    return r;
}
inline TCallRec OppFirstBidNow()
{
    TCallRec r = kEmptyCall;
    OppFirstBid(r);
    return r;
}
inline WideChar OppFirstStrain() { return OppFirstBidNow().Strain; }
// The seat number of the bidder's partner (the play cursor's PartnerSeat
// does not follow the bidding seat).
inline i32 PartnerBidSeat() { return LetterToSeat(PartnerLetter()); }

// The seats' parts in the auction.
inline bool IsOvercaller() { return SideOvercaller() == BidLetter; }
inline bool PartnerOvercalled() { return SideOvercaller() == PartnerLetter(); }
inline bool SideHasNoOvercaller() { return SideOvercaller() == ' '; }
inline bool OppsOvercalled() { return OppOvercaller() != ' '; }
inline bool BidderIsIntervener() { return Intervener == BidLetter; }
// Neither the side's jump bid nor partner's jump shift has been made.
inline bool NoJumpBySide() { return !SideJumpBid() && !PartnerJumpShifted(); }
inline bool PartnerIsIntervener() { return Intervener == PartnerLetter(); }
inline bool BothPassedHands() { return IsPassedHand() && PartnerIsPassedHand(); }
inline bool OppOpenedWeakNotStrongTwo() { return OppOpenedWeakTwo() && !OppsFirstBidStrongTwo(); }
inline bool NoSplinterBid() { return SplinterBid.Bidder == ' ' || SplinterBid.Bidder == 0; }
inline bool PartnerSplintered() { return SplinterBid.Bidder == PartnerLetter(); }
inline bool BidderSplintered() { return SplinterBid.Bidder == BidLetter; }
inline bool NoAceAskUnderWay() { return BlackwoodAsker == 'b' && GerberAsker == 'b'; }
// The seat to act asked for aces with Gerber / with Blackwood.
inline bool SeatAskedGerber() { return GerberAsker == BidLetter; }
inline bool SeatAskedBlackwood() { return BlackwoodAsker == BidLetter; }
// No negative double has been recorded; this seat made the one recorded.
inline bool NoNegativeDouble() { return NegDoubler == ' '; }
inline bool IsNegDoubler() { return NegDoubler == BidLetter; }
// No seat has entered over the opponents' opening.
inline bool NoIntervener() { return Intervener == '0'; }

// The conventions and the notrump range of the side's card. "X >= a/b/c"
// by range: ByRange counts a whatever the range; ForTheRange is false when
// no range key is on.
inline bool RangeIs12To14() { return IsConvOn("T12_14"); }
inline bool RangeIs15To17() { return IsConvOn("T15_17"); }
inline bool RangeIs16To18() { return IsConvOn("T16_18"); }
inline bool EnemyRangeIs12To14() { return IsEnemyConvOn("T12_14"); }
inline bool ForcingNotrumpOn() { return IsConvOn("Forcing1NTF"); }
inline bool BenjaminTwosOn() { return IsConvOn("BenjF"); }
inline bool TopAndBottomCueBids() { return IsConvOn("Michaels2HigherF"); }
inline bool NoJumpTransfers() { return !IsConvOn("JTBF") || IsConvOn("MajOnly"); }
inline bool AtLeastByRange(i32 x, i32 a, i32 b, i32 c) { return x >= a || (RangeIs15To17() && x >= b) || (RangeIs16To18() && x >= c); }
inline bool AboveByRange(i32 x, i32 a, i32 b, i32 c) { return x > a || (RangeIs15To17() && x > b) || (RangeIs16To18() && x > c); }
inline bool AtLeastOrStrongRange(i32 x, i32 a, i32 b) { return x >= a || (!RangeIs12To14() && x >= b); }
inline bool AtLeastForTheRange(i32 x, i32 a, i32 b, i32 c) { return (RangeIs12To14() && x >= a) || (RangeIs15To17() && x >= b) || (RangeIs16To18() && x >= c); }
inline bool AboveForTheRange(i32 x, i32 a, i32 b, i32 c) { return (RangeIs12To14() && x > a) || (RangeIs15To17() && x > b) || (RangeIs16To18() && x > c); }
inline bool ExactlyForTheRange(i32 x, i32 a, i32 b, i32 c) { return (RangeIs12To14() && x == a) || (RangeIs15To17() && x == b) || (RangeIs16To18() && x == c); }
inline bool BelowForTheRange(i32 x, i32 a, i32 b, i32 c) { return (RangeIs12To14() && x < a) || (RangeIs15To17() && x < b) || (RangeIs16To18() && x < c); }

// The hand: lengths, ranks and shape.
inline i32 LengthOf(i32 suit) { return IsSuit(suit) ? HandSuitLen(suit) : 0; }
// At most n cards in a suit; a number naming no suit holds nothing and fails.
inline bool LengthAtMost(i32 suit, i32 n) { return IsSuit(suit) && HandSuitLen(suit) <= n; }
inline i32 LengthOfStrain(WideChar s) { return IsSuitStrain(s) ? HandSuitLen(LetterToSuit(s)) : 0; }
inline i32 RankAt(i32 suit, i32 slot) { return IsSuit(suit) ? HandRank(suit, slot) : 0; }
// The top card held in a strain's suit (0 for notrump, a blank or a void).
inline i32 TopRankOfStrain(WideChar strain) { return RankAt(LetterToSuit(strain), 1); }
// The suit number of a suit strain, 0 for notrump or a blank.
inline i32 SuitOfStrain(WideChar s) { return IsSuitStrain(s) ? LetterToSuit(s) : 0; }
// The n-th highest card of a strain's suit (0 none, and none in notrump).
inline i32 CardOfStrain(WideChar strain, i32 slot) { return RankAt(LetterToSuit(strain), slot); }
// The long suit's length plus its quality, the measure the rules compare.
inline i32 LongSuitScore(i32 len) { return LongSuitQuality() + len; }
inline i32 CurSuitRank(i32 slot) { return HandRank(CurSuit, slot); }
inline bool KingFirstOrSecond(i32 suit) { return IsSuit(suit) && (HandRank(suit, 1) == kKing || HandRank(suit, 2) == kKing); }
inline bool QueenInTopThree(i32 suit)
{
    return IsSuit(suit) && (HandRank(suit, 1) == kQueen || HandRank(suit, 2) == kQueen || HandRank(suit, 3) == kQueen);
}
// How many of the suit's first five cards are the ten or higher.
inline i32 TopFiveTens(i32 suit)
{
    i32 n = 0;
    for (i32 k = 1; k <= 5; ++k)
        if (HandRank(suit, k) >= kTen) ++n;
    return n;
}
inline bool HasFourCardMajor() { return SpadeLen >= 4 || HeartLen >= 4; }
inline bool NoFourCardMajor() { return SpadeLen < 4 && HeartLen < 4; }
inline bool FourFourMajors() { return SpadeLen >= 4 && HeartLen >= 4; }
inline bool HasShortSuit() { return HasVoid() || HasSingleton(); }
inline bool NoShortSuit() { return !HasVoid() && !HasSingleton(); }
inline bool HasSingletonNotHonour() { return HasSingleton() && !HasSingletonKQJ(); }
inline bool VoidOrSmallSingleton() { return HasVoid() || (HasSingleton() && !HasSingletonKQJ()); }
// Two long suits: two of equal greatest length, or a two-suiter.
// The marks of the calls since the side's last bid, as the rules read them.
inline bool DoubledSinceLastBid() { return CallFlags[1]; }
inline bool DoubledOrRedoubledSinceLastBid() { return CallFlags[1] || CallFlags[2]; }
inline bool PenaltyDoubleStanding() { return CallFlags[3]; }
// Partner made the last double.
inline bool PartnerDoubledLast() { return LastDoubler == PartnerLetter(); }
// The hand's two longest suits are of equal length.
inline bool HasEqualLongSuits() { return TopOfEqualLongSuits() != '0'; }
inline bool HasTwoLongSuits() { return TopOfEqualLongSuits() != '0' || TwoSuiterLongSuit() != '0'; }
inline WideChar FirstSingletonStrain() { return SuitOfLength(1); }
inline bool ShortInStrain(WideChar strain) { return SuitOfLength(0) == strain || SuitOfLength(1) == strain; }
inline bool Shape4333() { return !IsNot4333(); }
inline bool Shape4441() { return !IsNot4441(); }
inline bool Shape5332() { return !IsNot5332(); }
inline bool Shape4333Or4432() { return !IsNot4333() || !IsNot4432(); }
inline bool BalancedOr5422() { return IsBalanced() || !IsNot5422(); }
inline bool AcesForSlamWithTrumpKing() { return CountAces() >= 2 || (CountAces() == 1 && HasTrumpKing()); }
// A strain of hearts, spades or notrump.
inline bool MajorOrNotrumpStrain(WideChar s) { return s == 'h' || s == 's' || s == 't'; }

// Small steps of a call and its marks.
inline void SetCallLevel(WideChar level) { Auction.NewLevel = level; }
inline void MakeBidAt(WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    MakeBid(strain);
}
inline bool ChoosePassAndStop()
{
    PassChosenF = true;
    return true;
}
inline void ConsultManualIfOn()
{
    if (Prefs.AConsultMF) ConsultManualAlert = true;
}
inline void MarkForcing1NT()
{
    SetSideCallFlag();
    if (Prefs.AForcing1NT) Forcing1NTAlert = true;
}

// The competitive points: total points plus shortness in their suits.
inline i32 CompetitivePoints() { return TotalPts + ShortPtsInOppSuits(); }

// Numbers.
inline bool IsBetween(i32 v, i32 lo, i32 hi) { return v >= lo && v <= hi; }

} // namespace kestrix
