#include "bidding/slam/entries.h"

#include "core/alert_flags.h"
#include "core/sides.h"

namespace kestrix {

// The least continuation: the king ask and the slam levels by the aces held
// come with the slam rounds that build them.
void ContinueAfterDOPIAnswer(bool& decided, bool& passNowF, WideChar& strain)
{
    DOPIBidder = ' ';
    TCallRec last = kEmptyCall;
    SideLastCall(last);
    const WideChar agreed = SideAgreedSuit();
    if (last.By == 'D' && agreed < Auction.Contract.Strain) {
        passNowF = true;
        return;
    }
    Auction.NewLevel = '1';
    strain = agreed;
    decided = true;
}

} // namespace kestrix
