// Services of the notrump family that the declaring side's suit-contract leads call too.
// CurSuit is left as it was, except by TrumpsDrawnCashRules, which leaves it
// on the suit it chose. FindSuitBesideSingleton notes the singleton suit in
// NotedSuit.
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
