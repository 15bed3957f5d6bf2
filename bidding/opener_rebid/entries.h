// The partnership's third call in a suit auction: the opener's rebid.
// What the other rule families and the dispatchers call: its deciders and
// hand-over points.
#pragma once

#include "core/state.h"

namespace kestrix {

// Decides and makes the call of the seat to act when its partnership has
// made two bids or doubles and did not open in notrump.
void ThirdCallDecider();

// A side suit (not trumps) of exactly two cards with the queen second.
bool HasHonourQueenDoubleton();

// The help-suit game try's suit (a side suit of three or four cards that
// needs help); writes its letter and raises the alert.
bool PickHelpSuitTry(WideChar& strain);
// The next call of a side heading for slam (slam_call_chooser.h).
void ChooseSlamCall(bool& decided, bool& noSlamCall, WideChar& strain);
// An inverted minor raise stands unopposed: the side's two-level raise of
// an agreed minor, the convention on and the left-hand opponent passed.
bool InvMinorRaiseAuction();

} // namespace kestrix
