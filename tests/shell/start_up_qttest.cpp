// The desktop program's start-up without its data files, offscreen: it says
// why on standard error and ends, instead of waiting in a message window
// that nobody can answer.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "tests/support/child_process.h"
#include "tests/support/build_paths.h"

using namespace kestrix::test;
namespace fs = std::filesystem;

TEST(StartUp, MissingDataFilesEndTheProgramWithTheReasonOnStandardError)
{
    char tmpl[] = "/tmp/kestrix-start-XXXXXX";
    const fs::path folder = mkdtemp(tmpl);
    // The card font without the wallpaper.
    fs::copy_file(fs::path(BuildDir()) / "data" / "QELTORF.TTF", folder / "QELTORF.TTF");
    struct Case {
        std::string data;
        std::string reason;
    };
    const Case cases[] = {
        {"/nonexistent", "the data folder /nonexistent cannot be found"},
        {folder.string(), "Wallpaper.bmp is missing from the data folder " + folder.string()},
    };
    for (const Case& c : cases) {
        ChildOptions opts;
        opts.Env = {{"KESTRIX_DATA", c.data},
                    {"QT_QPA_PLATFORM", "offscreen"},
                    {"KESTRIX_PREFS", (folder / "prefs.ini").string()}};
        opts.TimeoutSeconds = 60;
        const ChildRun run = RunChild(BuildProgram("kestrix"), {}, opts);
        EXPECT_FALSE(run.TimedOut) << c.data;
        EXPECT_EQ(run.ExitCode, 1) << c.data;
        EXPECT_NE(run.Errors.find(c.reason), std::string::npos) << run.Errors;
        EXPECT_NE(run.Errors.find("KESTRIX_DATA"), std::string::npos) << run.Errors;
    }
    EXPECT_FALSE(fs::exists(folder / "prefs.ini"));  // nothing was written
    fs::remove_all(folder);
}
