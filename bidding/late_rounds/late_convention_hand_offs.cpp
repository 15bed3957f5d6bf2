// Auctions that belong to a convention's own rules: DOPI over partner's
// ace ask, responder's third call after a forcing 1NT, the advancer of
// partner's Michaels cue bid and the answer to our grand slam force.
#include <iterator>

#include "bidding/common/rule_module.h"
#include "bidding/competitive/entries.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/late_rounds/late_second_chain_groups.h"
#include "bidding/notrump/entries.h"
#include "bidding/slam/entries.h"
#include "core/bid_memory.h"

namespace kestrix::late_rounds {

namespace {

using Rule = RuleOf<LateAuctionFrame>;

bool SlamStageBlank(const LateAuctionFrame& f) { return IsBlankLetter(f.SlamStage); }

bool DopiOverPartnersAsk(LateAuctionFrame& f)
{
    if (DOPIBidder != PartnerLetter() || ContractLevelChar() >= '6' || f.OwnFourthBid.Level != '4') return false;
    const WideChar ask = f.OwnFourthBid.Strain;
    if (!((ask == 't' && IsConvOn("BlackWoodF")) || (ask == 'c' && IsConvOn("GerberF")))) return false;
    SlamConvStep0Rules(f.Decided);
    return f.Decided;
}

bool ForcingNotrumpContinues(LateAuctionFrame& f)
{
    if (f.Round != 5 || !IsConvOn("Forcing1NTF") || !IsBlankLetter(f.EnemyLastSuit)) return false;
    if (!IsMajorStrain(f.OwnFirstBid.Strain) || !IsOneNotrump(f.OwnSecondBid) || IsPassedHand() || SideCueBid()) return false;
    Forcing1NTRebid(f.Decided, f.PassWanted, f.BidStrain);
    if (!f.PassWanted && f.BidStrain != 'b') {
        f.BidKept(f.BidStrain);
        return true;
    }
    f.ChoosePass();
    return true;
}

bool PartnerBidMichaels(const LateAuctionFrame& f)
{
    if (!AdvancedLevel() || !IsConvOn("MichaelsCueBF") || MichaelsBidder != PartnerLetter()) return false;
    return !(ContractLevelChar() < '6' && !SlamStageBlank(f) && !SlamConvUsedF);
}

bool AdvanceMichaels(LateAuctionFrame& f)
{
    if (!PartnerBidMichaels(f)) return false;
    if (BlackwoodAsker == PartnerLetter() && SlamStageBlank(f) && !SlamConvUsedF) {
        BlackwoodReply(f.BidStrain);
        f.BidKept(f.BidStrain);
        return true;
    }
    ContinueAdvancingMichaels(f.Decided, f.PassWanted, f.BidStrain);
    if (f.Decided) MakeBid(f.BidStrain);
    else f.ChoosePass();
    return true;
}

bool AnswerOwnGrandSlamForce(LateAuctionFrame& f)
{
    if (Prefs.Basic || GrandSlamForceBidder != BidLetter || !SlamStageBlank(f) || TransferDoneF) return false;
    if (!CallIs(f.OwnFourthBid, '5', 't') || f.OwnThirdBid.Strain == 't') return false;
    ContinueAfterSixLevel();
    f.Decided = true;
    return true;
}

constexpr Rule kRules[] = {DopiOverPartnersAsk, ForcingNotrumpContinues, AdvanceMichaels, AnswerOwnGrandSlamForce};

} // namespace

bool ConventionHandOffs(LateAuctionFrame& f)
{
    for (Rule rule : kRules) {
        if (TurnSettled(f)) return true;
        if (rule(f)) return true;
    }
    return TurnSettled(f);
}

} // namespace kestrix::late_rounds
