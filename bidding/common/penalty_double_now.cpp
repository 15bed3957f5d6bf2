#include "bidding/common/penalty_double_now.h"

#include "core/calls.h"
#include "bidding/common/doubles.h"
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
