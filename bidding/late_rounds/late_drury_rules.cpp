// The later calls of the seat that bid Drury: out of the way of partner's
// ace ask, the Drury continuation, or the cue bids once the side is
// cue-bidding.
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/late_rounds/late_second_chain_groups.h"
#include "bidding/slam/entries.h"
#include "core/cue_bids.h"

namespace kestrix::late_rounds {

namespace {

bool SeatBidDrury() { return IsConvOn("DruryF") && DruryBidder == BidLetter; }

// No cue bid left: a pass or the agreed suit.
void NoCueLeft(LateAuctionFrame& f)
{
    if (PartnerHoldsContract()) {
        const bool fiveOfPartnersMinor = ContractLevelChar() == '5' && ContractStrain() == f.AgreedSuit &&
                                         MadeByPartner(f.OwnFirstBid) && MinorOrBelow(f.AgreedSuit);
        if (fiveOfPartnersMinor && AdjPts < 20 && f.OwnThirdBid.Level < '3' && !HasVoid()) {
            f.ChoosePass();
            return;
        }
        // With no agreed suit there is no length to count: the seat passes.
        if (LengthOfStrain(f.AgreedSuit) < 4) {
            f.ChoosePass();
            return;
        }
    }
    f.BidStrain = f.AgreedSuit;
}

} // namespace

bool DruryRules(LateAuctionFrame& f)
{
    if (!SeatBidDrury()) return false;
    if (CallIs(f.OwnLastCall, '4', 't')) return false;
    if (f.OwnLastCall.Strain == 't' && f.OwnLastCall.Level >= '4' && BlackwoodAsker == PartnerLetter()) {
        ContinueSlamConv(f.Decided);
        return f.Decided;
    }
    if (!SideCueBid()) {
        DruryContinuation(f.Decided, f.PassWanted, f.BidStrain);
        if (f.PassWanted) {
            f.ChoosePass();
            return true;
        }
        // A continuation that chose no strain leaves the turn to the later
        // rules rather than enter an empty bid.
        if (f.BidStrain == 'b') return f.Decided;
        f.BidKept(f.BidStrain);
        return true;
    }
    f.BidStrain = ChooseCueBid(false, true);
    if (f.BidStrain == '0') {
        f.BidStrain = 'b';
        NoCueLeft(f);
        if (f.Decided) return true;
    }
    if (f.BidStrain == 'b') {
        // No agreed suit to fall back on: a pass, not an empty bid.
        f.ChoosePass();
        return true;
    }
    f.BidKept(f.BidStrain);
    return true;
}

} // namespace kestrix::late_rounds
