// The completion decider's rules after partner's notrump: over partner's
// 1NT, once three suits have gone round the table (Gerber, the ace ask,
// preference, notrump or a penalty double; the group always calls), the
// preference after partner's major, and partner's jump shift into notrump
// (notrump, the second major or a pass; that group always calls too).
#include <iterator>

#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/suit_finders.h"
#include "bidding/late_rounds/complete_open3_frame.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/holdings.h"

namespace kestrix::late_rounds {

namespace {

using Row = RuleOf<CompleteOpen3Frame>;


// ---- Partner's 1NT.

// The one-level second suit above clubs, held three long, under 1NT.
bool SupportForSecondSuitUnderOneNotrump(const CompleteOpen3Frame& f)
{
    return ContractAt('1') && SecondStrain(f) > 'c' && f.SecondSuitLen >= 3 && ContractStrain() == 't' &&
           NothingAgreed(f) && f.OwnSecondBid.Level == '1';
}

bool ThreeNotrumpOverPartnersOneNotrump(CompleteOpen3Frame& f)
{
    if (!SupportForSecondSuitUnderOneNotrump(f) || !OppsSilent(f) || !ThirdBidNewStrain(f)) return false;
    if (!PartnerHoldsContract() || !(f.LongSuit == 0 || IsMinorSuit(f.LongSuit)) || HCP < 19 || HasVoid()) return false;
    MarkSideJumpBid();
    return f.BidAt('3', 't');
}

bool RaiseOfSecondSuitOverOneNotrump(CompleteOpen3Frame& f)
{
    if (!SupportForSecondSuitUnderOneNotrump(f) || f.LongSuitLen >= 6 || TotalPts < 16) return false;
    const WideChar second = SecondStrain(f);
    if (AdjPts >= 16) {
        MarkSideJumpBid();
        f.BidAt('3', second);
    } else {
        f.BidAt('1', second);
    }
    SetSideAgreedSuit(second);
    return true;
}

bool PassOfPartnersNotrumpGame(CompleteOpen3Frame& f)
{
    if (TotalPts < 16 || ContractLevelChar() >= '4' || ThirdStrain(f) != 't' || !IsMinorStrain(f.AgreedSuit)) return false;
    if (!IsGameReached() || LastStrain(f) != 't' || !PartnerHoldsContract()) return false;
    return f.DoPassBid();
}

bool AgreedMajorOverPartnersGame(CompleteOpen3Frame& f)
{
    if (TotalPts < 16 || ContractLevelChar() >= '4' || !IsMajorStrain(f.AgreedSuit) || !IsGameReached()) return false;
    if (f.AgreedSuit == LastStrain(f) || !PartnerHoldsContract()) return false;
    return f.BidAt('1', f.AgreedSuit);
}

bool NotrumpWithSuitsStopped(CompleteOpen3Frame& f)
{
    if (!ContractAt('1') || !FirstUnshownSuitStopped() || f.StoppedSuits < 3 || ContractStrain() != 't') return false;
    if (f.LongSuitLen >= 6 || !NothingAgreed(f) || f.OwnSecondBid.Level != '1' || TotalPts < 16) return false;
    return f.BidAt(TotalPts >= 19 ? '3' : '1', 't');
}

constexpr Row kPartnersOneNotrump[] = {
    ThreeNotrumpOverPartnersOneNotrump, RaiseOfSecondSuitOverOneNotrump, PassOfPartnersNotrumpGame,
    AgreedMajorOverPartnersGame,        NotrumpWithSuitsStopped,
};
static_assert(std::size(kPartnersOneNotrump) == 5);

// ---- Three suits bid around the table: once entered, the group calls.

bool ThreeSuitsAround(const CompleteOpen3Frame& f)
{
    return !ReverseMade && ThreeSuitsBidAround() && LastStrain(f) == 't' && NothingAgreed(f) && ContractLevelChar() <= '3';
}

bool GerberWithLongSuitAndShortness(CompleteOpen3Frame& f)
{
    if (HCP < 18 || !NoEnemyLastSuit(f) || !f.JumpShiftF || f.LongSuitLen < 6 || !VoidOrSmallSingleton()) return false;
    SwitchSideToGerber();
    return f.BidAt('4', 'c');
}

bool AceAskWithSingletonInTheirSuit(CompleteOpen3Frame& f)
{
    const WideChar theirs = f.EnemyLastSuit;
    if (HCP < 18 || f.OwnLastCall.Level < '3' || NoEnemyLastSuit(f) || theirs != ThirdStrain(f)) return false;
    if (theirs != SuitOfLength(1)) return false;
    if (HasSingletonKQJ() && RankAt(OppFirstBidSuit(), 1) != kKing) return false;
    if (CountAces() < 2 || f.SecondSuitLen < 4 || RankAt(LetterToSuit(SecondStrain(f)), 2) < kKing || AceAskUnsuitable())
        return false;
    f.AceAsk();
    // The agreement follows the ask.
    SetSideAgreedSuit(SecondStrain(f));
    return true;
}

bool PassOfThreeLevelNotrump(CompleteOpen3Frame& f)
{
    if (HCP >= 22 || f.OwnLastCall.Level != '3') return false;
    return f.DoPassBid();
}

bool PreferenceWithThreeCardSupport(CompleteOpen3Frame& f)
{
    if (f.SecondSuitLen != 3) return false;
    return f.PreferenceOrNotrump();
}

bool NotrumpWithoutShortness(CompleteOpen3Frame& f)
{
    if (ContractLevelChar() >= '3' || HCP < 14 || !NoShortSuit()) return false;
    return f.BidKept('t');
}

bool JumpInSixCardFirstSuit(CompleteOpen3Frame& f)
{
    if (!ContractAt('1') || HCP < 16 || !IsSixFour() || f.LongSuitLetter != FirstStrain(f)) return false;
    f.BidAt('3', FirstStrain(f));
    MarkSideJumpBid();
    SetSideCallFlag();
    return true;
}

// The two-level auction with the second bid at the two level and a long
// minor.
bool TwoLevelSecondBidLongMinor(const CompleteOpen3Frame& f)
{
    return f.OwnSecondBid.Level == '2' && IsMinorStrain(f.LongSuitLetter);
}

bool NotrumpWithLongMinorNoShortness(CompleteOpen3Frame& f)
{
    if (!ContractAt('2') || !TwoLevelSecondBidLongMinor(f) || HCP < 16 || !NoShortSuit() || LhoIsPassedHand())
        return false;
    return f.BidKept('t');
}

bool OtherFiveCardMajorWithVoid(CompleteOpen3Frame& f)
{
    if (!ContractAt('2') || !TwoLevelSecondBidLongMinor(f) || AdjPts < 16 || !HasVoid()) return false;
    if (!IsSuitStrain(TwoSuiterLongSuit()) || !IsMajorStrain(OtherFiveCardSuit())) return false;
    return f.BidKept(OtherFiveCardSuit());
}

bool NotrumpOverPartnersTwoNotrump(CompleteOpen3Frame& f)
{
    if (!CallIs(CurrentContract(), '2', 't') || !PartnerHoldsContract() || !TwoLevelSecondBidLongMinor(f)) return false;
    if (!ThirdBidNewStrain(f) || HCP < 15 || HasVoid() || LhoIsPassedHand()) return false;
    return f.BidKept('t');
}

bool PenaltyDoubleOfTheirLongSuit(CompleteOpen3Frame& f)
{
    if (!ContractAt('2') || !IsSuitStrain(ContractStrain()) || !OpponentsHoldUndoubled()) return false;
    if (f.OwnSecondBid.Level != '1' || !IsSuitStrain(SecondStrain(f)) || !ThirdBidNewStrain(f)) return false;
    if (ContractStrain() != f.LongSuitLetter || !RhoIsPassedHand() || !LhoIsPassedHand()) return false;
    if (!HasLengthInContractStrain() || !HasGoodHoldingInBidSuit() || IsConvOn("SupportDbF")) return false;
    return f.PenaltyDouble();
}

constexpr Row kThreeSuits[] = {
    GerberWithLongSuitAndShortness, AceAskWithSingletonInTheirSuit,  PassOfThreeLevelNotrump,
    PreferenceWithThreeCardSupport, NotrumpWithoutShortness,         JumpInSixCardFirstSuit,
    NotrumpWithLongMinorNoShortness, OtherFiveCardMajorWithVoid,     NotrumpOverPartnersTwoNotrump,
    PenaltyDoubleOfTheirLongSuit,   PassToEndTheGroup,
};
static_assert(std::size(kThreeSuits) == 11);

// ---- Preference after partner's major.

bool PreferenceOverPartnersMajor(CompleteOpen3Frame& f)
{
    if (!f.CallFlag || AdjPts >= 16 || !IsBalanced() || !(f.LongSuit == 0 || IsMinorSuit(f.LongSuit))) return false;
    if (!NothingAgreed(f) || ContractLevelChar() > '2' || !IsMinorStrain(FirstStrain(f))) return false;
    if (SecondStrain(f) == LastStrain(f) || SecondStrain(f) < 'h' || LastStrain(f) < 'h') return false;
    const bool theirSuitOpen = OppOvercaller() != ' ' && !StopsOppSuit(true);
    if (FirstUnshownSuitStopped() && !theirSuitOpen) return false;
    return f.PreferenceOrNotrump();
}

// ---- Partner jump-shifted into notrump: once entered, the group calls.

bool PartnersJumpShiftIntoNotrump(const CompleteOpen3Frame& f)
{
    return f.CallFlag && f.LongSuitLen < 6 && IsMinorSuit(f.LongSuit) && NothingAgreed(f) &&
           ContractLevelChar() <= '3' && !CallIs(CurrentContract(), '3', 't') && IsMinorStrain(FirstStrain(f)) &&
           SecondStrain(f) != LastStrain(f) && LastStrain(f) == 't' && PartnerJumpShifted();
}

bool NotrumpWithUnshownSuitStopped(CompleteOpen3Frame& f)
{
    if (!FirstUnshownSuitStopped()) return false;
    return f.BidAt('1', 't');
}

bool SecondMajorWithSupport(CompleteOpen3Frame& f)
{
    if (!IsMajorStrain(SecondStrain(f)) || f.SecondSuitLen < 3 || HCP < 15) return false;
    f.BidAt('1', SecondStrain(f));
    SetSideAgreedSuit(SecondStrain(f));
    return true;
}

constexpr Row kJumpShiftIntoNotrump[] = {
    NotrumpWithUnshownSuitStopped, SecondMajorWithSupport, PassToEndTheGroup,
};
static_assert(std::size(kJumpShiftIntoNotrump) == 3);

bool FirstThatCalls(const Row* rows, std::size_t n, CompleteOpen3Frame& f)
{
    for (std::size_t i = 0; i < n; ++i)
        if (rows[i](f)) return true;
    return false;
}

} // namespace

bool CompleteOpen3ThreeSuitRules(CompleteOpen3Frame& f)
{
    if (FirstThatCalls(kPartnersOneNotrump, std::size(kPartnersOneNotrump), f)) return true;
    if (ThreeSuitsAround(f)) return FirstThatCalls(kThreeSuits, std::size(kThreeSuits), f);
    if (PreferenceOverPartnersMajor(f)) return true;
    if (PartnersJumpShiftIntoNotrump(f))
        return FirstThatCalls(kJumpShiftIntoNotrump, std::size(kJumpShiftIntoNotrump), f);
    return false;
}

} // namespace kestrix::late_rounds
