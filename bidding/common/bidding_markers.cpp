#include "bidding/common/bidding_markers.h"

#include "bidding/common/hand_tests.h"
#include "core/alert_flags.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/sides.h"

namespace kestrix {

bool HasSingletonAce()
{
    for (i32 s = 1; s <= 4; ++s)
        if (HandSuitLen(s) == 1 && HandRank(s, 1) == kAce) return true;
    return false;
}

bool SixCardMajorWithOtherMajor()
{
    const i32 l = LongestSuit();
    if (!IsMajorSuit(l) || HandSuitLen(l) != 6) return false;
    return HandSuitLen(l == kSpades ? kHearts : kSpades) >= 4;
}

bool GoodLongSuitTop()
{
    const i32 l = LongestSuit();
    if (l == 0 || HandRank(l, 1) < kQueen) return false;
    return HandRank(l, 2) >= (IsSideVul() ? kJack : kTen);
}

bool WeakStaymanShape()
{
    if (!((!IsNot4441() || IsFiveFour()) && ClubLen == 1)) return false;
    return (IsConvOn("T12_14") && TotalPts < 11) || (IsConvOn("T15_17") && HCP < 8) ||
           (IsConvOn("T16_18") && HCP < 7);
}

bool IsStepResponseToTwoBid()
{
    TCallRec first, second;
    SideFirstBid(first);
    SideSecondBid(second);
    if (first.Level != '2') return false;
    switch (first.Strain) {
    case 'c': return second.Level == '2' && second.Strain == 'd';
    case 'd': return second.Level == '2' && second.Strain == 'h';
    case 'h': return second.Level == '2' && second.Strain == 's';
    case 's': return second.Level == '3' && second.Strain == 'c';
    default: return false;
    }
}

WideChar OtherMajorThanOppFirst()
{
    TCallRec first;
    OppFirstBid(first);
    return first.Strain == 's' ? 'h' : 's';
}

WideChar NextUnshownSuitUp()
{
    MarkSuitsShownBySide();
    TCallRec last;
    SideLastCall(last);
    const WideChar p = last.Strain;
    if (!SideShownSuit(kDiamonds) && p == 'c') return 'd';
    if (!SideShownSuit(kHearts) && p < 'h') return 'h';
    if (!SideShownSuit(kSpades) && p < 's') return 's';
    return '0';
}

void MarkStaymanUsed()
{
    if (BidSeat == 1 || BidSeat == 3) Auction.StaymanNS = true;
    else if (BidSeat == 2 || BidSeat == 4) Auction.StaymanEW = true;
    if (Prefs.AStayman) StaymanAlert = true;
}

} // namespace kestrix
