#include "core/seats.h"

#include "core/conventions.h"

#include "core/sides.h"
#include "core/deal_flags.h"
#include "core/prefs.h"

namespace kestrix {

TCallRec DbledCall;

namespace {

// Partner of a seat letter; anything else comes back unchanged.
WideChar PartnerOfLetter(WideChar letter)
{
    switch (letter) {
    case 'N': return 'S';
    case 'S': return 'N';
    case 'E': return 'W';
    case 'W': return 'E';
    default: return letter;
    }
}

bool IsSeatLetter(WideChar c) { return LetterToSeat(c) != 0; }

void SetBidSeat(i32 seat)
{
    BidSeat = seat;
    BidLetter = SeatToLetter(seat);
    EvalSeat = seat;
}

} // namespace

i32 PartnerSeat()
{
    // Seats outside 1..4 give 0: no caller passes one.
    if (CurSeat < 1 || CurSeat > 4) return 0;
    return (CurSeat + 1) % 4 + 1;
}

WideChar PartnerLetter()
{
    return PartnerOfLetter(SeatToLetter(BidSeat));
}

void SetBidSeatN()
{
    SetBidSeat(1);
    InputErrCount = 0;
}

void SetBidSeatE()
{
    SetBidSeat(2);
    EastTurnF = true;
    InputErrCount = 0;
}

void SetBidSeatS()
{
    SetBidSeat(3);
    // With the bidding box drawn the user's rejected inputs are kept.
    if (!Prefs.VisualBd) InputErrCount = 0;
}

void SetBidSeatW()
{
    SetBidSeat(4);
    EastTurnF = false;
    InputErrCount = 0;
}

i32 DummySeat()
{
    return LetterToSeat(DummyLetter);
}

bool BidSeatIsDefender()
{
    return BidLetter != DummyLetter && PartnerLetter() != DummyLetter;
}

void SetDummyFromContract(bool bidderIsDeclarer, WideChar& declarer)
{
    const WideChar b = Auction.Contract.By;
    if (!IsSeatLetter(b)) return;  // 'D' or 'Z': the doubled variant applies
    if (bidderIsDeclarer) {
        DummyLetter = PartnerOfLetter(b);
    } else {
        DummyLetter = b;
        declarer = PartnerOfLetter(b);
    }
}

void SetDummyFromDoubledContract(bool bidderIsDeclarer, WideChar& declarer)
{
    const WideChar b = DoubledContract.By;
    if (!IsSeatLetter(b)) return;
    if (bidderIsDeclarer) {
        declarer = b;
        DummyLetter = PartnerOfLetter(b);
    } else {
        declarer = PartnerOfLetter(b);
        DummyLetter = b;
    }
}

WideChar ProspectiveDeclarer()
{
    const TCallRec contract = Auction.Contract;
    const WideChar strain = contract.Strain;
    const WideChar by = contract.By;

    TCallRec opp[5];
    OppFirstBid(opp[0]);
    OppSecondBid(opp[1]);
    OppThirdBid(opp[2]);
    OppFourthBid(opp[3]);
    OppFifthBid(opp[4]);

    bool bidderDeclares = true;
    bool matched = false;
    if (strain == DbledCall.Strain) {
        bidderDeclares = by == DbledCall.By;
        matched = true;
    } else if (contract.Level >= '6' && strain == opp[0].Strain && by != opp[0].By &&
               opp[1].By == ' ') {
        bidderDeclares = DoubledContract.By == opp[0].By;
    } else {
        for (const TCallRec& bid : opp) {
            if (bid.Strain == strain) {
                bidderDeclares = bid.By == by;
                matched = true;
                break;
            }
        }
    }

    // A doubled notrump part-score that the doubled bidder named first.
    if (matched && by == 'D' && strain == 't' && contract.Level < '6' && opp[0].Strain != 't' &&
        opp[1].Strain != 't' && SideRound() == 1 && DoubledContract.By != PartnerLetter() &&
        DoubledContract.By != BidLetter && DoubledContract.Strain == 't') {
        const WideChar declarer = DoubledContract.By;
        if (IsSeatLetter(declarer)) DummyLetter = PartnerOfLetter(declarer);
        return declarer;
    }

    WideChar declarer = ' ';
    SetDummyFromContract(bidderDeclares, declarer);
    return bidderDeclares ? by : declarer;
}

bool PartnerWouldLead()
{
    switch (ProspectiveDeclarer()) {
    case 'E': return BidLetter == 'N';
    case 'N': return BidLetter == 'W';
    case 'S': return BidLetter == 'E';
    case 'W': return BidLetter == 'S';
    default: return false;
    }
}

bool DeclBidSideSuit(i32 suit)
{
    if (!IsSuit(suit)) return false;
    const WideChar strain = SuitToLetter(suit);
    if (strain == Auction.Contract.Strain) return false;
    // During the auction the declarer is the one the contract would have.
    const WideChar declarer = ProspectiveDeclarer();
    TCallRec bids[4];
    OppFirstBid(bids[0]);
    OppSecondBid(bids[1]);
    OppThirdBid(bids[2]);
    OppFourthBid(bids[3]);
    const bool weakTwos = IsEnemyConvOn("TwoWeakBidF");
    for (const TCallRec& b : bids) {
        if (b.By != declarer || b.Strain != strain) continue;
        if (weakTwos && b.Level == '2' && b.Strain == 'c') continue;
        return true;
    }
    return false;
}

} // namespace kestrix
