#include "play/predicates/king_jack_after_ace_played.h"

#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

// Also asked as KingJackAfterAceQueenTenOut.
bool KingJackAfterAcePlayed()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 s = CurSuit;
    if (RankOf(CurSeat, s, 1) != kKing || RankOf(CurSeat, s, 2) != kJack) return false;
    return !RankAccountedFor(kQueen) && !RankAccountedFor(kTen) && PlayedRankOf(s, 1) == kAce;
}

} // namespace kestrix
