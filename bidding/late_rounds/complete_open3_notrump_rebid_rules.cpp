// The completion decider's notrump rebids: notrump after the strong two,
// notrump or the raise of partner's return to the second major in a quiet
// auction, notrump and new suits with five-four hands after the side's
// notrump, the heart preference after the two-over-one, and the pass or
// notrump over partner's notrump.
#include <iterator>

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

// No jump by the side and no jump shift by either hand, nothing agreed and
// no suit of the opponents'.
bool NoJumpsNoTheirSuit(const CompleteOpen3Frame& f)
{
    return NothingAgreed(f) && !SideJumpBid() && !f.JumpShiftF && !PartnerJumpShifted() && NoEnemyLastSuit(f);
}

// Notrump, three of it with nineteen below the three level, else cheapest.
bool NotrumpByStrength(CompleteOpen3Frame& f)
{
    return f.BidAt(TotalPts >= 19 && ContractLevelChar() < '3' ? '3' : '1', 't');
}

bool NotrumpAfterStrongTwo(CompleteOpen3Frame& f)
{
    if (!SideOpenedStrongTwo() || ContractLevelChar() > '3' || !NothingAgreed(f) || SecondStrain(f) == 't') return false;
    if (f.LastCallSuitLen >= 3 || f.LongSuitLen >= 6 || !ThirdBidNewStrain(f) || LastStrain(f) == SecondStrain(f))
        return false;
    return f.BidAt(ContractAt('3') ? '1' : '3', 't');
}

// Partner back in the opener's second suit, a major, in a quiet auction
// without a reverse, the third bid a new suit.
bool BackToSecondMajorQuietly(const CompleteOpen3Frame& f)
{
    return QuietAuction(f) && !ReverseMade && ThirdBidNewStrain(f) && SecondStrain(f) >= 'h' &&
           SecondStrain(f) == LastStrain(f);
}

bool NotrumpWithDoubletonSupport(CompleteOpen3Frame& f)
{
    if (!BackToSecondMajorQuietly(f) || HCP >= 18 || f.OwnSecondBid.Level != '1' || f.LastCallSuitLen > 2) return false;
    if (!NoShortSuit() || !FirstUnshownSuitStopped()) return false;
    return f.BidKept('t');
}

bool RaiseWithEighteenAndDoubletonHonour(CompleteOpen3Frame& f)
{
    if (!BackToSecondMajorQuietly(f) || HCP != 18 || f.LastCallSuitLen != 2 || !NoShortSuit()) return false;
    if (f.LongSuitLen != 5 || ShortHonourDoubletonPts() == 0) return false;
    f.BidKept(LastStrain(f));
    SetSideAgreedSuit(LastStrain(f));
    return true;
}

bool JumpRaiseWithNineteen(CompleteOpen3Frame& f)
{
    if (!BackToSecondMajorQuietly(f) || AdjPts < 19 || f.LastCallSuitLen < 2) return false;
    if (ContractLevelChar() <= '2') {
        MarkSideJumpBid();
        f.BidAt(ContractLevelPlus(2), LastStrain(f));
    } else {
        f.BidAt('1', LastStrain(f));
    }
    SetSideAgreedSuit(LastStrain(f));
    return true;
}

bool NotrumpOverPartnersOneNotrump(CompleteOpen3Frame& f)
{
    if (!NoJumpsNoTheirSuit(f) || !IsOneNotrump(f.OwnLastCall) || TotalPts < 16 || !FirstUnshownSuitStopped())
        return false;
    if (f.LastCallSuitLen >= 3 || !IsFiveFour() || ContractLevelChar() > '3') return false;
    return NotrumpByStrength(f);
}

bool LongSuitOverMinorAfterReverse(CompleteOpen3Frame& f)
{
    const WideChar last = LastStrain(f);
    if (!NothingAgreed(f) || !ReverseMade || !IsMinorStrain(last) || f.OwnLastCall.Level != '3') return false;
    if (!IsOneNotrump(f.OwnSecondBid) || TotalPts < 19 || f.LastCallSuitLen >= 3 || f.LongSuitLen < 6) return false;
    if (LongSuitScore(f.LongSuitLen) < 10 || f.LongSuitLetter <= last) return false;
    return f.BidKept(f.LongSuitLetter);
}

bool NewSuitWithVoidInPartnersSuit(CompleteOpen3Frame& f)
{
    if (ReverseMade || !NoJumpsNoTheirSuit(f) || !ContractAt('2') || !IsOneNotrump(f.OwnSecondBid)) return false;
    if (f.LastCallSuitLen != 0 || !IsFiveFour()) return false;
    const WideChar suit = NewBiddableSuit();
    if (!IsSuitStrain(suit) || suit <= LastStrain(f) || suit == FirstStrain(f)) return false;
    return f.BidKept(suit);
}

bool NotrumpAfterSideNotrump(CompleteOpen3Frame& f)
{
    if (!NoJumpsNoTheirSuit(f) || ContractLevelChar() > '3' || SecondStrain(f) != 't' || !FirstUnshownSuitStopped())
        return false;
    if (f.LastCallSuitLen >= 3 || !IsFiveFour()) return false;
    return NotrumpByStrength(f);
}

