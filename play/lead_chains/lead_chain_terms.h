// The short reads the declaring side's second and third lead chains share:
// a seat's k-th card of a suit, the k-th card played or dealt, the contract
// level, and the two ways a chain leads a suit.
#pragma once

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/state.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"

namespace kestrix::lead_terms {

// The rank of seat's k-th highest card of suit now, 0 when it holds fewer.
inline i32 Top(i32 seat, i32 s, i32 k) { return IsSeat(seat) && IsSuit(s) ? RankOf(seat, s, k) : 0; }
inline i32 Held(i32 seat, i32 s) { return IsSeat(seat) && IsSuit(s) ? HeldCount(seat, s) : 0; }
// The k-th highest card of the suit played this deal, 0 when fewer went.
inline i32 Played(i32 s, i32 k) { return PlayedRankOf(s, k); }
// The leader's k-th card of the suit as dealt.
inline i32 Dealt(i32 s, i32 k) { return DealtRankOf(s, k); }
inline bool Slam() { return ContractLevelLetter() == '6' || ContractLevelLetter() == '7'; }

// The top card of s; decides whatever the leader holds.
inline void LeadTop(i32 s, bool& Done)
{
    ChosenSuit = s;
    ChosenCardIdx = 1;
    Done = true;
}

// The leader's lowest card of s: CurSuit := s also when the leader is void
// there, and then nothing is decided.
inline bool LeadLow(i32 s, bool& Done)
{
    ChosenSuit = s;
    if (!ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// The suit becomes the side's active plan.
inline void RecordPlan(i32 s)
{
    PlanSuits[0] = s;
    PlanActiveF = true;
}

inline void SetLeadPlan(i32 seat, i32 s)
{
    LeadPlan.DeclSeat = seat;
    LeadPlan.DeclSuit = s;
}

inline void SetLeadPlan(i32 seat, i32 s, bool mark)
{
    SetLeadPlan(seat, s);
    LeadPlan.DeclMark = mark;
}

} // namespace kestrix::lead_terms
