// Whole deals played by the computer in every seat, headless: the cost of
// one deal from the shuffle to the score. Every iteration plays the same
// seeded deals, so runs compare; each figure is the median of five runs
// (with its spread), after a warm-up. Instructions a deal, which do not
// depend on the machine's load, come from bench/deal_instructions.sh.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <sstream>

#include "flow/auto_driver.h"

using namespace kestrix;

// The deals are played with the build's data folder, as the driver beside
// them plays them, wherever the benchmark is started (KESTRIX_DATA still
// rules).
static const bool kDataFolderSet = [] { return setenv("KESTRIX_DATA", KESTRIX_BUILD_DIR "/data", 0) == 0; }();

static void PlayDeals(benchmark::State& state, bool chicago)
{
    const int deals = static_cast<int>(state.range(0));
    for (auto _ : state) {
        AutoOptions opts;
        opts.Seed = chicago ? 1000 : 1;
        opts.Deals = deals;
        opts.Chicago = chicago;
        std::ostringstream pbn;
        AutoSummary s = RunAutoDeals(opts, pbn);
        benchmark::DoNotOptimize(s.DealsCompleted);
    }
    state.counters["deals_per_s"] = benchmark::Counter(static_cast<double>(state.iterations() * deals),
                                                       benchmark::Counter::kIsRate);
}

static void BM_WholeDeals(benchmark::State& state) { PlayDeals(state, false); }
BENCHMARK(BM_WholeDeals)
    ->Arg(1)
    ->Arg(50)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(0.2)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

static void BM_ChicagoDeals(benchmark::State& state) { PlayDeals(state, true); }
BENCHMARK(BM_ChicagoDeals)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(0.2)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
