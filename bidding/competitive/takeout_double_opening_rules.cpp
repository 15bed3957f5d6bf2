// The take-out-double decider's first rules: the pass over partner's weak
// jump overcall and the preempt, then the redouble-style double after the
// opponents doubled partner's bid, the hand-over after a high first bid,
// and the splinter.
#include "bidding/common/doubles.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/common/response_calls.h"
#include "bidding/common/response_choices.h"
#include "bidding/common/rule_module.h"
#include "bidding/competitive/takeout_double_decider_frame.h"
#include "bidding/competitive/takeout_double_tests.h"
#include "bidding/responses/entries.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

// Group A.

bool PassOverWeakJumpOvercall(TkOutDblFrame& f)
{
    if (IsBlankLetter(NegDoubler) || PartnerLetter() != WeakJumpOvercaller || AdjPts > 15 || f.LongLen >= 7 ||
        f.PartnerLen >= 3)
        return false;
    TkOutDblPass(f);
    return true;
}

bool Preempt(TkOutDblFrame& f)
{
    if (Auction.Contract.Level > '2' || f.PartnerLen >= 4 || f.PartnerStrain == 't' || TotalPts > 15 ||
        f.LongLen < 7)
        return false;
    if (!IsBlankLetter(NegDoubler) && MajorOrNotrump(f.PartnerStrain) && !IsConvOn("ACOLF") && f.PartnerLen == 3)
        return false;
    PreemptiveBid(false, f.Strain, f.Decided, f.PreemptDone);
    return f.Decided;
}

// Group B.

bool DoubleAfterTheirTakeoutDouble(TkOutDblFrame& f)
{
    TCallRec second;
    SideSecondBid(second);
    if (f.FirstBid.Level >= '3' || f.FirstBid.By == BidLetter || !IsBlankLetter(NegDoubler) || second.By == BidLetter ||
        !SideBidTkOutDoubled() || f.Agreed != 'b' || TotalPts < 16 || f.PartnerLen >= 4)
        return false;
    if (MajorOrNotrump(f.FirstBid.Strain) && f.PartnerLen == 3 && !IsConvOn("ACOLF") &&
        IsConvOn("ModernTkOutResponseF") && SideRound() < 2)
        return false;
    if (!RecordTkOutDblOfFirstBid(f)) return false;
    f.Decided = true;
    return true;
}

bool HandOverAfterHighFirstBid(TkOutDblFrame& f)
{
    const WideChar lvl = f.FirstBid.Level;
    if (lvl < '3' || IsBlankLetter(lvl) || f.PartnerStrain == 't') return false;
    if (!(!OppMadeTakeoutDbl() || lvl == '3' || (lvl == '4' && MajorOrNotrump(f.FirstBid.Strain)))) return false;
    AnswerPartnerBid();
    f.Ended = true;
    return true;
}

bool HandOverAtAdvancedLevel(TkOutDblFrame& f)
{
    const WideChar lvl = f.FirstBid.Level;
    if (!Prefs.Advanced || lvl < '3' || IsBlankLetter(lvl) || f.FirstBid.Strain == 't') return false;
    AnswerPartnerBid();
    f.Ended = true;
    return true;
}

bool Splinter(TkOutDblFrame& f)
{
    if (!IsConvOn("SplinterF") || IsConvOn("GerberF") || SideOpenedWeakTwo() || Auction.Contract.Level > '1' ||
        !MajorOrNotrump(f.PartnerStrain) || f.PartnerLen < 4 || HasStrongSideSuit() ||
        SideOvercaller() == PartnerLetter() || AdjPts < 19)
        return false;
    // A void, or a singleton below the king.
    const WideChar single = SuitOfLength(1);
    const bool shortSuit = HasVoid() || (IsSuitStrain(single) && HandRank(LetterToSuit(single), 1) < kKing);
    if (!shortSuit) return false;
    if (PartnerIsPassedHand() && HCP < 18 && !HasVoid()) return false;
    TrySplinterBid(f.Decided, f.Strain);
    return f.Decided;
}

const RuleOf<TkOutDblFrame> kGroupA[] = {PassOverWeakJumpOvercall, Preempt};
const RuleOf<TkOutDblFrame> kGroupB[] = {DoubleAfterTheirTakeoutDouble, HandOverAfterHighFirstBid,
                                         HandOverAtAdvancedLevel, Splinter};

} // namespace

void TkOutDblOpeningRules(TkOutDblFrame& f)
{
    RunWhileOpen(f, TkOutDblOpen, kGroupA);
    RunWhileOpen(f, TkOutDblOpen, kGroupB);
}

} // namespace kestrix
