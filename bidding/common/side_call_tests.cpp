#include "bidding/common/side_call_tests.h"

#include "core/calls.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/sides.h"

namespace kestrix {

WideChar OtherMajorOfSideLastCall()
{
    TCallRec last = kEmptyCall;
    SideLastCall(last);
    return last.Strain == 's' ? 'h' : 's';
}

WideChar UnbidSuitOverMichaels()
{
    TCallRec own = kEmptyCall, opp = kEmptyCall;
    SideFirstBid(own);
    OppFirstBid(opp);
    const WideChar oppLast = OppLastSuit();
    for (i32 suit = kSpades; suit <= kDiamonds; ++suit) {
        const WideChar letter = SuitToLetter(suit);
        if (letter == own.Strain || letter == opp.Strain || letter == oppLast) continue;
        const i32 len = HandSuitLen(suit);
        if (len >= 5 || (len == 4 && (HandRank(suit, 1) >= kJack || suit == kSpades || suit == kHearts))) return letter;
    }
    return 'b';
}

WideChar MajorOtherThanOppFirst()
{
    TCallRec opp = kEmptyCall;
    OppFirstBid(opp);
    return opp.Strain == 's' ? 'h' : 's';
}

// The length patterns over their minor come with the competitive rounds
// that build them; until then no suit is found.
WideChar FourCardSuitOverOppMinor(bool& found)
{
    found = false;
    return ' ';
}

} // namespace kestrix
