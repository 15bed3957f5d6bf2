// Counting predicates and the finders over the start-of-play suit marks:
// the side's top-card score, solid and queen-jack trumps, the long suits
// marked for the side, suits missing only the ace, and the few lead and
// discard finders built on them. A finder scans spades, hearts, clubs,
// diamonds and stops at the first hit; CurSuit is restored unless a row
// says otherwise.
#pragma once

#include "core/state.h"

namespace kestrix {

// TopCardScore := the top honours the side holds in each suit, with
// bonuses for two top honours facing each other in a long suit.
void ComputeTopCardScore();
// ChosenSuit := the trump suit (always); seven or more trumps with the
// ace, king and queen: SolidTrumps set, true.
bool SolidTrumpsAKQ();
// CurSeat's queen-jack of trumps opposite partner's ace (without the king
// or the ten second), the king not played, seven or more trumps: ChosenSuit
// := the trump suit.
bool TrumpQJOppositeAce();
// The side was dealt three trump honours from the queen and holds or has
// seen the jack; partner is void in the dummy's long side suit, where
// CurSeat has no master.
bool PartnerVoidInDummyLongSuit();
// The first suit of eight or more where the opponents hold the ace and the
// side's tops are the queen or better in both hands: ChosenSuit and
// EightFitSuit := it.
bool FindEightFitSuitOppAce();
// On the declaring side, early and below a slam: a void in the counted
// hands.
bool EarlyVoidInSideHands();
// The suit when the dummy holds cards of one suit only, else 0.
i32 DummyOnlySuit();
// The first suit other than CurSuit that CurSeat holds: ChosenSuit and
// CurSuit := it, CurCardIdx := its lowest card.
bool ChooseLowInOtherSuit();
// The dummy holds one suit, topped by the master, and CurSeat holds a
// second card there above the dummy's: a low card of another suit.
// SavedSeat := CurSeat.
bool DiscardBesideDummyOnlySuit();
// The first suit marked long for CurSeat at the start of play that it still
// holds (in a suit contract with trumps out, not one the dummy is void in).
i32 FindStartMarkedLongSuit();
// The first side suit where the opponents hold the ace and the side holds
// the king and the queen (or has seen the cards between them fall).
bool FindKQSuitMissingAce();
bool SideHoldsKQInSuit();
bool AnyLongSuitMarked();
// The longest suit marked for developing in notrump (held plus counted
// length, ties to spades, hearts, diamonds); a very long one is noted.
i32 LongestMarkedSuit();
// NTLdSuitNote := CurSuit when it is marked long for the side.
void NoteNTLdSuit();
// Another suit as long as `suit` in which the side holds more cards from
// the nine up: ChosenSuit := it.
bool FindBetterMarkedSuit(i32 suit);
// The first suit with a loser and no ace in either hand that CurSeat holds.
i32 FindLoserSuitNoAce();

} // namespace kestrix
