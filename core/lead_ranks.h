// Clearing the ranks the lead rules remember per seat and suit (LeadCdRanks
// in core/state.h): at a replay of the play and by the opening-lead rules.
#pragma once

namespace kestrix {

void ClearLeadCdRanks();  // every entry of LeadCdRanks := 0

} // namespace kestrix
