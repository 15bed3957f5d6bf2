// Auction tests the opening lead asks.
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool PartnerHasBid()
{
    const WideChar partner = PartnerLetter();
    TCallRec first, second;
    SideFirstBid(first);
    SideSecondBid(second);
    bool result = false;
    if (LastDoubler != '0' && LastDoubler != 0) {
        if (first.By == partner || first.By == BidLetter) result = PartnerBidSuit() != 0;
    } else if (PartnerBidSuit() != 0 && first.By == partner) {
        result = true;
    } else {
        result = second.Strain != ' ' && second.Strain != 0 && second.Strain != first.Strain && second.By == partner;
    }
    if (DbledCall.By == partner) result = true;
    return result;
}

i32 KingSecondSideSuit()
{
    i32 agreed = LetterToSuit(OppAgreedSuit());
    if (agreed < 1 || CurSeat < 1 || CurSeat > 4) return 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == agreed) continue;
        if (HeldCount(CurSeat, s) >= 5 && Hands[CurSeat][s][2].Rank == kKing) return s;
    }
    return 0;
}

} // namespace kestrix
