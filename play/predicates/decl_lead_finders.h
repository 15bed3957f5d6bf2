// Lead-suit finders of the declaring side: a suit partner can ruff, a
// master over partner's void, a long suit partner can run, a tenace to
// lead toward, a suit held for a plan. Finders write ChosenSuit and put
// CurSuit back unless they say otherwise.
#pragma once

#include "core/state.h"

namespace kestrix {

// ---- Partner's long suits and entries ----
bool FindUntouchedSuitPartnerAce();
bool PlanDealtAceSixSuit();
bool PlanPartnerFiveSmallSingleton();
bool PlanLongHonourSuitWithSecond();
bool SingletonAndPartnerEntry();
bool PlanDummyLongSuitMaster();
bool FindPartnerTenaceForSingleton();
bool FindPartnerAQTenSuit();
bool FindPartnerMasterSuitRunning();

// ---- Masters and ruffs ----
bool FindMasterDoubletonPartnerRuffs();
bool FindMasterSuitPartnerVoidOtherWeak();
// Partner has a singleton side suit (ChosenSuit, kept when nothing else
// qualifies); the last other non-trump suit partner is void in, fewer than
// eight played, no opponent out, where CurSeat holds the master.
bool FindMasterSuitPartnerVoid();
bool FindMasterDoubletonPartnerSingletonRuff();
bool FindSuitPartnerRuffsAfterCover();
bool FindPartnerVoidMasterSuit();
// The first side suit whose master CurSeat holds, partner void there, with
// exactly two other side suits where CurSeat holds neither the master nor
// a tenace step beside partner, and dummy's top trump over CurSeat's low
// trump: ChosenSuit. CurSuit restored.
bool FindMasterSuitPartnerVoidTwoSuits();
bool FindMasterSuitBeforeLoser();  // leaves CurSuit at the last suit examined
bool FindRuffSuitOnlyTrumpsLeft();
bool FindShortMasterSuitBothVoidElsewhere();
bool FindSingletonPartnerWinnerRuff();

// ---- Honour patterns and long suits ----
bool FindSolidSuitThreeOrFive();
bool FindSharedSuitLackingMaster(bool setChosen);
bool FindFreshLongSuitNoMaster();
bool FindAKSuitPartnerVoidQueenOut();
bool FindHonourDoubletonSecondSuit();
bool FindHonourPairTenFourth();
bool PlanSixCardAKNine();
bool PlanLongSuitThenWeakSuit();
bool PlanAKSuitPartnerShortTrumps();
bool SingletonMatchesPartnerVoid();
bool EitherHandTrumpsAndOneSideSuit();

// ---- Tests ----
bool JackInTopThreeEitherHand();
i32 FirstSuitBothVoid();  // 0 none
// CurSuit runs for CurSeat and brings the side to its target.
bool SuitRunsForTarget();
bool OppSeatSuitFlagSet();

} // namespace kestrix
