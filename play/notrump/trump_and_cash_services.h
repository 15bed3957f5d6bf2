// Services of the notrump family that the declaring side's suit-contract leads call too.
// CurSuit is left as it was. FindSuitBesideSingleton notes the singleton
// suit in NotedSuit. TrumpsDrawnCashRules is not built yet: it decides nothing.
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
