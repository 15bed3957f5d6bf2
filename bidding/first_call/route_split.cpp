// The overcall decider's split between the short road
// (straight to the closing rules) and the medium-hand road (passed hands,
// two-suiters and hands of 9 to 15 points), with the moderate two-suiters.
#include "bidding/common/hand_tests.h"
#include "bidding/first_call/overcall_frame.h"
#include "core/auction_position.h"
#include "core/calls.h"
#include "core/seats.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/two_suiter_tests.h"
#include "bidding/common/auction_readings.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

bool TwoSuiter() { return OV.EqTop != '0' || OV.TwoSuitTop != '0'; }
bool MajorTwoSuiter() { return IsMajorStrain(OV.EqTop) || IsMajorStrain(OV.TwoSuitTop); }
bool MinorTwoSuiter() { return IsMinorStrain(OV.EqTop) || IsMinorStrain(OV.TwoSuitTop); }
bool OB1Minor() { return IsMinorStrain(OV.OB1.Strain); }

bool ShortRoad()
{
    const i32 tp = TotalPts;
    if (!TwoSuiter()) {
        const bool band = tp < 9 || (tp >= 13 && tp <= 18) || (tp >= 19 && !Prefs.Advanced) ||
                          (((tp >= 9 && tp <= 12) || (tp >= 19 && Prefs.Advanced)) &&
                           (NoSecondBid() || !PartnerIsPassedHand()) &&
                           (!IsPassedHand() || FourthSuitStrain(OV.JumpShifted) != 'b' || OppsBidThreeSuits()));
        if (band && (tp < 16 || StopsOppSuit(true))) return true;
    }
    return !NoSecondBid() && !ContractDoubled() && Auction.Contract.By != PartnerLetter() && PartnerIsPassedHand();
}

bool ShortRoadRules()
{
    const i32 s = LetterToSuit(OV.Strain);
    if (!IsPassedHand() && PartnerIsPassedHand() && !LongSuitHasTopHonours() && IsMajorStrain(OV.Strain) &&
        RankAt(s, 1) >= kQueen && OV.Strain > Auction.Contract.Strain && TotalPts >= 13 && !IsSideFirstBidder()) {
        OvercallNow('1');
        return true;
    }
    if (!OV.LevelCallF && OV.LongLen >= 5) OV.Strain = OV.LongLetter;
    return false;
}

bool PassedHandMajors()
{
    const bool fiveFive = SpadeLen >= 5 && HeartLen >= 5;
    const bool tp = TotalPts >= 9 && TotalPts <= 12;
    const bool fresh = !ContractRedoubled() && !SideHasBid();
    if (IsPassedHand() && fresh && MajorTwoSuiter() && fiveFive && OppAgreedSuit() != 'b' && tp &&
        ContractLevel() < 3 && OB1Minor() && !IsConvOn("VelInvMinorR") && OppRound() < 4) {
        TakeoutDoubleOvercall();
        return true;
    }
    const i32 firstVoid = LetterToSuit(SuitOfLength(0));
    if (Auction.Contract.Level == '1' && IsPassedHand() && PartnerIsPassedHand() && fresh && OB1Minor() && tp &&
        NoSecondBid() && fiveFive && IsSuit(firstVoid) && firstVoid != OV.OB1Suit) {
        OV.Strain = 's';
        RecordSideOvercaller();
        MakeBid(OV.Strain);
        return true;
    }
    const bool twoMinors = OV.OB2.Strain != 't' && OV.OB2.Strain != OV.OB1.Strain && IsMinorStrain(OV.OB2.Strain);
    const bool thirdAfterNT = OV.OB2.Strain == 't' && HasThirdBid() && OV.OB3.Strain != OV.OB1.Strain;
    if (IsPassedHand() && fresh && OB1Minor() && fiveFive && tp && (twoMinors || thirdAfterNT) && MajorTwoSuiter()) {
        TakeoutDoubleOvercall();
        return true;
    }
    const bool shape = (IsFiveFourFourVoid() && IsSuit(OV.OB1Suit) && OppSuitLen() == 0) ||
                       (!IsNot4441() && OppSuitLen() <= 1);
    if (ContractLevel() < 3 && !ContractRedoubled() && IsPassedHand() && !SideHasBid() &&
        (OV.OB2.Strain == OV.OB1.Strain || NoSecondBid()) && tp && shape && !OppOpenedStrongTwo()) {
        TakeoutDoubleOvercall();
        return true;
    }
    return false;
}

bool UnusualWithMinorTwoSuiter()
{
    const bool high = TotalPts >= 18 && ContractLevel() == 3 && OV.OB2.Level == '3' && MinorTwoSuiter();
    const bool low = TotalPts >= 17 && (IsMajorStrain(OV.OB1.Strain) || OV.OB1.Strain == 't') &&
                     Auction.Contract.Level == '1' && NoSecondBid() && MinorTwoSuiter();
    if (!high && !low) return false;
    ChooseUnusualNT();
    return OvCallMade();
}

