// The medium-hand road of the overcall decider: passed hands, competitive
// rules over two enemy bids, strong hands with a long major, the unusual
// notrump and the take-out doubles of medium hands, ending in the level
// rule. A rule that bids overcalls at the cheapest level unless it names
// one; a double is the overcall decider's take-out double.
#include "bidding/common/entry_calls.h"
#include "bidding/common/auction_readings.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/first_call/overcall_frame.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/two_suiter_tests.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

bool TwoSuiter() { return OV.EqTop != '0' || OV.TwoSuitTop != '0'; }
bool MinorTwoSuiter() { return IsMinorStrain(OV.EqTop) || IsMinorStrain(OV.TwoSuitTop); }
bool StrongTwoOpening() { return OppOpenedStrongTwo() || OppsFirstBidStrongTwo(); }
bool WeakTwoInClubs() { return OppOpenedWeakTwo() && OV.OB1.Strain == 'c'; }
bool NoTwoOpening() { return !StrongTwoOpening() && !OppOpenedWeakTwo(); }
i32 OppTop() { return RankAt(OV.OB1Suit, 1); }
bool StrainSet() { return OV.Strain != 'b'; }
bool MajorLong() { return IsMajorSuit(OV.LongSuit); }
bool TheirSecondBelowFirst()
{
    return OB2IsStrain() && OV.OB2.Strain < OV.OB1.Strain && OV.OB2.Strain != OV.OB1.Strain;
}

bool Overcall()
{
    OvercallNow('1');
    return true;
}

bool Double()
{
    TakeoutDoubleOvercall();
    return true;
}

bool GameInMajor()
{
    OvercallNow('4');
    return true;
}

// ---- Passed-hand rules ----

bool PassedLongSuit()
{
    return OV.LongLen >= 6 && OV.Quality >= 8 && OV.OB2.Level == '1' && IsSuitStrain(OV.Strain) &&
           !IsOppStrain(OV.Strain) && PartnerIsPassedHand() && IsPassedHand() && HasBothUnbidSuits() &&
           TotalPts >= 9 && TotalPts <= 12 && !HasThirdBid() && OppTop() < kQueen && OtherFiveCardSuit() == 'b' &&
           Overcall();
}

bool PassedDoubleWith(bool (*points)(), bool needStrain)
{
    const bool opening2C = Prefs.Advanced && OV.OB1.Level == '2' && OV.OB1.Strain == 'c' && OppOvercaller() == ' ';
    const bool strainOk = IsMinorStrain(OV.Strain) || (IsMajorStrain(OV.Strain) && LengthOf(LetterToSuit(OV.Strain)) < 5);
    return IsPassedHand() && LevelNum(OV.OB2.Level) < 2 && !opening2C && HasBothUnbidSuits() && points() &&
           !HasThirdBid() && strainOk && OppTop() < kQueen && !HasSingletonKQJ() && (!needStrain || OB2IsStrain()) &&
           Double();
}

bool PassedDoubleNineToEleven()
{
    return PassedDoubleWith([] { return HCP >= 9 && HCP <= 11; }, false);
}

bool PassedDoubleBothPassed()
{
    return PartnerIsPassedHand() && PassedDoubleWith([] { return TotalPts >= 9 && TotalPts <= 12; }, true);
}

bool PassedSecondFiveCardSuit()
{
    const WideChar second = SecondFiveCardSuit();
    const bool levelOk = ContractAtOneLevel() || (Auction.Contract.Level == '2' && second > Auction.Contract.Strain);
    if (!(HCP >= 16 && HCP <= 18 && !NoSecondBid() && IsPassedHand() && OV.EqTop == OV.OB1.Strain &&
          !OppOpenedStrongTwo() && ContractByOpponentUndoubled() && IsSuitStrain(second) && levelOk))
        return false;
    OV.Strain = second;
    return Overcall();
}

