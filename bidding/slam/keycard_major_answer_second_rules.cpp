// The key-card asker's call after partner's five-level answer in hearts or
// spades, second half (a strain is agreed by now): the small slams the
// partnership's four or five key cards and the seat's shape or controls
// justify, six of the long suit or of notrump, the sign-off when partner's
// answer is not in the agreed strain, and the pass when nothing fits.
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_table_tries.h"
#include "bidding/slam/answer_steps.h"
#include "bidding/slam/keycard_decider_frame.h"
#include "bidding/slam/keycard_major_answer_reads.h"
#include "bidding/slam/slam_hand_tests.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix::keycard::major_answer {

namespace {

bool JacobyOn() { return IsConvOn("Jacoby2NT"); }
// The side's key cards, the seat's own added to what the answer showed:
// the step held, or partner's answer read afresh (which records its step).
i32 HeldKeyCards(const KeycardFrame& f) { return StepHeld() + f.KC; }
i32 ReadKeyCards(const KeycardFrame& f) { return ReadKeycardAnswer() + f.KC; }
// A singleton, and either not a bare honour or extra values beyond `pts`.
bool SingletonWorthIt(i32 pts) { return HasSingleton() && (!HasSingletonKQJ() || AdjPts > pts); }

bool SixAfterJacobyWithJumpShift(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.KC >= 2 && IsMajorStrain(f.T) && AdjPts > 15 && JacobyOn() && a.S3.Level < '4' && IsTwoNotrump(f.S2) &&
          HasJumpShifted() && HasTrumpKing() && SpadeAnswer(f) && AskerMade(f.S2)))
        return false;
    return BidAndClose(f, '6', f.T);
}

bool SixAsOpenerWithSingletonAfterRaise(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.KC >= 2 && AdjPts > 22 && f.S2.Strain == f.T && AskerMade(f.F) && HasSingleton() &&
          (!HasSingletonKQJ() || AdjPts > 25)))
        return false;
    return BidAndClose(f, '6', f.T);
}

// The side's fourth and sixth bids in one strain, the sixth one level up.
bool SixAfterRepeatedCueBid(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.KC >= 2 && AdjPts > 18 && f.S2.Strain == f.T && f.F.Strain != f.S2.Strain && SideJumpBid() &&
          f.F.Strain < f.T && !f.TOO && a.S4.Strain != f.S2.Strain && a.S4.Strain == a.S6.Strain &&
          LevelOf(a.S6) == LevelOf(a.S4) + 1 && AskerMade(f.F) && SingletonWorthIt(22)))
        return false;
    return BidAndClose(f, '6', f.T);
}

bool SixWithKingsAndGuardedDoubleton(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.KC == 2 && f.F.Strain != f.S2.Strain && Trump(f, 1) != kAce && HasTrumpKing() && !AskerMade(f.F) &&
          DoubletonOutside(f.T, 0) && CardOfStrain(FirstDoubletonSuit(), 1) == kKing && CountKings() >= 3))
        return false;
    return BidAndClose(f, '6', f.T);
}

bool SixOverJacobyAfterPartnersJumpShift(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(MadeByBidder(f.F) && f.F.Strain == f.T && ReadKeyCards(f) > 3 && JacobyOn() && IsMajorStrain(f.T) &&
          PartnerJumpShifted() && IsTwoNotrump(f.S2) && AdjPts > 19 && Trump(f, 1) == kAce && CountKings() >= 2))
        return false;
    return BidAndClose(f, '6', f.T);
}

// A notrump or blank second bid names no suit: its first card is then none
// and the rule does not fire.
bool SixAfterJumpWithControlInSecondSuit(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    const i32 secondTop = CardOfStrain(f.S2.Strain, 1);
    if (!(f.TOO && f.F.Strain == f.T && IsMajorStrain(f.T) && ReadKeyCards(f) == 4 && SideJumpBid() && AdjPts > 18 &&
          CountKings() >= 3 && (secondTop == kKing || secondTop == kAce) && ForcingNotrumpOn()))
        return false;
    return BidAndClose(f, '6', f.T);
}

