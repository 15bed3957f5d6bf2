// Test fixture for the closing rules of the declaring side's first notrump
// lead cascade, run group by group with the cascade's frame loaded: South
// declares and is on lead after the tricks given, North the dummy, the
// opponents' cards those neither held nor played, the Advanced level on.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/state.h"
#include "play/notrump/nt_init2_frame.h"

namespace kestrix::test {

struct NTInit2ClosingPos {
    const char* Name;
    const char* South;
    const char* North;
    const char* Played;
    i32 Led;           // the suit of the last trick
    i32 Tricks;        // the tricks played so far, all won by the declaring side
    i32 Plan;          // the live plan suit; 0 for none
    void (*Memos)();   // the memos the rule reads; null for none
    const char* Want;  // South's lead, "none" when nothing is decided
    i32 PlanAfter;     // the plan suit the rule leaves; -1 when not checked
};

// A closing-rule group as the cascade calls it.
using NTInit2Group = void (*)(bool&, TNTInit2Frame&);

// Sets the position (the contract, e.g. "3t"), with the plan suit live
// when it is one and ChosenSuit on it, as the block before leaves it.
void SetNTInit2ClosingPos(const NTInit2ClosingPos& p, const char* contract);

// Runs the group on each row and checks the lead and the plan suit.
void RunNTInit2ClosingRows(NTInit2Group group, const NTInit2ClosingPos* rows, std::size_t n,
                           const char* contract = "3t");

// Keeps the Advanced level as it was before the test.
class AdvancedLevelKept {
public:
    AdvancedLevelKept();
    ~AdvancedLevelKept();

private:
    std::uint8_t saved_;
};

} // namespace kestrix::test
