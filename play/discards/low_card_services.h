// Tests, finders and commits that the low-card rules of a seat not trying
// to win the trick ask: the one suit the side lacks the top of, guarded
// king doubletons, the two suits of an ending against the dummy's, and the
// commit that ends such a decision. Each reads CurSeat and restores what
// it moves unless it says otherwise.
#pragma once

#include "core/state.h"

namespace kestrix {

// Of the suits CurSeat holds, all but one have the side's ace, king and
// queen (a void counts with them): ChosenSuit := the one. CurSuit restored.
bool OnlyOneSuitLacksTopThree();
// With trumps out and no master of ChosenSuit in the side, CurSeat's
// honour doubleton there is kept: ChosenSuit and CurCardIdx := the lowest
// card of the other suits (the lowest rank, ties to the earlier suit).
bool KeepGuardDiscardLowest();
// Whether ChosenSuit (or, with two suits left, the other one) is to be
// kept: `flag` is raised when CurSuit is moved to the suit to play from.
bool ProtectChosenSuit(bool& flag);
// ChosenSuit := the suit of CurSeat's king and one more card whose ace has
// not been played first; later suits win with a lower second card, or when
// their ace fell while the first one's second card is the queen.
bool FindGuardedKingDoubleton();
// CurSeat leads, or partner wins the trick with trumps out while the side's
// sure winners and one more trick fall short. ChosenSuit kept when false.
bool LeadOrPartnerWinsShort();
// With `useTrumps` ChosenSuit := trumps first; CurSeat holds exactly two
// suits and one is ChosenSuit: ChosenSuit := the other.
bool OtherOfTwoSuitsHeld(bool useTrumps);
// Of CurSeat's two suits (by the held lengths), one the dummy's counted
// hand is void in while it holds the other: ChosenSuit. CurSuit restored.
bool FindSuitDummyVoidTwoSuits();
// The dummy holds the suit found above (or its one suit) and, with trumps
// out, CurSeat's top card there is the master. CurSuit restored.
bool MasterInDummySuit();
// CurSeat holds two doubletons, the dummy exactly those two suits:
// ChosenSuit := the suit led when it is one of them, else the other.
bool TwoDoubletonsVsDummy();
// A suit CurSeat holds of which every other card is played, its other
// suits headed by the ten at most or only two suits held: ChosenSuit and
// CurCardIdx := its lowest card. CurSuit restored.
bool FindSuitAllOthersPlayed();
// The defenders' discard rules: CurSuit and CurCardIdx, `chosen` raised
// when they choose; nothing is committed.
void DefenderDiscardChoice(bool& Done, bool& chosen);
// The declaring side's two-suit ending: the second card of the suit whose
// master cashes while the other suit, one card out, makes the contract.
bool DeclPairEndgameSuit();
// Ends the decision with the card at the cursors and brings the trick's
// winner up to date for it.
void PlayCurCardDone(bool& Done);
// Puts the led marks back, then PlayCurCardDone.
void RestoreLedMarksAndPlay(bool markS, bool markH, bool markD, bool markC, bool& Done);

} // namespace kestrix
