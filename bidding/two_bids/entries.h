// Auctions begun with a two-level opening: the answers to a weak or strong
// two, the opener's rebid, the fourth call and the late calls.
// What the other rule families and the dispatchers call: its deciders and
// hand-over points.
#pragma once

#include "core/state.h"

namespace kestrix {

// The second call after partner's weak two-bid (2D, 2H, 2S); always decides.
void AnswerWeakTwo(bool& decided, WideChar& strain);

// The second call after the side's strong two-level opening; always decides.
void AnswerStrongTwo(bool& decided, WideChar& strain);

// The opener's rebid after its weak two-bid; may leave nothing decided.
void RebidAfterWeakTwo(bool& decided, WideChar& strain);

// The opener's rebid after its strong two; may leave nothing decided, and
// some passes set only PassChosenF.
void RebidAfterStrongTwo(bool& decided, WideChar& strain);

// The fourth call after the side's weak two-bid; always decides. Bids are
// made here; a pass is left to the caller (PassChosenF).
void FourthCallAfterWeakTwo(bool& decided, WideChar& strain);

// The fourth call after the side's strong two; makes the call itself in
// nearly every case (a flagged pass sets only PassChosenF).
void FourthCallAfterStrongTwo(bool& decided);

// The late calls of a strong-two auction; makes its call with MakeBid or
// chooses a pass with PassChosenF.
void LateStrongTwoCall();

// The later calls of an auction begun with a two-level opening; makes the
// call itself.
void BidAfterTwoOpening();

} // namespace kestrix
