// Third- and fourth-hand play and the closing fallback that plays the card
// of every following computer seat.
#pragma once

#include "core/state.h"

namespace kestrix {

void FourthHandRules(bool& Decided);
void DeclThirdHandRules(bool& Decided);
void DummyThirdHandRules(bool& Decided, bool& DummyStopF);

// Chooses a ruff, a discard or a low card when nothing was decided, plays
// the card, and keeps the memo of the trick's winner.
void RuffOrDiscardFallback(bool Done);

// The winner memo after the fourth card of a trick.
void RecordTrickWinner(bool flag);
void ClearWinnerMemo();

} // namespace kestrix
