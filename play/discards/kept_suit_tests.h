// Tests and pickers of the kept-suit rules: the two suits a seat holds late
// in the play against the dummy's, the suits a defender keeps, and the
// marks of suits the discard search passes over. Each reads CurSeat and
// restores what it moves unless it says otherwise.
#pragma once

#include "core/state.h"

namespace kestrix {

// The slot of CurSeat's lowest card of CurSuit (its length); 0 when void.
i32 LowestSlotInCurSuit();
// The last suit other than CurSuit that CurSeat holds; 0 when none.
i32 OtherSuitHeld();
// CurSeat's only card of `suit` is the master and not both opponents have
// shown out of it.
bool SingleMasterLive(i32 suit);
// The card winning the trick is the dummy's and the declarer's side holds
// the trick.
bool DummyHoldsTrick();
// In the dummy's only suit: the dummy's top is the master, CurSeat's second
// card beats the dummy's second, the dummy holds two or more and CurSeat
// holds another suit (ChosenSuit, CurSuit and CurCardIdx := its lowest
// card). CurSuit is left where the tests put it.
bool BeatDummyOnlySuit();
// With exactly two suits A and B: ChosenSuit := the one the dummy still
// holds while it is void in the other. True when set.
bool DummyHoldsOneOfPair();
// With exactly two suits: ChosenSuit := the one to play from, the suit
// with more cards to spare over the dummy's length, on equal spares the
// one with fewer high-card points. CurSuit restored.
bool DefenderKeepSuitChoice();
// With exactly two suits: the other one than CurSuit, where CurSeat holds
// the master and one card below the queen, while in CurSuit it holds three
// or more with the jack or higher second (not with live trumps and the
// dummy short in CurSuit): ChosenSuit := it. CurSuit restored.
bool PreferMasterDoubletonSuit();
// The dummy's counted length of CurSuit equals BidSeat's, and CurSeat's ace
// stands over the dummy's lower second card or its king or queen under the
// dummy's higher second card.
bool TopVsDummySecondEqualLength();
// DiscardSuit := the last suit partner has shown out of in which CurSeat's
// top cards cover every card the opponents still hold (one, two or three).
// True when it set DiscardSuit.
bool MarkKeepCashableSuit();
// The notrump suits a defender keeps: the strain the opponents showed over
// their two-club weak opening, and the suits whose honour countdown is
// running (counted down by one). Marks indexed by suit.
void NoteNTKeepSuits(Arr<bool, 1, 4>& keep);
// A defender keeps the ace of ChosenSuit (AvoidSuit) dealt with the jack or
// better and four cards against the right-hand opponent's high opening
// when partner bid another suit.
bool KeepAceSuitVsOpening();
// The mark of `suit` among the exclusions is set. When it is not, CurSuit
// := `restoreSuit`, unless from the second card of the trick on CurSeat
// holds the card at the cursors, `restoreSuit` is not the suit led and
// CurSeat holds none of the suit led.
bool IsSuitExcluded(i32 restoreSuit, i32 suit, i32 exclS, i32 exclH, i32 exclC, i32 exclD);
// The dummy-void pair: in CurSeat's other suit the dummy is void, partner is
// out, cards are still out and CurSeat holds the master: CurSeat's lowest
// card of ChosenSuit is played with the led marks restored. Else, when the
// top card stands against the dummy's second, `flag` is raised with the top
// card of ChosenSuit at the cursors; else CurSuit := `restoreSuit`.
void DummyVoidPairPlay(i32 restoreSuit, const Arr<bool, 1, 4>& marks, bool& flag, bool& Done);

} // namespace kestrix
