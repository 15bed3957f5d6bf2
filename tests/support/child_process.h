// Runs one of the build's programs as a child process, as a user would start
// it, and reports how it ended.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kestrix::test {

struct ChildRun {
    int ExitCode = -1;       // -1 when the child did not exit by itself
    bool TimedOut = false;   // killed after the time allowed
    long PeakKb = 0;         // its largest resident set
    int Signal = 0;          // the signal that ended it, 0 when none did
    std::string Errors;      // what it wrote on standard error (unless sent elsewhere)
};

struct ChildOptions {
    std::vector<std::pair<std::string, std::string>> Env;  // variables set (or replaced) for the child
    std::string Stdout = "/dev/null";                      // where its standard output goes
    bool StdoutClosedPipe = false;  // its standard output a pipe nobody reads: the reader has gone
    std::string Stderr;             // where its standard error goes; empty: kept in ChildRun::Errors
    int TimeoutSeconds = 120;
};

// `program` is a path; `args` follow the program's name. The child starts
// with every signal's default action, as from a shell.
ChildRun RunChild(const std::string& program, const std::vector<std::string>& args, const ChildOptions& opts = {});

// A program of the build folder by name ("kestrix-auto").
std::string BuildProgram(const std::string& name);

} // namespace kestrix::test
