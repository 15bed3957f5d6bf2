// The completion decider's rules for five-four hands after partner's
// preference or notrump (notrump, the raise of partner's suit, the second
// suit shown again or the third suit at the cheapest level), then six-four
// hands and strong rebids, and the penalty double when the opponents run
// from the side's 3NT.
#include <iterator>

#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/complete_open3_frame.h"
#include "bidding/slam/entries.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/holdings.h"
#include "bidding/common/reads.h"

namespace kestrix::late_rounds {

namespace {

using Row = RuleOf<CompleteOpen3Frame>;

// A five-four hand, partner away from the second suit with at most two
// cards of partner's suit held.
bool FiveFourPartnerElsewhere(const CompleteOpen3Frame& f)
{
    return SecondStrain(f) != LastStrain(f) && f.LastCallSuitLen < 3 && IsFiveFour();
}

// The point limits of the five-four rules: sixteen at the three level or
// higher, below sixteen over partner's 2NT.
bool FiveFourPointLimits(const CompleteOpen3Frame& f)
{
    if (ContractLevelChar() >= '3' && HCP < 16) return false;
    return !IsTwoNotrump(f.OwnLastCall) || HCP < 16;
}

// ---- Five-four hands after partner's preference or notrump.

bool NotrumpWithFiveFourDiamonds(CompleteOpen3Frame& f)
{
    if (!NothingAgreed(f) || SideJumpBid() || f.JumpShiftF || PartnerJumpShifted() || !FiveFourPartnerElsewhere(f))
        return false;
    if (!NoEnemyLastSuit(f) || FirstStrain(f) != 'd' || HCP < 13 || ContractLevelChar() > '2' || LastStrain(f) == 't')
        return false;
    return f.BidKept('t');
}

bool RaiseOfPartnersReturnAfterTwoOverOne(CompleteOpen3Frame& f)
{
    const WideChar last = LastStrain(f);
    if (!QuietAuction(f) || SecondStrain(f) != last || f.LastCallSuitLen < 2 || !IsFiveFour() || !f.TwoOverOneF)
        return false;
    if (ReverseMade || FirstStrain(f) != 'd') return false;
    if (AdjPts >= 18) {
        MarkSideJumpBid();
        return f.BidAndAgree('5', last);
    }
    f.BidKept(last);
    SetSideAgreedSuit(last);
    return true;
}

bool NotrumpAfterDiamondsRebidOverTwoNotrump(CompleteOpen3Frame& f)
{
    if (!NothingAgreed(f) || !f.TwoOverOneF || FirstStrain(f) != 'd' || ThirdStrain(f) != 'd' || f.LongSuitLen >= 6)
        return false;
    if (SideJumpBid() || f.JumpShiftF || PartnerJumpShifted() || !FiveFourPartnerElsewhere(f)) return false;
    if (!NoEnemyLastSuit(f) || IsGameReached() || !IsTwoNotrump(f.OwnLastCall) || !NoShortSuit()) return false;
    return f.BidKept('t');
}

bool PassOrNotrumpOverTwoNotrump(CompleteOpen3Frame& f)
{
    if (!QuietAuction(f) || !FiveFourPartnerElsewhere(f) || !IsTwoNotrump(f.OwnLastCall)) return false;
    if (f.OwnSecondBid.Level != '1' || SecondStrain(f) == 't' || HCP >= 16 || !NoShortSuit()) return false;
    if (HCP < 14) return f.DoPassBid();
    return f.BidKept('t');
}

bool JumpInDiamondsOverPartnersSpades(CompleteOpen3Frame& f)
{
    if (!NothingAgreed(f) || !OppsSilent(f) || FirstStrain(f) != 'c' || ThirdStrain(f) != 'h' || !ContractAt('1'))
        return false;
    if (SecondStrain(f) != 'd' || f.SecondSuitLen < 3 || f.LastCallSuitLen >= 2 || !IsFiveFour()) return false;
    if (LastStrain(f) != 's' || HCP < 13) return false;
    MarkSideJumpBid();
    return f.BidAndAgree('3', 'd');
}

bool SecondSuitWithThreeCards(CompleteOpen3Frame& f)
{
    const WideChar second = SecondStrain(f);
    if (!QuietAuction(f) || f.SecondSuitLen != 3 || !FiveFourPartnerElsewhere(f) || !FiveFourPointLimits(f)) return false;
    if (ReverseMade && MajorOrNotrumpStrain(second) && AdjPts >= 19) return f.BidAndAgree('4', second);
    f.BidKept(second);
    SetSideAgreedSuit(second);
    return true;
}

bool ThirdSuitOppositePassedHand(CompleteOpen3Frame& f)
{
    if (!PartnerIsPassedHand() || !QuietAuction(f) || !FiveFourPartnerElsewhere(f) || ContractLevelChar() >= '3')
        return false;
    if (!IsOneNotrump(f.OwnSecondBid) || HCP < 16 || FirstStrain(f) <= ThirdStrain(f)) return false;
    return f.BidKept(ThirdStrain(f));
}

bool SecondMajorWithFourCards(CompleteOpen3Frame& f)
{
    const WideChar second = SecondStrain(f);
    if (!NothingAgreed(f) || !IsMinorStrain(FirstStrain(f)) || second < 'h' || f.SecondSuitLen < 4 || ReverseMade)
        return false;
    if (!QuietAuction(f) || !FiveFourPartnerElsewhere(f) || !FiveFourPointLimits(f)) return false;
    if (IsOneNotrump(f.OwnThirdBid) && HCP < 15) return false;
    if (IsOneNotrump(f.OwnLastCall) && HCP < 19) return false;
    if (AdjPts >= 16) return f.BidAndAgree('4', second);
    f.BidKept(second);
    SetSideAgreedSuit(second);
    return true;
}

bool FourthSuitOverNotrumpWithVoid(CompleteOpen3Frame& f)
{
    if (ReverseMade || !QuietAuction(f) || SecondStrain(f) == LastStrain(f) || LastStrain(f) != 't') return false;
    if (!IsFiveFourFourVoid() || !ContractAt('2') || HCP >= 14 || !IsSuitStrain(FourthSuitStrain(false))) return false;
    return f.BidKept(FourthSuitStrain(false));
}

// The five-four hand that gets here always calls, by the first case that
// holds; the last bids the third suit at the cheapest level.
bool FiveFourCaseByCase(CompleteOpen3Frame& f)
{
    if (!QuietAuction(f) || ReverseMade || !FiveFourPartnerElsewhere(f) || !FiveFourPointLimits(f)) return false;
    if (IsOneNotrump(f.OwnThirdBid) && HCP < 15) return false;
    const WideChar first = FirstStrain(f);
    const WideChar second = SecondStrain(f);
    const WideChar third = ThirdStrain(f);
    const bool majorSecondMinorFirst = second >= 'h' && IsMinorStrain(first) && f.LongSuitLen < 6;
    if (ContractAt('1') && TotalPts >= 16) {
        MarkSideJumpBid();
        return f.BidAt(ContractLevelPlus(ContractStrain() > first ? 2 : 3), third);
    }
    if (IsOneNotrump(f.OwnLastCall) && HCP < 15 && majorSecondMinorFirst) return f.DoPassBid();
    if (IsTwoNotrump(f.OwnLastCall) && OppsSilent(f) && HCP < 15 && majorSecondMinorFirst && !HasVoid())
        return f.DoPassBid();
    if (f.OwnLastCall.Level == '2' && LastStrain(f) >= 'h' && OppsSilent(f) && f.LastCallSuitLen >= 2 && HCP < 14 &&
        IsOneNotrump(f.OwnSecondBid) && first >= 'h' && IsMinorStrain(third) && !HasVoid())
        return f.DoPassBid();
    if (IsTwoNotrump(f.OwnLastCall) && OppsSilent(f) && HCP < 15 && f.LongSuitLen < 6 && f.TwoOverOneF && NoShortSuit())
        return ForcingNotrumpOn() ? f.BidKept('t') : f.DoPassBid();
    if (f.TwoOverOneF && HasCall(f.OwnFirstBid) && NothingAgreed(f) && HCP < 16 && ContractLevelChar() <= '2' &&
        LengthOf(SideFirstBidSuit()) >= 5 && BalancedOr5422()) {
        f.Decided = true;
        return f.BidKept('t');
    }
    if (FourthSuitBidder == PartnerLetter() && HCP < 15 && f.LongSuitLen < 6 && IsMinorStrain(f.LongSuitLetter) &&
        IsMajorStrain(third) && !IsNot5422())
        return f.BidKept(f.LongSuitLetter);
    return f.BidAt('1', third);
}

constexpr Row kFiveFour[] = {
    NotrumpWithFiveFourDiamonds,   RaiseOfPartnersReturnAfterTwoOverOne, NotrumpAfterDiamondsRebidOverTwoNotrump,
    PassOrNotrumpOverTwoNotrump,   JumpInDiamondsOverPartnersSpades,     SecondSuitWithThreeCards,
    ThirdSuitOppositePassedHand,   SecondMajorWithFourCards,             FourthSuitOverNotrumpWithVoid,
    FiveFourCaseByCase,
};
static_assert(std::size(kFiveFour) == 10);

// ---- Six-four hands and strong rebids.

bool NotrumpWithSixFourMinorsAfterStrongTwo(CompleteOpen3Frame& f)
{
    if (!SideOpenedStrongTwo() || !IsConvOn("ACOLF") || !NothingAgreed(f) || ContractLevelChar() > '3') return false;
    if (f.LastCallSuitLen >= 3 || !IsMinorStrain(FirstStrain(f)) || SecondStrain(f) == 't') return false;
    if (SecondStrain(f) == LastStrain(f) || !IsSixFour() || !IsMinorStrain(SecondSuitChar()) || HasVoid()) return false;
    return f.BidAt('1', 't');
}

bool SecondSuitOfSixFourAfterStrongTwo(CompleteOpen3Frame& f)
{
    if (!SideOpenedStrongTwo() || !NothingAgreed(f) || f.LastCallSuitLen >= 3 || !IsSixFour()) return false;
    if (!IsSuitStrain(SecondSuitChar())) return false;
    return f.BidAt('1', SecondSuitChar());
}

bool NotrumpWithSixCardSuitAndStoppers(CompleteOpen3Frame& f)
{
    if (!AdvancedLevel() || ContractLevelChar() > '3' || SecondStrain(f) != LastStrain(f)) return false;
    if (CallIs(f.OwnLastCall, '3', 't') || TotalPts < 16 || AdjPts >= 19 || f.LastCallSuitLen >= 2) return false;
    if (f.LongSuitLen != 6) return false;
    if (!(f.StoppedSuits == 4 || (f.StoppedSuits == 3 && !StopsPartnerLastSuit()))) return false;
    return f.BidAt('1', 't');
}

bool NewSuitWithoutStopperInTheirSuit(CompleteOpen3Frame& f)
{
    if (OppsBidNothing(f) || !NothingAgreed(f) || TotalPts < 16 || !IsSuitStrain(TwoSuiterLongSuit())) return false;
    if (!IsSuitStrain(NewBiddableSuit()) || SecondStrain(f) != LastStrain(f) || f.LastCallSuitLen >= 2) return false;
    if (StopsOppSuit(true)) return false;
    return f.BidAt('1', NewBiddableSuit());
}

bool LongMajorOverThreeNotrumpAfterJumpShift(CompleteOpen3Frame& f)
{
    if (!OppsBidNothing(f) || !NothingAgreed(f) || TotalPts < 19 || f.LongSuitLen < 6 || !IsMajorSuit(f.LongSuit))
        return false;
    if (!f.JumpShiftF || !CallIs(f.OwnLastCall, '3', 't') || !ContractAt('3') || RankAt(f.LongSuit, 4) < kTen)
        return false;
    return f.BidAt('1', FirstStrain(f));
}

bool SecondSuitOfSixFourWithCallFlag(CompleteOpen3Frame& f)
{
    if (!AdvancedLevel() || !f.CallFlag || !OppsBidNothing(f) || !NothingAgreed(f) || !IsSixFour()) return false;
    if (SecondSuitChar() != SecondStrain(f)) return false;
    return f.BidAndAgree('1', SecondStrain(f));
}

bool PenaltyDoubleOfTheirRunFromThreeNotrump(CompleteOpen3Frame& f)
{
    TCallRec fourth = kEmptyCall;
    SideFourthBid(fourth);
    if (!CallIs(fourth, '3', 't') || LastStrain(f) != 'b' || TotalPts >= 16) return false;
    if (f.OwnFirstBid.By == f.OwnSecondBid.By || !OpponentsHoldUndoubled()) return false;
    return f.PenaltyDouble();
}

constexpr Row kSixFour[] = {
    NotrumpWithSixFourMinorsAfterStrongTwo, SecondSuitOfSixFourAfterStrongTwo, NotrumpWithSixCardSuitAndStoppers,
    NewSuitWithoutStopperInTheirSuit,       LongMajorOverThreeNotrumpAfterJumpShift, SecondSuitOfSixFourWithCallFlag,
    PenaltyDoubleOfTheirRunFromThreeNotrump,
};
static_assert(std::size(kSixFour) == 7);

} // namespace

bool CompleteOpen3FiveFourRules(CompleteOpen3Frame& f)
{
    for (const Row row : kFiveFour)
        if (row(f)) return true;
    for (const Row row : kSixFour)
        if (row(f)) return true;
    return false;
}

} // namespace kestrix::late_rounds
