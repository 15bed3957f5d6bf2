// The completion decider's rules after a two-over-one jump, a fit found
// with partner, and long suits or jumps: the ace ask or the best strain
// after the jump, raises and passes of a fit, the long suit again and the
// jumps that show the strong reverse or the jump shift.
#include <iterator>

#include "bidding/common/hand_tests.h"
#include "bidding/common/late_round_picks.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/complete_open3_frame.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/holdings.h"
#include "core/play_state.h"

namespace kestrix::late_rounds {

namespace {

using Row = RuleOf<CompleteOpen3Frame>;


// ---- Two-over-one auctions with a jump: once entered, the group calls.

bool TwoOverOneJumpAuction(const CompleteOpen3Frame& f)
{
    return f.CallFlag && NothingAgreed(f) && f.TwoOverOneF && SideJumpBid() && !IsGameReached();
}

// Diamonds opened and rebid, partner's last call away from the second suit.
bool DiamondsRebidPartnerElsewhere(const CompleteOpen3Frame& f)
{
    return FirstStrain(f) == 'd' && ThirdStrain(f) == 'd' && LastStrain(f) != SecondStrain(f);
}

// The long diamonds run by themselves: eight of them, or six headed by
// the ten or better third card with eighteen and the shortness asked.
bool LongDiamondsPlayAlone(const CompleteOpen3Frame& f, bool shortness)
{
    if (RankAt(kClubs, 2) != kKing) return false;
    return f.LongSuitLen >= 8 || (f.LongSuitLen >= 6 && RankAt(f.LongSuit, 3) >= kTen && HCP >= 18 && shortness);
}

bool TwoOverOneJumpCall(CompleteOpen3Frame& f)
{
    const WideChar last = LastStrain(f);
    Auction.NewLevel = '1';
    if (DiamondsRebidPartnerElsewhere(f) && LongDiamondsPlayAlone(f, HasSingleton())) return f.AceAsk();
    if (DiamondsRebidPartnerElsewhere(f) && f.LongSuitLen <= 6 && !HasVoid()) return f.BidKept('t');
    if (DiamondsRebidPartnerElsewhere(f) && LongDiamondsPlayAlone(f, HasShortSuit())) return f.BidKept(f.LongSuitLetter);
    const i32 aces = CountAces();
    if (f.LastCallSuitLen >= 2 && AdjPts >= 20 &&
        (aces >= 3 || (aces >= 2 && (last > 'c' || LastSuitCard(f, 1) == kKing))) && !AceAskUnsuitable()) {
        SetSideAgreedSuit(last);
        return f.AceAsk();
    }
    if (f.LastCallSuitLen >= 2 || (f.LastCallSuitLen == 1 && LastSuitCard(f, 1) >= kJack)) {
        f.BidKept(last);
        SetSideAgreedSuit(last);
        return true;
    }
    if (SecondStrain(f) == last && ThirdBidNewStrain(f) && IsSuitStrain(TopOfEqualLongSuits())) return f.BidKept(ThirdStrain(f));
    const bool longSuitPlaysAlone = f.LongSuitLen >= 7 && LongSuitScore(f.LongSuitLen) >= 10;
    if (f.SecondSuitLen >= 3 && last != SecondStrain(f) && last != 't' && RankAt(LetterToSuit(SecondStrain(f)), 2) >= kJack &&
        f.LastCallSuitLen < 2 && !longSuitPlaysAlone) {
        f.BidKept(SecondStrain(f));
        SetSideAgreedSuit(SecondStrain(f));
        return true;
    }
    if (IsMinorStrain(last) && last == SecondStrain(f) && f.LastCallSuitLen <= 1 && ThirdBidNewStrain(f) && ContractAt('4') &&
        NoEnemyLastSuit(f) && IsFiveFour())
        return f.BidKept(ThirdStrain(f));
    if (IsSuit(f.LongSuit)) return f.BidKept(f.LongSuitLetter);
    return f.DoPassBid();
}

// ---- Minor raises, game and pass decisions after a fit.

bool MajorGameTryOverInvertedMinor(CompleteOpen3Frame& f)
{
    const WideChar agreed = f.AgreedSuit;
    if (FirstStrain(f) != SecondStrain(f) || f.OwnSecondBid.Level != '2' || !IsMinorStrain(FirstStrain(f))) return false;
    if (!IsConvOn("VelInvMinorR") || !IsMajorStrain(agreed) || agreed != LastStrain(f) || f.OwnLastCall.Level != '3')
        return false;
    if (AdjPts < 16) return false;
    return f.BidKept(LastStrain(f));
}

bool PassWithSuitMarkedOrMajorAgreed(CompleteOpen3Frame& f)
{
    if (!AdvancedLevel()) return false;
    const bool majorAgreedAfterRaise = SecondStrain(f) == FirstStrain(f) && IsMajorStrain(f.AgreedSuit) && SecondStrain(f) != ThirdStrain(f) &&
                                       f.OwnLastCall.Level == '3';
    if (DevSuit == 0 && !majorAgreedAfterRaise) return false;
    return f.DoPassBid();
}

bool SecondSuitOverReverseNotrump(CompleteOpen3Frame& f)
{
    const WideChar second = SecondStrain(f);
    if (!ReverseMade || !NothingAgreed(f) || ContractLevelChar() > '3' || !IsTwoNotrump(f.OwnLastCall)) return false;
    if (TotalPts < 15 || f.LongSuitLen >= 6) return false;
    const bool support = (second >= 'h' && f.SecondSuitLen >= 3) || (IsMinorStrain(second) && f.SecondSuitLen >= 4);
    if (!support) return false;
    return f.BidAndAgree('1', second);
}

bool NewSuitOverTwoOverOneNotrump(CompleteOpen3Frame& f)
{
    if (!f.TwoOverOneF || !NothingAgreed(f) || !IsTwoNotrump(f.OwnLastCall) || TotalPts < 16 || IsGameReached())
        return false;
    if (!IsSuitStrain(TopOfEqualLongSuits()) && !IsSuitStrain(TwoSuiterLongSuit())) return false;
    if (!IsSuitStrain(NewBiddableSuit())) return false;
    return f.BidAt('1', NewBiddableSuit());
}

bool NotrumpWithSingletonAce(CompleteOpen3Frame& f)
{
    if (!AdvancedLevel() || f.TwoOverOneF || !NothingAgreed(f) || !IsTwoNotrump(f.OwnLastCall)) return false;
    if (!IsSuitStrain(FourthSuitStrain(f.JumpShiftF)) || TotalPts < 15 || f.LongSuitLen >= 6) return false;
    if (!HasSingleton() || RankAt(LetterToSuit(SuitOfLength(1)), 1) != kAce) return false;
    const bool extra = IsMajorStrain(FirstStrain(f)) || ThirdStrain(f) == FirstStrain(f) || ThirdStrain(f) >= 'h' || HCP >= 15 || HasVoid();
    if (!extra) return false;
    return f.BidAt('1', 't');
}

bool MajorGameOverThreeNotrump(CompleteOpen3Frame& f)
{
    if (!IsMajorStrain(f.AgreedSuit) || TotalPts < 19 || !CallIs(f.OwnLastCall, '3', 't') || ContractLevelChar() >= '4')
        return false;
    return f.BidAt('4', f.AgreedSuit);
}

// The minor agreed from the first bid on, raised by partner over the
// opponents' take-out double.
bool MinorRaisedOverTakeout(const CompleteOpen3Frame& f)
{
    const WideChar agreed = f.AgreedSuit;
    return !SideJumpBid() && agreed == LastStrain(f) && !IsGameReached() && OppMadeTakeoutDbl() && IsSuitStrain(agreed) &&
           agreed != ThirdStrain(f) && agreed == SecondStrain(f) && agreed == FirstStrain(f);
}

bool PassOfMinorRaiseAfterTheirDouble(CompleteOpen3Frame& f)
{
    if (!MinorRaisedOverTakeout(f) || !PartnerHoldsContract() || !IsMinorStrain(f.AgreedSuit)) return false;
    const WideChar theirs = f.EnemyLastSuit;
    if (!(theirs == 'h' || theirs == 's' || theirs == 't') || OppSecondBidNow().By != 'D' || AdjPts >= 9) return false;
    return f.DoPassBid();
}

bool FourOfTheMinorOverTakeout(CompleteOpen3Frame& f)
{
    if (!MinorRaisedOverTakeout(f) || TotalPts >= 19) return false;
    return f.BidAt('4', f.AgreedSuit);
}

// ---- Long-suit and jump rebids.

// Partner's last call a new suit above the one-level second bid.
bool PartnerBidHigherNewSuit(const CompleteOpen3Frame& f)
{
    return LastStrain(f) != SecondStrain(f) && LastStrain(f) > SecondStrain(f) && f.OwnSecondBid.Level == '1';
}

bool LongSuitOverPartnersJump(CompleteOpen3Frame& f)
{
    if (!SideJumpBid() || !NothingAgreed(f) || f.LongSuitLen <= 6 || f.OwnFirstBid.By == f.OwnThirdBid.By) return false;
    if (f.LastCallSuitLen >= 3 || !PartnerBidHigherNewSuit(f) || ContractLevelChar() > '4') return false;
    if (OppsBidNothing(f) || OppMadeTakeoutDbl() || TotalPts >= 26) return false;
    const bool minorGame = RankAt(f.LongSuit, 3) == kQueen && IsMinorSuit(f.LongSuit) && AdjPts >= 22;
    return f.BidAt(minorGame ? '5' : '1', f.LongSuitLetter);
}

bool ThreeNotrumpWithTheirSuitStopped(CompleteOpen3Frame& f)
{
    if (!SideJumpBid() || !PartnerBidHigherNewSuit(f)) return false;
    const bool low = ContractLevelChar() < '3' || (ContractAt('3') && IsSuitStrain(ContractStrain()));
    if (!low || OppsBidNothing(f) || !StopsOppSuit(true) || OppMadeTakeoutDbl() || TotalPts >= 26) return false;
    if (!IsMinorStrain(FirstStrain(f))) return false;
    return f.BidAt('3', 't');
}

bool PassOfGameAfterNegativeDouble(CompleteOpen3Frame& f)
{
    if (!AdvancedLevel() || ReverseMade || NegDoubler != PartnerLetter() || !IsGameReached()) return false;
    if (OppSecondBidNow().Level >= '3' || AdjPts >= 22 || LastStrain(f) < 'h') return false;
    return f.DoPassBid();
}

bool LongSuitWithVoidOverPartnersMajor(CompleteOpen3Frame& f)
{
    const WideChar last = LastStrain(f);
    if (ReverseMade || ContractLevelChar() > '4' || SecondStrain(f) == last || SecondStrain(f) == 't' || last == 't') return false;
    if (AdjPts < 19 || AdjPts > 21 || !IsMajorStrain(last) || f.OwnLastCall.Level < '3') return false;
    if (f.OwnSecondBid.Level != '1' || f.LastCallSuitLen >= 4 || !OppsSilent(f) || !HasVoid()) return false;
    if (f.LongSuitLen < 7 || f.LongSuitLetter == last || LongSuitScore(f.LongSuitLen) < 10 || CountAces() >= 2)
        return false;
    if (IsMinorSuit(f.LongSuit)) return f.BidAt('5', f.LongSuitLetter);
    return f.BidKept(f.LongSuitLetter);
}

bool RaiseOfSecondMajorWithShortness(CompleteOpen3Frame& f)
{
    const WideChar last = LastStrain(f);
    if (!f.SideFlag || ReverseMade || ContractLevelChar() >= '4' || OppSecondBidNow().Level >= '3') return false;
    if (AdjPts < 19 || last != SecondStrain(f) || last < 'h' || f.OwnLastCall.Level != '3' || f.LastCallSuitLen < 3)
        return false;
    if (f.LosersX2 > 10 || !HasShortSuit() || OppMadeTakeoutDbl() || ThirdStrain(f) != f.EnemyFirstBid.Strain) return false;
    f.BidKept(last);
    SetSideAgreedSuit(last);
    return true;
}

bool AceAskOverPartnersJumpShift(CompleteOpen3Frame& f)
{
    if (!NothingAgreed(f) || TotalPts < 16 || f.LastCallSuitLen != 1 || !PartnerJumpShifted()) return false;
    if (f.LongSuitLen < 6 || LastStrain(f) != SecondStrain(f) || AceAskUnsuitable()) return false;
    SetSideAgreedSuit(LastStrain(f));
    return f.AceAsk();
}

// Without the Michaels cue bid, the side flag up and few losers.
bool FewLosersWithSideFlag(const CompleteOpen3Frame& f)
{
    return !IsConvOn("MichaelsCueBF") && NothingAgreed(f) && f.SideFlag && f.LosersX2 <= 4;
}

bool AceAskWithFewLosers(CompleteOpen3Frame& f)
{
    if (!FewLosersWithSideFlag(f) || OtherFourCardSuitOrNT() != LastStrain(f) || AceAskUnsuitable()) return false;
    SetSideAgreedSuit(LastStrain(f));
    return f.AceAsk();
}

bool GameInThirdSuitWithFewLosers(CompleteOpen3Frame& f)
{
    if (!FewLosersWithSideFlag(f)) return false;
    return f.BidAt('4', ThirdStrain(f));
}

// The reverse with a long minor first suit, partner back in the second.
bool MinorReverseBackToSecond(const CompleteOpen3Frame& f)
{
    return ReverseMade && LastStrain(f) == SecondStrain(f) && NothingAgreed(f) && f.OwnSecondBid.Level == '1' &&
           IsMinorStrain(FirstStrain(f)) && ThirdStrain(f) != FirstStrain(f);
}

bool FirstMinorOverNotrumpAfterTakeout(CompleteOpen3Frame& f)
{
    if (!ReverseMade || !ContractAt('2') || PartnerSuitStoppedFewAces() || f.LongSuitLen < 6) return false;
    if (RankAt(f.LongSuit, 3) != kQueen || LastStrain(f) != 't' || !NothingAgreed(f) || f.OwnSecondBid.Level != '1') return false;
    if (TotalPts >= 19 || !OppMadeTakeoutDbl() || !IsMinorStrain(FirstStrain(f))) return false;
    return f.BidAt('1', FirstStrain(f));
}

bool ThreeNotrumpWithTwoMinors(CompleteOpen3Frame& f)
{
    if (!(ReverseMade || f.JumpShiftF) || TotalPts < 19 || TotalPts > 25 || f.OwnFirstBid.Level != '1') return false;
    if (ContractLevelChar() > '3' || LastStrain(f) != SecondStrain(f) || f.LastCallSuitLen >= 2 || f.LongSuitLen < 6) return false;
    if (!NothingAgreed(f) || f.OwnSecondBid.Level != '1' || !IsMinorStrain(FirstStrain(f)) || !IsMinorStrain(ThirdStrain(f)))
        return false;
    if (ThirdStrain(f) == FirstStrain(f) || OppsBidNothing(f) || !StopsOppSuit(true)) return false;
    if (ContractLevelChar() < '3') MarkJumpShift('t');
    return f.BidAt('3', 't');
}

bool SlamInLongMinorWithVoid(CompleteOpen3Frame& f)
{
    if (!MinorReverseBackToSecond(f) || !ContractAt('2') || f.LongSuitLen < 7) return false;
    if (LongSuitScore(f.LongSuitLen) < 11 || !HasVoid() || SuitOfLength(0) != LastStrain(f)) return false;
    return f.BidAt(CountAces() >= 2 ? '6' : '5', f.LongSuitLetter);
}

bool FirstMinorAgainAfterReverse(CompleteOpen3Frame& f)
{
    if (!MinorReverseBackToSecond(f) || f.LastCallSuitLen >= 2 || !ContractAt('2') || f.LongSuitLen < 6) return false;
    return f.BidAt('1', FirstStrain(f));
}

constexpr Row kFitRules[] = {
    MajorGameTryOverInvertedMinor,     PassWithSuitMarkedOrMajorAgreed, SecondSuitOverReverseNotrump,
    NewSuitOverTwoOverOneNotrump,      NotrumpWithSingletonAce,         MajorGameOverThreeNotrump,
    PassOfMinorRaiseAfterTheirDouble,  FourOfTheMinorOverTakeout,
};
static_assert(std::size(kFitRules) == 8);

constexpr Row kLongSuitRules[] = {
    LongSuitOverPartnersJump,          ThreeNotrumpWithTheirSuitStopped,  PassOfGameAfterNegativeDouble,
    LongSuitWithVoidOverPartnersMajor, RaiseOfSecondMajorWithShortness,   AceAskOverPartnersJumpShift,
    AceAskWithFewLosers,               GameInThirdSuitWithFewLosers,      FirstMinorOverNotrumpAfterTakeout,
    ThreeNotrumpWithTwoMinors,         SlamInLongMinorWithVoid,           FirstMinorAgainAfterReverse,
};
static_assert(std::size(kLongSuitRules) == 12);

} // namespace

bool CompleteOpen3TwoOverOneAndFitRules(CompleteOpen3Frame& f)
{
    if (TwoOverOneJumpAuction(f)) return TwoOverOneJumpCall(f);
    for (const Row row : kFitRules)
        if (row(f)) return true;
    for (const Row row : kLongSuitRules)
        if (row(f)) return true;
    return false;
}

} // namespace kestrix::late_rounds
