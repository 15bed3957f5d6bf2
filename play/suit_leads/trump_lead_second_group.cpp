#include "play/suit_leads/trump_lead_frame.h"

namespace kestrix {

// The defenders' and the dummy's side's trump leads, and the side-suit lead that may replace a trump lead. Come later; decide nothing.
void TrumpLeadSecondGroup(bool&, TTrumpLeadFacts&) {}
void TrumpLeadClosingRule(bool&, TTrumpLeadFacts&) {}

} // namespace kestrix
