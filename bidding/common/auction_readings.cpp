#include "bidding/common/auction_readings.h"

#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/sides.h"

namespace kestrix {

bool SideSecondBidBenj2D()
{
    TCallRec second{' ', ' ', ' '}, first{' ', ' ', ' '};
    SideSecondBid(second);
    SideFirstBid(first);
    const bool twoDiamonds = (second.Level == '2' && second.Strain == 'd') || second.By == ' ' || second.By == 0;
    return twoDiamonds && IsConvOn("BenjF") && first.Strain == 'c';
}

bool SoundOvercallOfPreempt(WideChar strain)
{
    TCallRec of;
    OppFirstBid(of);
    const i32 sum = LongestSuitLen() + LongSuitQuality();
    // A bid in their own suit is no overcall of their preempt.
    if (strain == of.Strain) return false;
    const bool above = strain > of.Strain;
    if (of.Level == '3') return above ? sum >= 9 : sum >= 10;
    if (of.Level == '4') return above ? sum >= 10 : sum >= 11;
    return false;
}

} // namespace kestrix
