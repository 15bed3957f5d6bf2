// The rule groups of the honour-suit block of the declaring side's notrump
// leads, and the short reads and closing actions they share.
#pragma once

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/notrump/nt_decl_lead_frame.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

// The long honour suit, runs and leads toward partner, and the long fit
// (the first group).
void NTDeclHonourSuitRules(bool& Done, TNTDeclLeadFrame& f);
// The long honour suit at low levels, the long fit's unblocking leads, and
// the side's marked suits while it holds the masters elsewhere.
void NTDeclMarkedSuitRules(bool& Done, TNTDeclLeadFrame& f);
// Slam leads in dummy's long suit, the long fit's hand-over, and the leads
// toward partner's tenaces that close the block.
void NTDeclSlamAndTenaceRules(bool& Done, TNTDeclLeadFrame& f);

namespace honour_block {

inline char Level() { return ContractLevelChar(); }
inline i32 D() { return DummyShape.LongSuit; }
inline i32 Pr(const TNTDeclLeadFrame& f, i32 s, i32 k) { return IsSuit(s) ? RankOf(f.Partner, s, k) : 0; }
inline i32 Ow(i32 s, i32 k) { return OwnRankChecked(s, k); }
// The card is neither held by the side nor played.
inline bool Out(i32 s, i32 rank) { return IsSuit(s) && !RankAccountedForInSuit(s, rank); }
inline bool Untouched(i32 s) { return IsSuit(s) && PlayedCountOf(s) == 0; }
inline bool PartnerHolds(const TNTDeclLeadFrame& f, i32 s, i32 n) { return IsSuit(s) && HoldsAtLeast(f.Partner, s, n); }
inline bool PartnerHoldsExactly(const TNTDeclLeadFrame& f, i32 s, i32 n) { return IsSuit(s) && HoldsExactly(f.Partner, s, n); }
inline bool OwnHoldsExactly(i32 s, i32 n) { return IsSuit(s) && IsSeat(CurSeat) && HoldsExactly(CurSeat, s, n); }
// One rank apart, either way.
inline bool Touching(i32 a, i32 b) { return a != 0 && b != 0 && (a - b == 1 || b - a == 1); }

// The top card of ChosenSuit when CurSeat holds it.
inline bool TopCard(bool& Done) { return DecideHeldTop(Done); }
inline bool TopOf(i32 s, bool& Done)
{
    ChosenSuit = s;
    return DecideHeldTop(Done);
}
inline bool LowCard(bool& Done) { return DecideLowestCard(Done); }
inline bool LowOrTop(bool& Done)
{
    if (ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}
// CurSeat's top card of CurSuit (ChosenSuit follows it).
inline bool TopOfCurSuit(bool& Done)
{
    SavedSeat = CurSeat;
    if (ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}
// CurSeat's lowest card of CurSuit.
inline bool LowestOfCurSuitPick(bool& Done)
{
    SavedSeat = CurSeat;
    if (ChooseLowestCard(true) == 0) return false;
    Done = true;
    return true;
}
// Routines that recount the held-length counters for BidSeat (the dummy
// when the dummy leads) run under this scope: the block reads declarer's
// lengths there.
struct HeldLengthsKept {
    CursorScope<i32, i32, i32, i32> keep{HeldSpadeLen, HeldHeartLen, HeldClubLen, HeldDiamondLen};
};
inline void ContinuePlan(i32 s, bool& Done)
{
    PlanSuits[0] = s;
    PlanActiveF = true;
    HeldLengthsKept keep;
    LaterLeadRules(Done);
}

} // namespace honour_block

} // namespace kestrix
