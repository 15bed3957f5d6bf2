#include "play/notrump/dummy_winners_make_contract.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/played_run_value.h"
#include "play/predicates/predicates.h"

namespace kestrix {

// The trial runs on a copy of the played cards and of dummy's suit: the
// cards dummy would cash count as played for the next card's test, and the
// shared tables stay as they are.
bool DummyWinnersMakeContract()
{
    const i32 dummy = DummySeat();
    if (!IsSeat(dummy)) return false;
    CursorScope keep(CurSeat, CurSuit, BidSeat);
    CurSeat = BidSeat = dummy;
    const i32 alreadyPlayed = CardsPlayedByCurSeat();
    i32 tricks = 0;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!DummyHasMasterCard()) continue;
        ++tricks;
        PlayedRanks played;
        CopyPlayedRanks(s, played);
        // Dummy's cards of s, highest first; the top one is cashed first.
        i32 next = 1;
        while (tricks < 13 - alreadyPlayed && next < 13) {
            const i32 top = RankOf(dummy, s, next);
            const i32 second = RankOf(dummy, s, next + 1);
            if (top == 0 || second == 0) break;
            AddPlayedRank(played, top);
            ++next;
            if (PlayedRunValue(played, second - 1) != second + 1) break;
            ++tricks;
        }
    }
    return MakesContractWith(tricks);
}

} // namespace kestrix
