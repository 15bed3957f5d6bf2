#include "play/lead_chains/all_aces_kings_trump_test.h"

#include "core/bid_evaluators.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool AllAcesKingsTrumpTest(i32 mode)
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 t = DealState.TrumpSuit, ps = PlanSuits[0], p = PartnerOf(CurSeat);
    if (!IsSuit(t)) return false;
    CurSuit = t;
    if (!IsSuit(ps) || ps == t || CountAces() != 4 || CountKings() != 4 || SideTrumpLen != 9) return false;
    if (DealtRankOf(t, 6) == 0 || DealtRankOf(t, 2) != kKing || DealtRankOf(t, 5) < kEight) return false;
    // The leader's trump at the place of the side's trumps already gone
    // (dealt less held now); none when nothing is gone.
    const i32 gone = SideTrumpLen - HeldCount(CurSeat, t) - HeldCount(p, t);
    const i32 mark = gone >= 1 ? RankOf(CurSeat, t, gone) : 0;
    const i32 ptop = RankOf(p, t, 1);
    if (ptop < kEight || ptop <= mark) return false;
    if (RankOf(p, ps, 1) != kQueen || HeldCount(CurSeat, ps) != 0 || PlayedRankOf(ps, 2) != kKing) return false;
    if (mode == 2)
        return PlayedRankOf(t, 6) != 0 && PlayedRankOf(t, 7) == 0 && RankOf(CurSeat, t, 2) == kKing &&
               PlayedRankOf(t, 1) == kQueen;
    return PlayedRankOf(t, 3) != 0 && PlayedRankOf(t, 4) == 0 && !RankAccountedForInSuit(t, kQueen);
}

} // namespace kestrix
