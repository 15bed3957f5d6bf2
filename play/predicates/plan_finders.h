// Finders of the declaring side that record a plan for the next tricks
// together with the suit they find: which suit to go on with, from which
// hand, whether to hold the plan, a finesse or a ruff under way.
#pragma once

#include "core/state.h"

namespace kestrix {

bool PlanStrongSuitAfterTrumpsDrawn();
bool PlanPartnerSingletonAce();
bool PlanRuffInDummyLongSuit();  // ChosenSuit := the dummy's long suit
bool PlanTwoWeakSuitsAlt();
bool PlanFinesseAfterRhoShowsOut();
bool FindPartnerAceLongSuitTenJack();
bool PlanSuitForContractCount();
bool PlanShortSuitOneWinner();
bool PlanAceDoubletonPartnerFive();
bool FindFinesseSuitPartnerAce();
bool PlanAceSecondPartnerShort();
bool PlanTwoHonourSuits();
bool ChosenSuitHonoursFiveFit();
bool PlanSuitRuffOppositeShort();
bool PlanSuitRunsForContract();
bool PlanSuitPartnerVoidLastOut();
bool FindTwoKingJackSuits();
bool KingJackTenaceOneHand();
bool HoldPlanForPartnerRuff();
bool PlanLongSuitWithTops();
bool PlanPartnerSingletonEntry();
bool OneSuiterDrawTrumps();
bool PlanFitSuitAndFinesse();
bool PlanKingTenOverPartnerJack();
bool PlanFitSuitOppAce();

} // namespace kestrix
