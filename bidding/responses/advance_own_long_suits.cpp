// The fourth group of the advancer's main run over a suit opening: partner's
// notrump over a weak two or as the side's intervener, the pass of a weak
// hand opposite partner's contract, the advancer's own long suit at its
// level, 3NT over a weak two and the raise with a fit after a weak two.
#include "bidding/competitive/entries.h"
#include "bidding/responses/advance_frame.h"
#include "bidding/responses/response_helpers.h"
#include "core/auction_position.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/bidding_markers.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix::advance {

namespace {

using Rule = RuleOf<AdvanceFrame>;

// The opponents opened a weak two in a suit other than clubs.
bool TheirWeakTwoNotInClubs(const AdvanceFrame& f) { return f.OppWeakTwo && OppFirstBidSuit() != kClubs; }

bool NotrumpAgainOverWeakTwo(AdvanceFrame& f)
{
    if (!f.OppWeakTwo || f.SideLast.Strain != 't' || ContractLevelChar() > '3' || f.OppFirst.Strain == 'c' || TotalPts > 15 ||
        f.LongSuitLen > 6 || !(f.LongSuitNo >= 3))
        return false;
    if (TotalPts > 8) return Bid(f, 't', '1', false);
    return Pass();
}

// Partner's notrump as the side's intervener: the answers below always
// decide once the gate holds.
bool InterventionGate(const AdvanceFrame& f)
{
    const bool three = ContractLevelChar() == '3' && ContractStrain() < 't' && (TotalPts >= 14 || (TotalPts == 13 && Shape4333()));
    return Intervener == PartnerLetter() && f.SideLast.Strain == 't' && (ContractLevelChar() <= '2' || three) && !OppMadeTakeoutDbl();
}

bool AnswerPartnersInterventionInNotrump(AdvanceFrame& f)
{
    if (!InterventionGate(f)) return false;
    if (f.LongSuitLen >= 5 && HandRank(f.LongSuitNo, 1) >= kQueen && IsMajorSuit(f.LongSuitNo)) {
        f.Strain = f.LongSuitCh;
        if (ContractLevelChar() == '1' && TotalPts >= 10) {
            Auction.NewLevel = '3';
            MarkJumpShift(f.Strain);
        }
        return BidAtLevelLeft(f, f.Strain, false);
    }
    if (TotalPts < 11 && !(TotalPts == 10 && Shape4333())) return Pass();
    if ((TotalPts >= 14 && NoShortSuit()) || (HCP == 13 && Shape4333())) {
        MarkSideJumpBid();
        return Bid(f, 't', '3', false);
    }
    if (ContractLevelChar() == '1' && PartnerHolds() && IsMajorStrain(f.OppFirst.Strain) && StrainLen(OtherMajor()) >= 4) {
        MarkStaymanUsed();
        SetSideNTAuction();
        return Bid(f, 'c', '1', false);
    }
    return BidAtLevelLeft(f, 't', false);
}

bool PassWeakHandOppositePartnersContract(AdvanceFrame& f)
{
    if (!PartnerHolds() || HCP >= 8 || PartnerJumpShifted() || f.LongSuitLen >= 7) return false;
    return Pass();
}

bool NotrumpOrCueOfTwoPassedHands(AdvanceFrame& f)
{
    if (HCP < 13 || f.SideLast.Strain >= 'h' || ContractLevelChar() >= '3' || !PartnerHolds() || f.Len >= 3 || f.LongSuitLen > 5 ||
        !IsPassedHand() || !LhoIsPassedHand())
        return false;
    if (!Prefs.Advanced) {
        MarkJumpShift('t');
        return Bid(f, 't', '3', false);
    }
    CueBidOppSuit();
    return true;
}

bool OwnLongSuitMayBeShown(const AdvanceFrame& f)
{
    if (ContractLevelChar() >= '3' || PartnerJumpShifted() || f.LongSuitNo == OppFirstBidSuit() || f.LongSuitNo == f.OppLastSuitNo ||
        TotalPts > 15 || f.LongSuitLen < 5)
        return false;
    const bool room = ContractStrain() < f.LongSuitCh &&
                      (ContractLevelChar() == '1' || (ContractLevelChar() == '2' && TotalPts >= 9 && HandRank(f.LongSuitNo, 1) >= kJack));
    if (!PartnerHolds() && !room) return false;
    if (f.LongSuitCh == f.OppSecond.Strain) return false;
    return !(f.OppFirst.Level == '1' && f.SideLast.Strain == 't' && f.SideLast.Level == '2' && f.OppSecond.By == ' ' &&
             !f.OppWeakTwo);
}

bool OwnLongSuit(AdvanceFrame& f)
{
    if (!OwnLongSuitMayBeShown(f)) return false;
    Auction.NewLevel = '1';
    f.Strain = f.LongSuitCh;
    const bool minorStopped = (f.LongSuitNo >= 3) && StopsOppSuit(false);
    if (minorStopped && f.SideLast.Level == '1' && f.LongSuitLen <= 6) {
        NotrumpBidByPoints(f);
        return true;
    }
    if (minorStopped && f.SideLast.Level >= '2' &&
        !(f.LongSuitLen >= 7 && HandRank(f.LongSuitNo, 2) >= kJack && HCP >= 11 && f.SideLast.Level == '2')) {
        NotrumpGroup(f);
        return true;
    }
    if (f.LongSuitLen >= 7 && (TotalPts >= 17 || (f.SideLast.Level >= '2' && TotalPts >= 15)) &&
        HandRank(f.LongSuitNo, 4) >= kTen && IsMajorSuit(f.LongSuitNo)) {
        Auction.NewLevel = '4';
    } else if (f.LongSuitLen >= 7 && f.SideLast.Level == '1' && TotalPts >= 10 && HandRank(f.LongSuitNo, 2) >= kTen &&
               IsMajorSuit(f.LongSuitNo)) {
        Auction.NewLevel = '3';
    } else if (HCP >= 12 && HCP <= 15 && ContractLevelChar() == '1') {
        if (ContractStrain() >= f.LongSuitCh) SetJumpLevel();
        else SetNextLevel();
        MarkJumpShift(f.Strain);
        SetSideCallFlag();
    }
    LevelFixedF = true;
    MakeBid(f.Strain);
    StoreSideSecondBid(Auction.Contract);
    return true;
}

bool NotrumpGroupOppositeWeakJumpInMinor(AdvanceFrame& f)
{
    if (!IsConvOn("weak_OvercallF") || TotalPts <= 15 || !PartnerJumpShifted() || f.SideLast.Strain >= 'h') return false;
    NotrumpGroup(f);
    return true;
}

bool ThreeNotrumpOverWeakTwo(AdvanceFrame& f)
{
    if (!f.OppWeakTwo || f.SideLast.Level > '3' || f.OppSecond.Strain != ' ' || !PartnerHolds() || HCP < 13 || f.Len >= 3 ||
        f.SideLast.Strain < 'h' || !IsBalanced() || !StopsOppSuit(true) || CountStoppedSuits(false) < 3)
        return false;
    if (f.SideLast.Level == '2') MarkJumpShift('t');
    return Bid(f, 't', '3', false);
}

bool LongSuitOverWeakTwo(AdvanceFrame& f)
{
    if (f.LongSuitLen < 6 || ContractLevelChar() != '2' || HCP < 10 || HandRank(f.LongSuitNo, 2) < kJack || !TheirWeakTwoNotInClubs(f)) return false;
    return BidAtLevelLeft(f, f.LongSuitCh, false);
}

bool RaiseWithFitOverWeakTwo(AdvanceFrame& f)
{
    if (f.Len < 2 || ContractLevelChar() > '3' || f.LongSuitLen >= 7 || !IsCallStrainLetter(f.SideLast.Strain) ||
        !(f.LongSuitNo == 0 || f.LongSuitCh < f.SideLast.Strain) || AdjPts < 13 || !TheirWeakTwoNotInClubs(f))
        return false;
    return BidPartnerStrain(f);
}

} // namespace

bool NotrumpOvercallsAndOwnLongSuits(AdvanceFrame& f)
{
    static const Rule kRules[] = {
        NotrumpAgainOverWeakTwo,
        AnswerPartnersInterventionInNotrump,
        PassWeakHandOppositePartnersContract,
        NotrumpOrCueOfTwoPassedHands,
        OwnLongSuit,
        NotrumpGroupOppositeWeakJumpInMinor,
        ThreeNotrumpOverWeakTwo,
        LongSuitOverWeakTwo,
        RaiseWithFitOverWeakTwo,
    };
    for (Rule rule : kRules)
        if (rule(f)) return true;
    return false;
}

} // namespace kestrix::advance
