#include "play/notrump/find_partner_ak_or_aq_suit.h"

namespace kestrix {

// Stand-in until partner's ace-king or ace-queen suit finder is built: finds none.
bool FindPartnerAKOrAQSuit() { return false; }

} // namespace kestrix
