#include "bidding/opener_rebid/rebid_values.h"

#include "core/bid_evaluators.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

void LoadRebidValues(RebidValues& v)
{
    SideLastCall(v.OwnLast);
    SideFirstBid(v.OwnFirst);
    v.AgreedStrain = SideAgreedSuit();
    v.LongSuit = LongestSuit();
    v.LongLetter = v.LongSuit > 0 ? SuitToLetter(v.LongSuit) : 't';
    OppFirstBid(v.OppFirst);
    OppSecondBid(v.OppSecond);
    LenInSideLastCallSuit(v.LastSuitLen);
    v.LastSuitNum = SideLastCallSuit();
    v.LongLen = LongestSuitLen();
    v.FirstSuitLen = LenInSideFirstBidSuit();
    v.TopLongLetter = TopOfEqualLongSuits();
    GetSideFlag(v.SideMark);
    v.LosersX2 = LosingTricksX2();
    v.OppLastStrain = OppLastSuit();
    TCallRec second;
    SideSecondBid(second);
    v.SecondBidder = second.By;
}

i32 LongScore(const RebidValues& v) { return LongSuitQuality() + v.LongLen; }

i32 RankIn(WideChar strain, i32 slot)
{
    const i32 suit = LetterToSuit(strain);
    return RankAt(suit, slot);
}

i32 LenIn(WideChar strain)
{
    const i32 suit = LetterToSuit(strain);
    return IsSuit(suit) ? HandSuitLen(suit) : 0;
}

} // namespace kestrix
