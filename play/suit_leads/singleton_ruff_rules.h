// Leads toward partner's void and the singleton-ruff rules of the suit
// leads: decision routines that write ChosenSuit and ChosenCardIdx and set
// Done when one fires.
#pragma once

namespace kestrix {

// A side suit partner is void in: CurSeat's top card of it when its tops
// touch above the cards played (and no opponent is out of it while trumps
// are outstanding), else its lowest card. CurSuit is left on that suit when
// a card is chosen.
void LeadTowardPartnerVoidRule(bool& Done);
// The dummy's leads into partner's void while the trump fit is held back,
// the lead of a singleton under partner's winner, and the chosen singleton's
// top card with the ruffing plan on it. CurSuit restored.
void SingletonRuffRules(bool& Done);

} // namespace kestrix
