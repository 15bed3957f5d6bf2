// The partnership's fourth call in an auction shaped by a takeout double:
// loads the facts once, tries the rule groups in order, passes when none
// fires, then makes the chosen bid and stores it as the side's fourth bid.
#include "bidding/common/pass_and_mark.h"
#include "bidding/competitive/entries.h"
#include "bidding/competitive/takeout_double_fourth_call_frame.h"
#include "core/calls.h"
#include "core/cursor_scope.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/sides.h"

namespace kestrix {

namespace competitive {

bool TkOutDblFourthFrame::Pass()
{
    PassAndCount();
    Decided = false;
    Ended = true;
    return true;
}

namespace {

void LoadFacts(TkOutDblFourthFrame& f)
{
    SideLastCall(f.PartnerLast);
    LenInSideLastCallSuit(f.PartnerSuitLen);
    f.LosersX2 = LosingTricksX2();
    f.Longest = LongestSuit();
    OppFirstBid(f.OppFirst);
    OppSecondBid(f.OppSecond);
    SideSecondBid(f.SideSecond);
    f.SecondBidSuit = LetterToSuit(f.SideSecond.Strain);
    SideFirstBid(f.SideFirst);
    f.AgreedSuit = SideAgreedSuit();
    f.LongestLen = LongestSuitLen();
    f.LongestLetter = SuitToLetter(f.Longest);
    GetSideFlag(f.SideFlag);
}

void TryRuleGroups(TkOutDblFourthFrame& f)
{
    FourthCallFirstRules(f);
    if (!f.Open()) return;
    // The rules from here on bid without the call maker's weak-hand check.
    LevelFixedF = true;
    FourthCallFirstRulesLevelFixed(f);
    if (!f.Open()) return;
    if (f.PartnerLast.Strain == 't') {
        FourthCallNotrumpBlock(f);
        if (!f.Open()) return;
    } else {
        FourthCallAfterNotrumpRules(f);
        if (!f.Open()) return;
    }
    if (f.SideSecond.Strain == f.OppFirst.Strain && Auction.Contract.Level <= '3') {
        FourthCallCueBidBlock(f);
        if (!f.Open()) return;
    } else {
        FourthCallJumpRules(f);
        if (!f.Open()) return;
    }
    if (SideCallFlag())
        FourthCallCallFlagBlock(f);
    else
        FourthCallLastRules(f);
}

void DecideFourthCall()
{
    // The rules read partner's suit through CurSuit; the caller gets its own back.
    CursorScope keep(CurSuit);
    TkOutDblFourthFrame f;
    LoadFacts(f);
    TryRuleGroups(f);
    if (f.Open()) f.Pass();
    if (!f.Decided) return;
    if (!f.DoubleMade) MakeBid(f.Strain);
    StoreSideFourthBid();
}

} // namespace

} // namespace competitive

void TkOutDblFourthCall() { competitive::DecideFourthCall(); }

} // namespace kestrix
