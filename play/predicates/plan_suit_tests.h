// Suit finders and tests for the declaring side's plans: partner's masters
// outside the suit in hand, the last trumps, honour patterns between the
// two hands and the dealt hand, reaching partner in a long suit. Finders
// write ChosenSuit and put CurSuit back unless they say otherwise.
#pragma once

#include "core/state.h"

namespace kestrix {

// ---- Masters and reaching partner ----
bool PartnerLengthNoOutsideWinner();
bool StrongSuitNoOutsideWinner();
bool PartnerTwoSuitsReachable();
bool CurSeatHoldsPlanSuit();
bool PartnerRunsDummyLongSuit();

// ---- Trumps ----
bool CanDrawRemainingTrumps();
bool TrumpNineSixEquivalentOppsQT();
bool PartnerTrumpOverDealtTop();
bool TwoSuiterTrumpsEstablish();  // ChosenSuit kept whatever the answer
bool WeakSuitPartnerVoidRuffs();

// ---- Honour patterns ----
bool FindNineUnderPartnerAKQ();
bool FindDealtAceDoubletonPartnerJack();
bool FindPartnerAQDoubletonOppKing();
bool FindDealtAKQPartnerVoid();
bool FindTwoWinnerSuitPartnerSingleton();
bool FindKQDoubletonPartnerAce();
bool PartnerKQDoubletonDealtAce();
bool FindHonourFitPartnerSingleton();
bool FindEqualLengthHonourSuit();
bool FindJackThirdDealtAK();
bool FindJackToEightPartnerRuffs();
bool FindEstablishSuitPartnerTop();
bool FindEstablishSuitPartnerSecond();
bool PartnerQueenOrJackSecondOppAce();
bool FindSuitOneTopHonourOut();
bool FindDealtLongJackNineSuit();
bool FindShortSuitPartnerAKQ();
bool FindSingletonAceUnmarked();
bool TwoShortSuitsDummyDoubleton();
bool LongSuitDealtAKNoQueen();
i32 CountOppHonoursInSuit();

// ---- Card choice ----
// Leads the first of two suits (the second when the first is trumps), or
// partner's ruff in it; ChosenSuit and ChosenCardIdx.
bool ChooseSuitOrRuffLead(i32 suit1, i32 suit2);

} // namespace kestrix
