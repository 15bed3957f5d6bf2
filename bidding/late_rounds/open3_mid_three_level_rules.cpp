// The middle decider with the side's last call at the three level and the
// contract below game, first half: passes below game, notrump or the agreed
// suit at game, ace cues and ace asks, mostly with a minor agreed; the
// opener's second suit at the two level after a jump always decides.
#include <iterator>

#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/open3_mid_frame.h"
#include "bidding/late_rounds/open3_mid_steps.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/holdings.h"

namespace kestrix::late_rounds {

namespace {

using Row = RuleOf<Open3MidFrame>;

bool ContractInAgreedAtThree(const Open3MidFrame& f) { return ContractAt('3') && ContractStrain() == f.AgreedSuit; }
bool NoJumpShown(const Open3MidFrame& f) { return !f.JumpShiftF && !SideJumpBid() && !PartnerJumpShifted(); }
bool AcesWithTrumpKing(const Open3MidFrame& f)
{
    const i32 aces = CountAces();
    return aces >= 2 || (aces == 1 && f.AgreedSuit != 'c' && HasTrumpKing());
}

bool PassAfterTwoNotrumpRebid(Open3MidFrame& f)
{
    if (f.CallFlag || ContractLevelChar() < '3' || !IsTwoNotrump(f.OwnThirdBid) || PartnerHoldsContract()) return false;
    if (OppAgreedSuit() == 'b' || !MinorIsAgreed(f) || f.AgreedSuit == f.OwnSecondBid.Strain || AdjPts >= 19) return false;
    if (f.OwnSecondBid.Level != '1' || f.AgreedSuit != f.OwnLastCall.Strain || SideJumpBid()) return false;
    return f.WantPass();
}

bool NotrumpGameWithTheirSuitStopped(Open3MidFrame& f)
{
    if (f.CallFlag || ContractLevelChar() > '3' || CallIs(CurrentContract(), '3', 't')) return false;
    if (StrainIsBlank(f.EnemyFirstBid) || !StopsOppSuit(true) || f.OwnFirstBid.Strain == f.OwnThirdBid.Strain) return false;
    if (!MinorIsAgreed(f) || f.AgreedSuit == f.OwnSecondBid.Strain || f.AgreedSuit != f.OwnLastCall.Strain) return false;
    if (AdjPts >= 19 || SideJumpBid()) return false;
    f.BidAt('3', 't');
    return true;
}

bool MinimumRebidOwnSuitPasses(Open3MidFrame& f)
{
    if (f.OwnFirstBid.Strain != f.OwnThirdBid.Strain || f.OwnSecondBid.Level != '1') return false;
    if (f.OwnSecondBid.Strain == f.AgreedSuit || AdjPts > 14) return false;
    return f.WantPass();
}

constexpr Row kOpening[] = {PassAfterTwoNotrumpRebid, NotrumpGameWithTheirSuitStopped, MinimumRebidOwnSuitPasses};

// ---- The opener's second suit at the two level after a jump.

bool SecondSuitAfterJump(const Open3MidFrame& f)
{
    const WideChar first = f.OwnFirstBid.Strain;
    const WideChar third = f.OwnThirdBid.Strain;
    if (third == first || f.OwnThirdBid.Level != '2' || f.AgreedSuit != first) return false;
    if (f.OwnSecondBid.Level != '1' || f.OwnSecondBid.Strain == f.AgreedSuit || AdjPts < 19 || !SideJumpBid())
        return false;
    return !MinorIsAgreed(f) || (first > third && f.OwnLastCall.Level == '3');
}

bool AgreedSuitWithFewAces(Open3MidFrame& f)
{
    if (AdjPts > 20 || f.OwnThirdBid.Strain >= f.OwnFirstBid.Strain || f.OwnLastCall.Level != '3') return false;
    if (SideCueBid() || CountAces() >= 2) return false;
    f.BidKept(f.AgreedSuit);
    return true;
}

bool CueWithTopTrumpHonour(Open3MidFrame& f)
{
    if (CardOfStrain(f.AgreedSuit, 1) < kKing) return false;
    if (!(AdjPts >= 22 || (CountAces() >= 1 && HasSingleton() && HCP >= 18) || HasVoid())) return false;
    const WideChar cue = AceControlCueBid();
    if (cue == '0' || !(cue < f.AgreedSuit || HasVoid())) return false;
    MarkSideCueBid();
    f.BidKept(cue);
    return true;
}

bool AceAskWithEighteen(Open3MidFrame& f)
{
    if (!(AdjPts >= 22 || HasSingletonNotHonour()) || HCP < 18 || AceAskUnsuitable()) return false;
    return AceAsk(f);
}

bool NotrumpAfterOneNotrumpResponse(Open3MidFrame& f)
{
    if (!ContractInAgreedAtThree(f) || !NoFourCardMajor() || !MinorIsAgreed(f)) return false;
    if (f.OwnFirstBid.Strain <= f.OwnThirdBid.Strain || f.OwnLastCall.Level != '3' || !IsOneNotrump(f.OwnSecondBid))
        return false;
    if (HCP < 16 || HasVoid() || !(HCP >= 18 || !HasSingletonKQJ())) return false;
    if (!OppFirstBidByLHO() || StrainIsBlank(f.EnemyFirstBid) || f.EnemyFirstBid.Strain == f.OwnFirstBid.Strain)
        return false;
    f.BidAt('1', 't');
    return true;
}

bool AceAskWithDiamondsAgreed(Open3MidFrame& f)
{
    if (!ContractInAgreedAtThree(f) || !NoFourCardMajor() || f.AgreedSuit != 'd') return false;
    if (f.OwnFirstBid.Strain <= f.OwnThirdBid.Strain || AdjPts < 19 || !HasSingletonNotHonour()) return false;
    if (!OppsHaveNotCalled(f) || CountAces() < 2 || PartnerIsPassedHand() || !SideJumpBid() || AceAskUnsuitable())
        return false;
    return AceAsk(f);
}

// The three-level raise of the first suit after a lower second suit at the
// two level, opposite a one-level suit response, with a small singleton.
bool LowerSecondSuitShape(const Open3MidFrame& f)
{
    return ContractInAgreedAtThree(f) && f.OwnThirdBid.Level == '2' && f.OwnThirdBid.Strain < f.OwnFirstBid.Strain &&
           HasSingletonNotHonour() && OppsHaveNotCalled(f) && SideJumpBid() && f.OwnSecondBid.Level == '1' &&
           f.OwnSecondBid.Strain != 't';
}

bool AceAskWithTwenty(Open3MidFrame& f)
{
    if (!LowerSecondSuitShape(f) || AdjPts < 20 || CountAces() < 2 || AceAskUnsuitable()) return false;
    return AceAsk(f);
}

bool AcolMinimumPasses(Open3MidFrame& f)
{
    if (!LowerSecondSuitShape(f) || AdjPts >= 20 || CountAces() >= 3 || !MinorIsAgreed(f) || !IsConvOn("ACOLF"))
        return false;
    return f.WantPass();
}

bool AgreedSuitByDefault(Open3MidFrame& f)
{
    f.BidAt('1', f.AgreedSuit);
    return true;
}

constexpr Row kSecondSuitAfterJump[] = {AgreedSuitWithFewAces,      CueWithTopTrumpHonour,    AceAskWithEighteen,
                                        NotrumpAfterOneNotrumpResponse, AceAskWithDiamondsAgreed, AceAskWithTwenty,
                                        AcolMinimumPasses,          AgreedSuitByDefault};
static_assert(std::size(kSecondSuitAfterJump) == 8);

// ---- After the sub-group.

bool CueAfterTwoOverOne(Open3MidFrame& f)
{
    if (f.OwnFirstBid.Strain == f.OwnThirdBid.Strain || f.AgreedSuit == f.OwnSecondBid.Strain || !f.TwoOverOneF) return false;
    if (AdjPts < 15 || ContractLevelChar() > '3' || !HasShortSuit() || CountAces() < 1) return false;
    const WideChar cue = AceControlCueBid();
    if (cue == '0' || cue == f.OwnFirstBid.Strain) return false;
    MarkSideCueBid();
    f.BidKept(cue);
    return true;
}

bool AskOrGameAfterForcingNotrump(Open3MidFrame& f)
{
    if (!IsConvOn("Forcing1NTF") || f.OwnFirstBid.Strain == f.OwnThirdBid.Strain) return false;
    if (f.AgreedSuit == f.OwnSecondBid.Strain || f.AgreedSuit != f.OwnLastCall.Strain || !f.TwoOverOneF) return false;
    if (ContractLevelChar() > '3') return false;
    const i32 aces = CountAces();
    const bool values = AdjPts >= 19 || (AdjPts >= 16 && HasSingleton());
    if (values && !AceAskUnsuitable() && (aces == 3 || (aces == 2 && f.AgreedSuit != 'c'))) {
        StartAceAsk(f.Decided, f.BidStrain);
        f.BidAt('4', f.BidStrain);
        return true;
    }
    // Game: five with diamonds, four for any other agreed suit (clubs too).
    f.BidAt(f.AgreedSuit == 'd' ? '5' : '4', f.AgreedSuit);
    return true;
}

bool MinorRebidTwice(Open3MidFrame& f)
{
    if (!MinorIsAgreed(f) || AdjPts < 17 || ContractLevelChar() >= '4') return false;
    if (f.AgreedSuit != f.OwnFirstBid.Strain || f.AgreedSuit != f.OwnThirdBid.Strain || f.AgreedSuit != f.OwnLastCall.Strain)
        return false;
    const i32 aces = CountAces();
    const bool slamShape = HasShortSuit() && (aces >= 3 || (aces == 2 && f.LongSuitLen >= 8 && f.LongSuitLetter != 'c' &&
                                                            LongSuitGood(f, 8) && !HasSingletonKQJ()));
    if (slamShape) return AceAskOrCue(f);
    const WideChar second = f.OwnSecondBid.Strain;
    if (f.LongSuitLen <= 6 && AdjPts == 17 && IsMajorStrain(second) && f.SecondSuitLen >= 3) {
        SetSideAgreedSuit(second);
        f.BidKept(second);
        return true;
    }
    // Their second bid repeats their first suit: a pass without a firm
    // stopper there. Opponents who have not bid twice have no such bid.
    const TCallRec theirSecond = OppSecondBidNow();
    if (AdjPts <= 18 && HasCall(theirSecond) && theirSecond.Strain == f.EnemyFirstBid.Strain && !HasFirmStopper(true) &&
        ContractLevelChar() >= '3')
        return f.WantPass();
    if (AdjPts >= 18 || HasVoid() || HasSingletonNotHonour() || (HasSingletonKQJ() && AdjPts >= 20)) {
        MarkSideJumpBid();
        f.BidAt('5', f.AgreedSuit);
        return true;
    }
    f.BidKept(f.AgreedSuit);
    return true;
}

bool MinorRaiseWithoutJumps(Open3MidFrame& f)
{
    if (!MinorIsAgreed(f) || f.OwnLastCall.Level != '3' || HCP < 12 || !IsBetween(AdjPts, 16, 18)) return false;
    if (f.AgreedSuit != f.OwnFirstBid.Strain || f.AgreedSuit != f.OwnThirdBid.Strain || f.AgreedSuit == f.OwnSecondBid.Strain)
        return false;
    if (!NoJumpShown(f)) return false;
    f.BidKept(f.AgreedSuit);
    return true;
}

bool BackToAgreedOverPartnersNewSuit(Open3MidFrame& f)
{
    if (!f.CallFlag || f.OwnLastCall.Level != '3' || !PartnerHoldsContract() || ContractStrain() == f.AgreedSuit) return false;
    if (AdjPts >= 15 || !NoJumpShown(f) || f.OwnLastCall.Strain == f.EnemyFirstBid.Strain) return false;
    f.BidKept(f.AgreedSuit);
    return true;
}

bool AceCueWithLongMinor(Open3MidFrame& f)
{
    if (!MinorIsAgreed(f) || AdjPts < 16 || !NoJumpShown(f) || f.CallFlag) return false;
    if (f.AgreedSuit != f.LongSuitLetter || f.LongSuitLen < 6 || f.AgreedSuit == f.OwnSecondBid.Strain) return false;
    if (LongSuitScore(f.LongSuitLen) < 11 || !OppsHaveNotCalled(f) || CountAces() < 2) return false;
    return AceCue(f);
}

bool MinimumWithoutJumpsPasses(Open3MidFrame& f)
{
    const bool weak = MinorIsAgreed(f) ? AdjPts < 18 : (MajorIsAgreed(f) && (TotalPts < 12 || AdjPts < 15));
    if (!weak || !NoJumpShown(f) || f.CallFlag) return false;
    if (f.OwnLastCall.Strain == f.EnemyFirstBid.Strain && PartnerHoldsContract()) return false;
    return f.WantPass();
}

bool WeakAfterJumpInNewSuit(Open3MidFrame& f)
{
    if (Prefs.Basic || !SideJumpBid() || f.AgreedSuit != f.OwnLastCall.Strain || f.AgreedSuit == f.OwnFirstBid.Strain)
        return false;
    if (f.OwnLastCall.Strain != f.OwnThirdBid.Strain || AdjPts >= 15) return false;
    return f.WantPass();
}

bool HonourSingletonMinimumPasses(Open3MidFrame& f)
{
    const WideChar agreed = f.AgreedSuit;
    if (SideJumpBid() || agreed != f.OwnLastCall.Strain || agreed != f.OwnFirstBid.Strain) return false;
    if (agreed != f.OwnThirdBid.Strain || AdjPts > 15 || !HasSingletonKQJ()) return false;
    return f.WantPass();
}

bool SlamTryWithThreeAces(Open3MidFrame& f)
{
    if (ContractLevelChar() > '4' || !SideJumpBid() || f.AgreedSuit != f.OwnLastCall.Strain) return false;
    if (f.AgreedSuit != f.OwnFirstBid.Strain || f.OwnLastCall.Strain == f.OwnThirdBid.Strain) return false;
    if (AdjPts < 19 || CountAces() < 3) return false;
    return AceAskOrCue(f);
}

bool NotrumpWithUnshownSuitStopped(Open3MidFrame& f)
{
    if (ContractLevelChar() > '3' || !BidderOpened(f) || f.AgreedSuit != f.OwnLastCall.Strain) return false;
    if (f.AgreedSuit == f.OwnSecondBid.Strain || f.OwnSecondBid.Strain == f.OwnFirstBid.Strain) return false;
    if (!IsMinorStrain(f.OwnFirstBid.Strain) || AdjPts < 19 || f.OwnLastCall.Strain != f.OwnThirdBid.Strain) return false;
    if (f.LastCallSuitLen > 3 || !FirstUnshownSuitStopped()) return false;
    f.BidKept('t');
    return true;
}

bool AceAskAfterLowerSecondSuit(Open3MidFrame& f)
{
    const WideChar first = f.OwnFirstBid.Strain;
    if (!SideJumpBid() || AdjPts < 19 || !IsMinorStrain(first) || first != f.OwnLastCall.Strain) return false;
    if (f.OwnLastCall.Strain == f.OwnThirdBid.Strain || !MinorIsAgreed(f) || f.OwnLastCall.Level != '3') return false;
    if (f.OwnSecondBid.Level != '1' || f.OwnThirdBid.Level != '2' || f.OwnThirdBid.Strain >= first) return false;
    if (!AcesWithTrumpKing(f) || AceAskUnsuitable()) return false;
    return AceAsk(f);
}

constexpr Row kAfterSubGroup[] = {
    CueAfterTwoOverOne,          AskOrGameAfterForcingNotrump,  MinorRebidTwice,
    MinorRaiseWithoutJumps,      BackToAgreedOverPartnersNewSuit, AceCueWithLongMinor,
    MinimumWithoutJumpsPasses,   WeakAfterJumpInNewSuit,        HonourSingletonMinimumPasses,
    SlamTryWithThreeAces,        NotrumpWithUnshownSuitStopped, AceAskAfterLowerSecondSuit,
};
static_assert(std::size(kAfterSubGroup) == 12);

} // namespace

bool Open3MidThreeLevelRules(Open3MidFrame& f)
{
    for (const Row row : kOpening)
        if (row(f)) return true;
    if (SecondSuitAfterJump(f)) {
        for (const Row row : kSecondSuitAfterJump)
            if (row(f)) return true;
    }
    for (const Row row : kAfterSubGroup)
        if (row(f)) return true;
    return Open3MidThreeLevelLastRules(f);
}

} // namespace kestrix::late_rounds
