#include "bidding/common/partner_strain_preference.h"

#include "bidding/common/reads.h"

namespace kestrix {

namespace {

// Enough of a suit bid to play in it: four cards, three headed by the jack
// or better, or three of a major. A call that is no suit bid has none.
bool HoldsSupportFor(WideChar strain)
{
    if (!IsSuitStrain(strain)) return false;
    const i32 suit = LetterToSuit(strain);
    const i32 len = HandSuitLen(suit);
    if (len >= 4) return true;
    if (len >= 3 && HandRank(suit, 1) >= kJack) return true;
    return len == 3 && IsMajorStrain(strain);
}

WideChar ChooseStrain()
{
    TCallRec first = kEmptyCall;
    TCallRec third = kEmptyCall;
    TCallRec last = kEmptyCall;
    SideFirstBid(first);
    SideThirdBid(third);
    SideLastCall(last);
    const i32 firstLen = LengthOfStrain(first.Strain);
    const i32 thirdLen = LengthOfStrain(third.Strain);

    if (third.Strain == last.Strain && IsMinorStrain(first.Strain) && IsMajorStrain(third.Strain) && thirdLen >= 3 &&
        firstLen <= 3)
        return third.Strain;
    if (HoldsSupportFor(first.Strain)) return first.Strain;
    if (HoldsSupportFor(third.Strain)) return third.Strain;
    if (MadeByPartner(last) && IsSuitStrain(last.Strain) && HoldsSupportFor(last.Strain)) return last.Strain;
    // Any one of these sends the seat to notrump: enough points, a suit
    // bid twice, partner away from the third-bid suit, more cards in
    // partner's last suit than in the first, or a long suit of its own.
    if (HCP >= 12 || first.Strain == third.Strain || third.Strain != last.Strain ||
        firstLen < LengthOfStrain(last.Strain) || LongestSuitLen() >= 7)
        return 't';
    return first.Strain;
}

} // namespace

WideChar PartnerStrainPreference()
{
    const WideChar strain = ChooseStrain();
    if (strain != 't') SetSideAgreedSuit(strain);
    return strain;
}

} // namespace kestrix
