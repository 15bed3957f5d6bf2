#include "bidding/common/uncued_suit_reads.h"

#include "bidding/common/reads.h"
#include "core/bid_evaluators.h"
#include "core/cue_bids.h"
#include "core/hand_shape.h"
#include "core/sides.h"

namespace kestrix {

namespace {

// A suit the step can show: not cue-bid yet, two or more cards, no ace on top.
bool ShowableBelow(i32 suit) { return UncuedSuit(suit) && HandSuitLen(suit) >= 2 && !HoldsAce(suit); }

} // namespace

WideChar LastUncuedAceSuit()
{
    i32 left = 0, found = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (UncuedSuit(s)) {
            ++left;
            found = s;
        }
    return left == 1 && HoldsAce(found) ? SuitToLetter(found) : 'b';
}

bool TwoUncuedAcesOfThree()
{
    if (CountAces() != 3) return false;
    i32 uncued = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (UncuedSuit(s) && HoldsAce(s)) ++uncued;
    return uncued >= 2;
}

bool AllSuitsControlCounted()
{
    const i32 second = SuitOfCallOrNone(SideSecondBidNow());
    for (i32 s = 1; s <= 4; ++s) {
        const bool counts = UncuedSuit(s) ? HoldsAce(s) || HandSuitLen(s) == 0 || s == second : !HoldsAce(s);
        if (!counts) return false;
    }
    return true;
}

WideChar ControlStepStrain()
{
    const WideChar partners = SideLastCallNow().Strain;
    if (partners != 'c' && partners != 'd' && partners != 's') return '0';
    const WideChar agreed = SideAgreedSuit();
    if (partners == 'c' && ShowableBelow(kDiamonds)) return 'c';
    if (partners != 's' && agreed != 'd' && ShowableBelow(kHearts)) return 'd';
    if (agreed != 'h' && ShowableBelow(kSpades)) return 'h';
    return '0';
}

} // namespace kestrix
