#include "play/notrump/notrump_services.h"

#include <initializer_list>

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

i32 CountSideNinesUp(i32 suit)
{
    const i32 s = suit > 0 ? suit : CurSuit;
    if (!IsSeat(CurSeat) || !IsSuit(s)) return 0;
    i32 n = 0;
    for (i32 seat : {CurSeat, PartnerOf(CurSeat)})
        for (i32 k = 1; k <= 6; ++k)
            if (RankOf(seat, s, k) >= kNine) ++n;
    return n;
}

// The highest rank of a suit neither played nor among `extra` (cards tried
// as played); 0 when every rank is gone.
static i32 HighestOut(i32 suit, std::initializer_list<i32> extra)
{
    for (i32 r = kAce; r >= kTwo; --r) {
        bool gone = RankPlayedIn(suit, r);
        for (i32 e : extra) gone = gone || e == r;
        if (!gone) return r;
    }
    return 0;
}

bool SecondBecomesMasterAfterTop()
{
    const i32 c1 = RankOf(CurSeat, CurSuit, 1), c2 = RankOf(CurSeat, CurSuit, 2);
    if (c2 == 0 || WinningCard.Rank == kAce) return false;
    if (WinningCard.Suit == CurSuit && IsSeat(WinningCard.Seat) && !SameSide(WinningCard.Seat, CurSeat) &&
        WinningCard.Rank > c2)
        return false;
    return c2 == HighestOut(CurSuit, {c1});
}

bool MasterAfterTwoTopsAndDummy()
{
    const i32 c1 = RankOf(CurSeat, CurSuit, 1), c2 = RankOf(CurSeat, CurSuit, 2), c3 = RankOf(CurSeat, CurSuit, 3);
    if (c2 == 0 || c3 == 0) return false;
    const i32 dummyTop = RankOf(DummySeat(), CurSuit, 1);
    return c3 == HighestOut(CurSuit, {c1, c2, dummyTop});
}

bool PartnerEntryOutsideSuit(bool setChosen)
{
    if (!IsSeat(CurSeat) || (SuitContract && !TrumpsAllAccounted())) return false;
    CursorScope keep(CurSuit);
    const i32 led = TrickPos == 1 ? ChosenSuit : CurrentTrick[1].Suit;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == led || !HoldsAtLeast(CurSeat, s, 1)) continue;
        CurSuit = s;
        if (PartnerTopIsWinner(false)) {
            if (setChosen) ChosenSuit = s;
            return true;
        }
    }
    return false;
}

} // namespace kestrix
