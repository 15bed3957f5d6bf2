// What a group of the fourth call after a forcing response left decided:
// a pass (PassChosenF), or the strain and Auction.NewLevel of a bid.
#pragma once

#include <gtest/gtest.h>

#include "bidding/responder_rebid/respond_force2_frame.h"
#include "core/state.h"

namespace kestrix::test {

inline constexpr WideChar kExpectPass = 'p';

// `strain` kExpectPass for a pass; nothing more is checked when not done.
inline void ExpectForce2Outcome(const force2::Force2Frame& f, bool done, WideChar strain, WideChar level)
{
    EXPECT_EQ(f.Done, done);
    if (!done) return;
    EXPECT_EQ(PassChosenF, strain == kExpectPass);
    if (strain == kExpectPass) return;
    EXPECT_EQ(f.Strain, strain);
    EXPECT_EQ(Auction.NewLevel, level);
}

} // namespace kestrix::test
