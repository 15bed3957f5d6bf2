// The advancer's notrump answers over a suit opening: the notrump group,
// which presets the level and then chooses between notrump, a raise, a suit,
// the responsive double and a pass, and the shorter notrump bid whose level
// follows the bidder's points. Both always end the answer with a call.
#include "bidding/responses/advance_frame.h"
#include "bidding/responses/response_helpers.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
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

bool TheyPassed(const AdvanceFrame& f) { return f.OppSecond.Strain == ' '; }
bool PartnerWeakJumped() { return WeakJumpOvercaller == PartnerLetter(); }

// The call in f.Strain at the level in Auction.NewLevel; a pass when no
// strain has been chosen.
bool MakeTheCall(AdvanceFrame& f)
{
    if (f.Strain == 'b') return Pass();
    MakeBid(f.Strain);
    StoreSideSecondBid(Auction.Contract);
    return true;
}
bool NotrumpAtPresetLevel(AdvanceFrame& f)
{
    f.Strain = 't';
    return MakeTheCall(f);
}
// Their suit stopped: a plain stopper of a low last suit when the preset
// level is the cheapest, or a firm stopper.
bool TheirSuitStopped()
{
    return (StopsOppSuit(true) && Auction.NewLevel == '1' && OppLastSuit() <= 'd') || HasFirmStopper(false);
}

void PresetLevel(const AdvanceFrame& f)
{
    if (TotalPts >= 14 && f.SideLast.Level == '2') Auction.NewLevel = '3';
    else if (f.OppSecond.Strain != 't' && (TotalPts >= 11 || (TotalPts == 10 && Shape4333()))) Auction.NewLevel = '1';
}

bool ThreeNotrumpOverPartnersTwoLevelMinor(AdvanceFrame& f)
{
    if (!TheyPassed(f) || f.OppFirst.Strain < 'h' || f.OppFirst.Level != '1' || ContractLevelChar() != '2' || !PartnerHolds() ||
        f.SideLast.Strain >= 'h' || !TheirSuitStopped() || HCP < 12 || !NoShortSuit() || !IsConvOn("Forcing1NTF"))
        return false;
    Auction.NewLevel = '3';
    f.Strain = 't';
    MarkJumpShift('t');
    return MakeTheCall(f);
}

bool PassWithLowerSuitOppositeIntermediateJump(AdvanceFrame& f)
{
    if (f.OppSecond.Strain == 't' || ContractLevelChar() < '2' || Auction.NewBy != PartnerLetter() || !StopsOppSuit(true) || OppLastSuit() > 'd' ||
        f.Len >= 4 || !IsConvOn("int_OvercallF") || f.LongSuitLen < 5 || f.LongSuitCh >= f.SideLast.Strain)
        return false;
    return Pass();
}

bool NotrumpOppositeMinorWithStopper(AdvanceFrame& f)
{
    const bool values = (ContractLevelChar() == '1' && TotalPts >= 8) ||
                        (ContractLevelChar() == '2' && (TotalPts >= 11 || (TotalPts == 10 && Shape4333())) && StopsOppSuit(true));
    if (f.OppSecond.Strain == 't' || ContractLevelChar() > '3' || f.SideLast.Strain >= 'h' || !TheirSuitStopped() || !values) return false;
    return NotrumpAtPresetLevel(f);
}

bool NotrumpOppositeTwoLevelMinor(AdvanceFrame& f)
{
    const WideChar agreed = OppAgreedSuit();
    const bool held = ((OppLastSuit() <= 'd' || agreed == 'b') && StopsOppSuit(true)) ||
                      (IsMajorStrain(agreed) && HasFirmStopper(true));
    if (f.OppSecond.Strain == 't' || ContractLevelChar() != '2' || f.SideLast.Strain > 'd' || HCP < 10 || TotalPts > 13 || !held ||
        !(TotalPts >= 10 || (TotalPts == 9 && Shape4333())))
        return false;
    return NotrumpAtPresetLevel(f);
}

