#include "play/suit_leads/declarer_lead_services.h"

namespace kestrix {

// Not built yet.
bool FindAQOppositeTenSuit() { return false; }

// Not built yet.
bool FindKJ9SuitOppositePartnerHonour() { return false; }

// Not built yet.
bool FindKTxOppositeJxFinesse() { return false; }

// Not built yet.
bool FindMasterSuitToRun() { return false; }

// Not built yet.
void LeadSingletonToPartnerSuit(bool&) {}

// Not built yet.
bool MasterTrumpOneShort() { return false; }

// Not built yet.
bool PartnerShortBesideLongSuit() { return false; }

// Not built yet.
bool ChosenSuitPartnersOnlyOtherWinner() { return false; }

// Not built yet.
bool LongFitRuffTest() { return false; }

// Not built yet.
void LongSuitUnblockRules(bool&) {}

// Not built yet.
void LongTrumpHandLeadRules(bool&) {}

// Not built yet.
void RunSuitRulesWithPlan(bool&) {}

} // namespace kestrix
