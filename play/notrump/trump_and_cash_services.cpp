#include "play/notrump/trump_and_cash_services.h"

namespace kestrix {

// Not built yet.
bool AQTrumpsPartnerEntry() { return false; }

// Not built yet.
bool ChooseCardKJTenSuit() { return false; }

// Not built yet.
bool FindSuitBesideSingleton() { return false; }

// Not built yet.
bool LeadLowToPartnerOrTopTen() { return false; }

// Not built yet.
bool OpeningLdSuitCovered() { return false; }

// Not built yet.
bool PartnerLengthUnderLeaderTop() { return false; }

// Not built yet.
bool PlanSideSuitJackThird() { return false; }

// Not built yet.
void TrumpsDrawnCashRules(bool&) {}

} // namespace kestrix
