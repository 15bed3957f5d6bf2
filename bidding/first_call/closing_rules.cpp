// The overcall decider's closing rules every road reaches
// when no earlier rule acted, guarded by the level-call and pass flags, and
// the final pass.
#include "bidding/competitive/entries.h"
#include "bidding/common/entry_calls.h"
#include "bidding/common/hand_tests.h"
#include "bidding/first_call/overcall_frame.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/two_suiter_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

bool NoLevelCall() { return !OV.LevelCallF; }
bool Guarded() { return !OV.LevelCallF && !OV.DoneF; }
bool OneLevelSuit() { return ContractAtOneLevel() && IsSuitStrain(Auction.Contract.Strain); }
bool OB1OneLevelSuit() { return OV.OB1.Level == '1' && IsSuitStrain(OV.OB1.Strain); }
bool OB1Minor() { return IsMinorStrain(OV.OB1.Strain); }
bool OB1Major() { return IsMajorStrain(OV.OB1.Strain); }
bool StrainSet() { return OV.Strain != 'b'; }
i32 OppTop() { return RankAt(OV.OB1Suit, 1); }
i32 Plus6() { return ContractLevel() + 6; }
bool HeadedQueenTen() { return LongSuitRankAt(1) >= kQueen && LongSuitRankAt(2) >= kTen; }
bool FirstShortIn(WideChar strain)
{
    return SuitOfLength(0) == strain || (SuitOfLength(0) == 'b' && SuitOfLength(1) == strain);
}
bool RaisedByOB2() { return OV.OB2.Strain == OV.OB1.Strain && !NoSecondBid(); }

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
bool OneNotrump()
{
    MakeNTOvercall();
    return true;
}
bool LevelCall()
{
    MakeOvercallBid(true);
    return true;
}
bool PassHand()
{
    PassAndMarkHandNow();
    return true;
}

bool ShortFourFourFourOneDouble()
{
    return NoLevelCall() && !PassChosenF && HCP >= 10 && HCP <= 12 && ContractAtOneLevel() && OppSuitLen() == 1 && !IsNot4441() &&
           Double();
}

bool FourCardHonourSuitOverMinor()
{
    const WideChar f = FourCardHonourSuit();
    if (!(NoLevelCall() && !PassChosenF && OV.LongLen < 6 && OB1Minor() && ContractAtOneLevel() && IsSuitStrain(f) &&
          f > Auction.Contract.Strain && (OV.LongSuit == 0 || LongSuitRankAt(1) < kQueen) && !PartnerIsPassedHand()))
        return false;
    OV.Strain = f;
    return Overcall();
}

bool SixteenToEighteenBalanced()
{
    if (!(NoLevelCall() && !PassChosenF && ContractAtOneLevel() && HCP >= 16 && HCP <= 18 && NoShortSuit() &&
          ((NoSecondBid() && StopsOppSuit(true)) || (OV.OB2.Strain == OV.OB1.Strain && HasFirmStopper(false)))))
        return false;
    const i32 ls = OV.LongSuit;
    if (OB1Minor() && !IsNot4432() && SpadeLen >= 4 && HeartLen >= 4) return OneNotrump();
    if (OV.OB1.Strain == 't' && Shape5332() && IsMajorSuit(ls) && ls != OV.OB1Suit &&
        (LongSuitRankAt(2) == kKing || (LongSuitRankAt(1) >= kKing && LongSuitRankAt(3) >= kTen)))
        return Double();
    if (OV.OB1.Strain == 't' && Shape5332() && ls >= 1 && ls < 3 &&
        (LongSuitRankAt(2) >= kJack || (LongSuitRankAt(1) == kAce && LongSuitRankAt(2) == kTen && LongSuitRankAt(3) == kTen - 1)))
        return OneNotrump();
    const bool shape = Shape5332() || (!IsNot5422() && SpadeLen < 4 && HeartLen < 4);
    const bool majors = (OV.OB1.Strain == 'h' && SpadeLen <= 3) || (OV.OB1.Strain == 's' && HeartLen <= 3) ||
                        (OB1Minor() && SpadeLen <= 3 && HeartLen <= 3);
    return shape && IsMinorSuit(ls) && majors && OneNotrump();
}

bool NotrumpWithLongMinorInTheirSuit()
{
    const bool shape = Shape5332() || (!IsNot5422() && SpadeLen < 4 && HeartLen < 4);
    return Guarded() && TotalPts >= 16 && HCP <= 18 && IsMinorSuit(OV.LongSuit) && OV.LongSuit == OV.OB1Suit && shape &&
           StopsOppSuit(true) && OneNotrump();
}

