// The plan-continuation block of the declaring side's first notrump lead
// cascade: its three rule groups and the short terms they share. Each group
// returns true when one of its rules ended the block.
#pragma once

#include "core/play_state.h"
#include "play/notrump/nt_init2_frame.h"
#include "play/notrump/nt_init2_terms.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

// A marked plan led from the leader's hand, the plan record's own suit,
// six-level plans beside a solid suit and the early finesse exits.
bool NTInit2PlanRecordRules(bool& Done, TNTInit2Frame& f);
// Cashing out of the plan suit, reaching partner, dropping a plan the side
// can no longer run and the honour leads of the plan suit.
bool NTInit2PlanCashAndDropRules(bool& Done, TNTInit2Frame& f);
// The plan suit's own card when the side's tops stand, and the lowest card
// of the plan suit when nothing else applied.
bool NTInit2PlanSuitCardRules(bool& Done, TNTInit2Frame& f);

namespace plan_terms {

using init2::Own;
using init2::OwnExactlyOne;
using init2::OwnHolds;
using init2::Part;
using init2::PartExactlyOne;
using init2::PartHolds;
using init2::Plan;
using init2::Level;
inline bool PlayedNone(i32 s) { return IsSuit(s) && PlayedCountOf(s) == 0; }
inline i32 PlayedOf(i32 s) { return IsSuit(s) ? PlayedCountOf(s) : 0; }
inline bool LeaderIsDummy(const TNTInit2Frame& f) { return CurSeat == f.Dummy; }
inline bool PlanRecordNamesLeaderIn(i32 s) { return LeadPlan.DeclSeat == CurSeat && LeadPlan.DeclSuit == s; }
// The trick-winner memo names the leader in s with its flag set.
inline bool WinnerMemoFlaggedLeaderIn(i32 s)
{
    return WinnerMemo.Seat == CurSeat && WinnerMemo.Suit == s && WinnerMemo.Flag;
}
inline void DropPlan()
{
    PlanSuits[0] = 0;
    PlanActiveF = false;
}
// The top card of ChosenSuit; nothing is named when the leader holds none.
inline void LeadTop(bool& Done) { DecideHeldTop(Done); }
inline void LeadTopOf(i32 s, bool& Done)
{
    ChosenSuit = s;
    DecideHeldTop(Done);
}
// The lowest card of ChosenSuit (CurSuit follows it); true when one was found.
inline bool LeadLowest(bool& Done) { return DecideLowestCard(Done); }
// The leader's lowest card of s by its held length.
inline bool LeadHeldLowest(i32 s, bool& Done)
{
    ChosenSuit = s;
    return DecideHeldSlot(s, BidSeatChosenSuitLen(), Done);
}

} // namespace plan_terms

} // namespace kestrix
