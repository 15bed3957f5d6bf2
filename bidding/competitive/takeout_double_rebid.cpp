// A later call of a seat whose side took part in a takeout-double auction:
// loads the facts once, hands a slam sequence under way to the slam rules,
// tries the rule groups in order, passes when none fires, and stores the
// contract as the side's fifth bid.
#include "bidding/common/hand_tests.h"
#include "bidding/common/pass_and_mark.h"
#include "bidding/common/reads.h"
#include "bidding/competitive/entries.h"
#include "bidding/competitive/takeout_double_rebid_frame.h"
#include "bidding/slam/entries.h"
#include "core/bid_evaluators.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/sides.h"

namespace kestrix {

namespace competitive {

bool TkOutDblRebidFrame::Pass()
{
    PassAndCount();
    Ended = true;
    return true;
}

bool TkOutDblRebidFrame::PartnerBidLast() const { return PartnerLast.By == PartnerLetter(); }

namespace {

void LoadFacts(TkOutDblRebidFrame& f)
{
    SideFirstBid(f.SideFirst);
    LenInSideLastCallSuit(f.PartnerSuitLen);
    SideLastCall(f.PartnerLast);
    SideSecondBid(f.SideSecond);
    f.SecondBidSuit = LetterToSuit(f.SideSecond.Strain);
    f.SecondSuit = SecondSuitNum();
    GetSideFlag(f.SideFlag);
    f.Longest = LongestSuit();
    f.LongestLen = LongestSuitLen();
    f.LongestLetter = SuitToLetter(f.Longest);
    f.AgreedSuit = SideAgreedSuit();
    f.SecondBidSuitLen = LenInSideSecondBidSuit();
    f.SlamStage = SideSlamStage();
}

void TryRuleGroups(TkOutDblRebidFrame& f)
{
    if (!IsBlankLetter(f.SlamStage)) {
        ContinueSlamConv(f.Decided);
        f.Ended = true;
        return;
    }
    RebidAfterBothDoubles(f);
    if (f.Open()) RebidOverPartnersTwoNotrump(f);
    if (f.Open()) RebidInPartnersSecondBidStrain(f);
    if (!f.Open()) return;
    if (SideCallFlag()) {
        // The flag is spent whatever the group decides; with no rule of it
        // the seat passes and the later groups are not tried.
        ClearSideCallFlag();
        RebidUnderCallFlag(f);
        if (f.Open()) f.Pass();
        return;
    }
    RebidMainRulesFirstHalf(f);
    if (f.Open()) RebidMainRulesSecondHalf(f);
}

void DecideRebid()
{
    // The rules read partner's suit through CurSuit; the caller gets its own back.
    CursorScope keep(CurSuit);
    TkOutDblRebidFrame f;
    LoadFacts(f);
    TryRuleGroups(f);
    if (f.Open()) f.Pass();
    if (!f.SkipClosing) StoreSideFifthBid();
}

} // namespace

WideChar NewSuitBesideThirdBid()
{
    const i32 oppLast = LetterToSuit(OppLastSuit());
    const i32 oppFirst = OppFirstBidSuit();
    i32 mainSuit = 0;
    const WideChar equalTop = TopOfEqualLongSuits();
    if (equalTop != '0') {
        mainSuit = LetterToSuit(equalTop);
    } else {
        TCallRec third = kEmptyCall;
        SideThirdBid(third);
        mainSuit = LetterToSuit(third.Strain);
    }
    for (const i32 suit : {kSpades, kHearts, kClubs, kDiamonds}) {
        if (suit == oppLast || suit == oppFirst || suit == mainSuit) continue;
        const i32 len = LengthOf(suit);
        if (len >= 5 || (len == 4 && RankAt(suit, 1) >= 10)) return SuitToLetter(suit);
    }
    return 'b';
}

} // namespace competitive

void TkOutDblRebidCall() { competitive::DecideRebid(); }

} // namespace kestrix
