// Reading the preferences at start-up: opening the file and filling the
// options from it, for a file of the usual size and for large ones (lines
// the program does not know, all in the options' section).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/prefs.h"
#include "platform/headless/headless_platform.h"
#include "shell/ini_file.h"
#include "shell/prefs_file.h"

using namespace kestrix;

namespace {

// A preferences file of `lines` unknown lines after the options' section
// header and a few known keys; made once per size.
std::string PrefsFileOf(long lines)
{
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("kestrix-prefs-bench-" + std::to_string(lines) + ".ini"))
                                 .string();
    if (std::filesystem::exists(path)) return path;
    std::ofstream f(path, std::ios::binary);
    f << "[prefs]\r\nChicago=1\r\nAmStdF=1\r\n";
    for (long i = 0; i < lines; ++i) f << "Unknown" << i << "=1\r\n";
    return path;
}

} // namespace

static void BM_PrefsStartUp(benchmark::State& state)
{
    const std::string path = PrefsFileOf(state.range(0));
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    UseHeadlessPlatform();
    for (auto _ : state) {
        IniFile ini(path);
        IniFile1 = &ini;
        SetUpPrefs();
        benchmark::DoNotOptimize(Prefs.Chicago);
        IniFile1 = nullptr;
    }
}
// The usual file, one of about 1 MB, and one of about 10 MB.
BENCHMARK(BM_PrefsStartUp)->Arg(0)->Arg(55000)->Arg(600000)->Unit(benchmark::kMillisecond);
