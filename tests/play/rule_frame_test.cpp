// The frame the long lead chains run their blocks in: blocks in order from
// the start, the jumps a block's step asks for, forward only, and the step
// that leaves the frame at once.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "play/predicates/rule_frame.h"

using namespace kestrix;

namespace {

enum class Step { Next, ToD, Back, Leave, End };

// Each block notes its letter and hands back the step its table row asks.
struct FrameRun {
    std::string Trace;
    std::array<Step, 5> Steps{Step::Next, Step::Next, Step::Next, Step::Next, Step::Next};
};

Step Block(FrameRun& r, std::size_t i)
{
    r.Trace += static_cast<char>('A' + i);
    return r.Steps[i];
}
Step A(FrameRun& r) { return Block(r, 0); }
Step B(FrameRun& r) { return Block(r, 1); }
Step C(FrameRun& r) { return Block(r, 2); }
Step D(FrameRun& r) { return Block(r, 3); }
Step E(FrameRun& r) { return Block(r, 4); }

constexpr std::array<Step (*)(FrameRun&), 5> kBlocks = {A, B, C, D, E};

std::size_t Next(Step step, std::size_t at)
{
    switch (step) {
    case Step::Next: break;
    case Step::ToD: return FrameIndexOf(kBlocks, &D);
    case Step::Back: return FrameIndexOf(kBlocks, &A);
    case Step::Leave: return kLeaveFrame;
    case Step::End: return kBlocks.size();
    }
    return at + 1;
}

TEST(RuleFrame, BlocksRunInOrderWithTheJumpsTheirStepsAsk)
{
    struct Case {
        const char* Name;
        std::size_t Start;
        std::size_t At;  // the block whose step is set
        Step Asked;
        const char* Trace;
        bool PastTheEnd;
    } cases[] = {
        {"every block in order", 0, 0, Step::Next, "ABCDE", true},
        {"a later start point", 2, 0, Step::Next, "CDE", true},
        {"a jump forward skips the blocks between", 0, 1, Step::ToD, "ABDE", true},
        {"a jump back is taken as the next block", 0, 2, Step::Back, "ABCDE", true},
        {"leaving at once", 0, 1, Step::Leave, "AB", false},
        {"the end of the table ends normally", 0, 2, Step::End, "ABC", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FrameRun r;
        r.Steps[c.At] = c.Asked;
        EXPECT_EQ(RunFrame(kBlocks, c.Start, Next, r), c.PastTheEnd);
        EXPECT_EQ(r.Trace, c.Trace);
    }
    EXPECT_EQ(FrameIndexOf(kBlocks, &C), 2u);
}

} // namespace
