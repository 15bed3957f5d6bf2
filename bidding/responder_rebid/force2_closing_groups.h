// The groups after the game-force chain of the fourth call after a forcing
// response, in the order Force2ClosingGroups runs them, and the splinter
// jump they share with the game-force answers.
#pragma once

#include "bidding/responder_rebid/respond_force2_frame.h"

namespace kestrix::force2 {

// Control cue bids, preferences for partner's first suit, a splinter with a
// void, ace asks and the two-over-one responder's notrump and raises; the
// Advanced-level strong hands; the hand-off to the strong-hand rules and the
// five-level correction of a minor after it.
void Force2CueBidsAndStrongHandStage(Force2Frame& f);

// A splinter: the jump in `shortSuit`, one level above the contract when it
// outranks the contract's strain, two otherwise; records the splinter and
// its alert and marks the jump shift.
void SplinterJump(Force2Frame& f, WideChar shortSuit);

} // namespace kestrix::force2