bool SixteenWithLowerStrain()
{
    return ContractAtOneLevel() && StrainSet() && OV.Strain < Auction.Contract.Strain && TotalPts == 16 && OV.Quality >= 7 &&
           OV.OB1.Strain == 'd' && (SpadeLen <= 2 || HeartLen <= 2) && Overcall();
}

// ---- Competitive rules ----

bool TwoSuiterShortInTheirs()
{
    return TwoSuiter() && TheirSecondBelowFirst() && AdjPts >= 16 && OV.OB1.Strain != 't' && OV.OB2.Level == '2' &&
           OppSuitLen() <= 2 && LengthOf(LetterToSuit(OV.OB2.Strain)) <= 2 && (HasVoid() || SingletonNotBareHonour()) &&
           Double();
}

bool CompetitiveGateHolds()
{
    return NoSecondBid() || OV.OB2.Strain >= OV.OB1.Strain || TotalPts >= 15 || OV.OB1.Strain == 't' ||
           OV.OB2.Level != '2';
}

bool HeartsWithFourSpades()
{
    return HCP >= 16 && !StopsOppSuit(true) && SpadeLen == 4 && HeartLen == 5 && IsMinorStrain(OV.OB1.Strain) &&
           !OppOpenedStrongTwo() && !WeakTwoInClubs() && Overcall();
}

bool LongMajorGame(bool partnerPassed, i32 adj, bool needHcp, bool thirdQueen, i32 quality, bool needSecondBid)
{
    const bool secondOk = needSecondBid ? (!NoSecondBid() && LevelNum(OV.OB2.Level) < 3) : NoSecondBid();
    return (!needHcp || (!OV.SideVul && HCP >= 14)) && AdjPts >= adj && OV.OB1.Strain != 't' && secondOk &&
           OV.LongLen >= 7 && MajorLong() && (!thirdQueen || RankAt(OV.LongSuit, 3) == kQueen) &&
           OV.Quality >= quality && PartnerIsPassedHand() == partnerPassed && GameInMajor();
}

bool StrongMajorDouble()
{
    const WideChar nb = NewBiddableSuit();
    return HCP >= 16 && HCP <= 18 && !IsPassedHand() && NoSecondBid() && OV.OB1.Strain != 't' &&
           IsMajorStrain(OV.Strain) && NoTwoOpening() && ContractAtOneLevel() && IsSuitStrain(nb) && nb != OV.LongLetter &&
           !IsBalanced() && !HasLengthInContractStrain() && OV.EqTop != OV.OB1.Strain && Double();
}

bool NewSuitOverTheirSuit()
{
    const WideChar nb = NewBiddableSuit();
    const bool weakTwoOk = !OppOpenedWeakTwo() || (OV.OB1.Strain != 'c' && !IsEnemyConvOn("BenjF")) ||
                           (OV.OB1.Strain != 'd' && IsEnemyConvOn("BenjF"));
    if (!(TotalPts >= 14 && SideHasBid() && ContractLevel() < 3 && OV.Strain == OV.OB1.Strain &&
          OV.Strain != OV.OB2.Strain && IsSuitStrain(nb) && nb != OV.Strain && !StrongTwoOpening() && weakTwoOk))
        return false;
    OV.Strain = nb;
    return Overcall();
}

bool MajorWithShortness()
{
    return OV.TwoSuitTop != '0' && NoSecondBid() && IsMajorStrain(OV.OB1.Strain) && MajorLong() &&
           OV.LongLetter != OV.OB1.Strain && RankAt(OV.LongSuit, 4) >= kTen && HCPWithShortPts() >= 16 &&
           OV.OB1.Strain != 't' && OppSuitLen() <= 2 && (HasVoid() || SingletonNotBareHonour()) && Overcall();
}

bool MajorOverOpenings()
{
    const bool levelOk = Auction.Contract.Level != '4' || OV.Strain >= Auction.Contract.Strain || AdjPts >= 25 ||
                         !PartnerIsPassedHand();
    return TotalPts >= 14 && IsMajorStrain(OV.Strain) && !IsOppStrain(OV.Strain) && !StrongTwoOpening() &&
           !WeakTwoInClubs() && ContractLevel() < 5 && levelOk && Overcall();
}

