#include "play/opening_lead/opening_lead.h"

namespace kestrix {

// The opening-lead rule sets come later; until then each decides nothing.
void OpeningLdSlamSuit(bool&) {}
void LeadFirstAce(bool&) {}
void LeadTopOfSequence(bool&) {}
bool ShortSuitLeadChoice() { return false; }

} // namespace kestrix
