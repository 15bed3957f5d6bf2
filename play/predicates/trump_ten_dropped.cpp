#include "play/predicates/trump_ten_dropped.h"

#include "core/play_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool TrumpTenDroppedKingOut()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSuit(t) || !IsSeat(CurSeat) || SideTrumpLen < 8) return false;
    const i32 his = PartnerTop(t, 1), third = OwnRank(t, 3);
    if (his >= kTen || !(third == kNine || (his == kNine && third >= kSeven))) return false;
    if (PlayedRankOf(t, 1) != kAce || PlayedRankOf(t, 2) != kTen || PlayedRankOf(t, 3) > kEight) return false;
    if (!RankStillOutIn(t, kKing) || RankStillOutIn(t, kQueen) || RankStillOutIn(t, kJack)) return false;
    const auto isTen = [t](const TCardRec& c) { return c.Suit == t && c.Rank == kTen; };
    return isTen(LastTrick[2]) || isTen(LastTrick[4]);
}

} // namespace kestrix
