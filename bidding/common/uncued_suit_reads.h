// Reads of the cue-bid record against the hand: the aces and controls in
// the suits not yet cue-bid, and the step that shows a control below one.
#pragma once

#include "core/state.h"

namespace kestrix {

// The one suit not yet cue-bid when the hand holds its ace: its letter;
// 'b' when more or fewer suits are left, or the ace is missing.
WideChar LastUncuedAceSuit();
// Exactly three aces, two or more of them in suits not yet cue-bid.
bool TwoUncuedAcesOfThree();
// Every suit counts: one not yet cue-bid when the hand holds its ace, is
// void in it, or it is the side's second suit; one already cue-bid when
// the hand's top card in it is not the ace.
bool AllSuitsControlCounted();
// By partner's last strain (clubs, diamonds or spades), the letter just
// below a suit not yet cue-bid that the hand can show (two or more cards,
// not headed by the ace): clubs for diamonds after clubs, diamonds for
// hearts after a minor (not with diamonds agreed), hearts for spades (not
// with hearts agreed); '0' when none.
WideChar ControlStepStrain();

} // namespace kestrix
