// The working record of one decision of the low-card rules, shared by their
// later steps (the kept suits, the discard search and its adjustments).
#pragma once

#include "core/state.h"

namespace kestrix {

struct TLowCardWork {
    i32 EntrySuit = 0;  // CurSuit on entry (the suit led, as a rule)
    i32 Dummy = 0, Partner = 0, Trump = 0;
    bool Defending = false;
    bool TrumpsAccounted = false;  // false in notrump
    i32 N = 0;                     // cards CurSeat has played this deal
    Arr<bool, 1, 4> SavedLedMarks{};
    i32 ExclS = 0, ExclH = 0, ExclC = 0, ExclD = 0;  // suits the discard search skips
    Arr<i32, 1, 4> LongMarks{}, SolidMarks{};
    i32 LastSolidSuit = 0;
    i32 FirstKept = 0, SecondKept = 0;
    i32 NotedSuit = 0, FallbackSuit = 0, ReserveSuit = 0;
    i32 Attempt = 0;
    bool DiscardDecided = false;
};

extern TLowCardWork LowCardWork;

// The kept-suit rules and the discard search with its final adjustments,
// tried when the early low-card rules leave the card open.
void KeptSuitRules(bool& Done);

} // namespace kestrix
