// Partner's rebid in a strain not below the opening's (2NT above all): a
// transfer into a five-card suit, or the raise of partner's notrump.
#include "bidding/competitive/entries.h"
#include "bidding/responder_rebid/forcing_1nt_frame.h"

namespace kestrix::responder_rebid {

namespace {

using Frame = Forcing1NTFrame;

bool TwoNotrumpBelowThree(const Frame& f) { return f.LastIs('2', 't') && ContractLevelChar() < '3'; }

// The transfer over partner's 2NT: the side's auction becomes a notrump
// auction opened by 2NT (its later calls go to the notrump rules), partner's
// opening kept in SavedCall. Without a transfer the call is notrump, left
// undecided for the caller's later rules.
void TransferOverTwoNotrump(Frame& f)
{
    SavedCall = f.First;
    SetSideNTAuction();
    TCallRec& firstCell = IsNorthSouth(BidSeat) ? Auction.FirstBidNS : Auction.FirstBidEW;
    firstCell.Level = '2';
    firstCell.Strain = 't';
    NTTransferResponse(f.Strain);
    Auction.NewLevel = '1';
    if (f.Strain != 'b')
        f.Done = true;
    else
        f.Strain = 't';
}

bool TransferWithFiveCardSuit(Frame& f)
{
    if (!TwoNotrumpBelowThree(f) || !IsConvOn("JTBF") || f.LongLen < 5 ||
        !(IsMajorSuit(f.LongSuit) || !IsConvOn("MajOnly")) || f.LongStrain == f.First.Strain || TotalPts < 9 ||
        HCP > 12 || HasVoid() || HasSingleton())
        return false;
    TransferOverTwoNotrump(f);
    return true;
}

bool RaiseTwoNotrump(Frame& f)
{
    if (!TwoNotrumpBelowThree(f) || !(HCP >= 7 || (TotalPts >= 7 && IsMinorSuit(f.LongSuit))) || HCP > 9 ||
        HasVoid() || HasSingleton())
        return false;
    return f.Call(0, 't');
}

} // namespace

void Forcing1NTHigherRebidRules(Forcing1NTFrame& f)
{
    if (!TransferWithFiveCardSuit(f)) RaiseTwoNotrump(f);
}

} // namespace kestrix::responder_rebid
