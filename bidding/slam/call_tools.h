// Call makers and small tests of the later-round and competitive rules: the
// double after the opponents have named two suits, the strain the side
// agrees on, and hand and auction readings the deciders share. The double
// maker makes its call; the rest only read the shared state (FindUnbidSuit
// and UnbidSuitHasHonour leave CurSuit at the suit they name).
#pragma once

#include "core/state.h"

namespace kestrix {

// A take-out or penalty double after the opponents have bid two suits, or
// the Michaels overcall decider; Done when a call was made or chosen.
void DoubleAfterOppTwoSuits(bool& done, WideChar& strain);
// The strain the side plays in: a supported suit of its own bids (made the
// side's agreed strain), else 't'.
WideChar ChooseAgreedStrain();

// With a void: the first suit (S, H, C, D) other than the void not headed by
// the ace; 'b' otherwise.
WideChar NonAceSuitBesideVoid();
// Partner made the side's first bid; the third bid named a new suit that
// the fifth bid repeated, the fourth bid in neither the first nor the third
// bid's strain.
bool ThirdSuitRepeated();
// A strictly longest suit or a pair of equal long suits, and 10 or more
// total points.
bool LongSuitAndTenPoints();
// The level of the first of the opponents' first three bids made at the
// five level or higher; '0' none.
WideChar OppFiveLevelBid();
// A suit other than the side's first-bid suit with the ten fifth.
bool SideSuitWithTenFifth();
// Two suits of at most one card; kingCount of the first two a singleton king.
bool TwoShortSuits(i32& kingCount);
// The strictly longest suit has the queen among its top three.
bool LongSuitHasQueen();
// CurSuit := the first suit (S, H, C, D) the side has not named in its
// last call or its first four bids; 0 when none. Returns CurSuit.
i32 FindUnbidSuit();
// The suit in CurSuit (found first when no strain is agreed) is headed by
// the king or queen, or has the jack or better second.
bool UnbidSuitHasHonour();
// Neither four cards nor three headed by the jack or better in the
// strain of the side's second bid.
bool LacksSupportForSecondBid();
// The strictly longest suit (else the agreed suit) has the queen among its
// top three.
bool LongOrTrumpSuitHasQueen();
// A two-over-one auction with the side's 2C second bid, notrump third bid
// and 4C fourth bid.
bool TwoOverOneClubsThenGerber();
// The side opened in a suit and its second, fourth or sixth bid was 4NT.
bool Side4NTAfterSuitOpening();

} // namespace kestrix
