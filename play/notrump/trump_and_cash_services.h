// Services of the notrump family that the declaring side's suit-contract leads call too.
// Not built yet: each says no, finds no suit or decides nothing.
#pragma once

#include "core/state.h"

namespace kestrix {

bool AQTrumpsPartnerEntry();
bool ChooseCardKJTenSuit();
bool FindSuitBesideSingleton();
bool LeadLowToPartnerOrTopTen();
bool OpeningLdSuitCovered();
bool PartnerLengthUnderLeaderTop();
bool PlanSideSuitJackThird();
void TrumpsDrawnCashRules(bool& Done);

} // namespace kestrix
