// The answer's passed-hand block: a passed hand, or a hand whose partner
// has passed, competing after both opponents have bid. Once entered, the
// block ends the answer (a bid, a pass or the weak-hand group).
#include "bidding/competitive/takeout_double_tests.h"
#include "bidding/common/doubles.h"
#include "bidding/competitive/answer_takeout_double_frame.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/double_predicates.h"

namespace kestrix {

namespace {

// At most n cards in the suit of a strain; a strain naming no suit fails.
bool StrainAtMost(WideChar strain, i32 n) { return IsSuitStrain(strain) && LengthOfStrain(strain) <= n; }
bool IsNewBidStrain(WideChar s) { return IsCallStrainLetter(s) && s != 't'; }
bool T1Minor(const AnswerDoubleFrame& f) { return f.TheirFirst.Strain < 'h'; }
bool T2Major(const AnswerDoubleFrame& f) { return f.TheirSecond.Strain == 'h' || f.TheirSecond.Strain == 's'; }
WideChar MajorByHearts() { return HeartLen <= 3 ? 's' : 'h'; }

bool PassWeakOverTheirSecondSuit(AnswerDoubleFrame& f)
{
    if (!StrainIsBlank(f.TheirSecond) && f.TheirFirst.Strain != f.OurLast.Strain && f.Strength < 6 &&
        ContractUndoubled() && f.OurLast.Strain != f.EnemySuit)
        AnswerPass(f);
    return !AnswerOpen(f);
}

// Their notrump and major transfer doubled by partner: the major they showed.
bool MajorOverDoubledTransfer(AnswerDoubleFrame& f)
{
    const TCallRec& c = Auction.Contract;
    const WideChar t2 = f.TheirSecond.Strain;
    const bool spades = t2 == 's' && SpadeLen >= 3;
    if (PartnerIsPassedHand() && c.By == 'D' && f.TheirFirst.Strain == 't' && IsMajorStrain(c.Strain) &&
        TransferDoneF && (c.Level < '4' || AdjPts >= 15) && (spades || (t2 == 'h' && HeartLen >= 3)))
        ChooseAnswerBid(f, spades ? 's' : 'h', AdjPts < 16 ? '1' : '4');
    return !AnswerOpen(f);
}

bool MinorOverTheirTwoMajors(AnswerDoubleFrame& f)
{
    const WideChar t1 = f.TheirFirst.Strain, t2 = f.TheirSecond.Strain;
    if (PartnerIsPassedHand() && t1 >= 'h' && t2 >= 'h' && t1 != t2 && t2 != 't' &&
        (ContractBelow('4') || AdjPts >= 15))
        ChooseAnswerBid(f, ClubLen < DiamondLen ? 'd' : 'c', '1');
    return !AnswerOpen(f);
}

bool PassOverTheirAgreedMinor(AnswerDoubleFrame& f)
{
    const WideChar t1 = f.TheirFirst.Strain;
    if (t1 < 'e' && OppAgreedSuit() == t1 && Auction.Contract.Level >= '3' && !PartnerHoldsContract() && HCP < 10)
        AnswerPass(f);
    return !AnswerOpen(f);
}

bool CueBidWithBothMajors(AnswerDoubleFrame& f)
{
    const WideChar t1 = f.TheirFirst.Strain, t2 = f.TheirSecond.Strain;
    if (t1 < 'e' && !StrainIsBlank(f.TheirSecond) && t2 < 'e' && IsBlankLetter(Doubler) && SpadeLen >= 4 &&
        HeartLen >= 4 && HandRank(kHearts, 1) >= kJack && HandRank(kSpades, 1) >= kJack &&
        (ContractBelow('3') || PartnerHoldsContract() || HCP >= 6)) {
        ChooseAnswerBid(f, t1, '1');
        SetSideCallFlag();
        ConsultManualIfOn();
    }
    return !AnswerOpen(f);
}

bool NotrumpWithTheirSuitStopped(AnswerDoubleFrame& f)
{
    const WideChar best = BestUnshownSuit();
    if (ContractAtOneLevel() && Intervener == PartnerLetter() && IsMinorStrain(best) && f.LongLen < 5 && HCP >= 9 &&
        StopsOppSuit(true)) {
        WideChar level = '3';
        if (HCP < 12) {
            level = '1';
        } else if (HCP <= 14) {
            level = '2';
            MarkJumpShift('t');
        }
        ChooseAnswerBid(f, 't', level);
    }
    return !AnswerOpen(f);
}

// The rest of the block's first half is for high or jumping auctions, for
// a hand without a good unshown suit, or once game is reached.
bool FirstHalfGoesOn(const AnswerDoubleFrame& f)
{
    return f.TheirFirst.Level > '2' || BestUnshownSuit() == 'b' || OppJumpShifted() || OppJumpBid() || IsGameReached();
}

bool MajorOrCueOverTheirMinors(AnswerDoubleFrame& f)
{
    const WideChar t1 = f.TheirFirst.Strain, t2 = f.TheirSecond.Strain;
    if (!(PartnerIsPassedHand() && t1 < 'h' && t2 < 'h' && t1 != t2 && RhoHasPassed())) return false;
    if ((SpadeLen <= 3 && HeartLen <= 3) || HCP < 13 || !IsBlankLetter(f.TheirSecond.By) ||
        (OppsFirstBidThreePlus() && IsPassedHand() && (HeartLen >= 4 || SpadeLen >= 4))) {
        ChooseAnswerBid(f, HeartLen < SpadeLen ? 's' : 'h', '1');
    } else {
        ChooseAnswerBid(f, t1, '1');
        ConsultManualIfOn();
        SetSideFlag(true);
        SetSideCallFlag();
    }
    return true;
}

bool MinorOverTheirMajorsPassedHand(AnswerDoubleFrame& f)
{
    const WideChar t1 = f.TheirFirst.Strain, t2 = f.TheirSecond.Strain, e = f.EnemySuit;
    if (IsPassedHand() && !PartnerIsPassedHand() && t1 >= 'h' && t2 >= 'h' && t1 != t2 && RhoHasPassed() &&
        t1 != 't' && (t2 == 't' || (e != 'd' && e != 'c'))) {
        WideChar s = DiamondLen >= ClubLen ? 'd' : 'c';
        if (t2 == 't' && ClubLen == DiamondLen && LengthOfStrain(f.OtherMaj) >= 3) s = f.OtherMaj;
        ChooseAnswerBid(f, s, '1');
    }
    return !AnswerOpen(f);
}

// Both passed, an opponent intervened over their own side's opening: a
// four-card major the opponents have not bid, where the level allows.
bool MajorAfterTheirIntervention(AnswerDoubleFrame& f)
{
    const WideChar t1 = f.TheirFirst.Strain, t2 = f.TheirSecond.Strain;
    if (!(IsPassedHand() && PartnerIsPassedHand() && Intervener != PartnerLetter() && Intervener != BidLetter &&
          Intervener != '0' && AdjPts >= 6))
        return false;
    const bool fits = (t1 < 'h' && ((SpadeLen >= 4 && t2 != 's') || (HeartLen >= 4 && t2 != 'h'))) ||
                      (t1 == 's' && HeartLen >= 4 && t2 != 'h') || (t1 == 'h' && SpadeLen >= 4 && t2 != 's');
    if (!fits) return false;
    const WideChar s = MajorByHearts();
    const WideChar lvl = Auction.Contract.Level;
    const bool bids = lvl == '1' || (lvl == '2' && s > f.EnemySuit) ||
                      (lvl == '3' && s > f.EnemySuit && t1 == t2 && StrainAtMost(t2, 1) && f.Strength >= 15);
    if (!bids) {
        AnswerPass(f);
        return true;
    }
    ChooseAnswerBid(f, s, '1');
    if (lvl < '3') SetSideAgreedSuit(s);
    return true;
}

bool TheirTwoSuitsShared(const AnswerDoubleFrame& f)
{
    return IsNewBidStrain(f.TheirSecond.Strain) && f.TheirSecond.Strain != f.TheirFirst.Strain &&
           f.OtherMaj != f.TheirFirst.Strain;
}

bool LongOtherMajor(AnswerDoubleFrame& f)
{
    if (TheirTwoSuitsShared(f) && StrainAtMost(f.TheirSecond.Strain, 2) && LengthOfStrain(f.OtherMaj) >= 6 &&
        f.Strength >= 10 && !IsGameReached()) {
        ChooseAnswerBid(f, f.OtherMaj, '1');
        SetSideAgreedSuit(f.OtherMaj);
    }
    return !AnswerOpen(f);
}

bool OtherMajorWithValues(AnswerDoubleFrame& f)
{
    if (TheirTwoSuitsShared(f) && LengthOfStrain(f.OtherMaj) >= 4 &&
        ((f.Strength >= 10 && ContractAtOneLevel()) || (f.Strength >= 13 && ContractAtMost('2')))) {
        SetSideAgreedSuit(f.OtherMaj);
        ChooseAnswerBid(f, f.OtherMaj, AdjPts >= 14 && LengthOfStrain(f.OtherMaj) >= 5 ? '4' : '1');
    }
    return !AnswerOpen(f);
}

bool NotrumpAfterModernPass(AnswerDoubleFrame& f)
{
    if (!StrainIsBlank(f.TheirSecond) && Auction.Contract.By == 'D' && ModernTkOutResponder == BidLetter &&
        f.TheirSecond.Strain != f.TheirFirst.Strain && IsPassedHand() && !PartnerIsPassedHand() &&
        StrainIsBlank(f.OurFirst) && StopsOppSuit(true) && StopsOppSuit(false))
        ChooseAnswerBid(f, 't', '1');
    return !AnswerOpen(f);
}

// A flat hand long only in their suits: the cheapest suit still unshown.
// With no such suit there is nothing to bid, so the rule leaves the choice
// to the rules after it rather than make no call.
bool CheapestUnshownWhenFlat(AnswerDoubleFrame& f)
{
    const WideChar t1 = f.TheirFirst.Strain, t2 = f.TheirSecond.Strain;
    if (IsNewBidStrain(t2) && IsPassedHand() && SideMadeTakeoutDbl() && Auction.Contract.By == 'D' &&
        ContractBelow('3') && t1 != t2 && RhoHasPassed() && Shape4333() && (f.LongLetter == t1 || f.LongLetter == t2)) {
        const WideChar s = CheapestUnshownSuit();
        if (s != 'b') ChooseAnswerBid(f, s, '1');
    }
    return !AnswerOpen(f);
}

bool MajorOrMinorOverMinorAndMajor(AnswerDoubleFrame& f)
{
    const WideChar t1 = f.TheirFirst.Strain, t2 = f.TheirSecond.Strain;
    if (!(IsNewBidStrain(t2) && IsPassedHand() && !PartnerIsPassedHand() && t1 < 'h' && t2 >= 'h' && t1 != t2 &&
          RhoHasPassed()))
        return false;
    const WideChar choice = MajorOrMinorChoice(f);
    if (choice == 'b') return false;
    if (MadeByPartner(f.OurFirst) && f.OurLast.By == 'D' && f.LongLetter != t1 && f.LongLetter != t2 &&
        f.LongSuit != 0 && SideRound() == 2 && OppRound() == 3) {
        ChooseAnswerBid(f, f.LongLetter, '1');
        return true;
    }
    ChooseAnswerBid(f, choice, '1');
    if (choice == t1) {
        SetSideCallFlag();
        ConsultManualIfOn();
    }
    SetSideAgreedSuit(choice);
    return true;
}

// Their one-level redouble over partner's double: a long suit, else support.
bool AnswerAfterTheirRedouble(AnswerDoubleFrame& f)
{
    const WideChar t1 = f.TheirFirst.Strain, t2 = f.TheirSecond.Strain;
    if (!(IsCallStrainLetter(t2) && ContractAtOneLevel() && IsConvOn("SupportDbF") && t2 != 't' && IsPassedHand() &&
          PartnerIsPassedHand() && t1 < 'h' && t2 >= 'h' && t2 != t1 && ContractRedoubled()))
        return false;
    const i32 om = LengthOfStrain(f.OtherMaj);
    if (f.LongLen >= 5 && IsMinorSuit(f.LongSuit) && f.LongLetter != t1 && om <= 3) {
        ChooseAnswerBid(f, f.LongLetter, '1');
    } else if (IsMajorSuit(f.LongSuit) && f.LongLetter != t2) {
        ChooseAnswerBid(f, f.LongLetter, '1');
    } else if (om >= 3) {
        if (f.Strength >= 10) {
            ChooseAnswerBid(f, f.OtherMaj, '3');
            MarkJumpShift(f.OtherMaj);
        } else {
            ChooseAnswerBid(f, f.OtherMaj, '1');
        }
    } else {
        AnswerPass(f);
        return true;
    }
    SetSideAgreedSuit(f.Strain);
    return true;
}

bool WeakGroupAfterDoubleStands(AnswerDoubleFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (c.Level <= '3' && f.OurLast.By == 'D' && StrainIsBlank(f.OurFirst) &&
        ((MadeByPartner(f.OurFirst) && c.By == 'D' && RhoHasPassed()) || c.By == 'Z'))
        f.State = AnswerState::GoToWeak;
    return !AnswerOpen(f);
}

bool MajorOverTheirMinors(AnswerDoubleFrame& f)
{
    const WideChar t1 = f.TheirFirst.Strain, t2 = f.TheirSecond.Strain, e = f.EnemySuit;
    if (ContractAtOneLevel() && t2 != t1 && f.Strength >= 6 && HCP >= 6 && t1 < 'h' && t2 < 'h' &&
        ((SpadeLen >= 4 && e != 's') || (HeartLen >= 4 && e != 'h')))
        ChooseAnswerBid(f, MajorByHearts(), '1');
    return !AnswerOpen(f);
}

// Over their 2NT after a minor and a major, a five-card suit at the four level.
bool FourLevelOverTheirNotrump(AnswerDoubleFrame& f)
{
    const WideChar t1 = f.TheirFirst.Strain, t2 = f.TheirSecond.Strain;
    TCallRec third = kEmptyCall;
    OppThirdBid(third);
    if (!(PartnerIsPassedHand() && t1 < 'h' && T2Major(f) && f.TheirSecond.Level == '1' && CallIs(third, '2', 't')))
        return false;
    // The other minor: clubs after their diamonds, diamonds after their clubs.
    const i32 otherMinor = t1 == 'd' ? ClubLen : t1 == 'c' ? DiamondLen : -1;
    const TCallRec& c = Auction.Contract;
    WideChar s = ' ';
    if (t2 == 'h' && SpadeLen >= 5 && otherMinor >= 0 && SpadeLen >= otherMinor) s = 's';
    else if (t2 == 's' && HeartLen >= 5 && otherMinor >= 0 && HeartLen >= otherMinor) s = 'h';
    else if (t1 == 'd' && ClubLen >= 5 && c.Level < '4') s = 'c';
    else if (t1 == 'c' && DiamondLen >= 5 && !(c.Level == '4' && c.Strain > 'd')) s = 'd';
    if (s == ' ') AnswerPass(f);
    else ChooseAnswerBid(f, s, '4');
    return true;
}

bool FiveCardOtherMajor(AnswerDoubleFrame& f)
{
    const WideChar t2 = f.TheirSecond.Strain;
    if (ContractBelow('3') && IsPassedHand() && T1Minor(f) && T2Major(f) &&
        ((t2 == 'h' && SpadeLen >= 5 && f.Strength >= 7) || (t2 == 's' && HeartLen >= 5 && f.Strength >= 10)))
        ChooseAnswerBid(f, t2 == 'h' ? 's' : 'h', '1');
    return !AnswerOpen(f);
}

bool SuitOverTheirDoubledMinorGame(AnswerDoubleFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (AdvancedLevel() && c.Level == '4' && c.Strain < 'h' && c.By == 'D' && !PartnerIsPassedHand() &&
        f.TheirFirst.Strain == 't' && f.TheirSecond.Strain < 'h' && f.TheirFirst.Level == '3' && IsPassedHand()) {
        WideChar s = c.Strain == 'c' ? 'd' : 'c';
        if (SpadeLen >= HeartLen && SpadeLen >= 4) s = 's';
        else if (HeartLen >= 4) s = 'h';
        ChooseAnswerBid(f, s, '1');
    }
    return !AnswerOpen(f);
}

bool FourSpadesShortInTheirs(AnswerDoubleFrame& f)
{
    if (f.Strength >= 6 && ContractAtOneLevel() && T1Minor(f) && T2Major(f) && LengthAtMost(f.EnemySuitNum, 1) &&
        f.OtherMaj == 's' && ((SpadeLen >= 4 && HandRank(kSpades, 1) >= kTen) || SpadeLen >= 5) && IsPassedHand())
        ChooseAnswerBid(f, 's', '1');
    return !AnswerOpen(f);
}

bool ShortSpadesWithTheirSuitStopped(AnswerDoubleFrame& f)
{
    if (f.Strength >= 6 && ContractAtOneLevel() && T1Minor(f) && T2Major(f) &&
        f.TheirSecond.By == f.TheirFirst.By && StopsOppSuit(false) && f.OtherMaj == 's' && SpadeLen <= 3 &&
        HandRank(kSpades, 1) >= kQueen && IsPassedHand())
        ChooseAnswerBid(f, 's', '1');
    return !AnswerOpen(f);
}

bool HeartsOverTheirSpadesAtTwo(AnswerDoubleFrame& f)
{
    if (f.Strength >= 6 && ContractAt('2') && T1Minor(f) && f.TheirSecond.Strain == 's' &&
        f.TheirSecond.By != f.TheirFirst.By && SpadeLen <= 3 && IsPassedHand() && HeartLen >= 4)
        ChooseAnswerBid(f, 'h', '1');
    return !AnswerOpen(f);
}

bool HeartsOverTheirRaisedMinorAtTwo(AnswerDoubleFrame& f)
{
    if (f.Strength >= 10 && ContractAt('2') && f.TheirFirst.Strain >= 'h' && f.TheirSecond.Strain < 'h' &&
        f.TheirSecond.By == f.TheirFirst.By && SpadeLen <= 3 && IsPassedHand() && HeartLen >= 4)
        ChooseAnswerBid(f, 'h', '1');
    return !AnswerOpen(f);
}

bool SpadesOverTheirHeartsAtTwo(AnswerDoubleFrame& f)
{
    if (f.Strength >= 6 && ContractAt('2') && T1Minor(f) && f.TheirSecond.Strain == 'h' && StopsOppSuit(false) &&
        f.OtherMaj == 's' && SpadeLen >= 3 && IsPassedHand())
        ChooseAnswerBid(f, 's', '1');
    return !AnswerOpen(f);
}

bool PassOtherwise(AnswerDoubleFrame& f)
{
    AnswerPass(f);
    return true;
}

constexpr RuleOf<AnswerDoubleFrame> kBlockFirstRules[] = {
    PassWeakOverTheirSecondSuit,
    MajorOverDoubledTransfer,
    MinorOverTheirTwoMajors,
    PassOverTheirAgreedMinor,
    CueBidWithBothMajors,
    NotrumpWithTheirSuitStopped,
};

constexpr RuleOf<AnswerDoubleFrame> kBlockHighAuctionRules[] = {
    MajorOrCueOverTheirMinors,
    MinorOverTheirMajorsPassedHand,
    MajorAfterTheirIntervention,
    LongOtherMajor,
    OtherMajorWithValues,
    NotrumpAfterModernPass,
    CheapestUnshownWhenFlat,
    MajorOrMinorOverMinorAndMajor,
    AnswerAfterTheirRedouble,
    WeakGroupAfterDoubleStands,
    MajorOverTheirMinors,
    FourLevelOverTheirNotrump,
    FiveCardOtherMajor,
    SuitOverTheirDoubledMinorGame,
    FourSpadesShortInTheirs,
    ShortSpadesWithTheirSuitStopped,
    HeartsOverTheirSpadesAtTwo,
    HeartsOverTheirRaisedMinorAtTwo,
    SpadesOverTheirHeartsAtTwo,
    PassOtherwise,
};

} // namespace

bool PassedHandBlockApplies(const AnswerDoubleFrame& f)
{
    const bool passed = IsPassedHand(), pPassed = PartnerIsPassedHand();
    return (!StrainIsBlank(f.TheirFirst) && passed && pPassed) ||
           (!StrainIsBlank(f.TheirSecond) && f.TheirSecond.Strain != f.TheirFirst.Strain && passed && !pPassed &&
            StrainIsBlank(f.OurFirst));
}

void AnswerDoublePassedHandRules(AnswerDoubleFrame& f)
{
    RunWhileOpen(f, AnswerOpen, kBlockFirstRules);
    if (!AnswerOpen(f)) return;
    if (FirstHalfGoesOn(f)) RunWhileOpen(f, AnswerOpen, kBlockHighAuctionRules);
    else AnswerDoublePassedHandNewSuit(f);
}

} // namespace kestrix
