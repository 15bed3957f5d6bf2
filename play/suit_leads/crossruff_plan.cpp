#include "play/suit_leads/entries.h"

namespace kestrix {

// Whether the side can ruff in both hands, the two side suits but CurSuit (ChosenSuit with useChosen) safe. Comes later; says no.
bool CrossruffPlan(bool) { return false; }

} // namespace kestrix
