// Whole deals played by the computer in every seat, headless: the cost of
// one deal from the shuffle to the score, and of the auction alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <sstream>

#include "flow/auto_driver.h"

using namespace kestrix;

// The deals are drawn with the build's pictures, as the driver beside them
// draws them, wherever the benchmark is started (KESTRIX_DATA still rules).
static const bool kDataFolderSet = [] { return setenv("KESTRIX_DATA", KESTRIX_BUILD_DIR "/data", 0) == 0; }();

static void BM_WholeDeals(benchmark::State& state)
{
    std::uint64_t seed = 1;
    for (auto _ : state) {
        AutoOptions opts;
        opts.Seed = seed++;
        opts.Deals = static_cast<int>(state.range(0));
        std::ostringstream pbn;
        AutoSummary s = RunAutoDeals(opts, pbn);
        benchmark::DoNotOptimize(s.DealsCompleted);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WholeDeals)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);

static void BM_ChicagoDeals(benchmark::State& state)
{
    std::uint64_t seed = 1000;
    for (auto _ : state) {
        AutoOptions opts;
        opts.Seed = seed++;
        opts.Deals = 8;
        opts.Chicago = true;
        std::ostringstream pbn;
        AutoSummary s = RunAutoDeals(opts, pbn);
        benchmark::DoNotOptimize(s.DealsCompleted);
    }
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_ChicagoDeals)->Unit(benchmark::kMillisecond);