bool PartnersSuitOverTheirNotrump(AdvanceFrame& f)
{
    const bool fit = f.Len >= 3 || (f.Len == 2 && HandRank(f.SideFirstSuitNo, 1) >= kJack);
    if (f.OppSecond.Strain != 't' || AdjPts < 11 || ContractLevelChar() >= '3' || !fit || f.OppSecond.By != f.OppFirst.By) return false;
    f.Strain = f.SideLast.Strain;
    SetSideAgreedSuit(f.Strain);
    return MakeTheCall(f);
}

bool TopSuitOppositeWeakJump(AdvanceFrame& f)
{
    if (!IsConvOn("weak_OvercallF") || HCP < 16 || f.Len >= 4 || f.LongSuitLen < 5 || f.SideLast.Strain >= f.LongSuitCh ||
        HandRank(f.LongSuitNo, 3) != kQueen || f.OppWeakTwo || !PartnerJumpShifted())
        return false;
    Auction.NewLevel = '1';
    f.Strain = f.LongSuitCh;
    return MakeTheCall(f);
}

bool NotrumpOverTheirWeakTwo(AdvanceFrame& f)
{
    if (ContractLevelChar() != '2' || Intervener != PartnerLetter() || HCP < 10 || f.Len >= 3 || f.LongSuitLen >= 6 || f.OppFirst.Strain == 'c' ||
        !OppOpenedWeakTwo() || !StopsOppSuit(true) || HasVoid())
        return false;
    Auction.NewLevel = '1';
    f.Strain = 't';
    return MakeTheCall(f);
}

bool NotrumpOppositeWeakJumpOvercall(AdvanceFrame& f)
{
    if (!TheyPassed(f) || ContractLevelChar() > '3' || HCP < 16 || f.Len >= 2 || f.LongSuitLen < 5 || f.OppWeakTwo || !PartnerWeakJumped() ||
        HasVoid() || !StopsOppSuit(true))
        return false;
    f.Strain = 't';
    Auction.NewLevel = '1';
    if (ContractLevelChar() == '2') {
        Auction.NewLevel = '3';
        MarkJumpShift('t');
    }
    return MakeTheCall(f);
}

bool ResponsiveDoubleOppositeWeakJump(AdvanceFrame& f)
{
    const bool theirs = AtMost(f.OppLastSuitNo, 1) || (HandRank(f.OppLastSuitNo, 1) == kAce && HandRank(f.OppLastSuitNo, 2) == kKing);
    if (!Prefs.Advanced || HCP < 16 || !theirs || f.Len > 2 || !StopsOppSuit(true) || ContractLevelChar() != '3' || !PartnerWeakJumped() ||
        f.SideFirst.Level != '3' || f.OppFirst.Strain > 'd' || OppAgreedSuit() == 'b' || !IsFiveFour() || SpadeLen < 4 ||
        HeartLen < 4)
        return false;
    return ResponsiveDoubleOfTheirs(f);
}

bool OwnMajorOppositeWeakJump(AdvanceFrame& f)
{
    if (!TheyPassed(f) || HCP < 16 || ContractLevelChar() > '3' || ContractStrain() > 'd' || f.Len > 2 || f.LongSuitLen < 5 || !IsMajorSuit(f.LongSuitNo) ||
        f.OppWeakTwo || !PartnerWeakJumped() || HasVoid() || !StopsOppSuit(true))
        return false;
    f.Strain = f.LongSuitCh;
    return MakeTheCall(f);
}

bool ChosenStrainAtThree(AdvanceFrame& f)
{
    if (TotalPts < 14 || f.SideLast.Level != '2' || f.LongSuitLen < 5 || Auction.NewLevel != '3') return false;
    return MakeTheCall(f);
}

bool NotrumpWithSingletonInPartnersSuit(AdvanceFrame& f)
{
    if (!TheyPassed(f) || ContractLevelChar() != '3' || HCP < 16 || f.LongSuitNo >= 3 || f.Len != 1 || SuitOfLength(1) != f.SideLast.Strain ||
        HasVoid() || !StopsOppSuit(true))
        return false;
    return NotrumpAtPresetLevel(f);
}

