#include "tests/support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>
#include "tests/support/build_paths.h"

extern char** environ;

namespace kestrix::test {

std::string BuildProgram(const std::string& name) { return std::string(BuildDir()) + "/" + name; }

ChildRun RunChild(const std::string& program, const std::vector<std::string>& args, const ChildOptions& opts)
{
    ChildRun run;
    char errTemplate[] = "/tmp/kestrix-child-err-XXXXXX";
    const int errFd = mkstemp(errTemplate);
    if (errFd < 0) return run;

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    // The environment of this process, with the given variables replaced.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        bool replaced = false;
        for (const auto& [name, value] : opts.Env)
            replaced = replaced || std::strncmp(*e, (name + "=").c_str(), name.size() + 1) == 0;
        if (!replaced) env.emplace_back(*e);
    }
    for (const auto& [name, value] : opts.Env) env.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    // A pipe whose reading end is closed before the child starts.
    int pipeFds[2] = {-1, -1};
    if (opts.StdoutClosedPipe) {
        if (pipe(pipeFds) != 0) {
            close(errFd);
            std::remove(errTemplate);
            return run;
        }
        close(pipeFds[0]);
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (opts.StdoutClosedPipe)
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, opts.Stdout.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (opts.Stderr.empty())
        posix_spawn_file_actions_adddup2(&actions, errFd, 2);
    else
        posix_spawn_file_actions_addopen(&actions, 2, opts.Stderr.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Default actions for every signal: a test runner that ignores SIGPIPE
    // would otherwise hand that on and hide what a shell's child does.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, &attr, argv.data(), envp.data());
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    close(errFd);
    if (pipeFds[1] >= 0) close(pipeFds[1]);
    if (rc == 0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(opts.TimeoutSeconds);
        int status = 0;
        rusage usage{};
        for (;;) {
            const pid_t done = wait4(pid, &status, WNOHANG, &usage);
            if (done == pid) break;
            if (done < 0) return run;
            if (std::chrono::steady_clock::now() > deadline) {
                run.TimedOut = true;
                kill(pid, SIGKILL);
                wait4(pid, &status, 0, &usage);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (!run.TimedOut && WIFEXITED(status)) run.ExitCode = WEXITSTATUS(status);
        if (!run.TimedOut && WIFSIGNALED(status)) run.Signal = WTERMSIG(status);
        run.PeakKb = usage.ru_maxrss;
    }
    std::ifstream err(errTemplate);
    std::ostringstream text;
    text << err.rdbuf();
    run.Errors = text.str();
    std::remove(errTemplate);
    return run;
}

} // namespace kestrix::test
