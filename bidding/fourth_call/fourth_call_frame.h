// The working values of the fourth call in a suit auction, shared by its
// runs and the blocks that close it: the flags its rules and sub-deciders
// set, the hand and auction facts read once at entry, and the three small
// procedures that make or mark the call.
#pragma once

#include <cstddef>

#include "core/calls.h"
#include "core/sides.h"
#include "core/state.h"
#include "bidding/common/reads.h"

namespace kestrix::fourth_call {

// How one of the first three runs ended: the next run follows, the call is
// made and the decider returns, or the tail runs and the decider returns.
enum class RunEnd { GoOn, Return, Tail };

// The level a rule leaves as the call under construction holds it.
inline constexpr WideChar kLevelKept = 0;

struct FourthCallFrame {
    // Set by the rules and the sub-deciders.
    bool Decided = false;      // a call is chosen: level in Auction.NewLevel, strain in Strain
    WideChar Strain = 'b';     // the strain of the chosen call
    bool PassWanted = false;   // a sub-decider wants the seat to pass
    bool StopNow = false;      // a sub-decider made and recorded the call: return at once
    bool OtherMade = false;    // the forcing-notrump rebid rules chose a call
    bool OtherStop = false;    // the passed-hand rebid rules made the call themselves
    bool WeakTwoDone = false;  // the weak-two later call made the call
    i32 DoubleCase = 0;        // written by the penalty-double decision, read nowhere
    bool NoJumpRaise = false;  // the support group's mark, cleared on entry

    // Read once at entry, in this order.
    bool GameForce = false;
    WideChar SevenSuit = '0';
    i32 LongSuit = 0;
    i32 LongLen = 0;
    i32 KeyCards = 0;
    bool SideCue = false;
    WideChar OppSuit = ' ';
    TCallRec First{};
    TCallRec Third{};
    TCallRec Second{};
    TCallRec OppSecond{};
    TCallRec OppFirst{};
    WideChar Agreed = 'b';     // as on entry: later agreements do not change it
    i32 Losers = 0;            // half losers
    WideChar LongLetter = 't';
    TCallRec Last{};
    i32 LastLen = -1;
    i32 FirstLen = 0;
    bool TwoOverOne = false;
    i32 LastSuit = -1;         // read when run B starts

    // Makes the chosen call at Auction.NewLevel and stores it as the side's
    // fourth bid.
    void MakeFourthCall()
    {
        MakeBid(Strain);
        StoreSideFourthBid();
    }
    // A rule's call made at once at the level (or the level kept) in the
    // strain; the decider then returns.
    RunEnd CallNow(WideChar level, WideChar strain)
    {
        if (level != kLevelKept) Auction.NewLevel = level;
        Strain = strain;
        Decided = true;
        MakeFourthCall();
        return RunEnd::Return;
    }
    // The same after agreeing the strain, with the level fixed when asked.
    RunEnd AgreeAndCallNow(WideChar level, WideChar strain, bool fixed)
    {
        SetSideAgreedSuit(strain);
        if (fixed) LevelFixedF = true;
        return CallNow(level, strain);
    }
    // A pass is wished and the run goes on (its later rules are skipped).
    RunEnd PassWish()
    {
        MarkPassChosen();
        return RunEnd::GoOn;
    }
    // The seat passes now and the decider returns.
    static RunEnd PassNow()
    {
        PassAndClearJumpShift();
        return RunEnd::Return;
    }
    // A pass is wished: every later rule is skipped, the pass is made by the
    // closing block.
    void MarkPassChosen()
    {
        Decided = true;
        PassChosenF = true;
    }
    // The seat passes and its jump-shift mark is cleared.
    static void PassAndClearJumpShift()
    {
        PassBid();
        CountPass();
        ClearJumpShift();
    }
};

// A rule of a run's table, and the table tried in order while nothing is
// decided, until a rule ends the run.
using FourthCallRule = RunEnd (*)(FourthCallFrame&);
template <std::size_t N>
RunEnd TryFourthCallRules(const FourthCallRule (&rules)[N], FourthCallFrame& f)
{
    for (FourthCallRule rule : rules) {
        if (f.Decided) break;
        const RunEnd end = rule(f);
        if (end != RunEnd::GoOn) return end;
    }
    return RunEnd::GoOn;
}

// Reads the entry values: clears the flags, loads the hand of the seat to
// act and fills the frame's values in their order.
void LoadFourthCallValues(FourthCallFrame& f);

// The first three runs: doubles and competition, the side's two-bid
// openings, the takeout-double, slam and splinter rules.
RunEnd FourthCallRunA(FourthCallFrame& f);
RunEnd FourthCallRunB(FourthCallFrame& f);
RunEnd FourthCallRunC(FourthCallFrame& f);

// The third run's takeout-double group: whether it applies, and its rules,
// which always end the turn.
bool TakeoutDoubleGroupApplies(const FourthCallFrame& f);
RunEnd FourthCallTakeoutDoubleGroup(FourthCallFrame& f);
// Every suit below the strain of the side's last call holds a card, is not
// headed by the ace and has not been cue-bid.
bool NoControlBelowLastStrain();

// The last hand-over, when the weak-hand guard fails: the passed-hand or the
// two-over-one rebid rules make the call.
RunEnd FourthCallLastHandOver(FourthCallFrame& f);

// How the weak-hand run ended: its rule made the call and returned, it
// reached the exit block, or its guard failed and the last hand-over runs.
enum class RunDEnd { Made, ToExit, GuardFailed };

// The weak-hand run, its guard included.
RunDEnd FourthCallRunD(FourthCallFrame& f);

// The exit block of the weak-hand run: the pass tests, then the call.
void FourthCallExitBlock(FourthCallFrame& f);
// Run after most calls: the side's call flag, then the side's fourth bid.
void FourthCallTail(FourthCallFrame& f);

} // namespace kestrix::fourth_call
