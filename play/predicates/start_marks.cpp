// The per-seat marks noted before a computer seat's first cards: honour
// countdowns, long suits of the start and the suits a seat guards.
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/predicates.h"
#include "play/predicates/suit_marks.h"

namespace kestrix {

Arr<Arr<i32, 1, 4>, 0, 3> HonourCountdown{};
Arr<Arr<bool, 0, 3>, 0, 3> StartLongSuits{};


static i32 ShapeLen(i32 suit)
{
    switch (suit) {
    case 1: return DummyShape.SpadeLen;
    case 2: return DummyShape.HeartLen;
    case 3: return DummyShape.ClubLen;
    default: return DummyShape.DiamondLen;
    }
}

void SetHonourCountdown(i32 suit)
{
    if (!IsSeat(CurSeat) || suit < 1 || suit > 4) return;
    i32 top = Hands[CurSeat][suit][1].Rank;
    if (top < 10) return;
    HonourCountdownOf(CurSeat, suit) = ShapeLen(suit) - (14 - top);
}

void StartHonourCountdowns()
{
    if (!IsSeat(CurSeat)) return;
    for (i32 suit : {3, 4, 2, 1}) {
        i32 top = Hands[CurSeat][suit][1].Rank, n = HeldCount(CurSeat, suit);
        if ((top == 13 && n >= 2) || (top == 12 && n >= 3) || (top == 11 && n >= 4)) SetHonourCountdown(suit);
    }
    if (SuitContract) return;
    i32 d = DummySeat();
    if (!IsSeat(d)) return;
    for (i32 s = 1; s <= 4; ++s) {
        const SuitSlots& h = Hands[d][s];
        if (h[1].Rank == kKing && h[3].Rank == kJack && h[6].Rank != 0) {
            CurSuit = s;
            MarkCurSuitLed();
        }
    }
}

void MarkStartLongSuits()
{
    if (!IsSeat(CurSeat)) return;
    for (i32 s = 1; s <= 4; ++s) {
        const SuitSlots& h = Hands[CurSeat][s];
        // Bytes in the order spades, hearts, diamonds, clubs.
        if (h[1].Rank != kAce && h[2].Rank >= kTen && h[4].Rank != 0)
            StartLongSuitOf(CurSeat, s) = true;
    }
}

// The seat's marked suits, not the suits the opponents flagged as led
// (SeatSuitFlags), which this mark used to write by mistake.
void MarkChosenSuitForSeat()
{
    if (!IsSeat(CurSeat) || !IsSuit(ChosenSuit)) return;
    SeatSuitMarkOf(CurSeat, ChosenSuit) = true;
}

} // namespace kestrix
