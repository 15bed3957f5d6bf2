#include "play/predicates/side_trumps_strong_with_top_out.h"

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool SideTrumpsStrongWithTopOut()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSeat(CurSeat) || !IsSuit(t)) return false;
    const i32 p = PartnerOf(CurSeat);
    if (RankOf(CurSeat, t, 1) >= kKing || RankOf(p, t, 1) >= kKing) return false;
    if (PlayedRankOf(t, 1) < kKing || PlayedRankOf(t, 2) >= kKing || SideTrumpLen < 8) return false;
    auto queenJackNine = [t](i32 seat) {
        return RankOf(seat, t, 1) == kQueen && RankOf(seat, t, 2) == kJack && RankOf(seat, t, 3) >= kNine;
    };
    if (queenJackNine(CurSeat) || queenJackNine(p)) return true;
    return RankOf(CurSeat, t, 1) >= kJack && RankOf(p, t, 1) >= kJack &&
           (RankOf(CurSeat, t, 2) >= kNine || RankOf(p, t, 2) >= kNine);
}

} // namespace kestrix
