
#include "play/suit_leads/entries.h"

namespace kestrix {

// The suit-contract lead cascades come later; until then they decide nothing.
void EarlySuitLeadRules(bool&, bool&, bool&, bool&) {}
// The later-trick lead cascade comes with the other suit-contract leads.
void LaterLeadRules(bool&) {}
// The declaring side's trump-lead rules come with the other suit-contract leads.
void TrumpLeadRules(bool&) {}
// The trump-drawing chain comes with the other suit-contract leads.
void DrawTrumpRules(bool&) {}
// The touching-tops finder comes with the other suit-contract leads; until
// then it finds nothing.
bool FindTouchingTopsSuit() { return false; }

} // namespace kestrix
