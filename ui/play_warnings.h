// The two warnings of the user's card play: a card that did not follow
// suit went to the penalty pile, and the penalty card must be played now.
#pragma once

#include <string>

#include "core/state.h"

namespace kestrix {

inline constexpr const char* kPenaltyPileWarnText =
    "   You MUST play the card in the Penalty Pile. Please click OK to continue the game. Try to play more "
    "carefully. Your computer buddy thanks you.";

// The revoke text with the name of the suit led between its parentheses
// (nothing for a suit outside 1..4).
std::string RevokeWarnText(i32 suitLed);
// The windows, shown modally; the revoke window beeps and repaints the
// table when it closes.
void ShowRevokeWarning();
void ShowPenaltyPileWarning();

} // namespace kestrix
