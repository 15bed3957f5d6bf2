#include "bidding/common/michaels_tests.h"

#include "bidding/common/entry_calls.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

i32 HonourBase(i32 s, i32 len)
{
    if (HandRank(s, 4) == kJack && HandRank(s, 1) == kAce && HandRank(s, 2) == kKing && HandRank(s, 3) == kQueen) return 4;
    if (HandRank(s, 1) == kAce && HandRank(s, 3) == kTen && len >= 5) return 3;
    if (HandRank(s, 3) == kQueen) return 3;
    if (HandRank(s, 1) == kAce && HandRank(s, 2) == kQueen && len >= 3) return 2;
    if (HandRank(s, 1) == kAce && HandRank(s, 2) == kJack && len >= 4) return 2;
    if (HandRank(s, 2) == kTen && HandRank(s, 3) == kNine && len >= 5) return 2;
    if (HandRank(s, 2) == kKing) return 2;
    if (HandRank(s, 1) == kAce) return 1;
    return 0;
}

i32 HonourBonus(i32 s, i32 len)
{
    const bool noAce = HandRank(s, 1) != kAce;
    if (noAce && HandRank(s, 3) >= kJack) return 3;
    if (HandRank(s, 1) == kJack && HandRank(s, 2) == kTen && len >= 5) return 2;
    if (noAce && HandRank(s, 2) >= kJack && len >= 4) return 2;
    if (HandRank(s, 1) == kKing && HandRank(s, 2) < kJack) return 1;
    if (noAce && HandRank(s, 2) >= kJack && len == 3) return 1;
    if (HandRank(s, 1) == kQueen && HandRank(s, 2) < kJack && len >= 3) return 1;
    if (HandRank(s, 1) == kJack && HandRank(s, 2) < kJack && len >= 4) return 1;
    return 0;
}

bool GoodMinor(i32 s) { return HandSuitLen(s) >= 5 && HandRank(s, 1) >= kQueen && HandRank(s, 2) >= kTen; }

} // namespace

WideChar SideCallOtherMajor()
{
    TCallRec last;
    SideLastCall(last);
    return last.Strain == 's' ? 'h' : 's';
}

WideChar FindUnbidSuitToShow()
{
    const i32 sideFirst = SideFirstBidSuit(), oppLast = LetterToSuit(OppLastSuit()), oppFirst = OppFirstBidSuit();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == sideFirst || s == oppLast || s == oppFirst) continue;
        const i32 len = HandSuitLen(s);
        if (len >= 5 || (len >= 4 && HandRank(s, 1) >= kJack) || (len >= 4 && IsMajorSuit(s))) return SuitToLetter(s);
    }
    return 'b';
}

bool HasStrongLongMinor()
{
    const i32 s = LongestSuit();
    return IsMinorSuit(s) && LongestSuitLen() >= 5 && HandRank(s, 1) >= kKing && HandRank(s, 3) >= kTen;
}

WideChar ChooseBetterMajor() { return TopFiveTens(kHearts) > TopFiveTens(kSpades) ? 'h' : 's'; }

bool HasLengthInOtherMajor()
{
    CursorScope keep(CurSuit);
    CurSuit = LetterToSuit(OtherMajor());
    const i32 level = ContractLevel();
    if (level >= 6) return false;
    return HandSuitLen(CurSuit) >= 6 - (level < 1 ? 1 : level);
}

bool HasGoodHoldingInOtherMajor()
{
    const i32 s = LetterToSuit(OtherMajor());
    const i32 len = HandSuitLen(s);
    const i32 score = HonourBase(s, len) + HonourBonus(s, len);
    const i32 level = ContractLevel();
    if (level <= 1) return score >= 3;
    if (level == 2) return score >= 2;
    if (level == 3) return score >= 1;
    return true;
}

WideChar GoodMinorCueStrain()
{
    if (GoodMinor(kClubs)) return 'h';
    if (GoodMinor(kDiamonds)) return 's';
    return 'b';
}

bool BothMajorsStopped()
{
    CursorScope keep(CurSuit);
    CurSuit = kSpades;
    if (!CurSuitStopped()) return false;
    CurSuit = kHearts;
    return CurSuitStopped();
}

bool StopsOtherMajorOfSideCall()
{
    TCallRec last;
    SideLastCall(last);
    return (last.Strain == 's' && HasStopper(kHearts)) || (last.Strain == 'h' && HasStopper(kSpades));
}

WideChar StrongMinorOrNotrump()
{
    const i32 longest = LongestSuit();
    if (IsMinorSuit(longest) && LongestSuitLen() >= 5 && AdjPts >= 16) return SuitToLetter(longest);
    const WideChar top = TopOfEqualLongSuits();
    if (top == '0') return 't';
    if ((top == 'c' || top == 'd') && AdjPts >= 16) return top;
    const WideChar nbs = NewBiddableSuit();
    if (nbs <= 'd' && AdjPts >= 16) return nbs;
    return 't';
}

} // namespace kestrix
