// The third-call decider's minimum-hand block and the short sections around
// doubles that follow it: the small readings the block's two files share.
#pragma once

#include "bidding/opener_rebid/third_call.h"
#include "bidding/opener_rebid/entries.h"
#include "bidding/common/reads.h"

namespace kestrix {

// The later rules of the minimum-hand block: cue bids, preferences, new
// suits and rebids after the opponents' interference.
void MinimumBlockLaterRules(ThirdCallState& s);
// After the block: partner's redouble of their take-out double, partner's
// negative double, partner's double of their contract, and the side's
// take-out double answered.
void AroundDoublesSections(ThirdCallState& s);

namespace minimum_block {

TCallRec OwnSecond();  // the side's second bid
void Decide(ThirdCallState& s, WideChar strain);
void DecideAt(ThirdCallState& s, WideChar strain, WideChar level);
void DecideAgreed(ThirdCallState& s, WideChar strain);  // decides and records the agreed suit
// The opponents' first bid is a suit of which the hand holds at most `most` cards.
bool ShortInTheirFirstSuit(const RebidValues& v, i32 most);

} // namespace minimum_block

} // namespace kestrix
