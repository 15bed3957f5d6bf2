// The continuations after partner's jump shift: ace asks after a minor
// agreed or a long suit of partner's, a pass of 3NT, the raise of partner's
// suit into our long one, slam in notrump and the long-suit rules. The first
// rule that applies decides; only the raise into our long suit is tried
// whatever an earlier subgroup decided. When none applies the closing rules
// are tried.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rebid_tools.h"
#include "bidding/responder_rebid/force2_jump_shift.h"
#include "bidding/responder_rebid/force2_jump_shift_rows.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"

namespace kestrix::force2 {

namespace {

struct ContinuationRule {
    bool (*Applies)(Force2Frame&);
    bool WhateverDone;  // tried even when an earlier subgroup decided
};

bool KingTopOrSecondOfLastSuit(const Force2Frame& f) { return KingFirstOrSecond(f.LastSuit); }

bool GerberAfterMinorAgreedAtThreeNotrump(Force2Frame& f)
{
    const i32 aces = CountAces();
    if (!(!f.TwoOverOne && LastIsThreeNotrump(f) && f.First.Strain < 'h' && f.First.Strain == f.Agreed &&
          f.Second.Strain == f.Agreed && f.Second.Level == '2' && TotalPts >= 14 &&
          (aces >= 3 || (aces >= 2 && f.Agreed == 'd')) && IsConvOn("VelInvMinorR")))
        return false;
    GerberAceAsk(f);
    return true;
}

bool PassThreeNotrumpAfterMinor(Force2Frame& f)
{
    if (!(!f.TwoOverOne && LastIsThreeNotrump(f) && f.First.Strain < 'h' && !HasVoid())) return false;
    DecidePass(f.Done);
    return true;
}

// Partner's last suit is our long suit: raised at the cheapest level, or
// passed at game. It replaces what an earlier subgroup chose.
bool RaisePartnersSuitIntoOurLongSuit(Force2Frame& f)
{
    if (!(f.LongLen >= 5 && PartnerLastCallSuit() == f.LongSuit && f.First.Strain == f.Second.Strain &&
          f.Last.Strain != f.Agreed))
        return false;
    if (IsGameReached())
        DecidePass(f.Done);
    else
        DecideAgreed(f, '1', f.Last.Strain);
    return true;
}

// The first-bid major is agreed when partner's last suit is a short minor
// and the major is held twice or more; otherwise partner's last suit.
bool AgreeFirstSuitBeforeTheAsk(const Force2Frame& f)
{
    return f.Last.Strain != f.Second.Strain && f.FirstLen >= 2 &&
           (!IsConvOn("RKCF") || KingFirstOrSecond(FirstSuit(f))) && f.First.Strain >= 'h' && f.Last.Strain < 'h' &&
           f.LastLen <= 4 && (f.LastLen != 4 || f.FirstLen >= 3);
}

bool AceAskWithSupportForPartnersSuit(Force2Frame& f)
{
    const i32 aces = CountAces();
    if (!(f.Agreed == 'b' && f.LastLen >= 4 && AdjPts >= 13 &&
          (aces >= 2 || (aces == 1 && KingTopOrSecondOfLastSuit(f))) && !AceAskUnsuitable()))
        return false;
    SetSideAgreedSuit(AgreeFirstSuitBeforeTheAsk(f) ? f.First.Strain : f.Last.Strain);
    StartAceAsk(f.Done, f.Strain);
    return true;
}

bool EqualLongSuitsWithPartners(const Force2Frame& f)
{
    return IsSuitStrain(TopOfEqualLongSuits()) && NewBiddableSuit() == f.Last.Strain;
}

bool AceAskWithPartnersSuitOneOfOurLongSuits(Force2Frame& f)
{
    const i32 aces = CountAces();
    if (!(f.LastSuit >= 1 && EqualLongSuitsWithPartners(f) && f.Agreed == 'b' && AdjPts >= 13 &&
          (aces >= 2 || (aces == 1 && (KingTopOrSecondOfLastSuit(f) || HasSingleton()))) && !AceAskUnsuitable()))
        return false;
    SetSideAgreedSuit(f.Last.Strain);
    StartAceAsk(f.Done, f.Strain);
    return true;
}

bool GoodSevenCardSuitOverFourLevel(Force2Frame& f)
{
    if (!(ContractLevelChar() == '4' && !PartnerHoldsContract() && f.LongLen >= 7 && f.Last.Strain != f.LongStrain &&
          LongSuitScore(f.LongLen) >= 11))
        return false;
    Decide(f, kLevelKept, f.LongStrain);
    return true;
}

bool RaisePartnersSuitWithLength(Force2Frame& f)
{
    const bool longWithFour = f.LongLen >= 6 && f.LastSuit >= 1 && LengthOf(f.LastSuit) >= 4;
    if (!((longWithFour || EqualLongSuitsWithPartners(f)) && SplinterBid.Bidder != PartnerLetter())) return false;
    const bool jumpToFive =
        f.Last.Strain < 'h' && ContractLevelChar() == '3' && AdjPts <= 14 && EqualLongSuitsWithPartners(f);
    if (jumpToFive) MarkSideJumpBid();
    DecideAgreed(f, jumpToFive ? '5' : '1', f.Last.Strain);
    return true;
}

bool LongSuitRules(Force2Frame& f)
{
    if (f.LongLen < 6) return false;
    JumpShiftLongSuitRules(f);
    return true;
}

bool SlamInNotrumpAfterThreeNotrump(Force2Frame& f)
{
    if (!(FifteenOrFourteenNonAcol() && f.TwoOverOne && ContractLevelChar() < '4' && !Prefs.Basic &&
          LastIsThreeNotrump(f) && f.Agreed == 'b' && f.Second.Strain != 't' && !IsPassedHand() &&
          f.First.Strain >= 'h' && f.FirstLen >= 3 && IsBalanced() && CountStoppedSuits(true) == 4))
        return false;
    const bool grand = HCP >= 18 || (HCP == 17 && !IsConvOn("ACOLF"));
    Decide(f, grand ? '7' : '6', 't');
    return true;
}

bool BackToFirstMajorOverLowNotrump(Force2Frame& f)
{
    if (!(ContractLevelChar() < '4' && !Prefs.Basic && TotalPts >= 13 && f.Last.Strain == 't' && f.Last.Level < '3' &&
          f.Agreed == 'b' && f.Second.Strain != 't' && !IsPassedHand() && f.First.Strain >= 'h' && f.FirstLen >= 3))
        return false;
    DecideAgreed(f, kLevelKept, f.First.Strain);
    return true;
}

constexpr ContinuationRule kContinuationRules[] = {
    {GerberAfterMinorAgreedAtThreeNotrump, false},
    {PassThreeNotrumpAfterMinor, false},
    {RaisePartnersSuitIntoOurLongSuit, true},
    {AceAskWithSupportForPartnersSuit, false},
    {AceAskWithPartnersSuitOneOfOurLongSuits, false},
    {GoodSevenCardSuitOverFourLevel, false},
    {RaisePartnersSuitWithLength, false},
    {LongSuitRules, false},
    {SlamInNotrumpAfterThreeNotrump, false},
    {BackToFirstMajorOverLowNotrump, false},
};

} // namespace

Force2End JumpShiftContinuations(Force2Frame& f)
{
    for (const ContinuationRule& rule : kContinuationRules)
        if ((rule.WhateverDone || !f.Done) && rule.Applies(f)) return Force2End::GoOn;
    JumpShiftClosingRules(f);
    return Force2End::GoOn;
}

} // namespace kestrix::force2
