#include "play/predicates/partner_top_suit_no_tenace.h"

namespace kestrix {

// The suit chooser comes with the notrump safety-play unit; until then it
// finds nothing.
bool FindPartnerTopSuitNoTenace() { return false; }

} // namespace kestrix
