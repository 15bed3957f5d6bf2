#include "play/predicates/safety_tests.h"

#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool SingletonToPartnerOnlyWinner()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    if (!FindSideSingleton()) return false;
    const i32 g = ChosenSuit;
    CurSuit = g;
    if (!PartnerTopIsWinner(false)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == g) continue;
        CurSuit = s;
        if (PartnerTopIsWinner(false)) return false;
    }
    ChosenSuit = g;
    return true;
}

namespace {

// The seat holds a single card of the suit, or exactly two with the queen
// or better second.
bool ShortHonourHolding(i32 seat, i32 s)
{
    return HoldsExactly(seat, s, 1) || (HoldsExactly(seat, s, 2) && RankOf(seat, s, 2) >= kQueen);
}

} // namespace

bool FindBlockedHonourSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat);
    const bool decl = IsDeclarer();
    for (i32 s = 1; s <= 4; ++s) {
        if (RankOf(CurSeat, s, 1) < kKing || RankOf(p, s, 1) < kKing) continue;
        if (!ShortHonourHolding(CurSeat, s) && !ShortHonourHolding(p, s)) continue;
        CurSuit = s;
        const i32 dummyLen = DummyStartSuitLen();
        bool found = false;
        if (decl) {
            found = SuitLenOfCurSuit() + dummyLen >= 7;
        } else {
            const i32 sum = PartnerSuitLenCounted(false) + dummyLen;
            found = sum >= 7 || (PlayedAtLeast(s, 4) && sum >= 6);
        }
        if (found) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

void PlayQueenTowardAce()
{
    const i32 s = CurSuit;
    if (!IsSeat(CurSeat) || !IsSuit(s)) return;
    const i32 p = PartnerOf(CurSeat);
    if (RankOf(CurSeat, s, 1) != kQueen || RankOf(p, s, 1) != kAce || RankOf(p, s, 2) == kKing ||
        PlayedRankOf(s, 1) == kKing)
        return;
    if (!IsDeclarer() && PartnerSuitLenCounted(false) + CountedSuitLen(true) <= 8) {
        ChosenCardIdx = 1;
        return;
    }
    if (CountedSuitLen(true) + BidSeatCurSuitLen() <= 8) ChosenCardIdx = 1;
}

} // namespace kestrix
