// The round-seven decider's rules for a two-over-one forcing sequence, the
// side's strong two-club auctions played with weak twos, the grand slam
// force and partner's Gerber ask.
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/round7_decider_frame.h"
#include "bidding/notrump/entries.h"
#include "bidding/slam/entries.h"
#include "core/first_bid_tests.h"

namespace kestrix::late_rounds {

namespace {

// The side opened the strong two clubs while playing weak twos, and this is
// no strong-two auction by the evaluation.
bool StrongTwoClubsWithWeakTwos()
{
    return StrongTwoClubOpening() && !SideStrongTwoAuction();
}

bool TwoOverOneMajorBelowGame(Round7Frame& f)
{
    if (f.SideCue || !f.AgreedIsMajor() || !f.GameForce || f.First.Strain != f.Third.Strain || !ContractBelow('4'))
        return false;
    if (f.First.Strain >= 'h' || f.Agreed != f.Fourth.Strain || f.Agreed == f.Second.Strain) return false;
    if (f.Second.Strain >= 'h' || f.Last.Strain < 'h' || FirstUnshownSuitStopped() || !SideTwoOverOne()) return false;
    f.BidAt('1', f.Agreed);
    return true;
}

bool RaiseOfPartnersSixLevelSuit(Round7Frame& f)
{
    if (f.SideCue || f.Last.Level != '6' || f.Last.Strain == 't' || IsDoubledMark(f.Last)) return false;
    TCallRec sixth{};
    SideSixthBid(sixth);
    if (sixth.Level != '4' || f.SuitAgreed() || !NoAceAskUnderWay() || !StrongTwoClubsWithWeakTwos()) return false;
    if (CardOfStrain(f.Last.Strain, 1) != kAce || CountAces() < 2) return false;
    SetSideAgreedSuit(f.Last.Strain);
    f.BidAt('1', f.Last.Strain);
    return true;
}

bool SixInOwnThirdBidSuit(Round7Frame& f)
{
    if (!SideOpenedWeakTwo() || f.SuitAgreed() || !SideFirstBidStrongTwo() || f.SideCue || !NoAceAskUnderWay()) return false;
    if (f.Third.Strain == f.Fifth.Strain || f.Fifth.Strain != f.Last.Strain) return false;
    if (!ContractAt('5') || !PartnerHoldsContract() || CountAces() < 3 || AdjPts < 21) return false;
    if (CardOfStrain(f.Third.Strain, 2) == 0 || SideStrongTwoAuction()) return false;
    SetSideAgreedSuit(f.Third.Strain);
    f.BidAt('6', f.Third.Strain);
    return true;
}

bool GrandSlamForceContinued(Round7Frame& f)
{
    const bool ours = IsPartnerLetter(GrandSlamForceBidder) || GrandSlamForceBidder == BidLetter;
    if (!f.StageBlank() || !ours || TransferDoneF || ContractByLetter() == BidLetter) return false;
    if (f.NoSuitAgreed() || f.Agreed == ContractStrain()) return false;
    ContinueAfterSixLevel();
    f.Decided = true;
    return true;
}

bool GerberAnswer(Round7Frame& f)
{
    if (f.SideCue || !f.StageBlank() || !CallIs(f.Last, '4', 'c') || !IsPartnerLetter(GerberAsker)) return false;
    f.Answer(GerberReply);
    return true;
}

} // namespace

bool Round7ForcingAndGrandSlamForceRules(Round7Frame& f)
{
    static constexpr RuleOf<Round7Frame> kRules[] = {TwoOverOneMajorBelowGame, RaiseOfPartnersSixLevelSuit,
                                                     SixInOwnThirdBidSuit, GrandSlamForceContinued, GerberAnswer};
    return TryUntilOneFires(f, kRules);
}

} // namespace kestrix::late_rounds
