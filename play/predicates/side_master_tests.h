// Tests on the declaring side's masters, short side suits and the cards
// of CurSuit still out, for CurSeat and its partner. Each restores CurSuit.
#pragma once

#include "core/state.h"

namespace kestrix {

// Some suit other than trumps, shorter than six cards between the two
// hands, each holding two or more, not both headed by the queen or higher,
// with the ace out and the king or the queen accounted for.
bool ShortSideSuitAceMissing();
// The side holds the master in every suit.
bool SideHasMasterInAllSuits();
// CurSeat's trump to play when it holds the master: the top when its second
// trump is below the ten, else the second unless it holds two top winners.
i32 TopOrSecondTrumpSlot();
// Exactly one card of CurSuit is with the opponents.
bool OneCardOutstanding();

} // namespace kestrix
