// Round five's game and slam tries: game in opener's major after his 1NT
// rebid and our return to our suit, the ace ask after partner's jump shift.
#include <iterator>

#include "bidding/common/ace_asks.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/late_second_chain_groups.h"

namespace kestrix::late_rounds {

namespace {

using Rule = RuleOf<LateAuctionFrame>;

bool GameInOpenersMajor(LateAuctionFrame& f)
{
    if (f.Round != 5 || AdjPts < 13 || ContractLevelChar() >= '4') return false;
    const bool agreedFits =
        f.AgreedSuit == 'b' || (f.AgreedSuit == f.OwnSecondBid.Strain && f.AgreedSuit != f.OwnFirstBid.Strain);
    if (!agreedFits || f.LastCallSuitLen >= 5 || f.OwnSecondBid.Strain == f.OwnFourthBid.Strain) return false;
    if (f.FirstSuitLen < 3 || f.OwnFirstBid.Strain < 'h' || !IsOneNotrump(f.OwnThirdBid)) return false;
    if (f.OwnLastCall.Strain != f.OwnSecondBid.Strain || IsConvOn("ACOLF")) return false;
    SetSideAgreedSuit(f.OwnFirstBid.Strain);
    f.BidAt('4', f.OwnFirstBid.Strain);
    return true;
}

// The suit cursor stands where the entry left it, on the suit of partner's
// last call: its king is the one counted here.
bool AceAskAfterJumpShift(LateAuctionFrame& f)
{
    if (f.Round != 5 || !IsBlankLetter(f.EnemyLastSuit) || !MinorOrBelow(f.OwnFirstBid.Strain)) return false;
    if (!f.PartnerJumpShiftF || !IsTwoNotrump(f.OwnThirdBid) || f.AgreedSuit == 'b') return false;
    if (f.OwnSecondBid.Strain == f.OwnFourthBid.Strain || f.OwnLastCall.Level != '3' || f.OwnLastCall.Strain == 't')
        return false;
    if (AdjPts < 15 || f.LastCallSuitLen < 5) return false;
    if (!(CountAces() >= 2 || (CountAces() == 1 && KingFirstOrSecond(CurSuit)))) return false;
    StartAceAsk(f.Decided, f.BidStrain);
    f.BidKept(f.BidStrain);
    return true;
}

constexpr Rule kRules[] = {GameInOpenersMajor, AceAskAfterJumpShift};

} // namespace

bool GameAndSlamTries(LateAuctionFrame& f)
{
    for (Rule rule : kRules)
        if (rule(f)) return true;
    return false;
}

} // namespace kestrix::late_rounds
