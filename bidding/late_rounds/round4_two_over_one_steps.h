// Reads and call steps shared by the round-four rule groups after the
// side's two-over-one response.
#pragma once

#include "bidding/common/ace_asks.h"
#include "bidding/common/late_round_picks.h"
#include "bidding/late_rounds/round4_call_steps.h"
#include "bidding/late_rounds/round4_decider_frame.h"
#include "core/sides.h"

namespace kestrix::late_rounds {

// Partner's last call named the strain of the side's first bid.
inline bool PartnerRebidFirstSuit(const Round4Frame& f) { return f.Last.Strain == f.First.Strain; }

// The side's second bid is in partner's last strain.
inline bool SecondIsPartners(const Round4Frame& f) { return f.Second.Strain == f.Last.Strain; }
// The side's first and third bids named one strain.
inline bool FirstIsThird(const Round4Frame& f) { return f.First.Strain == f.Third.Strain; }

// A suit is agreed by the bid, then the bid is made.
inline bool AgreeAndBidAt(Round4Frame& f, WideChar level, WideChar strain)
{
    SetSideAgreedSuit(strain);
    return f.BidAt(level, strain);
}
inline bool AgreeAndBidKept(Round4Frame& f, WideChar strain)
{
    SetSideAgreedSuit(strain);
    return f.BidKept(strain);
}

// A control cue bid, four of the agreed suit, or the pass the choice asks
// for when the next hand has bid over a cheaper cue.
inline bool AceCueOrRaise(Round4Frame& f)
{
    AceCueBidChoice(f.Decided, f.ReplyA, f.ReplyB, f.Strain);
    if (f.ReplyA) return f.Pass();
    // With no suit agreed and no cue found there is no strain to bid: the
    // turn is left to the later rules rather than a call without a strain.
    if (!NamesABidStrain(f.Strain)) {
        f.Decided = false;
        return false;
    }
    return f.BidKept(f.Strain);
}

} // namespace kestrix::late_rounds
