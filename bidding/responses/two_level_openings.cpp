// The second call after the side's two-level opening: partner's weak two, a
// weak two the bidder opened, the side's strong 2C (or Benjamin 2D), the
// side's strong two with and without Acol, and the opponents' four-level
// major opening.
#include "bidding/competitive/entries.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/response_choices.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/responses/second_call_frame.h"
#include "bidding/common/slam_calls.h"
#include "bidding/two_bids/entries.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/first_bid_tests.h"
#include "core/bid_memory.h"
#include "bidding/common/response_marks.h"
#include "core/sides.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

bool BenjaminTwoDiamonds(const SecondCallFrame& f) { return IsConvOn("BenjF") && f.SideFirst.Strain == 'd'; }
bool ByNobodyOfOurs(WideChar by) { return by != BidLetter && !IsPartnerLetter(by) && by != 'D' && by != 'Z'; }

using Rule = RuleOf<SecondCallFrame>;

bool AnswerPartnersWeakTwo(SecondCallFrame& f)
{
    if (f.Done || !SideWeakTwoOn() || f.SideLast.Strain == 'c' || f.SideLast.Strain == 'b' || BenjaminTwoDiamonds(f))
        return false;
    AnswerWeakTwo(f.Done, f.Strain);
    if (LevelFixedF) f.OwnLevelF = true;
    return true;
}

bool PassedHandsLongSuitOverWeakTwo(SecondCallFrame& f)
{
    if (f.Done || Intervener != '0' || Auction.Contract.Level >= '3' || !SideWeakTwoOn()) return false;
    if (SideOvercaller() != ' ' || f.SideFirst.Strain == 'c' || !IsPartnerLetter(f.SideFirst.By) || !IsPassedHand()) return false;
    if (f.SideLast.Strain != 'b' || f.LongSuitLen < 7 || LongSuitQL(f) < 10 || BenjaminTwoDiamonds(f)) return false;
    Auction.NewLevel = '1';
    f.Strain = f.LongSuitCh;
    f.Done = true;
    return true;
}

bool GameRaiseOfPartnersWeakTwo(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (f.Done || !SideWeakTwoOn() || SideOvercaller() != ' ' || SideFirstBidStrongTwo()) return false;
    if (!IsPartnerLetter(f.SideFirst.By) || !IsPassedHand() || c.Level > '3' || !ByNobodyOfOurs(c.By)) return false;
    if (AdjPts < 16 || AdjPts > 23 || !RhoHasPassed() || LosingTricksX2() > 15) return false;
    if (LenInSideFirstBidSuit() < 3 || HandRank(SideFirstBidSuit(), 1) < kQueen) return false;
    Auction.NewLevel = '4';
    f.Strain = f.SideFirst.Strain;
    if (c.Level <= '2' || (c.Level == '3' && c.Strain < f.SideLast.Strain)) MarkSideJumpBid();
    f.Done = true;
    return true;
}

bool PassWeakTwoAuction(SecondCallFrame& f)
{
    if (f.Done || !SideWeakTwoOn() || SideOvercaller() != ' ' || f.SideFirst.Strain == 'c' || BenjaminTwoDiamonds(f))
        return false;
    const bool passedPartnerOpened = IsPartnerLetter(f.SideFirst.By) && IsPassedHand();
    const bool ownOpeningPassed = f.SideFirst.By == BidLetter && f.SideLast.Strain == 'b';
    if (!passedPartnerOpened && !ownOpeningPassed) return false;
    DecidePass(f);
    return true;
}

bool AnswerSidesStrongTwoClub(SecondCallFrame& f)
{
    if (f.Done || !SideWeakTwoOn() || !SideFirstBidStrongTwo()) return false;
    f.OwnLevelF = true;
    AnswerStrongTwo(f.Done, f.Strain);
    return true;
}

bool OverTheirFourLevelMajor(SecondCallFrame& f)
{
    if (f.Done || f.OppFirst.Level != '4' || f.SideFirst.By == BidLetter) return false;
    if ((f.OppFirst.Strain != 'h' && f.OppFirst.Strain != 's') || f.SideFirst.Level >= '3') return false;
    CallOverOppFourMajor(f.Done, f.Strain);
    if (!f.Done) DecidePass(f);
    return true;
}

// ---- The side's strong two under Acol after the opponents came in.

