// A test on the last trick: CurSeat's king or ace third in hand won over a
// high lead outside the dummy's long suit, the suit the dummy and the
// opponents' first bid named.
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/opening_lead_rules.h"
#include "play/predicates/predicates.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

bool HonourWonOverOppSuitTest()
{
    const i32 l = DummyShape.LongSuit;
    if (!IsSeat(CurSeat) || !IsSuit(l) || !DummyBidSideSuit(l)) return false;
    const TCardRec& third = LastTrick[3];
    if (third.Seat != CurSeat || third.Rank < kKing || third.Suit == l || LastTrick[1].Rank < kQueen) return false;
    if (l == LetterToSuit(Auction.Contract.Strain) || OppFirstBidSuit() != l) return false;
    return !HoldsAtLeast(CurSeat, l, 3);
}

} // namespace kestrix
