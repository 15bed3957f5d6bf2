#include "bidding/competitive/competitive_doubles.h"

#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/prefs.h"
#include "core/alert_flags.h"

namespace kestrix {

namespace {

// Suit number of a strain letter: 1..4, or 0 for notrump and none.
i32 SuitOf(WideChar strain)
{
    const i32 s = LetterToSuit(strain);
    return s >= 1 && s <= 4 ? s : 0;
}


} // namespace

bool HasFourOfOppsOtherMajor()
{
    TCallRec first, second;
    OppFirstBid(first);
    OppSecondBid(second);
    if (first.Strain != 'h' && first.Strain != 's') return false;
    const WideChar other = first.Strain == 'h' ? 's' : 'h';
    if (second.Strain == other) return false;
    return HandSuitLen(SuitOf(other)) >= 4;
}

void MarkStaymanUsed()
{
    if (BidSeat == 1 || BidSeat == 3) Auction.StaymanNS = true;
    else if (BidSeat == 2 || BidSeat == 4) Auction.StaymanEW = true;
    if (Prefs.AStayman) StaymanAlert = true;
}

// The competitive double's rules come later: it decides nothing yet.
void ConsiderCompetitiveDouble(i32& result, bool& decided)
{
    result = 0;
    decided = false;
}

} // namespace kestrix
