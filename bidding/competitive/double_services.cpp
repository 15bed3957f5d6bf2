#include "bidding/competitive/double_services.h"

#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/prefs.h"
#include "core/alert_flags.h"

namespace kestrix {

TLeadDirSuit LeadDirSuit;

namespace {

// Suit number of a strain letter: 1..4, or 0 for notrump and none.
i32 SuitOf(WideChar strain)
{
    const i32 s = LetterToSuit(strain);
    return s >= 1 && s <= 4 ? s : 0;
}


} // namespace

bool StopsOppSuit(bool useFirstBid)
{
    WideChar strain;
    if (useFirstBid) {
        TCallRec first;
        OppFirstBid(first);
        strain = first.Strain;
    } else {
        strain = OppLastSuit();
    }
    const i32 suit = IsSuitStrain(strain) ? SuitOf(strain) : 0;
    if (suit == 0) return true;
    return HasStopperOrJxxx(suit);
}

bool HasFourOfOppsOtherMajor()
{
    TCallRec first, second;
    OppFirstBid(first);
    OppSecondBid(second);
    if (first.Strain != 'h' && first.Strain != 's') return false;
    const WideChar other = first.Strain == 'h' ? 's' : 'h';
    if (second.Strain == other) return false;
    return HandSuitLen(SuitOf(other)) >= 4;
}

bool FindVoidForLeadDirDbl()
{
    TCallRec first, second;
    OppFirstBid(first);
    OppSecondBid(second);
    const i32 contractSuit = SuitOf(Auction.Contract.Strain);
    const i32 agreedSuit = SuitOf(OppAgreedSuit());
    for (i32 suit = 1; suit <= 4; ++suit) {
        if (HandSuitLen(suit) != 0 || suit == contractSuit || suit == agreedSuit) continue;
        for (const TCallRec* bid : {&first, &second}) {
            const i32 bidSuit = IsSuitStrain(bid->Strain) ? SuitOf(bid->Strain) : 0;
            if (bid->By == DummyLetter && bidSuit != 0 && bidSuit != suit) {
                LeadDirSuit.Suit = suit;
                LeadDirSuit.Kind = 0;
                return true;
            }
        }
    }
    return false;
}

i32 ChooseLeadDirSuit()
{
    i32 suit = 0;
    switch (OppLastSuit()) {
    case 'c': suit = 1; break;
    case 'd': suit = 3; break;
    case 'h': suit = 4; break;
    case 's': suit = 2; break;
    default: return 0;
    }
    const i32 len = HandSuitLen(suit);
    const bool secondKing = HandRank(suit, 2) == 12 && len >= 3;
    const bool fiveGood = len >= 5 && HandRank(suit, 2) >= 10;
    const bool fourQueen = len >= 4 && HandRank(suit, 1) >= 11 && HandRank(suit, 2) >= 9;
    return (secondKing || fiveGood || fourQueen) ? suit : 0;
}

void MarkStaymanUsed()
{
    if (BidSeat == 1 || BidSeat == 3) Auction.StaymanNS = true;
    else if (BidSeat == 2 || BidSeat == 4) Auction.StaymanEW = true;
    if (Prefs.AStayman) StaymanAlert = true;
}

} // namespace kestrix
