// A side suit where the leader's singleton honour goes toward partner's
// long honours while the opponents hold the ace.
#pragma once

namespace kestrix {

// The first side suit with the ace out, fewer than six cards between the
// hands, the leader's singleton ten or higher, partner's top and third cards
// ten or higher and its fourth the eight or higher: ChosenSuit and the plan.
// CurSuit restored.
bool FindHonourSingletonAceOut();

} // namespace kestrix
