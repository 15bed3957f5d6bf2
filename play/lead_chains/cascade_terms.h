// The short reads and card picks the blocks of the declaring side's inline
// lead cascade share: the plan suit, the trump cards of both hands, and the
// three ways a block leads a suit. A pick decides only when the leader holds
// the card it names, so no block names a card from an empty slot.
#pragma once

#include <cstddef>

#include "core/play_state.h"
#include "play/lead_chains/declarer_lead_cascade.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"

namespace kestrix::cascade_terms {

using Facts = TLeadFacts;

inline i32 Plan() { return PlanSuits[0]; }
// The plan suit names a side suit.
inline bool PlanOnSideSuit(const Facts& f) { return IsSuit(Plan()) && Plan() != f.Trumps; }
inline i32 Mine(i32 s, i32 k) { return OwnTop(s, k); }
inline i32 His(const Facts& f, i32 s, i32 k) { return IsSuit(s) ? RankOf(f.Partner, s, k) : 0; }
inline bool HeHolds(const Facts& f, i32 s, i32 n) { return IsSuit(s) && HoldsAtLeast(f.Partner, s, n); }
inline bool IHold(i32 s, i32 n) { return IsSuit(s) && HoldsAtLeast(CurSeat, s, n); }
inline bool PlayedAtLeast(i32 s, i32 n) { return PlayedRankOf(s, n) != 0; }
inline bool NoTrumpPlayed(const Facts& f) { return !PlayedAtLeast(f.Trumps, 1); }

// The top card of s.
inline bool LeadTopOf(i32 s, bool& Done)
{
    ChosenSuit = s;
    if (!IHold(s, 1)) return false;
    ChooseTopCd(Done);
    return true;
}

// The leader's lowest card of s (ChosenSuit := s).
inline bool LeadLowestOf(i32 s, bool& Done)
{
    const i32 lowest = OwnLowestSlot(s);
    if (!IsSuit(s) || lowest < 1) return false;
    ChosenSuit = s;
    ChosenCardIdx = lowest;
    Done = true;
    return true;
}

// The leader's lowest card of ChosenSuit.
inline bool LeadLowInChosen(bool& Done) { return DecideLowestCard(Done); }

// The low or the top card of CurSuit (ChosenSuit := CurSuit).
inline bool LowOrTopInCurSuit(bool& Done)
{
    if (ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

// Tries the rules in order; true when one fired.
template <std::size_t N>
bool FirstThatFires(const RuleFn<Facts> (&rules)[N], bool& Done, Facts& f)
{
    for (RuleFn<Facts> rule : rules)
        if (rule(Done, f)) return true;
    return false;
}

} // namespace kestrix::cascade_terms
