// The call of a seat when a Michaels cue bid is in the auction: over the
// opponents' cue bid of partner's opening, as the advancer of partner's cue
// bid, or as the cue bidder itself.
#pragma once

#include "core/state.h"

namespace kestrix {

// Decides (Done, Strain and the level), asks for a pass (PassWanted), or
// hands over to the Michaels routines of the competitive rules.
void ResponseAfterMichaelsCue(i32 stopperCount, bool& passWanted, bool& done, WideChar& strain);

} // namespace kestrix
