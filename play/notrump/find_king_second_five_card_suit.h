// A fresh five-card suit with the king second opposite three cards, with an
// entry outside it: the plan suit.
#pragma once

namespace kestrix {

// With CurSeat moved to its partner when `usePartner`: the first suit with
// no card played where CurSeat holds five or more cards with the king
// second, a third card below the queen and a fifth card of the six or
// higher, and its partner three or more with a third card of the six or
// higher and a top card below the queen, for which HasEntrySuitOutside(true)
// holds (ChosenSuit is set to each suit tried). The plan suit := it,
// PlanActiveF set, true. CurSeat restored.
bool FindKingSecondFiveCardSuit(bool usePartner);

} // namespace kestrix
