// The round-four continuation's slam rules after the side's cue bid in a
// suit contract, second half: every path ends the routine. With a suit
// agreed and some suit left to cue-bid, the slams over partner's splinter
// and with controls, the cue bids and ace asks left, the sign-offs at game,
// and the agreed suit at the cheapest level; with nothing agreed, the long
// suit; with every suit cue-bid, the second-round control or the agreed
// suit.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/notrump_hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/entry_calls.h"
#include "bidding/late_rounds/round4_continuation_frame.h"
#include "bidding/slam/entries.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/cue_bids.h"
#include "core/hand_shape.h"
#include "core/holdings.h"

namespace kestrix::late_rounds {

namespace {

using F = Round4ContinuationFrame;

bool AgreedMinor(const F& f) { return f.Agreed == 'c' || f.Agreed == 'd'; }
bool PartnersContractIn(WideChar strain) { return PartnerHoldsContract() && ContractStrain() == strain; }
bool PartnersContractNotIn(WideChar strain) { return PartnerHoldsContract() && ContractStrain() != strain; }
// The contract doubled in the agreed strain, the double for penalty.
bool PenaltyDoubledInAgreed(const F& f)
{
    return ContractDoubled() && ContractStrain() == f.Agreed && OppPenaltyDoubled();
}
// The first void in the strain, or with no void the first singleton there.
bool FirstShortnessIn(WideChar strain)
{
    const WideChar voidSuit = SuitOfLength(0);
    if (IsSuitStrain(voidSuit)) return voidSuit == strain;
    return IsSuitStrain(strain) && SuitOfLength(1) == strain;
}
WideChar CueTest() { return ChooseCueBid(false, false); }
bool DecideSlam(F& f) { return f.DecideAt('6', f.Agreed); }

// ---- A suit agreed, some suit left to cue-bid ----

bool VoidOverPartnersSplinterSlam(F& f)
{
    if (!ContractAtMost('5') || f.Agreed == f.Last.Strain || !PartnerSplintered() || !HasVoid()) return false;
    if (!AcesForSlamWithTrumpKing()) return false;
    return DecideSlam(f);
}

bool SingletonInPartnersSuitOverSplinterSlam(F& f)
{
    if (!ContractAt('5') || f.Agreed == f.Last.Strain || !PartnerSplintered() || AdjPts < 18) return false;
    if (CountAces() < 2 || !HasTrumpKing() || !IsSuitUncued(SplinterBid.Strain)) return false;
    const WideChar single = FirstSingletonStrain();
    if (single != f.Last.Strain || single == SplinterBid.Strain) return false;
    return DecideSlam(f);
}

bool StrongVoidSlam(F& f)
{
    if (AdjPts < 22 || !HasVoid() || f.Agreed == f.Last.Strain || !OppsSilent(f)) return false;
    if (CountAces() != 3 && !HasKQxUnshownSuit()) return false;
    return DecideSlam(f);
}

bool ThreeAcesControlsSlam(F& f)
{
    if (AdjPts < 22 || !OppsSilent(f) || CountAces() != 3 || !ContractBelow('6')) return false;
    if (!ClearControlledUncuedSuits()) return false;
    if (!VoidOrSmallSingleton() && !(HasSingleton() && AdjPts >= 25)) return false;
    return DecideSlam(f);
}

bool TwoOverOneMinorCue(F& f)
{
    if (!ContractBelow('5') || !f.TwoOverOne || (!f.GameForce && TotalPts < 16) || !AgreedMinor(f)) return false;
    const WideChar cue = CueTest();
    if (!IsSuitStrain(cue) || cue <= ContractStrain()) return false;
    SetCallLevel('1');
    const WideChar choice = ChooseCueBid(false, true);
    return f.DecideKept(choice == '0' ? f.Agreed : choice);
}

// Partner's last call in notrump or a pass names no suit to be void in:
// the rule stays out.
bool LimitRaiseVoidInPartnersSuitSlam(F& f)
{
    if (f.Agreed != f.First.Strain || f.Agreed != f.Second.Strain || f.Second.Level != '3' || f.Agreed < 'h')
        return false;
    if (f.Agreed == f.Last.Strain || !IsConvOn("LmtRF") || AdjPts < 19 || !HasVoid() || CountAces() != 2) return false;
    if (!IsSuitStrain(f.Last.Strain) || LengthOfStrain(f.Last.Strain) != 0) return false;
    return DecideSlam(f);
}

bool WeakJumpOvercallLimitRaisePasses(F& f)
{
    if (f.Agreed != f.First.Strain || f.Agreed != f.Last.Strain || f.Agreed != f.Second.Strain) return false;
    if (f.Second.Level != '3' || f.Agreed < 'h' || f.JumpShifted || IsBlankLetter(WeakJumpOvercaller)) return false;
    if (!SideHasNoOvercaller() || !PartnerHoldsContract() || AdjPts >= 22 || SideJumpBid() || PartnerJumpShifted())
        return false;
    return f.Pass();
}

bool PenaltyDoubledAtGamePasses(F& f)
{
    if (!PenaltyDoubledInAgreed(f) || f.Agreed != f.Last.Strain || !IsGameReached()) return false;
    return f.Pass();
}

bool ShortInTheirSuitOverSplinterSlam(F& f)
{
    if (AdjPts < 19 || CountAces() < 2 || !ContractBelow('6') || !FirstShortnessIn(f.OppFirst.Strain)) return false;
    if (!PartnerSplintered()) return false;
    return DecideSlam(f);
}

bool MinorDoubletonCuedSlam(F& f)
{
    if (AdjPts < 22 || f.Agreed >= 'h' || !FirstDoubletonCueBid() || !ContractBelow('6') || !HasAceForCueBid())
        return false;
    if (f.Second.Level < '3' && !(f.Agreed == f.First.Strain && OppMadeMichaels() && f.Second.Strain >= 'h'))
        return false;
    return DecideSlam(f);
}

bool VoidInTheirSuitSlam(F& f)
{
    if (AdjPts < 19 || !PartnersContractNotIn(f.Agreed) || f.Agreed == f.Last.Strain || f.Last.Strain == 't')
        return false;
    if (CountAces() < 2 && !(CountAces() == 1 && CardOfStrain(f.Agreed, 2) >= kQueen)) return false;
    if (!ContractBelow('6') || CardOfStrain(f.Last.Strain, 1) == kAce || !HasVoid()) return false;
    if (SuitOfLength(0) != f.OppFirst.Strain) return false;
    return DecideSlam(f);
}

bool ResponderSuitCue(F& f)
{
    if (f.Agreed == f.Last.Strain || !ContractAtMost('4') || f.Agreed != f.Second.Strain) return false;
    if (f.Second.Strain == f.First.Strain || f.TwoOverOne) return false;
    if (AdjPts < 15 && !(IsBetween(AdjPts, 11, 14) && HasShortSuit())) return false;
    if (!IsSuitStrain(CueTest())) return false;
    return f.DecideKept(ChooseCueBid(true, true));
}

bool QuietMajorRaiseThreeAcesSlam(F& f)
{
    if (AdjPts < 22 || ReverseMade || f.Agreed < 'h' || f.Agreed == f.Third.Strain || f.Third.Level != '3') return false;
    if (f.GameForce || IsConvOn("HelpSuitGF") || !OppsSilent(f)) return false;
    if (SideJumpBid() || HasJumpShifted() || PartnerJumpShifted()) return false;
    if (f.Agreed != f.First.Strain || f.Agreed != f.Second.Strain || f.Agreed == f.Last.Strain) return false;
    if (!ContractAt('3') || f.Last.Level != '3' || !HasWeakDoubletonForNT() || CountAces() != 3) return false;
    if (!ClearControlledUncuedSuits()) return false;
    return DecideSlam(f);
}

bool SplinterInResponderSuitThreeAcesSlam(F& f)
{
    if (AdjPts < 19 || ReverseMade || f.Agreed < 'h' || f.Agreed == f.Third.Strain || f.Third.Level != '5') return false;
    if (f.GameForce || !PartnerSplintered() || f.Agreed != f.First.Strain || SplinterBid.Strain != f.Second.Strain)
        return false;
    if (f.Agreed == f.Last.Strain || !ContractAt('5') || f.Last.Level != '5' || ShortHonourDoubletonPts() != 0)
        return false;
    if (CountAces() != 3 || !ClearControlledUncuedSuits()) return false;
    return DecideSlam(f);
}

bool BalancedAtGamePasses(F& f)
{
    if (f.Agreed != f.Last.Strain || f.Agreed != f.Second.Strain || f.Agreed != f.First.Strain) return false;
    if (!IsGameReached() || f.TwoOverOne || AdjPts >= 26 || !NoShortSuit()) return false;
    return f.Pass();
}

bool MichaelsVoidSlam(F& f, WideChar voidWanted)
{
    if (AdjPts < 23 || !AgreedMajor(f) || !IsEnemyConvOn("MichaelsCueBF") || !OppMadeMichaels()) return false;
    if (CountAces() < 2 || !IsSuitStrain(voidWanted) || SuitOfLength(0) != voidWanted) return false;
    if (!ClearControlledUncuedSuits()) return false;
    return DecideSlam(f);
}

bool VoidInOtherMajorOverMichaelsSlam(F& f) { return BelowGame() && MichaelsVoidSlam(f, OtherMajor()); }

bool VoidInTheirFitOverMichaelsSlam(F& f) { return IsGameReached() && MichaelsVoidSlam(f, OppAgreedSuit()); }

bool ModestPenaltyDoubledAtGamePasses(F& f)
{
    if (AdjPts >= 23 || !PenaltyDoubledInAgreed(f) || !IsGameReached()) return false;
    return f.Pass();
}

bool SingletonOverPartnersSplinterSlam(F& f)
{
    if (AdjPts < 22 || !PartnersContractNotIn(f.Agreed) || CountAces() < 2 || !HasSingleton()) return false;
    if (!PartnerSplintered()) return false;
    return DecideSlam(f);
}

bool MinimumJumpRaiseAtGamePasses(F& f)
{
    if (AdjPts >= 19 || !PartnersContractIn(f.Agreed) || !IsGameReached() || CountAces() >= 3) return false;
    if (!SideJumpBid() || f.Second.Level != '2' || f.Last.Level != '4') return false;
    return f.Pass();
}

bool MinorRaiseSingletonAsks(F& f)
{
    if (!AgreedMinor(f)) return false;
    if (IsConvOn("VelInvMinorR")) {
        if (f.Second.Level != '2') return false;
    } else if (IsConvOn("LmtRF") || f.Second.Level != '3' || !SideJumpBid()) {
        return false;
    }
    if (f.Second.Strain != f.First.Strain || AdjPts < 18 || !PartnersContractNotIn(f.Agreed)) return false;
    if (CountAces() < 2 && !(CountAces() == 1 && f.Agreed == 'd')) return false;
    if (!HasSingleton() || AceAskUnsuitable()) return false;
    return f.DecidingAceAsk();
}

bool FiveLevelThreeAcesOverSplinterSlam(F& f)
{
    if (AdjPts < 20 || !PartnersContractNotIn(f.Agreed) || !ContractAt('5') || CountAces() < 3) return false;
    if (!PartnerSplintered() || !ClearControlledUncuedSuits()) return false;
    return DecideSlam(f);
}

bool OverTheirWeakTwoAsks(F& f)
{
    if (f.Agreed < 'h' || AdjPts < 19 || !PartnersContractNotIn(f.Agreed) || !HasSingleton()) return false;
    if (!OppOpenedWeakNotStrongTwo() || HasCall(OppSecondBidNow()) || AceAskUnsuitable()) return false;
    return f.DecidingAceAsk();
}

bool TheirFitAtGamePasses(F& f)
{
    if (AdjPts >= 24 || f.LastLen >= 6 || !PartnersContractIn(f.Agreed) || !IsGameReached()) return false;
    if (LetterIsNone(OppAgreedSuit())) return false;
    return f.Pass();
}

bool AgreedSuitCheapest(F& f) { return f.DecideAt('1', f.Agreed); }

constexpr RuleOf<F> kAgreedRules[] = {
    VoidOverPartnersSplinterSlam,
    SingletonInPartnersSuitOverSplinterSlam,
    StrongVoidSlam,
    ThreeAcesControlsSlam,
    TwoOverOneMinorCue,
    LimitRaiseVoidInPartnersSuitSlam,
    WeakJumpOvercallLimitRaisePasses,
    PenaltyDoubledAtGamePasses,
    ShortInTheirSuitOverSplinterSlam,
    MinorDoubletonCuedSlam,
    VoidInTheirSuitSlam,
    ResponderSuitCue,
    QuietMajorRaiseThreeAcesSlam,
    SplinterInResponderSuitThreeAcesSlam,
    BalancedAtGamePasses,
    VoidInOtherMajorOverMichaelsSlam,
    VoidInTheirFitOverMichaelsSlam,
    ModestPenaltyDoubledAtGamePasses,
    SingletonOverPartnersSplinterSlam,
    MinimumJumpRaiseAtGamePasses,
    MinorRaiseSingletonAsks,
    FiveLevelThreeAcesOverSplinterSlam,
    OverTheirWeakTwoAsks,
    TheirFitAtGamePasses,
    AgreedSuitCheapest,
};

// ---- Nothing agreed: the long suit ----

// With no single longest suit and no other five-card suit there is no
// suit to name: the seat passes rather than bid a strain it never chose.
void LongSuitWithoutFit(F& f)
{
    if (f.LongSuit > 0) {
        f.DecideKept(f.LongLetter);
        return;
    }
    const WideChar other = OtherFiveCardSuit();
    if (IsSuitStrain(other)) {
        f.DecideKept(other);
        return;
    }
    f.Pass();
}

// ---- Every suit cue-bid: the second-round control ----

void KingControlOrAgreed(F& f)
{
    WideChar strain = KingControlCueBid();
    const WideChar level = strain == f.Agreed && AgreedMajor(f) ? '5' : '1';
    if (strain == '0' || (ContractLevelChar() >= '6' && ContractStrain() >= strain)) strain = f.Agreed;
    f.DecideAt(level, strain);
}

} // namespace

void Round4ContinuationCueSlamLaterRules(Round4ContinuationFrame& f)
{
    if (AllSuitsCueBid()) {
        KingControlOrAgreed(f);
        return;
    }
    if (NothingAgreed(f)) {
        LongSuitWithoutFit(f);
        return;
    }
    RunWhileOpen(f, ContinuationOpen, kAgreedRules);
}

} // namespace kestrix::late_rounds