bool ModerateTwoSuiterGate()
{
    const bool strength = (HCP >= 8 && HCP <= 12) || (HCP >= 13 && TotalPts >= 19) ||
                          (HCP >= 5 && HCP <= 7 && OV.LongLen >= 7 && NoSecondBid() &&
                           IsSuitStrain(SecondFiveCardSuit()) && SecondFiveCardSuit() != OV.OB1.Strain);
    return strength && ContractLevel() <= 2 && OV.OB1.Strain != 't' && (NoSecondBid() || OV.OB2.Level == '1') &&
           TwoSuiter() && Intervener != BidLetter &&
           !(Auction.Contract.Level == '1' && NoSecondBid() && RhoIsPassedHand() && PartnerIsPassedHand());
}

void TwoSuiterStrainThenLevel()
{
    ChooseTwoSuiterStrain();
    if (OV.TwoSuitTop != '0' && OV.TwoSuitTop != OV.Strain) OV.Strain = OV.TwoSuitTop;
    OvercallByLevel(OV.LevelCallF);
}

// The moderate two-suiters; true when the routine is over.
bool ModerateTwoSuiters()
{
    ChooseUnusualNT();
    if (OvCallMade()) return true;
    const i32 eq = LetterToSuit(OV.EqTop);
    if (HCP >= 12 && IsSuit(eq) && NoSecondBid() && OppSuitLen() <= 1 && OV.EqTop != OV.OB1.Strain) {
        TakeoutDoubleOvercall();
        return true;
    }
    if (OV.TwoSuitTop == OV.OB1.Strain && OV.LongLetter != OV.TwoSuitTop) {
        OV.Strain = OV.LongLetter;
        OvercallByLevel(OV.LevelCallF);
        return true;
    }
    if (HCP >= 9 && (!IsPassedHand() || AdjPts >= 16) && OB1Minor() && OV.EqTop == 's' && HeartLen == 5 &&
        OV.OB2.Level == '1' && OV.OB2.Strain == 't' && Auction.Contract.Level == '1' && HasVoid() &&
        TwoSuiterHonoursInside(false)) {
        OV.Strain = OV.OB1.Strain;
        SetSideCallFlag();
        ConsultManualIfOn();
        OvercallNow('1');
        return true;
    }
    if (!IsConvOn("MichaelsCueBF") && HCP >= 12 && IsSuit(eq) && NoSecondBid() &&
        (OppSuitLen() <= 1 || (HCP >= 16 && OppSuitLen() <= 2)) && OV.EqTop != OV.OB1.Strain) {
        OV.Strain = OV.EqTop;
        OvercallNow('1');
        return true;
    }
    if (IsSuit(eq) && OV.OB1.Strain < OV.EqTop && (IsSuitStrain(OV.Strain) || OV.Strain == 't') &&
        Auction.Contract.Level == '1' && NoSecondBid() && OV.LTCadj < 13 && TotalPts >= 9 && TotalPts <= 15) {
        OvercallNow('1');
        return true;
    }
    if (TrySandwichNotrump()) return true;
    TwoSuiterStrainThenLevel();
    return OvCallMade();
}

// Weak and strong hands; true when the routine is over.
bool WeakAndStrongHands()
{
    if (Prefs.Advanced && !IsSideFirstBidder() && AdjPts >= 22 && OV.OB1.Level == '1' &&
        IsMajorStrain(OV.OB1.Strain) && NoSecondBid() && IsMinorStrain(OV.TwoSuitTop) && SpadeLen <= 3 &&
        HeartLen <= 3 && RankAt(kDiamonds, 2) >= kJack && RankAt(kClubs, 2) >= kTen && DiamondLen >= 4 &&
        ClubLen >= 4 && IsSuit(OV.OB1Suit) && OppSuitLen() == 0) {
        ChooseUnusualNT();
        if (OvCallMade()) return true;
        TwoSuiterStrainThenLevel();
        return OvCallMade();
    }
    const bool twoMinors = IsMinorStrain(OV.OB1.Strain) && IsMinorStrain(OV.OB2.Strain) &&
                           OV.OB1.Strain != OV.OB2.Strain;
    if (IsPassedHand() && (MajorTwoSuiter() || OV.LongLen >= 6) && twoMinors && OppOvercaller() == ' ' &&
        TotalPts >= 9 && TotalPts <= 15 && !HasThirdBid()) {
        if (MajorTwoSuiter()) ChooseTwoSuiterStrain();
        OvercallByLevel(OV.LevelCallF);
        return OvCallMade();
    }
    return MediumHandRules();
}

} // namespace

bool RouteSplitSection()
{
    if (ShortRoad()) return ShortRoadRules();
    if (PassedHandMajors()) return true;
    if (UnusualWithMinorTwoSuiter()) return true;
    if (ModerateTwoSuiterGate()) return ModerateTwoSuiters();
    return WeakAndStrongHands();
}

} // namespace kestrix
