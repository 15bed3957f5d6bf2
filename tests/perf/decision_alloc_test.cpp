// The computer's decisions allocate nothing: a counting operator new over
// 1,000 whole deals of the headless driver, counted only while a call or a
// card is being chosen. This program is the only one that replaces the
// global allocator, so the others keep the sanitizers' own.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <new>
#include <sstream>

#include "flow/auto_driver.h"
#include "flow/decision_watch.h"

using namespace kestrix;

namespace {

constexpr int kKinds = 4;
int gDepth = 0;
DecisionKind gKind = DecisionKind::Call;
std::array<long, kKinds> gAllocs{};

void* CountedAlloc(std::size_t n)
{
    if (gDepth > 0) ++gAllocs[static_cast<int>(gKind)];
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}

struct CountingWatcher : DecisionWatcher {
    std::array<long, kKinds> Decisions{};
    void Begin(DecisionKind kind) override
    {
        ++gDepth;
        gKind = kind;
        ++Decisions[static_cast<int>(kind)];
    }
    void End(DecisionKind) override { --gDepth; }
};

} // namespace

void* operator new(std::size_t n) { return CountedAlloc(n); }
void* operator new[](std::size_t n) { return CountedAlloc(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

TEST(DecisionAllocations, NoCallOrCardAllocatesOverAThousandDeals)
{
    CountingWatcher watcher;
    ActiveDecisionWatcher = &watcher;
    gAllocs = {};
    AutoOptions opts;
    opts.Seed = 1;
    opts.Deals = 1000;
    std::ostringstream pbn;
    const AutoSummary s = RunAutoDeals(opts, pbn);
    ActiveDecisionWatcher = nullptr;
    ASSERT_EQ(s.DealsWritten, 1000);
    EXPECT_EQ(gDepth, 0);

    const char* names[kKinds] = {"calls", "opening leads", "leads", "follows"};
    for (int k = 0; k < kKinds; ++k) {
        // Every kind was watched (the scopes are in place) and none allocated.
        EXPECT_GT(watcher.Decisions[k], 900) << names[k];
        EXPECT_EQ(gAllocs[k], 0) << names[k] << ": allocations in " << watcher.Decisions[k] << " decisions";
    }
}

TEST(DecisionAllocations, TheCounterSeesAnAllocationInADecision)
{
    CountingWatcher watcher;
    gAllocs = {};
    watcher.Begin(DecisionKind::Follow);
    auto* leaked = new std::array<int, 64>{};
    watcher.End(DecisionKind::Follow);
    delete leaked;
    EXPECT_EQ(gAllocs[static_cast<int>(DecisionKind::Follow)], 1);
}
