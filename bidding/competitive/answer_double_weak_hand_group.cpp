// The answer's weak-hand group: partner's double answered by strength
// bands, mostly in the long suit. Below 6 a few bids or a pass; 6 to 9 (or
// any strength when partner is the intervener) bids, doubles or passes,
// and may end undecided; 10 to 12 always bids or passes; stronger hands go
// to the strong-hand rules, which always end the answer.
#include "bidding/common/four_card_suit.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/has_four_in_opp_major_or_both.h"
#include "bidding/common/penalty_double_now.h"
#include "bidding/common/slam_calls.h"
#include "bidding/common/strain_length.h"
#include "bidding/competitive/answer_cue_bid.h"
#include "bidding/competitive/answer_takeout_double_frame.h"
#include "bidding/slam/entries.h"
#include "core/auction_record.h"
#include "core/auction_tests.h"

namespace kestrix {

namespace {


// Not a suit they named first, nor their last suit.
bool LongSuitIsNew(const AnswerDoubleFrame& f) { return f.LongSuit != f.EnemySuitNum && f.LongSuit != OppFirstBidSuit(); }

// A penalty double of their contract, booked as the side's second bid. Only
// an undoubled contract of theirs can be doubled: otherwise the rule does
// not apply and the rules after it go on.
void AnswerPenaltyDouble(AnswerDoubleFrame& f)
{
    if (!OpponentsHoldUndoubled() || !PenaltyDoubleNow()) return;
    StoreSideSecondBid(Auction.Contract);
    SaveLastBid();
    f.State = AnswerState::CallMade;
}

// ---- Below 6 ----

bool WeakPassWithLongEnemySuit(AnswerDoubleFrame& f)
{
    if (f.LongLetter == f.EnemySuit && f.LongLen >= 7 && RankAt(f.LongSuit, 3) >= kTen) AnswerPass(f);
    return !AnswerOpen(f);
}

bool WeakLebensohlRelay(AnswerDoubleFrame& f)
{
    if (IsConvOn("LebensohlF") && f.LongLen >= 6 && IsMinorSuit(f.LongSuit) && ContractAtMost('2') &&
        f.TheirFirst.Strain != 'c' && OppOpenedWeakTwo()) {
        ChooseAnswerBid(f, 't', '2');
        LebensohlAlert = true;
    }
    return !AnswerOpen(f);
}

bool WeakLongSuitOrSidesMajor(AnswerDoubleFrame& f)
{
    const WideChar lc = f.LongLetter;
    if (lc == f.EnemySuit || lc == f.TheirFirst.Strain || lc == f.TheirSecond.Strain || lc == 't') return false;
    const TCallRec& c = Auction.Contract;
    const WideChar o1 = f.OurFirst.Strain;
    const i32 inOurs = LenInSideFirstBidSuit();
    if (f.LongLen >= 7 && c.Level == '1') {
        ChooseAnswerBid(f, lc, '4');
    } else if (f.LongLen >= 6 && c.Level == '1' && ContractRedoubled() && f.TheirFirst.Strain < 't') {
        ChooseAnswerBid(f, lc, c.Strain < lc ? '2' : '3');
        MarkJumpShift(lc);
    } else if (lc != o1 && !MadeByBidder(f.OurFirst) && IsMajorStrain(o1) && (inOurs >= 3 || IsConvOn("ACOLF")) &&
               StrainLength(lc, 0) <= inOurs + 1 && StopsOppSuit(true)) {
        ChooseAnswerBid(f, o1, '1');
        SetSideAgreedSuit(o1);
    } else {
        ChooseAnswerBid(f, lc, '1');
    }
    return true;
}

constexpr RuleOf<AnswerDoubleFrame> kBelowSixRules[] = {
    WeakPassWithLongEnemySuit,
    WeakLebensohlRelay,
    WeakLongSuitOrSidesMajor,
};

// ---- 6 to 9, or partner the intervener ----

bool NotrumpWithShortMinor(AnswerDoubleFrame& f)
{
    if (ContractAtOneLevel() && IsMinorSuit(f.LongSuit) && StopsOppSuit(true) && f.LongLen < 5)
        ChooseAnswerBid(f, 't', '1');
    return !AnswerOpen(f);
}

bool NotrumpOverPartnersBidAndDouble(AnswerDoubleFrame& f)
{
    const WideChar o1Level = f.OurFirst.Level;
    const bool flat = (f.Strength >= 8 && Shape4333()) || (f.Strength >= 9 && (Shape5332() || !IsNot4432()));
    const WideChar agreed = OppAgreedSuit();
    const bool stopped = (agreed == 'b' && StopsOppSuit(true)) || (agreed != 'b' && HasFirmStopper(true));
    if (ContractAtMost('3') && o1Level >= '1' && o1Level <= '7' && MadeByPartner(f.OurFirst) && f.OurLast.By == 'D' &&
        flat && !PartnerHoldsContract() && stopped)
        ChooseAnswerBid(f, 't', '1');
    return !AnswerOpen(f);
}

bool PassWeakMinorOverTheirMajorRaise(AnswerDoubleFrame& f)
{
    const WideChar t1 = f.TheirFirst.Strain;
    if (f.Strength < 7 && f.LongLen < 6 && IsMinorSuit(f.LongSuit) && f.TheirSecond.Strain == t1 && IsMajorStrain(t1) &&
        (!ContractRedoubled() || !IsEnemyConvOn("ModernTkOutResponseF")))
        AnswerPass(f);
    return !AnswerOpen(f);
}

bool DoubleOrPassTheirMinorRaise(AnswerDoubleFrame& f)
{
    if (!(f.TheirFirst.Strain < 'e' && f.TheirSecond.Strain == f.TheirFirst.Strain && SpadeLen <= 3 && HeartLen <= 3))
        return false;
    if (HCP >= 8 && HasGoodHoldingInBidSuit() && HasLengthInContractStrain()) AnswerPenaltyDouble(f);
    if (AnswerOpen(f)) AnswerPass(f);
    return true;
}

bool MinorGameOverTheirWeakTwo(AnswerDoubleFrame& f)
{
    const WideChar lc = f.LongLetter;
    if (IsSuit(f.LongSuit) && f.OurLast.Level >= '3' && f.OurLast.By == 'D' && IsMinorStrain(lc) &&
        lc != f.TheirSecond.Strain && LongSuitIsNew(f) && f.Strength >= 9 && OppOpenedWeakNotStrongTwo() &&
        OppAgreedSuit() != 'b' && !IsGameReached())
        ChooseAnswerBid(f, lc, '5');
    return !AnswerOpen(f);
}

bool LongSuitOverTheirDoubledTwoLevel(AnswerDoubleFrame& f)
{
    if (IsBetween(HCP, 9, 11) && IsSuit(f.LongSuit) && StrainIsBlank(f.TheirSecond) && OppsOvercalled() &&
        f.LongSuit != OppFirstBidSuit() && ContractDoubled() && f.LongLetter > ContractStrain() && ContractAt('2') &&
        IsPassedHand())
        ChooseAnswerBid(f, f.LongLetter, '1');
    return !AnswerOpen(f);
}

bool JumpWithTenPoints(AnswerDoubleFrame& f)
{
    const WideChar lc = f.LongLetter;
    if (!(f.Strength >= 10 && IsSuit(f.LongSuit) && lc != f.TheirSecond.Strain && LongSuitIsNew(f))) return false;
    if (f.TheirFirst.Level < '4') {
        WideChar level = '1';
        if (lc < ContractStrain()) level = ContractLevelPlus(2);
        else if (IsMajorStrain(lc)) level = ContractLevelPlus(1);
        ChooseAnswerBid(f, lc, level);
        MarkJumpShift(lc);
    } else {
        ChooseAnswerBid(f, lc, '1');
    }
    return true;
}

bool LebensohlRelayWithLongMinor(AnswerDoubleFrame& f)
{
    if (IsConvOn("LebensohlF") && f.LongLen >= 6 && IsMinorSuit(f.LongSuit) && HCP <= 6 && ContractAt('2') &&
        f.TheirFirst.Strain != 'c' && OppOpenedWeakTwo()) {
        ChooseAnswerBid(f, 't', '2');
        LebensohlAlert = true;
    }
    return !AnswerOpen(f);
}

bool MajorGameWithSixCards(AnswerDoubleFrame& f)
{
    if (f.Strength >= 6 && f.LongLen >= 6 && IsMajorSuit(f.LongSuit) && IsBlankLetter(f.TheirSecond.By) &&
        f.LongSuit != f.EnemySuitNum)
        ChooseAnswerBid(f, f.LongLetter, '4');
    return !AnswerOpen(f);
}

bool FiveCardSuitOrJump(AnswerDoubleFrame& f)
{
    if (!(f.Strength >= 6 && f.LongLen >= 5 && f.LongSuit != kClubs && StrainIsBlank(f.TheirSecond) &&
          f.LongSuit != f.EnemySuitNum))
        return false;
    if (f.Strength >= 9 && ContractAtOneLevel() && f.LongLen >= 6) {
        ChooseAnswerBid(f, f.LongLetter, '3');
        MarkJumpShift(f.LongLetter);
    } else {
        ChooseAnswerBid(f, f.LongLetter, '1');
    }
    return true;
}

bool OtherMajorWhenPartnerIntervened(AnswerDoubleFrame& f)
{
    const WideChar t1 = f.TheirFirst.Strain;
    const bool hearts = t1 == 's' && HeartLen >= 4;
    if (f.Strength >= 6 && StrainIsBlank(f.TheirSecond) && (hearts || (t1 == 'h' && SpadeLen >= 4)) &&
        f.OurLast.By == 'D' && PartnerIsIntervener())
        ChooseAnswerBid(f, hearts ? 'h' : 's', '1');
    return !AnswerOpen(f);
}

bool NotrumpOverTheirOneLevel(AnswerDoubleFrame& f)
{
    if ((StrainIsBlank(f.TheirSecond) || HCP >= 6) && ContractAtOneLevel() && ContractStrain() != 't' &&
        !HasFourInOppMajorOrBoth() && StopsOppSuit(true))
        ChooseAnswerBid(f, PartnerIsIntervener() && IsSuit(f.LongSuit) ? f.LongLetter : 't', '1');
    return !AnswerOpen(f);
}

// Their contract is the one partner doubled: no second double of it.
bool PartnersDoubleStands(const AnswerDoubleFrame& f)
{
    const WideChar by = DoubledContract.By;
    return ContractDoubled() && DoubledContract.Level == f.OurLast.Level && DoubledContract.Strain == f.OurLast.Strain &&
           by != PartnerLetter() && by != BidLetter && !IsBlankLetter(by);
}

bool PenaltyDoubleOfTheirNewSuit(AnswerDoubleFrame& f)
{
    const i32 en = f.EnemySuitNum;
    if (!StrainIsBlank(f.TheirSecond) && f.EnemySuit != f.TheirFirst.Strain && !OppJumpShifted() &&
        f.TheirFirst.Strain != 't' && LengthOf(en) >= 4 && RankAt(en, 2) >= kJack && !ContractRedoubled() &&
        !PartnersDoubleStands(f))
        AnswerPenaltyDouble(f);
    return !AnswerOpen(f);
}

bool PassWithLongGoodEnemySuit(AnswerDoubleFrame& f)
{
    if (LengthOf(f.EnemySuitNum) >= 5 && HasGoodHoldingInBidSuit()) AnswerPass(f);
    return !AnswerOpen(f);
}

constexpr RuleOf<AnswerDoubleFrame> kSixToNineRules[] = {
    NotrumpWithShortMinor,
    NotrumpOverPartnersBidAndDouble,
    PassWeakMinorOverTheirMajorRaise,
    DoubleOrPassTheirMinorRaise,
    MinorGameOverTheirWeakTwo,
    LongSuitOverTheirDoubledTwoLevel,
    JumpWithTenPoints,
    LebensohlRelayWithLongMinor,
    MajorGameWithSixCards,
    FiveCardSuitOrJump,
    OtherMajorWhenPartnerIntervened,
    NotrumpOverTheirOneLevel,
    PenaltyDoubleOfTheirNewSuit,
    PassWithLongGoodEnemySuit,
};

// ---- 10 to 12 ----

bool UnbidFourCardSuitAfterPartnersPass(AnswerDoubleFrame& f)
{
    if (!PartnerIsPassedHand()) return false;
    const WideChar s = UnbidFourCardSuit(f);
    if (s != '0') ChooseAnswerBid(f, s, ContractBelow('3') ? '2' : '1');
    return !AnswerOpen(f);
}

bool NotrumpOrMinorWithStopper(AnswerDoubleFrame& f)
{
    const WideChar lc = f.LongLetter;
    if (!(IsMinorStrain(lc) && StopsOppSuit(true) && lc != f.TheirFirst.Strain && lc != f.EnemySuit &&
          (ContractBelow('3') || IsBalanced())))
        return false;
    const bool firmInLast = HasFirmStopper(false);
    if (!firmInLast && ContractAt('3')) {
        AnswerPass(f);
        return true;
    }
    const WideChar strain = NoShortSuit() && (OppAgreedSuit() == 'b' || firmInLast) ? 't' : lc;
    WideChar level = '1';
    if (!(TotalPts < 10 && !HasFourInOppMajorOrBoth() && StopsOppSuit(true) && IsBalanced())) {
        level = ContractBelow('3') && (strain != 't' || HCP >= 10) ? '2' : '1';
        if (ContractAtOneLevel() && ContractStrain() != 't') {
            if (strain < ContractStrain()) level = ContractLevelPlus(2);
            MarkJumpShift(strain);
        }
    }
    ChooseAnswerBid(f, strain, level);
    return true;
}

// 10 to 12 without a long suit of its own to bid: the long suit is none,
// theirs, or the level is past four.
bool NoOwnSuitToBid(const AnswerDoubleFrame& f)
{
    return f.LongSuit == 0 || ContractLevelChar() > '4' || f.LongLetter == f.TheirSecond.Strain ||
           f.LongSuit == f.EnemySuitNum || f.LongSuit == OppFirstBidSuit();
}

bool NoSuitNotrumpGame(AnswerDoubleFrame& f)
{
    if (StopsOppSuit(true) && HasFirmStopper(false) && ContractAt('3') && IsBalanced()) ChooseAnswerBid(f, 't', '3');
    return !AnswerOpen(f);
}

bool NoSuitFourCardSuitAtThree(AnswerDoubleFrame& f)
{
    const WideChar t1 = f.TheirFirst.Strain;
    if (!(ContractAt('3') && t1 < 'e' && f.LongSuit == 0 &&
          (SpadeLen >= 4 || HeartLen >= 4 || (ClubLen >= 4 && t1 != 'c') || (DiamondLen >= 4 && t1 != 'd'))))
        return false;
    const WideChar top = TopOfEqualLongSuits();
    WideChar x = top;
    if (top == t1) x = NewBiddableSuit();
    else if (top == '0') x = HeartLen >= 4 ? 'h' : SpadeLen >= 4 ? 's' : DiamondLen >= 4 ? 'd' : 'c';
    const WideChar cs = ContractStrain();
    WideChar level = '1';
    if (f.Strength >= 11 && IsMajorStrain(x) && x < cs) level = ContractLevelPlus(2);
    else if (f.Strength >= 11 && IsMajorStrain(x) && x > cs && HCP >= 9) level = ContractLevelPlus(1);
    ChooseAnswerBid(f, x, level);
    if (f.Strength >= 11 && (f.Strength >= 12 || ContractByLetter() != f.TheirSecond.By || level != '1'))
        MarkJumpShift(x);
    return true;
}

bool NoSuitPassAtThree(AnswerDoubleFrame& f)
{
    if (ContractAt('3') && (StopsOppSuit(true) || !HasFirmStopper(false))) AnswerPass(f);
    return !AnswerOpen(f);
}

bool NoSuitMajorJump(AnswerDoubleFrame& f)
{
    const WideChar t2 = f.TheirSecond.Strain;
    if (ContractBelow('3') && f.TheirFirst.Strain < 'e' && ((SpadeLen >= 4 && t2 != 's') || (HeartLen >= 4 && t2 != 'h'))) {
        const WideChar s = HeartLen >= 4 ? 'h' : 's';
        ChooseAnswerBid(f, s, '3');
        if (ContractAtOneLevel() || (ContractAt('2') && ContractStrain() < s)) MarkJumpShift(s);
    }
    return !AnswerOpen(f);
}

bool NoSuitNewMajorOverTheirMinor(AnswerDoubleFrame& f)
{
    const WideChar t1 = f.TheirFirst.Strain;
    const WideChar s = NewSuitMajorFour();
    if (ContractBelow('3') && f.LongLetter == t1 && t1 < 'h' && s != 'b') ChooseAnswerBid(f, s, '1');
    return !AnswerOpen(f);
}

bool NoSuitNotrumpJump(AnswerDoubleFrame& f)
{
    if (ContractBelow('3') && IsBetween(HCP, 11, 12) && StopsOppSuit(true)) {
        ChooseAnswerBid(f, 't', '2');
        if (ContractAtOneLevel() && ContractStrain() != 't') MarkJumpShift('t');
    }
    return !AnswerOpen(f);
}

bool NoSuitOneNotrump(AnswerDoubleFrame& f)
{
    if (ContractAtOneLevel() && IsBetween(HCP, 6, 10) && StopsOppSuit(true) && NoShortSuit()) ChooseAnswerBid(f, 't', '1');
    return !AnswerOpen(f);
}

bool HoldsFourOutsideTheirFirst(WideChar t1)
{
    for (i32 suit = kSpades; suit <= kDiamonds; ++suit)
        if (HandSuitLen(suit) >= 4 && SuitToLetter(suit) != t1) return true;
    return false;
}

// Notrump bid at once over their two suits, both stopped: booked as the
// side's second bid without the closing step's bookkeeping. A bid the call
// maker does not enter leaves the seat to pass.
void NotrumpAtOnce(AnswerDoubleFrame& f)
{
    const i32 before = RecordedCallCount();
    WideChar strain = 't';
    Auction.NewLevel = '1';
    MakeBid(strain);
    if (RecordedCallCount() == before) {
        AnswerPass(f);
        return;
    }
    StoreSideSecondBid(Auction.Contract);
    f.State = AnswerState::CallMade;
}

bool NoSuitFourCardSuit(AnswerDoubleFrame& f)
{
    const WideChar t1 = f.TheirFirst.Strain, t2 = f.TheirSecond.Strain;
    if (!(ContractBelow('4') && f.LongSuit == 0 && HoldsFourOutsideTheirFirst(t1) &&
          (OppAgreedSuit() == 'b' || HasFirmStopper(true))))
        return false;
    WideChar x = TopOfEqualLongSuits();
    if (x == '0' || x == t1) {
        if (!StrainIsBlank(f.TheirSecond) && StopsOppSuit(true) && StopsOppSuit(false)) {
            NotrumpAtOnce(f);
            return true;
        }
        if (HeartLen >= 4 && t1 != 'h' && t2 != 'h') x = 'h';
        else if (SpadeLen >= 4 && t1 != 's' && t2 != 's') x = 's';
        else if (DiamondLen >= 4 && t1 != 'd' && t2 != 'd') x = 'd';
        else x = 'c';
    }
    const WideChar cs = ContractStrain();
    const bool y = ContractBelow('3') || (TotalPts >= 11 && IsMajorStrain(x));
    WideChar level = '1';
    if (y && x < cs) level = ContractLevelPlus(2);
    else if (y && x > cs) level = ContractLevelPlus(1);
    ChooseAnswerBid(f, x, level);
    if (level != '1') MarkJumpShift(x);
    return true;
}

// Long only in their suit: a new suit with a jump, else a four-card suit
// over their second bid, else a three-card suit. With none of them there is
// nothing to bid and the seat passes.
bool NoSuitLongInTheirSuit(AnswerDoubleFrame& f)
{
    if (!(ContractBelow('4') && f.LongSuit == f.EnemySuitNum && (RankAt(f.LongSuit, 3) < kTen || f.LongLen < 5)))
        return false;
    const WideChar nb = NewBiddableSuit();
    if (IsSuitStrain(nb)) {
        ChooseAnswerBid(f, nb, nb < ContractStrain() ? '3' : '2');
        MarkJumpShift(nb);
        return true;
    }
    bool found = false;
    WideChar s = FourCardSuitToBid(true, found);
    if (!found) s = PickThreeCardSuit(found);
    if (found) ChooseAnswerBid(f, s, '1');
    else AnswerPass(f);
    return true;
}

bool NoSuitMajorOverTheirFiveLevel(AnswerDoubleFrame& f)
{
    if (ContractAt('5') && ContractStrain() < 'h' && f.TheirFirst.Strain < 'h' && f.TheirFirst.Level == '5')
        ChooseAnswerBid(f, SpadeLen > HeartLen ? 's' : 'h', '1');
    return !AnswerOpen(f);
}

bool NoSuitMajorOrPass(AnswerDoubleFrame& f)
{
    const WideChar t1 = f.TheirFirst.Strain;
    if (f.Strength >= 11 && t1 <= 'd' && f.TheirSecond.Strain == t1 && f.TheirSecond.Level <= '4' &&
        (SpadeLen >= 4 || HeartLen >= 4))
        ChooseAnswerBid(f, SpadeLen > HeartLen ? 's' : 'h', '1');
    else AnswerPass(f);
    return true;
}

constexpr RuleOf<AnswerDoubleFrame> kNoOwnSuitRules[] = {
    NoSuitNotrumpGame,
    NoSuitFourCardSuitAtThree,
    NoSuitPassAtThree,
    NoSuitMajorJump,
    NoSuitNewMajorOverTheirMinor,
    NoSuitNotrumpJump,
    NoSuitOneNotrump,
    NoSuitFourCardSuit,
    NoSuitLongInTheirSuit,
    NoSuitMajorOverTheirFiveLevel,
    NoSuitMajorOrPass,
};

bool OwnSuitCueBid(AnswerDoubleFrame& f)
{
    if (AdjPts >= 14 && f.EnemySuit < 'h' && HasFirmStopper(false) && RankAt(f.LongSuit, 1) < kQueen) AnswerCueBid(f);
    return !AnswerOpen(f);
}

bool OwnSuitMinorGameWithVoid(AnswerDoubleFrame& f)
{
    const WideChar lc = f.LongLetter;
    if (Prefs.Advanced && IsMinorSuit(f.LongSuit) && f.LongLen >= 7 && lc < ContractStrain() &&
        RankAt(f.LongSuit, 3) >= kJack && HasVoid() && f.OurLast.By == 'D' && OppAgreedSuit() == f.OurLast.Strain &&
        LengthAtMost(OppFirstBidSuit(), 3) && !IsPassedHand()) {
        const bool jump = ContractAt('2');
        ChooseAnswerBid(f, lc, '4');
        if (jump) MarkJumpShift(lc);
    }
    return !AnswerOpen(f);
}

bool OwnSuitPassedHandMajorGame(AnswerDoubleFrame& f)
{
    if (Prefs.Advanced && IsMajorSuit(f.LongSuit) && f.LongLen >= 5 && RankAt(f.LongSuit, 2) >= kJack &&
        !HasSingleton() && IsPassedHand() && f.OurLast.Level == '2' && f.OurLast.By == 'D' &&
        OppAgreedSuit() == f.OurLast.Strain && !RhoIsPassedHand())
        ChooseAnswerBid(f, f.LongLetter, '4');
    return !AnswerOpen(f);
}

bool OwnSuitMajorGameWithSingleton(AnswerDoubleFrame& f)
{
    if (IsMajorSuit(f.LongSuit) && f.LongLen >= 5 && IsMinorSuit(f.EnemySuitNum) && AdjPts >= 14 &&
        RankAt(f.LongSuit, 2) >= kJack && HasSingletonNotHonour() && IsPassedHand() && f.OurLast.Level == '1' &&
        f.OurLast.By == 'D' && OppAgreedSuit() == 'b' && RhoIsPassedHand())
        ChooseAnswerBid(f, f.LongLetter, '4');
    return !AnswerOpen(f);
}

bool OwnSuitSixCardMajorGame(AnswerDoubleFrame& f)
{
    if (Prefs.Advanced && f.EnemySuitNum < 3 && IsMajorSuit(f.LongSuit) && f.LongLen >= 6 && f.Strength >= 12 &&
        !HasSingleton() && f.OurLast.By == 'D' && RhoIsPassedHand())
        ChooseAnswerBid(f, f.LongLetter, '4');
    return !AnswerOpen(f);
}

bool OwnSuitMajorGameOverWeakTwo(AnswerDoubleFrame& f)
{
    if (Prefs.Advanced && f.EnemySuitNum < 3 && IsMajorSuit(f.LongSuit) && f.LongLen >= 5 &&
        RankAt(f.LongSuit, 2) >= kJack && f.Strength >= 12 && f.OurLast.By == 'D' && f.OurLast.Level == '2' &&
        RhoIsPassedHand() && OppOpenedWeakTwo())
        ChooseAnswerBid(f, f.LongLetter, '4');
    return !AnswerOpen(f);
}

bool OwnSuitGameOverTheirWeakNotrump(AnswerDoubleFrame& f)
{
    const i32 score = LongSuitScore(f.LongLen);
    if (f.OurLast.By == 'D' && f.OurLast.Strain == 't' && f.OurLast.Level == '1' && f.LongLen >= 8 && score >= 10 &&
        IsEnemyConvOn("T12_14") && (IsConvOn("AstroF") || IsConvOn("LandyF") || IsConvOn("NaturalF")))
        ChooseAnswerBid(f, f.LongLetter, score >= 11 && IsMinorSuit(f.LongSuit) ? '5' : '4');
    return !AnswerOpen(f);
}

// The level of the long suit left by the jump, or the cheapest level where
// the auction says the jump is not wanted.
WideChar OwnSuitLevelAfterJump(const AnswerDoubleFrame& f, WideChar jumpLevel)
{
    const TCallRec& c = Auction.Contract;
    const TCallRec& ol = f.OurLast;
    const WideChar lc = f.LongLetter;
    const bool weakTwo = OppOpenedWeakTwo();
    if (ol.By == 'D' && ol.Level == '2' && lc < ol.Strain && !weakTwo) return '1';
    if (lc < f.TheirSecond.Strain) return '1';
    if (ol.By == 'D' && ol.Level == '1' && c.Level == '3' && c.By != PartnerLetter() && ol.Strain < lc && !weakTwo)
        return '1';
    if (lc < c.Strain && c.Level < '2' && ContractDoubled() && ol.By == 'D' && jumpLevel == ContractLevelPlus(2)) {
        const TCallRec second = SideSecondBidNow();
        if (MadeByBidder(second) && second.Strain == lc && HCP < 10) return '1';
    }
    return jumpLevel;
}

bool OwnSuitBid(AnswerDoubleFrame& f)
{
    const TCallRec& c = Auction.Contract;
    const WideChar lc = f.LongLetter;
    WideChar level = lc < c.Strain && (c.Level < '2' || OppOpenedWeakTwo()) ? ContractLevelPlus(2) : ContractLevelPlus(1);
    const bool jumpWanted = !(PartnerIsPassedHand() && IsPassedHand()) && (!(lc < c.Strain) || c.Level < '3') &&
                            (IsMinorSuit(f.LongSuit) || c.Level < '4');
    if (!jumpWanted) {
        level = '1';
    } else {
        const WideChar kept = OwnSuitLevelAfterJump(f, level);
        const bool partnersBidDoubled = IsPassedHand() && MadeByPartner(f.OurFirst) && f.OurLast.By == 'D';
        if (kept == '1') {
            level = '1';
        } else if (partnersBidDoubled && f.Strength >= 10 && c.Level == '1' && lc > c.Strain) {
            level = '2';
            MarkJumpShift(lc);
        } else if (partnersBidDoubled && (c.Level < '3' || (c.Level == '3' && lc > c.Strain))) {
            level = '1';
        } else {
            MarkJumpShift(lc);
        }
    }
    ChooseAnswerBid(f, lc, level);
    return true;
}

constexpr RuleOf<AnswerDoubleFrame> kOwnSuitRules[] = {
    OwnSuitCueBid,
    OwnSuitMinorGameWithVoid,
    OwnSuitPassedHandMajorGame,
    OwnSuitMajorGameWithSingleton,
    OwnSuitSixCardMajorGame,
    OwnSuitMajorGameOverWeakTwo,
    OwnSuitGameOverTheirWeakNotrump,
    OwnSuitBid,
};

bool TenToTwelveSuitOrPass(AnswerDoubleFrame& f)
{
    if (NoOwnSuitToBid(f)) RunWhileOpen(f, AnswerOpen, kNoOwnSuitRules);
    else RunWhileOpen(f, AnswerOpen, kOwnSuitRules);
    return true;
}

constexpr RuleOf<AnswerDoubleFrame> kTenToTwelveRules[] = {
    PassWithLongGoodEnemySuit,
    UnbidFourCardSuitAfterPartnersPass,
    NotrumpOrMinorWithStopper,
    TenToTwelveSuitOrPass,
};

} // namespace

void AnswerDoubleWeakHandGroup(AnswerDoubleFrame& f)
{
    const i32 s = f.Strength;
    if (s < 6) RunWhileOpen(f, AnswerOpen, kBelowSixRules);
    else if (s <= 9 || PartnerIsIntervener()) RunWhileOpen(f, AnswerOpen, kSixToNineRules);
    else if (s <= 12) RunWhileOpen(f, AnswerOpen, kTenToTwelveRules);
    else AnswerDoubleRhoBidStrongHands(f);
}

} // namespace kestrix
