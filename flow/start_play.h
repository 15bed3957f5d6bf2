// The start of play after the auction: declarer and dummy, the contract
// shown, the per-deal analyses, trick 1 in the declarer's choreography and
// the trick loop, all of which run inside StartPlay.
#pragma once

#include <string>

#include "core/state.h"
#include "platform/canvas.h"

namespace kestrix {

extern bool PlayStartedF;  // trick 1 is over and the trick loop runs
// The click regions of the play: the upper hand (the dummy), the lower hand
// (the hand the user plays from), the trick area and the penalty card.
extern Rect TopHandRgn, BottomHandRgn, TrickAreaRgn, PenaltyCardRgn;

// Plays the whole deal after the final pass; returns when the hand is over
// or a quit flag was raised.
void StartPlay();
void CreatePlayRegions();
void ShowContractBox();
// "S", "H", "D", "C" or "NT" for the contract's strain.
std::string StrainText();
void RedrawSouthHand();
void ShowNorthAsDummy();
void ShowSouthAsDummy();
// Draws every card CurSeat still holds.
void DrawHandCards(Canvas& buffer);
// The hands of the table redrawn: the user's face up, the other
// non-dummy hand face down.
void RedrawPlayHands();
// Clears the play memory of the deal before its play starts.
void ResetPlayForDeal();

} // namespace kestrix
