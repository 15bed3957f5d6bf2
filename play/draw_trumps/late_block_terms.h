// Short reads and pickers the second half's later blocks share: the
// long-trump block, the hold-plan rules, the ace-king block and the slam and
// endgame rules.
#pragma once

#include "play/draw_trumps/draw_trump_frame.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/two_suiter.h"

namespace kestrix::late_terms {

using Fact = TDrawTrumpFacts;

inline i32 Mine(i32 s, i32 k) { return OwnTop(s, k); }
inline i32 His(const Fact& f, i32 s, i32 k) { return IsSuit(s) ? RankOf(f.Partner, s, k) : 0; }
inline bool IHold(i32 s, i32 n) { return IsSuit(s) && HoldsAtLeast(CurSeat, s, n); }
inline bool HeHolds(const Fact& f, i32 s, i32 n) { return IsSuit(s) && HoldsAtLeast(f.Partner, s, n); }
inline bool HeHoldsExactly(const Fact& f, i32 s, i32 n) { return IsSuit(s) && HoldsExactly(f.Partner, s, n); }
inline i32 TopPlayed(i32 s) { return IsSuit(s) ? PlayedRankOf(s, 1) : 0; }
inline bool NoTrumpPlayed(const Fact& f) { return TopPlayed(f.Trumps) == 0; }
inline char Level() { return ContractLevelChar(); }
inline bool PlanSuitSet() { return IsSuit(PlanSuits[0]); }
// The trump in the slot of the leader's trump count: its lowest trump.
inline i32 MyLowestTrump(const Fact& f) { return Mine(f.Trumps, BidSeatTrumpLen()); }
inline i32 HisLowestTrump(const Fact& f) { return His(f, f.Trumps, PartnerTrumpCount()); }


inline bool LowIn(i32 s, bool& Done)
{
    ChosenSuit = s;
    return DecideLowestCard(Done);
}

inline bool TopIn(i32 s, bool& Done)
{
    ChosenSuit = s;
    return DecideHeldTop(Done);
}

// Partner ruffs the trump suit's plan: the trumps held back for ruffs in
// partner's hand.
inline void RuffPlan(const Fact& f)
{
    RuffPlanF = true;
    PlanSuits[0] = f.Trumps;
    LeadPlan.DeclSuit = f.Trumps;
    LeadPlan.DeclSeat = f.Partner;
}

// The leader holds exactly two suits: they become the second half's pair,
// which its later tests read.
inline bool TwoSuitsHeld(Fact& f) { return FindTwoSuitsHeld(f.PairA, f.PairB); }
inline bool TwoSuitsWithTrumps(Fact& f) { return TwoSuitsHeld(f) && (f.PairA == f.Trumps || f.PairB == f.Trumps); }

} // namespace kestrix::late_terms
