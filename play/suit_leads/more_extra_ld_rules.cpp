#include "play/suit_leads/entries.h"

namespace kestrix {

// The common last step of the declaring side's chains: the lead in CurSuit or a better suit. Comes later; decides nothing.
void MoreExtraLdRules(bool&) {}

} // namespace kestrix
