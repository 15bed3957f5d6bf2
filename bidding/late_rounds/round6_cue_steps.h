// Small reads and call steps shared by the round-six decider's cue-bid rows
// and its default cue bid.
#pragma once

#include "bidding/common/reads.h"
#include "bidding/late_rounds/round6_frame.h"

namespace kestrix::late_rounds {

// The hand's card in a slot (1 = top) of a strain's suit; 0 for no suit
// or no card there.
inline i32 CardOf(WideChar strain, i32 slot) { return RankAt(LetterToSuit(strain), slot); }
inline bool ByPartner(const TCallRec& c, WideChar level, WideChar strain)
{
    return CallIs(c, level, strain) && c.By == PartnerLetter();
}
inline bool SplinterBySelf() { return SplinterBid.Bidder == BidLetter; }
inline bool SplinterByPartner() { return SplinterBid.Bidder == PartnerLetter(); }

// Makes the frame's strain at the level the call under construction holds.
// A chooser's '0' or an agreed strain that was never set ('b') is no
// strain to bid: the seat passes instead of entering a call without one.
inline void MakeChosen(Round6Frame& f)
{
    if (!IsCallStrainLetter(f.Strain) || f.Strain == 'p') {
        f.Round6Pass();
        return;
    }
    f.MakeKept(f.Strain);
}
inline void BidAt(Round6Frame& f, WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    f.Strain = strain;
    MakeChosen(f);
}
inline void BidKept(Round6Frame& f, WideChar strain)
{
    f.Strain = strain;
    MakeChosen(f);
}

// The rows of the second run from the cue-bid rules on.
bool Round6CueBidRows(Round6Frame& f);

} // namespace kestrix::late_rounds
