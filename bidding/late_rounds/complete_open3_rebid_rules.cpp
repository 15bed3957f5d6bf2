// The completion decider's rules after the cue bid in the opponents' first
// suit, in their order: preferences, notrump rebids and reverse sequences;
// contested auctions, jump raises and passed partners; long suits,
// quantitative notrump and slam moves.
#include "bidding/late_rounds/complete_open3_frame.h"

namespace kestrix::late_rounds {

bool CompleteOpen3RebidRules(CompleteOpen3Frame& f)
{
    return CompleteOpen3PreferenceNotrumpRules(f) || CompleteOpen3ContestedRules(f) ||
           CompleteOpen3LongSuitAndSlamRules(f);
}

} // namespace kestrix::late_rounds
