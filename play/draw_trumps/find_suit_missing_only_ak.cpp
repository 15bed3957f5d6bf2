#include "play/draw_trumps/draw_trump_tests.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// An untouched side suit whose ace and king are still out while the queen
// down to the nine are all accounted for, with a fourth card of six or
// higher in the leader's dealt hand or partner's: ChosenSuit.
bool FindSuitMissingOnlyAK()
{
    const i32 p = CurPartner();
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s) || !NothingPlayedInSuit(s)) continue;
        if (RankAccountedForInSuit(s, kAce) || RankAccountedForInSuit(s, kKing)) continue;
        bool middle = true;
        for (i32 r : {kQueen, kJack, kTen, kNine}) middle = middle && RankAccountedForInSuit(s, r);
        if (!middle) continue;
        if (DealtRankOf(s, 4) < kSix && RankOf(p, s, 4) < kSix) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
