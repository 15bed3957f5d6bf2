// Holding tests the dummy's second-hand card reads: the run of touching
// cards at the top of a hand, the counted lengths, the partner's doubletons
// and masters.
#pragma once

#include "core/state.h"

namespace kestrix {

// The lowest card of CurSeat's top run in CurSuit is one above partner's
// top card, and partner holds two or more.
bool DummySequenceAbovePartnerTop();
// A fresh side suit where partner holds exactly A-K and CurSeat three or
// more with the jack second.
bool HasPartnerAKDoubletonSuit();
// The lowest card of partner's top run in CurSuit (its singleton's rank);
// 0 when its second card does not touch its first.
i32 PartnerTopSequenceLow();
// BidSeat's held length of CurSuit equals the dummy's counted one, three or
// more.
bool HeldMatchesCountedThreePlus();
// With the side's notrump long suit short in the dummy and its ace out,
// partner holds no master outside the suit led. CurSuit, CurSeat restored.
bool PartnerNoMastersOutsideLongSuit();
// Partner's trumps are A-K-J and more, the queen of trumps still out.
bool PartnerAKJxTrumpsQueenOut();
// Partner's card is winning and holds against the dummy: the dummy's top
// card of CurSuit is lower, or trumps are all out, or in notrump the dummy
// is void.
bool PartnerHoldsAgainstDummy();

} // namespace kestrix
