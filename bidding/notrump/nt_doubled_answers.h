// The notrump side's answers when the opponents double in its auction: the
// responder over a doubled 1NT, the opener when partner's response was
// doubled, and either partner once a transfer was completed and doubled.
// They choose a strain, or ask for a pass; only their redoubles are made
// here.
#pragma once

#include "core/state.h"

namespace kestrix {

// 'c' with four clubs beside another four-card suit, 'd' with four diamonds
// and a four-card major, 'h' with both majors; never their last suit; 'b'.
WideChar LowerOfTwoFourCardSuits();
// The responder when 1NT itself is doubled.
void AnswerDoubleOf1NT(bool& done, bool& passWanted, bool& redoubled, WideChar& strain);
// The opener when partner's response was doubled.
void AnswerPenaltyDoubleRelay(bool& done, bool& passWanted, bool& redoubled, WideChar& strain);
// The answer to the opponents' penalty double after a completed transfer:
// noCall asks the caller to pass; otherwise strain is the call to make.
void AnswerPenaltyDoubleRules(bool& noCall, WideChar& strain);
// The opener when partner's response was doubled and transfers are played;
// redoubled tells that the redouble was made here.
void AnswerPenaltyDoubleAfterNT(bool& done, bool& passWanted, WideChar& strain, bool& redoubled);

} // namespace kestrix
