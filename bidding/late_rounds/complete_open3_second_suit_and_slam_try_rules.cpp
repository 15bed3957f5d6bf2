// The completion decider's rules at the three level with the side's call
// flag up and the opponents silent (pass, a new suit, the second major or
// notrump), the second suit shown when the opponents are silent, and the
// slam tries and jumps after partner's notrump, ending in the cue bid of
// the opponents' first suit.
#include <iterator>

#include "bidding/common/hand_tests.h"
#include "bidding/common/late_round_picks.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/complete_open3_frame.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/holdings.h"

namespace kestrix::late_rounds {

namespace {

using Row = RuleOf<CompleteOpen3Frame>;

// The last call not in notrump when it is at the three level or higher.
bool NoHighNotrumpLastCall(const CompleteOpen3Frame& f)
{
    return !(f.OwnLastCall.Level >= '3' && LastStrain(f) == 't');
}

bool FirstSuitRebid(const CompleteOpen3Frame& f) { return ThirdStrain(f) == FirstStrain(f); }

// ---- The call flag up, the opponents silent, the contract at three.

bool ThreeLevelWithCallFlag(const CompleteOpen3Frame& f)
{
    return f.CallFlag && ContractAt('3') && NothingAgreed(f);
}

bool PassAfterOneNotrumpResponse(CompleteOpen3Frame& f)
{
    if (!ThreeLevelWithCallFlag(f) || !OppsBidNothing(f) || HCP >= 16 || LastStrain(f) == 't') return false;
    if (MajorFitWithLongMinor() || !IsOneNotrump(f.OwnSecondBid) || !FirstSuitRebid(f) || f.LongSuitLen >= 7) return false;
    if (f.LastCallSuitLen < 2) return false;
    return f.DoPassBid();
}

bool NewSuitAboveWithSixCardSuit(CompleteOpen3Frame& f)
{
    if (!ThreeLevelWithCallFlag(f) || f.LastCallSuitLen >= 3 || f.SecondSuitLen >= 3 || HCP >= 15 || !OppsSilent(f))
        return false;
    if (!NoHighNotrumpLastCall(f) || MajorFitWithLongMinor() || SecondStrain(f) == LastStrain(f)) return false;
    if (!FirstSuitRebid(f) || f.LongSuitLen != 6) return false;
    const WideChar suit = NewBiddableSuit();
    if (!IsSuitStrain(suit) || suit <= LastStrain(f)) return false;
    return f.BidAt('1', suit);
}

bool SecondMajorWithSixCardMinor(CompleteOpen3Frame& f)
{
    const WideChar second = SecondStrain(f);
    if (!ThreeLevelWithCallFlag(f) || !OppsBidNothing(f) || LastStrain(f) == 't' || second == 't') return false;
    if (LastStrain(f) == second || !FirstSuitRebid(f) || f.LongSuitLen != 6 || !IsMinorStrain(FirstStrain(f))) return false;
    if (!IsMinorSuit(f.LongSuit) || f.SecondSuitLen < 3 || !IsMajorStrain(second)) return false;
    if (AdjPts >= 16 && AdjPts <= 22) return f.BidAndAgree('4', second);
    f.BidKept(second);
    SetSideAgreedSuit(second);
    return true;
}

bool NotrumpWithSixCardSuit(CompleteOpen3Frame& f)
{
    if (!ThreeLevelWithCallFlag(f) || !OppsBidNothing(f) || !NoHighNotrumpLastCall(f) || MajorFitWithLongMinor())
        return false;
    if (SecondStrain(f) == LastStrain(f) || !FirstUnshownSuitStopped() || !FirstSuitRebid(f) || f.LongSuitLen != 6)
        return false;
    if (HasVoid()) return false;
    const bool majorToPlay = LongSuitScore(f.LongSuitLen) >= 10 && f.LastCallSuitLen < 4 && AdjPts >= 16 &&
                             f.SecondSuitLen < 3 && IsMajorSuit(f.LongSuit);
    if (majorToPlay) return false;
    return f.BidAt('1', 't');
}

bool FirstSuitAgainAfterReverseJump(CompleteOpen3Frame& f)
{
    if (!ReverseMade || LastStrain(f) != SecondStrain(f) || f.LastCallSuitLen >= 2 || !SideJumpBid()) return false;
    if (!ContractAt('3') || f.LongSuitLen < 6 || !NothingAgreed(f) || f.OwnSecondBid.Level != '1') return false;
    if (FirstSuitRebid(f) || SecondFiveCardSuit() != '0') return false;
    return f.BidAt('1', FirstStrain(f));
}

bool PassOfThreeNotrumpAfterJump(CompleteOpen3Frame& f)
{
    if (!CallIs(f.OwnLastCall, '3', 't') || HCP >= 20) return false;
    if (!(f.LongSuitLen < 6 || (f.LongSuitLen == 6 && IsMinorSuit(f.LongSuit)))) return false;
    if (!NothingAgreed(f) || ContractLevelChar() > '3' || !SideJumpBid() || ThirdStrain(f) != 't') return false;
    return f.DoPassBid();
}

bool PassOfFourNotrumpAfterJumpShift(CompleteOpen3Frame& f)
{
    if (!AdvancedLevel() || AdjPts >= 22 || !f.CallFlag || !OppsBidNothing(f) || !NothingAgreed(f)) return false;
    if (LastStrain(f) != 't' || FirstSuitRebid(f) || ThirdStrain(f) == 't' || !IsSuitStrain(SecondSuitChar())) return false;
    if (SecondStrain(f) != LastStrain(f) || f.OwnLastCall.Level != '4' || f.OwnSecondBid.Level != '2') return false;
    if (!SideJumpBid() || !PartnerJumpShifted()) return false;
    return f.DoPassBid();
}

bool VeryLongSuitInCompetition(CompleteOpen3Frame& f)
{
    if (ContractLevelChar() >= '6' || !f.CallFlag || CallIsBlank(f.EnemyFirstBid) || CallIsBlank(OppSecondBidNow()))
        return false;
    if (!NothingAgreed(f) || CallIs(f.OwnLastCall, '4', 't') || f.LongSuitLen < 8) return false;
    if (LongSuitScore(f.LongSuitLen) < 10) return false;
    return f.BidAt('1', f.LongSuitLetter);
}

bool RaiseOfPartnersSuitAfterOneNotrump(CompleteOpen3Frame& f)
{
    if (!f.CallFlag || ContractLevelChar() >= '4' || HCP >= 15 || !NothingAgreed(f) || !IsOneNotrump(f.OwnSecondBid))
        return false;
    if (FirstSuitRebid(f) || TotalPts >= 16 || LastStrain(f) == 't' || !NoEnemyLastSuit(f) || ForcingNotrumpOn())
        return false;
    if (f.LastCallSuitLen < 3) return false;
    return f.BidAndAgree('1', LastStrain(f));
}

constexpr Row kThreeLevel[] = {
    PassAfterOneNotrumpResponse, NewSuitAboveWithSixCardSuit,  SecondMajorWithSixCardMinor,
    NotrumpWithSixCardSuit,      FirstSuitAgainAfterReverseJump, PassOfThreeNotrumpAfterJump,
    PassOfFourNotrumpAfterJumpShift, VeryLongSuitInCompetition, RaiseOfPartnersSuitAfterOneNotrump,
};
static_assert(std::size(kThreeLevel) == 9);

// ---- Second suits when the opponents are silent.

// The opponents silent, nothing agreed, the last call not 4NT, a long suit
// or two equal ones, no major fit with a long minor, a second suit held.
bool SecondSuitQuietly(const CompleteOpen3Frame& f)
{
    return OppsSilent(f) && NothingAgreed(f) && !CallIs(f.OwnLastCall, '4', 't') &&
           (f.LongSuitLen >= 6 || IsSuitStrain(TopOfEqualLongSuits())) && !MajorFitWithLongMinor() &&
           IsSuitStrain(SecondSuitChar());
}

bool LongMinorWithMinorSecondSuit(CompleteOpen3Frame& f)
{
    if (!f.CallFlag || ContractLevelChar() >= '4' || LastStrain(f) == 't' || LastStrain(f) == SecondStrain(f))
        return false;
    if (!SecondSuitQuietly(f) || !IsMinorStrain(SecondSuitChar()) || IsSixFour()) return false;
    if (f.LongSuitLen < 7 || !IsMinorSuit(f.LongSuit) || LongSuitScore(f.LongSuitLen) < 11) return false;
    return f.BidKept(f.LongSuitLetter);
}

bool PassAsIntervenerOppositePassedHand(CompleteOpen3Frame& f)
{
    if (!SecondSuitQuietly(f) || IsSixFour() || IsGameReached() || !BidderIsIntervener() || !PartnerIsPassedHand())
        return false;
    if (HCP >= 16 || f.LastCallSuitLen != 0 || LastStrain(f) != SecondStrain(f)) return false;
    return f.DoPassBid();
}

// The call flag up, the opponents silent, nothing agreed, partner's last
// call a new suit, and the second bid not in notrump.
bool PartnerNewSuitWithCallFlag(const CompleteOpen3Frame& f)
{
    return f.CallFlag && OppsSilent(f) && NothingAgreed(f) && ContractAt('3') && !MajorFitWithLongMinor() &&
           LastStrain(f) != 't' && LastStrain(f) != SecondStrain(f) && SecondStrain(f) != 't';
}

bool NotrumpWithLongMinorAfterJump(CompleteOpen3Frame& f)
{
    if (!PartnerNewSuitWithCallFlag(f) || f.OwnThirdBid.Level != '3' || f.LongSuitLen >= 8) return false;
    if (!IsSuitStrain(SecondSuitChar()) || !IsMinorSuit(f.LongSuit) || !FirstUnshownSuitStopped() || !SideJumpBid())
        return false;
    return f.BidKept('t');
}

bool NotrumpOppositePassedJumpShifter(CompleteOpen3Frame& f)
{
    if (!PartnerNewSuitWithCallFlag(f) || !PartnerJumpShifted() || f.OwnThirdBid.Level != '2' || f.LongSuitLen != 0)
        return false;
    const WideChar side = SecondSuitChar();
    if (!IsMinorStrain(side) || side == FirstStrain(f) || !IsMinorStrain(FirstStrain(f))) return false;
    if (!BidderIsIntervener() && (HCP < 13 || HasVoid())) return false;
    if (!PartnerIsPassedHand() || HCP >= 16 || f.LastCallSuitLen >= 3) return false;
    return f.BidKept('t');
}

bool SecondSuitShown(CompleteOpen3Frame& f)
{
    if (!f.CallFlag || !SecondSuitQuietly(f) || IsSixFour()) return false;
    const WideChar side = SecondSuitChar();
    const WideChar last = LastStrain(f);
    if (f.LongSuitLen <= 7 && IsMinorSuit(f.LongSuit) && last != 't' && last != SecondStrain(f) && !HasVoid() &&
        !IsMajorStrain(side))
        return false;
    if (CallIs(CurrentContract(), '3', 't') && side == 'c') return false;
    if (ContractAt('2') && IsMajorStrain(ContractStrain()) && PartnerHoldsContract() && IsMinorStrain(side) &&
        f.LastCallSuitLen >= 5)
        return false;
    if (ContractAt('3') && IsMajorStrain(ContractStrain()) && IsMinorStrain(FirstStrain(f)) && last != SecondStrain(f) &&
        PartnerJumpShifted() && !IsMajorStrain(side))
        return false;
    f.BidAt('1', side);
    if (side == last) SetSideAgreedSuit(side);
    return true;
}

constexpr Row kSecondSuits[] = {
    LongMinorWithMinorSecondSuit, PassAsIntervenerOppositePassedHand, NotrumpWithLongMinorAfterJump,
    NotrumpOppositePassedJumpShifter, SecondSuitShown,
};
static_assert(std::size(kSecondSuits) == 5);

// ---- Slam tries and jumps after partner's notrump.

// Partner's notrump away from the second suit, the third bid a new suit,
// nothing agreed, below game.
bool NewSuitsThenPartnersNotrump(const CompleteOpen3Frame& f)
{
    return LastStrain(f) == 't' && NothingAgreed(f) && ContractLevelChar() <= '3' && ThirdBidNewStrain(f);
}

bool GerberWithTwentyAndStoppers(CompleteOpen3Frame& f)
{
    if (!NewSuitsThenPartnersNotrump(f) || f.LongSuitLen >= 6 || !f.TwoOverOneF || HCP < 20 || HasSingleton())
        return false;
    if (f.StoppedSuits < 3 || AceAskUnsuitable()) return false;
    const bool jump = ContractAt('2');
    SwitchSideToGerber();
    if (jump) MarkJumpShift('c');
    return f.BidAt('4', 'c');
}

bool JumpInSixFourOverOneNotrump(CompleteOpen3Frame& f)
{
    if (!IsOneNotrump(f.OwnLastCall) || HCP < 16 || f.LongSuitLen < 6 || !NothingAgreed(f) || !ContractAt('1')) return false;
    if (f.StoppedSuits < 3 || PartnerIsPassedHand() || LastStrain(f) == SecondStrain(f) || !ThirdBidNewStrain(f))
        return false;
    if (TotalPts >= 20 || !HasSingleton() || !IsSixFour()) return false;
    MarkJumpShift(f.LongSuitLetter);
    return f.BidAt('3', f.LongSuitLetter);
}

bool NotrumpWithNineteenAndStoppers(CompleteOpen3Frame& f)
{
    if (!NewSuitsThenPartnersNotrump(f) || f.LongSuitLen > 6 || f.StoppedSuits < 3) return false;
    const WideChar level = f.OwnLastCall.Level;
    if (!(level == '2' || (level == '1' && FirstUnshownSuitStopped()))) return false;
    if (PartnerIsPassedHand() || LastStrain(f) == SecondStrain(f) || TotalPts < 19) return false;
    return f.BidAt(level == '1' ? '3' : '1', 't');
}

bool GerberOverThreeNotrumpWithLongSuit(CompleteOpen3Frame& f)
{
    if (!CallIs(f.OwnLastCall, '3', 't') || f.LongSuitLen < 6 || RankAt(f.LongSuit, 1) < kJack) return false;
    if (f.OwnThirdBid.Level != '1' || !NothingAgreed(f) || !ContractAt('3') || f.StoppedSuits < 3) return false;
    if (!FirstUnshownSuitStopped() || PartnerIsPassedHand() || LastStrain(f) == SecondStrain(f) || !ThirdBidNewStrain(f))
        return false;
    const i32 aces = CountAces();
    if (AdjPts < 17 || !VoidOrSmallSingleton() || !(aces >= 3 || (aces >= 2 && HasVoid()))) return false;
    SwitchSideToGerber();
    return f.BidKept('c');
}

bool ThirdSuitWithTwentyTwo(CompleteOpen3Frame& f)
{
    if (ContractLevelChar() > '3' || !NothingAgreed(f) || LastStrain(f) == SecondStrain(f) || !ThirdBidNewStrain(f))
        return false;
    if (AdjPts < 22 || PartnerIsPassedHand() || LhoIsPassedHand() || !StopsOppSuit(true)) return false;
    if (!IsSuitStrain(TwoSuiterLongSuit())) return false;
    if (PartnerHoldsContract() && ContractLevelChar() <= '2') {
        MarkSideJumpBid();
        return f.BidAt('4', ThirdStrain(f));
    }
    return f.BidAt('1', ThirdStrain(f));
}

bool CueBidOfTheirFirstSuit(CompleteOpen3Frame& f)
{
    if (ContractLevelChar() > '3' || f.LastCallSuitLen >= 4 || !NothingAgreed(f) || PartnerIsPassedHand()) return false;
    if (LastStrain(f) == SecondStrain(f) || !FirstSuitRebid(f) || TotalPts < 19 || f.LongSuitLen > 6) return false;
    if (!NamesABidStrain(f.EnemyFirstBid.Strain)) return false;
    const bool minorToPlayInNotrump = CallIs(f.OwnLastCall, '3', 't') && f.LongSuitLen < 7 && IsMinorSuit(f.LongSuit) &&
                                      HCP < 18 && NoShortSuit();
    if (minorToPlayInNotrump) return false;
    ConsultManualIfOn();
    f.BidAt('1', f.EnemyFirstBid.Strain);
    // The side's marks follow the call.
    SetSideCallFlag();
    SetSideFlag(true);
    return true;
}

constexpr Row kSlamTries[] = {
    GerberWithTwentyAndStoppers,        JumpInSixFourOverOneNotrump, NotrumpWithNineteenAndStoppers,
    GerberOverThreeNotrumpWithLongSuit, ThirdSuitWithTwentyTwo,      CueBidOfTheirFirstSuit,
};
static_assert(std::size(kSlamTries) == 6);

} // namespace

bool CompleteOpen3SecondSuitAndSlamTryRules(CompleteOpen3Frame& f)
{
    for (const Row row : kThreeLevel)
        if (row(f)) return true;
    for (const Row row : kSecondSuits)
        if (row(f)) return true;
    for (const Row row : kSlamTries)
        if (row(f)) return true;
    return false;
}

} // namespace kestrix::late_rounds