bool HeartPreferenceAfterTwoOverOne(CompleteOpen3Frame& f)
{
    if (!NoJumpsNoTheirSuit(f) || FirstStrain(f) != 's' || ThirdStrain(f) != 's' || f.LongSuitLen >= 6) return false;
    if (!f.TwoOverOneF || SecondStrain(f) != 'h' || f.SecondSuitLen != 2 || f.LastCallSuitLen >= 3 || IsGameReached())
        return false;
    f.BidAt('1', 'h');
    SetSideAgreedSuit('h');
    return true;
}

// Partner's notrump over the opener's 1NT rebid, partner's last call away
// from the second suit, in an auction without jumps.
bool NotrumpAfterOneNotrumpRebid(const CompleteOpen3Frame& f)
{
    return NoJumpsNoTheirSuit(f) && LastStrain(f) == 't' && IsOneNotrump(f.OwnThirdBid) &&
           SecondStrain(f) != LastStrain(f) && !IsGameReached();
}

bool NotrumpWithFiveCardMinorOppositePassedHand(CompleteOpen3Frame& f)
{
    if (!NotrumpAfterOneNotrumpRebid(f) || TotalPts < 15 || f.LongSuitLen != 5 || !IsMinorSuit(f.LongSuit)) return false;
    if (!PartnerIsPassedHand()) return false;
    return f.BidKept('t');
}

bool PassWithMinimumOverNotrump(CompleteOpen3Frame& f)
{
    if (!NotrumpAfterOneNotrumpRebid(f) || TotalPts >= 15) return false;
    return f.DoPassBid();
}

bool NotrumpAfterStayman(CompleteOpen3Frame& f)
{
    if (!NoJumpsNoTheirSuit(f) || !f.StaymanUsedF || f.OwnFirstBid.By != BidLetter || !IsTwoNotrump(f.OwnLastCall))
        return false;
    if (IsGameReached()) return false;
    const bool values = HCP >= 20 || (RangeIs15To17() && HCP >= 17) || (RangeIs16To18() && HCP >= 16);
    if (!values || f.StoppedSuits != 4) return false;
    return f.BidKept('t');
}

bool ThirdSuitWithShortnessInSecond(CompleteOpen3Frame& f)
{
    if (!NoJumpsNoTheirSuit(f) || f.LongSuitLen >= 6 || !IsMinorStrain(FirstStrain(f))) return false;
    if (!ThirdBidNewStrain(f) || ThirdStrain(f) < 'h' || !IsOneNotrump(f.OwnLastCall) || TotalPts >= 13) return false;
    // The first void suit, or the first singleton suit when there is no void.
    const WideChar shortest = SuitOfLength(0) != 'b' ? SuitOfLength(0) : SuitOfLength(1);
    if (SecondStrain(f) != shortest) return false;
    return f.BidKept(ThirdStrain(f));
}

bool SecondMajorWithFourFourThreeTwo(CompleteOpen3Frame& f)
{
    const WideChar second = SecondStrain(f);
    if (!NothingAgreed(f) || !ThirdBidNewStrain(f) || second < 'h' || f.SecondSuitLen != 3) return false;
    if (RankAt(LetterToSuit(second), 1) < kJack || !IsOneNotrump(f.OwnLastCall) || IsNot4432()) return false;
    if (!NoEnemyLastSuit(f) || AdjPts < 15) return false;
    f.BidKept(second);
    SetSideAgreedSuit(second);
    return true;
}

bool NotrumpOppositePassedHand(CompleteOpen3Frame& f)
{
    if (!NoJumpsNoTheirSuit(f) || SecondStrain(f) == LastStrain(f) || !IsMinorStrain(FirstStrain(f)) || HCP < 14)
        return false;
    if (!ContractAt('2') || LastStrain(f) != 't' || !PartnerIsPassedHand()) return false;
    return f.BidKept('t');
}

bool PassOfPartnersNotrump(CompleteOpen3Frame& f)
{
    if (!NoJumpsNoTheirSuit(f) || !ThirdBidNewStrain(f) || LastStrain(f) != 't' || f.LongSuitLen >= 6) return false;
    if (HasVoid() || IsGameReached()) return false;
    const bool pass = PartnerIsPassedHand() ? (!f.TwoOverOneF || TotalPts < 15)
                                            : (TotalPts < 15 && FirstUnshownSuitStopped());
    if (!pass) return false;
    return f.DoPassBid();
}

constexpr Row kNotrumpRebids[] = {
    NotrumpAfterStrongTwo,          NotrumpWithDoubletonSupport,        RaiseWithEighteenAndDoubletonHonour,
    JumpRaiseWithNineteen,          NotrumpOverPartnersOneNotrump,      LongSuitOverMinorAfterReverse,
    NewSuitWithVoidInPartnersSuit,  NotrumpAfterSideNotrump,            HeartPreferenceAfterTwoOverOne,
    NotrumpWithFiveCardMinorOppositePassedHand, PassWithMinimumOverNotrump, NotrumpAfterStayman,
    ThirdSuitWithShortnessInSecond, SecondMajorWithFourFourThreeTwo,    NotrumpOppositePassedHand,
    PassOfPartnersNotrump,
};
static_assert(std::size(kNotrumpRebids) == 16);

} // namespace

bool CompleteOpen3NotrumpRebidRules(CompleteOpen3Frame& f)
{
    for (const Row row : kNotrumpRebids)
        if (row(f)) return true;
    return false;
}

} // namespace kestrix::late_rounds