bool DoubleOfTwoBids()
{
    const bool extent = !HasThirdBid() || HCP >= 16 || ContractLevel() > 2 || OV.LongLen >= 7;
    const bool poor = TotalPts >= 16 && !StopsOppSuit(true) && PoorLongSuit();
    const WideChar a = OV.OB1.Strain, b = OV.OB2.Strain, c = OV.OB3.Strain;
    const bool unbid = TotalPts >= 12 && HasBothUnbidSuits() && !IsPassedHand() && a != 't' && b != a && c != a &&
                       b != c && !StrongTwoOpening() && (TotalPts >= 13 || !HasSingletonKQJ()) &&
                       (HCP >= 12 || b == a || NoSecondBid()) && (OV.LongLen < 7 || OV.Quality < 10) &&
                       !WeakTwoInClubs();
    return ContractLevel() < 3 && !NoSecondBid() && extent && (poor || unbid) && Double();
}

bool DiamondsOverClubs()
{
    if (!(OV.OB1.Strain == 'c' && (OV.EqTop == 'd' || OV.TwoSuitTop == 'd') && TotalPts >= 16 &&
          RankAt(kDiamonds, 1) >= kQueen &&
          (RankAt(kDiamonds, 2) >= kTen || (RankAt(kClubs, 1) >= kQueen && RankAt(kClubs, 2) >= kTen))))
        return false;
    OV.Strain = 'd';
    return Overcall();
}

bool GameOverAgreedSuit()
{
    const bool quality = (MajorLong() && OV.Quality >= 10) || (IsMinorSuit(OV.LongSuit) && OV.Quality >= 11);
    if (!(!OV.SideVul && OppAgreedSuit() != 'b' && OV.LongLen >= 6 && quality && OV.Strain != OV.OB1.Strain &&
          !IsGameReached()))
        return false;
    Auction.NewLevel = MajorLong() || OV.Quality < 12 ? '4' : '5';
    RecordSideOvercaller();
    if (ContractLevel() <= 3) {
        PreemptBidder = BidLetter;
        if (Prefs.APreEmpt) PreemptAlert = true;
    }
    MakeBid(OV.Strain);
    StoreSideFirstBid();
    return true;
}

bool LevelFixedOverTheirRaise()
{
    if (!(!OV.SideVul && OppAgreedSuit() != 'b' && OV.LongLen >= 6 && Auction.Contract.Level == '2' &&
          ContractByOpponentUndoubled() && OV.Quality >= 10 && OV.Strain != OV.OB1.Strain))
        return false;
    Auction.NewLevel = '1';
    RecordSideOvercaller();
    LevelFixedF = true;
    MakeBid(OV.Strain);
    StoreSideFirstBid();
    return true;
}

bool MajorTwoSuiterDouble()
{
    return IsMajorStrain(OV.TwoSuitTop) && OV.Quality >= 7 && TotalPts >= 11 && ContractLevel() < 3 &&
           !IsPassedHand() && OV.OB1.Strain != 't' && OB2IsStrain() && OV.OB2.Strain < OV.Strain &&
           !WeakTwoInClubs() && Double();
}

bool PassOverForcingNotrump()
{
    if (!(IsEnemyConvOn("Forcing1NTF") && OV.OB2.Strain == 't' && OV.LongLen < 6 && HCP < 10)) return false;
    PassAndMarkHandNow();
    return true;
}

bool FourNotrumpForMinors()
{
    if (!(!Prefs.Basic && OppAgreedSuit() == 'h' && OV.Quality >= 10 && OV.Strain != OV.OB1.Strain && ClubLen >= 5 &&
          DiamondLen >= 5 && AdjPts >= 25 && OppSuitLen() <= 1 && !IsGameReached()))
        return false;
    OV.Strain = 't';
    OvercallNow('4');
    if (Prefs.AUnusual2) UnusualNTAlert = true;
    return true;
}

