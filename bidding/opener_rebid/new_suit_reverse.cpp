// The level of a new suit in the opener's rebid: cheap, a reverse, or a
// jump shift.
#include "bidding/opener_rebid/rebid_services.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/hand_shape.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix {

bool NewSuitReverseCheck(bool& found, bool& decided, WideChar& strain)
{
    const WideChar level = Auction.Contract.Level;
    const WideChar over = Auction.Contract.Strain;
    TCallRec first = kEmptyCall, second = kEmptyCall;
    SideFirstBid(first);
    SideSecondBid(second);
    const bool cheapAtOne = level == '1' && strain > over;
    if (cheapAtOne) decided = true;
    // The suit goes to the two level: above the side's first suit it is a
    // reverse, for which the hand needs values or a long suit.
    const bool atTwo = (level == '1' && strain < over) || (level == '2' && strain > over);
    if (atTwo && strain > first.Strain && (HCP >= 16 || LongestSuitLen() == 6)) {
        Auction.NewLevel = '2';
        ReverseMade = true;
        SetSideCallFlag();
        if (second.Level == '2') SetSideFlag(true);
        if (Prefs.AReverseF) ReverseBidAlert = true;
        decided = true;
        return true;
    }
    // Its shapes after partner's one diamond are not settled; the jump
    // shift is made on points alone.
    if (found && cheapAtOne && TotalPts >= 19) {
        Auction.NewLevel = '2';
        MarkJumpShift(strain);
        if (first.By == BidLetter) {
            SetSideCallFlag();
            SetSideFlag(true);
        }
    }
    return false;
}

} // namespace kestrix
