// The overcall decider's hands of 16 to 18 points and other
// strong hands over a one-level opening choose between a suit overcall,
// the 1NT overcall, a take-out double, the unusual notrump and a strong
// jump to game.
#include "bidding/common/entry_calls.h"
#include "bidding/first_call/overcall_frame.h"
#include "core/double_predicates.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/two_suiter_tests.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

bool Range() { return HCP >= 16 && HCP <= 18; }
bool OneLevelSuitContract() { return Auction.Contract.Level == '1' && IsSuitStrain(Auction.Contract.Strain); }
bool OneLevelSuitOpening() { return OV.OB1.Strain != 't' && OV.OB1.Level == '1'; }
bool MinorFiveFourTwoTwo() { return IsMinorSuit(OV.LongSuit) && !IsNot5422(); }

bool MajorInsteadOfNotrump()
{
    return Range() && PartnerIsPassedHand() && IsBalanced() && IsMajorStrain(OV.Strain) && OneLevelSuitContract() &&
           OV.OB1.Strain != 't' && OV.Strain != OV.OB1.Strain && NTOvercallContextOK() && OppSuitLen() <= 2 &&
           !HasFirmStopper(true) && IsMinorStrain(OV.OB1.Strain) && NoSecondBid() && IsMajorSuit(OV.LongSuit) &&
           RankAt(OV.LongSuit, 2) >= kQueen && StopsOppSuit(true);
}

bool DoubleWithBalancedStrength()
{
    const bool overMajor = (OV.OB1.Strain != 'h' || SpadeLen >= 4) && (OV.OB1.Strain != 's' || HeartLen >= 4);
    const bool spadesToBid = IsMinorStrain(OV.OB1.Strain) && NoSecondBid() && SpadeLen >= 5 && HeartLen >= 3 &&
                             RankAt(kHearts, 2) >= kTen && OppSuitLen() <= 2 && StopsOppSuit(true);
    return Range() && (IsBalanced() || MinorFiveFourTwoTwo()) && OneLevelSuitContract() && OneLevelSuitOpening() &&
           OV.Strain != OV.OB1.Strain && NTOvercallContextOK() && OppSuitLen() <= 2 && !HasFirmStopper(true) &&
           overMajor && !spadesToBid;
}

bool MinorTwoSuiter()
{
    return Range() && IsMinorSuit(OV.LongSuit) && !IsNot5422() && ClubLen >= 4 && DiamondLen >= 4 &&
           RankAt(kClubs, 1) >= kQueen && RankAt(kDiamonds, 1) >= kQueen && OneLevelSuitContract() &&
           StopsOppSuit(true) && OV.Strain != OV.OB1.Strain && NoSecondBid() && !PartnerIsPassedHand() &&
           HasStopper(kSpades) && HasStopper(kHearts) && !TwoSuiterHonoursInside(true);
}

bool OneNotrump()
{
    const bool context = NoSecondBid() || OV.OB2.Strain == OV.OB1.Strain || OV.LongLen < 5 || OV.Quality < 8 ||
                         StopsOppSuit(false);
    return Range() && (IsBalanced() || MinorFiveFourTwoTwo()) && OneLevelSuitContract() && StopsOppSuit(true) &&
           OneLevelSuitOpening() && OV.Strain != OV.OB1.Strain && NTOvercallContextOK() && context;
}

bool DoubleWithoutStopper()
{
    return Range() && IsBalanced() && OneLevelSuitOpening() && (OppAgreedSuit() != 'b' || !StopsOppSuit(true)) &&
           OppSuitLen() <= 2;
}

bool UnusualOverMajor()
{
    const bool raise = NoSecondBid() || (OV.OB2.Level == '2' && OV.OB2.Strain == OV.OB1.Strain);
    const bool diamonds = OV.EqTop == 'd' || (OV.LongSuit == kDiamonds && OV.LongLen >= 5);
    return Prefs.Advanced && !IsSideFirstBidder() && TotalPts >= 19 && OV.OB1.Level == '1' &&
           IsMajorStrain(OV.OB1.Strain) && raise && diamonds && SpadeLen < 4 && HeartLen < 4 &&
           RankAt(kDiamonds, 2) >= kJack && RankAt(kClubs, 2) >= kJack && DiamondLen >= 4 && ClubLen >= 4;
}

bool StrongJumpToGame()
{
    return HCP >= 19 && AdjPts >= 23 && OV.OB1.Strain != 't' && !NoSecondBid() && OV.OB2.Strain != OV.OB1.Strain &&
           LevelNum(OV.OB2.Level) < 3 && OV.LongLen >= 6 && IsMajorSuit(OV.LongSuit) && RankAt(OV.LongSuit, 2) == kKing;
}

bool DoubleOfTwoSuitedAuction()
{
    const WideChar s2 = OV.OB2.Strain;
    const bool majors = (s2 == 's' && HeartLen >= 4) || (s2 == 'h' && SpadeLen >= 4) ||
                        (IsMinorStrain(s2) && HeartLen >= 3 && SpadeLen >= 3);
    return HCP >= 15 && !HasThirdBid() && IsBalanced() && !OppOpenedStrongTwo() && OV.OB1.Strain != 't' &&
           OB2IsStrain() && LevelNum(OV.OB2.Level) < 3 && OV.Strain != OV.OB1.Strain && StopsOppSuit(false) &&
           OV.Strain != s2 && majors &&
           (s2 == OV.OB1.Strain || OppSuitLen() <= 3 || IsMinorStrain(s2) || !StopsOppSuit(true));
}

} // namespace

bool StrongOneLevelSection()
{
    if (MajorInsteadOfNotrump()) {
        OvercallNow('1');
    } else if (DoubleWithBalancedStrength()) {
        TakeoutDoubleOvercall();
    } else if (MinorTwoSuiter()) {
        OvercallNow('1');
    } else if (OneNotrump()) {
        MakeNTOvercall();
    } else if (DoubleWithoutStopper()) {
        TakeoutDoubleOvercall();
    } else if (UnusualOverMajor()) {
        MakeUnusualNTOvercall();
    } else if (StrongJumpToGame()) {
        OvercallNow('4');
    } else if (DoubleOfTwoSuitedAuction()) {
        TakeoutDoubleOvercall();
    } else {
        return false;
    }
    return true;
}

} // namespace kestrix
