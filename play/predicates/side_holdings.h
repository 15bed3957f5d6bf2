// How many cards the hands hold: the suits left to the hand to play (its
// held lengths, or the dummy's counted lengths when the dummy plays), the
// dummy's singletons and voids as last counted, the suit led in the dummy,
// partner's singletons and the master suit partner can be reached in.
#pragma once

#include "core/state.h"

namespace kestrix {

// The hand to play holds no suit but the trump suit and ChosenSuit (false
// in notrump or when ChosenSuit is the trump suit).
bool NoSuitBesideTrumpsAndChosen();
// A suit contract, CurSeat holding trumps and ChosenSuit and nothing else.
bool OnlyTrumpsAndChosenSuitLeft();
// The opponents hold exactly one card of CurSuit. When the dummy is to
// play, the held lengths are left counted for CurSeat's partner.
bool OppsHoldLastCard();
// The dummy's counted trump length into `n` (left alone in notrump).
void CountedTrumpLenInto(i32& n);
// The dummy's counted trump length is not 0 (false in notrump).
bool CountedTrumpsHeld();
// With the dummy void in trumps (always so in notrump), the first side
// suit the dummy is void in as counted that CurSeat holds; 0 when none.
i32 DummyVoidSuitHeld();
// The first suit CurSeat holds in which the dummy holds exactly one card:
// CurSuit is left on it; restored when there is none.
bool FindDummySingletonSuitHeld();
// After that singleton, the first other suit the dummy holds exactly one
// card of: ChosenSuit := it. CurSuit restored.
bool DummyHasSecondSingleton();
// The dummy holds a card of the suit led. The held lengths are left
// counted for the declarer.
bool DummyHoldsLedSuit();
// CurSuit := the suit led (left so); BidSeat's held length of it.
i32 HeldLenOfLedSuit();
// The first suit partner holds exactly one card of facing CurSeat's ace,
// failing that the first suit partner holds exactly one card of; 0 none.
i32 FindPartnerSingleton();
// The first suit, diamonds first, other than the side's remembered suit, in
// which partner holds the master: ChosenSuit := it and the declaring
// side's lead plan := (partner, CurSuit as it was on entry).
bool PlanPartnerMasterSuit();
bool TrumpNotSideLong();

// Dummy's longest suit by its counted lengths, 0 on a tie.
i32 CountedLongestSuit();

} // namespace kestrix