bool SixOverOpenersSplinterInTheirSuit(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.KC >= 2 && AskerMade(f.S2) && AdjPts > 13 && PartnerSplintered() && SplinterBid.Bidder == f.F.By &&
          OppFirstStrainIs(a, SplinterBid.Strain)))
        return false;
    return BidAndClose(f, '6', f.T);
}

bool SixWithLongMajorAndTwoLowSingletons(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.KC == 2 && f.N > 6 && MadeByPartner(f.F) && f.F.Strain != f.S2.Strain && f.S2.Strain == f.T &&
          f.m == f.T && MadeByBidder(f.S2) && IsMajorStrain(f.T) && TwoOrMoreSingletons() && SingletonTop() < kAce &&
          SecondSingletonTop() < kAce))
        return false;
    return BidAndClose(f, '6', f.T);
}

bool NotrumpSlamWithFlatStrongTwo(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.KC == 2 && SeatAskedBlackwood() && IsMinorStrain(f.T) && IsTwoNotrump(f.S2) && TotalPts > 23 &&
          !HasVoid() && !HasSingleton() && HasThreeAcesOrEquivalent() && SideOpenedWeakTwo() &&
          SideFirstBidStrongTwo()))
        return false;
    return BidAndClose(f, '6', 't');
}

// FindAceDoubletonSideSuit records the suit it finds; it is asked last.
bool SixWithAceDoubletonAfterThreeLevelRaise(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(HeldKeyCards(f) > 3 && SeatAskedBlackwood() && IsMajorStrain(f.T) && f.S2.Level == '3' &&
          f.S2.Strain == f.T && f.F.Strain == f.S2.Strain && f.N > 5 && f.m == f.T && AdjPts > 20 &&
          Trump(f, 4) >= kNine && FindAceDoubletonSideSuit()))
        return false;
    return BidAndClose(f, '6', f.T);
}

bool SixOverSplinterInLongSuit(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(HeldKeyCards(f) > 3 && SeatAskedBlackwood() && PartnerSplintered() && f.L.Strain != f.T && f.m == f.T &&
          AdjPts > 18 && CardOfStrain(SplinterBid.Strain, 1) < kAce))
        return false;
    return BidAndClose(f, '6', f.T);
}

bool SixInOwnLongSuitOverOtherAnswer(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.L.Strain != f.T && HeldKeyCards(f) > 3 && SeatAskedBlackwood() && f.N > 6 &&
          LongSuitQuality() + f.N > 9 && f.T < f.m && Trump(f, 3) == 0))
        return false;
    return BidAndContinue(f, '6', f.m);
}

bool NotrumpSlamWithBalancedMinorFit(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.L.Strain != f.T && HeldKeyCards(f) > 3 && IsMinorStrain(f.T) && IsBalanced() && SeatAskedBlackwood() &&
          MadeByPartner(f.F) && f.N < 5 && HCP > 19))
        return false;
    return BidAndContinue(f, '6', 't');
}

bool SixInGoodLongSuitWithShortTrumps(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.N > 6 && f.T != f.m && LongSuitQuality() + f.N > 11 && HeldKeyCards(f) > 3 && LongCard(f, 4) == kJack &&
          Trump(f, 2) == 0))
        return false;
    return BidAndContinue(f, '6', f.m);
}

// The opponents' first bid in notrump, or none, names no suit to hold the
// ace of: the rule does not fire then.
bool SixInLongTrumpsWithVoidAndTheirAce(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.N > 5 && f.T == f.m && LongSuitQuality() + f.N > 9 && HeldKeyCards(f) > 3 && LongCard(f, 4) >= kTen &&
          SeatAskedBlackwood() && HasVoid() && OppOvercaller() != ' ' && RankAt(OppFirstBidSuit(), 1) == kAce))
        return false;
    return BidAndContinue(f, '6', f.m);
}

