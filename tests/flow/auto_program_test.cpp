// The kestrix-auto program run as a user runs it: a child process whose
// exit code, error output and peak memory are checked.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/child_process.h"

using namespace kestrix::test;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

ChildRun RunAuto(const std::vector<std::string>& args, const std::string& out = "/dev/null")
{
    ChildOptions opts;
    opts.Stdout = out;
    return RunChild(BuildProgram("kestrix-auto"), args, opts);
}

} // namespace

// What the headless platform records must not grow with the number of deals:
// ten times the deals peak at the same memory. (A thousand against ten
// thousand deals shows the growth as well as a hundred thousand would, in a
// tenth of the time.)
TEST(AutoProgram, MemoryStaysFlatOverTenTimesTheDeals)
{
    if (kSanitized) GTEST_SKIP() << "the sanitizer's allocator holds freed memory back";
    const ChildRun small = RunAuto({"--seed", "77", "--deals", "1000"});
    const ChildRun large = RunAuto({"--seed", "77", "--deals", "10000"});
    ASSERT_EQ(small.ExitCode, 0) << small.Errors;
    ASSERT_EQ(large.ExitCode, 0) << large.Errors;
    EXPECT_LT(large.PeakKb - small.PeakKb, 2048) << "1,000 deals: " << small.PeakKb << " KB, 10,000 deals: "
                                                  << large.PeakKb << " KB";
}

// Deals written to a full disk are lost: that is an error, not a success.
TEST(AutoProgram, FullDiskIsAnErrorWithAMessage)
{
    const ChildRun run = RunAuto({"--seed", "1", "--deals", "200"}, "/dev/full");
    EXPECT_EQ(run.ExitCode, 3);
    EXPECT_NE(run.Errors.find("could not be written"), std::string::npos) << run.Errors;
    EXPECT_EQ(run.Errors.find("deals 200/200"), std::string::npos) << run.Errors;
    // A few deals fit in the output buffer, so the loss shows only at the end.
    const ChildRun few = RunAuto({"--seed", "1", "--deals", "1"}, "/dev/full");
    EXPECT_EQ(few.ExitCode, 3);
    EXPECT_NE(few.Errors.find("could not be written"), std::string::npos) << few.Errors;
}

// Output lost elsewhere than on a full disk is an error too: a reader that
// went away (kestrix-auto ... | head -c 100) gets the message, a summary
// that cannot be written on standard error has only the exit code to say so.
TEST(AutoProgram, LostOutputEndsWithCodeThree)
{
    struct Row {
        const char* name;
        ChildOptions opts;
        bool message;  // the message on standard error can be read
    };
    Row rows[] = {
        {"a closed pipe", {}, true},
        {"a full standard error", {}, false},
    };
    rows[0].opts.StdoutClosedPipe = true;
    rows[1].opts.Stderr = "/dev/full";
    for (const Row& r : rows) {
        const ChildRun run = RunChild(BuildProgram("kestrix-auto"), {"--seed", "1", "--deals", "300"}, r.opts);
        EXPECT_EQ(run.Signal, 0) << r.name;
        EXPECT_EQ(run.ExitCode, 3) << r.name << ": " << run.Errors;
        if (r.message) {
            EXPECT_NE(run.Errors.find("could not be written"), std::string::npos) << r.name << ": " << run.Errors;
        }
    }
}

// The summary breaks the call guard's count down by the calling
// partnership's round.
TEST(AutoProgram, SummaryGivesTheCallGuardByRound)
{
    const ChildRun run = RunAuto({"--seed", "3", "--deals", "20"});
    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    const std::size_t at = run.Errors.find("call guard ");
    ASSERT_NE(at, std::string::npos) << run.Errors;
    long total = -1, r[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    ASSERT_EQ(std::sscanf(run.Errors.c_str() + at,
                          "call guard %ld (r0 %ld, r1 %ld, r2 %ld, r3 %ld, r4 %ld, r5 %ld, r6 %ld, r7 %ld, r8 %ld, "
                          "r9+ %ld)",
                          &total, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7], &r[8], &r[9]),
              11)
        << run.Errors;
    long sum = 0;
    for (long n : r) {
        EXPECT_GE(n, 0) << run.Errors;
        sum += n;
    }
    EXPECT_EQ(sum, total) << run.Errors;
}
