// The round-four continuation after a two-over-one response and in the
// fits below game: the fourth suit after a jump, the heart fit over the
// spade opening, the reverse with a minor agreed, the agreed suit after
// the two-over-one (one decision that always ends in a call), a few slam
// tries and sign-offs, and the large decision for a fit with partner's
// last suit while game has not been reached.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/late_rounds/round4_continuation_frame.h"
#include "core/alert_flags.h"
#include "core/auction_record.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/cue_bids.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"

namespace kestrix::late_rounds {

namespace {

using F = Round4ContinuationFrame;

bool ForcingNotrump() { return ForcingNotrumpOn(); }
bool HelpSuitTries() { return IsConvOn("HelpSuitGF"); }
// A void, or a singleton that is a king, queen or jack only with enough
// high cards.
bool ShortnessToShow(i32 hcpForHonour)
{
    return HasVoid() || (HasSingleton() && (!HasSingletonKQJ() || HCP >= hcpForHonour));
}
// The cue bid of an ace, called afresh each time it is tested.
bool AceCueAvailable() { return AceControlCueBid() != '0'; }

bool CueAt(F& f, WideChar strain)
{
    MarkSideCueBid();
    return f.DecideKept(strain);
}

// The agreed suit at the five level; from three of it, a jump, marked.
bool AgreedAtFive(F& f, bool jump)
{
    f.DecideAt('5', f.Agreed);
    if (jump) MarkSideJumpBid();
    return true;
}
bool FromThreeOfAgreed(const F& f) { return CallIs(CurrentContract(), '3', f.Agreed); }

// ---- The fourth suit after a jump ----

// The marks go with a call in a real strain only: a fourth suit that is
// not found leaves the pass, with nothing marked.
bool FourthSuitAfterJump(F& f)
{
    if (!Prefs.Advanced || !SideJumpBid() || f.Second.Strain > 'd' || TotalPts < 19) return false;
    if (FourthSuitStrain(f.JumpShifted) == 'b' || !NothingAgreed(f) || f.SideCue || !f.TwoOverOne || f.LastLen >= 2)
        return false;
    const WideChar fourth = FourthSuitStrain(false);
    if (NamesABidStrain(fourth)) {
        SetSideCallFlag();
        FourthSuitBidder = BidLetter;
        FourthSuitForcingAlert = true;
    }
    return f.DecideAt('1', fourth);
}

// ---- Two-over-one auctions ----

bool HeartsRebidOverSpades(const F& f)
{
    return f.TwoOverOne && BelowGame() && f.Last.Level == '3' && NothingAgreed(f) && f.First.Strain == 's' &&
           f.Second.Strain == 'h' && f.Last.Strain == 'h' && f.LastLen >= 2;
}

bool AceAskWithHeartFit(F& f)
{
    if (!HeartsRebidOverSpades(f) || !OppsSilent(f) || HCP < 18 || CountAces() < 2 || HasVoid()) return false;
    SetSideAgreedSuit('h');
    return f.DecidingAceAsk();
}

bool HeartsWithHeartFit(F& f)
{
    if (!HeartsRebidOverSpades(f) || AdjPts < 16) return false;
    f.DecideAt('1', 'h');
    SetSideAgreedSuit('h');
    return true;
}

// ---- Other situations ----

bool ThirdSuitWithEqualLongSuits(F& f)
{
    if (!BelowGame() || f.Second.Strain < 'h' || f.Third.Strain < 'h' || TopOfEqualLongSuits() == '0') return false;
    if (!NoJumps(f) || AdjPts < 19 || f.First.Strain > 'd' || !AgreedIsPartners(f) || f.Agreed > 'd') return false;
    return f.DecideAt('1', f.Third.Strain);
}

bool ReverseWithMinorAgreed(const F& f)
{
    return ContractAtMost('3') && ReverseMade && IsMinorStrain(f.Agreed) && f.Agreed == f.Last.Strain;
}

bool PassOfMinorFitWithFiveFour(F& f)
{
    if (!ReverseWithMinorAgreed(f) || AdjPts >= 19 || !IsFiveFour()) return false;
    return f.Pass();
}

// The hand-over ends the routine whatever it did.
bool OtherSuitWithMinorFit(F& f)
{
    if (!ReverseWithMinorAgreed(f) || TotalPts < 19 || f.LastLen >= 5) return false;
    const i32 before = RecordedCallCount();
    OtherSuitOrPass();
    return f.EndAfterHandOver(before);
}

bool PassOfPartnersMinorWithMinimum(F& f)
{
    if (!BelowGame() || !PartnerHoldsContract() || !ReverseMade || TotalPts >= 17 || !NoJumps(f)) return false;
    if (!IsMinorStrain(f.Agreed) || f.Agreed != f.Last.Strain || f.GameForce) return false;
    return f.Pass();
}

bool TwoOverOneFit(const F& f)
{
    return f.TwoOverOne && BelowGame() && NoJumps(f) && AdjPts >= 19 && AgreedIsPartners(f);
}

bool AceAskWithMajorFitInGameForce(F& f)
{
    if (!TwoOverOneFit(f) || !f.GameForce || HCP < 17 || CountAces() < 2 || f.Agreed < 'h') return false;
    if (f.Agreed == f.First.Strain || AceAskUnsuitable()) return false;
    return f.DecidingAceAsk();
}

bool FirstSuitWithLongSuitOverMinorGameTry(F& f)
{
    if (!TwoOverOneFit(f) || f.Agreed > 'd' || f.Last.Level != '4' || f.LongLen < 6) return false;
    if (LengthOfStrain(f.Agreed) >= 4 || RankAt(f.LongSuit, 2) < kJack) return false;
    if (f.Agreed == f.Second.Strain || f.Agreed == f.First.Strain) return false;
    return f.DecideKept(f.First.Strain);
}

// Every path ends in a call; the strain is the agreed one unless a step
// names another.
bool AgreedSuitAfterTwoOverOne(F& f)
{
    if (!TwoOverOneFit(f)) return false;
    const i32 aces = CountAces();
    const WideChar ag = f.Agreed;
    const bool advanced = Prefs.Advanced;
    if (advanced && ((AdjPts >= 23 && aces == 4) || (AdjPts >= 22 && aces >= 2 && CurSuitRank(3) == kQueen)) &&
        !AceAskUnsuitable())
        return f.DecidingAceAsk();
    if (advanced && !ForcingNotrump() && AcesForSlamWithTrumpKing() && ShortnessToShow(18) && AceCueAvailable())
        return CueAt(f, AceControlCueBid());
    const bool trumps = (f.LastLen >= 6 && CardOfStrain(ag, 1) >= kJack) ||
                        (f.LastLen >= 5 && CardOfStrain(ag, 2) >= kTen) ||
                        (f.LastLen >= 4 && CardOfStrain(ag, 3) >= kTen);
    if (advanced && AdjPts >= 22 && aces < 4 && trumps) return f.DecideAt('6', ag);
    const bool forcingTwoAces = advanced && aces == 2 && f.LastLen >= 4 && ForcingNotrump() && ag != f.First.Strain;
    if (forcingTwoAces && CardOfStrain(f.First.Strain, 1) == kAce && AdjPts >= 20 && ag == f.Third.Strain &&
        !AceCueAvailable() && ag >= 'h' && !HasVoid()) {
        MarkSuitCueBid(f.First.Strain);
        return CueAt(f, f.First.Strain);
    }
    if (ag <= 'd' && HCP >= 15 && ContractAtMost('3') && f.LastLen < 5 && NoShortSuit() && FirstUnshownSuitStopped())
        return f.DecideKept('t');
    if (forcingTwoAces && CardOfStrain(f.First.Strain, 1) != kAce && AdjPts >= 19 && ag == f.Third.Strain &&
        AceCueAvailable() && ag < 'h' && IsSixFour() && !AceAskUnsuitable()) {
        const WideChar fourth = SideUnbidSuit();
        const bool singletonAce = FirstSingletonStrain() == fourth && CardOfStrain(fourth, 1) == kAce;
        if (singletonAce || SuitOfLength(0) == fourth) return f.DecidingAceAsk();
    }
    if (advanced && ag == 'd' && AcesForSlamWithTrumpKing()) {
        const bool shortInResponse = SuitOfLength(0) == f.Second.Strain ||
                                     (FirstSingletonStrain() == f.Second.Strain && (!HasSingletonKQJ() || HCP >= 18));
        if (shortInResponse && AceCueAvailable()) return CueAt(f, AceControlCueBid());
    }
    if (ag <= 'd') return f.DecideAt('5', ag);
    return f.DecideAt(ContractLevelChar() > '4' ? '1' : '4', ag);
}

bool FirstMajorOverMinorFit(F& f)
{
    if (!ContractBelow('4') || SideOpenedStrongTwo() || !NoJumps(f) || AdjPts < 19) return false;
    if (!IsMinorStrain(f.Agreed) || f.Agreed != f.Last.Strain || f.LastLen >= 5 || f.First.Strain < 'h') return false;
    if (f.LongLen < 6) return false;
    return f.DecideAt('1', f.First.Strain);
}

bool LongFirstSuitAfterReverse(F& f)
{
    if (!BelowGame() || !ReverseMade || !NoJumps(f) || f.Agreed != f.Third.Strain || !AgreedIsPartners(f)) return false;
    if (f.LastLen != 4 || f.LongLen < 6 || RankAt(f.LongSuit, 2) < kQueen || CurSuitRank(2) >= kKing) return false;
    if (f.First.Strain <= 'd' && f.Agreed >= 'h') return false;
    return f.DecideAt('1', f.First.Strain);
}

bool NotrumpWithFitAtTwoLevel(F& f)
{
    if (!ContractAt('2') || !OppsSilent(f) || SideOpenedStrongTwo() || !NoJumps(f) || !IsBetween(HCP, 17, 18))
        return false;
    if (!AgreedIsPartners(f) || f.Agreed != f.First.Strain) return false;
    if (f.Second.Strain <= f.First.Strain || f.Second.Strain == 't') return false;
    if (f.Third.Strain == f.First.Strain || f.Third.Strain == 't' || f.LongLen >= 6) return false;
    if (!FirstUnshownSuitStopped() || HasVoid() || PartnerIsPassedHand()) return false;
    return f.DecideAt('1', 't');
}

bool AceAskWithTwoSingletonsAfterReverse(F& f)
{
    if (NothingAgreed(f) || AdjPts < 20 || !ReverseMade || !TwoOrMoreSingletons() || AceAskUnsuitable()) return false;
    const i32 aces = CountAces();
    if (aces < 2 || (aces == 2 && f.Agreed <= 'c')) return false;
    return f.DecidingAceAsk();
}

bool PassOfHelpSuitGameTry(F& f)
{
    if (f.Agreed < 'h' || !AgreedIsPartners(f) || f.Last.Level != '3' || !OppsSilent(f)) return false;
    if (f.Agreed == f.Third.Strain || (f.LongLen >= 5 && AdjPts >= 19) || !HelpSuitTries() || SideOpenedStrongTwo())
        return false;
    return f.Pass();
}

// ---- Fit below game: the steps of one decision ----

i32 TheirSuit() { return OppFirstBidSuit(); }
i32 HeldInTheirSuit() { return LengthOf(TheirSuit()); }
bool TheirSuitHeadedByAce(const F& f) { return IsSuitStrain(f.OppFirst.Strain) && RankAt(TheirSuit(), 1) == kAce; }
bool Topped(i32 first, i32 second) { return CurSuitRank(1) >= first && CurSuitRank(2) >= second; }

// Over their bid and partner's 1NT, with a minor fit: notrump, the five
// level, a cue bid of a void, or a pass. Ends the decision.
bool FitOverTheirBid(F& f)
{
    if (f.Agreed > 'd' || !OppsHaveBid(f) || f.LastLen >= 7 || HCP >= 22 || !IsOneNotrump(f.Second)) return false;
    const bool theirNotrump = f.OppFirst.Strain == 't';
    if (ContractAtMost('3') && StopsOppSuit(true)) return f.DecideAt('1', 't');
    if (!theirNotrump && HCP < 17 && HeldInTheirSuit() == 0) return AgreedAtFive(f, FromThreeOfAgreed(f));
    if (!theirNotrump && HeldInTheirSuit() == 0) {
        const WideChar cue = AceControlCueBid();
        if (cue == '0') return f.DecideAt('5', f.Agreed);
        MarkSideCueBid();
        return f.DecideAt('1', cue);
    }
    const bool partnersAtThreePlus = PartnerHoldsContract() && !ContractBelow('3');
    if (AdjPts >= 22 && partnersAtThreePlus && f.LastLen >= 5 && CurSuitRank(3) >= kJack && HeldInTheirSuit() <= 2) {
        if (ContractAt('3')) return AgreedAtFive(f, true);
        return f.DecideKept(f.Agreed);
    }
    const bool partnersAtThree = PartnerHoldsContract() && ContractAt('3');
    if (AdjPts >= 21 && partnersAtThree && f.LastLen >= 5 && CurSuitRank(2) == kKing && CurSuitRank(3) >= kTen &&
        HeldInTheirSuit() <= 1 && (HasVoid() || TwoOrMoreSingletons()))
        return AgreedAtFive(f, true);
    if (f.GameForce && AdjPts >= 19 && partnersAtThree && f.LastLen >= 6 && CurSuitRank(3) >= kJack &&
        HeldInTheirSuit() <= 2)
        return AgreedAtFive(f, true);
    return f.Pass();
}

bool FitFirstSteps(F& f)
{
    const WideChar ag = f.Agreed;
    const bool majorRaisedInResponse = ag >= 'h' && ag == f.First.Strain && ag == f.Second.Strain && ag != f.Third.Strain;
    if (!f.GameForce && HelpSuitTries() && majorRaisedInResponse && f.Third.Level == '2' && f.Third.Strain != 't' &&
        f.Last.Level == '3' && SideHasNoOvercaller() && AdjPts <= 20)
        return f.Pass();
    if (ag <= 'd' && PartnerIsPassedHand() && OppMadeTakeoutDbl() && !LhoHasPassed() && AdjPts < 22) return f.Pass();
    if (FitOverTheirBid(f)) return true;
    if (ReverseMade && AdjPts >= 19 && OppsSilent(f) && ContractAt('4') && f.Third.Level < '3' && ag != f.Second.Strain &&
        f.LastLen >= 5 && ag == 'd' && f.First.Strain == 'd' && CurSuitRank(2) >= kQueen && CurSuitRank(3) >= kTen &&
        NoShortSuit() && CountAces() >= 2)
        return f.DecidingAceAsk();
    if (HCP >= 16 && OppsSilent(f) && ContractAtMost('3') && ag != f.Second.Strain && f.LastLen < 8 && AdjPts < 22 &&
        ag == f.First.Strain && NoShortSuit())
        return f.DecideAt('1', 't');
    if (ReverseMade && ContractAtMost('3') && IsMinorStrain(ag) && AdjPts < 22 && Shape4441()) return f.DecideAt('1', 't');
    if (IsMinorStrain(ag) && ContractAtMost('3') && OppsSilent(f) && ag != f.Second.Strain && ag != f.First.Strain &&
        f.LastLen < 5 && HCP >= 15 && f.LongLen < 6 && !HasVoid() && TopOfEqualLongSuits() == '0' &&
        FirstUnshownSuitStopped())
        return f.DecideAt('1', 't');
    return false;
}

bool MinorRaisedAtTwo(const F& f)
{
    return f.Agreed <= 'd' && f.First.Strain == f.Agreed && f.Second.Strain == f.Agreed && f.Second.Level == '2';
}

bool FitMinorRaiseSteps(F& f)
{
    const WideChar ag = f.Agreed;
    const bool inverted = IsConvOn("VelInvMinorR");
    if (MinorRaisedAtTwo(f) && PartnerHoldsContract() && ContractAt('4') && IsBetween(f.LastLen, 5, 6) &&
        AdjPts >= 19 && !inverted && OppAgreedSuit() != 'b')
        return f.DecideAt('1', ag);
    if (MinorRaisedAtTwo(f) && ContractLevelChar() > '3' && OppsHaveBid(f) && f.LastLen < 7 && AdjPts < 22 && !inverted)
        return f.Pass();
    if (ReverseMade && OppsSilent(f) && f.LastLen >= 6 && AdjPts >= 23 && IsOneNotrump(f.Second) &&
        CurSuitRank(2) >= kQueen && CurSuitRank(3) >= kTen && HasVoid() &&
        (CountAces() >= 3 || (CountAces() == 2 && HasTrumpKing())))
        return f.DecideAt('6', ag);
    if (!ReverseMade && IsMinorStrain(ag) && ContractAtMost('4') && f.First.Strain <= 'd' && f.Third.Strain < 'h' &&
        f.LastLen < 6 && AdjPts < 22 && IsMajorStrain(f.Second.Strain) && f.Second.Level == '1' && f.SecondLen >= 3 &&
        CardOfStrain(f.Second.Strain, 1) >= kQueen) {
        f.DecideAt('1', f.Second.Strain);
        SetSideAgreedSuit(f.Second.Strain);
        return true;
    }
    if (ag <= 'd' && f.LastLen >= 7 && AdjPts >= 21 && f.Second.Level == '2' && f.Second.By == 'D' &&
        Topped(kQueen, kTen) && ag == f.Second.Strain && CountAces() >= 3 && IsConvOn("NegDblF") &&
        IsEnemyConvOn("MichaelsCueBF")) {
        f.Decided = true;
        return f.ScratchAceAsk();
    }
    if (ag <= 'd' && f.LastLen >= 5 && Topped(kQueen, kTen) && (f.Second.Level != '1' || ag == f.Second.Strain))
        return f.DecideAt('5', ag);
    return false;
}

bool FitOverTheirBidSteps(F& f)
{
    const WideChar ag = f.Agreed;
    if (OppsHaveBid(f) && ag <= 'd' && f.First.Strain != f.Third.Strain && ag != f.Second.Strain && f.LastLen < 7 &&
        ((HCP >= 19 && ContractAt('3')) || (HCP >= 16 && ContractAt('2'))) && !HasVoid()) {
        const bool stopped = OppAgreedSuit() != 'b' ? HasFirmStopper(false) : StopsOppSuit(true);
        if (stopped) {
            if (HCP >= 19 && ContractAt('2')) {
                f.DecideAt('3', 't');
                MarkJumpShift('t');
                return true;
            }
            return f.DecideAt('1', 't');
        }
    }
    if (IsBetween(AdjPts, 25, 26) && ag >= 'h' && f.Last.Level == '3' && ag == f.First.Strain && ag == f.Second.Strain &&
        ag != f.Third.Strain && HelpSuitTries() && HasVoid() && CountAces() == 3)
        return f.DecideAt('6', ag);
    if (ag == f.Third.Strain && OppsHaveBid(f) && f.Third.Strain != f.First.Strain && f.Third.Strain != f.Second.Strain &&
        TheirSuitHeadedByAce(f) && AdjPts < 20 && HasSingletonNotHonour() && f.Second.Level == '1' &&
        f.Second.Strain != 't' && CountAces() < 4 && CountKings() < 2)
        return f.DecideKept(ag);
    if (!f.GameForce && ag == 'h' && f.First.Strain == 'h' && OppsSilent(f) && !ReverseMade && CallIs(f.Second, '1', 's') &&
        ag != f.Third.Strain && f.Third.Level == '2' && f.Third.Strain != 't' && f.Last.Level == '2' && f.LastLen < 6 &&
        SideHasNoOvercaller() && AdjPts <= 19)
        return f.Pass();
    if (ContractAtMost('3') && OppsOvercalled() && OppHasNoSecondBid() && TheirSuitHeadedByAce(f) && HCP < 17 &&
        CountAces() < 4 && ag < 'h' && ag != f.Second.Strain && f.Second.Strain != 't' && !HasVoid() &&
        FirstSingletonStrain() == f.OppFirst.Strain)
        return f.DecideKept('t');
    if (IsMinorStrain(ag) && OppsSilent(f) && f.First.Strain <= 'd' && f.Third.Strain >= 'h' && ClubLen >= 4 &&
        DiamondLen >= 4 && HCP >= 16 && FirstSingletonStrain() == f.Second.Strain)
        return f.DecideKept('t');
    return false;
}

// Left open: a cue bid that finds no ace ('0') is not taken for a strain;
// the king-doubleton cue or the five level follows instead.
bool VoidCueOrFiveLevel(F& f)
{
    if (!IsMinorStrain(f.Agreed) || !ContractBelow('4') || HCP < 19 || f.Last.Strain != f.First.Strain) return false;
    if (f.Second.Strain == 't' || f.Second.Strain <= f.Third.Strain || f.Second.Level != '1') return false;
    if (!OppsSilent(f) || !HasVoid()) return false;
    if (AceCueAvailable() && AceControlCueBid() != f.First.Strain && AceControlCueBid() != f.Third.Strain &&
        AceControlCueBid() < f.Second.Strain) {
        const WideChar cue = AceControlCueBid();
        if (IsSuitStrain(cue)) {
            MarkSuitCueBid(cue);
            return CueAt(f, cue);
        }
    }
    const WideChar kingDoubleton = KingDoubletonSuit();
    if (kingDoubleton != '0') {
        MarkKingCueBid(kingDoubleton);
        return CueAt(f, kingDoubleton);
    }
    return f.DecideAt('5', f.Agreed);
}

bool FitSlamAndCueSteps(F& f)
{
    const WideChar ag = f.Agreed;
    const bool jumpFromThree = f.Last.Level == '3';
    if (VoidCueOrFiveLevel(f)) return true;
    if (ReverseMade && f.LastLen >= 5 && IsMinorStrain(ag) && AdjPts >= 21 && f.Last.Strain == f.First.Strain &&
        f.Second.Strain != 't' && ag != f.Second.Strain && f.Second.Level == '1' && OppsSilent(f) && HasShortSuit() &&
        PartnerIsPassedHand())
        return AgreedAtFive(f, jumpFromThree);
    if (!ReverseMade && ag <= 'd' && f.LastLen >= 5 && AdjPts >= 17 && f.Second.Level == '1' && ag != f.Second.Strain &&
        ag == f.First.Strain && CardOfStrain(f.Second.Strain, 1) == kAce && FirstSingletonStrain() == f.Second.Strain) {
        MarkSuitCueBid(f.Second.Strain);
        return CueAt(f, f.Second.Strain);
    }
    if (ag <= 'd' && f.LastLen <= 5 && AdjPts < 22 && f.Second.Level == '1' && ag != f.Second.Strain &&
        ag == f.First.Strain)
        return f.DecideKept(ag);
    return false;
}

bool MajorRebidOverNotrumpResponse(const F& f)
{
    return ReverseMade && f.Last.Strain == f.First.Strain && f.Last.Level == '3' && IsOneNotrump(f.Second);
}

bool FitMajorRebidSteps(F& f)
{
    const WideChar ag = f.Agreed;
    const bool majorAsk = MajorRebidOverNotrumpResponse(f) && f.First.Strain >= 'h' && AdjPts >= 22 && f.LastLen >= 5 &&
                          HasSingleton() && (!HasSingletonKQJ() || AdjPts >= 24) && ForcingNotrump() &&
                          CountAces() >= 2 && !AceAskUnsuitable();
    const bool acesForAsk = CountAces() >= 3 || (CountAces() == 2 && CurSuitRank(1) == kKing);
    if (majorAsk && (PartnerIsPassedHand() || acesForAsk)) {
        f.Decided = true;
        return f.ScratchAceAsk();
    }
    if (MajorRebidOverNotrumpResponse(f) && IsBetween(AdjPts, 19, 22) && f.LastLen >= 5 && OppsSilent(f) &&
        HasSingleton())
        return f.DecideKept(ag);
    if (MajorRebidOverNotrumpResponse(f) && AdjPts <= 22 && f.LastLen <= 5) return f.Pass();
    if (ag <= 'd' && f.LastLen <= 4 && AdjPts <= 22 && f.Last.Strain != f.First.Strain && f.Last.Level == '4' &&
        IsMajorStrain(f.Second.Strain) && f.SecondLen >= 3 && PartnerIsPassedHand()) {
        f.DecideKept(f.Second.Strain);
        SetSideAgreedSuit(f.Second.Strain);
        return true;
    }
    return false;
}

bool FitTwoLevelSteps(F& f)
{
    const WideChar ag = f.Agreed;
    const bool backToFirst = f.Last.Strain == f.First.Strain;
    if (f.LastLen < 6 && AdjPts < 22 && backToFirst && f.Last.Strain != f.Second.Strain &&
        IsMajorStrain(f.Second.Strain) && f.Second.Level == '1' && f.Last.Level == '2' && f.SecondLen < 3)
        return f.Pass();
    const WideChar by = ContractByLetter();
    if (!IsPartnerLetter(by) && by != 'D' && by != BidLetter && f.LastLen < 6 && ag == f.Third.Strain && AdjPts < 22 &&
        f.Last.Strain != f.First.Strain && f.Last.Strain != f.Second.Strain && f.Second.Strain != 't' &&
        f.Last.Level == '2' && OppAgreedSuit() != 'b')
        return f.DecideKept(ag);
    if (f.LastLen < 6 && AdjPts <= 19 && backToFirst && f.First.Strain != f.Second.Strain && IsOneNotrump(f.Second) &&
        f.Last.Level == '2' && IsFiveFour())
        return f.Pass();
    if (f.LastLen < 6 && AdjPts < 22 && backToFirst && f.First.Strain != f.Second.Strain && f.Second.Level == '1' &&
        f.Last.Level == '2' && IsFiveFour() && PartnerIsPassedHand())
        return f.DecideKept(ag);
    if (IsMinorStrain(ag) && f.LastLen >= 5 && AdjPts < 20 && !backToFirst && IsOneNotrump(f.Second) &&
        f.Last.Level == '3' && PartnerIsPassedHand())
        return AgreedAtFive(f, true);
    if (f.LastLen < 6 && AdjPts < 20 && backToFirst && IsOneNotrump(f.Second) && HCP < 15 && !ForcingNotrump())
        return f.Pass();
    return false;
}

bool FitStrongMinorSteps(F& f)
{
    const WideChar ag = f.Agreed;
    const bool jumpFromThree = f.Last.Level == '3';
    const bool minorOverOneLevel = IsMinorStrain(ag) && f.Last.Strain == f.First.Strain && f.Second.Strain != 't' &&
                                   f.Second.Strain != ag && f.Second.Level == '1';
    if (minorOverOneLevel && f.LastLen < 6 && AdjPts >= 22 && f.OppFirst.Strain != f.First.Strain &&
        f.OppFirst.Strain > f.Second.Strain && HeldInTheirSuit() <= 1)
        return AgreedAtFive(f, jumpFromThree);
    if (minorOverOneLevel && AdjPts >= 22 && OppsSilent(f) && HasVoid()) return AgreedAtFive(f, jumpFromThree);
    if (IsMinorStrain(ag) && ContractAtMost('3') && OppsSilent(f) && ag != f.Second.Strain && ag != f.First.Strain &&
        f.LastLen < 5 && HCP < 18 && f.LongLen < 6 && !HasVoid() && TopOfEqualLongSuits() == '0' &&
        FirstSingletonStrain() == f.Second.Strain && CardOfStrain(f.Second.Strain, 1) >= kQueen)
        return f.DecideAt('1', 't');
    if (!f.GameForce && !ForcingNotrump() && ag == 's' && f.First.Strain == 's' && f.Second.Strain == 't' &&
        CallIs(f.Third, '2', 'c') && f.Last.Level == '2' && OppsSilent(f) && HCP < 15)
        return f.Pass();
    if (AdjPts >= 19 && ag >= 'h' && f.Last.Level <= '4' && OppsOvercalled() && f.OppFirst.Strain != 't' &&
        f.OppFirst.Strain != f.Second.Strain && f.OppFirst.Level < f.Second.Level && TheirSuitHeadedByAce(f) &&
        HeldInTheirSuit() <= 2 && f.LongLen >= 5 && ag == f.LongLetter && PartnerHoldsContract() &&
        AcesForSlamWithTrumpKing() && !AceAskUnsuitable())
        return f.DecidingAceAsk();
    if (ReverseMade && IsMinorStrain(ag) && f.Last.Level == '3' && OppsSilent(f) && f.LastLen >= 6 && AdjPts >= 21 &&
        f.Second.Strain != 't' && f.Second.Level == '1' && Topped(kQueen, kTen) && HasSingletonKQJ())
        return AgreedAtFive(f, true);
    if (ReverseMade && AdjPts >= 19 && OppsSilent(f) && ContractBelow('4') && f.Third.Level < '3' &&
        ag != f.Second.Strain && f.LastLen >= 6 && ag <= 'd' && ag == f.First.Strain && CurSuitRank(1) >= kQueen &&
        HasShortSuit() && CountAces() >= 2) {
        const WideChar shortSuit = HasVoid() ? SuitOfLength(0) : SuitOfLength(1);
        return CueAt(f, shortSuit);
    }
    return false;
}

bool FitLastSteps(F& f)
{
    const WideChar ag = f.Agreed;
    if (!ReverseMade && CallIs(CurrentContract(), '2', ag) && ag != f.Second.Strain && f.LastLen < 6 &&
        PartnerIsPassedHand() && (AdjPts < 20 || CurSuitRank(3) != kQueen))
        return f.DecideKept(ag);
    const i32 aces = CountAces();
    const bool fewInTheirSuit = HeldInTheirSuit() <= 1 || (HeldInTheirSuit() == 2 && RankAt(TheirSuit(), 1) == kKing);
    if (AdjPts >= 20 && MadeByPartner(f.First) && (aces >= 3 || (aces == 2 && ag > 'c')) && OppAgreedSuit() == 'b' &&
        OppsOvercalled() && fewInTheirSuit && !AceAskUnsuitable())
        return f.DecidingAceAsk();
    const bool majorRaisedInResponse = ag >= 'h' && ag == f.First.Strain && ag == f.Second.Strain && ag != f.Third.Strain;
    if (!f.GameForce && f.LongLen < 6 && !HelpSuitTries() && majorRaisedInResponse && f.Third.Level <= '3' &&
        f.Third.Strain != 't' && f.Last.Level == '3' && SideHasNoOvercaller() && HCP < 14)
        return f.Pass();
    if (MadeByBidder(f.First) && ag >= 'h' && ContractAt('3') && f.OppFirst.Level == '2' && OppsOvercalled() &&
        OppHasNoSecondBid() && AdjPts >= 20 && aces >= 2 && HeldInTheirSuit() <= 1 && RankAt(TheirSuit(), 1) < kJack &&
        !AceAskUnsuitable())
        return f.DecidingAceAsk();
    if (!f.GameForce && IsMinorStrain(ag) && ag == f.First.Strain && OppsSilent(f) && !ReverseMade &&
        CallIs(f.Second, '1', 's') && ag != f.Third.Strain && f.Third.Level == '2' && f.Third.Strain != 't' &&
        f.Last.Level == '2' && f.LastLen <= 6 && SideHasNoOvercaller() && AdjPts <= 19)
        return f.DecideKept(ag);
    if (!f.GameForce && IsMinorStrain(ag) && ag != f.First.Strain && OppsSilent(f) && !ReverseMade &&
        IsOneNotrump(f.Second) && CallIs(f.Third, '2', ag) && f.Last.Level == '3' && f.LastLen < 6 &&
        SideHasNoOvercaller() && AdjPts >= 21)
        return AgreedAtFive(f, true);
    f.DecideAt('4', ag);
    if (f.Last.Level == '2') MarkSideJumpBid();
    return true;
}

// Once its guard holds the decision always ends in a call or a pass.
bool FitBelowGame(F& f)
{
    if (!BelowGame() || SideOpenedStrongTwo() || !NoJumps(f) || AdjPts < 19 || !AgreedIsPartners(f) || f.LastLen < 4)
        return false;
    static constexpr RuleOf<Round4ContinuationFrame> kSteps[] = {
        FitFirstSteps, FitMinorRaiseSteps, FitOverTheirBidSteps, FitSlamAndCueSteps,
        FitMajorRebidSteps, FitTwoLevelSteps, FitStrongMinorSteps, FitLastSteps,
    };
    for (const auto step : kSteps)
        if (step(f)) return true;
    return true;
}

} // namespace

void Round4ContinuationTwoOverOneRules(Round4ContinuationFrame& f)
{
    static constexpr RuleOf<Round4ContinuationFrame> kRules[] = {
        FourthSuitAfterJump,
        AceAskWithHeartFit,
        HeartsWithHeartFit,
        ThirdSuitWithEqualLongSuits,
        PassOfMinorFitWithFiveFour,
        OtherSuitWithMinorFit,
        PassOfPartnersMinorWithMinimum,
        AceAskWithMajorFitInGameForce,
        FirstSuitWithLongSuitOverMinorGameTry,
        AgreedSuitAfterTwoOverOne,
        FirstMajorOverMinorFit,
        LongFirstSuitAfterReverse,
        NotrumpWithFitAtTwoLevel,
        AceAskWithTwoSingletonsAfterReverse,
        PassOfHelpSuitGameTry,
        FitBelowGame,
    };
    RunWhileOpen(f, ContinuationOpen, kRules);
}

} // namespace kestrix::late_rounds