bool BalancedNineteenDouble()
{
    return OV.OB2.Level == '1' && OV.OB2.Strain == 't' && OV.LongLen < 6 && TotalPts >= 19 && ContractAtOneLevel() &&
           !IsPassedHand() && OV.OB1.Level == '1' && IsSuitStrain(OV.OB1.Strain) && IsBalanced() &&
           PartnerIsPassedHand() && Double();
}

bool VoidInTheirSecondSuit()
{
    const i32 hs = HCPWithShortPts();
    return hs >= 12 && hs <= 18 && !SideHasBid() && OV.LongLen >= 5 && OV.OB2.Strain != OV.Strain &&
           IsPassedHand() && !NoSecondBid() && OV.OB1.Strain != 't' && NoTwoOpening() && ContractLevel() < 3 &&
           Auction.Contract.Strain == OV.OB2.Strain && SuitOfLength(0) == OV.OB2.Strain && HasFirmStopper(true) &&
           Double();
}

// A strong hand with a good six-card suit doubles. TryNext when it is short
// in the other major over a major opening: the nineteen-point double with
// shortness is then tried in its place.
enum class SixCardResult { Skip, Doubled, TryNext };

SixCardResult SixCardStrongHand()
{
    const WideChar four = NewFourCardSuit();
    const bool suits = (four == 'b' && IsSideFirstBidder() && SideHasBid()) || (four == OV.LongLetter && !SideHasBid());
    if (!(HCP >= 16 && HCP <= 18 && Intervener == '0' && !IsPassedHand() && NoSecondBid() && OV.OB1.Strain != 't' &&
          NoTwoOpening() && ContractAtOneLevel() && OV.LongLen >= 6 && OV.Quality >= 9 && !IsBalanced() && suits))
        return SixCardResult::Skip;
    const bool majorOpening = IsMajorStrain(OV.OB1.Strain);
    if (majorOpening && LengthOf(LetterToSuit(OtherMajor())) <= 2) return SixCardResult::TryNext;
    if (majorOpening || (SpadeLen >= 3 && HeartLen >= 3) || OV.Quality < 10) {
        Double();
        return SixCardResult::Doubled;
    }
    return SixCardResult::Skip;
}

bool NineteenWithShortness()
{
    const WideChar ofs = OV.OB1.Strain;
    return OV.Strain != ofs && HCPWithShortPts() >= 19 && !IsPassedHand() && NoSecondBid() && ofs != 't' &&
           NoTwoOpening() && ContractAtOneLevel() && NewBiddableSuit() != 'b' && OV.LongLen < 6 &&
           (SuitOfLength(0) == ofs || SuitOfLength(1) == ofs) && Double();
}

bool UnusualOverMajorAndNotrump()
{
    if (!(HCP >= 13 && IsMajorStrain(OV.OB1.Strain) && ContractAtOneLevel() && OV.OB2.Strain == 't' && MinorTwoSuiter() &&
          BothSuitsSecondTen() && TwoSuiterHonoursInside(true)))
        return false;
    MakeUnusualNTOvercall();
    return true;
}

bool FourFourFourOneOverRaise()
{
    const i32 hs = HCPWithShortPts();
    return !IsNot4441() && !IsPassedHand() && Auction.Contract.Level == '2' && OV.OB2.Strain == OV.OB1.Strain &&
           IsSuit(OV.OB1Suit) && OppSuitLen() == 1 && OV.OB1.Strain != 't' && OppOvercaller() == ' ' &&
           (hs >= 15 || (hs >= 13 && !HasSingletonKQJ())) && Double();
}

bool MajorsOverInvertedRaise()
{
    return Auction.Contract.Level == '3' && OppJumpBid() && (Prefs.Advanced || IsEnemyConvOn("VelInvMinorR")) &&
           !OV.DoneF && OV.Strain > 'd' && OV.Strain != 't' && IsMinorStrain(OV.OB1.Strain) &&
           HCPWithShortPts() >= 11 && IsFiveFour() && SpadeLen >= 4 && HeartLen >= 4 && OppAgreedSuit() != 'b' &&
           OppSuitLen() <= 2 && HasThreeSuitSupport() && !IsOppVul() && Double();
}

