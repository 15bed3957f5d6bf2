// What the user's answer to an ace or key-card ask shows: the aces, the
// key cards, the answer over interference. The answer is HumanBid, the ask
// the last bid before it; the side is that of the seat to act.
#pragma once

#include "core/state.h"

namespace kestrix {

// The user's answer to an ace ask: over an opponent's five-level
// interference by the DOPI steps, a six-level answer or 5NT as one or two
// aces, otherwise by the steps of the ask.
void NoteAceAskAnswer();
// The aces the answer's strain shows by the steps of Blackwood or Gerber.
void NoteAcesByStep();
// The key cards partner's answer (the last bid) showed.
void NoteKeycardStep();
// The key cards the user's answer to a minor key-card ask shows; starts
// the side's slam stage.
void NoteMinorKeycardAnswer();

} // namespace kestrix
