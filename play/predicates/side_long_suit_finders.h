// Finders of the side's long suits and the tests of its plan suit that the
// notrump lead rules and other play rules share.
#pragma once

namespace kestrix {

// WinnerMemo names CurSeat and the declaring plan's suit with its flag clear.
bool WinnerMemoOnPlanSuit();
// WinnerMemo names CurSeat and CurSuit with its flag clear.
bool WinnerMemoOnCurSuit();
// CurSeat's strictly longest suit runs from the top: with its counted cards
// and the cards played it accounts for all 13, for 12 with CurSeat's top card
// the master, or for 11 with the top card the master and the second card
// just below it. ChosenSuit := that suit. CurSuit restored.
bool LongestSuitRunsFromTop();
// The first suit marked long for the side where the side holds the ace,
// king, queen and jack and partner is the longer hand: ChosenSuit and
// PlanSuits[0]. CurSuit restored.
bool FindSolidSideLongSuit();
// The active plan suit is marked long, the side holds its four top honours
// and the two hands hold unequal lengths. CurSuit restored.
bool PlanSuitSolidUnequal();
// In CurSuit the jack and exactly two of the ace, king and queen are with
// the side or played.
bool OneOfTopThreeOut();

} // namespace kestrix
