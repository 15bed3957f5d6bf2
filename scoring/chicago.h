// Chicago scoring: cycles of four deals. Deal 1 no side vulnerable, deals 2
// and 3 the dealer's side (New York: the other side), deal 4 both. Part
// scores add up across the cycle; a side whose made contracts bring its
// running trick score to 100 or more scores a game bonus (300 not
// vulnerable, 500 vulnerable) and both running scores start again from 0;
// a part score on deal 4 that completes no game scores 100. The cycle ends
// after the fourth deal.
#pragma once

#include "core/score_sheet.h"

namespace kestrix {

// Start of a deal in Chicago play, called by the start of the deal after
// Auction.Dealer is set (not for a replayed board, whose vulnerability is
// kept). FreshDeal: a new deal, which takes the next deal number (1 after 4
// or at the start) and, as deal 1, records its dealer as the cycle's first
// dealer and clears the running part scores. A rebid, a replay of the cards
// or a redeal after all passed keeps the number (FreshDeal false); callers
// do not step the number back themselves. The dealer simply goes on round
// the table: a new cycle starts with the seat whose turn it is to deal.
// Either way the deal's vulnerability is set and the per-deal entry counts
// are cleared.
void StartChicagoDeal(bool FreshDeal);

// The vulnerability of a Chicago deal number with the given dealer.
void ChicagoVulnerability(i32 DealNo, i32 Dealer, bool& VulNS, bool& VulEW);

// Tally step of ScoreDeal: adds a made contract's trick score to the
// scoring side's running score; a defeated contract's TrickScore becomes 0.
void ChicagoTally();

// Writes a made contract's trick score P on the side's Chicago line (row 3
// North-South, row 6 East-West), level with the entries of the other line.
void PostChicagoEntry(i32 Row, i32 P);

// Bonus step after ScoreDeal: the game bonus or the deal-4 part-score bonus.
void ChicagoBonus(i32& Count);

} // namespace kestrix