bool ThreeSuitsBidAroundOvercall()
{
    const WideChar a = OV.OB1.Strain, b = OV.OB2.Strain, c = OV.OB3.Strain;
    if (!(OV.Quality >= 9 && Auction.Contract.Level == '2' && c < OV.Strain && !HasShortHonour() && a != b && a != c &&
          b != c && !IsOppStrain(OV.LongLetter) && TotalPts >= 9 && (OV.LongLen >= 6 || OV.EqTop != '0') &&
          OV.OB2.Level == '1'))
        return false;
    RecordSideOvercaller();
    Auction.NewLevel = '1';
    MakeBid(OV.Strain);
    StoreSideFirstBid();
    return true;
}

bool BalancedStrongDouble()
{
    return HCP >= 16 && HCP <= 18 && !IsPassedHand() && NoSecondBid() && OV.OB1.Strain != 't' && OV.Strain == 'b' &&
           NoTwoOpening() && ContractAtOneLevel() && IsBalanced() && OppSuitLen() <= 4 && !StopsOppSuit(true) && Double();
}

bool MinorWithVoidDouble()
{
    return HCP >= 12 && HCP <= 15 && !IsPassedHand() && NoSecondBid() && IsMinorStrain(OV.OB1.Strain) &&
           IsMinorStrain(OV.Strain) && ContractAtOneLevel() && IsSuit(OV.OB1Suit) && OppSuitLen() == 0 && OV.LongLen >= 5 &&
           OV.Quality >= 9 && SpadeLen >= 3 && HeartLen >= 3 &&
           (OV.LongLen < 7 || MajorLong() || OV.Quality < 11) && Double();
}

bool BalancingDoubleOfRaisedMinor()
{
    const bool position = Auction.Contract.By == SeatToLetter(RhoOf(BidSeat)) || RhoHasPassed();
    if (!(!OV.LevelCallF && HCP >= 9 && !SideHasBid() && Auction.Contract.Level == '2' && OV.Strain == 'b' &&
          OV.OB2.Strain == OV.OB1.Strain && IsMinorStrain(OV.OB2.Strain) && !IsConvOn("VelInvMinorR") &&
          SpadeLen >= 3 && HeartLen >= 3 && OppSuitLen() <= 2 && PartnerIsPassedHand() && IsPassedHand() && position &&
          !HasVoid() && !HasSingleton()))
        return false;
    Double();
    Intervener = BidLetter;
    return true;
}

bool AceHeadedLongSuit()
{
    const WideChar b = OV.OB2.Strain;
    return !OV.LevelCallF && OV.Strain == OV.LongLetter && OV.Strain > Auction.Contract.Strain && OV.LongLen >= 6 &&
           AdjPts >= 10 && RankAt(OV.LongSuit, 1) == kAce && OV.Quality >= 8 && ContractAtOneLevel() && !ContractDoubled() &&
           PartnerIsPassedHand() && HCP < 10 && !SideHasBid() && !NoSecondBid() && OV.OB2.By != OV.OB1.By &&
           b != OV.OB1.Strain && b != OV.LongLetter && OV.LongLetter != OV.OB1.Strain && Overcall();
}

bool WeakHandPasses()
{
    if (!(!OV.LevelCallF && HCP < 10 && !SideHasBid() && !NoSecondBid() && OV.OB2.Strain != OV.OB1.Strain))
        return false;
    PassAndMarkHandNow();
    return true;
}

bool MajorWithFiveCardSide()
{
    const bool levelOk = Auction.Contract.Level != '4' || OV.Strain >= Auction.Contract.Strain || AdjPts >= 25 ||
                         !PartnerIsPassedHand();
    return AdjPts >= 10 && NoSecondBid() && IsMajorStrain(OV.Strain) && OV.Strain != OV.OB1.Strain &&
           OV.Strain > OV.OB1.Strain && !StrongTwoOpening() && IsSuitStrain(OtherFiveCardSuit()) &&
           (!OppOpenedWeakTwo() || !OppsFirstBidStrongTwo()) && ContractLevel() < 5 && levelOk && Overcall();
}

