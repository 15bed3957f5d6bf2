// Opening-lead suit finders and choices over the leader's hand (CurSeat,
// its held lengths HeldSpadeLen..HeldDiamondLen as counted): two equally
// long suits and the choice between them, two five- or six-card suits, a
// major with touching top cards and a lead from three or four small.
#pragma once

#include <string>

#include "core/state.h"

namespace kestrix {

// "sh", "sc", "sd", "hc", "hd" or "cd": the first pair of suits (in that
// order) whose held lengths are equal and 4, 5 or 6; "xx" when none.
void EqualLongSuitPair(std::string& pair);
// Two held lengths are both exactly five, or both exactly six.
bool HasTwoFiveOrSixCardSuits();
// The suit of the pair EqualLongSuitPair names that the leader should
// lead; 0 for none. CurSuit is restored.
i32 ChooseBetweenEqualSuits();
// The last major, other than ChosenSuit, topped by the ten or higher with
// its top two cards touching: ChosenSuit := it, CurCardIdx := 1; true then.
bool FindMajorTouchingTop();
// The first suit (an unbid one unless `anySuit`) of three or four cards
// topped by the ten or lower: Done, ChosenSuit and CurCardIdx (the top of
// two touching cards, else the second). True when it found one.
bool LeadFromThreeOrFourSmall(bool anySuit, bool& Done);

} // namespace kestrix
