// Lead-suit finders for the declaring side and the defenders: holdings
// with a plan to record, finesse and tenace tests, the suits the side's
// plans marked, and the counters that go with them. Finders scan spades,
// hearts, clubs, diamonds, write ChosenSuit on success and put CurSuit
// back, unless they say otherwise.
#pragma once

#include "core/state.h"

namespace kestrix {

// ---- Finders that set a plan ----
bool PlanSuitPartnerVoidNearlyOut();
bool PlanQThirdSuitPartnerVoid();  // ChosenSuit put back
bool FindSuitMissingOnlyAce();
bool PlanAKDoubletonPartnerQ();
bool FindSuitOppsLoneWinner(bool excludeChosen);  // ChosenSuit untouched
bool FindTouchingHonoursPartnerRuffs();

// ---- Finesses and tenaces ----
bool PartnerAQOverTen();
bool FindAQSuitPartnerDoubleton();
bool FindAceFinesseSuit();
bool SideTopsEffectivelyTouch();
bool FinesseSuitWithSecondTouch();  // ChosenSuit left at the last suit tried
bool PartnerVoidOrAQEverywhere();

// ---- Suits the side's plans marked ----
bool FindMarkedSuitAceOut();
bool FindOtherMarkedSuitOppsHoldRank(i32 rank);
bool FindOtherMarkedSuitOppsHoldAce();
bool HasOtherMarkedSuitOppsHoldKing();
bool EarlyAceOutSuitFound();

// ---- Other finders ----
bool FindOtherSideAKQSuit();
bool FindAceSuitPartnerSixKQOut();
bool FindTopHonourSuitAceOutEntry();
bool FindLopsidedSuitOneOut();
bool FindSuitUnderSixCombined(bool setChosen);
bool FindPartnerAceLongSuit();
bool FindLongTopSuitPartnerVoid();
bool FindWeakLongFitSuit();
bool FindSideSuitBothSingleton();
bool FindVoidSuitPartnerHonour();

// ---- Tests and counters ----
bool LoneMasterWithoutEntry();  // ChosenSuit put back
bool ChosenSuitNearlyExhausted();
bool PlanSuitOppsOut();
bool SuitOneOppOutSideLacksMaster();
bool TrumpKingOutAfterAceTen();
i32 SideTopTrickCount();
i32 CountSideMasterSuits(bool skipCurSuit);
// The side holds the master of every suit, or in notrump of three with a
// marked suit whose ace is still out.
bool SideMastersEverySuit();
bool TwoSideVoids();

} // namespace kestrix
