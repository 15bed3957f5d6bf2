// The forms the completion decider's later rules share: who holds the
// contract, the raise and the ending that passes when no strain was chosen.
#pragma once

#include "bidding/common/ace_asks.h"
#include "bidding/common/reads.h"
#include "bidding/late_rounds/complete_open3_frame.h"

namespace kestrix::late_rounds {

// Someone other than the bidder and partner holds the contract (doubled or
// redoubled counts).
inline bool OpponentMadeContract()
{
    const WideChar by = ContractByLetter();
    return by != BidLetter && by != PartnerLetter();
}
inline bool SeatOpened(const CompleteOpen3Frame& f) { return BidLetter == f.OwnFirstBid.By; }
inline bool LastInSecondStrain(const CompleteOpen3Frame& f) { return f.OwnLastCall.Strain == f.OwnSecondBid.Strain; }
inline bool ThirdInFirstStrain(const CompleteOpen3Frame& f) { return f.OwnThirdBid.Strain == f.OwnFirstBid.Strain; }
// The king first or second in the last call's suit.
inline bool KingTopTwoOfLastSuit(const CompleteOpen3Frame& f)
{
    return LastSuitCard(f, 1) == kKing || LastSuitCard(f, 2) == kKing;
}

// The agreement first, then the bid at the level the rule wrote.
inline bool RaiseKept(CompleteOpen3Frame& f, WideChar strain)
{
    SetSideAgreedSuit(strain);
    return f.BidKept(strain);
}
inline bool RaiseCheapest(CompleteOpen3Frame& f, WideChar strain)
{
    SetSideAgreedSuit(strain);
    return f.BidAt('1', strain);
}
inline bool RaiseAt(CompleteOpen3Frame& f, WideChar level, WideChar strain)
{
    SetSideAgreedSuit(strain);
    return f.BidAt(level, strain);
}
// No strain chosen, or a pass chosen on the way: the seat passes.
inline bool CallOrPass(CompleteOpen3Frame& f)
{
    if (f.BidStrain == 'b' || PassChosenF) return f.DoPassBid();
    MakeBid(f.BidStrain);
    return true;
}

} // namespace kestrix::late_rounds