bool SixCardMajorWithBothMajorsDouble()
{
    return Guarded() && ContractAtOneLevel() && IsMajorStrain(OV.Strain) && !IsOppStrain(OV.Strain) && TotalPts >= 15 &&
           OB1Minor() && OV.LongLen >= 6 && IsMajorSuit(OV.LongSuit) && SpadeLen >= 4 && HeartLen >= 4 &&
           (HCP < 16 || NoShortSuit()) && Double();
}

bool FlatFiveCardMinorDouble()
{
    return Guarded() && ContractAtOneLevel() && IsMinorStrain(OV.Strain) && (OB1Major() || OV.OB1.Strain == 't') &&
           NoSecondBid() && HCP >= 12 && HCP <= 15 && OV.LongLen == 5 && LongSuitRankAt(1) < kTen && OppSuitLen() <= 2 &&
           Shape5332() && StopsOppSuit(false) && Double();
}

bool FiveCardMajorWithOtherMajorDouble()
{
    const bool suits = (OV.LongSuit == kSpades && LongSuitRankAt(1) >= kQueen && RankAt(kHearts, 3) >= kTen) ||
                       (OV.LongSuit == kHearts && RankAt(kHearts, 2) >= kQueen && RankAt(kSpades, 3) >= kTen);
    return Guarded() && ContractAtOneLevel() && IsMajorStrain(OV.Strain) && OB1Minor() && NoSecondBid() && HCP >= 12 &&
           HCP <= 15 && OV.LongLen == 5 && suits && OppSuitLen() <= 1 && Double();
}

bool GoodSuitOneLevelOvercall()
{
    const WideChar cs = Auction.Contract.Strain;
    const bool strength = (cs < 's' && TotalPts >= 12 && OV.Strain > cs) || (OV.Strain < cs && TotalPts >= 16);
    if (!(Guarded() && OV.Quality >= 7 && ContractAtOneLevel() && StrainSet() && !IsOppStrain(OV.Strain) && strength &&
          (HCP < 16 || NoShortSuit())))
        return false;
    Auction.NewLevel = '1';
    const i32 aces = CountAces();
    if (Prefs.Advanced && OV.LTCadj <= 7 && OV.LongLen >= 7 && OV.Quality >= 11 && IsMajorSuit(OV.LongSuit) &&
        aces >= 2 && HasVoid()) {
        Auction.NewLevel = '4';
        PreemptBidder = BidLetter;
        if (Prefs.APreEmpt) PreemptAlert = true;
    } else if (Prefs.Advanced && OV.LTCadj < 10 && OV.LongLen >= 7 && OV.Quality >= 12 && aces >= 1 && HasVoid()) {
        Auction.NewLevel = '3';
        PreemptBidder = BidLetter;
        if (Prefs.APreEmpt) PreemptAlert = true;
    }
    return Overcall();
}

bool BalancedNotrumpOvercall()
{
    const bool strength = (Shape4333() && TotalPts == 15) || (HCP >= 15 && HCP <= 18 && HasFirmStopper(false)) ||
                          (HCP >= 16 && HCP <= 18);
    return NoLevelCall() && IsBalanced() && strength && (!IsPassedHand() || NoSecondBid()) && OneLevelSuit() &&
           StopsOppSuit(true) && NTOvercallContextOK() && OneNotrump();
}

bool FlatFifteenNotrump()
{
    const WideChar by = Auction.Contract.By;
    return NoLevelCall() && ContractAtOneLevel() && IsBalanced() && Shape4333() && HCP == 15 && StopsOppSuit(true) &&
           (by == PartnerLetter() || by == BidLetter || Auction.Contract.Strain != 't') && OneNotrump();
}

bool StrongMajorOverTheirSuit()
{
    return NoLevelCall() && TotalPts >= 16 && ContractLevel() <= 1 && MajorOverOppSuit() && Overcall();
}

bool SixCardSuitWithTwentyPoints()
{
    const bool threeNT = Auction.Contract.Level == '3' && Auction.Contract.Strain == 't' && ContractByOpponentUndoubled();
    return NoLevelCall() && OV.LongSuit != 0 && OV.LongLen >= 6 && !IsOppStrain(OV.LongLetter) && !LongSuitHasTopHonours() &&
           LongSuitRankAt(1) >= kQueen && RuleOf20Points() >= 20 && !threeNT && Overcall();
}

bool PassedHandSevenCardThreeLevel()
{
    if (!(NoLevelCall() && OV.LongSuit != 0 && OV.Strain == OV.OB1.Strain && ContractLevel() < 3 && IsPassedHand() &&
          OV.LongLen >= 7 && LongSuitRankAt(3) == kQueen && TotalPts >= 16))
        return false;
    OvercallNow('3');
    return true;
}

