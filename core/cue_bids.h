// Control-showing cue bids: the record of the suits whose first-round
// (UncuedSuits) and second-round (NoKingCueSuits) controls have been
// cue-bid, the tests on it, the choosers of the next cue bid, and the call
// helpers of the cue-bid rules of the later rounds.
#pragma once

#include "core/state.h"

namespace kestrix {

// ---- The record (a strain that is not a suit reads as uncued and marks
// nothing) ----
bool IsSuitUncued(WideChar strain);
void MarkSuitCueBid(WideChar strain);
void MarkKingCueBid(WideChar strain);
bool AnyKingCueBid();  // some suit's second-round control has been cue-bid

// ---- Tests and counts ----
bool AllSuitsCueBid();
i32 CountCueBidSuits();       // cue-bid suits other than the agreed one
bool FirstDoubletonCueBid();
bool ControlsUncuedSuits();
bool HasKingControls();
bool HasAceInUncuedSuit();
bool HasAceForCueBid();
bool HasAceAboveSideSuit();
WideChar CheapestUncuedSuitBelow();  // 'b' none
WideChar CueSuitWithUncuedAce();     // 'b' none
// The cheapest suit above the side's last call's strain not yet cue-bid
// in which the hand holds the ace ('b' none).
WideChar NextAceCueAbove();

// ---- Second-round control choosers ('0' none) ----
WideChar KingControlSuitPeek();
WideChar KingControlCueBid();
WideChar KingControlInSetCueBid();
WideChar KingOrVoidCueSuit();
// The strain of the next control-showing cue bid, or '0'. freeLevel lets
// aces be cued above game in the agreed strain; markCued records the suits
// treated as shown and the one cued.
WideChar ChooseCueBid(bool freeLevel, bool markCued);

// ---- Call helpers ----
void MakePassCall();
void BidAgreedStrain(bool jumpWanted, WideChar strain);
void BidNotrumpByStrength();

} // namespace kestrix
