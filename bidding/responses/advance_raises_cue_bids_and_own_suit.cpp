// The closing group of the advancer's main run over a suit opening: the last
// raises, the hand-overs to the strong-hand and notrump groups, the cue
// bids, the penalty passes, 2NT or 3NT over a club opening, the raises over
// their pre-empt, and the section that bids the advancer's own long suit
// (or the higher of two equal long suits), with or without a jump. When no
// rule fits, the answer ends without a call and the caller decides.
#include "bidding/competitive/entries.h"
#include "bidding/responses/advance_frame.h"
#include "bidding/responses/response_helpers.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix::advance {

namespace {

bool TheyBidAgain(const AdvanceFrame& f) { return IsBidLevel(f.OppSecond.Level); }
// Their last suit held short, or stopped counting their first bid.
bool TheirSuitCovered(const AdvanceFrame& f) { return AtMost(f.OppLastSuitNo, 2) || StopsOppSuit(true); }
bool ContractByEither() { return ContractBy(BidLetter) || ContractBy(PartnerLetter()); }

// ---- The long-suit section.

void FinalStep(AdvanceFrame& f)
{
    const WideChar s = f.Strain;
    if (s == '0' || ContractLevelChar() > '3') {
        Pass();
        return;
    }
    const bool below = s < ContractStrain();
    if ((PartnerHolds() && HCP < 10 && below) || (Auction.Contract.By == 'D' && HCP < 10 && below && OppPenaltyDoubled()) ||
        (ContractLevelChar() == '3' && PartnerHolds() && HCP <= 10 && below)) {
        Pass();
        return;
    }
    LevelFixedF = true;
    MakeBid(f.Strain);
    StoreSideSecondBid(Auction.Contract);
}

bool JumpWanted(const AdvanceFrame& f)
{
    const bool strongOppositeJump = TotalPts >= 19 && !f.OppWeakTwo && f.Strain != f.SideLast.Strain && IsConvOn("weak_OvercallF") &&
                                    PartnerJumpShifted();
    const bool longSuitStopped = f.LongSuitLen >= 7 && f.Len < 2 && HasFirmStopper(false) && AdjPts >= 19;
    return strongOppositeJump || longSuitStopped;
}

// With the Advanced level, a passed hand passes partner's major over their
// raised minor when the fit is short (or they made a limit jump at three).
bool AdvancedPassOverTheirRaise(const AdvanceFrame& f)
{
    if (!Prefs.Advanced) return false;
    if (!((HCP >= 6 && ContractLevelChar() < '3' && ContractStrain() != f.SideLast.Strain) || (HCP >= 9 && ContractLevelChar() <= '3'))) return false;
    if (!(ContractLevelChar() > '1' && f.SideFirst.Level == '1' && IsMajorStrain(f.SideLast.Strain) && f.Len >= 2 && f.Len < 5 &&
          f.OppFirst.Strain <= 'd' && OppAgreedSuit() != 'b'))
        return false;
    const bool limitJump = OppJumpBid() && IsEnemyConvOn("LmtRF") && ContractLevelChar() == '3';
    if (!limitJump && f.Len >= 3) return false;
    return ContractStrain() < 'h' && IsPassedHand();
}

void LevelStep(AdvanceFrame& f)
{
    if (JumpWanted(f)) SetJumpShiftIn(f, f.LongSuitCh);
    else if (AdvancedPassOverTheirRaise(f)) {
        Pass();
        return;
    }
    FinalStep(f);
}

bool NotrumpWithLongMinor(const AdvanceFrame& f)
{
    return f.LongSuitNo >= 3 && f.OppSecond.Strain == f.OppFirst.Strain && f.LongSuitLen == 6 && f.SideLast.Level >= '2' &&
           HCP >= 11 && f.Len < 3 && f.SideLast.Strain <= 'd' && f.LongSuitCh != f.SideLast.Strain && !HasVoid() &&
           f.LongSuitCh != OppLastSuit() && f.LongSuitNo != OppFirstBidSuit() && ContractLevelChar() <= '3' && HasFirmStopper(true) &&
           CountStoppedSuits(false) >= 3;
}

bool LongSuitSection(AdvanceFrame& f)
{
    Auction.NewLevel = '1';
    if (NotrumpWithLongMinor(f)) {
        Auction.NewLevel = '3';
        f.Strain = 't';
        LevelStep(f);
        return true;
    }
    if (f.LongSuitLen >= 6 && ((ContractLevelChar() == '1' && HCP >= 8) || (ContractLevelChar() == '2' && HCP >= 10))) {
        f.Strain = f.LongSuitCh;
        LevelStep(f);
        return true;
    }
    const WideChar top = TopOfEqualLongSuits();
    if (top != '0' && !(top != f.OppSecond.Strain && HandRank(LetterToSuit(top), 1) >= kJack)) return Pass();
    if (IsPassedHand() && f.SideLast.Level >= '3' && PreemptBidder == PartnerLetter() && top < 'h' && f.SideLast.Strain >= 'h' &&
        PartnerHolds() && f.Len > 0 && f.Len < 3 && AdjPts < 18)
        return Pass();
    // '0' when the hand has no two equal long suits: the final step passes.
    f.Strain = top;
    LevelStep(f);
    return true;
}

// ---- The closing group's rules.

bool RaiseOfSidesFirstSuit(AdvanceFrame& f)
{
    const bool values = (f.SideFirst.Level == '2' && AdjPts >= 12) || (f.SideFirst.Level == '1' && AdjPts >= 14);
    if (f.LongSuitLen >= 8 || !values || ContractLevelChar() > '3' || IsPassedHand() || f.LongSuitCh >= f.SideFirst.Strain ||
        !Holds(f.SideFirstSuitNo, 3))
        return false;
    return BidPartnerStrain(f);
}

bool OverTheirThreeLevelOpening(const AdvanceFrame& f)
{
    return f.LongSuitLen <= 6 && AdjPts >= 13 && f.OppFirst.Level == '3' && ContractLevelChar() == '3' && f.SideFirst.Level == '3' &&
           PartnerHolds() && !IsGameReached();
}

bool PassedHandPassesWithoutFit(AdvanceFrame& f)
{
    if (!OverTheirThreeLevelOpening(f) || f.Len >= 2 || !IsPassedHand()) return false;
    return Pass();
}

bool RaiseOverTheirThreeLevelOpening(AdvanceFrame& f)
{
    if (!OverTheirThreeLevelOpening(f) || f.Len < 1) return false;
    return BidPartnerStrain(f);
}

bool ToLongSuitWithSixCards(AdvanceFrame& f)
{
    if (f.LongSuitLen < 6 || HCP < 9 || (IsPassedHand() && ContractLevelChar() >= '3') || f.SideFirst.Level >= '3' ||
        OppLastSuit() == f.LongSuitCh || f.LongSuitNo == OppFirstBidSuit())
        return false;
    return LongSuitSection(f);
}

bool ToLongSuitWithEqualSuits(AdvanceFrame& f)
{
    const WideChar top = TopOfEqualLongSuits();
    if (top == '0' || top == OppLastSuit() || top == f.OppFirst.Strain) return false;
    return LongSuitSection(f);
}

bool RaiseOfPartnersTwoLevelCall(AdvanceFrame& f)
{
    const bool level = ContractLevelChar() <= '2' || (ContractLevelChar() == '3' && ContractStrain() < f.SideLast.Strain && (ContractStrain() != 'c' || AdjPts >= 13));
    if (f.Len < 3 || HCP >= 13 || !level || f.LongSuitLen >= 7 || f.SideLast.Level != '2' || !IsCallStrainLetter(f.SideLast.Strain))
        return false;
    return BidPartnerStrain(f);
}

bool ToTheStrongHands(AdvanceFrame& f)
{
    if (TotalPts <= 15) return false;
    StrongHandGroup(f);
    return true;
}

bool CueBidWithoutStopper(AdvanceFrame& f)
{
    if (!Prefs.Advanced || f.SideLast.Level != '2' || HCP < 13 || ContractStrain() == 't' || ContractLevelChar() >= '3' || StopsOppSuit(false) ||
        f.LongSuitLen > 5)
        return false;
    return CueBidOppSuitAndStop();
}

bool PenaltyPassOfTheirNewSuit(AdvanceFrame& f)
{
    if (f.SideLast.Level != '1' || !TheyBidAgain(f) || OppLastSuit() == f.OppFirst.Strain || f.Len >= 3 || ContractStrain() == 't' ||
        !HasFirmStopper(false) || !Holds(f.OppLastSuitNo, 5))
        return false;
    return Pass();
}

bool BetterUnbidSuitOfPassedHand(AdvanceFrame& f)
{
    if (ContractLevelChar() > '3' || f.SideLast.Level > '2' || f.SideLast.Strain != 't' || !TheyBidAgain(f) || !IsPassedHand() ||
        f.OppSecond.Strain == f.OppFirst.Strain)
        return false;
    BidBetterUnbidSuit(f.Strain);
    return true;
}

bool CueBidWithSupportForMajor(AdvanceFrame& f)
{
    if (f.SideLast.Level != '1' || ContractStrain() == 't' || ContractLevelChar() > '2' || AdjPts < 12 || !StopsOppSuit(false) || f.Len < 3 ||
        f.SideFirst.Strain < 'h' || f.OppFirst.Strain >= 'h')
        return false;
    return CueBidOppSuitAndStop();
}

bool ToTheNotrumpBid(AdvanceFrame& f)
{
    if (f.SideLast.Level != '1' || ContractStrain() == 't' || !(ContractLevelChar() == '1' || (ContractLevelChar() == '2' && HCP >= 11)) || !StopsOppSuit(false) ||
        f.LongSuitLen > 6 || HasVoid())
        return false;
    NotrumpBidByPoints(f);
    return true;
}

bool PassOppositeWeakJump(AdvanceFrame&)
{
    if (!IsConvOn("weak_OvercallF") || !PartnerJumpShifted() || TotalPts >= 13) return false;
    return Pass();
}

bool ToTheNotrumpGroupWithStopper(AdvanceFrame& f)
{
    if (f.SideLast.Level != '2' || !StopsOppSuit(false)) return false;
    NotrumpGroup(f);
    return true;
}

bool ToTheNotrumpGroupOppositeWeakJump(AdvanceFrame& f)
{
    if (!IsConvOn("weak_OvercallF") || !PartnerJumpShifted() || TotalPts < 13 || f.LongSuitLen >= 6) return false;
    NotrumpGroup(f);
    return true;
}

bool TopSuitOppositeWeakJump(AdvanceFrame& f)
{
    if (!IsConvOn("weak_OvercallF") || HCP < 16 || f.Len >= 4 || f.LongSuitLen < 5 || f.LongSuitCh <= f.SideLast.Strain ||
        HandRank(f.LongSuitNo, 3) != kQueen || f.OppWeakTwo || !PartnerJumpShifted())
        return false;
    return Bid(f, f.LongSuitCh, '1', false);
}

bool PassAtHighLevelWithoutFit(AdvanceFrame& f)
{
    if (!(ContractLevelChar() >= '3' || (ContractLevelChar() == '2' && ContractStrain() == 't')) || f.LongSuitLen >= 5 || f.Len >= 3 || HCP >= 13) return false;
    return Pass();
}

bool PassFlatHandWithoutStopper(AdvanceFrame& f)
{
    if (f.LongSuitLen >= 5 || f.Len >= 3 || HCP >= 13 || !IsBalanced() || StopsOppSuit(true)) return false;
    return Pass();
}

bool PassOverTheirClubsAndNotrump(AdvanceFrame& f)
{
    if (f.OppFirst.Strain != 'c' || f.OppSecond.Strain != 't' || ClubLen > 3 || ContractLevelChar() != '1' || HCP > 14 || f.LongSuitLen >= 5 ||
        !IsBalanced() || IsConvOn("ACOLF"))
        return false;
    return Pass();
}

bool NotrumpOverTheirClubs(AdvanceFrame& f)
{
    const bool values = (ContractLevelChar() == '1' && HCP >= 12) || (ContractLevelChar() == '2' && HCP >= 11);
    if (f.OppFirst.Strain != 'c' || !(ClubLen <= 3 || StopsOppSuit(true)) || !values || !IsBalanced() || IsConvOn("ACOLF"))
        return false;
    f.Strain = 't';
    const i32 threeFrom = ContractLevelChar() == '1' ? 15 : 14;
    if (HCP < threeFrom) {
        Auction.NewLevel = '2';
        MarkJumpShift('t');
    } else {
        Auction.NewLevel = '3';
    }
    MakeBid(f.Strain);
    StoreSideSecondBid(Auction.Contract);
    return true;
}

bool PassWhenTheyRaised(AdvanceFrame& f)
{
    const bool ownSuit = f.LongSuitNo > 0 && f.LongSuitNo != f.OppLastSuitNo && (ContractStrain() <= f.LongSuitCh || f.LongSuitLen >= 7);
    if (f.OppFirst.Strain != f.OppSecond.Strain || ContractLevelChar() <= '1' || ownSuit || f.Len >= 3 || HCP >= 9 || PartnerHolds()) return false;
    return Pass();
}

bool RaiseOverTheirFiveLevelSave(AdvanceFrame& f)
{
    if (!OppsFirstBidThreePlus() || f.SideLast.Level != '4' || ContractLevelChar() != '5' || ContractByEither() || f.SideLast.Strain < 'h' ||
        f.Len < 2 || AdjPts < 10 || !TheirSuitCovered(f) || IsSideVul())
        return false;
    return BidPartnerStrain(f);
}

bool RaiseOfPartnersFourLevelMinor(AdvanceFrame& f)
{
    if (!OppsFirstBidThreePlus() || f.SideLast.Level != '4' || ContractLevelChar() != '4' || !PartnerHolds() || f.SideLast.Strain >= 'h' ||
        f.Len < 3 || AdjPts < 12 || !TheirSuitCovered(f) || IsSideVul())
        return false;
    return BidPartnerStrain(f);
}

} // namespace

