#include "bidding/responder_rebid/entries.h"
#include "bidding/responder_rebid/strong_hand_frame.h"

namespace kestrix {

bool FindWeakDoubletonSuit()
{
    for (i32 suit = 1; suit <= 4; ++suit) {
        if (HandSuitLen(suit) == 2 && HandRank(suit, 1) <= kJack) {
            ChosenSuit = suit;
            return true;
        }
    }
    return false;
}

// The responder's strong rebid: the rows choose the call, the caller makes it.
void RespondNewBdStrongHand(bool& done, WideChar& strain)
{
    using namespace responder_rebid;
    StrongHandFrame f{done, strain};
    SideLastCall(f.Last);
    LenInSideLastCallSuit(f.LastLen);
    f.LastSuit = SideLastCallSuit();
    f.LongSuit = LongestSuit();
    f.LongLen = LongestSuitLen();
    OppFirstBid(f.OppFirst);
    f.Agreed = SideAgreedSuit();
    f.JumpShifted = HasJumpShifted();
    SideFirstBid(f.First);
    f.FirstLen = LenInSideFirstBidSuit();
    f.LongStrain = IsSuit(f.LongSuit) ? SuitToLetter(f.LongSuit) : 'b';

    if (f.Last.Strain == 'b') return;
    // A short holding in partner's suit leaves the turn to the caller unless
    // a long suit of our own can be shown.
    if (f.LastLen <= 2 && !(f.LastSuit != f.LongSuit && f.LongLen >= 7)) return;

    for (const StrongHandRule row : StrongHandFirstRows())
        if (row(f)) return;
    for (const StrongHandRule row : StrongHandChainRows())
        if (row(f)) return;
}

} // namespace kestrix
