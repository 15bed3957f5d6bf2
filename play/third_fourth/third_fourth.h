// Third- and fourth-hand play and the closing fallback that plays the card
// of every following computer seat.
#pragma once

#include "core/state.h"

namespace kestrix {

void FourthHandRules(bool& Decided);
// Small tests of the fourth hand that other rules ask too.
// Records a finesse plan toward partner's king (or ace) and jack.
bool PlanPartnerKJFinesse();
// The first non-trump suit, none of it played, of seven or more together
// where CurSeat holds exactly the ace, king and queen: ChosenSuit.
bool FindFreshBareAKQSuit();
// Partner signalled high in the suit the defence avoids, once four cards of
// it are out.
bool PartnerHighSignalInAvoidSuit();
void DeclThirdHandRules(bool& Decided);
void DummyThirdHandRules(bool& Decided, bool& DummyStopF);
// Tests the dispatch asks about the declarer's third hand after dummy's
// lead. A singleton discarded to start ruffing (the card left in the
// cursors, CurSuit put back when false):
bool DiscardSingletonForRuffPlan();
// A singleton master in a suit dummy is void in is ready for the plan
// (ChosenSuit).
bool SingletonMasterPlanReady();
// The side controls trumps and dummy's honour in the suit led is a middle one.
bool TrumpControlDummyMidHonour();
// A small slam on a trump lead with the queen out and a side suit doubleton
// in both hands without the master (ChosenSuit).
bool SlamTrumpQueenOutBothDoubleton();
// The first suit flagged for CurSeat's side in SeatSuitFlags; 0 when none.
i32 FirstSideNotedSuit();

// The closing steps of every following card: a ruff or discard chosen when
// nothing else decided, else the lowest card of the suit led. The card
// chosen is left in the cursors for `seat` (the following seat); true when
// the rules chose one. The deal flow's commit point plays it. With
// `closingChose`, it is told whether these steps chose the card themselves
// because no earlier rule had decided.
bool RuffOrDiscardFallback(bool Done, i32& seat, bool* closingChose = nullptr);
// After the card is played: the trick-winner memo of a finished trick.
void AfterFollowPlayed();

// Clears the latest trick-winner memo (the one before it stays).
void ClearWinnerMemo();

} // namespace kestrix
