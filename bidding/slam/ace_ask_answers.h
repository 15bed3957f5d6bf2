// What the user's answer to an ace or key-card ask shows: the aces, the
// key-card step, the answer over interference. The answer is HumanBid, the
// ask the last bid before it; the side is that of the seat to act. The
// computer partner's asker rules read the same cells as after a computer
// answer.
#pragma once

#include "core/state.h"

namespace kestrix {

// The user's answer to partner's 4NT: over an opponent's five-level
// interference by the DOPI steps, a six-level answer or 5NT as one or two
// aces, otherwise by the steps of the ask.
void RecordUserAceAnswer();
// The DOPI steps from the opponents' last suit: the next suit up shows two
// aces, two suits up three.
void RecordUserDOPIAnswer();
// The aces the answer's strain shows by the steps of Blackwood or Gerber.
void RecordUserPlainAnswer();
// The key-card step of the last undoubled bid (the user's answer to 4NT).
void RecordUserKeycardStep();
// The key-card step of the user's answer to a key-card ask in the agreed
// minor; starts the side's slam stage.
void RecordUserMinorKeycardStep();

} // namespace kestrix
