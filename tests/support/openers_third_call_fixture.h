// The opener's third call (the side's round counter at 4) set up for a
// decider called directly: North's hand dealt, the auction scripted from
// North's deal, the marks the side's earlier call makers would have left,
// and the hand, lengths and points loaded as the round-four decider loads
// them before it hands the seat on.
#pragma once

#include <string>
#include <vector>

#include "core/state.h"
#include "tests/support/bidding_fixture.h"

namespace kestrix::test {

// What the side's earlier calls recorded beyond the calls themselves.
struct SideMarks {
    WideChar Agreed = 'b';
    bool CallFlag = false;
    bool SideFlag = false;
    bool JumpBid = false;
    bool TwoOverOne = false;
    bool Reverse = false;
};

// North to act after `calls` from North's deal, with the switches of
// `convs` over the defaults of these tests. Fails the test when the side's
// round counter is not 4.
void SetUpOpenersThirdCall(const std::string& hand, const std::vector<std::string>& calls,
                           const std::vector<ConvSetting>& convs, const SideMarks& marks);

} // namespace kestrix::test
