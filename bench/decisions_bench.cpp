// Single decisions of the computer: how long the rules take to choose one
// call, opening lead, lead or following card, over the fixed positions of
// 200 seeded deals. Each kind reports the median, the 99th percentile and
// the slowest decision, in microseconds. The deals are played once before
// the measured pass, so the figures are of warm code; the first decisions
// of a process, run cold, are reported apart ("cold_max_us").
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "flow/auto_driver.h"
#include "flow/decision_watch.h"

using namespace kestrix;

static const bool kDataFolderSet = [] { return setenv("KESTRIX_DATA", KESTRIX_BUILD_DIR "/data", 0) == 0; }();

namespace {

constexpr int kDeals = 200;
constexpr int kKinds = 4;
using Clock = std::chrono::steady_clock;

// Times every decision; the list of times grows outside the timed span.
class TimingWatcher : public DecisionWatcher {
public:
    std::array<std::vector<double>, kKinds> Micros;
    void Begin(DecisionKind) override { start_ = Clock::now(); }
    void End(DecisionKind kind) override
    {
        const auto t = Clock::now() - start_;
        Micros[static_cast<int>(kind)].push_back(std::chrono::duration<double, std::micro>(t).count());
    }
    void Clear()
    {
        for (auto& m : Micros) m.clear();
    }

private:
    Clock::time_point start_{};
};

void PlayFixedDeals(TimingWatcher& w)
{
    ActiveDecisionWatcher = &w;
    AutoOptions opts;
    opts.Seed = 1;
    opts.Deals = kDeals;
    std::ostringstream pbn;
    RunAutoDeals(opts, pbn);
    ActiveDecisionWatcher = nullptr;
}

double Percentile(const std::vector<double>& sorted, double p)
{
    if (sorted.empty()) return 0;
    const auto at = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(at, sorted.size() - 1)];
}

// The slowest decision of each kind in the process's first pass, cold.
std::array<double, kKinds> ColdMax()
{
    static const std::array<double, kKinds> cold = [] {
        TimingWatcher w;
        PlayFixedDeals(w);
        std::array<double, kKinds> out{};
        for (int k = 0; k < kKinds; ++k)
            if (!w.Micros[k].empty()) out[k] = *std::max_element(w.Micros[k].begin(), w.Micros[k].end());
        return out;
    }();
    return cold;
}

void BM_Decisions(benchmark::State& state, DecisionKind kind)
{
    const int k = static_cast<int>(kind);
    const double coldMax = ColdMax()[k];
    TimingWatcher w;
    for (auto _ : state) {
        w.Clear();
        PlayFixedDeals(w);
    }
    std::vector<double> t = w.Micros[k];
    std::sort(t.begin(), t.end());
    state.counters["decisions"] = static_cast<double>(t.size());
    state.counters["p50_us"] = Percentile(t, 0.50);
    state.counters["p99_us"] = Percentile(t, 0.99);
    state.counters["max_us"] = t.empty() ? 0 : t.back();
    state.counters["cold_max_us"] = coldMax;
}

} // namespace

BENCHMARK_CAPTURE(BM_Decisions, calls, DecisionKind::Call)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Decisions, opening_leads, DecisionKind::OpeningLead)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Decisions, leads, DecisionKind::Lead)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Decisions, follows, DecisionKind::Follow)->Iterations(1)->Unit(benchmark::kMillisecond);
