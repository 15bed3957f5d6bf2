// A minor-suit hand facing partner's repeated major: the hand's long suit
// is a minor while partner's last call repeats the side's second bid in
// hearts or spades, and the hand holds two or more cards there.
#include "bidding/common/reads.h"
#include "bidding/late_rounds/entries.h"
#include "core/hand_shape.h"

namespace kestrix {

bool MinorHandPartnerMajorRebid()
{
    const i32 longSuit = LongestSuit();
    const bool minorHand = IsMinorSuit(longSuit) || TopOfEqualLongSuits() == 'd';
    if (!minorHand) return false;
    const WideChar last = SideLastCallNow().Strain;
    return IsMajorStrain(last) && last == SideSecondBidNow().Strain && LengthOfStrain(last) >= 2;
}

} // namespace kestrix
