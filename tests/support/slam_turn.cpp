#include "tests/support/slam_turn.h"

#include <gtest/gtest.h>

#include "bidding/slam/slam_dispatch.h"
#include "core/sides.h"

namespace kestrix::test {

SlamTurn StageOneTurn(const char* hand, const std::vector<std::string>& calls, WideChar agreed,
                      const std::vector<ConvSetting>& convs, WideChar asker)
{
    SetConvs(convs);
    SetUpTurn(hand, kNorth, calls);
    SetSideAgreedSuit(agreed);
    BlackwoodAsker = asker;
    SetSideLevel1();
    bool done = false;
    ContinueSlamConv(done);
    EXPECT_TRUE(done);
    return {LastCallText(), SideSlamStage()};
}

} // namespace kestrix::test
