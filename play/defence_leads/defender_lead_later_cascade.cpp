// The second half of the defender's lead cascade: its groups in order. Each
// group tests the decided flag itself; a rule that jumps past a block does
// so inside its own group.
#include "play/defence_leads/defender_lead_frame.h"

namespace kestrix {

void DefenderLeadLaterCascade(DefenderLeadFacts& f, bool& Done)
{
    DefenderLeadEarlyTrickRules(f, Done);
    DefenderLeadTouchingHonourGroup(f, Done);
    DefenderLeadRuffAndTrumpRules(f, Done);
    DefenderLeadAfterAceKingWon(f, Done);
    DefenderLeadPartnerNotedSuit(f, Done);
    DefenderLeadBidSuitAndSignals(f, Done);
    DefenderLeadCascadeClose(f, Done);
}

} // namespace kestrix
