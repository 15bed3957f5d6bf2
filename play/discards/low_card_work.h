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
    Arr<bool, 1, 4> NTKeep{};  // notrump suits a defender keeps
    i32 OppLedSuit = 0;        // the suit an opponent led, when CurSeat holds it
    bool PickedSuitF = false;  // a late defender picked the suit to play low from
    bool LongMarkF = false;    // a long suit of the seat or side is marked
    // The discard search's candidates (rank 14: taken out) and its flags.
    Arr<i32, 1, 4> CandRank{}, CandSlot{};
    Arr<bool, 1, 4> CandFound{};
    bool CandidateTaken = false;
    bool GiveUp = false, NotedDropped = false, TrumpDiscardTried = false;
    bool LowestForced = false, PlaySecond = false, RetryF = false;
};

extern TLowCardWork LowCardWork;

// The kept-suit rules and the discard search with its final adjustments,
// tried when the early low-card rules leave the card open.
void KeptSuitRules(bool& Done);
// The discard search and its final adjustments, after the kept suits.
void DiscardSearchRules(bool& Done);

// CurSeat's top card of `suit` stops it by length: the ace second, the
// king third, the queen fourth or the jack fifth.
bool GuardByLength(i32 suit);
// The opponents hold none of one suit while in the other CurSeat holds two
// or more with the master but not two top winners (for A, partner's top
// there no sure winner): ChosenSuit := that other suit.
bool PickLowFromSingleMaster(i32 a, i32 b);
// In the first of A, B where CurSeat holds the master while the opponents
// still hold cards of it: CurSuit := the other suit.
bool PickSuitBesideMaster(i32 a, i32 b);

} // namespace kestrix