bool SixAfterOneLevelAuctionWithSingletonInOpening(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(IsMajorStrain(f.T) && AdjPts > 19 && HeldKeyCards(f) > 3 && a.S3.Level == '1' && f.S2.Strain != 't' &&
          f.S2.Level == '1' && !HasTrumpKing() && HasTrumpQueen() && SeatAskedBlackwood() && CallIsBlank(a.O) &&
          a.S4.Level == '1' && SingletonIn(f.F.Strain)))
        return false;
    return BidAndClose(f, '6', f.T);
}

bool SixInLongSuitAnsweredInIt(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(HeldKeyCards(f) > 3 && SeatAskedBlackwood() && f.L.Strain != f.T && f.L.Strain == f.m && f.N > 6 &&
          LongCard(f, 3) == kQueen && LongSuitQuality() + f.N > 11 && Trump(f, 2) == 0))
        return false;
    return BidAndContinue(f, '6', f.m);
}

bool SixAfterTransferAndJumpShift(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(HeldKeyCards(f) > 3 && SeatAskedBlackwood() && IsMajorStrain(f.T) && f.T == f.m &&
          LongCard(f, 2) >= kQueen && CallIsBlank(a.O) && f.F.Strain == 't' && TransferDoneF &&
          PartnerJumpShifted() && AboveByRange(AdjPts, 19, 16, 17)))
        return false;
    return BidAndContinue(f, '6', f.T);
}

bool SixWithKingDoubletonOutsideShortTrumps(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(HeldKeyCards(f) == 4 && SeatAskedBlackwood() && IsMajorStrain(f.T) && f.T != f.m && Trump(f, 1) < kAce &&
          CallIsBlank(a.O) && f.F.Strain != 't' && AdjPts > 19 && !HasTrumpKing() && KingDoubletonSuit() != '0'))
        return false;
    return BidAndContinue(f, '6', f.T);
}

bool SixWithTrumpAceOverTwoOverOne(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    const bool auctionFits = ForcingNotrumpOn() ? a.S3.Strain == f.F.Strain : FourDifferentSuitsBid();
    if (!(HeldKeyCards(f) > 3 && SeatAskedBlackwood() && IsMajorStrain(f.T) && f.T != f.m && Trump(f, 1) == kAce &&
          f.TOO && auctionFits && CallIsBlank(a.O) && f.F.Strain != 't' && f.F.Strain != f.T && AdjPts > 17))
        return false;
    return BidAndContinue(f, '6', f.T);
}

bool SixWithStoppersInOpenedMajor(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(HeldKeyCards(f) == 4 && IsMajorStrain(f.T) && SeatAskedBlackwood() && f.T == f.m && Trump(f, 1) == kAce &&
          f.TOO && CallIsBlank(a.O) && ForcingNotrumpOn() && f.F.Strain == f.T && AdjPts > 18 &&
          CountStoppedSuits(true) == 4))
        return false;
    return BidAndContinue(f, '6', f.T);
}

bool NotrumpSlamWithFourFourFourOne(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(HeldKeyCards(f) == 4 && IsMajorStrain(f.T) && SeatAskedBlackwood() && f.L.Strain != f.T &&
          CallIsBlank(a.O) && AdjPts > 20 && a.S4.Strain == f.S2.Strain && Shape4441() &&
          SingletonIn(f.S2.Strain)))
        return false;
    return BidAndContinue(f, '6', 't');
}

bool SixSpadesAfterFourthSuitWithSingleton(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(HeldKeyCards(f) == 4 && f.T == 's' && SeatAskedBlackwood() && f.L.Strain == 'h' && CallIsBlank(a.O) &&
          AdjPts > 19 && f.m != f.T && PartnerBidFourthSuit() && f.F.Strain != f.T && AskerMade(f.F) &&
          (SingletonIn(a.S4.Strain) || SingletonIn(f.S2.Strain))))
        return false;
    return BidAndContinue(f, '6', f.T);
}

