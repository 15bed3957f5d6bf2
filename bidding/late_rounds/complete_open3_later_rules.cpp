// The completion decider's middle rule groups, tried in order while none
// has made the call.
#include "bidding/late_rounds/complete_open3_frame.h"

namespace kestrix::late_rounds {

namespace {

using Group = bool (*)(CompleteOpen3Frame&);

constexpr Group kLaterGroups[] = {
    CompleteOpen3TwoOverOneAndFitRules,     CompleteOpen3ThreeSuitRules,  CompleteOpen3StrongHandRules,
    CompleteOpen3NotrumpRebidRules,         CompleteOpen3FiveFourRules,   CompleteOpen3MichaelsAndJumpShiftRules,
    CompleteOpen3SecondSuitAndSlamTryRules,
};

} // namespace

bool CompleteOpen3LaterRules(CompleteOpen3Frame& f)
{
    for (const Group group : kLaterGroups)
        if (group(f)) return true;
    return false;
}

} // namespace kestrix::late_rounds
