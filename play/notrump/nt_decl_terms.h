// Short reads and closing actions that the rule blocks of the declaring
// side's notrump leads share: partner's cards and lengths (partner as the
// block's frame holds it), declarer's present lengths, the cards still out,
// and the hand-over to the later lead rules with a plan suit.
#pragma once

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/notrump/nt_decl_lead_frame.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/suit_leads/entries.h"

namespace kestrix::nt_decl {

// Partner's k-th card of s; 0 without a suit.
inline i32 Pr(const TNTDeclLeadFrame& f, i32 s, i32 k) { return IsSuit(s) ? RankOf(f.Partner, s, k) : 0; }
// Partner holds n or more, or exactly n, cards of s.
inline bool PHolds(const TNTDeclLeadFrame& f, i32 s, i32 n) { return IsSuit(s) && HoldsAtLeast(f.Partner, s, n); }
inline bool PHoldsExactly(const TNTDeclLeadFrame& f, i32 s, i32 n) { return IsSuit(s) && HoldsExactly(f.Partner, s, n); }
// The seat on lead holds n or more cards of s.
inline bool OwnHolds(i32 s, i32 n) { return IsSuit(s) && OwnHoldsAtLeast(s, n); }
// The card is neither held by the side nor played.
inline bool Out(i32 s, i32 rank) { return IsSuit(s) && !RankAccountedForInSuit(s, rank); }
// Declarer's present length of a suit: what the held counters hold on entry
// whichever hand leads. Several services recount those counters for BidSeat,
// the dummy when the dummy leads, so the rules read declarer's length here.
inline i32 DeclarerLen(const TNTDeclLeadFrame& f, i32 s)
{
    return IsSuit(s) ? HeldCount(f.IsDecl ? CurSeat : f.Partner, s) : 0;
}

// The later lead rules go on with s as the plan suit.
inline void ContinuePlan(i32 s, bool& Done)
{
    PlanSuits[0] = s;
    PlanActiveF = true;
    LaterLeadRules(Done);
}
// The same with CurSuit moved to the plan suit first.
inline void ContinuePlanInSuit(i32 s, bool& Done)
{
    CurSuit = s;
    ContinuePlan(s, Done);
}
// The same with the held-length counters kept as they were: the later rules
// recount them for BidSeat, and the block reads declarer's lengths there.
inline void ContinuePlanKeepingLengths(i32 s, bool& Done)
{
    HeldLengthsKept keep;
    ContinuePlan(s, Done);
}

} // namespace kestrix::nt_decl
