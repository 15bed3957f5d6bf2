// The headless driver behind kestrix-auto: runs seeded deals with every seat
// played by the computer and writes them as PBN.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>

#include "flow/auction_loop.h"
#include "flow/pbn.h"
#include "platform/platform.h"
#include "play/predicates/predicates.h"

namespace kestrix {

// The largest seed: the shuffle keeps a 32-bit state, so larger seeds
// could not all give runs of their own.
inline constexpr std::uint64_t kMaxAutoSeed = 0xFFFFFFFFu;

struct AutoOptions {
    std::uint64_t Seed = 1;
    int Deals = 1;
    bool Chicago = false;
    bool Fingerprint = false;  // print the behaviour fingerprint and stop
};

struct AutoSummary {
    int DealsRequested = 0;
    int DealsCompleted = 0;
    int AllPassed = 0;
    long CallGuardActivations = 0;  // computer turns that called nothing or something illegal
    // The same by the calling partnership's round: 0 to 3, then 4 and later.
    std::array<long, kGuardRoundBuckets> CallGuardByRound{};
    long Tricks = 0;                // tricks played
    long CardGuardActivations = 0;  // computer cards the rules left missing, not held or a revoke
    long CardGuardOpening = 0, CardGuardLead = 0, CardGuardSecond = 0, CardGuardThird = 0, CardGuardFourth = 0;
    long CardFallbackLead = 0;      // leads the closing steps chose because no rule had decided
    long CardFallbackFollow = 0;    // following cards the closing steps chose the same way
    long Ultimatums = 0;            // logic-error windows shown
    double SecondsPerDeal = 0;
    bool OutputFailed = false;      // the PBN could not be written: the run stopped there
    int OutputErrno = 0;            // the system's reason for it, when it gave one
    int DealsWritten = 0;           // deals handed to the output before it failed
};

// Parses "--seed S --deals N [--scoring rubber|chicago]" (S from 0 to
// kMaxAutoSeed); false with a message in `error` when the arguments are
// wrong. "--fingerprint" asks for the behaviour fingerprint instead.
bool ParseAutoArgs(int argc, const char* const* argv, AutoOptions& opts, std::string& error);

// The user's turns of a headless run: South's call, and South's card (and
// North's when North-South declare), as the Hint command gives them.
void AutoWaitHook(WaitKind kind);

// Sets up the run on the installed headless platform: South's calls come
// from the North-South dispatch (as the Hint command gives them), the
// all-pass window answers Continue, the scoring is chosen.
void PrepareAutoRun(const AutoOptions& opts);
// One deal from its start to its end; returns what happened.
DealRecord RunOneDeal(int board);

// Runs the deals, writing PBN to `pbn`. Installs a headless platform.
// Stops at the first deal that cannot be written.
AutoSummary RunAutoDeals(const AutoOptions& opts, std::ostream& pbn);

// One hash of the PBN of fixed seeded runs, rubber and Chicago: any change
// in what the computer bids, plays or scores changes it. A test holds the
// value; a change of behaviour made on purpose updates it.
std::uint64_t BehaviourFingerprint();

// The whole program, the PBN written to `out` and the summary or the error
// to `err`. Exit codes: 0 every deal played and written, 1 a deal not
// completed, 2 wrong arguments, 3 the PBN or the summary could not be
// written (a full disk, a closed pipe).
int RunAutoDriver(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
// The same on standard output and standard error.
int RunAutoDriver(int argc, const char* const* argv);

} // namespace kestrix
