// The sections of the rebid's completion, in their order, and the small
// terms their rules share.
#pragma once

#include "bidding/opener_rebid/not_two_over_one.h"
#include "bidding/common/reads.h"

namespace kestrix {

void CompletionCompetitiveSections(RebidState& c);     // weak jump overcalls, overcalls, partner's second suit
void CompletionCompetitiveRebids(RebidState& c);       // opener in competition, uncontested minimum rebids
void CompletionMinimumHandBlock(RebidState& c);        // the minimum-hand rebid and its review
void CompletionMajorsAndSlamMoves(RebidState& c);
void CompletionCueBidsNotrumpAndLongSuits(RebidState& c);  // ends in the call-flag step
void CompletionAgreedSuitsAndRaises(RebidState& c);
void CompletionPreferencesAndRaises(RebidState& c);
void CompletionAfterTheirOvercall(RebidState& c);
void CompletionLastCompetitiveRules(RebidState& c);
// Makes the call: a pass when nothing is decided or a pass was chosen.
void CompletionClosingCall(RebidState& c);
// Doubles for penalty now; the side's second bid records the doubled
// contract and the rule set returns at once.
void PenaltyDoubleSequence(RebidState& c);
// Some suit holds exactly the queen and the jack.
bool HasQJDoubleton();

namespace completion_terms {

} // namespace completion_terms

} // namespace kestrix
