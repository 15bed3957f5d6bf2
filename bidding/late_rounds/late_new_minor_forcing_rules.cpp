// Responder's third call after new minor forcing: the choice of the
// new-minor rules, lifted to game with a long strong suit, or the passes
// and the notrump that follow when they choose nothing.
#include <iterator>

#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/late_rounds/late_second_chain_groups.h"

namespace kestrix::late_rounds {

namespace {

using Rule = RuleOf<LateAuctionFrame>;

bool NewMinorForcingAuction(const LateAuctionFrame& f)
{
    if (f.Round != 5 || !IsConvOn("NwMinorF") || !MinorOrBelow(f.OwnFirstBid.Strain)) return false;
    if (f.OwnThirdBid.Strain != 't' || !MinorOrBelow(f.OwnFourthBid.Strain)) return false;
    const bool afterOneNotrump = IsOneNotrump(f.OwnThirdBid) && f.OwnFourthBid.Level == '2';
    const bool afterTwoNotrump = IsTwoNotrump(f.OwnThirdBid) && f.OwnFourthBid.Level == '3' && f.PartnerJumpShiftF;
    if (!afterOneNotrump && !afterTwoNotrump) return false;
    // Partner's 2NT over our raised minor is not new minor forcing.
    const bool raisedMinor = MinorOrBelow(f.AgreedSuit) && f.OwnFourthBid.Level == '2' &&
                             f.OwnFourthBid.Strain == f.AgreedSuit && IsOneNotrump(f.OwnThirdBid) &&
                             IsTwoNotrump(f.OwnLastCall);
    return !raisedMinor;
}

bool PassBalancedMinimumAfterJump(LateAuctionFrame& f)
{
    if (f.AgreedSuit < 'h' || !f.JumpBidF || TotalPts >= 12 || !IsBalanced()) return false;
    f.ChoosePass();
    return true;
}

// The suit cursor stands on the suit of partner's last call, as the entry
// left it: the length counted here is in that suit.
bool NotrumpOverRaisedFirstMinor(LateAuctionFrame& f)
{
    if (ContractLevelChar() != '3' || f.AgreedSuit < 'h' || f.OwnFourthBid.Level != '3') return false;
    if (!IsTwoNotrump(f.OwnThirdBid) || !f.PartnerJumpShiftF || !MinorOrBelow(f.OwnFourthBid.Strain)) return false;
    if (f.OwnFourthBid.Strain != f.OwnFirstBid.Strain || HasVoid() || LengthOf(CurSuit) >= 5) return false;
    f.BidKept('t');
    return true;
}

bool PassWhileBothAsksAndCues(LateAuctionFrame& f)
{
    if (LetterIsNone(BlackwoodAsker) || LetterIsNone(GerberAsker) || !SideCueBid()) return false;
    f.ChoosePass();
    return true;
}

bool PassPartnersMinimumMajor(LateAuctionFrame& f)
{
    if (f.AgreedSuit < 'h' || f.OwnLastCall.Strain != f.OwnSecondBid.Strain || f.OwnLastCall.Level >= '3') return false;
    if (TotalPts >= 13) return false;
    f.ChoosePass();
    return true;
}

constexpr Rule kNoStrainRules[] = {PassBalancedMinimumAfterJump, NotrumpOverRaisedFirstMinor, PassWhileBothAsksAndCues,
                                   PassPartnersMinimumMajor};

} // namespace

bool NewMinorForcingRules(LateAuctionFrame& f)
{
    if (!NewMinorForcingAuction(f)) return false;
    NewMinorRebid(f.BidStrain);
    if (f.LongSuitLen >= 7 && f.BidStrain == f.OwnSecondBid.Strain && LongSuitQuality() + f.LongSuitLen >= 10 &&
        AdjPts >= 19)
        Auction.NewLevel = '4';
    if (f.BidStrain != 'b') {
        f.BidKept(f.BidStrain);
        return true;
    }
    // The new-minor rules chose a pass: no later rule may bid after it.
    if (PassChosenF) {
        f.ChoosePass();
        return true;
    }
    for (Rule rule : kNoStrainRules)
        if (rule(f)) return true;
    return false;
}

} // namespace kestrix::late_rounds
