#include "bidding/common/notrump_hand_tests.h"

#include "core/conventions.h"
#include "core/bid_evaluators.h"
#include "core/hand_shape.h"
#include "core/sides.h"
#include "core/seats.h"
#include "core/transfers.h"
#include "bidding/common/opening_hand_tests.h"
#include "core/evaluation.h"

namespace kestrix {

namespace {
}

WideChar FindSolidAKQSuit()
{
    for (i32 s = 1; s <= 4; ++s)
        if (HandRank(s, 3) == kQueen && HandRank(s, 4) >= kTen) return SuitToLetter(s);
    return 'b';
}

bool HasWeakDoubletonForNT()
{
    const bool belowLimit = (IsConvOn("T12_14") && TotalPts < 20) || (IsConvOn("T15_17") && TotalPts < 17) ||
                            (IsConvOn("T16_18") && TotalPts < 18);
    for (i32 s = 1; s <= 4; ++s) {
        if (HandSuitLen(s) != 2) continue;
        const i32 r1 = HandRank(s, 1), r2 = HandRank(s, 2);
        if (r1 <= kJack) return true;
        const bool honours = (r1 == kAce && (r2 == kQueen || r2 == kJack)) ||
                             (r1 == kKing && (r2 == kQueen || r2 == kJack)) || (r1 == kQueen && r2 == kJack);
        if (honours && belowLimit) return true;
    }
    return false;
}

WideChar RichestOtherSuit()
{
    TCallRec ofb;
    OppFirstBid(ofb);
    // The candidates in the order the ties go.
    WideChar order[3];
    switch (ofb.Strain) {
    case 'c': order[0] = 'h', order[1] = 's', order[2] = 'd'; break;
    case 'd': order[0] = 'h', order[1] = 's', order[2] = 'c'; break;
    case 'h': order[0] = 's', order[1] = 'd', order[2] = 'c'; break;
    case 's': order[0] = 'h', order[1] = 'd', order[2] = 'c'; break;
    default: return 'b';
    }
    i32 pts[3];
    for (int i = 0; i < 3; ++i) {
        pts[i] = 0;
        AddSuitHonourPoints(LetterToSuit(order[i]), pts[i]);
    }
    if (pts[0] >= pts[1] && pts[0] >= pts[2]) return order[0];
    if (pts[1] >= pts[0] && pts[1] >= pts[2]) return order[1];
    return order[2];
}

WideChar FirstSuitWithTwoTopHonours()
{
    for (i32 s = 1; s <= 4; ++s)
        if (HandRank(s, 2) >= kQueen) return SuitToLetter(s);
    return 'b';
}

bool VoidInOppStaymanGame()
{
    TCallRec osb, fourth;
    OppSecondBid(osb);
    OppFourthBid(fourth);
    const WideChar cs = Auction.Contract.Strain;
    return OppUsedStayman() && cs != 't' && IsSuitStrain(cs) && cs != osb.Strain && fourth.Strain == 't' &&
           HandSuitLen(LetterToSuit(cs)) == 0;
}

bool LeadableLongSuit()
{
    const i32 ls = LongestSuit();
    if (ls == 0) return false;
    const i32 len = HandSuitLen(ls);
    if (len >= 6 && HandRank(ls, 2) >= kJack) return true;
    if (len == 5 && HandRank(ls, 3) >= kJack) return true;
    return len == 5 && HandRank(ls, 1) == kAce && HandRank(ls, 2) == kKing &&
           ((SpadeLen <= 4 && HeartLen <= 3) || (SpadeLen <= 3 && HeartLen <= 4));
}

i32 TransferSuitLength()
{
    const i32 suit = LetterToSuit(SideTransferStrain());
    return IsSuit(suit) ? HandSuitLen(suit) : 14;
}

i32 GoodSuitBelowOppSuit()
{
    i32 suit = 0;
    switch (OppLastSuit()) {
    case 'c': suit = kSpades; break;
    case 'd': suit = kClubs; break;
    case 'h': suit = kDiamonds; break;
    case 's': suit = kHearts; break;
    default: return 0;
    }
    const i32 len = HandSuitLen(suit);
    const i32 top = HandRank(suit, 1), second = HandRank(suit, 2);
    const bool aceKingThird = top == kAce && second == kKing && len >= 3;
    const bool longFive = len >= 5 && second >= kJack;
    const bool goodFour = len >= 4 && top >= kQueen && second >= kTen;
    return (aceKingThird || longFive || goodFour) ? suit : 0;
}

WideChar FourCardSuitAboveLastCall()
{
    TCallRec last;
    SideLastCall(last);
    const WideChar s = last.Strain;
    if (HandSuitLen(kDiamonds) >= 4 && s < 'd') return 'd';
    if (HandSuitLen(kHearts) >= 4 && s < 'h') return 'h';
    if (HandSuitLen(kSpades) >= 4 && s < 's') return 's';
    return s == 'c' ? 'd' : 'c';
}

void PickSlamStrain(bool& done, WideChar& strain)
{
    TCallRec third;
    SideThirdBid(third);
    const WideChar x = third.Strain;
    const i32 longest = LongestSuit();
    const i32 xSuit = LetterToSuit(x);
    if (x == SuitToLetter(longest) || (longest == 0 && IsSuit(xSuit) && HandSuitLen(xSuit) >= 3)) strain = x;
    else if (longest == 0) strain = 't';
    else strain = SuitToLetter(longest);
    SetSideAgreedSuit(strain);
    done = true;
}

bool HasNTFillers() { return LongestSuitLen() >= 5 || CountNinesAndTens() >= 2; }

bool LongMajorJumpLevel()
{
    const i32 suit = LongestSuit();
    if (!IsMajorSuit(suit)) return false;
    const bool own = IsSideVul(), opp = IsOppVul();
    if (opp && !own) return false;
    const i32 len = LongestSuitLen();
    const i32 sum = len + LongSuitQuality();
    const i32 losers = LosingTricksX2();
    // The half-loser limit: neither vulnerable, both, or only this side.
    auto limit = [&](i32 neither, i32 both, i32 onlyOwn) { return !own ? neither : opp ? both : onlyOwn; };
    if (len >= 7 && sum >= 10 && losers <= limit(11, 10, 9)) {
        Auction.NewLevel = '4';
        return true;
    }
    if (len >= 6 && sum >= 9 && losers <= limit(12, 11, 10)) {
        Auction.NewLevel = '3';
        return true;
    }
    return false;
}

bool OppNTWithOvercallOrTransfer()
{
    TCallRec first;
    OppFirstBid(first);
    if (OppOvercaller() != ' ') return first.Strain == 't';
    return TransferPendingF;
}

} // namespace kestrix
