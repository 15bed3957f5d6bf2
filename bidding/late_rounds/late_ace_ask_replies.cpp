// The replies to partner's 4NT and 4C asks: slam in notrump or our second
// suit over partner's quantitative 4NT with a long minor, and the answers
// to Blackwood and Gerber.
#include <iterator>

#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/late_second_chain_groups.h"
#include "bidding/slam/entries.h"

namespace kestrix::late_rounds {

namespace {

using Rule = RuleOf<LateAuctionFrame>;

bool SlamOverNotrumpAskWithLongMinor(LateAuctionFrame& f)
{
    if (!IsConvOn("BlackWoodF") || !CallIs(f.OwnLastCall, '4', 't') || f.OwnFourthBid.Strain != 't' || HasVoid())
        return false;
    if (!IsMinorSuit(f.LongSuit)) return false;
    if (f.LongSuitLen < 7 && TotalPts < 19) return false;
    const WideChar second = f.OwnSecondBid.Strain;
    if (f.LongSuitLen >= 7 && AdjPts >= 16) f.BidAt('6', second);
    else if (CountAces() >= 2 || (CountAces() == 1 && TotalPts >= 19)) f.BidAt('6', 't');
    else f.BidKept(second);
    return true;
}

bool AnswerBlackwood(LateAuctionFrame& f)
{
    if (!IsConvOn("BlackWoodF") || !CallIs(f.OwnLastCall, '4', 't') || f.OwnFourthBid.Strain == 't') return false;
    if (GerberAsker != PartnerLetter() && BlackwoodAsker != PartnerLetter()) return false;
    BlackwoodReply(f.BidStrain);
    // With a void and partner's suit agreed above our first, a six-level
    // reply is made in our first suit.
    const WideChar first = f.OwnFirstBid.Strain;
    if (HasVoid() && Auction.NewLevel == '6' && first == f.OwnThirdBid.Strain && BlackwoodAsker == PartnerLetter() &&
        f.OwnThirdBid.Level == '3' && f.OwnSecondBid.Strain < first && f.AgreedSuit > first)
        f.BidStrain = first;
    f.BidKept(f.BidStrain);
    return true;
}

bool AnswerGerber(LateAuctionFrame& f)
{
    if (!IsConvOn("GerberF") || !CallIs(f.OwnLastCall, '4', 'c') || GerberAsker != PartnerLetter()) return false;
    GerberReply(f.BidStrain);
    f.BidKept(f.BidStrain);
    return true;
}

constexpr Rule kRules[] = {SlamOverNotrumpAskWithLongMinor, AnswerBlackwood, AnswerGerber};

} // namespace

bool AceAskReplies(LateAuctionFrame& f)
{
    for (Rule rule : kRules)
        if (rule(f)) return true;
    return false;
}

} // namespace kestrix::late_rounds
