// Tests of the dummy's holding that the defender on lead (CurSeat) asks
// before a switch: whether the dummy stops every suit, holds one outside
// master, or lets the defender's honours sit over its own.
#pragma once

#include "core/state.h"

namespace kestrix {

// The dummy holds A-K-Q on top in exactly two side suits, its second trump
// and the defender's are below the queen, and the defender's top trump is
// the queen or higher.
bool DummyTwoAKQSuitsOwnTrumpQueen();
// The dummy's long side suit, untouched and dealt six or more, headed by the
// jack or queen, under the defender's ace whose second card (not the king)
// beats the dummy's second. Another family's AceOverDummyLongSuit answers a
// different question (any suit, the ace over a higher second card).
bool AceOverDummyLongSuitUnplayed();
// In some side suit the dummy holds the ace and another card while the
// defender holds the king and another card; ChosenSuit untouched.
bool HasGuardedKingVsDummyAce();
// The defender's top card of CurSuit is the master against the dummy's
// singleton there, the dummy holds trumps, the defender's trumps are headed
// below the ten, it holds two or more of the dummy's long suit headed by the
// king or ace, and it was dealt two or more aces.
bool MasterVsDummySingletonTest();
// In every suit the dummy holds a stopper: Qxx or better, Kx or better, the
// ace, or (a side suit) a void while it still holds trumps.
bool DummyStopsEverySuit();
// The dummy's long suit, headed below the king and dealt five or more to the
// defender, and the dummy's top card the master in exactly one other suit
// with fewer than three cards played; ChosenSuit takes the last such suit.
bool DummyHasOneOutsideMaster();
// The defender's ace of CurSuit over the dummy's queen or king, CurSuit the
// dummy's long suit.
bool AceOverDummyHonourLongSuit();

} // namespace kestrix
