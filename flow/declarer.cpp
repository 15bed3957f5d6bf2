#include "flow/declarer.h"

#include "core/bid_memory.h"
#include "core/seats.h"
#include "core/sides.h"
#include "flow/auction_loop.h"
#include "flow/pbn.h"
#include "flow/trick_loop.h"

namespace kestrix {

WideChar TransferTarget(WideChar strain)
{
    switch (strain) {
    case 'd': return 'h';
    case 'h': return 's';
    case 's': return 'c';
    case 't': return 'd';
    default: return 'b';
    }
}

static WideChar PartnerLetterOf(WideChar letter)
{
    switch (letter) {
    case 'N': return 'S';
    case 'S': return 'N';
    case 'E': return 'W';
    case 'W': return 'E';
    default: return ' ';
    }
}

static bool IsSeatLetter(WideChar c) { return c == 'N' || c == 'E' || c == 'S' || c == 'W'; }

// The contract bidder: the By of the contract cell, or of the cell as it
// stood when first doubled.
static WideChar ContractBidder()
{
    WideChar by = Auction.Contract.By;
    if (by == 'D' || by == 'Z') by = DoubledContract.By;
    return by;
}

WideChar FindDeclarer(WideChar& Letter, bool& BidderIsDeclarer)
{
    const WideChar c = Auction.Contract.Strain;
    const WideChar p = LetterToSeat(BidLetter) != 0 ? BidLetter : ContractBidder();
    const WideChar partner = PartnerLetterOf(p);
    TCallRec first, second, third, fourth, fifth, sixth;
    SideFirstBid(first);
    SideSecondBid(second);
    SideThirdBid(third);
    SideFourthBid(fourth);
    SideFifthBid(fifth);
    SideSixthBid(sixth);

    // The third cell, with a transfer credited to the notrump bidder.
    TCallRec x = third;
    bool xSet = false;
    if (PenaltyDblFlag && first.Strain == 't' && TransferDoneF && fourth.By == partner && third.Level > fourth.Level &&
        third.Strain == fourth.Strain) {
        x = fourth;
        xSet = true;
    }
    if (!xSet && first.Strain == 't' && TransferDoneF && third.By == ' ' &&
        (fourth.Strain == 'c' || fourth.Strain == 'd' || fourth.Strain == 'h' || fourth.Strain == 'p' ||
         fourth.Strain == 's' || fourth.Strain == 't') &&
        fourth.By == partner) {
        x = third;
        xSet = true;
    }
    if (!xSet && first.Strain == 't' && TransferDoneF) {
        x = TCallRec{third.Level, TransferTarget(second.Strain), first.By};
        xSet = true;
    }

    // The first cell in the contract's strain decides.
    int decided = 0;  // 1: P declares, 2: P's partner declares
    if (DbledCall.Strain == c) decided = DbledCall.By == p ? 1 : 2;
    const TCallRec cells[6] = {first, second, x, second, fourth, fifth};
    for (int k = 0; k < 6 && decided == 0; ++k) {
        const TCallRec& cell = cells[k];
        if (cell.Strain != c) continue;
        if (k == 4 && cell.Level == '4' && cell.Strain == 't' && BlackwoodAsker == cell.By && cell.By != p) continue;
        if (cell.By == p) decided = 1;
        else if (IsSeatLetter(cell.By)) decided = 2;
    }
    // Late notrump and Stayman auctions.
    if (decided == 0) {
        bool late = (SideUsedStayman() && SideRound() > 5 && sixth.By != p && sixth.Strain == c && SideSlamStage() == ' ') ||
                    (SideRound() == 7 && sixth.By != p && sixth.Strain == 't' && c == 't' && SideSlamStage() == ' ');
        decided = late ? 2 : 1;
    }
    // The dummy.
    BidderIsDeclarer = decided == 1;
    if (BidderIsDeclarer) {
        DummyLetter = partner;
        return p;
    }
    Letter = partner;
    DummyLetter = p;
    return Letter;
}

void DecideDeclarer()
{
    // The declarer is the first of the contract side to have named the
    // strain, read from the auction's calls. FindDeclarer's search of the
    // side's recorded cells gave the other partner where a rule had made a
    // call without recording it, or where a convention's credit went to a
    // seat that never named the strain; the Laws decide here.
    TCallRec contract;
    i32 declarer = 0;
    ContractFromCalls(AuctionCalls, contract, declarer);
    // A contract that no recorded call holds: its bidder.
    if (declarer < 1 || declarer > 4) declarer = LetterToSeat(ContractBidder());
    if (declarer >= 1 && declarer <= 4) {
        Auction.DeclarerSeat = declarer;
        DummyLetter = SeatToLetter((declarer + 1) % 4 + 1);
    }
    SetBidSeatBySeat(LetterToSeat(ContractBidder()));
}

} // namespace kestrix
