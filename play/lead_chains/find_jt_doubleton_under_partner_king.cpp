#include "play/lead_chains/lead_dispatcher_finders.h"

namespace kestrix {

// The leader's J-10 doubleton under partner's king third, ace and queen out: ChosenSuit (PlanLeadF set). To be built.
bool FindJTDoubletonUnderPartnerKing() { return false; }

} // namespace kestrix
