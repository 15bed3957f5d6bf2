// The third group of the advancer's main run over a suit opening: raises of
// a minimum hand with support, the jump shift in a major, notrump with the
// opponents' suit stopped, the take-out double with a long major, the own
// major at its level, the cue bid of a balanced opening hand, the ace asks
// with a long fit, and the constructive and game raises.
#include "bidding/competitive/entries.h"
#include "bidding/common/hand_tests.h"
#include "bidding/responses/advance_frame.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/common/ace_asks.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "bidding/common/doubles.h"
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

using Rule = RuleOf<AdvanceFrame>;

// Four cards in partner's suit, or three with the side's first-bid suit
// headed by the jack or better; three only when `threeAllowed`.
bool Support(const AdvanceFrame& f, bool threeAllowed)
{
    return f.Len >= 4 || (threeAllowed && f.Len == 3 && HandRank(f.SideFirstSuitNo, 1) >= kJack);
}
bool TheyPassedOrRepeated(const AdvanceFrame& f) { return f.OppSecond.Strain == f.OppFirst.Strain || f.OppSecond.By == ' '; }

bool MinimumRaise(AdvanceFrame& f)
{
    if (TotalPts > 11 || f.SideLast.Level >= '4' || !IsBidLevel(f.SideLast.Level) || !Support(f, f.SideFirstSuitNo <= 2)) return false;
    if (PartnerHolds() && f.Len >= 6 && IsPartnerLetter(f.SideFirst.By)) {
        if (f.SideFirst.Strain > 'd') f.GameRaise = true;
        else f.FiveLevelRaise = true;
        return BidPartnerStrain(f);
    }
    const WideChar by = Auction.Contract.By;
    if (Prefs.Advanced && f.Len >= 4 && ContractLevelChar() == '3' && AdjPts >= 11 && f.OppSecond.Strain == f.OppFirst.Strain && StopsOppSuit(true) &&
        HandRank(CurSuit, 1) >= kJack && by != PartnerLetter() && by != 'D' && ContractStrain() < f.SideLast.Strain && !IsSideVul())
        f.JumpRaise = true;
    return BidPartnerStrain(f);
}

bool JumpShiftInMajor(AdvanceFrame& f)
{
    if (TotalPts < 15 || f.OppSecond.Level != ' ' || !StopsOppSuit(true) || f.SideLast.Strain == f.LongSuitCh || !Support(f, true) ||
        f.LongSuitNo == f.OppLastSuitNo || !(f.LongSuitNo >= 1 && f.LongSuitNo < 3) || f.LongSuitLen < 5 || f.SideLast.Level < '2' || !IsBidLevel(f.SideLast.Level) ||
        HandRank(f.LongSuitNo, 2) < kJack)
        return false;
    return JumpShiftInLongSuit(f);
}

bool NotrumpWithStopper(AdvanceFrame& f)
{
    if (HCP < 10 || f.Len > 4 || f.SideFirstSuitNo <= 0 || HandRank(f.SideFirstSuitNo, 1) < kJack || ContractLevelChar() >= '4' || f.SideLast.Strain >= 'h' ||
        !StopsOppSuit(true) || HasVoid() || HasSingleton() || OppRound() != 1)
        return false;
    if ((f.LongSuitNo >= 1 && f.LongSuitNo < 3) && f.LongSuitLen >= 5 && f.LongSuitCh > f.SideLast.Strain && f.Len < 4) return false;
    f.Strain = 't';
    if (ContractLevelChar() < '3' && HCP >= 15) {
        Auction.NewLevel = '3';
        if (f.SideLast.Level == '2') MarkJumpShift('t');
    } else if (Prefs.Advanced && HCP >= 13 && ContractLevelChar() < '3' && f.Len < 3 && f.SideFirstSuitNo > 2 && Shape5332() &&
               HandRank(f.SideFirstSuitNo, 1) == kAce && f.SideLast.Level == '2' && f.LongSuitNo >= 3 && f.LongSuitNo != f.SideFirstSuitNo &&
               StopsOppSuit(true)) {
        Auction.NewLevel = '3';
        MarkJumpShift('t');
    } else if (HCP >= 12 && ContractLevelChar() < '3') {
        Auction.NewLevel = '2';
        if (f.SideLast.Level == '1') MarkJumpShift('t');
    } else {
        Auction.NewLevel = '1';
    }
    return BidAndStoreSecondBid(f);
}

bool ThreeNotrumpOverPartnersMinor(AdvanceFrame& f)
{
    if (f.OppFirst.Strain == f.LongSuitCh || f.OppSecond.Strain != ' ' || HCP < 13 || f.SideLast.Strain > 'd' || ContractLevelChar() != '2' ||
        !PartnerHolds() || HasVoid() || HasSingleton() || f.Len >= 4 || PartnerIsPassedHand())
        return false;
    if (!AtMost(f.OppLastSuitNo, 3) || !(HandRank(f.OppLastSuitNo, 2) >= kJack || HasFirmStopper(true)) || CountStoppedSuits(false) != 3)
        return false;
    Auction.NewLevel = '3';
    f.Strain = 't';
    MarkJumpShift('t');
    return BidAndStoreSecondBid(f);
}