bool PassedStrongHandOvercall()
{
    const bool level = ContractAtOneLevel() || (Auction.Contract.Level == '2' && Auction.Contract.Strain < OV.LongLetter);
    if (!(NoLevelCall() && AdjPts >= 19 && level && OV.LongLen >= 5 && !NoSecondBid() && OV.OB2.Strain != OV.LongLetter &&
          OV.OB2.Strain != OV.OB1.Strain && OV.LongLetter != OV.OB1.Strain && LongSuitRankAt(1) >= kQueen &&
          IsPassedHand() && PartnerIsPassedHand() && (OppSuitLen() <= 2 || RankAt(OV.OB1Suit, 2) == kKing)))
        return false;
    OvercallNow(0);
    return true;
}

bool PassWithLowSuitUnderTheirs()
{
    return NoLevelCall() && ContractAtOneLevel() && OV.Strain == OV.LongLetter && OV.Strain < OV.OB1.Strain && NoSecondBid() &&
           OV.LongLen >= 6 && LongSuitRankAt(1) >= kQueen && OppSuitLen() >= 3 && OppTop() < kQueen &&
           PartnerIsPassedHand() && OV.LTCadj >= 15 && PassHand();
}

bool EightCardSuitCueBid()
{
    if (!(NoLevelCall() && OV.Strain == OV.LongLetter && !IsOppStrain(OV.Strain) && HCP >= 16 && ContractAtOneLevel() &&
          OV.LongLen >= 8 && LongSuitRankAt(2) >= kQueen && OV.LTCadj < 7))
        return false;
    OV.Strain = OV.OB1.Strain;
    SetSideCallFlag();
    SetSideFlag(true);
    ConsultManualIfOn();
    OvercallNow(0);
    return true;
}

bool SixCardQueenTopOvercall()
{
    if (!(NoLevelCall() && OV.Strain == OV.LongLetter && !IsOppStrain(OV.Strain) && HCP >= 7 && ContractAtOneLevel() &&
          OV.LongLen >= 6 && LongSuitRankAt(1) >= kQueen && LongSuitRankAt(2) < kTen))
        return false;
    OvercallNow(0);
    return true;
}

bool StrongNotrumpWithTheirSuitStopped()
{
    return NoLevelCall() && OV.Strain == OV.OB1.Strain && TotalPts >= 16 && HasFirmStopper(true) && NoShortSuit() &&
           (HasLengthInContractStrain() || !HasGoodHoldingInBidSuit()) && !Shape4333() && OppRound() == 1 &&
           OneNotrump();
}

bool StrongNotrumpOverTheirMajor()
{
    return NoLevelCall() && OV.OB1.Strain == OV.Strain && IsMajorStrain(OV.Strain) && HCP >= 16 && HasFirmStopper(true) &&
           NoShortSuit() && !Shape4333() && OppRound() == 1 && OneNotrump();
}

bool NotrumpWithLongMinor()
{
    return NoLevelCall() && TotalPts >= 16 && HCP <= 18 && IsBalanced() && IsMinorSuit(OV.LongSuit) && OneLevelSuit() &&
           HasFirmStopper(true) && OB1OneLevelSuit() && OV.Strain != OV.OB1.Strain && NTOvercallContextOK() &&
           OppRound() == 1 && OneNotrump();
}

bool BalancedFiveCardOvercall()
{
    return NoLevelCall() && !LongSuitHasTopHonours() && ContractAtOneLevel() && StrainSet() && OV.Strain != OV.OB1.Strain &&
           NoSecondBid() && IsBalanced() && OV.LongLen == 5 && !SideHasBid() && OppSuitLen() <= 3 && OppRound() == 1 &&
           HCP >= 12 && HCP <= 15 && (OppSuitLen() <= 2 || StopsOppSuit(true)) && Overcall();
}

bool StrongMinorOverTheirMajor()
{
    if (!NoLevelCall()) return false;
    const bool weak = TotalPts < 12 || OV.LongLen < 5 || IsSideFirstBidder() || OB1Major() || OppSuitLen() >= 3 ||
                      OV.Strain <= Auction.Contract.Strain || LongSuitRankAt(1) < kJack;
    if ((!LongSuitHasTopHonours() || IsOppStrain(OV.Strain)) && weak) {
        OV.Strain = 'b';
        return false;
    }
    const i32 otherMajor = LetterToSuit(OtherMajor());
    if (TotalPts >= 12 && OB1Major() && !ContractRedoubled() && (!IsSideFirstBidder() || HCP >= 19) &&
        OV.LongLen >= 5 && IsMinorSuit(OV.LongSuit) && LongSuitRankAt(3) >= kJack && OppSuitLen() <= 2 && OppTop() < kJack &&
        LengthOf(otherMajor) <= 3)
        return Overcall();
    if (!ContractRedoubled() && HCP >= 19 && OV.LongLen == 5 && IsMinorSuit(OV.LongSuit) && LongSuitRankAt(3) != kQueen &&
        OppSuitLen() <= 2 && OppTop() < kJack && HasThreeSuitSupport() &&
        !(LongSuitRankAt(2) == kKing && LongSuitRankAt(5) >= kTen - 2))
        return Double();
    if (OV.LongLen >= 5) OV.Strain = OV.LongLetter;
    return false;
}

