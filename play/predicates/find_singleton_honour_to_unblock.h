// A singleton honour to unblock under partner's longer, winning holding.
#pragma once

namespace kestrix {

// The first suit where CurSeat holds a single card, the queen or higher,
// partner is longer, the suit is marked long for the side, partner's top
// card is a winner, the side was dealt the ace, king and queen and the
// jack is accounted for: ChosenSuit := it, PlanLeadF := true, true.
// CurSuit restored.
bool FindSingletonHonourToUnblock();

} // namespace kestrix
