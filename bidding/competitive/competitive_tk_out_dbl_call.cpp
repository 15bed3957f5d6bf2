// The competitive call after a take-out double, an intervention or a jump:
// the facts read at entry, the order of the rule groups, the nested
// procedures the rules share and the epilogue that makes the one call.
#include "bidding/competitive/competitive_tk_out_dbl_frame.h"
#include "bidding/competitive/entries.h"

#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/cursor_scope.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/vocabulary.h"
#include "bidding/common/suit_hcp.h"

namespace kestrix::competitive {
namespace {

// The opponents' bids are read first: the fresh suit is the first fact and
// it reads their strains.
void LoadFacts(CompetitiveTkOutDblFrame& f)
{
    OppFirstBid(f.TheirFirst);
    OppSecondBid(f.TheirSecond);
    f.LongSuit = LongestSuit();
    f.FreshSuit = FreshFiveCardSuit(f);
    f.Decided = false;
    LenInSideLastCallSuit(f.SideLen);  // leaves CurSuit on the side's last suit
    f.PartnerStrain = PartnerLastCallStrain();
    f.LosersX2 = LosingTricksX2();
    GetSideFlag(f.SideFlag);
    f.CompPts = ShortPtsInOppSuits() + TotalPts;
    f.StoppedSuits = CountStoppedSuits(false);
    f.LongLen = LongestSuitLen();
    f.LongStrain = f.LongSuit > 0 ? SuitToLetter(f.LongSuit) : 't';
    f.AgreedStrain = SideAgreedSuit();
}

bool OpensJumpGroup(const CompetitiveTkOutDblFrame& f)
{
    return f.PartnerStrain != 't' && (PartnerJumpShifted() || SideJumpBid());
}

// The general group is skipped after a cue-bid sequence: partner bid their
// suit with the side's call flag up or in the side's second round. Those
// auctions belong to the forcing-sequence group.
bool OpensGeneralGroup(const CompetitiveTkOutDblFrame& f)
{
    if (f.PartnerStrain == 't' || f.SideFlag) return false;
    const bool partnerCueBid = f.PartnerStrain == f.TheirFirst.Strain && (SideCallFlag() || SideRound() == 2);
    return !partnerCueBid;
}

void RunGeneralGroup(CompetitiveTkOutDblFrame& f)
{
    // First stage: rules that decide at once.
    CompetitiveTwoSuiterRules(f);
    if (f.Open()) CompetitiveBalancedAndCueRules(f);
    // Second stage: blocks tried while nothing is decided.
    if (f.Open()) CompetitiveDoubleAndLongSuitRules(f);
    if (f.Open()) CompetitiveStrongOneSuitRules(f);
    if (f.Open()) CompetitiveStrongUnbalancedRules(f);
    if (f.Open()) CompetitiveModerateHandRules(f);
    // Closing stage.
    if (f.Open()) CompetitiveClosingNotrumpRules(f);
}

void RunGroups(CompetitiveTkOutDblFrame& f)
{
    if (OpensJumpGroup(f)) {
        CompetitiveCallAfterJump(f);
        return;
    }
    const bool partnerSilent = f.PartnerStrain == 'b';
    if (partnerSilent && BidLetter == Intervener) CompetitiveIntervenerRules(f);
    if (!f.Open()) return;
    if (partnerSilent && TopOfEqualLongSuits() != '0') CompetitiveEqualLongSuitRules(f);
    if (!f.Open()) return;
    if (PartnerIsPassedHand() && partnerSilent) CompetitivePassedPartnerRules(f);
    if (!f.Open()) return;
    if (OpensGeneralGroup(f))
        RunGeneralGroup(f);
    else if (f.PartnerStrain != 't')
        CompetitiveAfterForcingRules(f);
    else
        CompetitiveAfterPartnerNotrumpRules(f);
}

void Epilogue(CompetitiveTkOutDblFrame& f)
{
    if (!f.Decided) {
        CompetitivePass();
        return;
    }
    MakeBid(f.Strain);
    if (IsBlankLetter(NegDoubler) && f.PartnerStrain != 'b') {
        if (SideFirstBidSuit() >= 1)
            StoreSideFourthBid();
        else
            StoreSideThirdBid();
    }
    if (f.Strain == f.PartnerStrain) SetSideAgreedSuit(f.Strain);
}

} // namespace

WideChar FreshFiveCardSuit(const CompetitiveTkOutDblFrame& f)
{
    if (f.LongSuit > 0 && LengthOf(f.LongSuit) >= 5 && DiffersFromTheirStrains(f, SuitToLetter(f.LongSuit)))
        return SuitToLetter(f.LongSuit);
    for (i32 suit : {kSpades, kHearts, kClubs, kDiamonds})
        if (RankAt(suit, 5) > 0 && DiffersFromTheirStrains(f, SuitToLetter(suit))) return SuitToLetter(suit);
    return '0';
}

void CompetitivePass()
{
    PassBid();
    CountPass();
}

void JumpInLongestSuit(CompetitiveTkOutDblFrame& f)
{
    f.Strain = f.LongStrain;
    if (f.Strain == f.TheirFirst.Strain) {
        // A cue bid in their suit, at the level the calling rule set.
        SetSideFlag(true);
        SetSideCallFlag();
        ConsultManualIfOn();
    } else if (IsGameReached() && ContractByLetter() != PartnerLetter() && ContractByLetter() != BidLetter
               && (f.LongSuit == kClubs || f.LongSuit == kDiamonds) && ContractBelow('5')) {
        Auction.NewLevel = '1';
    } else {
        if (ContractStrain() >= f.Strain)
            Auction.NewLevel = ContractLevelPlus(2);
        else
            SetNextLevel();
        MarkJumpShift(f.Strain);
    }
    if ((f.Strain == 'c' || f.Strain == 'd') && LongestSuitLen() <= 5 && IsBalanced() && StopsOppSuit(true)) {
        f.Strain = 't';
        Auction.NewLevel = '3';
        ClearJumpShift();
        MarkJumpShift('t');
    }
    f.Decided = true;
}

void JumpRaisePartner(CompetitiveTkOutDblFrame& f)
{
    f.Strain = PartnerLastCallStrain();
    MarkSideJumpBid();
    SetJumpLevel();
    f.Decided = true;
}

namespace {

// Both pickers refuse when their two bids share a strain or one is notrump.
bool SameOrNotrump(WideChar a, WideChar b) { return a == b || a == 't' || b == 't'; }

} // namespace

bool BetterMajorVsMinors(const CompetitiveTkOutDblFrame& f)
{
    // A blank strain (no second bid) counts as below hearts.
    const WideChar a = f.TheirFirst.Strain, b = f.TheirSecond.Strain;
    if (a >= 'h' || b >= 'h' || SameOrNotrump(a, b)) return false;
    if (SpadeLen != HeartLen)
        ChosenSuit = SpadeLen > HeartLen ? kSpades : kHearts;
    else
        ChosenSuit = SuitHCP(kHearts) > SuitHCP(kSpades) ? kHearts : kSpades;
    return true;
}

bool BetterMinorVsMajors(const CompetitiveTkOutDblFrame& f)
{
    // Both bids must be in two different majors; a blank strain is below.
    const WideChar a = f.TheirFirst.Strain, b = f.TheirSecond.Strain;
    if (a < 'h' || b < 'h' || SameOrNotrump(a, b)) return false;
    if (DiamondLen != ClubLen)
        ChosenSuit = DiamondLen > ClubLen ? kDiamonds : kClubs;
    else
        ChosenSuit = SuitHCP(kClubs) > SuitHCP(kDiamonds) ? kClubs : kDiamonds;
    return true;
}

} // namespace kestrix::competitive

namespace kestrix {

void CompetitiveTkOutDblCall()
{
    using namespace competitive;
    const i32 callsBefore = RecordedCallCount();
    CompetitiveTkOutDblFrame f;
    LoadFacts(f);
    RunGroups(f);
    if (!f.TurnEnded) Epilogue(f);
    // Every turn ends in exactly one call: a bid that could not be made, or
    // a rule that ended the turn without a call, leaves the seat's pass.
    if (RecordedCallCount() == callsBefore) CompetitivePass();
}

} // namespace kestrix
