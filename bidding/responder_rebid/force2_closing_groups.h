// The groups after the game-force chain of the fourth call after a forcing
// response, in the order Force2ClosingGroups runs them, and the splinter
// jump they share with the game-force answers.
#pragma once

#include "bidding/responder_rebid/respond_force2_frame.h"
#include "core/sides.h"

namespace kestrix::force2 {

// Control cue bids, preferences for partner's first suit, a splinter with a
// void, ace asks and the two-over-one responder's notrump and raises; the
// Advanced-level strong hands; the hand-off to the strong-hand rules and the
// five-level correction of a minor after it.
void Force2CueBidsAndStrongHandStage(Force2Frame& f);
// Raises and notrump slam tries facing partner's suits, passes in
// competition, slams after particular sequences, Advanced-level ace asks,
// and the hand-offs to the general rules and the new-suit rules.
void Force2SlamTriesAndHandOffs(Force2Frame& f);
// Notrump slams over partner's 3NT, the rebid of a seven-card suit, and the
// last preferences.
void Force2LongSuitAndLastPreferences(Force2Frame& f);

// Neither a jump shift by the seat nor a jump bid by the side.
inline bool NoJumps() { return !HasJumpShifted() && !SideJumpBid(); }
inline bool TheyHaveNotBid(const Force2Frame& f) { return f.OppFirst.By == ' ' || f.OppFirst.By == 0; }
// The two-over-one responder, nothing agreed, facing partner's minor after
// the side's major, the opponents silent and no jumps.
inline bool TwoOverOneFacingMinor(const Force2Frame& f)
{
    return f.Agreed == 'b' && f.TwoOverOne && f.First.Strain >= 'h' && f.Last.Strain < 'h' && TheyHaveNotBid(f) &&
           NoJumps();
}
// The next ace cue bid at `level`, marked; a cue bid that finds no control
// to show decides nothing, so that no call goes out without a strain.
bool ControlCueBid(Force2Frame& f, WideChar level);

// A splinter: the jump in `shortSuit`, one level above the contract when it
// outranks the contract's strain, two otherwise; records the splinter and
// its alert and marks the jump shift.
void SplinterJump(Force2Frame& f, WideChar shortSuit);

} // namespace kestrix::force2
