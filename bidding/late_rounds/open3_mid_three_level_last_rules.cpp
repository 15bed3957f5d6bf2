// The middle decider with the side's last call at the three level and the
// contract below game, second half: the opener after a 1NT response and in
// competition, notrump with the suits stopped, slam tries with aces and
// voids, and the minimum hands that pass; it always decides, with the
// agreed suit at the cheapest level when nothing else fits.
#include <iterator>

#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/open3_mid_frame.h"
#include "bidding/late_rounds/open3_mid_steps.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/cue_bids.h"
#include "core/holdings.h"

namespace kestrix::late_rounds {

namespace {

using Row = RuleOf<Open3MidFrame>;

bool NoJumpShown(const Open3MidFrame& f) { return !f.JumpShiftF && !SideJumpBid() && !PartnerJumpShifted(); }
bool LongMinor(const Open3MidFrame& f) { return IsMinorSuit(f.LongSuit); }
// The bidder's length in the last-call suit, read through the suit cursor.
bool AtMostFiveInLastSuit() { return RankAt(CurSuit, 6) == 0; }
bool AtLeastFiveInLastSuit() { return RankAt(CurSuit, 5) != 0; }
bool AcesForSlam(const Open3MidFrame& f)
{
    const i32 aces = CountAces();
    return aces >= 3 || (aces == 2 && f.AgreedSuit != 'c');
}

bool RebidLongGoodSuitAfterNotrump(Open3MidFrame& f)
{
    const TCallRec& last = f.OwnLastCall;
    if (last.Strain == 't' || last.Level != '3' || !BidderOpened(f) || last.Strain != f.AgreedSuit) return false;
    if (f.OwnSecondBid.Strain != 't' || AdjPts < 16 || f.OwnFirstBid.Strain != f.OwnThirdBid.Strain) return false;
    if (f.OwnThirdBid.Level != '2' || !LongSuitGood(f, 7)) return false;
    f.BidKept(f.AgreedSuit);
    return true;
}

bool CompeteOverTheirTwoLevelOvercall(Open3MidFrame& f)
{
    if (f.EnemyFirstBid.Level != '2' || f.OwnLastCall.Level < '3' || !OppsOvercalled() || !IsBetween(AdjPts, 16, 21))
        return false;
    if (!IsOneNotrump(f.OwnSecondBid) || f.AgreedSuit != f.OwnLastCall.Strain || ContractLevelChar() > '4') return false;
    if (f.AgreedSuit <= ContractStrain() || !OpponentsHoldUndoubledOrRedoubled()) return false;
    f.BidKept(f.AgreedSuit);
    return true;
}

bool PassOverTheirTwoLevelOvercall(Open3MidFrame& f)
{
    if (f.EnemyFirstBid.Level != '2' || !OppsOvercalled() || AdjPts >= 19 || !IsOneNotrump(f.OwnSecondBid)) return false;
    if (IsConvOn("Forcing1NTF") && MajorIsAgreed(f) && f.AgreedSuit == f.OwnLastCall.Strain &&
        f.OwnLastCall.Level == '3')
        return false;
    return f.WantPass();
}

// Partner's 2NT over their overcall: game in notrump with fifteen, else a pass.
bool RaisePartnersTwoNotrump(Open3MidFrame& f)
{
    if (!ContractAt('2') || OppAgreedSuit() == 'b' || !OppsOvercalled() || AdjPts >= 16) return false;
    if (f.OwnSecondBid.Level != '1' || f.OwnSecondBid.Strain == 't' || f.AgreedSuit == f.OwnFirstBid.Strain) return false;
    if (f.SecondSuitLen >= 4 || !IsTwoNotrump(f.OwnLastCall) || !IsBalanced() || !FirstUnshownSuitStopped()) return false;
    if (HCP < 15) return f.WantPass();
    f.BidKept('t');
    return true;
}

bool AceAskAfterJumpShift(Open3MidFrame& f)
{
    if (!f.JumpShiftF || !OppsHaveNotCalled(f) || f.AgreedSuit != f.OwnLastCall.Strain || AdjPts < 19) return false;
    if (!HasSingleton() || !(AdjPts >= 21 || !HasSingletonKQJ()) || !AcesForSlam(f) || AceAskUnsuitable()) return false;
    return AceAsk(f);
}

bool NotrumpWithLongMinor(Open3MidFrame& f)
{
    if (!IsTwoNotrump(f.OwnLastCall) || f.OwnFirstBid.Strain == f.OwnThirdBid.Strain) return false;
    if (!PartnerHoldsContract() || ContractLevelChar() >= '3' || f.LongSuitLen < 5 || !LongMinor(f)) return false;
    if (TotalPts < 15 || !NoShortSuit()) return false;
    f.BidKept('t');
    return true;
}

bool MinorAfterJumpPasses(Open3MidFrame& f)
{
    if (f.CallFlag || ContractLevelChar() > '3' || !IsMinorStrain(f.OwnFirstBid.Strain)) return false;
    if (f.OwnLastCall.Strain == f.OwnThirdBid.Strain || !MinorIsAgreed(f) || !SideJumpBid() || AdjPts >= 16) return false;
    return f.WantPass();
}

// A major agreed over a minor opening with a long minor and no jump: the
// minimum passes.
bool MinorOpenerWithMajorAgreed(const Open3MidFrame& f)
{
    return !f.CallFlag && MajorIsAgreed(f) && f.OwnFirstBid.Strain < 'h' && LongMinor(f) && OppsHaveNotCalled(f) &&
           AdjPts < 16 && NoJumpShown(f);
}

bool MinimumOverTwoNotrumpPasses(Open3MidFrame& f)
{
    if (!MinorOpenerWithMajorAgreed(f) || !IsTwoNotrump(f.OwnLastCall) || !NoShortSuit()) return false;
    return f.WantPass();
}

bool MinimumOverThreeLevelPasses(Open3MidFrame& f)
{
    if (!MinorOpenerWithMajorAgreed(f) || f.OwnLastCall.Level < '3' || f.OwnLastCall.Level > '7' || HasVoid() || HCP >= 12)
        return false;
    return f.WantPass();
}

bool AceAskAfterOneNotrumpRebid(Open3MidFrame& f)
{
    const WideChar first = f.OwnFirstBid.Strain;
    if (!f.CallFlag || !SideJumpBid() || AdjPts < 15 || !OppsHaveNotCalled(f)) return false;
    if (!IsMinorStrain(first) || first != f.OwnLastCall.Strain || f.OwnLastCall.Strain == f.OwnThirdBid.Strain) return false;
    if (!MinorIsAgreed(f) || f.OwnLastCall.Level != '3' || f.OwnSecondBid.Level != '1' || !IsOneNotrump(f.OwnThirdBid))
        return false;
    if (!AcesForSlam(f) || AceAskUnsuitable()) return false;
    return AceAsk(f);
}

bool FirstMinorOverPartnersTwoNotrump(Open3MidFrame& f)
{
    if (!AdvancedLevel() || f.CallFlag || !IsMinorStrain(f.OwnFirstBid.Strain) || !LongMinor(f)) return false;
    if (f.LongSuitLen > 6 || !ContractAt('2') || !IsTwoNotrump(f.OwnLastCall) || !MajorIsAgreed(f)) return false;
    if (SideJumpBid() || AdjPts >= 19 || LengthOfStrain(f.AgreedSuit) > 3) return false;
    f.BidKept(f.OwnFirstBid.Strain);
    return true;
}

bool PassAfterTheirTwoLevelOvercall(Open3MidFrame& f)
{
    if (f.CallFlag || !LongMinor(f) || OppOvercaller() != f.EnemyFirstBid.By || f.EnemyFirstBid.Level != '2') return false;
    if (AdjPts >= 18 || f.OwnLastCall.Level != '3' || !NoJumpShown(f) || HasVoid() || HCP >= 14) return false;
    if (f.OwnSecondBid.Level != '1' || !LhoIsPassedHand()) return false;
    return f.WantPass();
}

bool CueWithVoidAfterJump(Open3MidFrame& f)
{
    if (f.CallFlag || !OppsHaveNotCalled(f) || AdjPts < 19 || f.OwnLastCall.Level != '3' || f.JumpShiftF) return false;
    if (!SideJumpBid() || PartnerJumpShifted() || f.OwnSecondBid.Level != '1' || !HasVoid() || CountAces() < 1)
        return false;
    const WideChar cue = AceControlCueBid();
    if (cue != '0') {
        MarkSideCueBid();
        f.BidKept(cue);
        return true;
    }
    // No ace to cue: the first-bid suit when its ace is held, else the
    // agreed suit.
    if (CardOfStrain(f.OwnFirstBid.Strain, 1) == kAce) {
        MarkSideCueBid();
        f.BidKept(f.OwnFirstBid.Strain);
        return true;
    }
    f.BidKept(f.AgreedSuit);
    return true;
}

bool WeakAfterForcingNotrumpPasses(Open3MidFrame& f)
{
    if (f.CallFlag || !OppsHaveNotCalled(f) || !IsOneNotrump(f.OwnSecondBid) || HCP >= 12 || !IsConvOn("Forcing1NTF"))
        return false;
    return f.WantPass();
}

bool MajorGameOverPartnersNotrump(Open3MidFrame& f)
{
    const WideChar second = f.OwnSecondBid.Strain;
    if (f.CallFlag || f.OwnFirstBid.Strain >= 'h' || AdjPts >= 18 || f.OwnLastCall.Strain != 't') return false;
    if (!MajorIsAgreed(f) || !OppsHaveNotCalled(f) || f.OwnSecondBid.Level != '1' || second != f.AgreedSuit) return false;
    if (second == f.OwnFirstBid.Strain || HCP < 14) return false;
    f.BidAt('4', f.AgreedSuit);
    return true;
}

bool CueAceOfPartnersSuit(Open3MidFrame& f)
{
    const WideChar second = f.OwnSecondBid.Strain;
    if (f.OwnLastCall.Level != '3' || f.OwnLastCall.Strain >= 'h' || !f.CallFlag || f.OwnFirstBid.Strain >= 'h') return false;
    if (AdjPts < 18 || !MinorIsAgreed(f) || !OppsHaveNotCalled(f) || f.OwnSecondBid.Level != '1') return false;
    if (second == f.OwnFirstBid.Strain || second == f.AgreedSuit || CardOfStrain(second, 1) != kAce) return false;
    MarkSideCueBid();
    MarkSuitCueBid(second);
    f.BidKept(second);
    return true;
}

bool WeakOppositePassedHandPasses(Open3MidFrame& f)
{
    if (f.CallFlag || !OppsHaveNotCalled(f) || !IsOneNotrump(f.OwnSecondBid) || HCP >= 14) return false;
    if (!PartnerIsPassedHand() || !IsConvOn("Forcing1NTF")) return false;
    return f.WantPass();
}

bool AceCueAfterJumpShift(Open3MidFrame& f)
{
    if (f.CallFlag || !MinorIsAgreed(f) || !OppsHaveNotCalled(f) || !f.JumpShiftF || AdjPts < 26) return false;
    if (CountAces() < 3 || ContractLevelChar() >= '4') return false;
    return AceCue(f);
}

bool WeakFirstSuitAgainPasses(Open3MidFrame& f)
{
    if (f.CallFlag || !AtMostFiveInLastSuit()) return false;
    if (!((OppsHaveNotCalled(f) && AdjPts < 14) || (f.EnemyFirstBid.Strain == 't' && AdjPts < 16))) return false;
    const WideChar second = f.OwnSecondBid.Strain;
    if (f.OwnSecondBid.Level != '1' || second >= 't' || second == f.AgreedSuit || HCP >= 12 || !SideJumpBid())
        return false;
    if (f.OwnLastCall.Strain != f.OwnFirstBid.Strain || f.OwnThirdBid.Level != '2' ||
        f.OwnThirdBid.Strain == f.AgreedSuit)
        return false;
    return f.WantPass();
}

bool WeakLongSuitOppositePassedHandPasses(Open3MidFrame& f)
{
    const WideChar second = f.OwnSecondBid.Strain;
    if (f.CallFlag || !AtMostFiveInLastSuit() || !OppsHaveNotCalled(f) || AdjPts >= 18) return false;
    if (f.OwnSecondBid.Level != '1' || second >= 'h' || second == f.AgreedSuit || HCP >= 15 || !SideJumpBid()) return false;
    if (!PartnerIsPassedHand() || f.OwnLastCall.Strain == f.OwnFirstBid.Strain) return false;
    if (f.OwnThirdBid.Level != '1' || f.OwnThirdBid.Strain != f.AgreedSuit) return false;
    if (f.LongSuitLen < 5 || RankAt(f.LongSuit, 1) >= kJack) return false;
    return f.WantPass();
}

bool MinorMinimumAfterMajorResponsePasses(Open3MidFrame& f)
{
    const WideChar second = f.OwnSecondBid.Strain;
    if (f.CallFlag || !MinorIsAgreed(f) || !AtMostFiveInLastSuit() || !OppsHaveNotCalled(f) || AdjPts > 16) return false;
    if (f.OwnSecondBid.Level != '1' || !IsMajorStrain(second) || second == f.AgreedSuit || HCP >= 15 || !SideJumpBid())
        return false;
    if (f.OwnLastCall.Strain != f.OwnFirstBid.Strain || f.OwnThirdBid.Level != '2' ||
        f.OwnThirdBid.Strain == f.AgreedSuit)
        return false;
    if (f.LongSuitLen >= 6 || f.AgreedSuit != f.LongSuitLetter) return false;
    return f.WantPass();
}

bool NotrumpGameWithStoppers(Open3MidFrame& f)
{
    if (f.CallFlag || ContractLevelChar() > '3') return false;
    const bool theirNotrump = IsOneNotrump(f.EnemyFirstBid) && LhoIsPassedHand() &&
                              (PartnerHoldsContract() || (HasCall(OppSecondBidNow()) && StopsOppSuit(false)));
    if (!OppsHaveNotCalled(f) && !theirNotrump) return false;
    const WideChar second = f.OwnSecondBid.Strain;
    if (HCP < 16 || f.OwnSecondBid.Level != '1' || second < 'h' || second != f.AgreedSuit) return false;
    if (f.OwnLastCall.Strain != 't' || f.OwnThirdBid.Level != '2' || f.OwnThirdBid.Strain != f.AgreedSuit) return false;
    if (f.LongSuitLen >= 7 || f.AgreedSuit == f.LongSuitLetter || !LongMinor(f) || HasVoid()) return false;
    if (!FirstUnshownSuitStopped()) return false;
    f.BidKept('t');
    return true;
}

bool WeakSpadeRaiseOppositePassedHandPasses(Open3MidFrame& f)
{
    if (!SideJumpBid() || !ContractAt('3') || f.CallFlag || !PartnerIsPassedHand()) return false;
    if (f.OwnLastCall.Strain != 's' || f.OwnThirdBid.Strain != 's' || f.LastCallSuitLen >= 5 || HCP >= 13) return false;
    if (f.OwnThirdBid.Level != '1' || !OppsHaveNotCalled(f) || f.OwnSecondBid.Level != '1') return false;
    return f.WantPass();
}

bool MinorGameAfterJump(Open3MidFrame& f)
{
    if (!SideJumpBid() || !IsMinorStrain(f.OwnFirstBid.Strain) || f.OwnLastCall.Strain == f.OwnThirdBid.Strain) return false;
    if (!MinorIsAgreed(f) || AdjPts >= 22) return false;
    const bool oneLevelRebid = AdjPts >= 19 && f.OwnThirdBid.Level == '1';
    const bool fiveWithShortness = AtLeastFiveInLastSuit() && AdjPts >= 18 && OppsHaveNotCalled(f) && HasShortSuit();
    if (!oneLevelRebid && !fiveWithShortness) return false;
    f.BidAt('5', f.AgreedSuit);
    return true;
}

bool LastMinimumsPass(Open3MidFrame& f)
{
    const bool veryWeakResponder = !BidderOpened(f) && AdjPts < 6;
    const bool unbalancedMinimum = SideJumpBid() && IsMinorStrain(f.OwnFirstBid.Strain) && f.LastCallSuitLen < 6 &&
                                   f.OwnLastCall.Strain != f.OwnThirdBid.Strain && IsOneNotrump(f.OwnThirdBid) &&
                                   MinorIsAgreed(f) && HCP < 14 && !IsBalanced();
    if (!veryWeakResponder && !unbalancedMinimum) return false;
    return f.WantPass();
}

bool AgreedSuitAtTheCheapestLevel(Open3MidFrame& f)
{
    f.BidAt('1', f.AgreedSuit);
    return true;
}

constexpr Row kLastRules[] = {
    RebidLongGoodSuitAfterNotrump,        CompeteOverTheirTwoLevelOvercall,      PassOverTheirTwoLevelOvercall,
    RaisePartnersTwoNotrump,              AceAskAfterJumpShift,                  NotrumpWithLongMinor,
    MinorAfterJumpPasses,                 MinimumOverTwoNotrumpPasses,           MinimumOverThreeLevelPasses,
    AceAskAfterOneNotrumpRebid,           FirstMinorOverPartnersTwoNotrump,      PassAfterTheirTwoLevelOvercall,
    CueWithVoidAfterJump,                 WeakAfterForcingNotrumpPasses,         MajorGameOverPartnersNotrump,
    CueAceOfPartnersSuit,                 WeakOppositePassedHandPasses,          AceCueAfterJumpShift,
    WeakFirstSuitAgainPasses,             WeakLongSuitOppositePassedHandPasses,  MinorMinimumAfterMajorResponsePasses,
    NotrumpGameWithStoppers,              WeakSpadeRaiseOppositePassedHandPasses, MinorGameAfterJump,
    LastMinimumsPass,                     AgreedSuitAtTheCheapestLevel,
};
static_assert(std::size(kLastRules) == 26);

} // namespace

bool Open3MidThreeLevelLastRules(Open3MidFrame& f)
{
    for (const Row row : kLastRules)
        if (row(f)) return true;
    return true;
}

} // namespace kestrix::late_rounds
