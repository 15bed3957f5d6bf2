// The shared tests, pickers and call steps of the conventional calls over
// an opposing 1NT: each defence's maker (defence_calls.h) is built from
// these. They read the hand loaded for bidding and the auction of the seat
// to act.
#pragma once

#include "core/state.h"
#include "core/hand_shape.h"
#include "core/evaluation.h"
#include "bidding/common/reads.h"

namespace kestrix::nt_defence {

// Rank in a slot of a suit of the loaded hand (0 when no such card or no suit).
// The suit is headed by `rank` or better (its top card).
bool HeadedBy(i32 suit, i32 rank);
// The suit holds `len`+ cards headed by `rank` or better.
bool LongHeaded(i32 suit, i32 len, i32 rank);
i32 Len(i32 suit);

bool EnemyAcol();   // the opponents play Acol
i32 Losers();       // the losing tricks, counted in halves
// The hand's strictly longest suit, its length and letter ('t' when none).
i32 Long();
i32 LongLen();
WideChar LongL();
bool HasMinorOf(i32 len);          // a minor of len+ cards
bool HasMinorHeadedOf(i32 len, i32 rank);  // such a minor headed by rank+
// The suit of the singleton of a 4-4-4-1 hand or of the void of a 5-4-4-0
// hand; 0 when there is none.
i32 ShortSuitOfThreeSuiter();
bool HasFourAces(i32 suit);  // ace, king, queen and jack on top

// The call steps shared by the makers.
// Bids `strain` at Auction.NewLevel with the maker's alert: alert, MakeBid,
// RecordSideOvercaller; sets `made`.
void BidWithAlert(bool& alert, WideChar& strain, WideChar s, bool& made);
// A bid made at once without any alert.
void BidPlain(WideChar& strain, WideChar s, bool& made);
// A penalty double: the overcaller recorded, the double marked, round counted.
void PenaltyDouble(bool& made);
// A take-out double: SideDblF, the side's take-out mark, the double, then
// FinishCall (finish) or the round count.
void TakeoutDouble(bool& made, bool finish);
// A double with a conventional meaning: the double and FinishCall.
void ConventionalDouble(bool& made);
// A pre-emptive bid at the three level in `s`: the preempter's letter and,
// when asked for, the preempt alert.
void PreemptAtThree(WideChar& strain, WideChar s, bool& made);

// The family's pickers.
void BidLongestSuitAt(WideChar level, bool& made, WideChar& strain);
void LongSuitThreeLevel(bool& made, WideChar& strain);
bool TwoSuitQualityOK(i32 a, i32 b);
bool HasThreeHonourSuits();
// Three-suited hands that show their short suit at the three level: a
// 4-4-4-1 with minTotal+ total points (the singleton honour test as the
// caller wants it) or a 5-4-4-0 with 8+ Points, and three honour suits.
bool ThreeSuiterShowsShortSuit(i32 points, bool honourSingletonOkFrom13);

} // namespace kestrix::nt_defence

namespace kestrix {
// Takes back the side's entry after its bid was withdrawn: the side's
// first-bid cell and last suit are blanked, the contract and the last
// undoubled bid are the opponents' bid again and its bidder the last caller.
void UndoSideEntry();
} // namespace kestrix
