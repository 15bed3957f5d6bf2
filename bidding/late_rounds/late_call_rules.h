// The late call rules of the late-auction decider that follow the
// fourth-suit bidder's group: the side's two-bid auctions, then its Stayman
// auctions, then the later groups. Each rule runs only while the frame is
// open (nothing decided, the turn not ended).
#pragma once

#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/late_auction_frame.h"

namespace kestrix::late_rounds {

// The side's weak-two and strong-two auctions; a strong two is handed to
// its own late-call decider.
void LateTwoBidRules(LateAuctionFrame& f);
// Slam tries, raises and returns to notrump after the side's Stayman.
void LateStaymanRules(LateAuctionFrame& f);
// The groups after the Stayman rules, in order.
void LateSplinterAndJumpShiftRules(LateAuctionFrame& f);
// The last Stayman continuations, partner's penalty double, splinter and
// jump-shift auctions, reverse and void-cue slam moves, and the two-over-one
// and fourth-suit calls of rounds five to seven.
void LateSplinterAndTwoOverOneRules(LateAuctionFrame& f);
// Partner's 3NT with a strain agreed, the jump-shift and reverse auctions,
// the fallback round six and the slam tries with a suit agreed.
void LateThreeNotrumpAndReverseRules(LateAuctionFrame& f);
// Slam tries after our jump shift, strong twos, support doubles, long suits,
// two-over-one slam tries and the grand slam force reply.
void LateSlamTryAndLongSuitRules(LateAuctionFrame& f);

// Shared steps of these rules.
inline bool FrameOpen(const LateAuctionFrame& f) { return !f.Decided && !f.ReturnNow; }
inline bool StageBlank(const LateAuctionFrame& f) { return f.SlamStage == ' ' || f.SlamStage == 0; }
// The side has agreed a strain.
inline bool Agreed(const LateAuctionFrame& f) { return f.AgreedSuit != 'b'; }
// Not the seat recorded as the doubler.
bool NotTheDoubler();
// The seat's own ace ask, made at once.
void AskForAces(LateAuctionFrame& f);
// The top card of the suit under the suit cursor (the last call's suit as
// the entry left it); 0 when the cursor stands on no suit (a notrump last
// call), so that a test of the top card fails. After partner's pass the
// cursor keeps the suit it held before the decider ran, and that suit is
// read.
i32 LastSuitTopCard();

} // namespace kestrix::late_rounds
