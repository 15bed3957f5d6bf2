// The completion decider's rules for long suits, quantitative notrump and
// slam moves: a long minor after partner's jump shift, the raise of
// partner's major with a long minor, the answer to partner's quantitative
// 4NT (which always calls), a seven-card suit with shortness, the long minor
// over the opponents' bidding (which always calls) and the last raises and
// second suits.
#include <iterator>

#include "bidding/common/hand_tests.h"
#include "bidding/common/late_round_picks.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/suit_finders.h"
#include "bidding/late_rounds/complete_open3_rebid_steps.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"

namespace kestrix::late_rounds {

namespace {

using Row = RuleOf<CompleteOpen3Frame>;

bool OppsHaveBid(const CompleteOpen3Frame& f) { return HasCall(f.EnemyFirstBid); }
i32 LongSuitCard(const CompleteOpen3Frame& f, i32 k) { return RankAt(f.LongSuit, k); }
bool AcesOrHonourInLastSuit(const CompleteOpen3Frame& f)
{
    return CountAces() >= 2 || (CountAces() == 1 && (LastSuitCard(f, 1) >= kQueen || LastSuitCard(f, 2) >= kQueen));
}

// ---- A long minor after partner's jump shift and notrump.

bool NotrumpWithSixCardMinorAndVoid(CompleteOpen3Frame& f)
{
    if (!ContractAt('2') || f.LongSuitLetter >= 'h' || f.LongSuit < kClubs || HCP < 12 || !PartnerJumpShifted()) return false;
    if (!NothingAgreed(f) || f.OwnThirdBid.Level != '1' || f.OwnThirdBid.Strain == 't') return false;
    if (f.OwnThirdBid.Strain == f.LongSuitLetter || f.LongSuitLen != 6 || LongSuitCard(f, 3) != kQueen) return false;
    if (f.OwnLastCall.Strain != 't' || f.SideFlag || !OppsSilent(f)) return false;
    if (!HasVoid() || SuitOfLength(0) >= 'h' || !PartnerHoldsContract()) return false;
    return f.BidKept('t');
}

// Gerber with a void and the aces, else five of the minor.
bool LongMinorAfterJumpShiftAndNotrump(CompleteOpen3Frame& f)
{
    if (ContractLevelChar() > '3' || f.LongSuitLetter >= 'h' || AdjPts < 17 || !PartnerJumpShifted()) return false;
    if (!NothingAgreed(f) || f.OwnThirdBid.Level != '1' || f.OwnThirdBid.Strain == 't') return false;
    if (f.OwnThirdBid.Strain == f.LongSuitLetter || f.LongSuitLen < 6 || f.OwnLastCall.Strain != 't') return false;
    const bool clubsAtThree = f.LongSuit == kClubs && ContractAt('3');
    const bool aces = CountAces() >= 2 || (CountAces() == 1 && LongSuitCard(f, 2) == kKing);
    if (HCP >= 17 && !clubsAtThree && HasVoid() && aces) {
        Auction.NewLevel = '4';
        f.BidStrain = 'c';
        SwitchSideToGerber();
        MakeBid(f.BidStrain);
        return true;
    }
    return f.BidAt('5', f.LongSuitLetter);
}

// Partner's major raised with a long minor: an ace ask with shortness in
// their suit, a jump to game, or the cheapest raise.
bool RaiseOfPartnersMajorWithLongMinor(CompleteOpen3Frame& f)
{
    if (!NothingAgreed(f) || AdjPts < 19 || f.SecondSuitLen < 3 || f.LongSuit < kClubs || f.LongSuitLen >= 8) return false;
    if (!LastInSecondStrain(f) || !IsMajorStrain(f.OwnSecondBid.Strain)) return false;
    const bool singletonInTheirSuit = SuitOfLength(1) == f.EnemyFirstBid.Strain;
    if (IsGameReached() && !(HCP >= 17 && singletonInTheirSuit && CountAces() >= 2 && !AceAskUnsuitable())) return false;
    f.BidStrain = f.OwnLastCall.Strain;
    SetSideAgreedSuit(f.BidStrain);
    const bool belowStrain = ContractLevelChar() < '3' || (ContractAt('3') && ContractStrain() < f.BidStrain);
    if (HCP >= 17 && singletonInTheirSuit && !HasSingletonKQJ() && CountAces() >= 2 && !AceAskUnsuitable()) {
        StartAceAsk(f.Decided, f.BidStrain);
    } else if (belowStrain && f.OwnLastCall.Level == '2' && f.OwnThirdBid.By == 'Z' && OppMadeTakeoutDbl()) {
        Auction.NewLevel = '4';
        MarkSideJumpBid();
    } else {
        Auction.NewLevel = '1';
    }
    if (ContractAt('2') && Auction.NewLevel != '4' && (f.SideFlag || (ReverseMade && AdjPts >= 20))) {
        Auction.NewLevel = '4';
        MarkSideJumpBid();
    }
    MakeBid(f.BidStrain);
    return true;
}

bool RaiseSecondSuitAfterPartnersCue(CompleteOpen3Frame& f)
{
    if (!NothingAgreed(f) || !PartnerHoldsContract() || !f.CallFlag || !f.SideFlag) return false;
    if (f.EnemyLastSuit != f.OwnLastCall.Strain || f.OwnSecondBid.Strain == f.EnemyFirstBid.Strain) return false;
    if (f.LongSuitLen >= 6 || f.SecondSuitLen < 3 || !OppsOvercalled()) return false;
    return RaiseKept(f, f.OwnSecondBid.Strain);
}

bool LongSuitOverPartnersThreeNotrump(CompleteOpen3Frame& f)
{
    if (!NothingAgreed(f) || !PartnerHoldsContract() || !LastIsThreeNotrump(f)) return false;
    if (f.LongSuitLen < 7 || LongSuitCard(f, 4) != kJack || f.OwnSecondBid.Strain == 't' || !OppsOvercalled()) return false;
    f.BidStrain = f.LongSuitLetter;
    if (f.LongSuit >= kClubs) {
        Auction.NewLevel = '5';
        if (f.OwnThirdBid.Level == '3' && f.OwnThirdBid.Strain == f.LongSuitLetter) MarkSideJumpBid();
    }
    MakeBid(f.BidStrain);
    return true;
}

bool RaiseAfterReverseAndJumpShift(CompleteOpen3Frame& f)
{
    if (!ContractAt('4') || f.OwnLastCall.Strain == 't' || !ReverseMade || !f.SideFlag || IsGameReached()) return false;
    if (!PartnerJumpShifted() || f.OwnSecondBid.Strain != 't' || f.LastCallSuitLen < 1) return false;
    return RaiseKept(f, f.OwnLastCall.Strain);
}

bool LongSuitGameAfterForcingNotrump(CompleteOpen3Frame& f)
{
    if (IsGameReached() || AdjPts < 15 || !IsOneNotrump(f.OwnSecondBid) || !IsConvOn("Forcing1NTF")) return false;
    if (!ThirdInFirstStrain(f) || f.OwnLastCall.Strain >= 'h' || f.LongSuitLen < 6 || LongSuitCard(f, 5) != kTen)
        return false;
    if (ContractLevelChar() < '4') MarkSideJumpBid();
    return f.BidAt('4', f.LongSuitLetter);
}

bool RaiseSecondSuitOverThreeNotrump(CompleteOpen3Frame& f)
{
    if (!NothingAgreed(f) || !LastIsThreeNotrump(f) || f.OwnSecondBid.Strain == 't' || HCP < 16) return false;
    if (f.OwnThirdBid.Level != '2' || ThirdInFirstStrain(f) || !PartnerJumpShifted() || !IsFiveFour()) return false;
    if (!HasSingleton() || SuitOfLength(1) == f.OwnSecondBid.Strain) return false;
    return RaiseKept(f, f.OwnSecondBid.Strain);
}

bool RaiseMajorGameWithAceAndVoid(CompleteOpen3Frame& f)
{
    if (!NothingAgreed(f) || f.OwnLastCall.Level != '4' || !LastInSecondStrain(f)) return false;
    if (!IsMajorStrain(f.OwnSecondBid.Strain) || HCP < 13 || f.OwnThirdBid.Level != '3' || ThirdInFirstStrain(f))
        return false;
    if (LastSuitCard(f, 1) != kAce || !HasVoid() || f.LastCallSuitLen < 2 || CountAces() < 2 || !SideJumpBid()) return false;
    return RaiseKept(f, f.OwnLastCall.Strain);
}

bool RaiseMajorWithTheirSuitUnstopped(CompleteOpen3Frame& f)
{
    if (!NothingAgreed(f) || f.LongSuitLen > 5 || !f.SideFlag || IsGameReached()) return false;
    if (f.EnemyLastSuit != f.OwnSecondBid.Strain || StopsOppSuit(true) || !IsMajorStrain(f.OwnLastCall.Strain)) return false;
    if (f.LastCallSuitLen < 3 || LastSuitCard(f, 1) < kJack) return false;
    return RaiseKept(f, f.OwnLastCall.Strain);
}

bool MajorGameWithEqualLongSuits(CompleteOpen3Frame& f)
{
    if (!NothingAgreed(f) || TopOfEqualLongSuits() == '0' || IsGameReached() || CurSuit <= 0) return false;
    if (NoEnemyLastSuit(f) && LastSuitCard(f, 2) < kQueen) return false;
    if (!IsOneNotrump(f.OwnSecondBid) || !IsMajorStrain(f.OwnLastCall.Strain)) return false;
    if (f.LastCallSuitLen < 3 || LastSuitCard(f, 1) < kJack) return false;
    Auction.NewLevel = '4';
    if (f.OwnLastCall.Level == '2') MarkSideJumpBid();
    return RaiseKept(f, f.OwnLastCall.Strain);
}

bool LongSuitOverTheirSuit(CompleteOpen3Frame& f)
{
    if (!NothingAgreed(f) || NoEnemyLastSuit(f) || f.EnemyLastSuit == f.LongSuitLetter || HCP < 16) return false;
    if (f.LongSuitLen < 6 || ThirdInFirstStrain(f) || f.OwnThirdBid.Strain == 't') return false;
    if (!LastInSecondStrain(f) || f.OwnSecondBid.Strain == 't' || f.LastCallSuitLen >= 2 || IsGameReached()) return false;
    return f.BidKept(f.LongSuitLetter);
}

bool AceAskAfterStrongTwo(CompleteOpen3Frame& f)
{
    if (!SideOpenedStrongTwo() || !NothingAgreed(f) || !NoEnemyLastSuit(f) || LastInSecondStrain(f)) return false;
    if (!ThirdInFirstStrain(f) || f.OwnSecondBid.Strain == 't') return false;
    if (f.LastCallSuitLen < 3 || LastSuitCard(f, 2) != kKing || !HasSingleton()) return false;
    if (HasSingletonKQJ() && HCP < 25) return false;
    const i32 aces = CountAces();
    const bool enough = aces >= 3 || (f.OwnLastCall.Strain != 'c' && (aces >= 2 || (aces == 1 && HasTrumpKing())));
    if (!enough) return false;
    SetSideAgreedSuit(f.OwnLastCall.Strain);
    return f.AceAsk();
}

bool ThreeNotrumpAfterNegativeDouble(CompleteOpen3Frame& f)
{
    if (ContractLevelChar() > '3' || NothingAgreed(f) || IsBlankLetter(f.OwnThirdBid.By)) return false;
    if (f.OwnThirdBid.Strain >= 'h' || ThirdInFirstStrain(f) || f.LongSuitLen >= 6 || f.OwnFirstBid.Strain >= 'h') return false;
    if (f.EnemyFirstBid.Strain < 'h' || !HasFirmStopper(true) || NegDoubler != PartnerLetter()) return false;
    if (OppAgreedSuit() != 'b' || HasVoid() || !SideJumpBid()) return false;
    return f.BidAt('3', 't');
}

bool AceAskOverMajorGameAfterThreeNotrump(CompleteOpen3Frame& f)
{
    if (!ContractAt('4') || !LastInSecondStrain(f) || f.OwnSecondBid.Strain < 'h' || !NothingAgreed(f)) return false;
    if (!CallIs(f.OwnThirdBid, '3', 't') || !f.TwoOverOneF || !IsConvOn("ACOLF") || CountAces() < 2) return false;
    SetSideAgreedSuit(f.OwnLastCall.Strain);
    return f.AceAsk();
}

bool RaiseSecondSuitWithWeakLongSuit(CompleteOpen3Frame& f)
{
    if (!f.CallFlag || !f.TwoOverOneF || AdjPts < 16 || ContractLevelChar() > '2' || !NoEnemyLastSuit(f)) return false;
    if (TotalPts >= 16 || !NothingAgreed(f) || !ThirdInFirstStrain(f) || f.OwnLastCall.Strain == 't') return false;
    if (f.LongSuitLen < 6 || LongSuitScore(f.LongSuitLen) >= 10 || f.LastCallSuitLen >= 4) return false;
    if (f.SecondSuitLen + 2 < f.LastCallSuitLen) return false;
    return RaiseCheapest(f, f.OwnSecondBid.Strain);
}

// ---- Partner's quantitative 4NT over the side's 1NT rebid: the group
// always calls.

bool QuantitativeFourNotrump(const CompleteOpen3Frame& f)
{
    return OppsSilent(f) && f.OwnFirstBid.Strain >= 'c' && f.OwnFirstBid.Strain != 't' &&
           CallIs(f.OwnLastCall, '4', 't') && IsOneNotrump(f.OwnThirdBid);
}

bool PassFourteenWithWeakDoubleton(CompleteOpen3Frame& f)
{
    if (HCP != 14 || f.LongSuitLen >= 6 || !HasWeakDoubletonSideSuit()) return false;
    return f.DoPassBid();
}

bool PassMinimumOrVoid(CompleteOpen3Frame& f)
{
    if (HCP >= 14 && !HasVoid()) return false;
    return f.DoPassBid();
}

bool GrandSlamInNotrump(CompleteOpen3Frame& f)
{
    if (HCP < 17) return false;
    return f.BidAt('7', 't');
}

bool SmallSlamInNotrump(CompleteOpen3Frame& f) { return f.BidAt('6', 't'); }

constexpr Row kQuantitativeAnswer[] = {
    PassFourteenWithWeakDoubleton, PassMinimumOrVoid, GrandSlamInNotrump, SmallSlamInNotrump,
};
static_assert(std::size(kQuantitativeAnswer) == 4);

bool QuantitativeAnswerGroup(CompleteOpen3Frame& f)
{
    if (!QuantitativeFourNotrump(f)) return false;
    for (const Row row : kQuantitativeAnswer)
        if (row(f)) return true;
    return false;
}

// ---- After the quantitative answer.

bool AgreedMajorOverMinorRebid(CompleteOpen3Frame& f)
{
    const WideChar agreed = f.AgreedSuit;
    if (agreed < 'h' || IsGameReached() || f.OwnLastCall.Strain != f.OwnFirstBid.Strain) return false;
    if (f.OwnFirstBid.Strain >= 'h' || f.OwnFirstBid.Strain == agreed) return false;
    if (RankAt(SideAgreedSuitNum(), 3) < kTen || !NoAceAskUnderWay() || SideCueBid()) return false;
    return f.BidKept(agreed);
}

bool UnbidSuitAfterReverse(CompleteOpen3Frame& f)
{
    if (!ReverseMade || !NothingAgreed(f) || IsGameReached() || f.OwnLastCall.Strain == 't') return false;
    if (!LastInSecondStrain(f) || f.LastCallSuitLen != 0) return false;
    const WideChar suit = UnbidSuitOfFirstThree();
    if (suit == 'b') return false;
    return f.BidKept(suit);
}

bool ThirdSuitAgainOverThreeNotrump(CompleteOpen3Frame& f)
{
    if (!LastIsThreeNotrump(f) || f.OwnThirdBid.Strain <= 'c' || !NothingAgreed(f) || !HasVoid()) return false;
    if (LastInSecondStrain(f) || ThirdInFirstStrain(f) || TopOfEqualLongSuits() == '0') return false;
    return f.BidKept(f.OwnThirdBid.Strain);
}

bool NotrumpAfterThreeSuitsAndSpades(CompleteOpen3Frame& f)
{
    if (f.LastCallSuitLen >= 4 || !CallIs(f.OwnLastCall, '1', 's')) return false;
    if (f.OwnFirstBid.Strain != 'c' || f.OwnSecondBid.Strain != 'd' || f.OwnThirdBid.Strain != 'h') return false;
    if (!OppsSilent(f) || !IsBalanced()) return false;
    return f.BidKept('t');
}

bool AceAskWithFirstSuitAgreed(CompleteOpen3Frame& f)
{
    const WideChar agreed = f.AgreedSuit;
    if (NothingAgreed(f) || NoEnemyLastSuit(f) || !SideJumpBid()) return false;
    if (agreed != f.OwnLastCall.Strain || f.OwnLastCall.Strain != f.OwnFirstBid.Strain || f.LastCallSuitLen < 5) return false;
    if (f.OwnSecondBid.Level != '1' || !ThirdInFirstStrain(f) || AdjPts < 18) return false;
    if (!AcesOrHonourInLastSuit(f) || HasVoid() || ContractLevelChar() > '4') return false;
    return f.AceAsk();
}

bool GerberWithLongMajor(CompleteOpen3Frame& f)
{
    if (!NothingAgreed(f) || !f.JumpShiftF || !OppsSilent(f) || f.OwnFirstBid.Level != '1') return false;
    if (f.LongSuitLen < 5 || f.LongSuit >= kClubs || LongSuitScore(f.LongSuitLen) < 10) return false;
    if (!LastIsThreeNotrump(f) || CountAces() < 3 || AdjPts < 22) return false;
    SwitchSideToGerber();
    return f.AceAsk();
}

bool PassInvertedMinorAtThree(CompleteOpen3Frame& f)
{
    const WideChar agreed = f.AgreedSuit;
    if ((agreed != 'c' && agreed != 'd') || !IsConvOn("VelInvMinorR") || f.OwnSecondBid.Level != '2') return false;
    if (agreed != f.OwnLastCall.Strain || agreed != f.OwnFirstBid.Strain || agreed != f.OwnSecondBid.Strain) return false;
    if (f.OwnLastCall.Level != '3' || AdjPts >= 18) return false;
    return f.DoPassBid();
}

bool AgreedLongMajorAfterJumpRaise(CompleteOpen3Frame& f)
{
    const WideChar agreed = f.AgreedSuit;
    if (agreed < 'h' || agreed != f.LongSuitLetter || f.LongSuitLen < 6) return false;
    TCallRec theirSecond = kEmptyCall;
    OppSecondBid(theirSecond);
    if (!CallIsBlank(theirSecond) || f.EnemyFirstBid.Level >= '2') return false;
    if (f.OwnSecondBid.Level != '1' || f.OwnSecondBid.Strain == agreed || f.OwnSecondBid.Strain == 't') return false;
    if (agreed != f.OwnLastCall.Strain || agreed != f.OwnFirstBid.Strain || f.OwnLastCall.Level != '3' || AdjPts < 15)
        return false;
    return f.BidKept(agreed);
}

bool PassMinorGameTryWithAcol(CompleteOpen3Frame& f)
{
    const WideChar agreed = f.AgreedSuit;
    if ((agreed != 'c' && agreed != 'd') || NoEnemyLastSuit(f) || AdjPts >= 18 || f.OwnFirstBid.Strain < 'h') return false;
    if (agreed != f.OwnLastCall.Strain || f.OwnLastCall.Level != '4' || f.LastCallSuitLen >= 5 || !IsConvOn("ACOLF"))
        return false;
    return f.DoPassBid();
}

// ---- A seven-card suit with shortness.

bool SevenCardSuitWithShortness(const CompleteOpen3Frame& f)
{
    if (ContractLevelChar() >= '4' || !NothingAgreed(f) || f.LongSuitLen < 7 || f.LastCallSuitLen >= 4) return false;
    if (LastInSecondStrain(f) || AdjPts < 19) return false;
    // An honour singleton needs more; "such a singleton" read as one of
    // those honours.
    const bool shortness = HasSingletonNotHonour() || (HasSingleton() && AdjPts >= 21) || HasVoid();
    if (!shortness) return false;
    return LongSuitScore(f.LongSuitLen) >= (f.LongSuit < kClubs ? 10 : 11);
}

bool SecondFiveCardSuitWithSevenCardSuit(CompleteOpen3Frame& f)
{
    if (!SevenCardSuitWithShortness(f) || TwoSuiterLongSuit() == '0') return false;
    if (ContractAt('1')) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    }
    f.BidStrain = SecondFiveCardSuit();
    // Without a second five-card suit there is no strain to bid: a pass in
    // its place.
    if (!IsSuitStrain(f.BidStrain)) return f.DoPassBid();
    MakeBid(f.BidStrain);
    return true;
}

bool SevenCardSuitOrNotrump(CompleteOpen3Frame& f)
{
    if (!SevenCardSuitWithShortness(f) || (LastIsThreeNotrump(f) && f.LongSuit == kClubs)) return false;
    f.BidStrain = f.LongSuitLetter;
    const WideChar by = ContractByLetter();
    const bool overTheirThreeLevel = ContractAt('3') && f.OwnSecondBid.Level == '1' && !SideJumpBid() &&
                                     f.LongSuit >= kClubs && by != PartnerLetter() && by != 'D' && by != BidLetter &&
                                     ContractStrain() < f.BidStrain;
    if (overTheirThreeLevel) {
        if (AdjPts >= 22) {
            Auction.NewLevel = '5';
        } else {
            Auction.NewLevel = '4';
            MarkSideJumpBid();
        }
    }
    const bool theirSuitStopped = IsTwoNotrump(f.OwnLastCall) || StopsOppSuit(true);
    if (f.LongSuitLen < 8 && f.LongSuit >= kClubs && !HasVoid() && theirSuitStopped && StopsOppSuit(false)) {
        f.BidStrain = 't';
        Auction.NewLevel = '1';
        ClearSideJumpBid();
    }
    MakeBid(f.BidStrain);
    return true;
}

// ---- Further rules.

bool LongMajorAfterPartnersPenaltyDouble(CompleteOpen3Frame& f)
{
    if (!LastIsThreeNotrump(f) || !PartnerHoldsContract() || !NothingAgreed(f) || HasVoid()) return false;
    if (!ThirdInFirstStrain(f) || !PartnerPenaltyDoubled() || f.LongSuitLen < 6 || f.LongSuit >= kClubs) return false;
    if (LongSuitScore(f.LongSuitLen) < 10) return false;
    return f.BidKept(f.LongSuitLetter);
}

bool PreferenceToHigherSecondSuit(CompleteOpen3Frame& f)
{
    const WideChar second = f.OwnSecondBid.Strain;
    if (f.OwnLastCall.Level > '4' || f.OwnLastCall.Strain == 't' || HCP >= 15) return false;
    if (second == 't' || second <= f.OwnLastCall.Strain || !NoEnemyLastSuit(f) || !PartnerHoldsContract()) return false;
    if (!NothingAgreed(f) || !ThirdInFirstStrain(f) || f.LongSuitLen != 6 || LongSuitScore(f.LongSuitLen) >= 10) return false;
    if (f.SecondSuitLen != 3 || CardOfStrain(second, 1) < kQueen || !NoShortSuit()) return false;
    return RaiseKept(f, second);
}

bool AgreedSuitAfterNegativeDouble(CompleteOpen3Frame& f)
{
    if (f.OwnLastCall.Level != '3' || !ContractAt('3') || f.AgreedSuit != f.OwnLastCall.Strain) return false;
    if (NegDoubler != PartnerLetter()) return false;
    if (!((AdjPts >= 16 && f.AgreedSuit >= 'h') || AdjPts >= 19)) return false;
    return f.BidKept(f.AgreedSuit);
}

bool RaiseJumpRaiseOverTheirTwoLevel(CompleteOpen3Frame& f)
{
    if (f.OwnLastCall.Level != '3' || !ContractAt('3') || !NothingAgreed(f) || !LastInSecondStrain(f)) return false;
    if (f.OwnSecondBid.Strain < 'h' || f.LongSuit < kClubs || AdjPts < 18) return false;
    if (!(f.LastCallSuitLen >= 2 || (f.LastCallSuitLen == 1 && LastSuitCard(f, 1) == kAce))) return false;
    if (f.EnemyFirstBid.Level != '2' || f.EnemyFirstBid.Strain >= f.OwnSecondBid.Strain) return false;
    if (!SideJumpBid() || !LhoIsPassedHand()) return false;
    return RaiseKept(f, f.OwnLastCall.Strain);
}

// ---- A long minor over the opponents' bidding: the group always calls.

bool LongMinorOverTheirBidding(const CompleteOpen3Frame& f)
{
    if (!NothingAgreed(f) || f.OwnSecondBid.Level < '3' || LastInSecondStrain(f) || !OppsHaveBid(f)) return false;
    if (f.LongSuitLen < 6 || f.LongSuit < kClubs) return false;
    return !(ContractLevelChar() >= '4' && ContractDoubled() && OppPenaltyDoubled());
}

bool RaiseSecondSuitOverTheirBidding(CompleteOpen3Frame& f)
{
    if (f.SecondSuitLen < 1 || f.SecondSuitLen < f.LastCallSuitLen) return false;
    return RaiseKept(f, f.OwnSecondBid.Strain);
}

bool PassPartnersMajorGame(CompleteOpen3Frame& f)
{
    if (f.LastCallSuitLen < 1 || !ContractAt('4') || f.OwnLastCall.Strain < 'h' || !PartnerHoldsContract()) return false;
    return f.DoPassBid();
}

bool RaisePartnersSuitOverTheirBidding(CompleteOpen3Frame& f)
{
    if (f.LastCallSuitLen < 1 || ContractLevelChar() >= '5') return false;
    return RaiseKept(f, f.OwnLastCall.Strain);
}

bool LongMinorAgain(CompleteOpen3Frame& f) { return f.BidKept(f.LongSuitLetter); }

constexpr Row kLongMinorOverTheirBidding[] = {
    RaiseSecondSuitOverTheirBidding, PassPartnersMajorGame, RaisePartnersSuitOverTheirBidding, LongMinorAgain,
};
static_assert(std::size(kLongMinorOverTheirBidding) == 4);

bool LongMinorOverTheirBiddingGroup(CompleteOpen3Frame& f)
{
    if (!LongMinorOverTheirBidding(f)) return false;
    for (const Row row : kLongMinorOverTheirBidding)
        if (row(f)) return true;
    return false;
}

// ---- After the long-minor group.

bool RaiseMinorGameTryAfterTwoOverOne(CompleteOpen3Frame& f)
{
    if (!f.TwoOverOneF || !NoEnemyLastSuit(f) || AdjPts < 16 || !NothingAgreed(f)) return false;
    if (f.OwnThirdBid.Level != '2' || !ThirdInFirstStrain(f) || f.OwnSecondBid.Level != '2') return false;
    if (f.OwnLastCall.Level != '4' || !LastInSecondStrain(f) || f.OwnSecondBid.Strain >= 'h') return false;
    if (f.LastCallSuitLen < 2 || !SideJumpBid()) return false;
    return RaiseKept(f, f.OwnLastCall.Strain);
}

bool SixFourLongSuitOverMinorJumpRaise(CompleteOpen3Frame& f)
{
    if (!NoEnemyLastSuit(f) || AdjPts < 16 || !NothingAgreed(f) || f.OwnThirdBid.Level != '1') return false;
    if (ThirdInFirstStrain(f) || f.OwnSecondBid.Level != '1' || f.OwnLastCall.Level != '3') return false;
    if (!LastInSecondStrain(f) || f.OwnSecondBid.Strain >= 'h' || f.LastCallSuitLen >= 2) return false;
    if (!SideJumpBid() || !IsSixFour()) return false;
    return f.BidKept(f.LongSuitLetter);
}

bool RaiseMinorGameAfterTheirSuit(CompleteOpen3Frame& f)
{
    if (!f.CallFlag || f.LastCallSuitLen < 3 || f.OwnLastCall.Level != '4' || f.OwnLastCall.Strain >= 'h') return false;
    if (!f.SideFlag || !OppsHaveBid(f) || !ContractAt('4') || !NothingAgreed(f) || MajorFitWithLongMinor()) return false;
    if (LastInSecondStrain(f) || ThirdInFirstStrain(f) || f.OwnSecondBid.Strain != f.EnemyFirstBid.Strain) return false;
    return RaiseKept(f, f.OwnLastCall.Strain);
}

bool SecondFiveCardSuitBelowPartnersMajor(CompleteOpen3Frame& f)
{
    if (AdjPts < 16 || !NothingAgreed(f) || !OppsSilent(f) || !f.TwoOverOneF || IsGameReached()) return false;
    if (!LastInSecondStrain(f) || f.OwnSecondBid.Strain < 'h' || f.OwnThirdBid.Strain >= 'h') return false;
    if (f.LastCallSuitLen >= 2) return false;
    const WideChar suit = SecondFiveCardSuit();
    if (suit == '0' || suit >= f.OwnLastCall.Strain) return false;
    return f.BidKept(suit);
}

constexpr Row kLongSuitAndSlamRules[] = {
    NotrumpWithSixCardMinorAndVoid,
    LongMinorAfterJumpShiftAndNotrump,
    RaiseOfPartnersMajorWithLongMinor,
    RaiseSecondSuitAfterPartnersCue,
    LongSuitOverPartnersThreeNotrump,
    RaiseAfterReverseAndJumpShift,
    LongSuitGameAfterForcingNotrump,
    RaiseSecondSuitOverThreeNotrump,
    RaiseMajorGameWithAceAndVoid,
    RaiseMajorWithTheirSuitUnstopped,
    MajorGameWithEqualLongSuits,
    LongSuitOverTheirSuit,
    AceAskAfterStrongTwo,
    ThreeNotrumpAfterNegativeDouble,
    AceAskOverMajorGameAfterThreeNotrump,
    RaiseSecondSuitWithWeakLongSuit,
    QuantitativeAnswerGroup,
    AgreedMajorOverMinorRebid,
    UnbidSuitAfterReverse,
    ThirdSuitAgainOverThreeNotrump,
    NotrumpAfterThreeSuitsAndSpades,
    AceAskWithFirstSuitAgreed,
    GerberWithLongMajor,
    PassInvertedMinorAtThree,
    AgreedLongMajorAfterJumpRaise,
    PassMinorGameTryWithAcol,
    SecondFiveCardSuitWithSevenCardSuit,
    SevenCardSuitOrNotrump,
    LongMajorAfterPartnersPenaltyDouble,
    PreferenceToHigherSecondSuit,
    AgreedSuitAfterNegativeDouble,
    RaiseJumpRaiseOverTheirTwoLevel,
    LongMinorOverTheirBiddingGroup,
    RaiseMinorGameTryAfterTwoOverOne,
    SixFourLongSuitOverMinorJumpRaise,
    RaiseMinorGameAfterTheirSuit,
    SecondFiveCardSuitBelowPartnersMajor,
};
static_assert(std::size(kLongSuitAndSlamRules) == 37);

} // namespace

bool CompleteOpen3LongSuitAndSlamRules(CompleteOpen3Frame& f)
{
    for (const Row row : kLongSuitAndSlamRules)
        if (row(f)) return true;
    return false;
}

} // namespace kestrix::late_rounds
