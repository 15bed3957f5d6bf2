// Going on from the side's small slam: notrump with no loser at all, the
// agreed major over a long minor, a solid long suit, and by the player
// level the pass or the cheapest call in the agreed strain.
#include "bidding/notrump/continue_after_six_level.h"

#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

struct TSixLevel {
    i32 Long = 0, LongLen = 0;
    WideChar LongLetter = 't';
    WideChar Agreed = 'b';
    TCallRec Last, First;
};

void ChoosePass() { PassChosenF = true; }

bool Six(const TSixLevel& v) { return v.Last.Level == '6'; }

bool NoLosers(const TSixLevel& v)
{
    if (!Six(v) || LosingTricksX2() != 0) return false;
    MakeBidAt('1', 't');
    return true;
}

bool MajorOverLongMinor(const TSixLevel& v)
{
    if (!Prefs.Advanced || !IsMajorStrain(v.Agreed) || !Six(v) || v.LongLen > 7 || !IsMinorSuit(v.Long) ||
        HandRank(v.Long, 2) < kJack)
        return false;
    MakeBidAt('1', v.Agreed);
    return true;
}

bool SolidLongSuit(const TSixLevel& v)
{
    if (!Prefs.Advanced || !Six(v) || v.LongLen < 7 || !IsSuit(v.Long) || HandRank(v.Long, 1) != kAce ||
        HandRank(v.Long, 2) != kKing || HandRank(v.Long, 3) != kQueen || HandRank(v.Long, 4) != kJack)
        return false;
    MakeBidAt('1', v.LongLetter);
    return true;
}

bool IntermediateAfterSix(const TSixLevel& v)
{
    if (!Prefs.Intm || !Six(v)) return false;
    if (IsBalanced()) MakeBidAt('1', 't');
    else ChoosePass();
    return true;
}

bool IntermediateAfterSeven(const TSixLevel& v)
{
    if (!Prefs.Intm || v.Last.Level != '7') return false;
    ChoosePass();
    return true;
}

bool AfterGrandSlamForce(const TSixLevel& v)
{
    if (!Prefs.Advanced || !Six(v) || v.Last.Strain != v.Agreed || LevelOf(v.First) < 3 ||
        GrandSlamForceBidder != BidLetter || !IsSuitStrain(v.Agreed) ||
        HandRank(LetterToSuit(v.Agreed), 2) >= kQueen)
        return false;
    if (IsMinorStrain(v.Agreed)) MakeBidAt('1', 't');
    else ChoosePass();
    return true;
}

bool StopAfterWeakTwo(const TSixLevel& v)
{
    if (!Prefs.Advanced || !Six(v) || !IsMinorStrain(v.Last.Strain) || v.Last.Strain != v.Agreed ||
        !SideOpenedWeakTwo() || !IsConvOn("TwoWeakBidF") || SideFirstBidStrongTwo())
        return false;
    ChoosePass();
    return true;
}

bool AgreedOverSixOfAMinor(const TSixLevel& v)
{
    if (!Prefs.Advanced || !Six(v) || !IsMinorStrain(v.Last.Strain)) return false;
    MakeBidAt('1', v.Agreed);
    return true;
}

bool AgreedOverSixOfAMajorOrNotrump(const TSixLevel& v)
{
    const WideChar s = v.Last.Strain;
    if (!Prefs.Advanced || !Six(v) || !(IsMajorStrain(s) || s == 't')) return false;
    // Below the agreed strain the cheapest level is still six: a grand
    // slam is what is meant, so the level is named.
    MakeBidAt(s < v.Agreed ? '7' : '1', v.Agreed);
    return true;
}

} // namespace

void ContinueAfterSixLevel()
{
    TSixLevel v;
    v.Long = LongestSuit();
    v.LongLen = LongestSuitLen();
    v.LongLetter = SuitToLetter(v.Long);
    v.Agreed = SideAgreedSuit();
    SideLastCall(v.Last);
    SideFirstBid(v.First);
    if (Prefs.Basic || !(IsSuitStrain(v.Agreed) || v.Agreed == 't')) return;
    NoLosers(v) || MajorOverLongMinor(v) || SolidLongSuit(v) || IntermediateAfterSix(v) ||
        IntermediateAfterSeven(v) || AfterGrandSlamForce(v) || StopAfterWeakTwo(v) || AgreedOverSixOfAMinor(v) ||
        AgreedOverSixOfAMajorOrNotrump(v);
}

} // namespace kestrix
