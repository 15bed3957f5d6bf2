// Suit finders, shape tests and plans of the following-play rules: the
// suit to switch to or plan for, partner's long suits, the last trumps,
// the dummy's runnable suit. Finders write ChosenSuit and put CurSuit back
// unless they say otherwise.
#pragma once

#include "core/state.h"

namespace kestrix {

// ---- Finders ----
bool FindShortSuitPartnerAKQLong();
bool FindSingletonBothShortNoMaster();
bool FindPartnerVoidSuitOppsOutOfLed();
bool FindDummyLongSuitToRun();
bool OtherSuitWithAceOppKing();
bool LowLdInAceSmallSuit();  // also ChosenCardIdx
bool ChoosePartnerSingletonSuit();  // leaves CurSuit at the suit, CurCardIdx := 1
i32 FindLongFitSuitWithHonours();  // 0 none
i32 LongestCountedSuit();  // 0 when no suit is strictly longest

// ---- Plans for later leads ----
bool PlanLeadTowardPartnerAKx();
bool PlanSingletonToPartnerAKQ();
bool PlanSuitWithWinners();

// ---- Tests ----
bool TouchingTopsOppsHoldNext();
bool CanDrawOppTrumpsWithMaster();
bool DummyHasTwoSuitsOfWinners();
bool SideHoldsAllFourMasters();
bool FindShortSuitOppsHoldAce();
bool TwoSuitHandHasLongWinner();
bool PartnerTwoSuitsWithTrumps();
bool HasRunnableSideSuit();
i32 CardsShortOfNineFit();
// CurSeat's top cards of CurSuit are J-T with the king and queen out, or
// the queen over the ten or better with the king out.
bool TopSequenceUnderKingOut();

} // namespace kestrix