bool RaiseOfTwoLevelMajor(AdvanceFrame& f)
{
    if (!TheyPassed(f) || AdjPts < 12 || f.Len != 3 || f.SideFirstSuitNo > 2 || f.SideLast.Level != '2' || !StopsOppSuit(false))
        return false;
    return BidPartnerStrain(f);
}

bool RaiseOverTheirLowerSuit(AdvanceFrame& f)
{
    if (OppAgreedSuit() >= f.SideLast.Strain || ContractLevelChar() != '3' || AdjPts < 11 || f.SideFirst.Level != '2' || f.Len < 4 ||
        !StopsOppSuit(true))
        return false;
    return BidPartnerStrain(f);
}

bool MinorOppositeTwoNotrump(AdvanceFrame& f)
{
    if (!TheyPassed(f) || !CallIs(Auction.Contract, '2', 't') || !PartnerHolds() || !IsMajorStrain(f.OppFirst.Strain) ||
        (ClubLen == 0 && DiamondLen == 0))
        return false;
    Auction.NewLevel = '1';
    f.Strain = ClubLen < DiamondLen ? 'd' : 'c';
    if (AdjPts >= 15) {
        Auction.NewLevel = '4';
        MarkJumpShift(f.Strain);
    }
    LevelFixedF = true;
    SetSideAgreedSuit(f.Strain);
    return MakeTheCall(f);
}

} // namespace

void NotrumpGroup(AdvanceFrame& f)
{
    PresetLevel(f);
    static const Rule kRules[] = {
        ThreeNotrumpOverPartnersTwoLevelMinor,
        PassWithLowerSuitOppositeIntermediateJump,
        NotrumpOppositeMinorWithStopper,
        NotrumpOppositeTwoLevelMinor,
        PartnersSuitOverTheirNotrump,
        TopSuitOppositeWeakJump,
        NotrumpOverTheirWeakTwo,
        NotrumpOppositeWeakJumpOvercall,
        ResponsiveDoubleOppositeWeakJump,
        OwnMajorOppositeWeakJump,
        ChosenStrainAtThree,
        NotrumpWithSingletonInPartnersSuit,
        RaiseOfTwoLevelMajor,
        RaiseOverTheirLowerSuit,
        MinorOppositeTwoNotrump,
    };
    for (Rule rule : kRules)
        if (rule(f)) return;
    Pass();
}

void NotrumpBidByPoints(AdvanceFrame& f)
{
    f.Strain = 't';
    const bool sameBidder = f.OppSecond.By != ' ' && f.OppSecond.By == f.OppFirst.By;
    const bool theirDefence = (f.OppSecond.Strain == 'c' && sameBidder && IsEnemyConvOn("CappellettiF")) ||
                              (sameBidder && OppLastSuitTransfer() == f.OppFirst.Strain && IsEnemyConvOn("Transf_overF"));
    if (HCP >= 15 && HCP <= 17) {
        Auction.NewLevel = '3';
    } else if (theirDefence && ((TotalPts >= 14 && NoShortSuit()) || (HCP == 13 && Shape4333()))) {
        MarkSideJumpBid();
        Auction.NewLevel = '3';
    } else if (HCP >= 12 && HCP <= 14 && ContractLevelChar() < '3') {
        Auction.NewLevel = '2';
        if (ContractLevelChar() == '1') MarkJumpShift('t');
    } else if (ContractLevelChar() > '2' && HCP < 12) {
        Pass();
        return;
    } else if (ContractLevelChar() < '2' && AdjPts >= 11 && f.OppSecond.Strain != f.OppFirst.Strain && f.Len >= 3 && StopsOppSuit(false)) {
        BidPartnerStrain(f);
        return;
    } else {
        Auction.NewLevel = '1';
    }
    MakeBid(f.Strain);
    StoreSideSecondBid(Auction.Contract);
}

} // namespace kestrix::advance
