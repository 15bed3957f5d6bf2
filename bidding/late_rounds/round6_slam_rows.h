// The round-six decider's rows for a slam sequence under way and for
// auctions opened with the strong two-club bid, and the small reads those
// row files share.
#pragma once

#include "bidding/common/hand_tests.h"
#include "bidding/late_rounds/round6_cue_steps.h"
#include "bidding/late_rounds/round6_frame.h"
#include "core/bid_evaluators.h"
#include "core/cursor_scope.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"
#include "bidding/common/turn_reads.h"

namespace kestrix::late_rounds {

// Cards of a suit named by a strain; a strain that names no suit fails every
// test of its cards, "below" and "not" included.
inline bool StrainCardBelow(WideChar strain, i32 slot, i32 rank) { return IsSuitStrain(strain) && CardOfStrain(strain, slot) < rank; }
// The partnership's aces: the hand's and those partner has shown.
inline i32 PartnershipAces(const Round6Frame& f)
{
    return AcesHeld() + f.KeyCards;
}
// A void and a singleton, two voids, or two singletons.
inline bool TwoShortSuits() { return TwoOrMoreVoids() || TwoOrMoreSingletons() || (HasVoid() && HasSingleton()); }
inline bool AskerIsSelf(WideChar asker) { return asker == BidLetter; }

// Rows of the slam stage and the Gerber continuation of a strong two-club
// opening, then the strong hands after it (true when one decided).
bool Round6SlamStageRows(Round6Frame& f);
// The strong two-club block: its rows with an agreed suit and the slam
// tries, then its long-suit rows ending in a pass (true when one decided).
bool Round6StrongTwoFitRows(Round6Frame& f);
bool Round6StrongTwoLongSuitRows(Round6Frame& f);

} // namespace kestrix::late_rounds
