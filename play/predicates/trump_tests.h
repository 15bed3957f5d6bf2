// Trump tests and the ruff-or-draw decision of a suit contract: the trump
// holdings of the four hands compared, the side's trumps counted against
// the opponents', and whether CurSeat leads for partner to ruff or draws
// trumps.
#pragma once

#include "core/state.h"

namespace kestrix {

bool EitherIsTrump(i32 suitA, i32 suitB);
// Trumps still out and CurSeat holding two suits, one of them trumps.
bool HoldsTrumpsAndOneSuit();
bool SideHoldsThreeTrumpHonours();
// The side holds more trumps than the opponents; nine or more with three
// honours (and no early void) set NineFitTopTrumpsF. CurSuit restored.
bool SideHasMoreTrumps();
// The side holds at least as many cards of CurSuit as the opponents.
bool SideHoldsMostTrumps();
// The opponents' one, two or three trumps fall to the side's top trumps.
// CurSuit restored.
bool TrumpsCanBeDrawn();
bool OppsHoldTopTrump();
bool OppTrumpAbovePartner();
bool HasTopTwoTrumpsInOneHand();
// ChosenSuit := the trump suit; eight solid trumps and a long side suit:
// SolidTrumps set.
bool CanDrawTrumpsForLongSuit();
bool TrumpTopFiveAccountedGap();
// CurSeat's lone low trump and a suit it is void in that partner holds.
bool LoneLowTrumpRuffSuit();
// A long side suit partner is short in, with one trump out (or two under
// two top winners): ChosenSuit := the trump suit to draw it.
bool DrawLastTrumpsForLongSuit();
// Partner's trump wins the trick in fourth hand.
bool PartnerWinsWithRuff();
// Leads a suit for partner to win and return for a ruff, or draws trumps
// (ChosenSuit := the trump suit, DrawTrumpsChosenF set); may set the ruff
// plan and answer false.
bool RuffOrDrawTrumps();
// CurSeat's lowest trump above the winning card: CurCardIdx := its slot.
// The ace as the seat's top trump counts only once every trump is
// accounted for. False (CurCardIdx unchanged) when there is none.
bool FindOverruffTrump();

} // namespace kestrix
