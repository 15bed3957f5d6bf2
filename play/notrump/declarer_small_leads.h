// Small lead routines of the declaring side, called by its notrump and
// suit-contract lead chains: a lead in ChosenSuit toward partner, a card
// toward partner in CurSuit, the lead of a K-J-10 suit missing the ace and
// queen, and a suit for partner to set up. CurSeat and CurSuit come back
// as they were.
#pragma once

namespace kestrix {

// The lead in ChosenSuit (as set on entry) with partner's honours in view:
// low to partner's entry under a touching honour, the top of a long J-10
// suit as a plan, low toward partner's nine or better, else the top card.
void LeadChosenSuitToPartner(bool& Done);
// A card of CurSuit toward partner: low under partner's ten or better (or
// toward partner's ruff), else the top card when CurSeat's second card is
// the ten or higher. True when a card is chosen.
bool ChooseCdTowardPartner();
// The first fit of seven or more, partner the longer, with the ace and
// queen out and the king, jack, ten and nine all with the side or played:
// ChosenSuit and the card toward the finesse. True when chosen.
bool KingJackTenSuitLead();
// With CurSeat down to two suits and partner to two suits without trumps,
// partner's entry over CurSeat's void and two top winners there: the suit
// of CurSeat's two that partner can set up, in ChosenSuit.
bool FindSuitForPartnerToEstablish();

} // namespace kestrix
