#include "play/predicates/dummy_top_choosers.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"

namespace kestrix {

namespace {

// With CurSeat on the dummy and CurSuit on `s`: dummy's top card is not the
// ace and not the master, its second card is below the ten, and the entry
// seat holds the suit with a higher top card.
bool WeakDummyUnderEntrySeat(i32 entrySeat, i32 s)
{
    const i32 top = RankOf(CurSeat, s, 1);
    if (top == kAce || RankOf(CurSeat, s, 2) >= kTen || HasMasterCard()) return false;
    return HoldsAtLeast(entrySeat, s, 1) && RankOf(entrySeat, s, 1) > top;
}

// The dummy's weak suits under the entry seat, skipping `skip`, with dummy
// holding at most `maxDummyLen` cards.
bool FindWeakDummySuit(i32 skip, i32 maxDummyLen)
{
    const i32 dummy = DummySeat();
    if (!IsSeat(CurSeat) || !IsSeat(dummy)) return false;
    CursorScope keep(CurSeat, CurSuit);
    const i32 entrySeat = CurSeat;
    CurSeat = dummy;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == skip || HoldsAtLeast(dummy, s, maxDummyLen + 1)) continue;
        CurSuit = s;
        if (!WeakDummyUnderEntrySeat(entrySeat, s)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

// The cards of CurSuit the entry seat can place: all thirteen once it
// holds the suit and its partner has shown out, else those played and its
// own.
i32 KnownCardsInCurSuit(i32 entrySeat)
{
    CursorScope keep(CurSeat);
    CurSeat = entrySeat;
    if (HoldsAtLeast(entrySeat, CurSuit, 1) && PartnerOutOfCurSuit()) return 13;
    return PlayedCount(false) + BidSeatCurSuitLen();
}

} // namespace

bool FindSuitTopAboveDummy() { return FindWeakDummySuit(0, 13); }

bool FindSuitTopAboveShortDummy() { return FindWeakDummySuit(ChosenSuit, 2); }

bool FindShorterDummySuitTopAbove()
{
    const i32 dummy = DummySeat();
    if (!IsSeat(CurSeat) || !IsSeat(dummy) || !IsSuit(ChosenSuit)) return false;
    CursorScope keep(CurSeat, CurSuit);
    const i32 entrySeat = CurSeat;
    const i32 known = PlayedCount(false) + BidSeatCurSuitLen();
    CurSeat = dummy;
    CurSuit = ChosenSuit;
    const i32 chosenLen = CountedSuitLen(true);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == ChosenSuit) continue;
        CurSuit = s;
        if (CountedSuitLen(true) > chosenLen || known <= chosenLen || known < KnownCardsInCurSuit(entrySeat)) continue;
        if (!WeakDummyUnderEntrySeat(entrySeat, s)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