bool RaiseStrongTwoOverInterference(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    const i32 suit = SideFirstBidSuit();
    if ((c.Level != '3' && c.Level != '4') || !ByNobodyOfOurs(c.By)) return false;
    const bool support = Holds(suit, 3) || (Holds(suit, 2) && !Holds(suit, 3) && HandRank(suit, 1) >= kQueen);
    const bool values = AdjPts >= 9 || (AdjPts >= 6 && c.Strain < f.SideFirst.Strain);
    if (!support || !values || !(f.OppSecond.By == ' ' || IsPassedHand()) || f.SideLast.Strain == 'b') return false;
    f.Strain = f.SideFirst.Strain;
    SetSideAgreedSuit(f.Strain);
    Auction.NewLevel = '1';
    f.Done = true;
    return true;
}

// The level of the long suit when the side's last call was a pass; false
// when the hand passes instead.
bool LongSuitLevelAfterPass(SecondCallFrame& f)
{
    const i32 ql = LongSuitQL(f);
    if (f.SideFirst.Strain >= 'h') {
        if (ql >= 10) Auction.NewLevel = '4';
        return true;
    }
    if (ql < 11) return true;
    if (ql == 11 && f.LongSuitLen < 8 && PartnerIsPassedHand()) {
        DecidePass(f);
        return false;
    }
    Auction.NewLevel = ql < 12 ? '4' : '5';
    return true;
}

bool SevenCardSuitAboveTheirs(const SecondCallFrame& f)
{
    return f.LongSuitLen >= 7 && Auction.Contract.Strain < f.LongSuitCh && LongSuitQL(f) >= 10;
}

void StrongTwoOverInterferenceSteps(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (f.LenInSideLastSuit >= 4 || (f.LenInSideLastSuit == 3 && f.SideLast.Strain >= 'h')) {
        f.Strain = f.SideFirst.Strain;
        SetSideAgreedSuit(f.Strain);
        Auction.NewLevel = '1';
        f.Done = true;
    } else if (f.LongSuitNo > 0 && f.LongSuitCh != f.OppFirst.Strain) {
        f.Strain = f.LongSuitCh;
        Auction.NewLevel = '1';
        if (f.SideLast.Strain == 'b' && f.LongSuitLen >= 7) LongSuitLevelAfterPass(f);
        f.Done = true;
    } else if (c.Level >= '3' || (c.Level == '2' && (c.Strain == 's' || c.Strain == 't'))) {
        PassChosenF = false;
    }
    if (c.Level >= '3' && f.SideFirst.By == BidLetter && HCP < 20 && !SevenCardSuitAboveTheirs(f)) {
        PassChosenF = true;
        return;
    }
    if (!f.Done) {
        MakePenaltyDouble(f.Done);
        return;
    }
    if (c.Level < '3') return;
    if (OppAgreedSuit() == c.Strain && f.SideFirst.By == BidLetter) return;
    if (SevenCardSuitAboveTheirs(f)) return;
    // The penalty double replaces the call chosen.
    MakePenaltyDouble(f.Done);
}

void SidesStrongTwo(SecondCallFrame& f)
{
    if (!SideOpenedStrongTwo()) return;
    if (!IsConvOn("ACOLF")) {
        StrongTwoResponse(f.Strain, f.Done);
        return;
    }
    if (f.OppFirst.By == ' ') {
        AnswerAcolStrongTwo(f.Strain, f.Done);
        return;
    }
    if (RaiseStrongTwoOverInterference(f)) return;
    const TCallRec& c = Auction.Contract;
    if (c.Level >= '5' || !ByNobodyOfOurs(c.By) || HCP < 8) {
        DecidePass(f);
        return;
    }
    StrongTwoOverInterferenceSteps(f);
}

} // namespace

void TwoLevelOpeningRules(SecondCallFrame& f)
{
    static const Rule kRules[] = {
        AnswerPartnersWeakTwo, PassedHandsLongSuitOverWeakTwo, GameRaiseOfPartnersWeakTwo,
        PassWeakTwoAuction,    AnswerSidesStrongTwoClub,       OverTheirFourLevelMajor,
    };
    for (Rule rule : kRules)
        if (rule(f)) break;
    // A double this turn has made the call already: the strong-two rules
    // would enter a second one.
    if (CallAlreadyMade()) {
        f.Ended = true;
        return;
    }
    SidesStrongTwo(f);
    if (CallAlreadyMade()) f.Ended = true;
}

} // namespace kestrix
