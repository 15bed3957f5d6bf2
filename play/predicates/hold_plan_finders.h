// Suit finders and plans the trump-drawing chain reads while the side holds
// its trumps back: cashing and ruffing to the contract, partner's bare
// honour, toward partner's king or ace, short honour suits and six-card
// ace-king suits.
#pragma once

#include "core/state.h"

namespace kestrix {

// The trumps carry the side's long-suit mark and are solid to the A-K-Q
// (SolidTrumpsAKQ: ChosenSuit := trumps, SolidTrumps set); a side suit has
// the leader's master with one more card, below the ten, partner void there
// with trumps (ChosenSuit := the first such; CurSuit restored); and the
// leader's trumps plus two tricks make the contract.
bool CashAndRuffMakesContract();

// The leader void in a side suit where partner holds one card below the
// jack (the last such), and a side suit (the first) with partner's bare
// king or ace opposite the leader's two or more headed by the king or ace,
// the leader holding trumps: ChosenSuit := that suit, LeadPlan records the
// void suit for partner.
bool SingletonHonourToPartnerPlan();

// The first suit, trumps included, with the ace and queen still out, fewer
// than four cards played, partner's king doubleton, the leader's cards
// headed below the jack, a combined count of 7 or more and no opponent
// shown out. ChosenSuit := it; CurSuit restored.
bool FindLeadTowardPartnerKx();

// The first side suit with fewer than four cards played and no opponent
// shown out, the leader's four or more headed by the queen with the third
// below the ten, partner's three or more headed by the ace, and the king
// not the highest card played. ChosenSuit := it; CurSuit restored.
bool FindQueenOppositeAceSuit();

// Two side suits, each with fewer than three cards played, the side dealt
// their ace and king but not the queen too, a combined count of 6 and
// partner shorter than the leader: PlanSuits[0] := the first of them (the
// second suit of the last pair found), PlanHoldF cleared. CurSuit restored.
bool HasTwoAKSixCardSuits();

// The first unplayed side suit with the leader's one or two cards headed by
// the jack or higher, partner's top the jack or higher, the master out and
// a combined count of 6. ChosenSuit := it; CurSuit restored.
bool FindShortHonoursNoMasterSuit();

// The first unplayed side suit whose ace and king the side holds, with a
// combined count of 6, partner's four or more with the third below the
// jack, the leader's two or fewer with two or more trumps, and the leader's
// left-hand opponent out of trumps: PlanHoldF cleared, PlanSuits[0],
// DevSuit and ChosenSuit := it. CurSuit restored.
bool FindAKSixFitToDevelop();

} // namespace kestrix
