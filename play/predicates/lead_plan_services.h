// Two reads of the declaring side's early leads with long trumps: a side
// suit that partner's single ace can be planned around, and whether a
// quiet side suit remains for the later play.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first side suit with no card played, where the dealt hand's third
// card is the ten, partner holds the bare ace, the side holds fewer than six
// cards together and the king is with the opponents: ChosenSuit and the
// plan suit := it, the plan active and not held; true. CurSuit comes back.
bool PlanPartnerSingleAceSuit();

// A suit, neither trumps nor the short weak suit, with fewer than seven
// cards in the side, that is either untouched with three or more cards in
// each hand and both second cards below the queen, or has fewer than eight
// cards played, no master with the side, both tops below the ten and two or
// more cards in each hand. Sets nothing.
bool HasQuietSideSuit();

} // namespace kestrix
