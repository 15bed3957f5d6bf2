#include "bidding/late_rounds/cue_bid_reads.h"

#include "core/cue_bids.h"
#include "core/hand_shape.h"
#include "core/vocabulary.h"

namespace kestrix {

WideChar AceInSoleUncuedSuit()
{
    i32 uncued = 0;
    i32 sole = 0;
    for (i32 suit = 1; suit <= 4; ++suit) {
        if (!IsSuitUncued(SuitToLetter(suit))) continue;
        ++uncued;
        sole = suit;
    }
    if (uncued != 1 || HandRank(sole, 1) != kAce) return 'b';
    return SuitToLetter(sole);
}

void GameLevelForStrain(WideChar strain)
{
    if (strain == 'h' || strain == 's') Auction.NewLevel = '4';
    else if (strain == 't') Auction.NewLevel = '3';
    else Auction.NewLevel = '5';
}

} // namespace kestrix
