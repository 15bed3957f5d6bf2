// The top and lowest card pickers, and the choice between the suits of a
// hand that holds only two: BidSeat's held lengths against the dummy's
// counted lengths. A pair (X, Y) is the two suits BidSeat holds, tested in
// the order (S, H), (S, C), (S, D), (C, D), (H, D), (H, C).
#pragma once

#include "core/state.h"

namespace kestrix {

// BidSeat's two suits (its held lengths) in the order of the pairs above;
// false when it holds more or fewer than two.
bool BidSeatHeldPair(i32& x, i32& y);
// CurSeat := SavedSeat; CurSuit := the suit led unless `useCurSuit`;
// CurCardIdx := 1. When CurSeat holds CurSuit: its top card (ChosenSuit,
// ChosenCardIdx := 1), result 1; else 0.
i32 ChooseTopCard(bool useCurSuit);
// SavedSeat := CurSeat. A defender with an unled ace suit (not trumps)
// plays its lowest card there; otherwise in CurSuit (`keepSuit`) or the
// suit led. ChosenSuit, ChosenCardIdx and CurCardIdx := the lowest card;
// result its slot, 0 when there is none. CurSuit is left on the suit.
i32 ChooseLowestCard(bool keepSuit);
// The suit of BidSeat's pair that the dummy still holds while it is void in
// the other: ChosenSuit.
bool ChooseSuitDummyStillHolds();
// A suit of BidSeat's pair the dummy is void in, by a fixed table of the
// dummy's other holdings: ChosenSuit. CurSuit restored.
bool PickSuitByHeldPattern();
// The suit of BidSeat's pair to discard from, by the held and counted
// lengths (points decide between equal holdings). CurSuit restored.
bool ChooseTwoSuiterDiscardSuit();
// CurSuit := the suit of the pair that is not ChosenSuit (left so); when
// BidSeat and the dummy hold every card of it still out, ChosenSuit := it.
void SwitchToExhaustedPairSuit(i32 a, i32 b);
// Leading an honour from CurSuit that the dummy is void in, switch to the
// other suit of the pair when CurSeat holds three or more there headed by
// the king or the ace: CurSuit and ChosenSuit := that suit.
bool SwitchTwoSuiterLeadSuit();

} // namespace kestrix
