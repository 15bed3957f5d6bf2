// Sections of the rebid and its completion that are not built yet; each
// decides nothing until its rules are in.
#include "bidding/opener_rebid/completion_frame.h"
#include "core/sides.h"

namespace kestrix {


void CompletionMajorsAndSlamMoves(RebidState&) {}
void CompletionAfterTheirOvercall(RebidState&) {}


} // namespace kestrix
