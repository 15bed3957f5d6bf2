#include "play/suit_leads/entries.h"

namespace kestrix {

// CurSeat's ace in a suit partner is void in, the caller's suit recorded as
// the plan suit. Comes later; decides nothing.
void CashAcePartnerVoid(bool&) {}

} // namespace kestrix
