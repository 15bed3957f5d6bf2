// The side's strong and long suits: which side suit is strong enough to
// run, whether its honours are blocked in a short hand, where the side holds
// the master cards, the order in which the long suit is cashed, and the
// short side suit to develop for a ruff. Finders restore CurSuit unless
// their comment names a cursor they leave.
#pragma once

#include "core/state.h"

namespace kestrix {

// The suit FindStrongSideSuit finds has its honours blocked: CurSeat's (else
// partner's) bare ace or king, A-K doubleton, or K-Q doubleton with the ace
// accounted for. StrongSideSuit is set back when the answer is no.
bool StrongSuitShortHonours();
// The side holds the master card in exactly three of the four suits.
bool SideMastersInThreeSuits();
// The side holds the master card in all four suits; in notrump also in
// three when a marked suit's ace is still out (that finder writes ChosenSuit).
bool SideMastersInAllSuits();
// Two or more of dummy's dealt suits are five cards or longer.
bool DummyTwoLongSuits();
// Cashes the side's longest marked side suit in the order its honours need:
// ChosenSuit, ChosenCardIdx and Done when a rule fires. CurSuit restored.
void CashSideLongSuitRules(bool& Done);
// CashSideLongSuitRules, withdrawn (Done cleared, false) when the side was
// not dealt three of the ace, king and queen of the suit it chose; the
// withdrawn choice stays in ChosenSuit and ChosenCardIdx.
bool CashLongSuitWithTopHonours(bool& Done);
// CurSuit, the side's marked long suit with partner's jack-high length
// beside CurSeat's king or ace, is better cashed after another long suit
// whose top card partner wins (ChosenSuit := that suit).
bool SideLongSuitCashFirstTest();
// The side's long top-honour suit (ChosenSuit) is dummy's longest, CurSeat
// void there, the jack in CurSuit partner's top or CurSeat's second or
// third, one more trick would not beat the contract, and partner has no
// entry. ChosenSuit is left where the finders put it.
bool PartnerLongSuitLacksEntry();
// Partner holds a marked long suit dealt three top honours with length to
// match, and ChosenSuit is the one other side suit where partner's top card
// wins. CurSuit restored.
bool PartnerSingleWinnerIsChosen();
// Two or more side suits dealt the ace and king but not the queen, six
// cards to the side with unequal lengths and under three played: the first
// becomes the side's plan suit (PlanSuits[0]), the plan not held.
bool FindTwoSixCardFits();
// The side held fewer than eight cards of ChosenSuit, or fewer than four of
// them have gone.
bool ChosenSuitFitUnder8OrFresh();
// A short side suit headed by the side's master to develop for a ruff in the
// shorter hand that holds trumps: ChosenSuit and DevSuit := it. Once DevSuit
// holds a suit only that suit is chosen again. CurSuit restored.
bool ChooseDevSuit();

} // namespace kestrix
