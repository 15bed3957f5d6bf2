// The help-suit game try that has stopped at three of the agreed major:
// the hands that pass there.
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/late_second_chain_groups.h"

namespace kestrix::late_rounds {

namespace {

// Our major agreed after partner's two-level raise of our second suit and
// our three-level stop in it, in round five.
bool HelpSuitTryStopped(const LateAuctionFrame& f)
{
    if (f.Round != 5 || f.SideFlag || !IsConvOn("HelpSuitGF")) return false;
    if (!IsMajorStrain(f.AgreedSuit) || f.AgreedSuit == f.OwnFirstBid.Strain) return false;
    if (f.AgreedSuit != f.OwnSecondBid.Strain || f.AgreedSuit != f.OwnThirdBid.Strain || f.OwnThirdBid.Level != '2')
        return false;
    return f.OwnLastCall.Level == '3' && f.OwnLastCall.Strain == f.AgreedSuit && IsBlankLetter(SideOvercaller());
}

// A suit the hand does not have (no unbid five-card suit) is not a weak
// suit: read as an empty holding it would pass every strong hand.
bool TopCardJackOrLower(WideChar strain)
{
    const i32 suit = LetterToSuit(strain);
    return IsSuit(suit) && RankAt(suit, 1) <= kJack;
}

bool SixLosersAfterMinorTry(LateAuctionFrame& f)
{
    if (!MinorOrBelow(f.OwnFourthBid.Strain) || LosingTricksX2() != 12) return false;
    f.ChoosePass();
    return true;
}

bool WeakLongSuitPasses(LateAuctionFrame& f)
{
    const WideChar top = TopOfEqualLongSuits();
    if (top == '0') return false;
    const WideChar unbid = UnbidFiveCardSuit();
    const bool weakUnbid = unbid != f.OwnLastCall.Strain && TopCardJackOrLower(unbid);
    const bool weakTop = top != f.OwnLastCall.Strain && TopCardJackOrLower(top);
    if (!weakUnbid && !weakTop) return false;
    f.ChoosePass();
    return true;
}

} // namespace

bool HelpSuitTryRules(LateAuctionFrame& f)
{
    if (!HelpSuitTryStopped(f)) return false;
    return SixLosersAfterMinorTry(f) || WeakLongSuitPasses(f);
}

} // namespace kestrix::late_rounds
