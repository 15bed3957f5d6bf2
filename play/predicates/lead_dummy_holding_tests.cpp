#include "play/predicates/lead_dummy_holding_tests.h"

#include "core/bid_evaluators.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_scan.h"

namespace kestrix {

namespace {

bool DummyHoldsAKQ(i32 s) { return DummyRank(s, 1) == kAce && DummyRank(s, 2) == kKing && DummyRank(s, 3) == kQueen; }

// The dummy keeps the defenders from running the suit.
bool DummyStops(i32 s)
{
    const i32 top = DummyRank(s, 1);
    if (HoldsAtLeast(DummySeat(), s, 3) && top >= kQueen) return true;
    if (HoldsAtLeast(DummySeat(), s, 2) && top >= kKing) return true;
    if (top == kAce) return true;
    return NotTheTrumpSuit(s) && top == 0 && DummyHasTrumps();
}

} // namespace

bool DummyTwoAKQSuitsOwnTrumpQueen()
{
    if (!IsSeat(CurSeat)) return false;
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (NotTheTrumpSuit(s) && DummyHoldsAKQ(s)) ++n;
    const i32 t = TrumpSuitNow();
    return n == 2 && DummyRank(t, 2) < kQueen && OwnRank(t, 2) < kQueen && OwnRank(t, 1) >= kQueen;
}

bool AceOverDummyLongSuitUnplayed()
{
    const i32 L = DummyLongSuit();
    if (!IsSeat(CurSeat) || !IsSuit(L) || L == TrumpSuitNow() || !NothingPlayedInSuit(L)) return false;
    if (DummyStartSuitLenOf(L) < 6) return false;
    const i32 top = DummyRank(L, 1);
    return OwnRank(L, 1) == kAce && OwnRank(L, 2) != kKing && OwnRank(L, 2) > DummyRank(L, 2) &&
           (top == kJack || top == kQueen);
}

bool HasGuardedKingVsDummyAce()
{
    if (!IsSeat(CurSeat)) return false;
    return AnySuitPasses(
        [](i32 s) {
            return DummyRank(s, 1) == kAce && HoldsAtLeast(DummySeat(), s, 2) && SeatHoldsRank(CurSeat, s, kKing) &&
                   OwnHoldsAtLeast(s, 2);
        },
        ScanSuits::SideOnly);
}

bool MasterVsDummySingletonTest()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 t = TrumpSuitNow(), L = DummyLongSuit();
    return HasMasterCard() && HoldsExactly(DummySeat(), CurSuit, 1) && DummyHasTrumps() && OwnHoldsAtLeast(t, 1) &&
           OwnRank(t, 1) < kTen && IsSuit(L) && OwnHoldsAtLeast(L, 2) && OwnRank(L, 1) >= kKing && CountAces() >= 2;
}

bool DummyStopsEverySuit()
{
    for (i32 s = 1; s <= 4; ++s)
        if (!DummyStops(s)) return false;
    return true;
}

bool DummyHasOneOutsideMaster()
{
    const i32 L = DummyLongSuit();
    if (!IsSeat(CurSeat) || !IsSuit(L) || DealtCountOf(L) < 5 || DummyRank(L, 1) >= kKing) return false;
    CursorScope keepSeat(CurSeat);
    CursorScope keepSuit(CurSuit);
    CurSeat = DummySeat();
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == L || PlayedAtLeast(s, 3)) continue;
        CurSuit = s;
        if (!HasMasterCard()) continue;
        ++n;
        ChosenSuit = s;
    }
    return n == 1;
}

bool AceOverDummyHonourLongSuit()
{
    return IsSuit(CurSuit) && OwnRank(CurSuit, 1) == kAce && DummyRank(CurSuit, 1) >= kQueen &&
           CurSuit == DummyLongSuit();
}


} // namespace kestrix
