// The completion decider's follow-ups after a reverse, a notrump rebid or a
// Gerber sequence: notrump with the unbid suits stopped, a new side suit,
// the fourth suit, or a pass with a minimum.
#include <iterator>

#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/unbid_side_suit.h"
#include "bidding/late_rounds/complete_open3_frame.h"
#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/holdings.h"

namespace kestrix::late_rounds {

namespace {

using Row = RuleOf<CompleteOpen3Frame>;

// Partner raised the minor of the side's second bid.
bool SecondMinorRaised(const CompleteOpen3Frame& f)
{
    return f.OwnSecondBid.Strain == f.OwnLastCall.Strain && IsMinorStrain(f.OwnSecondBid.Strain);
}
// The second bid was a one-level bid of the minor partner has now raised.
bool OneLevelMinorRaised(const CompleteOpen3Frame& f)
{
    return IsMinorStrain(f.OwnLastCall.Strain) && f.OwnSecondBid.Level == '1' &&
           f.OwnSecondBid.Strain == f.OwnLastCall.Strain;
}
// The preference for the second suit, with the first suit not rebid.
bool PreferenceWithNewThirdSuit(const CompleteOpen3Frame& f)
{
    return f.LastCallSuitLen < 2 && BackToSecondSuit(f) && ThirdBidNewStrain(f) && NothingAgreed(f);
}

bool ReverseThenTwoNotrump(CompleteOpen3Frame& f)
{
    if (!AdvancedLevel() || TotalPts < 19 || !ReverseMade || !IsTwoNotrump(f.OwnLastCall)) return false;
    if (!NothingAgreed(f) || f.LongSuitLen >= 7 || f.SecondSuitLen != 3) return false;
    f.BidAt('1', f.OwnSecondBid.Strain);
    SetSideAgreedSuit(f.OwnSecondBid.Strain);
    return true;
}

bool NotrumpOverJumpInSecondMajor(CompleteOpen3Frame& f)
{
    const WideChar last = f.OwnLastCall.Strain;
    if (!AdvancedLevel() || last == 't' || !IsMinorStrain(f.OwnFirstBid.Strain)) return false;
    if (!IsMajorStrain(f.OwnSecondBid.Strain) || f.OwnThirdBid.Strain != 't') return false;
    if (f.OwnLastCall.Level != '3' || !IsMajorStrain(last) || !SideJumpBid() || f.LastCallSuitLen >= 3 || HCP < 13)
        return false;
    return f.BidAt('1', 't');
}

bool PassGerberAtFive(CompleteOpen3Frame& f)
{
    if (!IsConvOn("GerberF") || f.OwnFirstBid.Strain != 't' || f.OwnLastCall.Strain != 't') return false;
    if (f.OwnLastCall.Level < '5') return false;
    return f.DoPassBid();
}

bool SideSuitAfterReverseAndNotrump(CompleteOpen3Frame& f)
{
    if (f.SideFlag || !ReverseMade || ContractLevelChar() > '2' || !OppsBidNothing(f)) return false;
    if (f.OwnLastCall.Strain != 't' || f.OwnSecondBid.Strain != 't' || !ThirdBidNewStrain(f) || !NothingAgreed(f))
        return false;
    if (AdjPts < 22 || CountAces() < 3 || !(HasVoid() || !HasSingletonKQJ()) || UnbidSideSuit() == 'b') return false;
    return f.BidAt('1', UnbidSideSuit());
}

bool ReversePassWithoutStopper(CompleteOpen3Frame& f)
{
    const i32 limit = IsConvOn("ACOLF") ? 18 : 19;
    if (f.SideFlag || !ReverseMade || f.OwnSecondBid.Level != '1' || HCP >= limit) return false;
    if (ContractLevelChar() != '2' || !OppsSilent(f) || !IsFiveFour() || f.LastCallSuitLen >= 2) return false;
    if (!BackToSecondSuit(f) || !NothingAgreed(f) || FirstUnshownSuitStopped()) return false;
    return f.DoPassBid();
}

// The minimum that passes partner's preference at the two level.
bool TwoLevelPreferenceShape(const CompleteOpen3Frame& f)
{
    return !f.SideFlag && ContractLevelChar() == '2' && f.OwnSecondBid.Level == '1' && OppsBidNothing(f) &&
           FirstUnshownSuitStopped() && PreferenceWithNewThirdSuit(f) && f.LongSuitLen < 6 && !HasVoid();
}

bool MinimumPassesPreference(CompleteOpen3Frame& f)
{
    if (ReverseMade || HCP >= 15 || !TwoLevelPreferenceShape(f)) return false;
    return f.DoPassBid();
}

bool ReverseMinimumWithSingletonHonour(CompleteOpen3Frame& f)
{
    if (!ReverseMade || f.LastCallSuitLen != 1 || HCP >= 17 || !HasSingletonKQJ() || !TwoLevelPreferenceShape(f))
        return false;
    return f.DoPassBid();
}

bool NotrumpOverPreference(CompleteOpen3Frame& f)
{
    if (f.SideFlag || ContractLevelChar() > '2' || !OppsBidNothing(f) || !FirstUnshownSuitStopped()) return false;
    if (!PreferenceWithNewThirdSuit(f) || TotalPts < 16 || f.LongSuitLen >= 6 || HasVoid()) return false;
    WideChar level = '1';
    const bool strong = ReverseMade ? HCP >= 19 && f.LastCallSuitLen <= 1 : HCP >= 16;
    if (f.OwnSecondBid.Level == '1' && strong) {
        level = '3';
        MarkJumpShift('t');
    }
    return f.BidAt(level, 't');
}

bool FourthSuitAfterMinorRaise(CompleteOpen3Frame& f)
{
    if (ContractLevelChar() > '3' || !f.TwoOverOneF || TotalPts < 19 || !SecondMinorRaised(f)) return false;
    if (f.LastCallSuitLen > 1 || f.OwnFirstBid.Strain == f.OwnThirdBid.Strain) return false;
    if (!IsSuitStrain(FourthSuitStrain(f.JumpShiftF))) return false;
    f.BidKept(FourthSuitStrain(false));
    SetSideCallFlag();
    FourthSuitBidder = BidLetter;
    FourthSuitForcingAlert = true;
    return true;
}

bool FourNotrumpAfterThreeNotrump(CompleteOpen3Frame& f)
{
    if (ContractLevelChar() != '3' || !f.TwoOverOneF || HCP < 18 || HCP > 19 || !SecondMinorRaised(f)) return false;
    if (!FirstUnshownSuitStopped() || f.LastCallSuitLen > 2 || f.OwnThirdBid.Strain != 't' || !f.SideFlag)
        return false;
    f.BidAt('4', 't');
    MarkSideJumpBid();
    return true;
}

bool NotrumpAfterTwoOverOneMinorRaise(CompleteOpen3Frame& f)
{
    if (ContractLevelChar() > '3' || !f.TwoOverOneF || TotalPts < 16 || !SecondMinorRaised(f)) return false;
    if (!FirstUnshownSuitStopped() || f.LastCallSuitLen > 2) return false;
    if (HCP < 16 && HasVoid() && IsConvOn("ACOLF")) return false;
    return f.BidAt('1', 't');
}

bool NotrumpAfterJumpInMinor(CompleteOpen3Frame& f)
{
    const WideChar last = f.OwnLastCall.Strain;
    if (ContractLevelChar() > '3' || !IsMinorStrain(last) || f.LastCallSuitLen > 1) return false;
    if (f.OwnSecondBid.Level <= '1' || f.OwnSecondBid.Strain != last || !SideJumpBid() || !NothingAgreed(f)) return false;
    if (!IsBalanced() || !FirstUnshownSuitStopped()) return false;
    return f.BidAt('1', 't');
}

bool NotrumpOverJumpRaiseUncontested(CompleteOpen3Frame& f)
{
    if (ContractLevelChar() != '3' || !NoEnemyLastSuit(f) || HCP < 14 || !OneLevelMinorRaised(f)) return false;
    if (f.LastCallSuitLen >= 3 || !SideJumpBid() || !NothingAgreed(f) || !IsBalanced() || !FirstUnshownSuitStopped())
        return false;
    return f.BidAt('1', 't');
}

bool NotrumpOverJumpRaiseContested(CompleteOpen3Frame& f)
{
    if (ContractLevelChar() != '3' || NoEnemyLastSuit(f) || HCP < 14 || !OneLevelMinorRaised(f)) return false;
    if (f.LastCallSuitLen > 3 || !SideJumpBid() || !NothingAgreed(f) || !IsBalanced() || !FirstUnshownSuitStopped())
        return false;
    if (!StopsOppSuit(true) || !CallIsBlank(OppSecondBidNow())) return false;
    return f.BidKept('t');
}

bool MinimumPassesJumpRaise(CompleteOpen3Frame& f)
{
    if (ContractLevelChar() > '3' || HCP >= 15 || !OneLevelMinorRaised(f) || f.LastCallSuitLen > 3) return false;
    if (!SideJumpBid() || !NothingAgreed(f) || !IsBalanced()) return false;
    return f.DoPassBid();
}

bool BalancedNotrumpOverPreference(CompleteOpen3Frame& f)
{
    if (!ShortInLastCallSuit(f) || IsGameReached() || ContractLevelChar() > '3') return false;
    if (!BackToSecondSuit(f) || !ThirdBidNewStrain(f) || !NothingAgreed(f) || TotalPts < 15 || !IsBalanced())
        return false;
    if (!(StopsOppSuit(false) || FirstUnshownSuitStopped())) return false;
    return f.BidAt('1', 't');
}

constexpr Row kNotrumpRules[] = {
    ReverseThenTwoNotrump,          NotrumpOverJumpInSecondMajor,     PassGerberAtFive,
    SideSuitAfterReverseAndNotrump, ReversePassWithoutStopper,        MinimumPassesPreference,
    ReverseMinimumWithSingletonHonour, NotrumpOverPreference,         FourthSuitAfterMinorRaise,
    FourNotrumpAfterThreeNotrump,   NotrumpAfterTwoOverOneMinorRaise, NotrumpAfterJumpInMinor,
    NotrumpOverJumpRaiseUncontested, NotrumpOverJumpRaiseContested,   MinimumPassesJumpRaise,
    BalancedNotrumpOverPreference,
};
static_assert(std::size(kNotrumpRules) == 16);

} // namespace

bool CompleteOpen3NotrumpRules(CompleteOpen3Frame& f)
{
    for (const Row row : kNotrumpRules)
        if (row(f)) return true;
    return false;
}

} // namespace kestrix::late_rounds
