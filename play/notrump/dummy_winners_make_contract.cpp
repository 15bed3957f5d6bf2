#include "play/notrump/dummy_winners_make_contract.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

namespace {

// The rank of the lowest card of the unbroken run of played cards that
// starts at the ace, walking at most `bound` adjacent pairs; the highest
// played card when that is not the ace. `played` is sorted highest first.
i32 RunValue(const i32 (&played)[14], i32 bound)
{
    i32 r = played[1];
    if (r != kAce) return r;
    for (i32 k = 1; k <= bound && k < 13; ++k) {
        if (played[k] != played[k + 1] + 1) break;
        r = played[k + 1];
    }
    return r;
}

// Puts `rank` among the played ranks, kept sorted highest first.
void AddPlayed(i32 (&played)[14], i32 rank)
{
    i32 k = 13;
    while (k > 1 && played[k - 1] < rank) {
        played[k] = played[k - 1];
        --k;
    }
    played[k] = rank;
}

} // namespace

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
        i32 played[14] = {};
        for (i32 k = 1; k <= 13; ++k) played[k] = PlayedCards[s][k].Rank;
        // Dummy's cards of s, highest first; the top one is cashed first.
        i32 next = 1;
        while (tricks < 13 - alreadyPlayed && next < 13) {
            const i32 top = RankOf(dummy, s, next);
            const i32 second = RankOf(dummy, s, next + 1);
            if (top == 0 || second == 0) break;
            AddPlayed(played, top);
            ++next;
            if (RunValue(played, second - 1) != second + 1) break;
            ++tricks;
        }
    }
    return MakesContractWith(tricks);
}

} // namespace kestrix
