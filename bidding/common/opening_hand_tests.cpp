#include "bidding/common/opening_hand_tests.h"

#include "bidding/common/hand_tests.h"

#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/prefs.h"
#include "core/alert_flags.h"

namespace kestrix {

void AcolOneLevelOpening(bool& decided, WideChar& strain)
{
    // The longest suit; of two long suits of equal length the higher; of
    // four-card suits the lower of a pair headed by the queen, else the
    // first four-card suit.
    i32 s = LongestSuit();
    if (s == 0) s = LetterToSuit(TopOfEqualLongSuits());
    if (s < 1) s = LetterToSuit(LowerFourCardSuitOfPair());
    if (s < 1) s = FirstFourCardSuitNum();
    if (s < 1) return;
    Auction.NewLevel = '1';
    strain = SuitToLetter(s);
    decided = true;
}

i32 ExtraLengthPoints(i32 suit) { return (HandSuitLen(suit) - 3) * 2; }

i32 PlayingTricksX2()
{
    i32 h = 0;
    for (i32 s = 1; s <= 4; ++s) {
        const i32 len = HandSuitLen(s), r1 = HandRank(s, 1), r2 = HandRank(s, 2), r3 = HandRank(s, 3);
        if (len >= 3) {
            if (r1 == kAce) h += 2;
            if (r1 == kKing || r2 == kKing) h += 2;
            if (r2 == kQueen || r3 == kQueen) h += 2;
            if (r1 == kQueen) h += 1;
            h += ExtraLengthPoints(s);
        } else if (len == 2) {
            if (r1 == kAce) h += 2;
            if (r1 == kKing || r2 == kKing) h += 2;
            if (r1 == kAce && r2 == kQueen) h += 1;
        } else if (len == 1) {
            if (r1 == kAce) h += 2;
        } else {
            h += 6;
        }
    }
    return h;
}

bool IsAcolStrongTwoHand()
{
    const i32 ls = LongestSuit();
    if (ls == 0 || LongestSuitLen() < 5) return false;
    if (!(IsMajorSuit(ls) || (ls == 4 && !IsConvOn("BenjF")))) return false;
    const i32 pt = PlayingTricksX2();
    return pt >= 17 && pt <= 19;
}

bool WeakTwoSuitQuality()
{
    const i32 ls = LongestSuit();
    if (ls == 0 || HandRank(ls, 1) < kQueen) return false;
    return HandRank(ls, 2) >= (IsSideVul() ? kJack : kTen);
}

bool SixMajorFourOtherMajor()
{
    const i32 ls = LongestSuit();
    if (LongestSuitLen() != 6 || !IsMajorSuit(ls)) return false;
    return HandSuitLen(ls == 1 ? 2 : 1) >= 4;
}

void MarkSideWeakTwo()
{
    if (BidSeat == 1 || BidSeat == 3) WkTwoOpenedNS = true;
    else if (BidSeat == 2 || BidSeat == 4) WkTwoOpenedEW = true;
}

i32 CountNinesAndTens()
{
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s)
        for (i32 k = 1; k <= 8; ++k)
            if (HandRank(s, k) == kTen || HandRank(s, k) == kNine) ++n;
    return n;
}

i32 CountAKQSuits()
{
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (HandRank(s, 3) == kQueen) ++n;
    return n;
}

bool HasWeakDoubletonInUnbidSuit()
{
    // The shown-suit marks are refreshed first, so the test reads the
    // auction as it stands.
    MarkSuitsShownBySide();
    for (i32 s = 1; s <= 4; ++s) {
        if (SideShownSuit(s) || HandSuitLen(s) != 2) continue;
        const i32 r1 = HandRank(s, 1), r2 = HandRank(s, 2);
        if (r1 < kQueen) return true;
        if ((r1 == kAce && r2 == kQueen) || (r1 == kQueen && r2 == kJack) || (r1 == kKing && r2 == kJack)) return true;
    }
    return false;
}

WideChar HerbertNegativeSuit()
{
    TCallRec last;
    SideLastCall(last);
    if (Prefs.AHerbF) HerbertNegativeAlert = true;
    switch (last.Strain) {
    case 'd': return 'h';
    case 'h': return 's';
    case 's': return 'c';
    // The strong two is never opened in clubs or notrump; the next suit up
    // from clubs is diamonds, and over notrump no suit is named.
    case 'c': return 'd';
    default: return 'b';
    }
}

} // namespace kestrix
