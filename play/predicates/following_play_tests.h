// Holding and trick tests that only the following-play rules ask. Each
// restores CurSuit when it scans the suits.
#pragma once

#include "core/state.h"

namespace kestrix {

// CurSeat holds two cards of CurSuit headed by the king or ace opposite
// partner's king or ace with more, neither a run of two top winners.
bool BlockedHonourDoubleton();
// Notrump: CurSeat's king-jack doubleton in the dummy's long suit, queen out.
bool KingJackDoubletonInDummyLong();
// The honours out by the side's length of CurSuit (ten or eleven).
bool HonourCountByLength();
// A non-trump suit where CurSeat holds the master doubleton of a short fit
// and partner holds no trump: ChosenSuit.
bool FindMasterDoubletonSuit();
// Both hands hold at most two cards of CurSuit and partner's top wins.
bool BothShortPartnerTopWins();
// Fourth hand, every trump placed, a side card winning and one more trick
// defeats the contract.
bool FourthHandOneTrickFromDefeat();
bool HasKingThirdPartnerSmall();
bool FreshQJxSuitPartnerSmall();
// The only suit, trumps aside, that the right-hand opponent has not shown
// out of, when it has shown out of all the others; 0 otherwise.
i32 SoleSuitRhoHolds();
bool SlamAceQueenTenaceCase();
// The second card of CurSuit chosen and recorded.
void PlaySecondCardDone(bool& Decided);
// The trumps are not the side's first bid suit (or a double of that bid
// named another strain).
bool TrumpsOtherThanFirstBid(i32 trump);
// Cashing the master and a side suit partner is void in makes the contract:
// ChosenSuit.
bool CashOutMakesContract(i32 partner);

} // namespace kestrix
