#include "bidding/late_rounds/entries.h"
#include "bidding/late_rounds/late_response_cascade_frame.h"
#include "core/hand_shape.h"
#include "core/sides.h"

namespace kestrix {

namespace late_rounds {

namespace {

// The cascade's values, read in this order; reading the last call's length
// leaves the suit cursor on that call's suit.
void LoadCascadeValues(LateResponseCascadeFrame& f)
{
    f.BidStrain = 'b';
    f.Round = SideRound();
    f.JumpBidF = SideJumpBid();
    f.PartnerJumpShiftF = PartnerJumpShifted();
    f.AgreedSuit = SideAgreedSuit();
    SideFirstBid(f.OwnFirstBid);
    SideLastCall(f.OwnLastCall);
    SideFourthBid(f.OwnFourthBid);
    LenInSideLastCallSuit(f.LastCallSuitLen);
    SideThirdBid(f.OwnThirdBid);
    f.LongSuit = LongestSuit();
    SideSecondBid(f.OwnSecondBid);
    f.LongSuitLen = LongestSuitLen();
    f.FirstSuitLen = LenInSideFirstBidSuit();
    f.TwoOverOneF = SideTwoOverOne();
    GetSideFlag(f.SideFlag);
    f.LongSuitLetter = SuitToLetter(f.LongSuit);
    OppFirstBid(f.EnemyFirstBid);
}

} // namespace

bool HandIsTwoSuiter(const LateResponseCascadeFrame& f)
{
    return TopOfEqualLongSuits() != '0' || TwoSuiterLongSuit() != '0' ||
           (f.LongSuitLen >= 6 && SecondFiveCardSuit() != '0');
}

} // namespace late_rounds

// The last-resort rules of the sixth call, tried in order until one makes a
// call or asks for a pass. The suit cursor stays where the rules leave it:
// the later rules read the last call's suit through it.
void LateResponseCascade(bool& decided, bool& passWanted)
{
    using namespace late_rounds;
    LateResponseCascadeFrame f(decided, passWanted);
    LoadCascadeValues(f);
    if (LateResponseOpeningRules(f)) return;
    if (LateResponseTwoSuiterGroup(f)) return;
    if (LateResponseFitRules(f)) return;
    if (LateResponseJumpRules(f)) return;
    if (f.Done()) return;
    LateResponseCascadeRest(f);
    if (f.Done()) return;
    LateResponseCascadeClosingRules(f);
}

} // namespace kestrix