bool SignOffOverOtherAnswer(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (f.L.Strain == f.T) return false;
    f.Cheapest(f.T);
    f.Close();
    return true;
}

bool SixAfterJumpOverTwoOverOne(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.KC >= 2 && SpadeAnswer(f) && f.TOO && SideJumpBid() && AdjPts > 16)) return false;
    return BidAndClose(f, '6', f.T);
}

bool SixOverPartnersOpeningWithLowSingleton(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(MadeByPartner(f.F) && f.KC >= 2 && HCP > 15 && AdjPts > 19 && HasSingleton() && !HasSingletonKQJ()))
        return false;
    return BidAndClose(f, '6', f.T);
}

bool SixAfterJacobyWithTrumpHonoursAndKings(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.KC >= 2 && IsMajorStrain(f.T) && AdjPts > 19 && JacobyOn() && a.S3.Level < '4' && IsTwoNotrump(f.S2) &&
          HasTrumpKing() && HasTrumpQueen() && SpadeAnswer(f) && SeatAskedBlackwood() && CountKings() >= 3))
        return false;
    return BidAndClose(f, '6', f.T);
}

bool SixAfterTwoLevelRaiseWithSingleton(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.KC >= 2 && ReadKeyCards(f) > 3 && AdjPts > 18 && HasTrumpKing() && HasTrumpQueen() &&
          SeatAskedBlackwood() && SingletonWorthIt(21) && a.S3.Level == '3' && f.S2.By == f.F.By &&
          f.S2.Strain != f.F.Strain && f.S2.Level == '2' && f.S2.Strain == f.T))
        return false;
    return BidAndClose(f, '6', f.T);
}

bool SixAfterCueBidWithSingleton(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.KC >= 2 && ReadKeyCards(f) > 3 && AdjPts > 18 && SeatAskedBlackwood() && SingletonWorthIt(21) &&
          OppFirstStrainIs(a, f.S2.Strain) && f.F.Strain == f.T))
        return false;
    return BidAndClose(f, '6', f.T);
}

bool SixAfterTransferWithSingleton(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.F.Strain == 't' && !MadeByBidder(f.F) && f.KC >= 2 && ReadKeyCards(f) > 3 && TransferDoneF &&
          SeatAskedBlackwood() && HasSingleton()))
        return false;
    return BidAndClose(f, '6', f.T);
}

bool NotrumpSlamWithFlatHandAndAces(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    const bool fitShown = PartnerSplintered() || (SideJumpBid() && a.S3.Level == '3' && a.S3.Strain == f.S2.Strain);
    if (!(f.KC == 2 && AskerMade(f.S2) && Trump(f, 6) == 0 && f.S2.Level == '1' && fitShown && HCP > 16 &&
          !HasVoid() && !HasSingleton() && HasThreeAcesOrEquivalent()))
        return false;
    return BidAndClose(f, '6', 't');
}

bool SixInMajorAfterTransfer(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.F.Strain == 't' && IsMajorStrain(f.T) && !MadeByBidder(f.F) && f.KC >= 2 && ReadKeyCards(f) > 3 &&
          SeatAskedBlackwood() && AboveByRange(AdjPts, 20, 17, 16)))
        return false;
    return BidAndClose(f, '6', f.T);
}

bool SixHeartsAfterJumpRaiseWithSingleton(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.KC >= 2 && CallIs(f.L, '5', 'h') && AdjPts > 18 && f.F.Level == '1' && f.S2.Strain == f.T &&
          f.F.Strain != f.S2.Strain && SideJumpBid() && !f.TOO && a.S4.Strain != f.S2.Strain && !AskerMade(f.F) &&
          HasSingleton() && a.S3.Level == '3'))
        return false;
    return BidAndClose(f, '6', f.T);
}