bool DoubleOfTheirTwoSuits()
{
    const WideChar a = OV.OB1.Strain, b = OV.OB2.Strain;
    return NoLevelCall() && OV.LongLen < 6 && !IsPassedHand() && PartnerIsPassedHand() && ContractAtOneLevel() && AdjPts >= 15 &&
           OB2IsStrain() && a != 't' && b != 't' && a != b && OppOvercaller() == ' ' && !HasThirdBid() &&
           HasBothUnbidSuits() && Double();
}

bool ShortInTheirSuitDouble()
{
    return NoLevelCall() && !IsNot4441() && OppSuitLen() == 1 && ContractAtOneLevel() && NoSecondBid() && OV.OB1.Strain != 't' &&
           OppOvercaller() == ' ' && !IsPassedHand() && HCPWithShortPts() >= 13 && Double();
}

bool SuitOverTheirTwoNotrump()
{
    const bool sideOk = !(OV.SideLast.Strain == ' ' || OV.SideLast.Strain == 0) || IsMinorStrain(OV.SB1.Strain) ||
                        IsMinorSuit(OV.LongSuit) || OV.LongSuit == 0 || !HasPenaltyDoubled();
    if (!(NoLevelCall() && LongSuitQuality() != 0 && OV.Quality >= Plus6() && OV.OB1.Level == '2' && OV.OB1.Strain == 't' &&
          OppOvercaller() != ' ' && sideOk))
        return false;
    Auction.NewLevel = '1';
    MakeBid(OV.Strain);
    return true;
}

bool FirstBidderPassesAgain()
{
    const bool pass = OV.SideLast.Level == '0' && OV.SideLast.Strain == 'b';
    const bool tooHigh = ContractLevel() > 2 && Auction.Contract.By != BidLetter;
    return Guarded() && OV.Strain == OV.SB1.Strain && pass && IsSideFirstBidder() && (OV.LongLen < 6 || tooHigh) &&
           HCP < 16 && PassHand();
}

bool FirstBidderPassesOverTwoLevel()
{
    const bool weak = OV.LongLen < 7 || OV.Quality < 11 || LongSuitRankAt(1) < kQueen || LongSuitRankAt(2) < kTen;
    return Guarded() && IsSideFirstBidder() && Auction.Contract.Level == '2' && StrainSet() &&
           OV.Strain < Auction.Contract.Strain && HCP < 19 && PartnerIsPassedHand() && weak && PassHand();
}

bool MinorHandDoubleOverMajorAndNotrump()
{
    const i32 otherMajor = OV.OB1.Strain == 's' ? kHearts : kSpades;
    return Guarded() && HCP >= 12 && OV.OB1.Level == '1' && OB1Major() && OV.OB2.Strain == 't' &&
           LengthOf(otherMajor) >= 4 && IsMinorSuit(OV.LongSuit) && LongSuitRankAt(1) < kKing && OV.LongLen < 6 &&
           FirstShortIn(OV.OB1.Strain) && HasThreeSuitSupport() && Double();
}

bool WeakMinorDouble()
{
    return Guarded() && HCP >= 12 && OB1OneLevelSuit() && ContractAtOneLevel() && OV.Strain < OV.OB1.Strain && NoSecondBid() &&
           IsMinorSuit(OV.LongSuit) && OV.Quality < 8 && HasThreeSuitSupport() && Double();
}

// A good long suit goes to the overcall by level; true when it ran (the
// hearts double over spades and the solid four-card suit are then skipped).
bool OvercallByLevelWithGoodSuit()
{
    if (!(Guarded() && StrainSet() && LongSuitQuality() != 0 && OV.Quality >= Plus6() &&
          (HCP >= 8 || (HCP == 7 && OV.LongLen >= 6)) && (HCP < 16 || NoShortSuit())))
        return false;
    const i32 otherMajor = LetterToSuit(OtherMajor());
    const bool lowStrain = HCP < 16 && ContractAtOneLevel() && OV.Strain < Auction.Contract.Strain &&
                           (RankAt(LetterToSuit(OV.Strain), 2) < kQueen ||
                            (OB1Major() && IsMinorStrain(OV.Strain) && LengthOf(otherMajor) >= 4));
    const bool passedHigh = HCP < 16 && ContractLevel() > 2 && IsPassedHand() && PartnerIsPassedHand();
    if (lowStrain || passedHigh) return false;
    OvercallByLevel(OV.LevelCallF);
    return true;
}

