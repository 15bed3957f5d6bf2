// With a major agreed: the advanced player's ace ask over four of it, the
// raise and the pass after partner's three-level return to it, and the
// pull of partner's penalty double into our second suit.
#include <iterator>

#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/late_second_chain_groups.h"
#include "core/play_state.h"

namespace kestrix::late_rounds {

namespace {

using Rule = RuleOf<LateAuctionFrame>;

bool AceAskOverFourOfTheMajor(LateAuctionFrame& f)
{
    if (!AdvancedLevel() || !IsMajorStrain(f.AgreedSuit) || f.OwnLastCall.Level != '4' || f.OwnLastCall.Strain != f.AgreedSuit)
        return false;
    if (DevSuit == 0) return false;
    if (!(AdjPts >= 19 || (LosingTricksX2() <= 10 && HasShortSuit())) || AceAskUnsuitable()) return false;
    StartAceAsk(f.Decided, f.BidStrain);
    f.BidKept(f.BidStrain);
    return true;
}

// Our second suit, rebid by us and raised by partner at three, after our
// return to partner's first suit.
bool PartnerRaisedOurRebidSuit(const LateAuctionFrame& f)
{
    return IsMajorStrain(f.AgreedSuit) && f.OwnLastCall.Strain == f.AgreedSuit && f.OwnLastCall.Level == '3' &&
           f.OwnSecondBid.Strain != f.OwnFirstBid.Strain && f.OwnSecondBid.Strain == f.OwnThirdBid.Strain;
}

bool GameTryInTheMajor(LateAuctionFrame& f)
{
    if (!PartnerRaisedOurRebidSuit(f) || !IsBlankLetter(f.EnemyLastSuit) || AdjPts < 15) return false;
    if (f.AgreedSuit == f.OwnFirstBid.Strain || f.OwnFourthBid.Strain != f.OwnFirstBid.Strain) return false;
    f.BidAt('1', f.AgreedSuit);
    return true;
}

bool PassTheMajorWithAMinimum(LateAuctionFrame& f)
{
    if (!PartnerRaisedOurRebidSuit(f) || AdjPts >= 13 || f.AgreedSuit == f.OwnFourthBid.Strain) return false;
    f.ChoosePass();
    return true;
}

bool PullPenaltyDoubleToSecondSuit(LateAuctionFrame& f)
{
    if (!AdvancedLevel() || !PartnerPenaltyDoubled() || f.OwnThirdBid.Strain != 't') return false;
    if (f.OwnLastCall.Strain != f.OwnSecondBid.Strain || TopOfEqualLongSuits() == '0') return false;
    SetSideAgreedSuit(f.OwnSecondBid.Strain);
    LevelFixedF = true;
    f.BidAt('1', f.OwnSecondBid.Strain);
    return true;
}

constexpr Rule kRules[] = {AceAskOverFourOfTheMajor, GameTryInTheMajor, PassTheMajorWithAMinimum,
                           PullPenaltyDoubleToSecondSuit};

} // namespace

bool AgreedMajorRules(LateAuctionFrame& f)
{
    for (Rule rule : kRules)
        if (rule(f)) return true;
    return false;
}

} // namespace kestrix::late_rounds
