// The weak-hand run of the fourth call: its groups, tried in order by
// FourthCallRunD, and the small steps its rules share. A rule that decides
// sets Decided, the strain and (unless it keeps the level) Auction.NewLevel;
// the exit block makes the call. The first rules and a few others make their
// call at once and say so.
#pragma once

#include "bidding/common/rule_module.h"
#include "bidding/fourth_call/fourth_call_frame.h"
#include "bidding/common/doubles.h"
#include "bidding/common/entry_calls.h"
#include "bidding/common/hand_tests.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/play_state.h"

namespace kestrix::fourth_call::run_d {

using Frame = FourthCallFrame;
using Rule = RuleOf<Frame>;

// How a group ended: go on with the next one, or the call is made and the
// decider returns at once.
enum class GroupEnd { GoOn, Made };

// How a rule of a group that ends in a common step went: it did not apply,
// it fired (the group goes to its end), or it made the call at once.
enum class Step { NotApplied, Fired, Made };
using GroupRule = Step (*)(Frame&);

// Tries the rules in order while nothing is decided; true when one decided.
template <std::size_t N>
bool TryInOrder(Frame& f, const Rule (&rules)[N])
{
    for (Rule r : rules) {
        if (f.Decided) return true;
        if (r(f)) return true;
    }
    return f.Decided;
}

inline i32 LenIn(WideChar strain) { return LengthOfStrain(strain); }
inline bool LongInMajor(const Frame& f) { return f.LongSuit == kSpades || f.LongSuit == kHearts; }
inline bool LongInMinor(const Frame& f) { return f.LongSuit == kClubs || f.LongSuit == kDiamonds; }
inline WideChar LevelAbove(WideChar level, i32 n) { return static_cast<WideChar>(level + n); }

// The decisions.
inline bool Choose(Frame& f, WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    f.Strain = strain;
    f.Decided = true;
    return true;
}
inline bool ChooseKept(Frame& f, WideChar strain)
{
    f.Strain = strain;
    f.Decided = true;
    return true;
}
inline bool ChooseFixed(Frame& f, WideChar level, WideChar strain)
{
    LevelFixedF = true;
    return Choose(f, level, strain);
}
inline bool ChooseKeptFixed(Frame& f, WideChar strain)
{
    LevelFixedF = true;
    return ChooseKept(f, strain);
}
// The pass wish: the exit block passes.
inline bool WishPass(Frame& f)
{
    f.MarkPassChosen();
    return true;
}
// The same decisions for the rules of a group that ends in a common step.
inline Step Fire(Frame& f, WideChar level, WideChar strain)
{
    Choose(f, level, strain);
    return Step::Fired;
}
inline Step FireKept(Frame& f, WideChar strain)
{
    ChooseKept(f, strain);
    return Step::Fired;
}
inline Step FireAgreed(Frame& f, WideChar level, WideChar strain)
{
    SetSideAgreedSuit(strain);
    return Fire(f, level, strain);
}
inline Step FireAgreedKept(Frame& f, WideChar strain)
{
    SetSideAgreedSuit(strain);
    return FireKept(f, strain);
}
inline Step FirePass(Frame& f)
{
    f.MarkPassChosen();
    return Step::Fired;
}
// A penalty double made at once, stored as the side's fourth bid.
void PenaltyDoubleNow();

// The groups, in the run's order.
GroupEnd FirstRules(Frame& f);            // D1-D8, the hand-over included
void AfterNotrumpRules(Frame& f);         // D9-D21
void TwoOverOneAndRaiseRules(Frame& f);   // D22-D40
void RebidSuitRules(Frame& f);            // E1-E15
void StrongAndNewSuitRules(Frame& f);     // E16-E33
GroupEnd LongSuitRules(Frame& f);         // E34-E47 with the corrections
GroupEnd PartnerSuitRules(Frame& f);      // H1-H23
GroupEnd SupportRules(Frame& f);          // K1-K32 and the group's end
GroupEnd ClosingRules(Frame& f);          // J1-J7, the late hand-over, L1

// The length held in the side's third-bid suit; leaves the suit cursor on
// that suit (0 for notrump or no bid).
i32 SideThirdBidSuitLen();

} // namespace kestrix::fourth_call::run_d
