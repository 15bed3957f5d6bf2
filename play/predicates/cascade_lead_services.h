// Small suit tests of the declaring side's later leads: each scans the suits
// for the first that fits and restores CurSuit; those that say so leave the
// suit in ChosenSuit or write the side's plan.
#pragma once

#include "core/state.h"

namespace kestrix {

// The first side suit the opponents named in their first or second bid,
// fewer than eight cards gone, neither hand of the side holding its master,
// partner holding cards there and CurSeat void with trumps: LeadPlan names
// it for partner, marked.
bool FindOppSuitLeaderCanRuff();

// With eight or more trumps and BidSeat's trumps longer than partner's: the
// first side suit where CurSeat holds a singleton, the ace out, and partner
// five or more cards with a fourth card of the nine or higher;
// ChosenSuit := it.
bool FindSingletonToPartnerLength();

// The side holds the ace, king and queen of trumps at the top of its two
// hands: the ace as one hand's top trump, the king among one hand's top two,
// the queen among one hand's top three.
bool SideHoldsTopThreeTrumps();

// The first side suit carrying the side's long-suit mark that CurSeat holds
// and where the side was dealt three of the ace, king and queen: its longer
// hand's length plus one for each other suit where the side holds the
// master makes the contract.
bool LongSuitTricksMakeContract();

} // namespace kestrix