bool TrapPass()
{
    ChooseTwoSuiterStrain();
    if (Prefs.Advanced && ContractAtOneLevel() && NoSecondBid() && !PartnerIsPassedHand() && OppSuitLen() >= 5 &&
        RankAt(OV.OB1Suit, 2) >= kJack) {
        PassAndMarkHandNow();
        return true;
    }
    return false;
}

bool OtherMajorOverTheirNotrump()
{
    const i32 other = OV.OB1.Strain == 's' ? kHearts : kSpades;
    if (!(Auction.Contract.Level == '2' && OV.OB2.Strain == 't' && OV.OB1.Strain != 't' && PartnerIsPassedHand() &&
          IsPassedHand() && OV.EqTop == OV.OB1.Strain && OppTop() == kAce && IsMajorStrain(OV.OB1.Strain) &&
          Auction.Contract.Strain < 'h' && HCP >= 13 && RankAt(other, 4) >= kTen))
        return false;
    OV.Strain = SuitToLetter(other);
    RecordSideOvercaller();
    Auction.NewLevel = '1';
    MakeBid(OV.Strain);
    StoreSideFirstBid();
    return true;
}

bool SixteenSpades()
{
    if (!(TotalPts == 16 && !StopsOppSuit(true) && SpadeLen >= 5 && RankAt(kSpades, 1) >= kQueen &&
          RankAt(kSpades, 2) >= kTen))
        return false;
    OV.Strain = 's';
    if (SpadeLen >= 8 && HCP < 16) {
        Auction.NewLevel = '4';
        PreemptBidder = BidLetter;
        if (Prefs.APreEmpt) PreemptAlert = true;
        RecordSideOvercaller();
        MakeBid(OV.Strain);
        StoreSideFirstBid();
    } else {
        OvercallByLevel(OV.LevelCallF);
    }
    return true;
}

} // namespace

bool MediumHandRules()
{
    if (PassedLongSuit() || PassedDoubleNineToEleven() || PassedDoubleBothPassed() || PassedSecondFiveCardSuit() ||
        SixteenWithLowerStrain())
        return true;
    // A sixteen-point spade hand ends this routine on either branch (the
    // overcall by level may leave the closing rules to run).
    if (SixteenSpades()) return OvCallMade();
    if (TwoSuiterShortInTheirs()) return true;
    if (CompetitiveGateHolds()) {
        if (HeartsWithFourSpades() || LongMajorGame(true, 20, true, true, 0, true) ||
            LongMajorGame(true, 22, false, false, 11, true) || StrongMajorDouble() || NewSuitOverTheirSuit() ||
            MajorWithShortness() || LongMajorGame(false, 22, false, false, 11, false) || MajorOverOpenings() ||
            DoubleOfTwoBids() || DiamondsOverClubs() || GameOverAgreedSuit() || LevelFixedOverTheirRaise() ||
            MajorTwoSuiterDouble() || PassOverForcingNotrump() || FourNotrumpForMinors() ||
            BalancedNineteenDouble() || VoidInTheirSecondSuit())
            return true;
        if (SixCardStrongHand() == SixCardResult::Doubled) return true;
        if (NineteenWithShortness() || UnusualOverMajorAndNotrump() || FourFourFourOneOverRaise() ||
            MajorsOverInvertedRaise() || TrySandwichNotrump() || ThreeSuitsBidAroundOvercall() ||
            BalancedStrongDouble() || MinorWithVoidDouble() || BalancingDoubleOfRaisedMinor())
            return true;
    }
    if (AceHeadedLongSuit() || WeakHandPasses() || MajorWithFiveCardSide() || TrapPass() ||
        OtherMajorOverTheirNotrump())
        return true;
    OvercallByLevel(OV.LevelCallF);
    return OvCallMade();
}

} // namespace kestrix
