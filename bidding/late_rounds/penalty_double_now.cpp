#include "bidding/late_rounds/penalty_double_now.h"

#include "core/calls.h"
#include "core/doubles.h"
#include "core/sides.h"
#include "core/state.h"

namespace kestrix {

bool PenaltyDoubleNow()
{
    MarkPenaltyDbl();
    MakeDoubleCall();
    // A double that could not be made books nothing.
    if (!CallFlags[0]) return false;
    FinishCall();
    return true;
}

} // namespace kestrix
