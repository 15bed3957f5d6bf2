// The answer after a pass on the right: a long holding in their suit, the
// answers over their three- and four-level preempts, two equal long suits;
// then the weak-hand group for a long major or a good long minor. Also the
// answers of the overcaller's partner, tried after the weak-hand group
// while nothing is decided.
#include "bidding/common/auction_predicates.h"
#include "bidding/common/four_card_suit.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/has_four_in_opp_major_or_both.h"
#include "bidding/common/slam_calls.h"
#include "bidding/common/strain_length.h"
#include "bidding/competitive/answer_cue_bid.h"
#include "bidding/competitive/answer_takeout_double_frame.h"
#include "bidding/competitive/entries.h"
#include "bidding/competitive/takeout_answer_suit.h"
#include "bidding/slam/entries.h"
#include "core/first_bid_tests.h"

namespace kestrix {

namespace {

bool IntervenerMadeOurFirst(const AnswerDoubleFrame& f) { return f.OurFirst.By == Intervener; }
i32 HonourCount() { return CountAces() + CountKings() + CountQueens(); }

bool OtherMajorWithGoodEnemyMajor(AnswerDoubleFrame& f)
{
    const i32 en = f.EnemySuitNum;
    const bool values = (AdjPts >= 14 && LengthOfStrain(f.OtherMaj) >= 5) ||
                        (ContractAtOneLevel() && AdjPts >= 12 && UnbidBiddableSuit() == f.OtherMaj);
    if (f.Strength <= 12 && ContractAtMost('2') && IsMajorStrain(f.EnemySuit) && LengthOf(en) >= 5 &&
        RankAt(en, 3) >= kTen && HasFirmStopper(true) && values)
        ChooseAnswerBid(f, f.OtherMaj, '1');
    return !AnswerOpen(f);
}

bool PassWithGoodEnemySuit(AnswerDoubleFrame& f)
{
    const i32 en = f.EnemySuitNum;
    if (f.Strength <= 12 && LengthOf(en) >= 5 && RankAt(en, 3) >= kTen && (HCP < 6 || HasVoid())) AnswerPass(f);
    return !AnswerOpen(f);
}

// ---- After their preempt ----

bool PreemptNotrumpWithStopper(AnswerDoubleFrame& f)
{
    const bool shape = NoFourCardMajor() || (Shape4333() && RankAt(f.LongSuit, 1) <= kTen);
    if (f.TheirFirst.Level == '3' && shape && ContractAt('3') && f.OurLast.Strain != 't' && f.OurLast.By == 'D' &&
        f.LongLen <= 4 && !HasVoid() && HCP >= 9 && StopsOppSuit(true) && !HasSingleton() &&
        (f.Losers <= 18 || HonourCount() >= 3))
        ChooseAnswerBid(f, 't', '1');
    return !AnswerOpen(f);
}

bool PreemptWeakLongSuit(AnswerDoubleFrame& f)
{
    if (f.TheirFirst.Level == '3' && f.Losers >= 18 && TotalPts <= 9 && f.LongSuit != 0 &&
        f.LongLetter != f.TheirFirst.Strain)
        ChooseAnswerBid(f, f.LongLetter, '1');
    return !AnswerOpen(f);
}

bool PreemptCueWithBothMajors(AnswerDoubleFrame& f)
{
    if (f.TheirFirst.Level == '3' && f.OurLast.Strain != 't' && f.OurLast.By == 'D' && f.TheirFirst.Strain <= 'd' &&
        f.Losers < 16 && AdjPts >= 13 && SpadeLen >= 4 && HeartLen >= 4)
        AnswerCueBid(f);
    return !AnswerOpen(f);
}

bool PreemptPassAtFourLevel(AnswerDoubleFrame& f)
{
    const WideChar ol = f.OurLast.Strain;
    if (f.TheirFirst.Level == '4' && (f.TheirFirst.Strain != 's' || ol != 't') && ol != f.EnemySuit &&
        (ol != 'h' || f.Strength < 10 || SpadeLen <= 2))
        AnswerPass(f);
    return !AnswerOpen(f);
}

bool PreemptPassWithTheirSuit(AnswerDoubleFrame& f)
{
    if (f.OurLast.Strain != 't' && f.OurLast.By == 'D' && f.LongLetter == f.EnemySuit && f.LongLen >= 6 &&
        RankAt(f.LongSuit, 1) >= kKing)
        AnswerPass(f);
    return !AnswerOpen(f);
}

bool PreemptPassFlatWithStopper(AnswerDoubleFrame& f)
{
    if (ContractAt('3') && IsBalanced() && f.TheirFirst.Level == '3' && f.Losers >= 16 && QuickTricks < 3 &&
        IsBetween(HCP, 9, 10) && f.OurLast.Strain != 't' && f.LongSuit == 0 && StopsOppSuit(true) && IsOppVul())
        AnswerPass(f);
    return !AnswerOpen(f);
}

bool PreemptMajorOrNotrump(AnswerDoubleFrame& f)
{
    const i32 l = f.LongSuit;
    const bool minorOrFlat = IsMinorSuit(l) || (l == 0 && SpadeLen <= 4 && HeartLen <= 4);
    if (ContractAt('3') && f.TheirFirst.Level == '3' && (f.Losers < 19 || QuickTricks >= 3) && IsBetween(HCP, 9, 10) &&
        f.OurLast.Strain != 't' && f.LongLetter != f.TheirFirst.Strain &&
        (IsMajorSuit(l) || (minorOrFlat && StopsOppSuit(true))))
        ChooseAnswerBid(f, IsMajorSuit(l) ? f.LongLetter : 't', '1');
    return !AnswerOpen(f);
}

bool PreemptPenaltyPass(AnswerDoubleFrame& f)
{
    if (f.OurLast.By == 'D' && f.Strength >= 10 && !HasFourInOppMajorOrBoth() && LengthOf(f.EnemySuitNum) >= 4 &&
        HasFirmStopper(false) && (Shape4333() || !IsNot4432()))
        AnswerPass(f);
    return !AnswerOpen(f);
}

bool PreemptCueWithMajorsAndValues(AnswerDoubleFrame& f)
{
    const bool majors = (SpadeLen >= 4 && HeartLen >= 3) || (SpadeLen >= 3 && HeartLen >= 4);
    if (f.TheirFirst.Level == '3' && f.Strength >= 17 && f.OurLast.Strain != 't' && f.OurLast.By == 'D' &&
        f.TheirFirst.Strain <= 'd' && f.Losers <= 15 && majors && HandRank(kSpades, 1) >= kQueen &&
        HandRank(kHearts, 1) >= kQueen)
        AnswerCueBid(f);
    return !AnswerOpen(f);
}

bool PreemptNotrumpWithFirmStopper(AnswerDoubleFrame& f)
{
    if (f.TheirFirst.Level == '3' && ContractAt('3') && f.OurLast.Strain != 't' && f.OurLast.By == 'D' &&
        f.LongLen <= 4 && !HasVoid() && HCP >= 9 && HasFirmStopper(false))
        ChooseAnswerBid(f, 't', '1');
    return !AnswerOpen(f);
}

bool PreemptLongSuitOverFourHearts(AnswerDoubleFrame& f)
{
    if (f.TheirFirst.Level == '4' && f.TheirFirst.Strain == 'h' && f.OurLast.By == 'D' && f.OurLast.Strain != 't' &&
        f.LongSuit != 0 && f.LongSuit != kHearts && f.LongLen >= 6 && RankAt(f.LongSuit, 4) >= kNine)
        ChooseAnswerBid(f, f.LongLetter, '1');
    return !AnswerOpen(f);
}

bool PreemptOtherMajor(AnswerDoubleFrame& f)
{
    const WideChar om = f.OtherMaj;
    if (!(f.TheirFirst.Level == '3' && ContractAt('3') && f.TheirFirst.Strain >= 'h' && f.OurLast.By == 'D' &&
          LengthOfStrain(om) >= 4 && !IsBalanced()))
        return false;
    if (LengthOfStrain(om) >= 5 && StopsOppSuit(true) && LengthAtMost(OppFirstBidSuit(), 2) && f.Strength >= 14 &&
        PartnerIsIntervener()) {
        ChooseAnswerBid(f, om, '4');
        if (f.TheirFirst.Strain == 'h') MarkJumpShift(om);
    } else {
        ChooseAnswerBid(f, om, '1');
    }
    return true;
}

constexpr RuleOf<AnswerDoubleFrame> kAfterPreemptRules[] = {
    PreemptNotrumpWithStopper,
    PreemptWeakLongSuit,
    PreemptCueWithBothMajors,
    PreemptPassAtFourLevel,
    PreemptPassWithTheirSuit,
    PreemptPassFlatWithStopper,
    PreemptMajorOrNotrump,
    PreemptPenaltyPass,
    PreemptCueWithMajorsAndValues,
    PreemptNotrumpWithFirmStopper,
    PreemptLongSuitOverFourHearts,
    PreemptOtherMajor,
};

bool AfterTheirPreempt(AnswerDoubleFrame& f)
{
    if (OppsFirstBidThreePlus()) RunWhileOpen(f, AnswerOpen, kAfterPreemptRules);
    return !AnswerOpen(f);
}

// Two equal long suits: the higher, never their suit. In their suit the
// new biddable suit or notrump takes its place, with jumps by strength.
bool EqualLongSuits(AnswerDoubleFrame& f)
{
    const WideChar x = TopOfEqualLongSuits();
    if (x == '0') return false;
    const WideChar e = f.EnemySuit;
    const WideChar cl = ContractLevelChar();
    WideChar strain = x;
    WideChar level = '1';
    if (x == e) {
        strain = NewBiddableSuit();
        if (f.Strength >= 13 && e != 'c' && OppOpenedWeakTwo() && HasFirmStopper(true) && !HasVoid()) {
            strain = 't';
            level = '3';
            if (cl == '2') MarkJumpShift('t');
        } else if (!IsConvOn("LebensohlF") || e == 'c' || !OppOpenedWeakTwo()) {
            if (IsMajorStrain(e) && strain <= 'd' && LengthAtMost(f.EnemySuitNum, 5) && HCP >= 6 && StopsOppSuit(true))
                strain = 't';
        } else if (f.Strength >= 11 && cl == '2') {
            level = '4';
            MarkJumpShift(strain);
        }
        if (f.Strength >= 10 && cl == '1') {
            level = '2';
            MarkJumpShift(strain);
        }
    }
    if (HCP >= 10 && cl == '2' && strain > ContractStrain() && f.TheirFirst.Strain != 'c' && OppOpenedWeakTwo()) {
        level = '3';
        MarkJumpShift(strain);
    }
    ChooseAnswerBid(f, strain, level);
    return true;
}

constexpr RuleOf<AnswerDoubleFrame> kRhoPassedRules[] = {
    OtherMajorWithGoodEnemyMajor,
    PassWithGoodEnemySuit,
    AfterTheirPreempt,
    EqualLongSuits,
};

// ---- The overcaller's partner ----

bool IntervenerMajorGame(AnswerDoubleFrame& f)
{
    const WideChar e = f.EnemySuit;
    const bool spades = SpadeLen >= 4 && e == 'h';
    if (f.Strength >= 13 && (spades || (HeartLen >= 4 && e == 's'))) ChooseAnswerBid(f, spades ? 's' : 'h', '4');
    return !AnswerOpen(f);
}

bool IntervenerCueWithoutStopper(AnswerDoubleFrame& f)
{
    if (f.Strength >= 13 && !StopsOppSuit(true) && f.EnemySuit <= 'd' && (SpadeLen >= 4 || HeartLen >= 4)) {
        ChooseAnswerBid(f, f.EnemySuit, '1');
        SetSideCallFlag();
        ConsultManualIfOn();
    }
    return !AnswerOpen(f);
}

bool IntervenerNotrump(AnswerDoubleFrame& f)
{
    const WideChar t1 = f.TheirFirst.Strain;
    if (!(ContractAtOneLevel() && f.Strength >= 6 && !HasFourInOppMajorOrBoth() && StopsOppSuit(true) && t1 != 't' &&
          (HCP < 10 || !IsBlankLetter(NegDoubler) || t1 >= 'h' || (SpadeLen <= 3 && HeartLen <= 3))))
        return false;
    const i32 s = f.Strength;
    const bool firm = HasFirmStopper(true);
    const bool strong = s >= 13 || (s == 12 && Shape4333()) || (firm && (s == 12 || (s == 11 && Shape4333())));
    WideChar level = '1';
    if (strong) {
        level = ContractStrain() == 's' ? '3' : '2';
        MarkJumpShift('t');
    } else if (HCP >= 11 && !HasVoid()) {
        level = '2';
        MarkJumpShift('t');
    }
    ChooseAnswerBid(f, 't', level);
    return true;
}

bool IntervenerNotrumpJump(AnswerDoubleFrame& f)
{
    const i32 s = f.Strength;
    const bool flat = s == 12 && Shape4333();
    if ((ContractAtOneLevel() && !HasFourInOppMajorOrBoth() && StopsOppSuit(true) && (s >= 13 || flat)) ||
        (HasFirmStopper(true) && (s >= 12 || (s == 11 && Shape4333())))) {
        ChooseAnswerBid(f, 't', '2');
        MarkJumpShift('t');
    }
    return !AnswerOpen(f);
}

bool IntervenerMajorOverShortMinor(AnswerDoubleFrame& f)
{
    const WideChar t1 = f.TheirFirst.Strain;
    const bool spades = t1 == 'h' && SpadeLen >= 3;
    if (IsMinorSuit(f.LongSuit) && f.LongLen <= 4 && (spades || (t1 == 's' && HeartLen >= 3)))
        ChooseAnswerBid(f, spades ? 's' : 'h', '1');
    return !AnswerOpen(f);
}

bool IntervenerHigherFourCardSuit(AnswerDoubleFrame& f)
{
    if (!(IntervenerMadeOurFirst(f) && IsSuit(f.LongSuit) && f.LongLetter != f.EnemySuit &&
          f.LongLetter != f.TheirFirst.Strain && f.TheirFirst.Level == '1' && MadeByPartner(f.OurFirst) &&
          ContractBelow('3') && f.OurLast.By == 'D' && f.Strength >= 6 && IsPassedHand()))
        return false;
    const WideChar s = HigherFourCardSuit();
    if (s != 'b') ChooseAnswerBid(f, s, '1');
    return !AnswerOpen(f);
}

bool IntervenerLongSuit(AnswerDoubleFrame& f)
{
    if (IsSuit(f.LongSuit) && f.LongLetter != f.EnemySuit && f.LongLetter != f.TheirFirst.Strain)
        ChooseAnswerBid(f, f.LongLetter, '1');
    return !AnswerOpen(f);
}

// Partner's overcall doubled back to us, their contract of the level asked,
// both partner's and this seat's calls in their usual place.
bool OverDoubledOvercall(const AnswerDoubleFrame& f)
{
    return IntervenerMadeOurFirst(f) && f.OurLast.Strain != 't' && f.OurLast.By == 'D' && IsPassedHand();
}

bool IntervenerRaiseOfOvercall(AnswerDoubleFrame& f)
{
    const WideChar o1 = f.OurFirst.Strain;
    const i32 len = LengthOfStrain(o1);
    const bool support = len >= 4 || (IsMajorStrain(o1) && len >= 3 && !IsConvOn("ACOLF")) ||
                         (len >= 3 && CardOfStrain(o1, 2) >= kJack);
    if (OverDoubledOvercall(f) && f.TheirFirst.Level >= '3' && ContractBelow('5') && MadeByPartner(f.OurFirst) &&
        !StrainIsBlank(f.OurFirst) && support) {
        ChooseAnswerBid(f, o1, '1');
        SetSideAgreedSuit(o1);
    }
    return !AnswerOpen(f);
}

bool IntervenerPassOverWeakTwo(AnswerDoubleFrame& f)
{
    const bool enemySystem = !IsEnemyConvOn("ACOLF") || IsEnemyConvOn("BenjF");
    const bool holding = (HasGoodHoldingInBidSuit() && HasLengthInContractStrain()) ||
                         (ContractStrainLength() >= 5 && RankAt(OppFirstBidSuit(), 1) >= kQueen);
    if (OverDoubledOvercall(f) && f.TheirFirst.Level == '2' && OppOpenedWeakTwo() && !SideFirstBidStrongTwo() &&
        enemySystem && ContractAt('2') && holding)
        AnswerPass(f);
    return !AnswerOpen(f);
}

bool OverTheirOneLevelOpening(const AnswerDoubleFrame& f)
{
    return OverDoubledOvercall(f) && f.TheirFirst.Level == '1' && !OppOpenedWeakTwo() && ContractAtOneLevel() &&
           HCP >= 12;
}

bool IntervenerNotrumpOverOneLevel(AnswerDoubleFrame& f)
{
    if (OverTheirOneLevelOpening(f) && StopsOppSuit(true) && IsBalanced()) {
        if (f.Strength < 15 || !HasFirmStopper(true)) {
            ChooseAnswerBid(f, 't', '2');
            MarkJumpShift('t');
        } else {
            ChooseAnswerBid(f, 't', '3');
        }
    }
    return !AnswerOpen(f);
}

bool IntervenerCueOverOneLevel(AnswerDoubleFrame& f)
{
    if (OverTheirOneLevelOpening(f)) {
        ChooseAnswerBid(f, f.TheirFirst.Strain, '1');
        SetSideCallFlag();
        ConsultManualIfOn();
    }
    return !AnswerOpen(f);
}

// Their weak two doubled by partner, not vulnerable against vulnerable:
// pass with length and the queen or better in their suit.
bool IntervenerPassFavourable(AnswerDoubleFrame& f)
{
    const bool benj = IsEnemyConvOn("BenjF");
    const WideChar t1 = f.TheirFirst.Strain;
    if (IntervenerMadeOurFirst(f) && f.Strength >= 9 && !IsSideVul() && IsOppVul() && f.TheirFirst.Level == '2' &&
        IsBlankLetter(f.TheirSecond.By) && ContractAt('2') && f.OurLast.Strain != 't' && f.OurLast.By == 'D' &&
        MadeByPartner(f.OurFirst) && StrainIsBlank(f.OurFirst) && !IsEnemyConvOn("ACOLF") && OppOpenedWeakTwo() &&
        ((t1 != 'c' && !benj) || (t1 != 'd' && benj)) && IsPassedHand() && HasLengthInContractStrain() &&
        RankAt(f.EnemySuitNum, 1) >= kQueen)
        AnswerPass(f);
    return !AnswerOpen(f);
}

bool IntervenerPassBothVulnerable(AnswerDoubleFrame& f)
{
    if (IntervenerMadeOurFirst(f) && IsBetween(HCP, 9, 10) && IsSideVul() && IsOppVul() && f.TheirFirst.Level == '2' &&
        IsBlankLetter(f.TheirSecond.By) && ContractAt('2') && f.OurLast.Strain != 't' && f.OurLast.By == 'D' &&
        MadeByPartner(f.OurFirst) && IsPassedHand() && HasLengthInContractStrain() &&
        RankAt(f.EnemySuitNum, 1) >= kQueen)
        AnswerPass(f);
    return !AnswerOpen(f);
}

bool IntervenerPassAtFourLevel(AnswerDoubleFrame& f)
{
    if (IntervenerMadeOurFirst(f) && HCP < 13 && f.TheirFirst.Level == '4' && IsBlankLetter(f.TheirSecond.By) &&
        ContractAt('4') && f.OurLast.Strain < 'h' && f.OurLast.By == 'D' && MadeByPartner(f.OurFirst) &&
        IsPassedHand() && IsBalanced())
        AnswerPass(f);
    return !AnswerOpen(f);
}

// The answer suit of a take-out double, adjusted to the overcaller's
// auction; a three-card suit when it names nothing new. With no suit found
// the closing rules follow.
bool IntervenerAnswerSuit(AnswerDoubleFrame& f)
{
    bool done = false;
    WideChar strain = HoldsBothOtherSuits() && f.Strength < 6 ? FourCardSuitToBid(true, done) : TkOutAnswerSuit(done);
    const WideChar t1 = f.TheirFirst.Strain;
    const bool ours = IntervenerMadeOurFirst(f);
    if (done && HCP >= 10 && IsBlankLetter(NegDoubler) && ContractAtOneLevel()) {
        Auction.NewLevel = ContractStrain() < strain ? '2' : '3';
        MarkJumpShift(strain);
    }
    if (ours && done && strain < 'h' && t1 < 'h' && (SpadeLen >= 3 || HeartLen >= 3)) strain = SpadeLen >= 3 ? 's' : 'h';
    if (ours && done && strain < 'h' && IsBetween(f.Strength, 6, 9) && IsMajorStrain(t1) &&
        IsBlankLetter(f.TheirSecond.By) && StrainLength(f.OtherMaj, 0) <= 3 && StopsOppSuit(true))
        strain = 't';
    if (!done || strain == f.EnemySuit || strain == t1 || IsBlankLetter(strain)) {
        strain = PickThreeCardSuit(done);
        if (ours && done && strain < 'h' && IsMajorStrain(t1) && IsBlankLetter(f.TheirSecond.By) &&
            f.LongLetter == t1 && StrainLength(f.OtherMaj, 0) >= StrainLength(strain, 0))
            strain = f.OtherMaj;
    }
    if (done) {
        f.Strain = strain;
        f.State = AnswerState::BidChosen;
    }
    return !AnswerOpen(f);
}

constexpr RuleOf<AnswerDoubleFrame> kOvercallersPartnerRules[] = {
    IntervenerMajorGame,
    IntervenerCueWithoutStopper,
    IntervenerNotrump,
    IntervenerNotrumpJump,
    IntervenerMajorOverShortMinor,
    IntervenerHigherFourCardSuit,
    IntervenerLongSuit,
    IntervenerRaiseOfOvercall,
    IntervenerPassOverWeakTwo,
    IntervenerNotrumpOverOneLevel,
    IntervenerCueOverOneLevel,
    IntervenerPassFavourable,
    IntervenerPassBothVulnerable,
    IntervenerPassAtFourLevel,
    IntervenerAnswerSuit,
};

} // namespace

void AnswerDoubleRhoPassed(AnswerDoubleFrame& f) { RunWhileOpen(f, AnswerOpen, kRhoPassedRules); }

bool AnswerDoubleWantsWeakGroup(const AnswerDoubleFrame& f)
{
    const i32 l = f.LongSuit;
    return IsMajorSuit(l) || (IsMinorSuit(l) && HandSuitLen(l) >= 5 && HandRank(l, 1) >= kJack);
}

void AnswerOvercallersPartner(AnswerDoubleFrame& f)
{
    if (!PartnerIsIntervener() || !RhoHasPassed()) return;
    Auction.NewLevel = '1';
    RunWhileOpen(f, AnswerOpen, kOvercallersPartnerRules);
}

} // namespace kestrix