bool SixSpadesOverQueenShownWithSingleton(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.KC == 2 && CallIs(f.L, '5', 's') && f.T == 's' && AdjPts > 18 && f.F.Level == '1' &&
          f.F.Strain != f.S2.Strain && !f.TOO && a.S4.Strain != f.S2.Strain && !AskerMade(f.F) && HasSingleton()))
        return false;
    return BidAndClose(f, '6', f.T);
}

bool SixAfterJacobyJumpShiftAsOpener(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(HeldKeyCards(f) > 3 && AdjPts > 18 && f.F.Level == '1' && a.S3.Level == '3' && IsTwoNotrump(f.S2) &&
          f.F.Strain == f.T && HasJumpShifted() && JacobyOn()))
        return false;
    return BidAndClose(f, '6', f.T);
}

bool SixWithSingletonAfterOwnTwoOverOne(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    const i32 top = SingletonTop();
    const bool enough = (AdjPts >= 22 && top != kAce) || (IsBetween(AdjPts, 20, 21) && top < kQueen);
    if (!(HeldKeyCards(f) > 3 && SpadeAnswer(f) && f.TOO && MadeByBidder(f.S2) && !AskerMade(f.F) && HasSingleton() &&
          enough))
        return false;
    return BidAndClose(f, '6', f.T);
}

bool SixAfterTakeoutDoubleWithKingDoubletonInTheirSuit(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(HeldKeyCards(f) > 3 && AdjPts > 19 && SideMadeTakeoutDbl() && NoNegativeDouble() && f.N > 5 &&
          IsMajorStrain(f.T) && CountKings() >= 2 && !HasTrumpKing() && !HasTrumpQueen() && SeatAskedBlackwood() &&
          OppFirstStrainIs(a, KingDoubletonSuit())))
        return false;
    return BidAndClose(f, '6', f.T);
}

bool SixAsOpenerInLongUncontestedAuction(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(f.TOO && HeldKeyCards(f) > 3 && SideRound() == 6 && MadeByBidder(f.F) && CallIsBlank(a.O) &&
          f.S2.Strain != 't' && a.S4.Strain != f.S2.Strain && f.F.Level == '1' && SeatAskedBlackwood() &&
          AdjPts > 19 && HasSingleton()))
        return false;
    return BidAndClose(f, '6', f.T);
}

bool SixOverDrury(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    const bool shape = f.KC == 3 || (Trump(f, 3) == kJack && f.M == f.TNum && !IsNot5422() && KingDoubletonSuit() != '0');
    if (!(IsPartnerLetter(DruryBidder) && HeldKeyCards(f) > 3 && SideRound() == 4 && MadeByBidder(f.F) &&
          CallIsBlank(a.O) && CallIs(f.S2, '2', 'c') && a.S4.Strain != f.S2.Strain && f.F.Level == '1' &&
          SeatAskedBlackwood() && AdjPts > 22 && shape))
        return false;
    return BidAndClose(f, '6', f.T);
}

bool SixWithQueenTrumpsAndKingDoubletonInTheirSuit(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(HeldKeyCards(f) > 3 && f.T == f.L.Strain && Trump(f, 1) == kQueen && AdjPts > 19 &&
          f.S2.Strain == f.L.Strain && a.S4.Strain == f.S2.Strain && !UnshownSuitWithoutAceOrKing() &&
          SeatAskedBlackwood() && OppFirstStrainIs(a, KingDoubletonSuit())))
        return false;
    return BidAndClose(f, '6', f.T);
}

bool SixAfterJumpWithTrumpAce(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(HeldKeyCards(f) > 3 && f.T == f.L.Strain && SideJumpBid() && CountAces() == 2 && Trump(f, 1) == kAce &&
          AdjPts > 14 && f.TOO && !HasTrumpKing() && SeatAskedBlackwood() && CallIsBlank(a.O) && !ForcingNotrumpOn()))
        return false;
    return BidAndClose(f, '6', f.T);
}

