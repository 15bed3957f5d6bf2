// Suit finders for leading and cashing: a fresh suit where partner's top
// card wins, a suit where CurSeat holds a master it can cash safely, a
// weak suit to lead through, a suit without the side's master after the
// ace has gone. A finder scans spades, hearts, clubs, diamonds, writes the
// first suit that qualifies to ChosenSuit and answers true; with none it
// answers false and leaves ChosenSuit as it was (unless a routine it asks
// writes it); CurSuit is restored.
#pragma once

#include "core/state.h"

namespace kestrix {

// ---- Fresh suits ----
bool FindFreshSixCardSuitPartnerWins();
bool FindFreshSevenCardSuitPartnerWins();
bool FindFreshSuitPartnerAceNoKing();
bool FindFreshEightCardSuitLowTops();
bool FindLongSuitPartnerWinsLowTop();
bool FindPartnerKingSecondSuit();
bool FindAceWithLowCardsSuit();

// ---- Masters and cashing ----
bool FindMasterCardSuit();
bool FindCashableMasterSuit();
bool FindMasterSuitOppShownOut();
// K-Q-J-10-9 in some suit, and a master suit (ChosenSuit) to cash.
bool KingToNineWithMasterSuit();
bool FindShortSuitOneWinner();
bool PartnerWinnerWhereVoid();
bool FindSingletonTowardPartner();
bool FindFourHonourSuitElsewhere();
// Three suits topped by the side's A-K-Q or void: ChosenSuit := the fourth.
bool OnlyOneSuitWithoutAKQ();

// ---- Weak suits, voids and suits without a master ----
bool FindWeakSideSuit();
// A side suit CurSeat is void in where the side holds the master;
// ChosenSuit keeps the void suit found.
bool HasVoidSuitPartnerMaster();
bool FindSideSuitNoMasterLowTop();
bool FindUnmarkedSuitToLead();
bool HasEqualLengthTenaceSuit();  // answers only
// ChosenSuit's value with two suits left (or a king without the ace with
// more): `flag` set (and CurSuit left on the other suit) when CurSeat's
// top winners there take the rest.
bool ChosenSuitHoldsValue(bool& flag);

} // namespace kestrix
