// The competitive call after partner's notrump: notrump slams and raises
// over their weak two, the Lebensohl relay, new suits and jumps with long
// suits, the passes of weak hands, 2NT and 3NT by range and shape. When no
// rule decides, the seat passes.
#include "bidding/competitive/competitive_call_reads.h"
#include "bidding/competitive/competitive_tk_out_dbl_frame.h"

#include "bidding/common/rule_module.h"
#include "core/bid_evaluators.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"

namespace kestrix::competitive {
namespace {

using Frame = CompetitiveTkOutDblFrame;

// ---- Reads of this group.
bool HasFreshSuit(const Frame& f) { return f.FreshSuit != '0'; }
// Partner's notrump raised over their weak two in a suit other than clubs.
bool OverTheirWeakTwoAtThree(const Frame& f)
{
    return SideLastLevel() == '3' && f.LongLen < 7 && f.TheirFirst.Level == '2' && f.TheirFirst.Strain != 'c' &&
           OppOpenedWeakTwo();
}
bool TheirTwoDiamondsIsBenjamin(const Frame& f) { return IsEnemyConvOn("BenjF") && f.TheirFirst.Strain == 'd'; }
// The fresh suit; a jump to three over their one-level bid (or their
// two-level bid in a lower strain) with a strong hand, else the cheapest.
bool FreshSuitJumpingWhenStrong(Frame& f, bool strong)
{
    const bool jumpRoom = ContractAtOneLevel() || (ContractAt('2') && ContractStrain() < f.FreshSuit);
    if (strong && jumpRoom) {
        MarkJumpShift(f.FreshSuit);
        return f.BidAt('3', f.FreshSuit);
    }
    return f.BidAt('1', f.FreshSuit);
}
bool AtMostOneInStrain(WideChar strain) { return IsSuitStrain(strain) && LengthOfStrain(strain) <= 1; }

// ---- The rules, in the order tried.
bool NotrumpSlamOverTheirWeakTwo(Frame& f)
{
    if (!OverTheirWeakTwoAtThree(f) || TheirTwoDiamondsIsBenjamin(f)) return false;
    const i32 aces = CountAces();
    if (HCP < 19 || !IsBalanced() || aces < 3) return false;
    const bool slamValues = (HCP >= 20 && aces == 4) || (HCP >= 22 && aces == 3);
    if (slamValues && f.TheirFirst.Strain != 't' && CardOfStrain(f.TheirFirst.Strain, 1) < kAce &&
        f.AtMostInTheirFirstSuit(2))
        return f.BidAt('6', 't');
    return f.BidAt('1', 't');
}

bool PassOverTheirWeakTwo(Frame& f) { return OverTheirWeakTwoAtThree(f) && !TheirTwoDiamondsIsBenjamin(f) && f.Pass(); }

bool LebensohlRelay(Frame& f)
{
    if (!IsConvOn("LebensohlF") || (f.CompPts >= 19 && f.LosersX2 <= 8) || !ContractAt('2')) return false;
    if (f.TheirFirst.Level != '2' || f.TheirFirst.Strain == 'c' || !OppOpenedWeakTwo()) return false;
    return f.BidAt('1', 'c');
}

// A shared longest length has no top card to read: the passed hand's suit
// needs a single longest suit headed by the jack or better.
bool PassedHandsFreshSuit(Frame& f)
{
    if (!IsPassedHand() || TotalPts >= 12 || !ContractAtOneLevel() || !HasFreshSuit(f)) return false;
    return RankAt(f.LongSuit, 1) >= kJack && f.BidAt('1', f.FreshSuit);
}

bool JumpShiftWithVoidInTheirSuit(Frame& f)
{
    if (AdjPts < 19 || f.LongLen < 5 || RankAt(f.LongSuit, 2) < kJack || !ContractAtOneLevel()) return false;
    if (f.LongStrain == f.TheirFirst.Strain || f.LongStrain == f.TheirSecond.Strain || SideLastLevel() != '1') return false;
    const WideChar voidStrain = SuitOfLength(0);
    if (!HasVoid() || (voidStrain != f.TheirFirst.Strain && voidStrain != f.TheirSecond.Strain)) return false;
    if (!HasFreshSuit(f)) return false;
    MarkJumpShift(f.FreshSuit);
    return f.BidAt('3', f.FreshSuit);
}

bool JumpInLongMajorShortInTheirSuits(Frame& f)
{
    if (f.CompPts < 16 || f.LongLen < 7 || LongSuitScore(f.LongLen) < 9 || !f.LongestIsMajor()) return false;
    if (!IsOneNotrump(SideLastCallNow()) || !ContractAt('2')) return false;
    if (f.TheirSecond.Level != '2' || f.TheirSecond.Strain == f.TheirFirst.Strain) return false;
    if (!f.AtMostInTheirFirstSuit(1) || !AtMostOneInStrain(f.TheirSecond.Strain)) return false;
    MarkJumpShift(f.LongStrain);
    return f.BidAt('3', f.LongStrain);
}

bool PassMinimumOverOneNotrump(Frame& f) { return TotalPts <= 15 && SideLastLevel() == '1' && f.Pass(); }

bool GameFacingTwoNotrump(Frame& f)
{
    if (!Prefs.Advanced || TotalPts < 15 || !ContractAtMost('3') || SideLastLevel() != '2') return false;
    if (f.FreshSuit >= 'h') return false;
    const bool theirSecondHigh = f.TheirSecond.Level >= '2' && f.TheirSecond.Level <= '7';
    if (!theirSecondHigh && !(f.TheirSecond.Strain == 't' && ContractAtMost('2'))) return false;
    return f.BidAt('3', 't');
}

bool GameFacingJumpShift(Frame& f)
{
    return IsBetween(HCP, 14, 15) && PartnerJumpShifted() && !HasFreshSuit(f) && f.BidAt('3', 't');
}

// With no fresh suit to name the rule does not apply: a long suit of
// theirs is no suit to bid.
bool LongSuitWhenTheySpokeTwice(Frame& f)
{
    if (f.CompPts < 21 || f.LongLen < 6 || !ContractBelow('4') || !SameOpponentBidTwice(f)) return false;
    if (!HasFreshSuit(f)) return false;
    return FreshSuitJumpingWhenStrong(f, HCP >= 19);
}

bool SlamInSolidSuit(Frame& f)
{
    if (f.CompPts < 19 || f.LongLen < 6 || !f.LongestSolidToJack() || !ShortInStrain(f.TheirFirst.Strain)) return false;
    if (f.TheyHaveSecondBid() || !HasFreshSuit(f) || CountAces() < 2) return false;
    const bool singletons = TwoOrMoreSingletons() && (f.CompPts >= 21 || !HasSingletonKQJ());
    if (!singletons && !TwoOrMoreVoids()) return false;
    return f.BidAt('6', f.FreshSuit);
}

bool GameWithFlatMinorFacingPassedPartner(Frame& f)
{
    if (!IsBetween(f.CompPts, 19, 25) || f.LongLen >= 7 || !f.LongestIsMinor()) return false;
    if (!ContractBelow('4') || ContractStrain() == 't' || f.TheirFirst.Strain == f.TheirSecond.Strain) return false;
    if (!Frame::StopperInTheirLast() || !NoShortSuit()) return false;
    if (!PartnerIsPassedHand() || IsPassedHand() || !RhoIsPassedHand()) return false;
    if (ContractAt('2')) MarkJumpShift('t');
    return f.BidAt('3', 't');
}

bool StrongSixCardSuit(Frame& f)
{
    if (f.CompPts < 20 || f.LongLen < 6 || RankAt(f.LongSuit, 2) < kJack || !ContractBelow('3')) return false;
    return HasFreshSuit(f) && f.BidAt('1', f.FreshSuit);
}

bool FreshMajorShortInTheirSuit(Frame& f)
{
    if (!IsMajorStrain(f.FreshSuit) || AdjPts < 13 || !ShortInStrain(f.TheirFirst.Strain)) return false;
    return !f.TheyHaveSecondBid() && f.BidAt('1', f.FreshSuit);
}

bool PassWeakWithoutSuit(Frame& f) { return TotalPts < 16 && !HasFreshSuit(f) && f.Pass(); }

bool PassOverTheirSecondBid(Frame& f)
{
    return f.TheirSecond.Level >= '2' && f.TheirSecond.Level <= '7' && f.Pass();
}

bool PassAsPassedHand(Frame& f) { return IsPassedHand() && f.Pass(); }

bool LongSuitFacingThreeNotrump(Frame& f)
{
    if (f.LongLen < 6 || TotalPts >= 17 || SideLastLevel() != '3') return false;
    return HasFreshSuit(f) && f.BidAt('1', f.FreshSuit);
}

bool FreshSuitBelowThree(Frame& f)
{
    return HasFreshSuit(f) && TotalPts < 17 && SideLastLevel() < '3' && f.BidAt('1', f.FreshSuit);
}

bool TwoNotrumpFlatSeventeen(Frame& f)
{
    return SideLastLevel() == '2' && IsBetween(TotalPts, 17, 18) && Shape4333Or4432() && f.BidAt('2', 't');
}

bool ThreeNotrumpByRange(Frame& f)
{
    if (!ContractAtMost('3') || SideLastLevel() > '3') return false;
    const bool flat = TotalPts >= 19 && Shape4333Or4432();
    const bool minor = TotalPts >= 18 && IsMinorStrain(f.FreshSuit) && f.LongLen < 7;
    return (flat || minor) && f.BidAt('3', 't');
}

bool FreshSuitWithValues(Frame& f)
{
    if (!ContractAtMost('3') || !HasFreshSuit(f) || f.FreshSuit == OppLastSuit()) return false;
    if (TotalPts < 16 || SideLastLevel() >= '3') return false;
    return FreshSuitJumpingWhenStrong(f, TotalPts >= 19);
}

bool TwoNotrumpOverOneLevel(Frame& f)
{
    if (!ContractAtOneLevel() || !IsBetween(HCP, 17, 18)) return false;
    const bool shape = Shape4333Or4432() || (Shape4441() && f.AtMostInTheirFirstSuit(1));
    return shape && f.BidAt('2', 't');
}

bool NotrumpFacingJumpShift(Frame& f)
{
    if (!ContractAt('2') || !PartnerJumpShifted() || !IsBetween(HCP, 16, 18)) return false;
    if (!IsSuitStrain(f.TheirFirst.Strain) || f.LenInTheirFirstSuit() > 4 || !IsBalanced()) return false;
    return f.BidLevelKept('t');
}

const RuleOf<Frame> kRules[] = {
    NotrumpSlamOverTheirWeakTwo,
    PassOverTheirWeakTwo,
    LebensohlRelay,
    PassedHandsFreshSuit,
    JumpShiftWithVoidInTheirSuit,
    JumpInLongMajorShortInTheirSuits,
    PassMinimumOverOneNotrump,
    GameFacingTwoNotrump,
    GameFacingJumpShift,
    LongSuitWhenTheySpokeTwice,
    SlamInSolidSuit,
    GameWithFlatMinorFacingPassedPartner,
    StrongSixCardSuit,
    FreshMajorShortInTheirSuit,
    PassWeakWithoutSuit,
    PassOverTheirSecondBid,
    PassAsPassedHand,
    LongSuitFacingThreeNotrump,
    FreshSuitBelowThree,
    TwoNotrumpFlatSeventeen,
    ThreeNotrumpByRange,
    FreshSuitWithValues,
    TwoNotrumpOverOneLevel,
    NotrumpFacingJumpShift,
};

} // namespace

void CompetitiveAfterPartnerNotrumpRules(CompetitiveTkOutDblFrame& f) { RunWhileOpen(f, FrameOpen, kRules); }

} // namespace kestrix::competitive
