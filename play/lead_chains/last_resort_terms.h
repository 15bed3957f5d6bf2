// The short reads and card picks the last-resort blocks of the trump-control,
// partner-entry and long-fit-suit leads share. A pick decides only when the
// leader holds the card it names.
#pragma once

#include "core/cursor_scope.h"
#include "play/lead_chains/lead_rules_last_frame.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/two_suiter.h"

namespace kestrix::last_resort_terms {

using Fact = TLastLeadFacts;

inline bool Mine(i32 s, i32 n = 1) { return IsSuit(s) && HoldsAtLeast(CurSeat, s, n); }
inline bool His(const Fact& f, i32 s, i32 n = 1) { return IsSuit(s) && HoldsAtLeast(f.Partner, s, n); }
inline i32 HisTop(const Fact& f, i32 s, i32 k) { return IsSuit(s) ? RankOf(f.Partner, s, k) : 0; }
inline i32 HisLen(const Fact& f, i32 s) { return HeldCountChecked(f.Partner, s); }
inline i32 MyLowest(i32 s) { return OwnTop(s, OwnHeldCount(s)); }
inline i32 Played(i32 s) { return PlayedCountChecked(s); }
inline bool OwnTrumps(const Fact& f) { return Mine(f.Trumps); }
inline bool HisTrumps(const Fact& f) { return His(f, f.Trumps); }
inline bool LevelBelow(char c) { return ContractLevelChar() < c; }
inline bool Level(char c) { return ContractLevelChar() == c; }

// Partner's top card of s is a sure winner; ChosenSuit comes back.
inline bool HisTopWins(i32 s)
{
    CursorScope keep(ChosenSuit);
    ChosenSuit = s;
    return PartnerTopIsWinner(true);
}

// The top card of s.
inline bool TopOf(i32 s, bool& Done)
{
    ChosenSuit = s;
    return DecideHeldTop(Done);
}

// The leader's lowest card of s.
inline bool LowIn(i32 s, bool& Done)
{
    ChosenSuit = s;
    return DecideLowestCard(Done);
}

// The low or the top card of s (CurSuit := s).
inline bool LowOrTopIn(i32 s, bool& Done)
{
    CurSuit = s;
    return DecideLowOrTop(Done);
}


// The card of s in slot k, only when the leader fills that slot.
inline bool SlotOf(i32 s, i32 k, bool& Done)
{
    if (k < 1 || OwnTop(s, k) == 0) return false;
    ChosenSuit = s;
    ChosenCardIdx = k;
    Done = true;
    return true;
}

inline void PlanOn(i32 s)
{
    PlanSuits[0] = s;
    PlanActiveF = true;
}

// The side's trump ruffing plan on all its flags.
inline void TrumpRuffPlan(const Fact& f)
{
    PlanOn(f.Trumps);
    RuffPlanF = true;
    PlanHoldF = true;
    RuffPlanSuit = f.Trumps;
}

} // namespace kestrix::last_resort_terms
