// The unusual notrump choice of the overcall decider for two-suited hands,
// with the top-and-bottom and Michaels options.
#include "bidding/common/entry_calls.h"
#include "bidding/first_call/overcall_frame.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/two_suiter_tests.h"
#include "core/evaluation.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

bool QuickTrickTest(i32 n) { return QuickTricks < n || TotalPts <= 12 || TotalPts >= 18; }
bool VulTest() { return (!OV.SideVul && BothSuitsSecondTen()) || (TotalPts >= 8 && TwoSuiterHonoursInside(true)); }
bool NoQuickTricksOrStrong() { return (QuickTricks == 0 && TotalPts <= 12) || TotalPts >= 18; }
bool FavourableVul() { return !OV.SideVul && IsOppVul(); }
bool OneLevelUnpassedNoSecond()
{
    return Auction.Contract.Level == '1' && QuickTricks < 4 && !IsPassedHand() && NoSecondBid();
}

bool TopAndBottomOverMinor()
{
    const WideChar o = OV.OB1.Strain;
    if (!(Prefs.Advanced && IsMinorStrain(o) && NoQuickTricksOrStrong() && TotalPts >= 6 && IsConvOn("Michaels2HigherF")))
        return false;
    const bool eqHearts = OV.EqTop == 'h' && BothSuitsSecondTen();
    const WideChar otherMinor = o == 'c' ? 'd' : 'c';
    const bool suits = (LengthOf(LetterToSuit(otherMinor)) >= 5 && otherMinor != OV.OB2.Strain &&
                        (eqHearts || OV.TwoSuitTop == 'h')) ||
                       (o == 'c' && DiamondLen >= 5 && HeartLen >= 5 &&
                        (eqHearts || OV.TwoSuitTop == 'h' || OV.TwoSuitTop == 'd')) ||
                       (o == 'd' && ClubLen >= 5 && HeartLen >= 5 &&
                        (eqHearts || OV.TwoSuitTop == 'h' || OV.TwoSuitTop == 'c'));
    return suits && (!OV.SideVul || (TotalPts >= 8 && TwoSuiterHonoursInside(true)) ||
                     (TotalPts >= 6 && OV.TwoSuitTop == 'h'));
}

bool MinorsOverMajorAdvanced()
{
    if (!(Prefs.Advanced && IsMajorStrain(OV.OB1.Strain) && NoQuickTricksOrStrong())) return false;
    const bool suits = (TotalPts >= 6 && DiamondLen >= 6 && ClubLen >= 6) ||
                       (DiamondLen < 6 && OV.EqTop == 'd' && VulTest()) ||
                       (TotalPts >= 6 && OV.TwoSuitTop == 'd' && ClubLen >= 5);
    return suits && (TotalPts >= 18 || OV.EqTop == '0' || BothSuitsSecondTen());
}

bool MinorsOverMajor()
{
    const bool major = IsMajorStrain(OV.OB1.Strain);
    if (major && QuickTrickTest(5) && TotalPts >= 6 && DiamondLen >= 5 && OV.TwoSuitTop == 'c' && VulTest()) return true;
    return major && QuickTrickTest(4) && TotalPts >= 6 && DiamondLen >= 5 && ClubLen >= 5 && OV.EqTop == 'd' &&
           VulTest();
}

bool HeartsAndClubsOverDiamonds()
{
    return IsConvOn("MichaelsCueBF") && FavourableVul() && OV.OB1.Strain == 'd' && QuickTrickTest(4) &&
           TotalPts >= 6 && HeartLen >= 5 && ClubLen >= 5 && VulTest();
}

bool HeartsAndOtherMinor()
{
    const WideChar o = OV.OB1.Strain;
    const bool heartsTop = (OV.TwoSuitTop == 'h' && OV.TwoSuitTop != o) || (OV.EqTop == 'h' && OV.EqTop != o);
    if (OV.TwoSuitTop == 'h' && OV.LongLen >= 7 && TotalPts >= 8 && HCP <= 12 && OneLevelUnpassedNoSecond() &&
        OV.TwoSuitTop != o && OtherFiveCardSuit() == 'd' && TwoSuiterHonoursInside(false) &&
        !IsConvOn("Michaels2HigherF"))
        return true;
    if (o == 'c' && heartsTop && TotalPts >= 8 && OneLevelUnpassedNoSecond() && OtherFiveCardSuit() == 'd' &&
        TwoSuiterHonoursInside(false))
        return true;
    return IsConvOn("MichaelsCueBF") && o == 'd' && heartsTop && TotalPts >= 8 && OneLevelUnpassedNoSecond() &&
           OtherFiveCardSuit() == 'c' && TwoSuiterHonoursInside(false);
}

bool DiamondsAndClubs()
{
    const WideChar o = OV.OB1.Strain;
    return OV.TwoSuitTop == 'd' && (IsMajorStrain(o) || o == 't') && OV.LongLen >= 6 && TotalPts >= 8 && HCP <= 12 &&
           Auction.Contract.Level == '1' && QuickTricks <= 2 && !IsPassedHand() && OV.TwoSuitTop != o &&
           NoSecondBid() && OtherFiveCardSuit() == 'c' && (FavourableVul() || TwoSuiterHonoursInside(false));
}

} // namespace

void ChooseUnusualNT()
{
    if (TopAndBottomOverMinor() || MinorsOverMajorAdvanced() || MinorsOverMajor() || HeartsAndClubsOverDiamonds() ||
        HeartsAndOtherMinor() || DiamondsAndClubs()) {
        MakeUnusualNTOvercall();
        OV.Made = true;
    }
}

} // namespace kestrix