bool HeartsDoubleOverSpades()
{
    return NoLevelCall() && Auction.Contract.Strain != 't' && HeartLen >= 4 && OV.OB1.Strain == 's' && !OV.DoneF &&
           HCP >= 13 && ContractAtOneLevel() && OppOvercaller() == ' ' && OppTop() < kJack && OppSuitLen() <= 3 &&
           (!IsNot4432() || !IsNot4441()) && NoSecondBid() && Double();
}

bool SolidFourCardSuitBid()
{
    if (!(Guarded() && TotalPts >= 13 && SolidFourCardSuit())) return false;
    if (ContractAtOneLevel() && Auction.Contract.Strain < OV.Strain) return LevelCall();
    if (Prefs.Advanced && !SideHasBid() && OV.OB1.Level == '1' && OB1Major() && RaisedByOB2() &&
        (OV.EqTop == 'd' || OV.LongLen >= 5) && SpadeLen < 4 && HeartLen < 4 && OV.OB1.Strain != 't' &&
        RankAt(kDiamonds, 2) >= kTen && RankAt(kClubs, 2) >= kTen && DiamondLen >= 4 && ClubLen >= 4) {
        MakeUnusualNTOvercall();
        return true;
    }
    OV.Strain = 'b';
    return false;
}

bool FourCardMajorDouble()
{
    return Guarded() && OV.LongLen == 4 && (OB1Major() || OV.OB1.Strain == 't') && TotalPts >= 13 &&
           IsMajorSuit(OV.LongSuit) && OV.LongLetter != OV.OB1.Strain &&
           (TotalPts >= 16 || (OppSuitLen() >= 3 && OppTop() == kAce)) && Double();
}

bool SpadesDoubleOverHearts()
{
    return Guarded() && !Prefs.Basic && OV.LongLen == 4 && OV.LongSuit == kSpades && OV.OB1.Strain == 'h' &&
           HCP >= 12 && Shape4333() && RankAt(kHearts, 2) >= kQueen && Double();
}

bool BothMajorsDoubleOverMinor()
{
    return Guarded() && ContractLevel() < 3 && OV.Strain == 'b' && OB1Minor() && TotalPts >= 13 &&
           OV.LongSuit == 0 && HeartLen >= 4 && SpadeLen >= 4 && Double();
}

bool KingSecondMajorOverMinor()
{
    const WideChar ol = OppLastSuit();
    const bool hearts = HeartLen >= 4 && RankAt(kHearts, 2) == kKing && OV.OB2.Strain != 'h' && ol != 'h';
    const bool spades = SpadeLen >= 4 && RankAt(kSpades, 2) == kKing && OV.OB2.Strain != 's' && ol != 's';
    if (!(Guarded() && OV.Strain == 'b' && OB1Minor() && TotalPts >= 13 && OV.LongSuit == 0 && (hearts || spades)))
        return false;
    if (IsConvOn("weak_OvercallF") && IsPassedHand() && OV.OB1.Level == '2' && OV.OB1.Strain == 'c') return PassHand();
    if (IsPassedHand()) return false;
    OV.Strain = HeartLen >= 4 ? 'h' : 's';
    return LevelCall();
}

bool BalancingFiveCardSuit()
{
    const bool level = ContractAtOneLevel() || (ContractLevel() < 3 && OV.Strain > OppLastSuit() && OV.Strain != OV.OB2.Strain);
    if (!(NoLevelCall() && HCP >= 9 && !SideHasBid() && level && StrainSet() && !OV.DoneF && PartnerHasPassed() &&
          RhoHasPassed() && DealtHandHCP() + SpadeLen >= 15 && OV.LongLen >= 5 && HeadedQueenTen()))
        return false;
    LevelCall();
    Intervener = BidLetter;
    return true;
}

bool BalancingShortDouble()
{
    return NoLevelCall() && Auction.Contract.Strain != 't' && HCP >= 9 && PartnerIsPassedHand() && !SideHasBid() &&
           ContractAtOneLevel() && !OV.DoneF && (ShortPtsInOppSuits() + TotalPts >= 12 || !IsOppVul()) && !IsNot4441() &&
           OppSuitLen() <= 1 && !HasSingletonKQJ() && Double();
}

