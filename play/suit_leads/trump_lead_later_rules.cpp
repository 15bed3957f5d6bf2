#include "play/suit_leads/trump_lead_frame.h"

namespace kestrix {

// The trump leads after the first rules: finesses, ruffing plans and the slam leads. Comes later; decides nothing.
bool TrumpLeadLaterRules(bool&, TTrumpLeadFacts&) { return false; }

} // namespace kestrix
