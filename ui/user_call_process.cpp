#include "ui/user_call_process.h"

namespace kestrix {

// The rules that give the user's call its conventional meaning come later.
void ProcessHumanCall() {}

// The replay's own clearing comes with the rules for the user's call; the
// start of play clears the play state of the deal meanwhile.
void ResetPlayForReplay() {}

} // namespace kestrix
