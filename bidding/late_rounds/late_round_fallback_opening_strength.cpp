// The late-round fallback's main chain, second stretch: the opening-strength
// chain (a hand of 13 or more with no agreed strain, or in a two-over-one
// auction: new suits, slam moves and passes, else 3NT), then the game
// choices and returns to the side's first suits. The first rule whose
// conditions hold acts and the chain ends, whether or not it decided.
#include "bidding/common/hand_tests.h"
#include "bidding/common/later_round_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/late_round_fallback_calls.h"
#include "bidding/late_rounds/late_round_fallback_steps.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"

namespace kestrix::late_rounds {

namespace {

using Rule = RuleOf<LateRoundFallbackFrame>;

// ---- The opening-strength chain.

bool ClubAgreementInTwoOverOne(LateRoundFallbackFrame& f)
{
    if (!SideTwoOverOne() || f.Last.Strain != 'c' || f.Agreed != 'c' || IsGameReached() || AdjPts < 17) return false;
    Choose(f, '1', f.Agreed);
    return true;
}

bool AboveThreeLevel(LateRoundFallbackFrame&) { return ContractLevelChar() > '3'; }

bool NewSuitOverTwoNotrumpWithTwoSuiter(LateRoundFallbackFrame& f)
{
    if (!CallIs(f.Last, '2', 't') || TwoSuiterLongSuit() == '0') return false;
    // Without a new suit worth naming the rule does not apply.
    const WideChar suit = NewBiddableSuit();
    if (!IsSuitStrain(suit)) return false;
    Choose(f, '1', suit);
    return true;
}

// The first-bid suit repeated in a two-over-one fit without the unshown
// suit stopped.
bool RepeatedFirstSuitUnstopped(const LateRoundFallbackFrame& f)
{
    return f.First.Strain == f.Third.Strain && SideTwoOverOne() && f.Agreed != 'b' && !FirstUnshownSuitStopped();
}

bool UnstoppedWithoutForcingFlag(LateRoundFallbackFrame& f) { return RepeatedFirstSuitUnstopped(f) && !f.SideFlag; }

bool FirstSuitWhenUnstopped(LateRoundFallbackFrame& f)
{
    if (!RepeatedFirstSuitUnstopped(f) || !f.SideFlag || LenInSideFirstBidSuit() < 2 || !NamesABidStrain(f.First.Strain)) return false;
    Choose(f, '1', f.First.Strain);
    SetSideAgreedSuit(f.First.Strain);
    return true;
}

bool FourthSuitOverTwoNotrumpWithTwoLongSuits(LateRoundFallbackFrame& f)
{
    if (f.First.Strain != f.Third.Strain || f.Agreed != 'b' || f.SideFlag || f.Second.Strain == f.FourthStrain) return false;
    if (!ContractIs('2', 't') || TopOfEqualLongSuits() == '0' || !NamesABidStrain(f.FourthStrain)) return false;
    Choose(f, '1', f.FourthStrain);
    return true;
}

bool LongSuitAfterThirdBidNotrump(LateRoundFallbackFrame& f)
{
    if (ContractLevelChar() > '3' || f.Third.Strain != 't' || f.Agreed != 'b' || !f.SideFlag || f.Second.Strain == f.FourthStrain) return false;
    if (ContractStrain() == 't' || f.LastLen >= 1 || f.LongLen < 6) return false;
    Choose(f, '1', f.LongLetter);
    return true;
}

bool GerberWithShortSuitOverOneNotrump(LateRoundFallbackFrame& f)
{
    if (!ContractIs('1', 't') || AdjPts < 22 || f.Third.Strain != 'h' || f.Agreed != 'b' || f.SideFlag) return false;
    if (f.Second.Strain != 'd' || f.FourthStrain != 's' || f.First.Strain != 'c' || f.LongLen < 5) return false;
    if (RankAt(f.LongSuit, 3) < kJack || !HasShortSuit()) return false;
    SwitchSideToGerber();
    AceAsk(f);
    return true;
}

bool ThirdSuitWithSlamValues(LateRoundFallbackFrame& f)
{
    if (ContractLevelChar() != '3' || AdjPts < 19 || f.Third.Strain >= 'h' || f.Agreed != 'b' || ContractStrain() == f.Third.Strain) return false;
    if (!PartnerHoldsContract() || !f.SideFlag || f.Second.Strain == f.FourthStrain || ContractStrain() == 't') return false;
    if (f.LastLen >= 2 || f.LongLen < 5 || f.LongSuit < 3 || CardOfCall(f.Second, 3) == 0 || AceAskUnsuitable()) return false;
    if (!NamesABidStrain(f.Third.Strain)) return false;
    Choose(f, '1', f.Third.Strain);
    SetSideAgreedSuit(f.Third.Strain);
    return true;
}

bool AgreedSuitWithLongTrumpsAndShortSuit(LateRoundFallbackFrame& f)
{
    if (ContractLevelChar() != '3' || AdjPts < 16 || AdjPts >= 22 || f.Agreed == 'b' || !SideTwoOverOne()) return false;
    if (!PartnerHoldsContract() || ContractStrain() == 't' || f.LastLen < 6 || !HasShortSuit()) return false;
    ChooseStrain(f, f.Agreed);
    return true;
}

bool PassThreeNotrump(LateRoundFallbackFrame& f)
{
    if (!ContractIs('3', 't')) return false;
    PassAndEnd(f);
    return true;
}

bool PassAfterCompetitionInSecondSuit(LateRoundFallbackFrame& f)
{
    if (ContractLevelChar() != '3' || f.Agreed != 'b' || HCP >= 13 || ContractStrain() != f.Second.Strain) return false;
    if (f.Last.Strain == f.FourthStrain || f.Last.Strain == 't' || f.LastLen >= 2 || !OppsOvercalled()) return false;
    PassAndEnd(f);
    return true;
}

bool FourthSuitFitInSecondSuitContract(LateRoundFallbackFrame& f)
{
    if (ContractLevelChar() != '3' || SideTwoOverOne() || f.Agreed != 'b' || AdjPts < 16 || ContractStrain() != f.Second.Strain) return false;
    if (!PartnerHoldsContract() || f.Last.Strain != f.FourthStrain || f.Last.Strain == 't' || f.LastLen < 1) return false;
    if (!NamesABidStrain(f.Last.Strain)) return false;
    ChooseStrain(f, f.Last.Strain);
    SetSideAgreedSuit(f.Last.Strain);
    return true;
}

bool FirstSuitOverPartnersTwoNotrump(LateRoundFallbackFrame& f)
{
    if (ContractLevelChar() != '2' || !SideTwoOverOne() || f.Agreed != 'b' || !f.SideFlag || AdjPts < 18) return false;
    if (f.First.Strain != f.Third.Strain || f.Second.Strain == f.FourthStrain || ContractStrain() != 't' || !PartnerHoldsContract()) return false;
    if (f.Last.Strain == f.FourthStrain || f.Last.Level != '2' || CountAces() < 2 || CardOfCall(f.First, 2) < kJack) return false;
    if (!NamesABidStrain(f.First.Strain)) return false;
    ChooseStrain(f, f.First.Strain);
    SetSideAgreedSuit(f.First.Strain);
    return true;
}

bool PassTheirTwoLevelBetweenPassedHands(LateRoundFallbackFrame& f)
{
    if (ContractLevelChar() != '2' || f.Agreed != 'b' || HCP >= 13 || ContractStrain() == f.Second.Strain) return false;
    if (f.Last.Strain != 'b' || !OppsOvercalled() || PartnerHoldsContract() || SideFourthBidNow().Level != '1') return false;
    if (!LhoIsPassedHand() || !RhoIsPassedHand()) return false;
    PassAndEnd(f);
    return true;
}

bool PassAtRoundSixInSecondSuit(LateRoundFallbackFrame& f)
{
    if (!NoDbl() || ContractLevelChar() != '3' || f.Agreed != 'b' || SideRound() != 6 || AdjPts >= 16) return false;
    if (ContractStrain() != f.Second.Strain || !PartnerHoldsContract() || f.Last.Strain != f.FourthStrain || f.Last.Strain == 't') return false;
    if (f.LastLen >= 3 || f.Fifth.Strain != 't' || f.Third.Strain != 't' || !IsConvOn("ACOLF")) return false;
    PassAndEnd(f);
    return true;
}

bool ThreeNotrumpOtherwise(LateRoundFallbackFrame& f)
{
    Choose(f, '3', 't');
    return true;
}

constexpr Rule kOpeningStrengthChain[] = {
    ClubAgreementInTwoOverOne,      AboveThreeLevel,                  NewSuitOverTwoNotrumpWithTwoSuiter,
    UnstoppedWithoutForcingFlag,    FirstSuitWhenUnstopped,           FourthSuitOverTwoNotrumpWithTwoLongSuits,
    LongSuitAfterThirdBidNotrump,   GerberWithShortSuitOverOneNotrump, ThirdSuitWithSlamValues,
    AgreedSuitWithLongTrumpsAndShortSuit, PassThreeNotrump,           PassAfterCompetitionInSecondSuit,
    FourthSuitFitInSecondSuitContract, FirstSuitOverPartnersTwoNotrump, PassTheirTwoLevelBetweenPassedHands,
    PassAtRoundSixInSecondSuit,     ThreeNotrumpOtherwise,
};
static_assert(std::size(kOpeningStrengthChain) == 17);

// ---- The game choices and returns to the side's first suits.

bool RaisePartnersThirdSuitInTwoOverOne(LateRoundFallbackFrame& f)
{
    if (!NoDbl() || f.Third.Strain != f.Last.Strain || f.Agreed != 'b' || !SideTwoOverOne() || f.First.Strain == f.Last.Strain) return false;
    if (CurSuit <= 0) return false;
    if (!(RankAt(CurSuit, 3) != 0 || (TotalPts >= 10 && RankAt(CurSuit, 2) != 0 && RankAt(CurSuit, 1) >= kJack))) return false;
    if (!NamesABidStrain(f.Last.Strain)) return false;
    Choose(f, '1', f.Last.Strain);
    SetSideAgreedSuit(f.Last.Strain);
    return true;
}

bool NotrumpOrMinorAfterPartnersJumpShift(LateRoundFallbackFrame& f)
{
    if (!NoDbl() || f.LastLen >= 4 || f.Last.Strain == 't' || f.Second.Level != '1' || !CallIs(f.Third, '2', 't')) return false;
    if ((f.Agreed != 'c' && f.Agreed != 'd') || f.First.Strain == f.Last.Strain || ContractLevelChar() > '3') return false;
    if (!BalancedOr5422() || !PartnerJumpShifted()) return false;
    Choose(f, '1', HCP >= 8 ? 't' : f.Agreed);
    return true;
}

bool LongMajorAfterReverseOverNotrump(LateRoundFallbackFrame& f)
{
    if (f.Agreed != 'b' || f.FourthStrain != 't' || !ReverseMade || TotalPts < 9 || f.LongLen < 5 || f.LongSuit > 2) return false;
    if (!(ContractLevelChar() <= '2' || (ContractLevelChar() == '3' && ContractStrain() < f.LongLetter))) return false;
    if (RankAt(f.LongSuit, 3) < kTen) return false;
    Choose(f, '1', f.LongLetter);
    return true;
}

bool NotrumpAfterTwoNotrumpThirdBid(LateRoundFallbackFrame& f)
{
    if (f.Agreed != 'b' || f.Third.Strain != 't' || f.LongLen > 6 || f.LastLen >= 4 || f.Third.Level != '2') return false;
    if (IsGameReached() || ContractLevelChar() > '3' || !f.SideFlag || !PartnerJumpShifted()) return false;
    Choose(f, '1', 't');
    return true;
}

bool GameOrNotrumpInForcingFit(LateRoundFallbackFrame& f)
{
    if (f.Agreed == 'b' || !f.SideFlag || f.LongLen > 5 || f.LastLen < 4 || f.Third.Level != '2' || IsGameReached()) return false;
    if (ContractLevelChar() > '3') return false;
    if (f.Agreed < 'h' && FirstUnshownSuitStopped() && !HasVoid()) {
        ChooseStrain(f, 't');
    } else {
        if (ContractLevelChar() == '2' && f.Last.Strain == f.Agreed) MarkSideJumpBid();
        Choose(f, '4', f.Agreed);
    }
    return true;
}

bool MajorGameAfterFourthSuitInClubs(LateRoundFallbackFrame& f)
{
    if (ReverseMade || f.First.Strain >= 'd' || f.First.Level != '1' || f.Third.Strain >= 'h' || f.Third.Strain == f.First.Strain) return false;
    if (f.Second.Strain < 'h' || f.Second.Level != '1' || f.Second.Strain != f.Agreed || f.FourthStrain != f.First.Strain) return false;
    if (f.Last.Strain != f.Agreed || AdjPts < 10 || f.LastLen < 5 || IsGameReached()) return false;
    Choose(f, '4', f.Agreed);
    return true;
}

bool NotrumpWithBalancedTenOverTwoNotrump(LateRoundFallbackFrame& f)
{
    if (ReverseMade || f.First.Strain > 'd' || f.First.Level != '1' || f.Third.Strain < 'h' || f.Third.Strain == f.First.Strain) return false;
    if (f.Second.Strain < 'h' || f.Second.Level != '1' || f.FourthStrain != f.Agreed || f.Agreed != f.First.Strain) return false;
    if (!CallIs(f.Last, '2', 't') || HCP < 10 || ContractLevelChar() != '2' || !IsBalanced()) return false;
    Choose(f, '1', 't');
    return true;
}

bool NotrumpOverTwoNotrumpInFirstSuitFit(LateRoundFallbackFrame& f)
{
    if (f.First.Strain != f.Agreed || !CallIs(f.Last, '2', 't') || f.First.Strain == f.Third.Strain || f.Second.Strain == f.Agreed) return false;
    if (f.Second.Level != '1' || f.FourthStrain != f.Agreed) return false;
    if (!(f.LongLen == 5 || (LengthOfStrain(f.Agreed) < 3 && f.LongLen < 5)) || !IsBalanced() || HCP < 7) return false;
    if (f.First.Strain < 'h' && f.Third.Strain < 'h' && HCP < 9) return false;
    Choose(f, '1', 't');
    return true;
}

// Partner's three-level raise of the agreed major bid second.
bool RaisedSecondMajor(const LateRoundFallbackFrame& f)
{
    return f.Agreed >= 'h' && f.First.Strain != f.Agreed && f.Last.Level == '3' && f.Last.Strain == f.Agreed &&
           f.Third.Strain != f.First.Strain && f.Second.Strain == f.Agreed && f.Second.Level == '1' && f.First.Level == '1' &&
           RankAt(CurSuit, 5) != 0;
}

bool MajorGameWithFiveTrumps(LateRoundFallbackFrame& f)
{
    if (!RaisedSecondMajor(f) || f.Third.Strain == f.Agreed || f.Third.Strain != f.FourthStrain || AdjPts < 14) return false;
    if (ContractLevelChar() >= '4') return false;
    Choose(f, '1', f.Agreed);
    return true;
}

bool MajorGameWithBareAceInFirstSuit(LateRoundFallbackFrame& f)
{
    if (!RaisedSecondMajor(f) || f.Third.Strain == f.FourthStrain || f.FourthStrain == f.Agreed || f.FourthStrain == f.First.Strain) return false;
    if (AdjPts < 13 || ContractLevelChar() != '3' || CardOfCall(f.First, 1) != kAce || CardOfCall(f.First, 2) != 0) return false;
    Choose(f, '1', f.Agreed);
    return true;
}

// Partner's new suit at the three level after the side's first suit
// repeated, unopposed: the shared conditions of the two rules below.
bool NewSuitAfterRepeatedFirst(const LateRoundFallbackFrame& f)
{
    return f.Agreed == 'b' && CallIsBlank(f.OppFirst) && f.Last.Strain != f.First.Strain && f.Last.Level == '3' &&
           f.Last.Strain != 't' && f.Third.Strain == f.First.Strain && f.Second.Strain != 't' && f.FourthStrain != 't' &&
           f.Third.Strain != f.FourthStrain && f.Second.Level == '1' && f.FourthStrain != f.First.Strain && f.First.Level == '1';
}

bool NotrumpWithSingletonInBidSuit(LateRoundFallbackFrame& f)
{
    if (!NewSuitAfterRepeatedFirst(f) || HCP < 10 || f.LastLen >= 3 || ContractLevelChar() != '3' || HasVoid()) return false;
    if (f.LongLen >= 6 || f.LongSuit < 3 || !HasSingleton()) return false;
    const WideChar singleton = SuitOfLength(1);
    if (singleton != f.Last.Strain && singleton != f.First.Strain) return false;
    Choose(f, '1', 't');
    return true;
}

bool FirstSuitWithoutSingleton(LateRoundFallbackFrame& f)
{
    if (!NewSuitAfterRepeatedFirst(f) || AdjPts < 13 || f.LastLen >= 3 || ContractLevelChar() != '3') return false;
    // The outer conditions hold: the chain ends here, with the first suit
    // only when the hand holds two of it.
    if (CardOfCall(f.First, 2) != 0 && NamesABidStrain(f.First.Strain)) {
        Choose(f, '1', f.First.Strain);
        SetSideAgreedSuit(f.First.Strain);
    }
    return true;
}

bool FirstSuitOverPartnersNewSuit(LateRoundFallbackFrame& f)
{
    if (f.Agreed != 'b' || !CallIsBlank(f.OppFirst) || f.Last.Strain == f.First.Strain || f.Last.Strain == 't') return false;
    if (!(f.Last.Level == '3' || (f.Last.Level == '4' && f.First.Strain > f.Last.Strain))) return false;
    if (f.Third.Strain != f.First.Strain || f.Second.Strain == 't' || f.FourthStrain == 't' || f.Third.Strain == f.FourthStrain) return false;
    if (f.Second.Level != '1' || f.FourthStrain == f.First.Strain || f.First.Level != '1' || AdjPts < 13 || f.LastLen >= 4) return false;
    if (ContractLevelChar() > '4' || CardOfCall(f.First, 1) == 0 || !NamesABidStrain(f.First.Strain)) return false;
    Choose(f, '1', f.First.Strain);
    SetSideAgreedSuit(f.First.Strain);
    return true;
}

bool ThirdSuitOverFirstSuitRepeat(LateRoundFallbackFrame& f)
{
    if (f.Agreed == 'b' || !CallIsBlank(f.OppFirst) || f.Last.Strain != f.First.Strain || f.Last.Strain == f.Agreed) return false;
    if (!(f.Last.Level == '3' || (f.Last.Level == '4' && f.Third.Strain < f.Last.Strain)) || f.Last.Strain == 't') return false;
    if (f.Third.Strain == f.First.Strain || f.Second.Strain != 't' || f.FourthStrain == 't' || f.Third.Strain != f.FourthStrain) return false;
    if (f.Second.Level != '1' || f.FourthStrain == f.First.Strain || f.First.Level != '1' || AdjPts < 12 || f.LastLen >= 3) return false;
    if (ContractLevelChar() > '4' || CardOfCall(f.Third, 5) == 0 || !NamesABidStrain(f.Third.Strain)) return false;
    Choose(f, '1', f.Third.Strain);
    SetSideAgreedSuit(f.Third.Strain);
    return true;
}

bool FourthSuitOrNotrumpAfterForcingNotrump(LateRoundFallbackFrame& f)
{
    if (!f.SideFlag || f.Agreed != 'b' || !CallIsBlank(f.OppFirst) || f.Last.Strain != f.First.Strain || IsGameReached()) return false;
    if (f.Last.Strain == 't' || f.FourthStrain == 't' || f.Third.Strain == f.FourthStrain || f.Second.Level != '1') return false;
    if (f.Second.Strain != 't' || f.First.Level != '1' || AdjPts < 12 || f.LastLen >= 3 || f.LongLen < 5) return false;
    // A blank fourth-bid cell names no strain to bid again: the rule does not apply.
    if (!NamesABidStrain(f.FourthStrain)) return false;
    f.Decided = true;
    if (RankAt(SuitOfCallOrNone(f.Fourth), 6) != 0 || HasVoid() || !FirstUnshownSuitStopped()) {
        ChooseStrain(f, f.FourthStrain);
        SetSideCallFlag();
    } else {
        ChooseStrain(f, 't');
    }
    return true;
}

bool OwnLongSuitAsPassedHand(LateRoundFallbackFrame& f)
{
    if (f.Agreed == 'b' || AdjPts < 11 || f.LongLetter == f.Agreed || f.Agreed <= f.LongLetter || f.LongLen < 5) return false;
    if (!CallIsBlank(f.OppFirst) || !IsPassedHand() || f.FourthStrain != f.First.Strain || f.Third.Strain == f.First.Strain) return false;
    ChooseStrain(f, f.LongLetter);
    SetSideAgreedSuit('b');
    SetSideAgreedSuit(f.LongLetter);
    return true;
}

bool NotrumpWithBalancedTwelve(LateRoundFallbackFrame& f)
{
    if (f.Agreed == 'b' || HCP < 12 || !CallIsBlank(f.OppFirst) || ContractLevelChar() > '3' || ReverseMade) return false;
    if (SideFourthBidNow().Level != '2' || f.Third.Strain != f.First.Strain || f.Second.Strain != f.Agreed || f.First.Strain >= 'h') return false;
    if (!FirstUnshownSuitStopped() || !IsBalanced()) return false;
    ChooseStrain(f, 't');
    return true;
}

constexpr Rule kGameChoices[] = {
    RaisePartnersThirdSuitInTwoOverOne, NotrumpOrMinorAfterPartnersJumpShift, LongMajorAfterReverseOverNotrump,
    NotrumpAfterTwoNotrumpThirdBid,     GameOrNotrumpInForcingFit,            MajorGameAfterFourthSuitInClubs,
    NotrumpWithBalancedTenOverTwoNotrump, NotrumpOverTwoNotrumpInFirstSuitFit, MajorGameWithFiveTrumps,
    MajorGameWithBareAceInFirstSuit,    NotrumpWithSingletonInBidSuit,        FirstSuitWithoutSingleton,
    FirstSuitOverPartnersNewSuit,       ThirdSuitOverFirstSuitRepeat,         FourthSuitOrNotrumpAfterForcingNotrump,
    OwnLongSuitAsPassedHand,            NotrumpWithBalancedTwelve,
};
static_assert(std::size(kGameChoices) == 17);

} // namespace

void LateRoundFallbackOpeningStrengthChain(LateRoundFallbackFrame& f)
{
    if (NoDbl() && TotalPts >= 13 && (f.Agreed == 'b' || SideTwoOverOne())) {
        for (const Rule rule : kOpeningStrengthChain)
            if (rule(f)) return;
    }
    for (const Rule rule : kGameChoices)
        if (rule(f)) return;
}

} // namespace kestrix::late_rounds
