// A turn of a side in the middle of its slam sequence: the hand dealt, the
// auction scripted, the agreed suit, partner's ask and the side's stage set,
// and the slam dispatcher run.
#pragma once

#include <string>
#include <vector>

#include "core/state.h"
#include "tests/support/bidding_fixture.h"

namespace kestrix::test {

struct SlamTurn {
    std::string Call;  // the call made, as LastCallText gives it
    WideChar Stage;    // the side's slam stage afterwards
};

// The stage-'1' turn of the seat to act after `calls` (dealt from North),
// with `agreed` as the side's suit, `asker` the recorded 4NT asker and the
// given cards on; expects the dispatcher to report the turn decided.
SlamTurn StageOneTurn(const char* hand, const std::vector<std::string>& calls, WideChar agreed,
                      const std::vector<ConvSetting>& convs, WideChar asker);

} // namespace kestrix::test
