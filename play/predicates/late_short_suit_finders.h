// Finders for the declaring side's late leads toward partner's honours:
// short suits under missing honours, touching trump honours, the side suit
// of a two-suiter and the king suit to reach through a trump lead. Each
// finder names its suit in ChosenSuit and leaves CurSuit as it found it
// unless it says otherwise.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first side suit headed by CurSeat's king or ace; the long fit suit
// only from the eighth finished trick on: ChosenSuit.
bool FindSideKingOrAceSuit();
// The suit of partner's touching second honour (FindSecondTouchSuit) is the trump suit.
bool TrumpsFirstSecondTouchSuit();
// FindSecondTouchSuit finds a suit when started from two or more side suits.
bool SecondTouchSuitFound();
// CurSeat's first trump of the ten or higher from its fifth card up to its
// second: ChosenSuit := trumps, ChosenCardIdx := its slot.
bool ChooseLowTrumpHonour();
// The first side suit, fewer than four cards gone, where CurSeat holds a
// singleton, the ace and king are out, the queen and jack are accounted
// for and the side was dealt five or more: ChosenSuit.
bool FindSingletonUnderMissingAK();
// CurSuit := the non-trump suit of CurSeat's two suits when it holds two
// (else the suit under the cursor is tested); true,
// with ChosenSuit, when CurSeat's master there over partner's split honour
// lets its second card go first: partner's top no winner, partner's winner
// in a suit CurSeat is void in, CurSeat's lowest trump over partner's top.
bool TwoSuiterSecondCardSuit();
// The first side suit headed by CurSeat's king, partner holding lower cards
// and the ace not played, while CurSeat's lowest trump is below partner's
// top trump: the declaring side's plan names it for partner (DeclMark set)
// and ChosenSuit := trumps.
bool PlanLeadTowardKingViaTrump();
// The first side suit where both hands hold three or more, six or fewer
// together, CurSeat holds the master and two top winners and the queen is
// out: ChosenSuit.
bool FindShortTwoWinnerSuitQueenOut();

} // namespace kestrix
