#include "bidding/opener_rebid/raise_partner_last_suit.h"

#include "core/seats.h"
#include "core/sides.h"

namespace kestrix {

void RaisePartnerLastSuit(bool& decided, WideChar& strain)
{
    TCallRec last = kEmptyCall;
    SideLastCall(last);
    strain = last.Strain;
    SetSideAgreedSuit(strain);
    const WideChar level = Auction.Contract.Level;
    if (AdjPts >= 9 && Auction.Contract.By == PartnerLetter() && level <= '3' && (strain == 'c' || strain == 'd') &&
        PartnerJumpShifted()) {
        Auction.NewLevel = static_cast<WideChar>(level + 2);
        MarkSideJumpBid();
    } else {
        Auction.NewLevel = '1';
    }
    LevelFixedF = true;
    decided = true;
}

} // namespace kestrix
