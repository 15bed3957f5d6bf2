// The weak-hand run's support group: the hand supports partner's last suit
// or the side has agreed a strain, and its rules choose between game or
// slam, the side's first suit, notrump, a cue bid and a pass. Every path
// ends in the group's end, which may raise the level to game.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/stopped_suits.h"
#include "bidding/fourth_call/entries.h"
#include "bidding/fourth_call/run_d_rules.h"

namespace kestrix::fourth_call::run_d {

namespace {

bool AgreedMajorNotFirst(const Frame& f) { return f.Agreed >= 'h' && f.Agreed != f.First.Strain; }
bool AgreedMinorNotLast(const Frame& f) { return IsMinorStrain(f.Agreed) && f.Agreed != f.Last.Strain; }
bool PartnerHoldsAgreed(const Frame& f) { return PartnerHoldsContract() && ContractStrain() == f.Agreed; }
bool ElevenFlat() { return AdjPts == 11 && Shape4333(); }

Step PassedHandsRebidRules(Frame& f)
{
    if (!(Intervener == PartnerLetter() && !ReverseMade && LhoIsPassedHand() && RhoIsPassedHand() && IsPassedHand()))
        return Step::NotApplied;
    PassedHandRebidDecider(f.Decided, f.PassWanted, f.OtherStop, f.Strain);
    if (f.PassWanted) return FirePass(f);
    if (!f.OtherStop) {
        f.MakeFourthCall();
        return Step::Made;
    }
    return Step::Fired;
}

Step AgreedMajorAfterJump(Frame& f)
{
    if (SideJumpBid() && ContractLevelChar() == '3' && IsMinorStrain(f.First.Strain) &&
        f.First.Strain != f.Second.Strain && f.Agreed >= 'h')
        return Fire(f, '1', f.Agreed);
    return Step::NotApplied;
}

Step GameInPartnersMajorOverAgreedMinor(Frame& f)
{
    if (!(!IsGameReached() && AgreedMinorNotLast(f) && f.LastLen >= 4 && IsMajorStrain(f.Last.Strain) && AdjPts >= 12 &&
          f.OppSuit != ' '))
        return Step::NotApplied;
    if ((ContractLevelChar() == '2' && f.Last.Level == '2') ||
        (ContractLevelChar() == '3' && ContractStrain() < f.Last.Strain))
        MarkSideJumpBid();
    return FireAgreed(f, '4', f.Last.Strain);
}

Step NotrumpOverAgreedMinor(Frame& f)
{
    if (ContractLevelChar() <= '3' && AgreedMinorNotLast(f) && f.LastLen < 4 && f.Last.Strain >= 'h' && AdjPts >= 12 &&
        f.OppSuit != ' ' && StopsOppSuit(false) && FirstUnshownSuitStopped())
        return Fire(f, '1', 't');
    return Step::NotApplied;
}

Step SpadesOverThreeHearts(Frame& f)
{
    if (f.Agreed == 'h' && f.TwoOverOne && f.FirstLen >= 3 && PartnerHoldsContract() &&
        CallIs(CurrentContract(), '3', 'h') && f.First.Strain == 's' && AdjPts >= 12 && f.LongSuit == kHearts &&
        f.LongLen < 6 && f.Second.Strain == 'h' && !OtherTwoSuitsStopped() && UnbidBiddableSuit() == 'b')
        return FireAgreed(f, '1', 's');
    return Step::NotApplied;
}

Step SpadesWithHeartFit(Frame& f)
{
    if (!IsGameReached() && ContractLevelChar() <= '3' && f.Agreed == 'h' && f.LastLen >= 4 && f.OppSuit == ' ' &&
        f.FirstLen >= 3 && f.First.Strain == 's' && (AdjPts >= 12 || ElevenFlat()))
        return Fire(f, '1', 's');
    return Step::NotApplied;
}

Step StopAfterTheirNotrumpDefence(Frame& f)
{
    if (f.OppFirst.Strain == 't' && f.Second.Level == '2' && f.Agreed >= 'h' && f.LastLen <= 5 && AdjPts < 16 &&
        OppAgreedSuit() == 'b' && IsConvOn("BrozelF"))
        return Step::Fired;
    return Step::NotApplied;
}

Step GameInAgreedMajor(Frame& f)
{
    if (!(!IsGameReached() && f.Second.Level >= '2' && f.Agreed >= 'h' && f.LastLen >= 4 &&
          (AdjPts >= 12 || ElevenFlat()) && OppAgreedSuit() == 'b' && SideHasNoOvercaller()))
        return Step::NotApplied;
    if (f.Last.Level == '2' && f.Agreed == f.Last.Strain &&
        (PartnerHoldsContract() || ContractLevelChar() == '2' ||
         (ContractLevelChar() == '3' && ContractStrain() < f.Agreed)))
        MarkSideJumpBid();
    return Fire(f, '4', f.Agreed);
}

Step PassAgreedSecondSuitWithStopper(Frame& f)
{
    if (ContractLevelChar() >= '3' && AdjPts < 15 && f.First.By != ' ' && IsMinorStrain(f.First.Strain) &&
        f.First.Strain != f.Second.Strain && f.Agreed == f.Second.Strain && f.OppFirst.Strain != ' ' &&
        FirstUnshownSuitStopped())
        return FirePass(f);
    return Step::NotApplied;
}

Step Flat4333Choice(Frame& f)
{
    if (!(MadeByBidder(f.Second) && f.Agreed != 'b' && f.Agreed != f.First.Strain && ContractLevelChar() == '2' &&
          f.Second.Strain != 't' && IsBetween(HCP, 10, 13) && f.OppSuit == ' ' && Shape4333() &&
          CountStoppedSuits(true) == 4 && !SideJumpBid()))
        return Step::NotApplied;
    if (HCP == 12) {
        MarkJumpShift('t');
        return Fire(f, '3', 't');
    }
    if (HCP == 11) return FireKept(f, 't');
    // 10 or 13: the agreed strain at the cheapest level, not raised to game.
    f.NoJumpRaise = true;
    return FireKept(f, f.Agreed);
}

Step PassVeryWeakNoFirstSuit(Frame& f)
{
    if (AgreedMajorNotFirst(f) && f.LastLen < 5 && f.OppSuit == ' ' && HCP < 8 && f.FirstLen == 0) return FirePass(f);
    return Step::NotApplied;
}

Step AgreedMajorShortInFirst(Frame& f)
{
    if (AgreedMajorNotFirst(f) && f.OppSuit == ' ' && f.LastLen >= 4 && AdjPts >= 13 && f.FirstLen <= 1)
        return Fire(f, '1', f.Agreed);
    return Step::NotApplied;
}

Step PassWeakShortInFirst(Frame& f)
{
    if (AgreedMajorNotFirst(f) && f.LastLen < 6 && f.OppSuit == ' ' && HCP < 10 && f.FirstLen <= 1) return FirePass(f);
    return Step::NotApplied;
}

Step ThreeNotrumpBalancedOverTwo(Frame& f)
{
    if (AgreedMajorNotFirst(f) && ContractLevelChar() == '2' && f.LastLen < 5 && MadeByBidder(f.Second) &&
        f.OppSuit == ' ' && HCP >= 12 && HCP < 19 && IsBalanced() && OtherTwoSuitsStopped()) {
        MarkJumpShift('t');
        return Fire(f, '3', 't');
    }
    return Step::NotApplied;
}

Step GameOrAskInAgreedMajor(Frame& f)
{
    if (!(f.Agreed >= 'h' && AdjPts >= 13 && f.OppSuit == ' ' && !(OppOvercaller() != ' ' && IsOneNotrump(f.OppFirst))))
        return Step::NotApplied;
    if (AdjPts >= 18 && CountAces() >= 2 && !AceAskUnsuitable()) {
        StartAceAsk(f.Decided, f.Strain);
        return Step::Fired;
    }
    return Fire(f, '4', f.Agreed);
}

Step FirstMajorOverAgreedMinor(Frame& f)
{
    const bool fewerThanSix = LenIn(f.Agreed) < 6;
    if (!(f.Agreed < 'h' && ContractLevelChar() <= '3' && AdjPts >= 10 && f.First.Strain >= 'h' && f.FirstLen >= 3 &&
          (f.FirstLen >= 4 || !IsConvOn("ACOLF") ||
           (f.FirstLen == 3 && CardOfStrain(f.Last.Strain, 1) >= kQueen && fewerThanSix && f.Agreed != 'b'))))
        return Step::NotApplied;
    if ((f.Last.Level == '3' && f.OppFirst.Level == '3' && AdjPts >= 12) || ElevenFlat()) {
        if (ContractLevelChar() == '3' && ContractStrain() < f.First.Strain) MarkJumpShift(f.First.Strain);
        return FireAgreed(f, '4', f.First.Strain);
    }
    return FireAgreed(f, '1', f.First.Strain);
}

bool TwoOverOneSecondSuitRebid(const Frame& f)
{
    return f.TwoOverOne && f.Last.Strain == f.Second.Strain && !SideJumpBid();
}

Step SpadesOverPartnersHeartPreference(Frame& f)
{
    if (TwoOverOneSecondSuitRebid(f) && AdjPts >= 10 && f.Agreed == 'h' && ContractStrain() == 'h' &&
        ContractLevelChar() < '4' && ContractByLetter() == f.First.By && f.First.Strain == 's' && f.FirstLen >= 4)
        return FireAgreedKept(f, 's');
    return Step::NotApplied;
}

Step PassMinimumTwoOverOne(Frame& f)
{
    if (TwoOverOneSecondSuitRebid(f) && TotalPts < 12) return FirePass(f);
    return Step::NotApplied;
}

Step NotrumpWithFourCardFit(Frame& f)
{
    const bool shapeAndRange = (!IsBalanced() && IsBetween(TotalPts, 14, 15)) ||
                               (IsBalanced() && TotalPts >= 11 && TotalPts < 13 && ContractLevelChar() <= '2' &&
                                !IsPassedHand());
    if (!(f.First.Strain != f.Second.Strain && f.OppSuit == ' ' && f.LastLen == 4 && f.Agreed != 'b' && shapeAndRange &&
          !OppMadeTakeoutDbl() &&
          !(HCP < 12 && IsMinorStrain(f.First.Strain) && f.Agreed != f.First.Strain && f.OppFirst.By == ' ')))
        return Step::NotApplied;
    if (IsBalanced()) {
        MarkJumpShift('t');
        return Fire(f, '3', 't');
    }
    return Fire(f, '1', 't');
}

Step CueBidForAgreedMinor(Frame& f)
{
    if (!(f.OppSuit != ' ' && ContractLevelChar() <= '3' && IsMinorStrain(f.Agreed) && MadeByPartner(f.First) &&
          AdjPts >= 15 && PartnerHoldsAgreed(f) && !StopsOppSuit(false)))
        return Step::NotApplied;
    SetSideCallFlag();
    SetSideFlag(true);
    ConsultManualIfOn();
    return Fire(f, '1', f.OppSuit);
}

Step AceShowingMajorOverThreeOfMinor(Frame& f)
{
    if (!(Prefs.Advanced && f.First.Strain != f.Second.Strain && f.OppSuit != ' ' && ContractLevelChar() == '3' &&
          IsMinorStrain(ContractStrain()) && f.LastLen < 5 && IsMinorStrain(f.Agreed) && AdjPts >= 13 &&
          !StopsOppSuit(false) && IsBalanced() && CountAces() >= 2))
        return Step::NotApplied;
    if (f.First.Strain == 's' && CardOfStrain('h', 1) == kAce) return Fire(f, '1', 'h');
    if (f.First.Strain == 'h' && CardOfStrain('s', 1) == kAce) return Fire(f, '1', 's');
    return FirePass(f);
}

bool PartnerHoldsAgreedAfterRhoPass(const Frame& f)
{
    return f.OppSuit != ' ' && RhoHasPassed() && PartnerHoldsAgreed(f);
}

Step FirstMajorInCompetition(Frame& f)
{
    if (PartnerHoldsAgreedAfterRhoPass(f) && IsMinorStrain(f.Agreed) && f.FirstLen >= 3 && f.Third.Level >= '3' &&
        AdjPts >= 9 && f.First.Strain >= 'h' && (f.FirstLen >= 4 || !IsConvOn("ACOLF")))
        return FireAgreedKept(f, f.First.Strain);
    return Step::NotApplied;
}

Step AgreedAfterPartnersPenaltyDouble(Frame& f)
{
    if (PartnerHoldsAgreedAfterRhoPass(f) &&
        (ContractLevelChar() <= '3' || (ContractLevelChar() == '4' && f.OppSuit < f.Agreed)) && f.Agreed != 'b' &&
        AdjPts >= 11 && HCP < 13 && f.OppFirst.Strain == 't' && PartnerPenaltyDoubled())
        return FireKept(f, f.Agreed);
    return Step::NotApplied;
}

Step FirstMajorWithHonourDoubleton(Frame& f)
{
    if (Prefs.Advanced && PartnerHoldsAgreedAfterRhoPass(f) && AdjPts >= 12 && HCP < 13 && ContractLevelChar() == '3' &&
        f.LastLen < 5 && OppOvercaller() != ' ' && f.OppFirst.Level == '1' && IsMinorStrain(f.Agreed) &&
        f.Agreed == f.Second.Strain && f.First.Strain >= 'h' && f.FirstLen == 2 && CardOfStrain(f.First.Strain, 2) >= kJack)
        return FireAgreedKept(f, f.First.Strain);
    return Step::NotApplied;
}

Step PassInCompetition(Frame& f)
{
    if (!(PartnerHoldsAgreedAfterRhoPass(f) && f.Agreed != 'b' && TotalPts <= 12 && HCP < 13)) return Step::NotApplied;
    const bool longFit = ContractLevelChar() <= '2' && f.LastLen >= 5 && AdjPts >= 14;
    const bool atGame = ContractLevelChar() == '4' && f.OppFirst.Level == '1' && IsMinorStrain(f.Agreed) &&
                        f.Agreed == f.Second.Strain && f.LastLen < 5 && AdjPts >= 10 && CallIs(f.First, '2', 't');
    if (!PartnerOvercalled() && (longFit || atGame)) return FirePass(f);
    return Step::NotApplied;
}

Step FiveOfAgreedMinor(Frame& f)
{
    if (f.TwoOverOne && IsMinorStrain(f.Agreed) && f.Agreed != f.First.Strain && AdjPts >= 16 &&
        ContractLevelChar() <= '4' && f.LastLen >= 5 && FirstUnbidStoppedSuit() != '0')
        return Fire(f, '5', f.Agreed);
    return Step::NotApplied;
}

Step SecondSuitOverAgreedMinor(Frame& f)
{
    const WideChar second = SecondSuitChar();
    if (IsMinorStrain(f.Agreed) && f.OppSuit == ' ' && f.TwoOverOne && AdjPts >= 12 && f.Agreed <= second)
        return Fire(f, '1', second);
    return Step::NotApplied;
}

Step GameOverPartnersOvercall(Frame& f)
{
    if (!(RhoHasPassed() && AdjPts >= 15 && CardOfStrain(f.Last.Strain, 2) >= kQueen && f.LastLen >= 5 &&
          PartnerOvercalled() && f.Agreed != 'b' && f.Agreed != f.First.Strain && f.OppSecond.By == ' ' &&
          ContractLevelChar() == '2'))
        return Step::NotApplied;
    MarkSideJumpBid();
    return Fire(f, '4', f.Agreed);
}

Step ThreeNotrumpWithFirmStopper(Frame& f)
{
    if (!IsConvOn("SupportDbF") && f.Agreed != 'b' && ContractLevelChar() == '2' && PartnerHoldsContract() &&
        f.LastLen < 5 && HasFirmStopper(true) && IsBalanced() && HCP >= 13) {
        MarkJumpShift('t');
        return Fire(f, '3', 't');
    }
    return Step::NotApplied;
}

Step NotrumpOverMinorRebid(Frame& f)
{
    if (!IsConvOn("SupportDbF") && ContractLevelChar() == '2' && PartnerHoldsContract() && RhoHasPassed() &&
        f.Agreed == 'b' && f.First.Strain == f.Last.Strain && IsMinorStrain(f.Last.Strain) && IsBetween(HCP, 11, 12) &&
        IsBalanced() && f.LastLen < 4 && StopsOppSuit(true) && OppOvercaller() != ' ' && !IsConvOn("ACOLF"))
        return FireKept(f, 't');
    return Step::NotApplied;
}

// The raise of partner's last suit, adjusted by the first case that holds.
void AdjustRaise(Frame& f)
{
    const bool agreedLastMinor = f.Agreed == f.Last.Strain && IsMinorStrain(f.Last.Strain);
    const bool fit4 = f.LastLen >= 4;
    const bool minorRebidBase = HCP < 13 && f.Agreed == 'b' && ContractLevelChar() == '2' && NoShortSuit() &&
                                f.OppFirst.By == ' ' && f.First.Strain == f.Last.Strain &&
                                IsMinorStrain(f.Last.Strain) && f.LastLen < 4;
    if (!Prefs.Basic && TotalPts >= 11 && IsMinorStrain(f.Strain) && f.Strain != f.Second.Strain &&
        f.First.Strain >= 'h' && f.FirstLen >= 3) {
        f.Strain = f.First.Strain;
        SetNextLevel();
        SetSideCallFlag();
        SetSideFlag(true);
        MarkSideJumpBid();
    } else if (AdjPts >= 13 && AdjPts < 15 && fit4 && IsMajorStrain(f.Last.Strain) &&
               (!IsConvOn("NegDblF") || (MadeByPartner(f.First) && OppFirstBidByLHO() && RhoIsPassedHand()))) {
        Auction.NewLevel = '4';
        MarkSideJumpBid();
    } else if (f.OppFirst.By != ' ' && AdjPts >= 17 && AdjPts < 21 && fit4 && agreedLastMinor &&
               ContractLevelChar() == '3' && NoShortSuit() && !HasFirmStopper(true)) {
        Auction.NewLevel = '5';
        MarkSideJumpBid();
    } else if (AdjPts >= 21 && fit4 && f.Agreed == f.Last.Strain &&
               (CountAces() >= 3 || (CountAces() == 2 && f.Agreed > 'c')) && !AceAskUnsuitable()) {
        StartAceAsk(f.Decided, f.Strain);
    } else if (AdjPts >= 16 && fit4 && agreedLastMinor && ContractLevelChar() == '3' &&
               CardOfStrain(f.Last.Strain, 2) >= kJack && CountAces() < 2 && AceAskUnsuitable()) {
        Auction.NewLevel = '5';
        MarkSideJumpBid();
    } else if (HCP >= 13 && HCP < 19 && agreedLastMinor && ContractLevelChar() <= '3' && NoShortSuit() &&
               OppAgreedSuit() != 'b' && HasFirmStopper(true) && CountStoppedSuits(false) >= 3) {
        f.Strain = 't';
    } else if (minorRebidBase && IsMajorStrain(f.Second.Strain) && IsBalanced()) {
        f.MarkPassChosen();
    } else if (minorRebidBase) {
        f.Strain = 't';
        SetSideAgreedSuit('b');
    } else if (f.Agreed >= 'h' && f.Agreed == f.Last.Strain && f.Last.Level == '4' && PartnerHoldsContract() &&
               OppOvercaller() != ' ' && HasVoid() && CountAces() < 3) {
        f.MarkPassChosen();
    } else if (AdjPts >= 16 && f.LastLen >= 5 && agreedLastMinor && ContractLevelChar() == '3' &&
               OppOvercaller() != ' ' && f.OppSecond.By == ' ' && StopsOppSuit(true)) {
        Auction.NewLevel = '5';
        MarkSideJumpBid();
    } else if (f.Agreed == 'b' && ContractLevelChar() <= '3' && PartnerHoldsContract() && f.OppFirst.Level == '2' &&
               OppOvercaller() != ' ' && f.OppSecond.By == ' ' && StopsOppSuit(true) && IsBalanced() &&
               f.First.Strain == f.Last.Strain && IsMinorStrain(f.Last.Strain) && f.LastLen < 4) {
        f.Strain = 't';
    } else if (f.Agreed >= 'h' && f.Agreed == f.Last.Strain && f.Last.Level == '2' && PartnerHoldsContract() &&
               f.OppFirst.By == ' ' && AdjPts < 12 && IsBalanced()) {
        f.MarkPassChosen();
    } else if (f.Agreed >= 'h' && f.Agreed != f.Last.Strain && f.Last.Level == '1' && PartnerHoldsContract() &&
               f.OppFirst.By == ' ' && TotalPts >= 9 && HCP <= 12 && IsBalanced()) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    }
}

bool RaiseApplies(const Frame& f)
{
    if (!RhoHasPassed()) return ContractLevelChar() <= '2' && ContractStrain() < f.Last.Strain;
    return TotalPts > 9 && (f.First.Strain <= f.Last.Strain || f.FirstLen < f.LastLen) &&
           (f.LastLen >= 4 || !IsConvOn("ACOLF"));
}

Step RaiseOrGame(Frame& f)
{
    if (RaiseApplies(f)) {
        Auction.NewLevel = '1';
        f.Strain = f.Last.Strain;
        SetSideAgreedSuit(f.Last.Strain);
        AdjustRaise(f);
        f.Decided = true;
        return Step::Fired;
    }
    if (!IsGameReached() && !RhoHasPassed() && f.Agreed >= 'h' && AdjPts >= 13 && !IsPassedHand())
        return Fire(f, '4', f.Agreed);
    return Step::NotApplied;
}

bool GroupApplies(const Frame& f)
{
    return !f.Decided && !PassChosenF && AdjPts >= 10 &&
           (f.LastLen >= 4 || (f.LastLen == 3 && IsMajorStrain(f.Last.Strain) && !IsConvOn("ACOLF")));
}

// The group's end: a raise to game for a good fit without opposition,
// then the level of a chosen call is fixed.
void SupportGroupEnd(Frame& f)
{
    if (!f.NoJumpRaise && AdjPts >= 13 && f.Strain != 't' && f.OppSuit == ' ' && !f.TwoOverOne &&
        (f.LastLen >= 4 || !IsConvOn("ACOLF")) &&
        !(f.First.Strain == f.Strain && f.Agreed >= 'h' && f.Agreed != f.First.Strain) &&
        !(AdjPts == 13 && f.LastLen == 4 && f.OppFirst.By == ' ' && IsPassedHand()))
        Auction.NewLevel = '4';
    if (f.Decided && !PassChosenF) LevelFixedF = true;
}

} // namespace

