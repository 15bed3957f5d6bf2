// The help-suit game try: which side suit to name, and whether the hand
// has the values for a try.
#include "bidding/opener_rebid/help_suit_tries.h"

#include "core/alert_flags.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"

namespace kestrix {

namespace {

bool ThreeOrFour(i32 suit) { return HandSuitLen(suit) == 3 || HandSuitLen(suit) == 4; }

} // namespace

bool WeakNewBiddableSuit(i32 suit)
{
    const WideChar other = NewBiddableSuit();
    if (other == 'b' || other == SuitToLetter(suit)) return false;
    const i32 s = LetterToSuit(other);
    return IsSuit(s) && HandRank(s, 2) < kTen;
}

bool PickHelpSuitTry(WideChar& strain)
{
    const i32 theirFirst = OppFirstBidSuit();
    const i32 theirLast = LetterToSuit(OppLastSuit());
    const i32 agreed = SideAgreedSuitNum();
    auto skipped = [&](i32 s) { return s == theirFirst || s == theirLast || s == agreed; };
    i32 taken = 0;
    for (i32 s = 1; s <= 4 && taken == 0; ++s)
        if (!skipped(s) && ThreeOrFour(s) && HandRank(s, 1) < kTen) taken = s;
    for (i32 s = 1; s <= 4 && taken == 0; ++s)
        if (!skipped(s) && ThreeOrFour(s) && HandRank(s, 2) < kQueen && !WeakNewBiddableSuit(s)) taken = s;
    if (taken == 0) return false;
    strain = SuitToLetter(taken);
    if (Prefs.AHelpSuitGF) HelpSuitAlert = true;
    return true;
}

bool FindHelpSuit()
{
    if (SideAgreedSuit() != 'h') return false;
    const i32 spades = HandSuitLen(kSpades);
    return (spades == 2 && HandRank(kSpades, 1) < kKing) ||
           (spades == 3 && HandRank(kSpades, 1) == kAce && HandRank(kSpades, 2) < kJack);
}

i32 HelpSuitShortnessPoints()
{
    if (!IsSuit(DevSuit)) return 0;
    const i32 top = HandRank(DevSuit, 1);
    const bool jackToKing = top >= kJack && top <= kKing;
    switch (HandSuitLen(DevSuit)) {
    case 0: return 5;
    case 1: return jackToKing ? 2 : 3;
    case 2: {
        const bool aceQueenOrJack = top == kAce && (HandRank(DevSuit, 2) == kQueen || HandRank(DevSuit, 2) == kJack);
        return jackToKing || aceQueenOrJack ? 0 : 1;
    }
    default: return 0;
    }
}

bool GameTryValues()
{
    const i32 total = TotalPts + HelpSuitShortnessPoints();
    return total >= 16 && total <= 18;
}

} // namespace kestrix
