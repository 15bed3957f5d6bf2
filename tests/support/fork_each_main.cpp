// The main of the engine's test programs.
//
// Run plainly, a program runs its tests in one process, as any GoogleTest
// program does. With --fork-each, every test case runs in a child forked from
// this process before any test has run, so each case starts from the game's
// global state at zero, as it would in a process of its own, without paying
// for a new program's start (loading the engine, and under the sanitizers
// mapping their shadow memory), which costs more than most cases do.
//   --fork-each               every selected case in a child of its own
//   --shard=I/N               only the cases whose index is I modulo N
//   --no-leak-check           a sanitized child leaves without its leak check
//   --gtest_filter=...        selects cases as usual (':' between patterns,
//                             '-' before the excluded ones, '*' and '?')
// A failed case's output is shown with its name; the program ends with 1
// when any case failed, crashed or ran out of time.
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define KX_LEAK_CHECKED 1
#else
#define KX_LEAK_CHECKED 0
#endif
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A case left running this long is stopped and counted as failed.
constexpr unsigned kCaseSeconds = 600;

// '*' any run of characters, '?' one character.
bool GlobMatches(const char* pattern, const char* name)
{
    switch (*pattern) {
    case '\0':
        return *name == '\0';
    case '*':
        return GlobMatches(pattern + 1, name) || (*name != '\0' && GlobMatches(pattern, name + 1));
    case '?':
        return *name != '\0' && GlobMatches(pattern + 1, name + 1);
    default:
        return *name == *pattern && GlobMatches(pattern + 1, name + 1);
    }
}

bool AnyMatches(const std::string& patterns, const std::string& name)
{
    std::size_t start = 0;
    while (start <= patterns.size()) {
        std::size_t end = patterns.find(':', start);
        if (end == std::string::npos) end = patterns.size();
        const std::string one = patterns.substr(start, end - start);
        if (!one.empty() && GlobMatches(one.c_str(), name.c_str())) return true;
        start = end + 1;
    }
    return false;
}

// GoogleTest's filter: positive patterns, then '-' and negative ones.
bool FilterSelects(const std::string& filter, const std::string& name)
{
    const std::size_t dash = filter.find('-');
    const std::string positive = dash == std::string::npos ? filter : filter.substr(0, dash);
    const std::string negative = dash == std::string::npos ? std::string() : filter.substr(dash + 1);
    if (!positive.empty() && !AnyMatches(positive, name)) return false;
    return !AnyMatches(negative, name);
}

bool TakeFlag(int& argc, char** argv, const char* flag, std::string* value)
{
    const std::size_t len = std::strlen(flag);
    for (int i = 1; i < argc; ++i) {
        const bool bare = std::strcmp(argv[i], flag) == 0;
        const bool valued = value && std::strncmp(argv[i], flag, len) == 0 && argv[i][len] == '=';
        if (!bare && !valued) continue;
        if (valued) *value = argv[i] + len + 1;
        for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
        --argc;
        return true;
    }
    return false;
}

std::vector<std::string> SelectedCases(int shard, int shards)
{
    const std::string filter = GTEST_FLAG_GET(filter);
    const bool disabledToo = GTEST_FLAG_GET(also_run_disabled_tests);
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    std::vector<std::string> names;
    int index = 0;
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const std::string name = std::string(suite.name()) + "." + suite.GetTestInfo(t)->name();
            const bool disabled = std::strncmp(suite.name(), "DISABLED_", 9) == 0 ||
                                  std::strstr(suite.name(), "/DISABLED_") != nullptr ||
                                  std::strncmp(suite.GetTestInfo(t)->name(), "DISABLED_", 9) == 0;
            if (disabled && !disabledToo) continue;
            if (!FilterSelects(filter, name)) continue;
            if (index++ % shards == shard) names.push_back(name);
        }
    }
    return names;
}

// Runs one case in a child; true when it passed. What the child prints is
// kept, and shown only when the case failed.
bool RunInChild(const std::string& name, bool leakCheck)
{
    std::fflush(stdout);
    std::fflush(stderr);
    int out[2];
    if (pipe(out) != 0) {
        std::perror("pipe");
        return false;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        return false;
    }
    if (pid == 0) {
        close(out[0]);
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        close(out[1]);
        alarm(kCaseSeconds);
        GTEST_FLAG_SET(filter, name);
        int rc = RUN_ALL_TESTS();
        std::fflush(nullptr);
#if KX_LEAK_CHECKED
        // The leak check a sanitized program makes at its exit, made here:
        // the child then leaves at once, without the static destructors and
        // the exit work that would cost more than the case itself.
        if (leakCheck && __lsan_do_recoverable_leak_check() != 0) rc = 1;
#else
        (void)leakCheck;
#endif
        _exit(rc);
    }
    close(out[1]);
    std::string printed;
    char buf[4096];
    for (;;) {
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n > 0) {
            printed.append(buf, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    close(out[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            std::perror("waitpid");
            return false;
        }
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    std::fwrite(printed.data(), 1, printed.size(), stdout);
    if (WIFSIGNALED(status)) {
        const int sig = WTERMSIG(status);
        std::printf("[  FAILED  ] %s ended by signal %d (%s)%s\n", name.c_str(), sig, strsignal(sig),
                    sig == SIGALRM ? ": ran out of time" : "");
    } else {
        std::printf("[  FAILED  ] %s exited with %d\n", name.c_str(), WEXITSTATUS(status));
    }
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool forkEach = TakeFlag(argc, argv, "--fork-each", nullptr);
    const bool leakCheck = !TakeFlag(argc, argv, "--no-leak-check", nullptr);
    std::string shardText;
    const bool sharded = TakeFlag(argc, argv, "--shard", &shardText);
    testing::InitGoogleTest(&argc, argv);
    if (!forkEach || GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    int shard = 0;
    int shards = 1;
    if (sharded && (std::sscanf(shardText.c_str(), "%d/%d", &shard, &shards) != 2 || shards < 1 ||
                    shard < 0 || shard >= shards)) {
        std::fprintf(stderr, "--shard wants I/N with 0 <= I < N, not \"%s\"\n", shardText.c_str());
        return 2;
    }
    const std::vector<std::string> names = SelectedCases(shard, shards);
    std::vector<std::string> failed;
    for (const std::string& name : names)
        if (!RunInChild(name, leakCheck)) failed.push_back(name);
    std::printf("[==========] %zu test cases, each in a process of its own; %zu failed\n", names.size(),
                failed.size());
    for (const std::string& name : failed) std::printf("[  FAILED  ] %s\n", name.c_str());
    return failed.empty() ? 0 : 1;
}
