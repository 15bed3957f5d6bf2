#include "flow/auto_driver.h"

#include <chrono>
#include <cstdlib>
#include <iostream>

#include "platform/headless/headless_platform.h"

namespace kestrix {

bool ParseAutoArgs(int argc, const char* const* argv, AutoOptions& opts, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                error = std::string("missing value after ") + name;
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--seed") {
            const char* v = value("--seed");
            if (!v) return false;
            char* end = nullptr;
            opts.Seed = std::strtoull(v, &end, 10);
            if (!*v || *end) { error = "--seed takes a whole number"; return false; }
        } else if (a == "--deals") {
            const char* v = value("--deals");
            if (!v) return false;
            char* end = nullptr;
            long n = std::strtol(v, &end, 10);
            if (!*v || *end || n < 1 || n > 10000000) { error = "--deals takes a number from 1 up"; return false; }
            opts.Deals = static_cast<int>(n);
        } else if (a == "--scoring") {
            const char* v = value("--scoring");
            if (!v) return false;
            std::string s = v;
            if (s == "rubber") opts.Chicago = false;
            else if (s == "chicago") opts.Chicago = true;
            else { error = "--scoring takes rubber or chicago"; return false; }
        } else {
            error = "unknown argument " + a;
            return false;
        }
    }
    return true;
}

AutoSummary RunAutoDeals(const AutoOptions& opts, std::ostream&)
{
    AutoSummary s;
    s.DealsRequested = opts.Deals;
    UseHeadlessPlatform(opts.Seed);
    return s;
}

int RunAutoDriver(int argc, const char* const* argv)
{
    AutoOptions opts;
    std::string error;
    if (!ParseAutoArgs(argc, argv, opts, error)) {
        std::cerr << "kestrix-auto: " << error << "\n"
                  << "usage: kestrix-auto --seed S --deals N [--scoring rubber|chicago]\n";
        return 2;
    }
    auto t0 = std::chrono::steady_clock::now();
    AutoSummary s = RunAutoDeals(opts, std::cout);
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::cerr << "deals " << s.DealsCompleted << "/" << s.DealsRequested << ", all-passed " << s.AllPassed
              << ", call guard " << s.CallGuardActivations << ", logic errors " << s.Ultimatums << ", "
              << (s.DealsCompleted ? secs / s.DealsCompleted * 1000.0 : 0.0) << " ms/deal\n";
    return s.DealsCompleted == s.DealsRequested ? 0 : 1;
}

} // namespace kestrix
