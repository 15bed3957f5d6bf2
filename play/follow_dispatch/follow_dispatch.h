// The choice of card for a computer seat that is not on lead (and for the
// Hint command while the user follows): the shared locals, the preliminary
// rules, the hand-over by position and role, and the closing steps.
#pragma once

#include "core/state.h"
#include "play/predicates/follow_facts.h"
#include "play/second_hand/entries.h"
#include "play/third_hand/entries.h"

namespace kestrix {

// The following card of the seat made the seat to play: chosen by the rules
// and left in the cursors for `seat`; true when the rules chose one. With
// `closingChose`, it is told whether the closing steps chose it themselves.
bool ChooseFollowingCd(i32& seat, bool* closingChose = nullptr);
// The seat whose card ChooseFollowingCd is choosing.
extern i32 FollowingSeat;

// The facts of the seat to play and the trick, computed before the rules
// (for the dummy, its hand loaded and the declarer's lengths counted).
void ComputeFollowFacts(TFollowFacts& f);

// Rule chains of the following play.
void FollowPreliminaryRules(bool& Decided, TFollowFacts& facts);

// The defender's king or queen guard in the dummy's longest suit.
void NoteKingSuit();
// Marks as long for the side every suit in which CurSeat holds a solid head.
void MarkSolidSuitsLong();

// The closing steps of every following card: a ruff or discard chosen when
// nothing else decided, else the lowest card of the suit led. The card
// chosen is left in the cursors for `seat` (the following seat); true when
// the rules chose one. The deal flow's commit point plays it. With
// `closingChose`, it is told whether these steps chose the card themselves
// because no earlier rule had decided.
bool RuffOrDiscardFallback(bool Done, i32& seat, bool* closingChose = nullptr);

// After the card is played: the trick-winner memo of a finished trick.
void AfterFollowPlayed();


} // namespace kestrix
