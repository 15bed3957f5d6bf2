// The late-round fallback's main chain, first stretch: long-suit and
// notrump rebids, the passes of weak hands, new four-card suits, the
// jump-shift continuations and the raises and ace asks in an agreed strain.
// The first rule whose conditions hold acts and the chain ends; when none
// does, the opening-strength stretch goes on.
#include "bidding/common/hand_tests.h"
#include "bidding/common/later_round_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/strain_length.h"
#include "bidding/late_rounds/late_round_fallback_calls.h"
#include "bidding/late_rounds/late_round_fallback_steps.h"
#include "bidding/late_rounds/unbid_four_card_suit.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"

namespace kestrix::late_rounds {

namespace {

using Rule = RuleOf<LateRoundFallbackFrame>;


// The base every rule of the stretch that has no agreed strain shares.
bool NoFitNoDouble(const LateRoundFallbackFrame& f) { return NoDbl() && f.Agreed == 'b'; }

bool LongSuitOverPartnersNotrump(LateRoundFallbackFrame& f)
{
    if (!NoFitNoDouble(f) || f.Last.Strain != 't' || f.FourthStrain != f.Second.Strain || f.LongLen < 6 ||
        f.First.Strain == f.Third.Strain)
        return false;
    if (HCP < 10 && f.LongLen < 7 && !HasVoid() && ContractLevelChar() >= '2' && ContractStrain() == 't') {
        NoCall(f);
    } else if (TotalPts >= 9 && RankAt(f.LongSuit, 2) >= kTen) {
        Choose(f, '1', f.LongLetter);
    }
    return true;
}

bool FourthSuitMajorWithSlamValues(LateRoundFallbackFrame& f)
{
    if (!NoFitNoDouble(f) || AdjPts < 19 || IsGameReached() || f.Last.Strain >= 'h' || f.Last.Strain != f.Second.Strain) return false;
    if (f.LastLen > 1 || !IsMajorStrain(f.FourthStrain) || RankAt(LetterToSuit(f.FourthStrain), 3) == 0) return false;
    Choose(f, '1', f.FourthStrain);
    SetSideAgreedSuit(f.FourthStrain);
    return true;
}

bool LongerSuitAfterPartnersJumpShift(LateRoundFallbackFrame& f)
{
    if (!NoDbl() || IsGameReached() || !PartnerJumpShifted() || f.Last.Strain != f.Third.Strain) return false;
    if (f.First.Strain == f.Third.Strain || f.Agreed != 'b' || f.LastLen >= 3) return false;
    const WideChar longer = LongerOfFirstAndThirdBid();
    if (!NamesABidStrain(longer)) return false;
    Choose(f, '1', longer);
    SetSideAgreedSuit(longer);
    return true;
}

bool PreferenceToPartnersMajor(LateRoundFallbackFrame& f)
{
    if (!NoFitNoDouble(f) || ContractLevelChar() != '3' || !PartnerHoldsContract() || f.Last.Strain != f.Second.Strain) return false;
    if (f.LastLen < 1 || f.Last.Strain < 'h' || f.First.Strain >= 'h' || f.Third.Strain != f.First.Strain || HCP >= 12) return false;
    if (PartnerJumpShifted()) return false;
    if (AdjPts < 13) {
        PassAndEnd(f);
    } else {
        ChooseStrain(f, f.Last.Strain);
        SetSideAgreedSuit(f.Last.Strain);
    }
    return true;
}

bool PassPartnersFourLevelRepeat(LateRoundFallbackFrame& f)
{
    if (!NoFitNoDouble(f) || HCP >= 13 || f.Third.Strain == f.First.Strain || f.Last.Strain != f.First.Strain) return false;
    if (f.Second.Strain != f.FourthStrain || !SideJumpBid() || f.LastLen != 1 || f.Second.Level != '1') return false;
    if (ContractLevelChar() != '4' || !PartnerHoldsContract() || !NoAceAskUnderWay()) return false;
    PassAndEnd(f);
    return true;
}

bool ThirdSuitOverForcingNotrump(LateRoundFallbackFrame& f)
{
    if (!NoFitNoDouble(f) || f.Third.Strain < 'h' || f.LongLen >= 7 || f.LongSuit < 3 || f.First.Strain == f.Third.Strain) return false;
    if (f.Last.Strain == 't' || f.FourthStrain != f.Second.Strain || f.Second.Strain != 't') return false;
    // A notrump third bid names no suit: its length reads as none, and the
    // rule does not act.
    if (!IsSuitStrain(f.Third.Strain)) return false;
    if (StrainLength(f.Third.Strain, 0) <= LenInSideFirstBidSuit() + 1 || !IsConvOn("Forcing1NTF")) return false;
    ChooseStrain(f, f.Third.Strain);
    SetSideAgreedSuit(f.Third.Strain);
    return true;
}

bool PassNotrumpAfterReverse(LateRoundFallbackFrame& f)
{
    if (!NoFitNoDouble(f) || !ReverseMade || f.Last.Strain != 't' || f.Last.Level < '2' || f.LongLen >= 7 || HasVoid()) return false;
    if (HCP >= 6) return false;
    PassAndEnd(f);
    return true;
}

bool NotrumpAfterOwnJumpShift(LateRoundFallbackFrame& f)
{
    if (!NoFitNoDouble(f) || f.Last.Strain == 't' || HCP < 12 || HasVoid() || HasSingleton() || PartnerJumpShifted()) return false;
    if (SideJumpBid() || f.First.Strain == f.Third.Strain || f.First.Strain >= 'h' || f.Third.Level != '1') return false;
    if (f.First.Strain != f.Last.Strain || f.LastLen >= 3 || ContractLevelChar() > '3' || !HasJumpShifted()) return false;
    if (!FirstUnshownSuitStopped()) return false;
    ChooseStrain(f, 't');
    return true;
}

bool NotrumpInTwoOverOneGameForce(LateRoundFallbackFrame& f)
{
    if (ContractLevelChar() != '3' || !NoFitNoDouble(f) || f.First.Strain == f.Third.Strain || f.First.Strain != f.Last.Strain) return false;
    if (f.LastLen < 1 || !SideTwoOverOne() || !f.SideFlag || HasVoid() || f.FourthStrain != 't') return false;
    ChooseStrain(f, 't');
    return true;
}

// The side's unbid four-card suit, when it is not the opponents' last suit.
bool UnbidFourCardSuitOpen(WideChar unbid) { return unbid != ' ' && unbid != OppLastSuit(); }

bool PartnersMinorAgainWithUnbidSuit(LateRoundFallbackFrame& f)
{
    if (!NoFitNoDouble(f) || f.Last.Strain >= 'h' || f.Last.Strain != f.Fifth.Strain || f.Last.Level != '4' || AdjPts < 16) return false;
    if (f.First.Strain != f.Third.Strain || f.FourthStrain != f.Second.Strain || f.LongLen >= 8 || LongSuitScore(f.LongLen) >= 11) return false;
    if (f.Third.Strain != f.Last.Strain || !SideJumpBid() || !UnbidFourCardSuitOpen(UnbidFourCardSuit())) return false;
    if (!NamesABidStrain(f.Last.Strain)) return false;
    ChooseStrain(f, f.Last.Strain);
    SetSideAgreedSuit(f.Last.Strain);
    return true;
}

bool PassWithVoidInPartnersMinor(LateRoundFallbackFrame& f)
{
    if (!NoFitNoDouble(f) || f.Last.Strain >= 'h' || f.Last.Level != '2' || HCP >= 12 || !HasVoid() || PartnerJumpShifted()) return false;
    if (SideJumpBid() || f.LastLen != 0) return false;
    const WideChar unbid = UnbidFourCardSuit();
    if (unbid == ' ' || unbid >= 'h') return false;
    PassAndEnd(f);
    return true;
}

bool NotrumpOverTwoNotrumpAfterReverse(LateRoundFallbackFrame& f)
{
    if (!NoDbl() || !ReverseMade || f.Agreed != 'b' || ContractLevelChar() >= '3' || !CallIs(f.Last, '2', 't') || HCP < 10) return false;
    if (HasVoid() || PartnerJumpShifted() || SideJumpBid() || f.First.Strain == f.Third.Strain) return false;
    if (f.Second.Strain != f.FourthStrain || f.First.Strain >= 'h' || !IsMajorStrain(f.FourthStrain) || f.Third.Strain < 'h') return false;
    if (!CallIsBlank(f.OppFirst)) return false;
    ChooseStrain(f, 't');
    return true;
}

bool ThirdSuitPreferenceWithVoidInLast(LateRoundFallbackFrame& f)
{
    if (!NoDbl() || ContractLevelChar() >= '5' || f.Agreed != 'b' || f.Third.Strain >= 't' || f.Last.Strain >= 't') return false;
    // A blank unbid suit ranks below every strain and qualifies.
    if (!(UnbidFourCardSuit() < ContractStrain()) || HCP < 10 || f.First.Strain != f.Fifth.Strain) return false;
    if (f.Third.Strain == f.Last.Strain || f.LastLen != 0 || !CallIsBlank(f.OppFirst) || f.Second.Strain != f.FourthStrain) return false;
    if (f.Fifth.Strain == f.Third.Strain || CardOfCall(f.Third, 3) == 0 || !NamesABidStrain(f.Third.Strain)) return false;
    ChooseStrain(f, f.Third.Strain);
    SetSideAgreedSuit(f.Third.Strain);
    return true;
}

// The five tests of the unbid four-card suit, each where it applies.
bool UnbidSuitTestsPass(const LateRoundFallbackFrame& f, WideChar unbid)
{
    if (ContractLevelChar() >= '3' && unbid < ContractStrain() && HCP < 10) return false;
    if (CallIs(f.Last, '2', 't') && HCP < 10 && !HasVoid() && !PartnerJumpShifted() && !SideJumpBid()) return false;
    if (SideFourthBidNow().Level == '1' && f.FourthStrain == 't' && f.First.Strain == f.Last.Strain && f.Last.Strain < 'h' &&
        HCP < 9 && CallIsBlank(f.OppFirst) && SideJumpBid())
        return false;
    if (f.Third.Strain == f.First.Strain && f.First.Strain == f.Last.Strain && f.LastLen >= 1 && SideJumpBid()) return false;
    if (!UnbidFourCardSuitOpen(unbid)) return false;
    const bool roundSixFit = SideRound() == 6 && ContractStrain() == f.Second.Strain && PartnerHoldsContract() &&
                             f.Last.Strain == f.FourthStrain && f.Last.Strain != 't';
    if (roundSixFit && AdjPts >= 16 && f.LastLen >= 2 && unbid < 'h' && f.FourthStrain >= 'h') return false;
    if (roundSixFit && AdjPts < 16 && f.LastLen < 3 && f.Fifth.Strain == 't' && f.Third.Strain == 't') return false;
    return true;
}

bool UnbidFourCardSuitBid(LateRoundFallbackFrame& f)
{
    if (!NoDbl() || ContractLevelChar() >= '5' || f.Agreed != 'b') return false;
    const WideChar unbid = UnbidFourCardSuit();
    if (!UnbidSuitTestsPass(f, unbid)) return false;
    Choose(f, '1', unbid);
    if (unbid == f.Last.Strain || unbid == f.Third.Strain) SetSideAgreedSuit(unbid);
    return true;
}

bool WeakAnswerToJumpShiftInMinor(LateRoundFallbackFrame& f)
{
    if (!PartnerJumpShifted() || f.Last.Strain == f.Agreed || !IsMinorStrain(f.Agreed) || TotalPts >= 9) return false;
    Choose(f, '1', ContractLevelChar() <= '3' && IsBalanced() ? 't' : f.Agreed);
    return true;
}

bool MinorGameAfterOwnJumpShift(LateRoundFallbackFrame& f)
{
    if (!HasJumpShifted() || !IsMinorStrain(f.Agreed) || TotalPts >= 19) return false;
    Choose(f, '5', f.Agreed);
    return true;
}

bool SlamAfterOwnJumpShift(LateRoundFallbackFrame& f)
{
    if (!HasJumpShifted() || f.Agreed == 'b' || CountAces() < 2 || (f.Second.Level == '1' && f.Third.Level == '1')) return false;
    Choose(f, '6', f.Agreed);
    return true;
}

// An agreed strain outside a two-over-one auction, with no double wanted.
bool FitNoDoubleNoTwoOverOne(const LateRoundFallbackFrame& f) { return f.Agreed != 'b' && NoDbl() && !SideTwoOverOne(); }

bool BackToLongSecondSuit(LateRoundFallbackFrame& f)
{
    if (Prefs.Basic || !FitNoDoubleNoTwoOverOne(f) || f.Last.Strain < 'h') return false;
    if (!(f.Last.Strain != f.Agreed || (f.FourthStrain < f.Agreed && f.Third.Strain == f.FourthStrain))) return false;
    if (f.Last.Strain != f.Second.Strain || LenInSideSecondBidSuit() < 5 || !NamesABidStrain(f.Second.Strain)) return false;
    Choose(f, '1', f.Second.Strain);
    SetSideAgreedSuit(f.Second.Strain);
    return true;
}

bool NotrumpOverMinorFitWithRepeatedSuit(LateRoundFallbackFrame& f)
{
    if (Prefs.Basic || !FitNoDoubleNoTwoOverOne(f) || ContractLevelChar() > '3' || f.First.Strain != f.Third.Strain) return false;
    if (f.First.Strain == f.Agreed || f.Agreed > 'd' || f.First.Strain > 'd' || TotalPts < 12) return false;
    Choose(f, '3', 't');
    return true;
}

bool AceAskInFirstSuitFit(LateRoundFallbackFrame& f)
{
    if (!FitNoDoubleNoTwoOverOne(f) || !(f.LastLen >= 4 || (f.LastLen == 3 && RankAt(CurSuit, 1) >= kQueen))) return false;
    if (f.First.Strain != f.Agreed || f.Last.Strain != f.Agreed || HCP < 18) return false;
    if (!(CountAces() >= 3 || (CountAces() == 2 && f.Last.Strain != 'c')) || AceAskUnsuitable()) return false;
    AceAsk(f);
    return true;
}

// The ace, shape and honour tests of the ace ask with five trumps.
bool FiveTrumpAskTestsPass(const LateRoundFallbackFrame& f)
{
    const bool aces = CountAces() >= 3 || (CountAces() == 2 && f.Last.Strain != 'c') ||
                      (CountAces() == 1 && f.Agreed != 'c' && HasTrumpKing());
    const bool shape = f.LastLen >= 6 || f.First.Strain >= 'h' || f.First.Strain != f.Third.Strain || f.Agreed < 'h';
    const bool weakSingleton = ShortHonourDoubletonPts() > 0 && HasSingleton() && TopCardOf(SuitOfLength(1)) < kQueen &&
                               AdjPts <= 22;
    return aces && shape && !weakSingleton;
}

bool AceAskWithFiveTrumps(LateRoundFallbackFrame& f)
{
    if (!FitNoDoubleNoTwoOverOne(f) || f.LastLen < 5 || AdjPts < 18 || f.First.Strain == f.Agreed || f.Last.Strain != f.Agreed) return false;
    if (!PartnerHoldsContract() || !FiveTrumpAskTestsPass(f) || AceAskUnsuitable()) return false;
    AceAsk(f);
    return true;
}

bool AceAskOverPartnersOtherSuit(LateRoundFallbackFrame& f)
{
    if (!FitNoDoubleNoTwoOverOne(f) || AdjPts < 20 || f.First.Level != '1' || !PartnerHoldsContract()) return false;
    if (ContractStrain() == f.Agreed || ContractStrain() == 't' || f.FourthStrain != f.First.Strain || f.First.Strain != f.Agreed) return false;
    if (!SideJumpBid() || !(CountAces() >= 3 || (f.Agreed > 'c' && CountAces() >= 2)) || AceAskUnsuitable()) return false;
    AceAsk(f);
    return true;
}

bool PassAgreedGameOverTheirNotrump(LateRoundFallbackFrame& f)
{
    if (!FitNoDoubleNoTwoOverOne(f) || AdjPts > 14 || !PartnerHoldsContract() || ContractStrain() != f.Agreed) return false;
    if (f.FourthStrain == f.Second.Strain || f.OppFirst.Strain != 't') return false;
    PassAndEnd(f);
    return true;
}

bool PassPartnersMinorOpposite(LateRoundFallbackFrame& f)
{
    if (!IsMinorStrain(f.Agreed) || f.LastLen >= 6 || f.Agreed != f.First.Strain || f.Third.Strain != f.Fifth.Strain) return false;
    if (f.Third.Strain == f.Agreed || !FitNoDoubleNoTwoOverOne(f) || AdjPts > 19 || !PartnerHoldsContract()) return false;
    if (ContractStrain() != f.Agreed || f.FourthStrain == f.Second.Strain || !CallIsBlank(f.OppFirst) || !NoAceAskUnderWay()) return false;
    if (!PartnerIsPassedHand() || SideCueBid()) return false;
    PassAndEnd(f);
    return true;
}

bool InvertedMinorAfterTwoNotrump(LateRoundFallbackFrame& f)
{
    if (!IsMinorStrain(f.Agreed) || !NoDbl() || TotalPts >= 15 || f.Agreed != f.First.Strain || !CallIs(f.Fifth, '2', 't')) return false;
    if (f.First.Strain != f.Second.Strain || !PartnerHoldsContract() || !IsConvOn("VelInvMinorR")) return false;
    ChooseStrain(f, f.Agreed);
    return true;
}

bool NotrumpWithEverySuitStopped(LateRoundFallbackFrame& f)
{
    if (!FitNoDoubleNoTwoOverOne(f) || HCP < 13 || HCP >= 19 || ContractLevelChar() > '3' || !PartnerHoldsContract()) return false;
    if (HasVoid() || CountStoppedSuits(true) != 4 || ContractStrain() != f.Agreed || f.FourthStrain == f.Second.Strain) return false;
    if (f.FourthStrain == f.First.Strain || f.Third.Strain != f.First.Strain || f.Third.Strain >= 'h' || f.LastLen >= 6) return false;
    if (!CallIsBlank(f.OppFirst)) return false;
    const bool twoLevel = ContractLevelChar() == '2';
    Choose(f, '3', 't');
    if (twoLevel) MarkJumpShift('t');
    return true;
}

bool NotrumpAfterPartnersFourthSuit(LateRoundFallbackFrame& f)
{
    if (f.Agreed == 'b' || ContractLevelChar() != '3' || f.First.Strain != f.Agreed || !CallIs(f.Fifth, '2', 't')) return false;
    if (f.Agreed >= 'h' || !NoDbl() || TotalPts > 14 || SideTwoOverOne() || !PartnerHoldsContract()) return false;
    if (FourthSuitBidder != PartnerLetter() || LenInSideFirstBidSuit() >= 5) return false;
    ChooseStrain(f, 't');
    return true;
}

bool AceAskAtRoundSix(LateRoundFallbackFrame& f)
{
    if (!FitNoDoubleNoTwoOverOne(f) || SideRound() != 6 || f.First.Strain != f.Fifth.Strain || f.First.Strain != f.Last.Strain) return false;
    if (f.First.Strain >= 'h' || f.Second.Strain == 't' || f.Second.Strain == f.Agreed || !SideJumpBid() || !HasSingleton()) return false;
    if (SuitOfLength(1) != f.FourthStrain || TopCardOf(f.FourthStrain) >= kQueen || CountAces() < 2) return false;
    if (RankAt(CurSuit, 3) != kQueen || AdjPts < 21 || OppsOvercalled() || !HasTrumpKing() || AceAskUnsuitable()) return false;
    AceAsk(f);
    return true;
}

bool FourthSuitAsNewTrumps(LateRoundFallbackFrame& f)
{
    if (!IsMinorStrain(f.Agreed) || !FitNoDoubleNoTwoOverOne(f) || AdjPts < 19 || !PartnerHoldsContract()) return false;
    if (!CallIs(f.Fifth, '3', 't') || f.First.Strain != f.Second.Strain || ContractStrain() == f.Agreed) return false;
    if (CountStoppedSuits(true) != 4 || !CallIs(f.Third, '2', 't') || OppAgreedSuit() == 'b' || f.FourthStrain != f.Last.Strain) return false;
    if (IsGameReached() || f.FourthStrain >= f.Agreed) return false;
    if (!(f.LastLen >= 3 || (f.LastLen == 2 && RankAt(CurSuit, 1) >= kKing)) || !NamesABidStrain(f.Last.Strain)) return false;
    ChooseStrain(f, f.Last.Strain);
    SetSideAgreedSuit('b');
    SetSideAgreedSuit(f.Last.Strain);
    return true;
}

bool GameInAgreedStrain(LateRoundFallbackFrame& f)
{
    if (!FitNoDoubleNoTwoOverOne(f) || TotalPts < 13 || !PartnerHoldsContract()) return false;
    WideChar level = f.Agreed <= 'd' ? '5' : '4';
    if (ReverseMade && AdjPts >= 16 && SideJumpBid()) level = '6';
    Choose(f, level, f.Agreed);
    return true;
}

bool RaiseOvercallersMajor(LateRoundFallbackFrame& f)
{
    if (!NoFitNoDouble(f) || TotalPts < 13 || SideOvercaller() != PartnerLetter() || f.Last.Strain < 'h') return false;
    if (RankAt(CurSuit, 2) == 0 && RankAt(CurSuit, 1) < kJack) return false;
    if (!NamesABidStrain(f.Last.Strain)) return false;
    Choose(f, '1', f.Last.Strain);
    SetSideAgreedSuit(f.Last.Strain);
    return true;
}

bool NotrumpWithLongMinorAndShortMajor(LateRoundFallbackFrame& f)
{
    if (!NoFitNoDouble(f) || ContractLevelChar() != '2' || f.Third.Strain >= 'h' || f.Third.Strain != f.First.Strain) return false;
    if ((f.LongLen != 6 && f.LongLen != 7) || f.LongSuit < 3 || f.Last.Strain != 't' || HasVoid()) return false;
    if (!((f.FourthStrain == 'h' && HeartLen < 4) || (f.FourthStrain == 's' && SpadeLen < 4))) return false;
    Choose(f, '1', 't');
    return true;
}

bool FourthSuitWithLongUnbidSuit(LateRoundFallbackFrame& f)
{
    if (!NoFitNoDouble(f) || !CallIsBlank(f.OppFirst) || f.FourthStrain <= f.Second.Strain || f.LongLen < 7) return false;
    if (!CallIs(f.Last, '2', 't') || AdjPts < 20 || UnbidFiveCardSuit() != f.FourthStrain || !SideTwoOverOne()) return false;
    if (!NamesABidStrain(f.FourthStrain)) return false;
    ChooseStrain(f, f.FourthStrain);
    return true;
}

bool LongSuitOverNotrump(LateRoundFallbackFrame& f)
{
    if (!NoFitNoDouble(f) || f.LongLen < 7 || f.Last.Strain != 't') return false;
    f.Strain = f.LongLetter;
    WideChar level = '1';
    if (AdjPts >= 16 && ContractLevelChar() < '4' && f.LongLetter >= 'h') level = '4';
    if (AdjPts >= 16 && ContractLevelChar() < '5' && f.LongLetter < 'h') level = '5';
    Auction.NewLevel = level;
    if (ContractIs('3', 't') && f.LongLetter == 'c' && !HasVoid()) {
        PassAndEnd(f);
        return true;
    }
    f.Decided = true;
    return true;
}

constexpr Rule kMainChain[] = {
    LongSuitOverPartnersNotrump,     FourthSuitMajorWithSlamValues,     LongerSuitAfterPartnersJumpShift,
    PreferenceToPartnersMajor,       PassPartnersFourLevelRepeat,       ThirdSuitOverForcingNotrump,
    PassNotrumpAfterReverse,         NotrumpAfterOwnJumpShift,          NotrumpInTwoOverOneGameForce,
    PartnersMinorAgainWithUnbidSuit, PassWithVoidInPartnersMinor,       NotrumpOverTwoNotrumpAfterReverse,
    ThirdSuitPreferenceWithVoidInLast, UnbidFourCardSuitBid,            WeakAnswerToJumpShiftInMinor,
    MinorGameAfterOwnJumpShift,      SlamAfterOwnJumpShift,             BackToLongSecondSuit,
    NotrumpOverMinorFitWithRepeatedSuit, AceAskInFirstSuitFit,          AceAskWithFiveTrumps,
    AceAskOverPartnersOtherSuit,     PassAgreedGameOverTheirNotrump,    PassPartnersMinorOpposite,
    InvertedMinorAfterTwoNotrump,    NotrumpWithEverySuitStopped,       NotrumpAfterPartnersFourthSuit,
    AceAskAtRoundSix,                FourthSuitAsNewTrumps,             GameInAgreedStrain,
    RaiseOvercallersMajor,           NotrumpWithLongMinorAndShortMajor, FourthSuitWithLongUnbidSuit,
    LongSuitOverNotrump,
};
static_assert(std::size(kMainChain) == 34);

} // namespace

void LateRoundFallbackMainChain(LateRoundFallbackFrame& f)
{
    for (const Rule rule : kMainChain)
        if (rule(f)) return;
    LateRoundFallbackOpeningStrengthChain(f);
}

} // namespace kestrix::late_rounds
