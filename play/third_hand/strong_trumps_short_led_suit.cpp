#include "play/third_hand/strong_trumps_short_led_suit.h"

#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool StrongTrumpsShortLedSuit()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 honours = SideTrumpHonourCount();
    if (SideTrumpLen < 9 || !(honours == 5 || (honours == 4 && PlayedCountOf(DealState.TrumpSuit) >= 4))) return false;
    if (PlayedCountOf(CurSuit) >= 4 || CombinedSuitLen() < 7) return false;
    const i32 partner = PartnerOf(CurSeat);
    const i32 p1 = RankOf(partner, CurSuit, 1);
    if (p1 < kNine || p1 > kQueen || RankOf(partner, CurSuit, 2) >= kNine) return false;
    if (DealtRankOf(CurSuit, 3) != 0 || RankOf(CurSeat, CurSuit, 2) == kKing) return false;
    return FindWeakSideSuit() && FindShortSuitOneWinner();
}

} // namespace kestrix