bool StrongFiveCardSuitWithShortness()
{
    return StrainSet() && NoLevelCall() && OV.LongLen == 5 && LongSuitRankAt(4) >= kTen && !OV.DoneF && HCP >= 16 && ContractAtOneLevel() &&
           OppOvercaller() == ' ' && OppSuitLen() <= 3 &&
           ((SingletonNotBareHonour() && StopsOppSuit(true)) || HasVoid()) && LevelCall();
}

bool FlatDoubleOverMajor()
{
    return Guarded() && NoSecondBid() && OB1Major() && HCP >= 13 && HasFourOfOppsOtherMajor() && Shape4333() &&
           RankAt(OV.OB1Suit, 2) == kKing && OppSuitLen() <= 3 && Double();
}

bool FiveFourDoubleOverMinor()
{
    return Guarded() && HCP >= 12 && OB1Minor() && LevelNum(OV.OB1.Level) < 3 && NoSecondBid() &&
           OV.Strain != OV.OB1.Strain && IsFiveFour() && FirstShortIn(OV.OB1.Strain) && Double();
}

bool SixCardSuitOvercall()
{
    return NoLevelCall() && OV.Strain == OV.LongLetter && !OV.DoneF && ContractAtOneLevel() && OV.OB1.Strain != 't' && HCP >= 9 &&
           HCP <= 15 && OV.LongLen >= 6 && LongSuitRankAt(1) >= kQueen && LevelCall();
}

bool LongMinorDoubleOverMajors()
{
    return Guarded() && HCP >= 12 && OV.OB1.Level == '1' && OB1Major() && !NoSecondBid() &&
           OV.OB2.Strain != OV.OB1.Strain && IsMinorSuit(OV.LongSuit) && LongSuitRankAt(1) < kKing && OV.LongLen >= 6 &&
           LongSuitRankAt(2) >= kTen && FirstShortIn(OV.OB1.Strain) && ClubLen >= 4 && DiamondLen >= 4 && Double();
}

bool BalancedNotrumpWithoutFiveCardSuit()
{
    return NoLevelCall() && ContractAtOneLevel() && (Auction.Contract.Strain != 't' || CountStoppedSuits(true) == 4) && !OV.DoneF &&
           OV.Strain == 'b' && HCP >= 15 && HCP <= 18 && StopsOppSuit(true) && IsBalanced() && OV.LongLen < 5 &&
           NTOvercallContextOK() && OneNotrump();
}

bool StrongFiveCardSuitOvercall()
{
    return NoLevelCall() && ContractAtOneLevel() && !OV.DoneF && StrainSet() && HCP >= 15 && HCP <= 18 && StopsOppSuit(true) &&
           OV.LongLen >= 5 && LongSuitRankAt(3) == kQueen && OV.Quality >= 8 && LevelCall();
}

bool GoodMajorsDoubleOverOneMinor()
{
    return Guarded() && HCP >= 12 && OV.OB1.Level == '1' && OB1Minor() && NoSecondBid() && OV.Strain == 'b' &&
           SpadeLen >= 4 && HeartLen >= 4 && RankAt(kSpades, 2) >= kJack && RankAt(kHearts, 2) >= kJack && Double();
}

bool ShortInTheirRaiseDouble()
{
    const i32 s2 = LetterToSuit(OV.OB2.Strain);
    const bool shortThere = (HasVoid() && SuitOfLength(0) == OV.OB2.Strain) ||
                            (LengthOf(s2) == 1 && RankAt(s2, 1) != kKing && RankAt(s2, 1) != kQueen &&
                             RankAt(s2, 1) != kJack);
    return Guarded() && OV.LongLen < 6 && HCP >= 12 && OB1OneLevelSuit() && RaisedByOB2() && StrainSet() &&
           shortThere && ContractLevel() < 3 && Double();
}

bool MinorOverTheirRaisedMajor()
{
    return NoLevelCall() && Auction.Contract.Level == '2' && !OV.DoneF && HCP >= 12 && OV.OB1.Level == '1' && OB1Major() &&
           RaisedByOB2() && IsMinorStrain(OV.Strain) && OV.LongLen >= 5 && IsMinorSuit(OV.LongSuit) &&
           OV.LongLetter != OV.OB1.Strain && HeadedQueenTen() && !IsPassedHand() && LevelCall();
}

bool SixCardOutsideOpening()
{
    return OV.LongLen >= 6 && OV.LongLetter != OV.OB1.Strain && HeadedQueenTen();
}