bool SixAfterOwnJumpShiftWithTrumpAce(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    const WideChar kingDoubleton = KingDoubletonSuit();
    if (!(HeldKeyCards(f) > 3 && f.T == f.L.Strain && HasJumpShifted() && CountAces() == 2 && Trump(f, 1) == kAce &&
          AdjPts > 21 && !HasTrumpKing() && SeatAskedBlackwood() && kingDoubleton != '0' &&
          (CallIsBlank(a.O) || OppFirstStrainIs(a, kingDoubleton)) && HasSingleton() && f.M == f.TNum &&
          Trump(f, 3) == kJack))
        return false;
    return BidAndClose(f, '6', f.T);
}

bool AgreedSuitWithVoidInTheirSuit(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(HeldKeyCards(f) > 3 && !AskerMade(f.F) && a.S3.Strain == f.F.Strain && ContractAt('5') &&
          f.T == f.L.Strain && AdjPts > 20 && OppOvercaller() != ' ' && VoidIn(a.O.Strain)))
        return false;
    return StrainAndContinue(f, f.T);
}

bool PassWhenNothingFits(MajorAnswer& a)
{
    a.f.Pass();
    return true;
}

constexpr RuleOf<MajorAnswer> kRules[] = {
    SixAfterJacobyWithJumpShift,
    SixAsOpenerWithSingletonAfterRaise,
    SixAfterRepeatedCueBid,
    SixWithKingsAndGuardedDoubleton,
    SixOverJacobyAfterPartnersJumpShift,
    SixAfterJumpWithControlInSecondSuit,
    SixOverOpenersSplinterInTheirSuit,
    SixWithLongMajorAndTwoLowSingletons,
    NotrumpSlamWithFlatStrongTwo,
    SixWithAceDoubletonAfterThreeLevelRaise,
    SixOverSplinterInLongSuit,
    SixInOwnLongSuitOverOtherAnswer,
    NotrumpSlamWithBalancedMinorFit,
    SixInGoodLongSuitWithShortTrumps,
    SixInLongTrumpsWithVoidAndTheirAce,
    SixAfterOneLevelAuctionWithSingletonInOpening,
    SixInLongSuitAnsweredInIt,
    SixAfterTransferAndJumpShift,
    SixWithKingDoubletonOutsideShortTrumps,
    SixWithTrumpAceOverTwoOverOne,
    SixWithStoppersInOpenedMajor,
    NotrumpSlamWithFourFourFourOne,
    SixSpadesAfterFourthSuitWithSingleton,
    SignOffOverOtherAnswer,
    SixAfterJumpOverTwoOverOne,
    SixOverPartnersOpeningWithLowSingleton,
    SixAfterJacobyWithTrumpHonoursAndKings,
    SixAfterTwoLevelRaiseWithSingleton,
    SixAfterCueBidWithSingleton,
    SixAfterTransferWithSingleton,
    NotrumpSlamWithFlatHandAndAces,
    SixInMajorAfterTransfer,
    SixHeartsAfterJumpRaiseWithSingleton,
    SixSpadesOverQueenShownWithSingleton,
    SixAfterJacobyJumpShiftAsOpener,
    SixWithSingletonAfterOwnTwoOverOne,
    SixAfterTakeoutDoubleWithKingDoubletonInTheirSuit,
    SixAsOpenerInLongUncontestedAuction,
    SixOverDrury,
    SixWithQueenTrumpsAndKingDoubletonInTheirSuit,
    SixAfterJumpWithTrumpAce,
    SixAfterOwnJumpShiftWithTrumpAce,
    AgreedSuitWithVoidInTheirSuit,
    PassWhenNothingFits,
};

} // namespace

} // namespace kestrix::keycard::major_answer

namespace kestrix::keycard {

bool KeycardMajorAnswerSecondRules(KeycardFrame& f)
{
    major_answer::MajorAnswer a = major_answer::LoadMajorAnswer(f);
    return TryUntilOneFires(a, major_answer::kRules);
}

} // namespace kestrix::keycard
