#include "play/defence_leads/small_lead_groups.h"

namespace kestrix {

// Stand-ins until the small lead groups are built: each decides nothing.
void LeadTopOrSecondCd(bool&) {}
void SignalOrLowInCurSuit(bool&) {}
void ReturnOpeningLdSuit(bool&) {}
void LeadLowThroughDummyLongSuit(bool&) {}
void ContinueSuitOrQueenSuitLead(bool&) {}
bool DefSwitchSignalOrTrumpLead(bool&) { return false; }
void FollowPartnerSuitPreferenceLead(bool&) {}
void ReturnPartnerSuitRules(bool&) {}

} // namespace kestrix
