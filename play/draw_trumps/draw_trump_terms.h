// Short reads the trump-drawing chain's blocks share.
#pragma once

#include "play/draw_trumps/draw_trump_frame.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"

namespace kestrix::draw_terms {

inline bool NoSafetyPlan() { return SafePlayPlan.Suit == 0; }

// The opponents hold exactly k cards of CurSuit as the trumps are counted:
// the trumps played and the side's cards of CurSuit make 13 - k.
inline bool OppsHoldInCurSuit(i32 k) { return PlayedCount(true) + SideSuitLen() == 13 - k; }

// The tricks completed so far, from the cards each seat has played.
inline i32 TricksCompleted() { return (PlayCounts.PlayedN + PlayCounts.PlayedS + PlayCounts.PlayedE + PlayCounts.PlayedW) / 4; }

// The leader's top trump (ChosenSuit := trumps), only when it holds one.
inline void CashTopTrump(bool& Done, const TDrawTrumpFacts& f)
{
    ChosenSuit = f.Trumps;
    DecideHeldTop(Done);
}

} // namespace kestrix::draw_terms
