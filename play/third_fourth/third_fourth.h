// Third- and fourth-hand play and the closing fallback that plays the card
// of every following computer seat.
#pragma once

#include "core/state.h"

namespace kestrix {

void FourthHandRules(bool& Decided);
void DeclThirdHandRules(bool& Decided);
void DummyThirdHandRules(bool& Decided, bool& DummyStopF);

// The closing steps of every following card: a ruff or discard chosen when
// nothing else decided, else the lowest card of the suit led. The card
// chosen is left in the cursors for `seat` (the following seat); true when
// the rules chose one. The deal flow's commit point plays it. With
// `closingChose`, it is told whether these steps chose the card themselves
// because no earlier rule had decided.
bool RuffOrDiscardFallback(bool Done, i32& seat, bool* closingChose = nullptr);
// After the card is played: the trick-winner memo of a finished trick.
void AfterFollowPlayed();

// The winner memo after the fourth card of a trick.
void RecordTrickWinner(bool flag);
void ClearWinnerMemo();

} // namespace kestrix
