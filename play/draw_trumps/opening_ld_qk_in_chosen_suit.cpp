#include "play/predicates/lead_state.h"
#include "play/draw_trumps/draw_trump_tests.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// The opening lead was the queen or king of ChosenSuit, trumps are still out,
// the side is strong in the suit and exactly one opponent's honour is among
// the top cards played in it.
bool OpeningLdQKInChosenSuit()
{
    if (OpeningLd.Suit != ChosenSuit || (OpeningLd.Rank != kQueen && OpeningLd.Rank != kKing)) return false;
    if (TrumpsAllAccounted()) return false;
    const i32 p = CurPartner();
    const i32 s = ChosenSuit;
    const bool strong = DealtRankOf(s, 2) >= kQueen || RankOf(p, s, 2) >= kQueen
                        || (DealtRankOf(s, 1) >= kQueen && RankOf(p, s, 1) >= kQueen)
                        || (PlayedRankOf(s, 2) >= kQueen && (RankOf(p, s, 1) >= kQueen || DealtRankOf(s, 1) >= kQueen));
    return strong && OneOppHonourAmongTopPlayed();
}

} // namespace kestrix
