// Services of the notrump family that the declaring side's suit-contract leads call too.
// CurSuit is left as it was. ChooseCardKJTenSuit, FindSuitBesideSingleton
// and TrumpsDrawnCashRules are not built yet: they say no or decide nothing.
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
// The first suit of the leader's bare K-x (the second below the jack), or
// of partner's bare K-x while the leader's top card is the ten or lower:
// ChosenSuit.
bool FindKxDoubletonSuit();

} // namespace kestrix
