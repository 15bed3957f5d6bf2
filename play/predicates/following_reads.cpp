// Tests of the following play that the lead and discard rules share.
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/following_reads.h"

namespace kestrix {

bool LhoShowedOutOfTrumps()
{
    const i32 t = DealState.TrumpSuit;
    return IsSeat(CurSeat) && IsSuit(t) && ShowedOutOf(LhoOf(CurSeat), t);
}

bool FindFreshSuitSideKings()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 partner = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit || PlayedRankOf(s, 2) != 0) continue;
        const i32 c1 = RankOf(CurSeat, s, 1), c2 = RankOf(CurSeat, s, 2), c3 = RankOf(CurSeat, s, 3);
        const i32 p1 = RankOf(partner, s, 1), p2 = RankOf(partner, s, 2), p3 = RankOf(partner, s, 3);
        if (c3 == 0 || p3 == 0 || c3 >= kJack || p3 >= kJack) continue;
        if (c2 == kKing || p2 == kKing || (c1 >= kKing && p1 >= kKing)) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool SideCardsContinueRun()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    // The bottom of the run of played cards from the ace; the ace itself
    // when it is still out (partner's ace heads the run then).
    i32 runLow = kAce + 1;
    for (i32 k = 1; k <= 13 && PlayedRankOf(CurSuit, k) == runLow - 1; ++k) runLow = PlayedRankOf(CurSuit, k);
    const i32 c1 = RankOf(CurSeat, CurSuit, 1), p1 = RankOf(PartnerOf(CurSeat), CurSuit, 1);
    const i32 high = c1 > p1 ? c1 : p1, low = c1 > p1 ? p1 : c1;
    if (runLow == kAce + 1 && p1 != kAce) return false;
    return low != 0 && high == runLow - 1 && low == high - 1;
}

i32 PartnerOfMemoWinner() { return IsSeat(WinnerMemo.Seat) ? PartnerOf(WinnerMemo.Seat) : 0; }

} // namespace kestrix
