// Test fixture for dummy's third-hand rules: a trick the declarer led with
// dummy to play third, the chain's working values taken from the table as
// the chain takes them, and one rule group run on them.
#pragma once

#include <functional>
#include <vector>

#include "play/third_hand/dummy_third_hand.h"
#include "tests/support/trick_fixture.h"

namespace kestrix::test {

using DummyThirdGroup = bool (*)(bool& Done, const DummyThirdFacts& f);

struct DummyThirdCase {
    const char* Name;
    Table T;
    // Sets the plan memory, the player level and any working value by hand.
    std::function<void(DummyThirdFacts&)> Setup;
    // The card dummy plays ("SJ"); "-" when none is chosen; "!SJ" when the
    // card is decided but is not that one; "*" when any card is decided.
    const char* Want;
};

// Sets each case's table with the plan memory cleared, works out the
// lowest winning card, takes the working values, runs `group` and checks
// the card chosen.
void RunDummyThirdCases(const std::vector<DummyThirdCase>& cases, DummyThirdGroup group);

} // namespace kestrix::test
