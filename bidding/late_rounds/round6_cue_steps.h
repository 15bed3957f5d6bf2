// Small reads and call steps shared by the round-six decider's cue-bid rows
// and its default cue bid.
#pragma once

#include "bidding/common/reads.h"
#include "bidding/common/turn_reads.h"
#include "bidding/late_rounds/round6_frame.h"
#include "core/auction_record.h"
#include "core/sides.h"

namespace kestrix::late_rounds {

inline bool ByPartner(const TCallRec& c, WideChar level, WideChar strain)
{
    return CallIs(c, level, strain) && c.By == PartnerLetter();
}
inline bool LastIsAgreed(const Round6Frame& f) { return f.Last.Strain == f.Agreed; }
// The side's last call is in the agreed strain, which it did not open in.
inline bool LastAgreedNotFirst(const Round6Frame& f) { return LastIsAgreed(f) && f.Last.Strain != f.First.Strain; }
inline bool FirstBySelf(const Round6Frame& f) { return f.First.By == BidLetter; }
// The opponents' first bid cell is empty.
inline bool OppsMadeNoFirstBid()
{
    TCallRec opp;
    OppFirstBid(opp);
    return opp.By == ' ' || opp.By == 0;
}
inline bool SplinterBySelf() { return SplinterBid.Bidder == BidLetter; }
inline bool SplinterByPartner() { return SplinterBid.Bidder == PartnerLetter(); }

// Makes the frame's strain at the level the call under construction holds.
// A chooser's '0' or an agreed strain that was never set ('b') is no
// strain to bid: the seat passes instead of entering a call without one.
inline void MakeChosen(Round6Frame& f)
{
    if (!IsCallStrainLetter(f.Strain) || f.Strain == 'p') {
        f.PassAndSetDecided();
        return;
    }
    f.BidKept(f.Strain);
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

// The rows of the second run: the reverse, fourth-suit and long-suit rows
// (true when one ended the turn), then the cue-bid rules.
bool Round6ReverseAndLongSuitRows(Round6Frame& f);
// The rows of the second run from the cue-bid rules on.
bool Round6CueBidRows(Round6Frame& f);

} // namespace kestrix::late_rounds
