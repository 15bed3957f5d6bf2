#include "play/suit_leads/cash_and_ruff_frame.h"

namespace kestrix {

// The later cash-and-ruff leads: finesses toward partner, the short hand's trumps and the closing leads. Come later; decide nothing.
bool CashAndRuffLaterRules(bool&, TCashAndRuffFacts&) { return false; }
void CashAndRuffClosingRules(bool&, TCashAndRuffFacts&) {}

} // namespace kestrix
