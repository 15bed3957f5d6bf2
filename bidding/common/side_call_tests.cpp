#include "bidding/common/side_call_tests.h"

#include "core/calls.h"
#include "core/conventions.h"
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

// Over their minor a four-card suit to name: a major first (hearts before
// spades with both, to bid up the line), then the other minor; never a
// suit they have bid. Their 1NT opening on a weak range counts their
// last suit instead.
WideChar FourCardSuitOverOppMinor(bool& found)
{
    found = false;
    TCallRec first = kEmptyCall, second = kEmptyCall;
    OppFirstBid(first);
    OppSecondBid(second);
    WideChar theirs = first.Strain;
    if (theirs == 't' && first.Level == '1' && IsEnemyConvOn("T12_14")) theirs = OppLastSuit();
    if (!IsMinorStrain(theirs)) return ' ';
    const WideChar otherMinor = theirs == 'c' ? 'd' : 'c';
    for (const WideChar s : {'h', 's', otherMinor}) {
        if (s == second.Strain || HandSuitLen(LetterToSuit(s)) < 4) continue;
        found = true;
        return s;
    }
    return ' ';
}

} // namespace kestrix
