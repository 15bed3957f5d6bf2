// The short reads the declaring side's first lead chain shares: the
// leader's and partner's k-th card and length of a suit, the cards played
// in a suit, the contract level, and the declarer's recorded plan.
#pragma once

#include "core/play_state.h"
#include "core/state.h"
#include "play/lead_chains/lead_rules_a.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"

namespace kestrix::chain_a {

inline i32 L(i32 s, i32 k) { return IsSuit(s) ? RankOf(CurSeat, s, k) : 0; }
inline i32 LHeld(i32 s) { return IsSuit(s) ? HeldCount(CurSeat, s) : 0; }
inline i32 LLow(i32 s) { return L(s, LHeld(s)); }
inline i32 P(const TChainAValues& v, i32 s, i32 k) { return IsSuit(s) ? RankOf(v.Partner, s, k) : 0; }
inline i32 PHeld(const TChainAValues& v, i32 s) { return IsSuit(s) ? HeldCount(v.Partner, s) : 0; }
// Partner's lowest card of a suit.
inline i32 PLow(const TChainAValues& v, i32 s) { return P(v, s, PHeld(v, s)); }
inline i32 PlayedIn(i32 s) { return IsSuit(s) ? PlayedCountOf(s) : 0; }

inline void SetDeclPlan(i32 seat, i32 suit, bool mark)
{
    LeadPlan.DeclSeat = seat;
    LeadPlan.DeclSuit = suit;
    LeadPlan.DeclMark = mark;
}

} // namespace kestrix::chain_a