bool WeakSixCardOvercall()
{
    if (!(NoLevelCall() && ContractAtOneLevel() && !OV.DoneF && HCP >= 6 && HCP <= 10 && OB1OneLevelSuit() && NoSecondBid() &&
          SixCardOutsideOpening() && IsConvOn("weak_OvercallF")))
        return false;
    OvercallByLevel(OV.LevelCallF);
    return true;
}

bool WeakJumpOvercall()
{
    if (!(NoLevelCall() && OV.Strain > Auction.Contract.Strain && Prefs.Advanced && ContractAtOneLevel() && !OV.DoneF &&
          OB1OneLevelSuit() && NoSecondBid() && SixCardOutsideOpening() && OppSuitLen() == 1 &&
          OppTop() != kKing && OppTop() != kQueen && OppTop() != kJack && OV.LTCadj <= 15 && !OV.SideVul &&
          IsConvOn("weak_OvercallF")))
        return false;
    Auction.NewLevel = '2';
    WeakJumpMarks();
    MakeOvercallBid(false);
    return true;
}

bool NotVulnerableFlatDouble()
{
    return NoLevelCall() && ContractAtOneLevel() && !OV.DoneF && OV.Strain == 'b' && OB1Minor() && HCP >= 12 && HCP <= 14 &&
           NoSecondBid() && OV.LongSuit == 0 && OppSuitLen() <= 2 && HasThreeSuitSupport() && NoShortSuit() &&
           !IsOppVul() && Double();
}

bool NotrumpStoppingTheirMinor()
{
    return NoLevelCall() && ContractAtOneLevel() && IsMinorStrain(Auction.Contract.Strain) && CountStoppedSuits(true) >= 3 &&
           !OV.DoneF && OV.Strain == 'b' && HCP >= 15 && HCP <= 18 && IsBalanced() && OV.LongLen < 5 && NoSecondBid() &&
           OneNotrump();
}

bool VulnerableOppsFlatDouble()
{
    return !Prefs.Basic && NoLevelCall() && ContractAtOneLevel() && !OV.DoneF && OV.Strain == 'b' && OV.OB1.Strain != 't' &&
           HCP >= 13 && HCP <= 14 && NoSecondBid() && OV.LongSuit != OV.OB1Suit && OppSuitLen() <= 3 &&
           HasThreeSuitSupport() && NoShortSuit() && IsOppVul() && Double();
}

bool StrongFiveCardLevelCall()
{
    return NoLevelCall() && ContractAtOneLevel() && !OV.DoneF && StrainSet() && TotalPts >= 16 && OV.LongLen >= 5 && LevelCall();
}

bool OtherMajorDoubleAgainstVulnerable()
{
    return NoLevelCall() && ContractAtOneLevel() && !OV.DoneF && StrainSet() && OB1Major() && HCPWithShortPts() >= 13 &&
           HasFourOfOppsOtherMajor() && NoSecondBid() && OV.LongSuit != OV.OB1Suit && OppSuitLen() <= 2 &&
           HasThreeSuitSupport() && IsOppVul() && Double();
}

bool MediumDoubleOverMajor()
{
    return NoLevelCall() && ContractAtOneLevel() && !OV.DoneF && StrainSet() && OB1Major() && HCP >= 14 && HCPWithShortPts() <= 15 &&
           NoSecondBid() && OV.LongSuit != OV.OB1Suit && OppSuitLen() <= 2 && HasThreeSuitSupport() && Double();
}

bool FiveCardOvercallByLevel()
{
    if (!(NoLevelCall() && ContractAtOneLevel() && !OV.DoneF && HCP >= 10 && StrainSet() && OV.LongLen >= 5)) return false;
    OvercallByLevel(OV.LevelCallF);
    return true;
}

bool SevenCardPreempt()
{
    if (!(Prefs.Advanced && !OV.DoneF && NoSecondBid() && OV.Strain > OV.OB1.Strain && NoLevelCall() && OV.LongLen >= 7 &&
          OV.Quality >= 10 && IsSuit(OV.OB1Suit) && OppSuitLen() == 0))
        return false;
    Auction.NewLevel = '3';
    PreemptBidder = BidLetter;
    if (Prefs.APreEmpt) PreemptAlert = true;
    MakeOvercallBid(false);
    return true;
}

bool SevenCardGameOverFourLevel()
{
    if (!(!Prefs.Basic && !OV.DoneF && NoSecondBid() && OV.Strain > OV.OB1.Strain && Auction.Contract.Level == '4' &&
          IsSideFirstBidder() && NoLevelCall() && OV.LongLen >= 7 && OV.Quality >= 10 && (HasVoid() || HasSingleton()) &&
          AdjPts >= 22 && OppTop() == kAce && OppSuitLen() <= 2))
        return false;
    MakeBid(OV.Strain);
    StoreSideFirstBid();
    return true;
}