void ClosingGroup(AdvanceFrame& f)
{
    using Rule = RuleOf<AdvanceFrame>;
    static const Rule kRules[] = {
        RaiseOfSidesFirstSuit,
        PassedHandPassesWithoutFit,
        RaiseOverTheirThreeLevelOpening,
        ToLongSuitWithSixCards,
        ToLongSuitWithEqualSuits,
        RaiseOfPartnersTwoLevelCall,
        ToTheStrongHands,
        CueBidWithoutStopper,
        PenaltyPassOfTheirNewSuit,
        BetterUnbidSuitOfPassedHand,
        CueBidWithSupportForMajor,
        ToTheNotrumpBid,
        PassOppositeWeakJump,
        ToTheNotrumpGroupWithStopper,
        ToTheNotrumpGroupOppositeWeakJump,
        TopSuitOppositeWeakJump,
        PassAtHighLevelWithoutFit,
        PassFlatHandWithoutStopper,
        PassOverTheirClubsAndNotrump,
        NotrumpOverTheirClubs,
        PassWhenTheyRaised,
        RaiseOverTheirFiveLevelSave,
        RaiseOfPartnersFourLevelMinor,
    };
    for (Rule rule : kRules)
        if (rule(f)) return;
    // No rule fits: the answer ends without a call.
}

} // namespace kestrix::advance
