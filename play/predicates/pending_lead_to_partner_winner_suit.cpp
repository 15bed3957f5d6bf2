#include "play/predicates/lead_to_partner_winner_suit.h"

namespace kestrix {

// Stand-in until the card toward partner's winner is built: chooses nothing.
bool LeadToPartnerWinnerSuit() { return false; }

} // namespace kestrix
