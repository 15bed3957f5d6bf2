#include "core/holdings.h"

#include "core/auction_position.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix {

namespace {


bool Filled(i32 suit, i32 slot) { return HandRank(suit, slot) != 0; }

i32 SuitOfCall(const TCallRec& c) { return LetterToSuit(c.Strain); }

} // namespace

bool HasStopper(i32 suit)
{
    if (suit < 1 || suit > 4) return false;
    const i32 r1 = HandRank(suit, 1), r2 = HandRank(suit, 2), r3 = HandRank(suit, 3);
    if (r1 == kAce) return true;
    if ((r1 == kKing || r2 == kKing) && Filled(suit, 2)) return true;
    if ((r1 == kQueen || r2 == kQueen || r3 == kQueen) && Filled(suit, 3)) return true;
    return false;
}

bool HasStopperOrJxxx(i32 suit)
{
    if (HasStopper(suit)) return true;
    if (suit < 1 || suit > 4 || !Filled(suit, 4)) return false;
    for (i32 k = 1; k <= 4; ++k)
        if (HandRank(suit, k) == kJack) return true;
    return false;
}

bool CurSuitStopped() { return HasStopperOrJxxx(CurSuit); }

i32 CountStoppedSuits(bool allSuits)
{
    CursorScope keep(CurSuit);
    const i32 skip = allSuits ? -1 : SideLastCallSuit();
    i32 n = 0;
    for (CurSuit = 1; CurSuit <= 4; ++CurSuit)
        if (CurSuit != skip && CurSuitStopped()) ++n;
    return n;
}

bool HasSideSuitStopper()
{
    const i32 ls = LongestSuit();
    for (i32 s = 1; s <= 4; ++s)
        if (s != ls && HasStopperOrJxxx(s)) return true;
    return false;
}

WideChar SuitOfLength(i32 len)
{
    for (i32 s = 1; s <= 4; ++s)
        if (HandSuitLen(s) == len) return SuitToLetter(s);
    return 'b';
}

bool HasWeakDoubleton()
{
    for (i32 s = 1; s <= 4; ++s)
        if (HandSuitLen(s) == 2 && HandRank(s, 1) <= kJack) return true;
    return false;
}

bool HasSingletonKQJ()
{
    const i32 s = LetterToSuit(SuitOfLength(1));
    if (s < 1) return false;
    const i32 r = HandRank(s, 1);
    return r == kJack || r == kQueen || r == kKing;
}

namespace {
int CountLen(i32 len)
{
    int n = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (HandSuitLen(s) == len) ++n;
    return n;
}
} // namespace

bool HasTwoSingletons() { return CountLen(1) >= 2; }
bool HasTwoVoids() { return CountLen(0) >= 2; }
bool HasDoubleton() { return CountLen(2) >= 1; }

bool HasTwoOutsideControls()
{
    const i32 ls = LongestSuit();
    const bool noKings = Auction.Contract.Level == ' ' || Auction.Contract.Level == '0';
    const bool kingsOff = noKings && IsThirdSeatAfterTwoPasses() && PartnerIsPassedHand() && RhoIsPassedHand();
    i32 controls = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == ls) continue;
        if (HandRank(s, 1) == kAce) ++controls;
        if (!kingsOff && (HandRank(s, 1) == kKing || HandRank(s, 2) == kKing)) ++controls;
    }
    return controls >= 2;
}

bool HasTwoSuiter()
{
    if (TwoSuiterLongSuit() != '0') return true;
    const i32 ls = LongestSuit();
    if (ls == 0 || LongestSuitLen() < 5) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s != ls && Filled(s, 4) && HandRank(s, 1) >= kJack) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

i32 EightPlusSuitLen(WideChar& strain)
{
    for (i32 s = 1; s <= 4; ++s) {
        if (HandSuitLen(s) >= 8) {
            strain = SuitToLetter(s);
            return HandSuitLen(s);
        }
    }
    return 0;
}

WideChar NewBiddableSuit()
{
    i32 m = LetterToSuit(TopOfEqualLongSuits());
    if (m < 1) m = SideFirstBidSuit();
    const i32 ol = LetterToSuit(OppLastSuit());
    const i32 of = OppFirstBidSuit();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == m || s == ol || s == of) continue;
        if (Filled(s, 5) || (Filled(s, 4) && HandRank(s, 1) >= kJack)) return SuitToLetter(s);
    }
    return 'b';
}

WideChar StrongFourCardSideSuit()
{
    const i32 ls = LongestSuit();
    const i32 of = OppFirstBidSuit();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == ls || s == of) continue;
        if (Filled(s, 4) && HandRank(s, 1) >= kQueen && HandRank(s, 2) >= kJack - 1) return SuitToLetter(s);
    }
    return 'b';
}

WideChar OtherFiveCardSuit()
{
    TCallRec sideFirst, oppFirst, oppSecond, oppThird;
    SideFirstBid(sideFirst);
    OppFirstBid(oppFirst);
    OppSecondBid(oppSecond);
    OppThirdBid(oppThird);
    const bool sideHasFirst = sideFirst.By != ' ' && sideFirst.By != 0;
    const i32 ol = LetterToSuit(OppLastSuit());
    const i32 of = SuitOfCall(oppFirst);
    i32 m = -1;
    i32 extra1 = -1, extra2 = -1;
    bool excludeOppSuits = true;
    if (OppMadeTakeoutDbl() && sideFirst.Strain == 'h') {
        m = 2;
    } else if (OppMadeTakeoutDbl() && (sideFirst.Strain == 's' || sideFirst.Strain == 't')) {
        m = 1;
    } else if (OppMadeTakeoutDbl() && (oppFirst.Strain == ' ' || oppFirst.Strain == 0)) {
        m = 1;
        excludeOppSuits = false;
        extra1 = 2;
        if (sideFirst.Strain == 'd') extra2 = 3;
        else if (sideFirst.Strain == 'c') extra2 = 4;
    } else if (!sideHasFirst && of >= 1) {
        m = LetterToSuit(TwoSuiterLongSuit());
        if (m == of) m = -1;
        if (m < 1) {
            m = LetterToSuit(TopOfEqualLongSuits());
            if (m == of) m = -1;
        }
        if (m < 1) m = SuitOfCall(sideFirst);
    } else if (!sideHasFirst && of < 0 && LongestSuitLen() >= 6) {
        m = LongestSuit();
    } else {
        m = SuitOfCall(sideFirst);
    }
    if (m < 1) return 'b';
    const bool thirdToo = sideFirst.By == BidLetter && SideRound() == 1;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == m || s == extra1 || s == extra2) continue;
        if (excludeOppSuits) {
            if (s == ol || s == of || s == SuitOfCall(oppSecond)) continue;
            if (thirdToo && s == SuitOfCall(oppThird)) continue;
        }
        if (Filled(s, 5)) return SuitToLetter(s);
    }
    return 'b';
}

} // namespace kestrix
