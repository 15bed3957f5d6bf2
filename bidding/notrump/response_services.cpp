#include "bidding/notrump/response_services.h"

#include "core/bid_evaluators.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/sides.h"

namespace kestrix {

bool LongMajorJumpLevel()
{
    const i32 suit = LongestSuit();
    if (!IsMajorSuit(suit)) return false;
    const bool own = IsSideVul(), opp = IsOppVul();
    if (opp && !own) return false;
    const i32 len = LongestSuitLen();
    const i32 sum = len + LongSuitQuality();
    const i32 losers = LosingTricksX2();
    // The half-loser limit: neither vulnerable, both, or only this side.
    auto limit = [&](i32 neither, i32 both, i32 onlyOwn) { return !own ? neither : opp ? both : onlyOwn; };
    if (len >= 7 && sum >= 10 && losers <= limit(11, 10, 9)) {
        Auction.NewLevel = '4';
        return true;
    }
    if (len >= 6 && sum >= 9 && losers <= limit(12, 11, 10)) {
        Auction.NewLevel = '3';
        return true;
    }
    return false;
}

bool OppNTWithOvercallOrTransfer()
{
    TCallRec first;
    OppFirstBid(first);
    if (OppOvercaller() != ' ') return first.Strain == 't';
    return TransferPendingF;
}

// The advancer's answer after an enemy splinter comes with the notrump
// auctions.
void MichaelsAnswerAfterSplinter(bool&, WideChar&) {}

} // namespace kestrix
