// The third lead chain's rule groups from the leader's second five-card
// suit on, each tried in the chain's order; each returns true when one of
// its rules fired and the chain is to end.
#pragma once

#include "play/lead_chains/lead_rules_c.h"

namespace kestrix {

// Early, with solid trumps as the side's long suit, the opponents silent
// and the leader dealt a second suit of five or more: the leads from that
// suit, then the slam plans, the hand-over to drawing trumps and the late
// replacements of the lead. Once entered it always ends the chain.
bool ChainCSecondFiveCardSuitBlock(const TChainCValues& v, bool& Done);
// The opponents' suit partner is void in, trump leads toward partner's short
// trumps, the singleton honour opposite partner's long suit, the finesse and
// king-queen-jack leads, and the leads in the side's short weak suit.
bool ChainCOppsSuitAndWeakSuitLeads(const TChainCValues& v, bool& Done);
// Eight-card fits once the trumps can be drawn, leads toward partner's
// entry while a void waits to ruff, the slam finesse toward partner, the
// ruffing plan with the top trump, the second trump against the overcaller
// and the low card in partner's singleton suit.
bool ChainCEightCardFitsAndRuffPlans(const TChainCValues& v, bool& Done);

} // namespace kestrix
