#include "bidding/slam/slam_marks.h"

#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/slam_answers.h"

namespace kestrix {

bool PartnerBid4NT()
{
    const WideChar partner = PartnerLetter();
    TCallRec cells[5];
    SideSecondBid(cells[0]);
    SideThirdBid(cells[1]);
    SideFourthBid(cells[2]);
    SideFifthBid(cells[3]);
    SideSixthBid(cells[4]);
    for (const TCallRec& c : cells)
        if (c.Level == '4' && c.Strain == 't' && c.By == partner) return true;
    return false;
}

void SetSideAcesShown(i32 count)
{
    if (BidSeat == 1 || BidSeat == 3) Auction.AcesShownNS = count;
    else if (BidSeat == 2 || BidSeat == 4) Auction.AcesShownEW = count;
}

void SideAcesShown(i32& count)
{
    count = (BidSeat == 1 || BidSeat == 3) ? Auction.AcesShownNS : Auction.AcesShownEW;
}

void SideKingsShown(i32& count)
{
    count = (BidSeat == 1 || BidSeat == 3) ? Auction.KingsShownNS : Auction.KingsShownEW;
}

void SetSideKingsShown(i32 count)
{
    if (BidSeat == 1 || BidSeat == 3) Auction.KingsShownNS = count;
    else if (BidSeat == 2 || BidSeat == 4) Auction.KingsShownEW = count;
}

i32 CountAndShowHonours(i32 rank)
{
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s) {
        const bool held = rank == kAce ? BidHand[s][1].Rank == kAce
                                       : BidHand[s][1].Rank == kKing || BidHand[s][2].Rank == kKing;
        if (held) ++n;
    }
    if (rank == kAce) SetSideAcesShown(n);
    else SetSideKingsShown(n);
    return n;
}

i32 UserAnswerStep(i32 otherwise)
{
    const TCallRec& p = Auction.LastBid;
    const TCallRec& u = HumanBid;
    const bool sixClubs = u.Level == '6' && u.Strain == 'c', sixDiamonds = u.Level == '6' && u.Strain == 'd';
    switch (p.Strain) {
    case 'd': return u.Strain == 'h' ? 0 : u.Strain == 's' ? 1 : u.Strain == 't' ? 2 : otherwise;
    case 'h': return u.Strain == 's' ? 0 : u.Strain == 't' ? 1 : sixClubs ? 2 : otherwise;
    case 's': return u.Strain == 't' ? 0 : sixClubs ? 1 : sixDiamonds ? 2 : otherwise;
    case 't':
        if (u.Level != '6') return otherwise;
        return u.Strain == 'c' ? 0 : u.Strain == 'd' ? 1 : u.Strain == 'h' ? 2 : otherwise;
    default: return otherwise;
    }
}

bool AboveKeycardStrain(WideChar strain)
{
    const WideChar answer = KeycardAnswer.Strain;
    if (strain == SideAgreedSuit()) return false;
    return answer == ' ' || answer == 0 || strain > answer;
}

} // namespace kestrix
