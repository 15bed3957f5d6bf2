// Small evaluators of the hand loaded for bidding: honour points of a suit,
// counts of aces and kings, playing tricks and the quality of the long suit.
#pragma once

#include "core/state.h"

namespace kestrix {

i32 CurSuitHCP();
void AddSuitHonourPoints(i32 suit, i32& pts);
bool HonoursOutsideLongSuits();
i32 CountAces();
i32 CountKings();
i32 HalfPlayingTricks(bool useLongest);
i32 LongSuitTopCount();
bool PassesSuitQualityTest();
i32 LongSuitQuality();
i32 ShortPtsInOppSuits();
i32 HCPWithShortPts();
// Shortness points outside the side's agreed suit: 5 a void, 3 a singleton
// (2 a singleton king, queen or jack), 1 a doubleton unless it is two
// honours below the ace, headed by the queen or jack, or ace-queen or
// ace-jack.
i32 ShortnessPoints();

// The honour count of a suit in the dealt hand of the seat with that letter
// (any other letter: the hand loaded now); the loaded hand is put back.
i32 SeatSuitHCP(WideChar seatLetter, i32 suit);
i32 SideHCPOfCurSeat();       // the point table's HCP of CurSeat's side
i32 CountQueens();
i32 CountJacks();
bool HoldsQueen();
i32 DefensiveTricks();
bool LongSuitStrongEnough();  // for the level at which the long suit would be bid
i32 ShortHonourDoubletonPts();
i32 ShortHonourDeduction(i32 suit);
bool HasTakeoutDblPoints();
bool HasGoodHoldingInBidSuit();  // a good holding in the contract's strain
// A strong long suit (16+ total points, six or more cards) worth bidding at
// the contract's level; the strain goes to `strain`.
bool StrongLongSuitBid(WideChar& strain);
i32 PartnerPreemptTricks();
i32 AgreedSuitLen();
i32 LenInSideSecondBidSuit();
i32 LenInOppLastSuit();

} // namespace kestrix
