// The competitive fourth call: the entry values, the opening rule for a
// six-six hand, the group order and the closing step (a penalty double, the
// pass, or the turn left to the caller).
#include "bidding/competitive/entries.h"
#include "bidding/responder_rebid/competitive_fourth_call_frame.h"
#include "bidding/responder_rebid/entries.h"
#include "core/auction_tests.h"

namespace kestrix {

namespace responder_rebid {

namespace {

void LoadValues(CompetitiveFourthCallFrame& f)
{
    ClearSideCallFlag();
    OppFirstBid(f.OppFirst);
    SideLastCall(f.Last);
    SideSecondBid(f.Second);
    GetSideFlag(f.SideFlag);
    LenInSideLastCallSuit(f.LastLen);
    f.SecondSuit = LetterToSuit(f.Second.Strain);
    f.LongSuit = LongestSuit();
    f.LongLen = LongestSuitLen();
    // No strictly longest suit reads as notrump.
    f.LongLetter = f.LongSuit == 0 ? 't' : SuitToLetter(f.LongSuit);
    f.Agreed = SideAgreedSuit();
    OppSecondBid(f.OppSecond);
    f.OppLastSuit = OppLastSuit();
    SideFirstBid(f.First);
}

// A six-six hand of the side's opener rebids the second suit at the
// cheapest level (the last one after their notrump overcall).
bool SixSixRebid(CompetitiveFourthCallFrame& f)
{
    const i32 firstSuit = SideFirstBidSuit();
    const bool ownThreeNotrump = CallIs(f.Last, '3', 't') && ContractByLetter() == f.Last.By;
    if (!FirstByThisSeat(f) || TopOfEqualLongSuits() == '0' || firstSuit < 1 || firstSuit > 4 ||
        HandSuitLen(firstSuit) < 6 || LosingTricksX2() > 9 || ContractLevelChar() >= '4' || ownThreeNotrump)
        return false;
    const bool overTheirNotrump = f.OppFirst.Strain == 't' && OppsOvercalled();
    f.BidAt('1', overTheirNotrump ? f.Last.Strain : f.Second.Strain);
    return true;
}

// The slam rule and the later competitive rules, which may end without a
// call.
void LaterCompetitiveRules(CompetitiveFourthCallFrame& f)
{
    if (!CompetitiveMainChainFirstPart(f)) CompetitiveMainChainSecondPart(f);
}

bool ClosingPass(const CompetitiveFourthCallFrame& f)
{
    const WideChar by = ContractByLetter();
    return !IsPartnerLetter(by) && by != BidLetter && by != 'D' && f.Agreed >= 'h' && HCP <= 14 &&
           ContractLevelChar() == '5' && ContractStrain() < 'h' && IsPartnerLetter(SplinterBid.Bidder) &&
           SplinterBid.Strain == ContractStrain() && IsSideVul();
}

bool PenaltyDoubleWaived(const CompetitiveFourthCallFrame& f)
{
    if (!ContractDoubled()) return false;
    return IsGameReached() || (ContractLevelChar() == '3' && HCP <= 21 && OppsOvercalled() && f.Agreed == f.Last.Strain &&
                               f.First.Strain == f.OppSecond.Strain);
}

bool LeftToCaller(const CompetitiveFourthCallFrame& f)
{
    return PartnerHoldsContract() && ContractStrain() == f.OppFirst.Strain && f.OppFirst.Strain != f.First.Strain &&
           SideHasNoOvercaller();
}

void ClosingStep(CompetitiveFourthCallFrame& f)
{
    const bool passed = ClosingPass(f);
    if (passed) {
        f.Pass();
    } else if (!PenaltyDoubleWaived(f)) {
        ConsiderPenaltyDouble(f.BidReady);
    }
    if (f.BidReady) {
        StoreSideFourthBid();
        f.PassWanted = false;
        f.CallMade = true;
        return;
    }
    if (!LeftToCaller(f)) f.Pass();
}

void Decide(CompetitiveFourthCallFrame& f)
{
    if (SixSixRebid(f)) return;
    if (!IsGameReached() && f.SideFlag) {
        CompetitiveBelowGameRules(f);
        return;
    }
    if (CompetitiveHeadRules(f)) return;
    if (f.Second.By == 'D' && IsPartnerLetter(f.Last.By) && !CallFlags[1]) {
        // A weak pass of that chain ends the turn: no penalty double then.
        if (AfterOwnSecondDoubleRules(f)) return;
    } else {
        LaterCompetitiveRules(f);
        // A pass that stands, or a call the chain made itself, ends the
        // turn: the closing step would add a second call.
        if (f.PassEnds || f.CallMade) return;
    }
    if (!f.BidReady) ClosingStep(f);
}

} // namespace

} // namespace responder_rebid

void CompetitiveFourthCallDecider(bool& bidReady, bool& passWanted, bool& callMade, WideChar& strain)
{
    using namespace responder_rebid;
    bidReady = false;
    passWanted = false;
    callMade = false;
    strain = 'b';
    CompetitiveFourthCallFrame f{bidReady, passWanted, callMade, strain};
    LoadValues(f);
    Decide(f);
    // A bid built from a call the side never made (no strain to name) would
    // leave the seat without a call: the pass is made instead.
    if (bidReady && !passWanted && !callMade && !IsSuitStrain(strain) && strain != 't') {
        bidReady = false;
        passWanted = true;
    }
}

} // namespace kestrix