GroupEnd SupportRules(Frame& f)
{
    if (!GroupApplies(f)) return GroupEnd::GoOn;
    static const GroupRule kGroup[] = {
        PassedHandsRebidRules,         AgreedMajorAfterJump,        GameInPartnersMajorOverAgreedMinor,
        NotrumpOverAgreedMinor,        SpadesOverThreeHearts,       SpadesWithHeartFit,
        StopAfterTheirNotrumpDefence,  GameInAgreedMajor,           PassAgreedSecondSuitWithStopper,
        Flat4333Choice,                PassVeryWeakNoFirstSuit,     AgreedMajorShortInFirst,
        PassWeakShortInFirst,          ThreeNotrumpBalancedOverTwo, GameOrAskInAgreedMajor,
        FirstMajorOverAgreedMinor,     SpadesOverPartnersHeartPreference, PassMinimumTwoOverOne,
        NotrumpWithFourCardFit,        CueBidForAgreedMinor,        AceShowingMajorOverThreeOfMinor,
        FirstMajorInCompetition,       AgreedAfterPartnersPenaltyDouble, FirstMajorWithHonourDoubleton,
        PassInCompetition,             FiveOfAgreedMinor,           SecondSuitOverAgreedMinor,
        GameOverPartnersOvercall,      ThreeNotrumpWithFirmStopper, NotrumpOverMinorRebid,
        RaiseOrGame};
    for (GroupRule r : kGroup) {
        const Step s = r(f);
        if (s == Step::Made) return GroupEnd::Made;
        if (s == Step::Fired) break;
    }
    SupportGroupEnd(f);
    return GroupEnd::GoOn;
}

} // namespace kestrix::fourth_call::run_d