// The long major may be shown: above their suits, below the three level
// or over their lower three-level call.
bool MajorToShow(const AdvanceFrame& f)
{
    return (f.LongSuitNo >= 1 && f.LongSuitNo < 3) && f.LongSuitCh != f.OppFirst.Strain && f.LongSuitCh != f.OppSecond.Strain && f.SideLast.Strain <= 'd' &&
           (ContractLevelChar() < '3' || (ContractLevelChar() == '3' && ContractStrain() < f.LongSuitCh)) && f.LongSuitLen >= 5 && LongSuitScore(f.LongSuitLen) >= 8 && f.Len < 4;
}

bool TakeoutDoubleWithLongMajor(AdvanceFrame& f)
{
    if (!MajorToShow(f) || f.OppFirst.Strain >= 'h' || !TheyPassedOrRepeated(f) || TotalPts < 12 || Holds(f.OppLastSuitNo, 1)) return false;
    SideDblF = true;
    RecordSideTakeoutDbl();
    MakeDoubleCall();
    FinishCall();
    StoreSideSecondBid(Auction.Contract);
    return true;
}

bool OwnMajor(AdvanceFrame& f)
{
    if (!MajorToShow(f)) return false;
    f.Strain = f.LongSuitCh;
    Auction.NewLevel = '1';
    if (ContractLevelChar() <= '2' && (HCP >= 12 || (f.LongSuitLen >= 6 && HCP >= 11)) && !(ContractLevelChar() == '2' && f.Strain < ContractStrain())) {
        const bool three = ContractLevelChar() == '2' && !PartnerHolds() && f.LongSuitLen >= 6 && HCP >= 11 && AdjPts >= 15 && f.Strain > ContractStrain();
        Auction.NewLevel = three ? '3' : '2';
        if (three || ContractLevelChar() == '1') MarkJumpShift(f.Strain);
    } else if (ContractLevelChar() < '4' && f.LongSuitLen >= 7 && LongSuitScore(f.LongSuitLen) >= 10) {
        Auction.NewLevel = '4';
        if (ContractLevelChar() == '3' && ContractStrain() < f.Strain) MarkJumpShift(f.Strain);
    }
    return BidAndStoreSecondBid(f);
}

bool CueBidWithBalancedOpener(AdvanceFrame& f)
{
    if (HCP < 13 || f.SideLast.Strain >= 'h' || ContractLevelChar() >= '3' || !PartnerHolds() || !IsBalanced() || f.LongSuitLen >= 5) return false;
    CueBidOppSuit();
    return true;
}

bool AceAsk(AdvanceFrame& f)
{
    SetSideAgreedSuit(f.SideLast.Strain);
    StartAceAsk(f.Done, f.Strain);
    return BidAndStoreSecondBid(f);
}

bool AceAskWithSevenCardFit(AdvanceFrame& f)
{
    if (AdjPts < 17 || f.Len < 7 || ContractLevelChar() >= '4' || f.SideLast.Strain <= f.OppFirst.Strain || !PartnerHolds() || !AtMost(f.OppLastSuitNo, 1) ||
        AceAskUnsuitable())
        return false;
    return AceAsk(f);
}

bool AceAskOverTheirMinorPreempt(AdvanceFrame& f)
{
    if (!OppsFirstBidThreePlus() || !IsMinorStrain(f.OppFirst.Strain) || !TheyPassedOrRepeated(f) || !AtMost(f.OppLastSuitNo, 2) ||
        !Prefs.Advanced || f.Len < 4 || f.SideLast.Level != '3' || !IsMajorStrain(f.SideLast.Strain) || AdjPts < 16 ||
        f.OppFirst.Level != '3' || CountAces() < 2 || !StopsOppSuit(false) || AceAskUnsuitable())
        return false;
    return AceAsk(f);
}

bool ConstructiveRaise(AdvanceFrame& f)
{
    if (TotalPts <= 11 || TotalPts > 15 || OppPenaltyDoubled() || !Support(f, f.SideFirstSuitNo < 3)) return false;
    if (!(ContractLevelChar() < '4' || (ContractLevelChar() == '4' && ContractStrain() <= f.SideLast.Strain && !PartnerHolds()))) return false;
    if (ContractLevelChar() < '4') {
        const bool exception = (f.SideLast.Level == '3' && f.SideLast.Strain >= 'h') ||
                               (ContractLevelChar() == '3' && !PartnerHolds() && ContractStrain() > f.SideLast.Strain);
        if (!exception) f.JumpRaise = true;
        if (ContractLevelChar() == '3' && !PartnerHolds() && IsPassedHand() && PartnerIsPassedHand()) f.JumpRaise = false;
    }
    return BidPartnerStrain(f);
}

bool GameRaiseOfOneLevelMajor(AdvanceFrame& f)
{
    if (f.SideLast.Strain < 'h' || f.SideLast.Strain == 't' || f.SideLast.Level != '1' || AdjPts <= 15 || !Support(f, true)) return false;
    f.GameRaise = true;
    return BidPartnerStrain(f);
}

} // namespace

bool NotrumpEntriesAndConstructiveRaises(AdvanceFrame& f)
{
    static const Rule kRules[] = {
        MinimumRaise,
        JumpShiftInMajor,
        NotrumpWithStopper,
        ThreeNotrumpOverPartnersMinor,
        TakeoutDoubleWithLongMajor,
        OwnMajor,
        CueBidWithBalancedOpener,
        AceAskWithSevenCardFit,
        AceAskOverTheirMinorPreempt,
        ConstructiveRaise,
        GameRaiseOfOneLevelMajor,
    };
    for (Rule rule : kRules)
        if (rule(f)) return true;
    return false;
}

} // namespace kestrix::advance
