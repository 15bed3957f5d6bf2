// The meaning of the user's finished call for the computer's later bidding.
#pragma once

namespace kestrix {

// Interprets the user's call just recorded; never changes the call.
void ProcessHumanCall();
// Clears the play memory, the trick state and the slam and alert state of
// the deal before its play is replayed.
void ResetPlayForReplay();

} // namespace kestrix
