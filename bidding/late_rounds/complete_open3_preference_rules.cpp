// The completion decider's rules after partner's preference: a reverse that
// partner raised while the hand is void there (the fourth suit or notrump),
// then raises of the second suit, passes of a minimum, the first suit
// again, and the cue bid of the opponents' suit.
#include <iterator>

#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/complete_open3_frame.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/holdings.h"

namespace kestrix::late_rounds {

namespace {

using Row = RuleOf<CompleteOpen3Frame>;

bool MajorOrNotrump(WideChar strain) { return strain == 'h' || strain == 's' || strain == 't'; }

// ---- Reverse auctions in which partner raised the second suit.

bool RaisedReverseWithVoid(const CompleteOpen3Frame& f)
{
    return NothingAgreed(f) && f.OwnSecondBid.Strain == f.OwnLastCall.Strain && ContractLevelChar() <= '3' &&
           ThirdBidNewStrain(f) && ReverseMade && f.LastCallSuitLen == 0 && IsFiveFourFourVoid() &&
           CallIsBlank(f.EnemyFirstBid) && f.OwnLastCall.Strain < 't';
}

bool NotrumpWithoutMajorFourthSuit(CompleteOpen3Frame& f)
{
    if (!RaisedReverseWithVoid(f) || TotalPts < 17 || FourthSuitStrain(false) >= 'h') return false;
    return f.BidKept('t');
}

bool FourthSuitOverRaisedReverse(CompleteOpen3Frame& f)
{
    if (!RaisedReverseWithVoid(f) || TotalPts < 15 || !IsSuitStrain(FourthSuitStrain(false))) return false;
    return f.BidKept(FourthSuitStrain(false));
}

// ---- Raises and passes after partner's preference.

bool RaiseOfJumpPreference(CompleteOpen3Frame& f)
{
    const WideChar last = f.OwnLastCall.Strain;
    if (f.CallFlag || f.SideFlag) return false;
    if (!(f.LastCallSuitLen >= 2 || (f.LastCallSuitLen == 1 && IsMajorStrain(last) && LastSuitCard(f, 1) >= kQueen)))
        return false;
    if (!NothingAgreed(f) || !NoEnemyLastSuit(f) || !BackToSecondSuit(f) || !ThirdBidNewStrain(f)) return false;
    if (AdjPts < 15 || f.LongSuitLen >= 6 || ContractLevelChar() != '3' || !SideJumpBid()) return false;
    f.BidKept(last);
    SetSideAgreedSuit(last);
    return true;
}

// The hands that bid on over the preference the pass rule below would pass.
bool BidsOnOverPreference(const CompleteOpen3Frame& f)
{
    const bool kingOrAceOnTop = LastSuitCard(f, 1) >= kKing;
    if (SideJumpBid() && f.TwoOverOneF && IsConvOn("ACOLF") && f.LastCallSuitLen >= 2 && AdjPts >= 17 && kingOrAceOnTop)
        return true;
    const WideChar last = f.OwnLastCall.Strain;
    if (ContractLevelChar() == '2' && !f.SideFlag && TopOfEqualLongSuits() == '0' &&
        (last == SuitOfLength(1) || last == SuitOfLength(0)))
        return true;
    return SideTwoOverOne() && !f.SideFlag && !IsGameReached() && AdjPts >= 16 &&
           (f.LastCallSuitLen >= 3 || (f.LastCallSuitLen == 2 && LastSuitCard(f, 1) >= kQueen));
}

bool PassOfPreference(CompleteOpen3Frame& f)
{
    if (!((f.SideFlag && IsGameReached()) || (!f.CallFlag && !f.SideFlag))) return false;
    if (!ShortInLastCallSuit(f) || !NothingAgreed(f) || !NoEnemyLastSuit(f) || !BackToSecondSuit(f)) return false;
    if (!ThirdBidNewStrain(f) || TotalPts >= 19 || f.LongSuitLen >= 6 || PartnerAskedAtFourLevel()) return false;
    if (BidsOnOverPreference(f)) return false;
    return f.DoPassBid();
}

bool LongFirstSuitOverNotrump(CompleteOpen3Frame& f)
{
    const WideChar first = f.OwnFirstBid.Strain;
    if (!NothingAgreed(f) || IsGameReached() || f.OwnThirdBid.Strain != first || f.LongSuitLen < 6) return false;
    if (f.SecondSuitLen < 3 || !MajorOrNotrump(f.OwnSecondBid.Strain) || f.OwnLastCall.Strain != 't') return false;
    return f.BidAt(AdjPts >= 15 && IsMajorStrain(first) ? '4' : '1', first);
}

bool CueBidOfTheirSuit(CompleteOpen3Frame& f)
{
    const TCallRec& theirs = f.EnemyFirstBid;
    if (!f.CallFlag || CallIsBlank(theirs) || theirs.By == 'D' || !NamesABidStrain(theirs.Strain)) return false;
    const bool shortInTheirSuit = IsSuitStrain(theirs.Strain) && LengthOfStrain(theirs.Strain) <= 1;
    if (!(AdjPts >= 19 || (AdjPts >= 15 && shortInTheirSuit))) return false;
    if (!NothingAgreed(f) || f.OwnSecondBid.Strain != f.OwnLastCall.Strain) return false;
    if (f.OwnThirdBid.Strain != f.OwnFirstBid.Strain || f.OwnThirdBid.Level != f.OwnFirstBid.Level + 1) return false;
    if (f.LongSuitLen > 6 || f.SecondSuitLen < 3 || !MajorOrNotrump(f.OwnSecondBid.Strain) || !SideJumpBid())
        return false;
    f.BidAt('1', theirs.Strain);
    SetSideCallFlag();
    SetSideAgreedSuit(f.OwnSecondBid.Strain);
    return true;
}

bool PassOfPartnersThreeNotrump(CompleteOpen3Frame& f)
{
    if (!f.CallFlag || !NothingAgreed(f) || HCP >= 13 || f.OwnThirdBid.Strain != f.OwnFirstBid.Strain) return false;
    if (f.LongSuitLen > 6 || f.SecondSuitLen > 3 || !MajorOrNotrump(f.OwnSecondBid.Strain) || SideJumpBid()) return false;
    if (!CallIs(f.OwnLastCall, '3', 't') || !PartnerHoldsContract()) return false;
    return f.DoPassBid();
}

constexpr Row kPreferenceRules[] = {
    NotrumpWithoutMajorFourthSuit, FourthSuitOverRaisedReverse, RaiseOfJumpPreference,
    PassOfPreference,              LongFirstSuitOverNotrump,    CueBidOfTheirSuit,
    PassOfPartnersThreeNotrump,
};
static_assert(std::size(kPreferenceRules) == 7);

} // namespace

bool CompleteOpen3PreferenceRules(CompleteOpen3Frame& f)
{
    for (const Row row : kPreferenceRules)
        if (row(f)) return true;
    return false;
}

} // namespace kestrix::late_rounds
