#include "bidding/late_rounds/cue_bid_reads.h"

#include "core/cue_bids.h"
#include "core/hand_shape.h"
#include "core/vocabulary.h"

namespace kestrix {

void GameLevelForStrain(WideChar strain)
{
    if (strain == 'h' || strain == 's') Auction.NewLevel = '4';
    else if (strain == 't') Auction.NewLevel = '3';
    else Auction.NewLevel = '5';
}

} // namespace kestrix
