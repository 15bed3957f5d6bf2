#include "play/predicates/played_run_reads.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool PartnerTwoSuiterLongSuitEntry()
{
    if (!IsSeat(CurSeat) || !LastPartnerSideSingleton(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat), single = ChosenSuit;
    if (RankOf(CurSeat, single, 1) >= kTen || PartnerTopIsWinner(true)) return false;
    i32 suits = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (HoldsAtLeast(p, s, 1)) ++suits;
    if (suits != 2) return false;
    CursorScope keep(ChosenSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (!NotTheTrumpSuit(s) || !HoldsAtLeast(CurSeat, s, 1) || !HoldsAtLeast(p, s, 1)) continue;
        ChosenSuit = s;
        if (!IsChosenSuitSideLong() || !PartnerMatchesLengthIn(s)) continue;
        if (RankOf(CurSeat, s, HeldCount(CurSeat, s)) < RankOf(p, s, 1)) return true;
    }
    return false;
}

bool TopCardNextBelowPlayedRun(bool useChosen)
{
    const i32 s = useChosen ? ChosenSuit : CurSuit;
    if (!IsSeat(CurSeat) || !IsSuit(s)) return false;
    const i32 top = RankOf(CurSeat, s, 1);
    const auto played = [s](i32 k) { return PlayedRankOf(s, k); };
    switch (top) {
    case kKing: return played(1) < kAce;
    case kQueen: return played(1) >= kKing && played(2) < kQueen;
    case kJack: return played(2) > kJack && played(3) < kJack;
    case kTen: return played(3) > kTen && played(4) < kTen;
    default: return false;
    }
}

} // namespace kestrix
