// The kestrix-auto program run as a user runs it: a child process whose
// exit code, error output and peak memory are checked.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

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

struct ChildRun {
    int ExitCode = -1;   // -1 when the child did not exit normally
    long PeakKb = 0;     // the child's largest resident set
    std::string Errors;  // what it wrote on standard error
};

// Runs kestrix-auto with `args`, its standard output sent to `outPath`.
ChildRun RunAuto(const std::vector<std::string>& args, const char* outPath)
{
    const std::string program = std::string(KESTRIX_BUILD_DIR) + "/kestrix-auto";
    char errTemplate[] = "/tmp/kestrix-auto-err-XXXXXX";
    const int errFd = mkstemp(errTemplate);
    ChildRun run;
    if (errFd < 0) return run;

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath, O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, errFd, 2);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(errFd);
    if (rc == 0) {
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid) {
            if (WIFEXITED(status)) run.ExitCode = WEXITSTATUS(status);
            run.PeakKb = usage.ru_maxrss;
        }
    }
    std::ifstream err(errTemplate);
    std::ostringstream text;
    text << err.rdbuf();
    run.Errors = text.str();
    std::remove(errTemplate);
    return run;
}

} // namespace

// What the headless platform records must not grow with the number of deals:
// ten times the deals peak at the same memory. (A thousand against ten
// thousand deals shows the growth as well as a hundred thousand would, in a
// tenth of the time.)
TEST(AutoProgram, MemoryStaysFlatOverTenTimesTheDeals)
{
    if (kSanitized) GTEST_SKIP() << "the sanitizer's allocator holds freed memory back";
    const ChildRun small = RunAuto({"--seed", "77", "--deals", "1000"}, "/dev/null");
    const ChildRun large = RunAuto({"--seed", "77", "--deals", "10000"}, "/dev/null");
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
