// Tests of the mid-play leads around partner's void suits, the short weak
// suit, the strong suit and the opponents' top trumps. Each reads CurSeat's
// side and puts CurSuit back; only StrongSuitPlanForPartner records a plan.
#pragma once

namespace kestrix {

// The short weak suit is set, partner holds a trump and cards of it, both
// hands' top cards there are the nine or lower, and in some other side suit
// CurSeat's top card is the master with partner void.
bool WeakSuitMasterPartnerVoid();

// Nine or more trumps on the side, the opponents holding the trump ace, king
// and ten, partner's fourth trump the eight.
bool TrumpAKTenOutPartnerEight();

// Partner's plan in the strong side suit: five trump honours on the side,
// exactly four trumps gone (the highest the nine or better), CurSeat's
// second trump the ten or better, partner's five or more trumps, partner's
// three cards of the strong suit with the queen third and CurSeat's third
// card there the nine. When it holds, the lead plan, the alternative plan
// and the plan flags name partner and the strong suit.
bool StrongSuitPlanForPartner();

} // namespace kestrix
