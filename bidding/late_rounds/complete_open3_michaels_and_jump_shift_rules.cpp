// The completion decider's rules after the opponents' Michaels cue bid
// (the group always calls: a pass, the long minor game, the preference or
// a penalty double), notrump and the first suit after the opponents' bid,
// partner's jump shift followed by notrump, and partner's preference with
// the side's call flag up.
#include <iterator>

#include "bidding/common/entry_calls.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/complete_open3_frame.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/holdings.h"

namespace kestrix::late_rounds {

namespace {

using Row = RuleOf<CompleteOpen3Frame>;

// ---- The opponents used Michaels: once entered, the group calls.

bool AfterTheirMichaels(const CompleteOpen3Frame& f)
{
    return NothingAgreed(f) && OppMadeMichaels() && LastStrain(f) != SecondStrain(f) &&
           !CallIs(f.OwnLastCall, '4', 't');
}

bool CallAfterTheirMichaels(CompleteOpen3Frame& f)
{
    const bool longSuitIsContract = SuitToLetter(f.LongSuit) == ContractStrain();
    if (ContractDoubled() && f.OwnFirstBid.By == PartnerLetter() && LastStrain(f) == 'b' && f.LongSuitLen >= 7 &&
        IsGameReached() && longSuitIsContract)
        return f.DoPassBid();
    if (CallIs(f.OwnLastCall, '3', 't') && ThirdStrain(f) == 't' && IsMinorStrain(FirstStrain(f)) &&
        IsMajorStrain(SecondStrain(f)) && PartnerHoldsContract() && !HasVoid())
        return f.DoPassBid();
    if (AdjPts >= 19 && PartnerHoldsContract() && IsMinorStrain(FirstStrain(f)) && SecondStrain(f) == 't' &&
        IsEnemyConvOn("Michaels2HigherF") && f.LongSuitLen >= 8 && LongSuitScore(f.LongSuitLen) >= 11 &&
        !IsGameReached() && CountAces() < 3)
        return f.BidAt('5', f.LongSuitLetter);
    if (AdjPts >= 18 || PartnerHoldsContract()) return f.PreferenceOrNotrump();
    return f.PenaltyDouble();
}

// ---- Notrump and preferences after the opponents' bid.

bool NotrumpWithTheirSuitStopped(CompleteOpen3Frame& f)
{
    if (!NothingAgreed(f) || OppsBidNothing(f) || f.LastCallSuitLen >= 2 || f.LongSuitLen > 6) return false;
    if (!IsMinorStrain(SecondStrain(f)) || SecondStrain(f) != LastStrain(f) || ContractLevelChar() > '3') return false;
    if (TotalPts < 16 || !StopsOppSuit(true)) return false;
    return f.BidAt('1', 't');
}

bool LongMajorGameAfterReverse(CompleteOpen3Frame& f)
{
    if (!ReverseMade || !NothingAgreed(f) || SecondStrain(f) != 't' || LastStrain(f) != 't') return false;
    if (!IsMajorSuit(f.LongSuit) || f.LongSuitLen < 6) return false;
    return f.BidAt('4', FirstStrain(f));
}

// ---- Partner jump-shifted and then bid notrump.

bool PartnersTwoNotrumpAfterJumpShift(const CompleteOpen3Frame& f)
{
    return LastStrain(f) == 't' && f.OwnLastCall.Level == '2' && NothingAgreed(f) && PartnerJumpShifted();
}

bool OtherFiveCardSuitOverTwoNotrump(CompleteOpen3Frame& f)
{
    if (!PartnersTwoNotrumpAfterJumpShift(f) || !OppsSilent(f) || SecondStrain(f) >= 'h') return false;
    if (!IsSuitStrain(TopOfEqualLongSuits()) || IsConvOn("ACOLF")) return false;
    if (HCP < 14) return f.DoPassBid();
    return f.BidPicked(OtherFiveCardSuit());
}

bool PassWithMinimumMinorOverTwoNotrump(CompleteOpen3Frame& f)
{
    if (!PartnersTwoNotrumpAfterJumpShift(f) || !ContractAt('2') || !IsMinorSuit(f.LongSuit) || f.LongSuitLen >= 6)
        return false;
    if (f.OwnThirdBid.Level != '1' || f.OwnSecondBid.Level > '1' || HCP >= 14 || HasVoid()) return false;
    return f.DoPassBid();
}

bool NotrumpOverTwoNotrumpAfterJumpShift(CompleteOpen3Frame& f)
{
    if (!PartnersTwoNotrumpAfterJumpShift(f) || ContractLevelChar() > '3') return false;
    if (!(f.LongSuit == 0 || (IsMinorSuit(f.LongSuit) && f.LongSuitLen <= 6)) || TotalPts < 14 || HasVoid()) return false;
    return f.BidAt('1', 't');
}

bool NotrumpAfterTwoOverOneMinor(CompleteOpen3Frame& f)
{
    if (LastStrain(f) >= 'h' || !f.TwoOverOneF || ContractLevelChar() > '3' || !NothingAgreed(f)) return false;
    if (!FirstUnshownSuitStopped() || !IsMinorStrain(SecondStrain(f)) || SecondStrain(f) == LastStrain(f)) return false;
    if (ThirdStrain(f) != 't' || TotalPts < 14) return false;
    return f.BidAt('1', 't');
}

// ---- The side's call flag up after partner's preference.

// Partner back in the second suit, the call flag up, nothing agreed.
bool PreferenceWithCallFlag(const CompleteOpen3Frame& f)
{
    return LastStrain(f) == SecondStrain(f) && f.CallFlag && NothingAgreed(f) && f.LongSuitLen <= 6;
}

bool PassOfPreferenceAfterJump(CompleteOpen3Frame& f)
{
    if (!PreferenceWithCallFlag(f) || TotalPts >= 15 || f.LastCallSuitLen >= 2) return false;
    if (!IsBlankLetter(f.EnemyFirstBid.Level) || FirstStrain(f) <= ThirdStrain(f) || !SideJumpBid()) return false;
    return f.DoPassBid();
}

bool RaiseOfMajorPreferenceWithSupport(CompleteOpen3Frame& f)
{
    if (!PreferenceWithCallFlag(f) || !IsMajorStrain(LastStrain(f)) || f.LastCallSuitLen < 3 || AdjPts < 13) return false;
    if (HCP >= 18 || !NoEnemyLastSuit(f) || ContractLevelChar() > '3' || !IsMinorSuit(f.LongSuit)) return false;
    return f.BidAndAgree('1', LastStrain(f));
}

bool RaiseOfMajorPreferenceWithValues(CompleteOpen3Frame& f)
{
    if (!PreferenceWithCallFlag(f) || AdjPts < 15 || !NoEnemyLastSuit(f) || ContractLevelChar() > '3') return false;
    if (f.LastCallSuitLen < 2 || !IsMajorStrain(LastStrain(f)) || !ThirdBidNewStrain(f) ||
        !IsMinorStrain(FirstStrain(f)))
        return false;
    return f.BidAndAgree('1', LastStrain(f));
}

bool NotrumpOverPreferenceWithMinimum(CompleteOpen3Frame& f)
{
    if (!PreferenceWithCallFlag(f) || TotalPts >= 15 || !NoEnemyLastSuit(f) || ContractLevelChar() > '3') return false;
    if (!FirstUnshownSuitStopped() || HasVoid()) return false;
    f.BidAt('1', 't');
    // The decided mark follows the call.
    f.Decided = true;
    return true;
}

constexpr Row kMichaelsAndJumpShift[] = {
    NotrumpWithTheirSuitStopped,        LongMajorGameAfterReverse,         OtherFiveCardSuitOverTwoNotrump,
    PassWithMinimumMinorOverTwoNotrump, NotrumpOverTwoNotrumpAfterJumpShift, NotrumpAfterTwoOverOneMinor,
    PassOfPreferenceAfterJump,          RaiseOfMajorPreferenceWithSupport, RaiseOfMajorPreferenceWithValues,
    NotrumpOverPreferenceWithMinimum,
};
static_assert(std::size(kMichaelsAndJumpShift) == 10);

} // namespace

bool CompleteOpen3MichaelsAndJumpShiftRules(CompleteOpen3Frame& f)
{
    if (AfterTheirMichaels(f)) return CallAfterTheirMichaels(f);
    for (const Row row : kMichaelsAndJumpShift)
        if (row(f)) return true;
    return false;
}

} // namespace kestrix::late_rounds
