// The words the honour-suit branch of the first notrump lead cascade uses
// about the leader's and partner's holdings, and the exits its rules share.
// Reads only, except the exits, which choose a card or record a plan.
#pragma once

#include <cstddef>

#include "core/state.h"
#include "play/notrump/nt_init2_frame.h"
#include "play/notrump/nt_init2_terms.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"

namespace kestrix::init2 {

using F = TNTInit2Frame;

inline bool OwnExactly(i32 s, i32 n) { return IsSuit(s) && HoldsExactly(CurSeat, s, n); }
inline bool PartExactly(const F& f, i32 s, i32 n) { return IsSuit(s) && HoldsExactly(f.Partner, s, n); }
// The leader's dealt k-th card of s and its dealt length.
inline i32 Dealt(i32 s, i32 k) { return DealtRankOf(s, k); }
inline i32 DealtLen(i32 s) { return DealtCountOf(s); }
// The opponents still hold rank r of s.
inline bool OppsHold(i32 s, i32 r) { return IsSuit(s) && !RankAccountedForInSuit(s, r); }

// The top card of ChosenSuit. A leader void there names no card: the rule
// still ends the main block, with nothing decided. True: the rule acted.
inline bool LeadTopCd(bool& Done)
{
    DecideHeldTop(Done);
    return true;
}
inline bool LeadTopOf(i32 s, bool& Done)
{
    ChosenSuit = s;
    return LeadTopCd(Done);
}
// The plan suit := s, active.
inline void PlanSuit(i32 s)
{
    PlanSuits[0] = s;
    PlanActiveF = true;
}
// The leader's lowest card of ChosenSuit by BidSeat's held length; a slot
// the leader no longer fills falls back to its own lowest card.
inline void LowestByHeldLen(bool& Done)
{
    i32 k = BidSeatChosenSuitLen();
    if (!HoldsExactly(CurSeat, ChosenSuit, k)) k = LowestSlotOf(CurSeat, ChosenSuit);
    if (k == 0) return;
    ChosenCardIdx = k;
    Done = true;
}

// A rule of the branch: true when it acted, which ends the main block.
using Rule = RuleFn<F>;

// Runs the rules in order; the first that acts ends the main block
// (f.MainEnded) and the group.
template <std::size_t N>
inline void RunBranchRules(const Rule (&rules)[N], bool& Done, F& f)
{
    for (const Rule rule : rules) {
        if (rule(Done, f)) {
            f.MainEnded = true;
            return;
        }
    }
}

} // namespace kestrix::init2
