// The round-four continuation's slam rules after the side's cue bid in a
// suit contract, first half: the sign-offs and direct slams with two equal
// long suits, then, while some suit is left to cue-bid, further control
// cue bids, ace asks, slams in the agreed suit and passes, with the cases
// after a splinter bid and after the side's strong two. Every call here
// decides the turn and ends the routine.
#include "bidding/common/ace_asks.h"
#include "bidding/common/entry_calls.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/penalty_double_now.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/turn_reads.h"
#include "bidding/common/uncued_suit_reads.h"
#include "bidding/late_rounds/round4_continuation_frame.h"
#include "core/bid_evaluators.h"
#include "core/cue_bids.h"
#include "core/doubler.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/two_suiter_tests.h"

namespace kestrix::late_rounds {

namespace {

using F = Round4ContinuationFrame;

bool Agreed(const F& f) { return !NothingAgreed(f); }
WideChar SideFourthStrain()
{
    TCallRec r = kEmptyCall;
    SideFourthBid(r);
    return r.Strain;
}
// The next cue bid, tested only (nothing marked).
WideChar CueTest() { return ChooseCueBid(false, false); }
// The opener's raise auction without interference: this seat opened, its
// suit agreed and raised to three, the opponents silent.
bool OpenersRaisedSuit(const F& f)
{
    return f.Agreed != f.Last.Strain && ThisSeatOpened(f) && IsBlankLetter(f.OppFirst.Strain) &&
           f.Second.Level == '3' && f.Agreed == f.First.Strain;
}

bool DecideSlam(F& f, WideChar level) { return f.DecideAt(level, f.Agreed); }
// The cue bid chosen at the level already in the call, the agreed strain
// when there is none.
bool CueOrAgreedKept(F& f, bool freeLevel)
{
    const WideChar cue = ChooseCueBid(freeLevel, true);
    return f.DecideKept(cue == '0' ? f.Agreed : cue);
}
bool CueOrAgreedCheapest(F& f, bool freeLevel)
{
    SetCallLevel('1');
    return CueOrAgreedKept(f, freeLevel);
}
// The scratch ask leaves the caller's flag alone: the turn is still decided.
bool DecidingScratchAsk(F& f)
{
    f.ScratchAceAsk();
    f.Decided = true;
    return true;
}

// ---- First rules ----

bool JumpRaiseWithVoidSignsOff(F& f)
{
    if (f.Agreed < 'h' || !SideJumpBid() || f.Agreed != f.First.Strain || f.Agreed != f.Last.Strain) return false;
    if (!PartnerHoldsContract() || f.Last.Level != '4' || CardOfStrain(f.Last.Strain, 2) >= kQueen) return false;
    if (f.Agreed != f.Second.Strain || f.Second.Level != '2' || f.LongLen >= 6 || !HasVoid() || AdjPts >= 23)
        return false;
    return f.Pass();
}

bool TwoSuiterControlsBelowGame(F& f)
{
    if (!Agreed(f) || !ContractAtMost('3') || TopOfEqualLongSuits() == '0' || AdjPts >= 24) return false;
    if (!ControlsUncuedSuits() || HasTrumpKing() || KingsHeld() >= 2 || CountQueens() >= 2 || HCP >= 20) return false;
    const bool secondRaisedOpening =
        f.Second.Level == '2' && f.Second.Strain == f.Agreed && f.Second.Strain == f.First.Strain;
    if (f.Second.Level != '1' && !secondRaisedOpening) return false;
    return f.DecideAt('4', f.Agreed);
}

bool TwoSuiterControlsSlam(F& f)
{
    if (!Agreed(f) || TopOfEqualLongSuits() == '0' || AdjPts < 19 || !ControlsUncuedSuits()) return false;
    return DecideSlam(f, AdjPts >= 22 && CardOfStrain(f.Agreed, 2) >= kQueen ? '7' : '6');
}

// ---- While some suit is left to cue-bid ----

bool ThreeKingsOpeningSuitSlam(F& f)
{
    if (KingsHeld() != 3 || !FirstDoubletonCueBid() || CueTest() != '0') return false;
    return f.DecideAt('6', f.First.Strain);
}

bool LimitRaiseLongTrumpsSlam(F& f)
{
    if (!IsConvOn("LmtRF") || f.Second.Strain != f.First.Strain || !SideJumpBid() || f.Agreed < 'h') return false;
    if (!IsBetween(AdjPts, 21, 25) || f.LongLen < 6 || !HasAceForCueBid() || !HasAceInUncuedSuit()) return false;
    return DecideSlam(f, '6');
}

bool WeakHandOppSuitUnguardedPasses(F& f)
{
    if (AdjPts >= 21 || !Agreed(f) || !SideJumpBid() || !IsSuitUncued(OppLastSuit()) || IsShortInOppSuit())
        return false;
    if (f.Agreed != f.Last.Strain) return false;
    return f.Pass();
}

bool MinorJumpRaiseCue(F& f)
{
    if (!ContractBelow('4') || f.First.Strain != f.Second.Strain || f.First.Strain > 'd') return false;
    if (IsConvOn("VelInvMinorR") || f.Second.Level != '3' || !SideJumpBid()) return false;
    return CueOrAgreedKept(f, true);
}

bool OvercallerControlsSlam(F& f)
{
    if (!Agreed(f) || !SideJumpBid() || !IsOvercaller() || SideRound() != 4 || !ControlsUncuedSuits()) return false;
    return DecideSlam(f, '6');
}

// No cue bid reads as '0', below every strain: a cue bid that is not
// there cannot be made below their strain either.
bool SplinterDoublesTheirHighBid(F& f)
{
    if (!Agreed(f) || !BidderSplintered() || f.OppFirst.Level < '4') return false;
    if (PartnerHoldsContract() || BidderHoldsContract() || CueTest() >= ContractStrain()) return false;
    // A contract already doubled cannot be doubled again.
    if (!ContractUndoubled()) return false;
    ClearSideCueBid();
    f.Decided = true;
    if (!PenaltyDoubleNow()) return f.Pass();
    f.Ended = true;
    return true;
}

bool WeakSplinterAtGamePasses(F& f)
{
    if (!Agreed(f) || AdjPts >= 19 || !BidderSplintered() || f.First.By != PartnerLetter()) return false;
    if (f.Agreed != f.Last.Strain || !IsGameReached()) return false;
    return f.Pass();
}

bool SplinterWithSmallSingletonAsks(F& f)
{
    if (f.Agreed < 'h' || f.Agreed <= f.Last.Strain || AdjPts <= 19 || !ContractAtMost('4')) return false;
    if (!BidderSplintered() || f.Second.Level != '1' || !HasAceForCueBid()) return false;
    const WideChar single = FirstSingletonStrain();
    if (!IsSuitStrain(single) || CardOfStrain(single, 1) >= kAce) return false;
    StartAceAsk(f.Decided, f.Strain);
    ClearSideCueBid();
    return f.DecideKept(f.Strain);
}

bool StrongSplinterMajorSlam(F& f)
{
    if (!BelowGame() || !BidderSplintered() || !f.GameForce || AdjPts < 26 || !AgreedMajor(f)) return false;
    if (f.Agreed == SideFourthStrain() || CountAces() < 3 || KingsHeld() < 2 || !HasShortSuit()) return false;
    if (LengthOfStrain(f.Agreed) < 4 || CardOfStrain(f.Agreed, 3) != kQueen) return false;
    return DecideSlam(f, '6');
}

bool QueenThirdSideSuit(const F& f, WideChar strain)
{
    return IsSuitStrain(strain) && strain != f.Agreed && CardOfStrain(strain, 3) == kQueen;
}

bool SplinterMinorTwoAcesAsks(F& f)
{
    if (!Prefs.Advanced || !f.TwoOverOne || CountAces() != 2 || !BidderSplintered() || f.LastLen >= 4) return false;
    if (!ForcingNotrumpOn() || CardOfStrain(f.First.Strain, 1) != kAce || AdjPts < 20) return false;
    if (f.Agreed == f.Third.Strain || !ContractAtMost('4') || !NoJumps(f) || f.Agreed >= 'h') return false;
    if (f.Agreed == f.Last.Strain || f.Agreed == f.First.Strain || HasVoid()) return false;
    if (!QueenThirdSideSuit(f, TwoSuiterLongSuit()) && !QueenThirdSideSuit(f, TopOfEqualLongSuits())) return false;
    return f.DecidingAceAsk();
}

bool SplinterOrStrongRaiseCue(F& f)
{
    const bool raisedOwnSuit =
        f.Second.Level == '1' && f.Third.Level == '4' && f.Second.Strain == f.Third.Strain && TotalPts >= 19;
    if (!Agreed(f) || (!BidderSplintered() && !raisedOwnSuit)) return false;
    return CueOrAgreedKept(f, false);
}

bool InvertedMinorGameForceSlam(F& f)
{
    if (!BelowGame() || !f.GameForce || AdjPts < 19 || f.Agreed > 'd' || !IsConvOn("VelInvMinorR")) return false;
    if (f.Agreed == SideFourthStrain() || CountAces() < 2 || LengthOfStrain(f.Agreed) < 4) return false;
    if (!IsTwoNotrump(f.Third)) return false;
    return DecideSlam(f, '6');
}

bool MinorFitCueOrKingCue(F& f)
{
    if (!BelowGame() || (!f.GameForce && TotalPts < 16) || f.Agreed > 'd' || !ContractBelow('5')) return false;
    if (SideFourthStrain() > 'd') return false;
    SetCallLevel('1');
    WideChar cue = ChooseCueBid(false, true);
    if (cue == '0' && f.TwoOverOne && f.GameForce && KingsHeld() >= 1) cue = KingControlCueBid();
    return f.DecideKept(cue == '0' ? f.Agreed : cue);
}

bool FourthSuitMajorAtGameCue(F& f)
{
    if (!IsGameReached() || !SideJumpBid() || !HasVoid() || AdjPts < 19 || f.Agreed < 'h') return false;
    if (!ContractBelow('5') || f.Agreed != SideFourthStrain()) return false;
    SetCallLevel('1');
    const WideChar cue = ChooseCueBid(false, true);
    if (cue == '0') return f.Pass();
    return f.DecideKept(cue);
}

bool StrongTwoSingletonAsks(F& f)
{
    if (!SideOpenedStrongTwo() || !Agreed(f) || AdjPts < 22 || !HasSingleton() || CountAces() < 2) return false;
    if (CountCueBidSuits() != 2 || !HasAceAboveSideSuit() || CueTest() != f.Agreed || AceAskUnsuitable())
        return false;
    return f.DecidingAceAsk();
}

bool StrongTwoCue(F& f)
{
    if (!SideOpenedStrongTwo() || !Agreed(f) || AdjPts < 19 || !ContractBelow('5')) return false;
    SetCallLevel('1');
    const WideChar cue = ChooseCueBid(false, true);
    if (cue != '0') return f.DecideKept(cue);
    if (IsGameReached() && f.Agreed == ContractStrain()) return f.Pass();
    return f.DecideKept(f.Agreed);
}

bool LastUncuedAceCue(F& f)
{
    const WideChar suit = LastUncuedAceSuit();
    if (IsConvOn("LmtRF") || suit == 'b' || TotalPts < 16 || f.TwoOverOne || !SideJumpBid()) return false;
    if (f.Agreed == f.Last.Strain || f.Agreed < 'h' || CardOfStrain(f.Agreed, 1) != kAce) return false;
    f.DecideAt('1', suit);
    MarkSuitCueBid(suit);
    return true;
}

// The longest suit's second card: with no single longest suit (LongSuit
// 0) there is no card to read, and the test fails.
bool DoublerOverSplinterSlam(F& f)
{
    if (Doubler != BidLetter || !TwoUncuedAcesOfThree() || RankAt(f.LongSuit, 2) < kQueen) return false;
    if (f.OppFirst.By != 'D' || !PartnerSplintered() || f.Agreed == f.Last.Strain) return false;
    return DecideSlam(f, '6');
}

bool OwnFitCue(F& f)
{
    if (!Agreed(f) || f.Agreed == f.Last.Strain || f.Agreed == f.First.Strain || !ContractAtMost('4')) return false;
    if (f.TwoOverOne || !SideJumpBid()) return false;
    if (AdjPts < 16 && !(IsBetween(AdjPts, 12, 15) && HasShortSuit())) return false;
    return CueOrAgreedCheapest(f, true);
}

WideChar FirstUncuedShortSuit()
{
    const WideChar voidSuit = SuitOfLength(0);
    if (IsSuitStrain(voidSuit)) return IsSuitUncued(voidSuit) ? voidSuit : 'b';
    const WideChar single = SuitOfLength(1);
    return IsSuitStrain(single) && IsSuitUncued(single) ? single : 'b';
}

bool OpenersRaisedSuitSlam(F& f)
{
    if (Prefs.Advanced || !ContractAtMost('4') || !OpenersRaisedSuit(f) || AdjPts < 19 || !SideJumpBid()) return false;
    if (!HasTrumpKing() || FirstUncuedShortSuit() == 'b') return false;
    const i32 kings = KingsHeld();
    const bool grand = (kings == 4 || (kings == 3 && HasVoid())) && HasTrumpQueen();
    return DecideSlam(f, grand ? '7' : '6');
}

bool OpenersRaisedSuitAsksWithoutCue(F& f)
{
    if (!ContractAtMost('4') || !OpenersRaisedSuit(f) || AdjPts < 19 || !SideJumpBid()) return false;
    if (CardOfStrain(f.Agreed, 1) == kAce || CheapestUncuedSuitBelow() != 'b' || CountAces() < 2) return false;
    if (AceAskUnsuitable()) return false;
    return DecidingScratchAsk(f);
}

bool MajorGameQueenThirdAsks(F& f)
{
    if (f.Agreed == f.Last.Strain || !ContractAt('4') || AdjPts < 19 || !OppsSilent(f) || f.Agreed < 'h') return false;
    if (IsConvOn("DruryF") || CountAces() < 2 || CardOfStrain(f.Agreed, 3) != kQueen || HasVoid()) return false;
    if (!HasSingletonNotHonour() || !SideJumpBid() || TopOfEqualLongSuits() == '0') return false;
    if (!HasAceInUncuedSuit() || !FirstDoubletonCueBid()) return false;
    return DecidingScratchAsk(f);
}

bool LimitRaiseSingletonBelowAsks(F& f)
{
    if (!ContractAt('4') || !OpenersRaisedSuit(f) || !IsConvOn("LmtRF") || f.Agreed < 'h') return false;
    if (AdjPts < 21 || !SideJumpBid()) return false;
    const WideChar below = CheapestUncuedSuitBelow();
    if (below == 'b' || below != FirstSingletonStrain()) return false;
    if (CountAces() < 3 && !(CountAces() == 2 && TwoOrMoreSingletons())) return false;
    if (AceAskUnsuitable()) return false;
    return DecidingScratchAsk(f);
}

bool OpenersRaisedSuitCue(F& f)
{
    if (!ContractAtMost('4') || !Agreed(f) || !OpenersRaisedSuit(f) || AdjPts < 19 || !SideJumpBid()) return false;
    SetCallLevel('1');
    WideChar cue = ChooseCueBid(false, true);
    if (cue == '0' && !ControlsUncuedSuits()) cue = ControlStepStrain();
    return f.DecideKept(cue == '0' ? f.Agreed : cue);
}

bool ShortnessAllControlsSlam(F& f)
{
    if (IsConvOn("SplinterF") || f.Agreed == f.Last.Strain || !ContractAtMost('5') || f.Second.Level > '2') return false;
    if (f.OppFirst.Level > '2' || f.Third.Level != '4' || !Agreed(f) || f.Agreed == f.First.Strain) return false;
    if (f.TwoOverOne || AdjPts < 17 || !HasShortSuit() || !AllSuitsControlCounted()) return false;
    return DecideSlam(f, '6');
}

bool OwnSuitShortnessControlsSlam(F& f)
{
    if (f.Agreed == f.Last.Strain || !ContractAtMost('5') || f.Second.Level > '3' || f.Agreed != f.Second.Strain)
        return false;
    if (f.OppFirst.Level > '2' || f.Third.Level != '4' || f.TwoOverOne || AdjPts < 18 || !HasShortSuit()) return false;
    if (!ControlsUncuedSuits()) return false;
    return DecideSlam(f, '6');
}

bool VoidOverPartnersSplinterSlam(F& f)
{
    if (f.Agreed != f.Last.Strain || !ContractAt('5') || AdjPts < 19 || !PartnerSplintered() || !HasVoid()) return false;
    if (CountAces() < 2) return false;
    if (SuitOfLength(0) == SplinterBid.Strain) {
        if (AdjPts < 20 || LhoHasPassed() || !PartnerIsPassedHand() || !IsEnemyConvOn("MichaelsCueBF") ||
            !OppMadeMichaels())
            return false;
    }
    if (OppsOvercalled() && !StopsOppSuit(true)) return false;
    return DecideSlam(f, '6');
}

bool SplinterMajorFitGoesOn(F& f)
{
    if (f.Agreed != f.Last.Strain || !ContractAt('5') || f.Agreed < 'h' || CardOfStrain(f.Agreed, 2) < kQueen)
        return false;
    if (f.Agreed != f.First.Strain || f.Agreed != f.Third.Strain || AdjPts < 16 || !PartnerSplintered()) return false;
    if (LengthOfStrain(SplinterBid.Strain) > 2 || !HasShortSuit()) return false;
    return f.DecideKept(f.Agreed);
}

bool PartnersFiveLevelPassed(F& f)
{
    if (f.Agreed != f.Last.Strain || !ContractAt('5')) return false;
    return f.Pass();
}

bool TwoOverOneThreeLevelCue(F& f)
{
    if (!f.TwoOverOne || !ContractAt('3') || AdjPts < 16) return false;
    return CueOrAgreedKept(f, false);
}

bool OpeningMajorAcesAsks(F& f)
{
    if (!Agreed(f) || f.Agreed != f.First.Strain || f.Second.Strain == f.First.Strain || !SideJumpBid()) return false;
    if (f.Agreed < 'h' || AdjPts < 19 || !HasAceForCueBid() || !HasAceInUncuedSuit() || CountAces() < 2) return false;
    if (!HasTrumpKing() || AceAskUnsuitable()) return false;
    return f.DecidingAceAsk();
}

bool CheaperCueBelowGame(F& f)
{
    if (ContractAtMost('2') || !BelowGame()) return false;
    const WideChar cue = CueTest();
    if (!IsSuitStrain(cue) || cue >= f.Agreed) return false;
    return CueOrAgreedCheapest(f, false);
}

// Their suit is read in this hand only where they bid one: after their
// notrump or without a strain there is nothing to hold, and the rule stays out.
bool WeakHoldingInTheirSuitPasses(F& f)
{
    if (!Agreed(f) || f.Agreed != f.Last.Strain || !IsCallStrainLetter(f.OppFirst.Strain)) return false;
    if (LengthOfStrain(f.OppFirst.Strain) < 2 || CardOfStrain(f.OppFirst.Strain, 1) >= kKing) return false;
    if (!IsGameReached()) return false;
    return f.Pass();
}

bool ShortnessOverPartnersSplinter(F& f)
{
    if (!Agreed(f) || f.Agreed == f.Last.Strain || !OppsSilent(f) || !PartnerSplintered()) return false;
    const WideChar single = FirstSingletonStrain();
    if (!HasVoid() && !(IsSuitStrain(single) && single != f.Second.Strain)) return false;
    if (!HasAceForCueBid() && !(CountAces() >= 2 && CardOfStrain(f.Agreed, 1) == kAce)) return false;
    // No cue bid reads as '0', below every strain: the cheapest cue bid is
    // tried, and the agreed suit bid when the choice finds none.
    if (BelowGame() && CueTest() < f.Agreed) return CueOrAgreedCheapest(f, false);
    const bool belowSlam = ContractBelow('6') || (ContractAt('6') && ContractStrain() < f.Agreed);
    return belowSlam ? DecideSlam(f, '6') : f.DecideKept(f.Agreed);
}

constexpr RuleOf<F> kFirstRules[] = {
    JumpRaiseWithVoidSignsOff,
    TwoSuiterControlsBelowGame,
    TwoSuiterControlsSlam,
};

constexpr RuleOf<F> kWhileSuitsLeft[] = {
    ThreeKingsOpeningSuitSlam,
    LimitRaiseLongTrumpsSlam,
    WeakHandOppSuitUnguardedPasses,
    MinorJumpRaiseCue,
    OvercallerControlsSlam,
    SplinterDoublesTheirHighBid,
    WeakSplinterAtGamePasses,
    SplinterWithSmallSingletonAsks,
    StrongSplinterMajorSlam,
    SplinterMinorTwoAcesAsks,
    SplinterOrStrongRaiseCue,
    InvertedMinorGameForceSlam,
    MinorFitCueOrKingCue,
    FourthSuitMajorAtGameCue,
    StrongTwoSingletonAsks,
    StrongTwoCue,
    LastUncuedAceCue,
    DoublerOverSplinterSlam,
    OwnFitCue,
    OpenersRaisedSuitSlam,
    OpenersRaisedSuitAsksWithoutCue,
    MajorGameQueenThirdAsks,
    LimitRaiseSingletonBelowAsks,
    OpenersRaisedSuitCue,
    ShortnessAllControlsSlam,
    OwnSuitShortnessControlsSlam,
    VoidOverPartnersSplinterSlam,
    SplinterMajorFitGoesOn,
    PartnersFiveLevelPassed,
    TwoOverOneThreeLevelCue,
    OpeningMajorAcesAsks,
    CheaperCueBelowGame,
    WeakHoldingInTheirSuitPasses,
    ShortnessOverPartnersSplinter,
};

} // namespace

void Round4ContinuationCueSlamRules(Round4ContinuationFrame& f)
{
    RunWhileOpen(f, ContinuationOpen, kFirstRules);
    if (f.Open() && !AllSuitsCueBid()) RunWhileOpen(f, ContinuationOpen, kWhileSuitsLeft);
}

} // namespace kestrix::late_rounds