bool BalancedNotrumpOverTwoSuits()
{
    return NoLevelCall() && ContractAtOneLevel() && !OV.DoneF && OV.Strain == 'b' && !NoSecondBid() && OV.OB2.Strain != OV.OB1.Strain &&
           OV.OB2.Strain != 't' && TotalPts >= 16 && StopsOppSuit(true) && StopsOppSuit(false) && IsBalanced() &&
           OneNotrump();
}

bool CheapestNewSuitWithLengthInTheirs()
{
    const WideChar n = CheapestNewSuit();
    const i32 ns = LetterToSuit(n);
    if (!(NoLevelCall() && ContractAtOneLevel() && !OV.DoneF && !OV.SideVul && !IsOppVul() && OV.Strain == 'b' && NoSecondBid() &&
          HCP >= 12 && OppSuitLen() >= 4 && RankAt(OV.OB1Suit, 2) >= kJack && IsSuit(ns) && n > OV.OB1.Strain &&
          (RankAt(ns, 2) >= kQueen || RankAt(ns, 3) >= kJack)))
        return false;
    OV.Strain = n;
    MakeBid(OV.Strain);
    RecordSideOvercaller();
    StoreSideFirstBid();
    return true;
}

} // namespace

void ClosingRules()
{
    using Rule = RuleOf<>;
    static constexpr Rule kFirst[] = {
        ShortFourFourFourOneDouble,
        FourCardHonourSuitOverMinor,
        SixteenToEighteenBalanced,
        NotrumpWithLongMinorInTheirSuit,
        SixCardMajorWithBothMajorsDouble,
        FlatFiveCardMinorDouble,
        FiveCardMajorWithOtherMajorDouble,
        GoodSuitOneLevelOvercall,
        BalancedNotrumpOvercall,
        FlatFifteenNotrump,
        StrongMajorOverTheirSuit,
        SixCardSuitWithTwentyPoints,
        PassedHandSevenCardThreeLevel,
        PassedStrongHandOvercall,
        PassWithLowSuitUnderTheirs,
        EightCardSuitCueBid,
        SixCardQueenTopOvercall,
        StrongNotrumpWithTheirSuitStopped,
        StrongNotrumpOverTheirMajor,
        NotrumpWithLongMinor,
        BalancedFiveCardOvercall,
        StrongMinorOverTheirMajor,
        DoubleOfTheirTwoSuits,
        ShortInTheirSuitDouble,
        SuitOverTheirTwoNotrump,
        FirstBidderPassesAgain,
        FirstBidderPassesOverTwoLevel,
        MinorHandDoubleOverMajorAndNotrump,
        WeakMinorDouble
    };
    static constexpr Rule kLast[] = {
        FourCardMajorDouble,
        SpadesDoubleOverHearts,
        BothMajorsDoubleOverMinor,
        KingSecondMajorOverMinor,
        BalancingFiveCardSuit,
        BalancingShortDouble,
        StrongFiveCardSuitWithShortness,
        FlatDoubleOverMajor,
        FiveFourDoubleOverMinor,
        SixCardSuitOvercall,
        LongMinorDoubleOverMajors,
        BalancedNotrumpWithoutFiveCardSuit,
        StrongFiveCardSuitOvercall,
        GoodMajorsDoubleOverOneMinor,
        ShortInTheirRaiseDouble,
        MinorOverTheirRaisedMajor,
        WeakSixCardOvercall,
        WeakJumpOvercall,
        NotVulnerableFlatDouble,
        NotrumpStoppingTheirMinor,
        VulnerableOppsFlatDouble,
        StrongFiveCardLevelCall,
        OtherMajorDoubleAgainstVulnerable,
        MediumDoubleOverMajor,
        FiveCardOvercallByLevel,
        SevenCardPreempt,
        SevenCardGameOverFourLevel,
        BalancedNotrumpOverTwoSuits,
        CheapestNewSuitWithLengthInTheirs
    };
    for (Rule rule : kFirst)
        if (OvCallMade() || rule()) return;
    if (OvCallMade()) return;
    if (!OvercallByLevelWithGoodSuit()) {
        if (HeartsDoubleOverSpades() || OvCallMade()) return;
        if (SolidFourCardSuitBid() || OvCallMade()) return;
    }
    for (Rule rule : kLast)
        if (OvCallMade() || rule()) return;
    if (OvCallMade()) return;
    if (!OV.DoneF && (OV.Strain == 'b' || !OV.LevelCallF)) PassAndMarkHandNow();
}

} // namespace kestrix
