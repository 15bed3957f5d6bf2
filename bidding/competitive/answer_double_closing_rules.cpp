// The last rules of the answer to partner's double, reached when no earlier
// group has decided: strong balanced hands and the cue bid, weak hands, the
// hands of 6 to 12, and the fourth-suit rule every open path goes through.
#include "bidding/common/reads.h"
#include "bidding/common/four_card_suit.h"
#include "bidding/common/has_four_in_opp_major_or_both.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/slam_calls.h"
#include "bidding/competitive/answer_takeout_double_frame.h"
#include "bidding/competitive/takeout_answer_suit.h"
#include "core/bid_memory.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"

namespace kestrix {

namespace {

// ---- Strong hands ----

// Their suit is a major and ours is short in it, or they bid a minor and
// one major is short: notrump rather than a major.
bool MajorShortForNotrump(WideChar enemy, i32 shortLen)
{
    return (HeartLen <= 2 && enemy == 's') || (SpadeLen <= 2 && enemy == 'h') ||
           ((SpadeLen <= shortLen || HeartLen <= shortLen) && enemy < 'h');
}

void CueBidTheirSuit(AnswerDoubleFrame& f)
{
    ChooseAnswerBid(f, f.EnemySuit, '1');
    SetSideCallFlag();
    SetSideFlag(true);
    ConsultManualIfOn();
}

bool StrongFlatNotrump(AnswerDoubleFrame& f)
{
    if (f.Strength < 12 || !Shape4333() || !HasFirmStopper(true) || !MajorShortForNotrump(f.EnemySuit, 3)) return false;
    if (!MadeByPartner(f.OurFirst) || !ContractBelow('3')) return false;
    ChooseAnswerBid(f, 't', '3');
    return true;
}

// A strong hand facing partner's double ends here: game in notrump when a
// notrump rule fits, else the cue bid of their suit.
bool StrongHandNotrumpOrCueBid(AnswerDoubleFrame& f)
{
    if (!(f.Strength >= 13 || (HCP >= 13 && Shape4333())) || !MadeByPartner(f.OurFirst) || !ContractBelow('3'))
        return false;
    const bool doubled = f.OurLast.By == 'D';
    // The holding read beside the firm stopper is in their first-bid suit,
    // the suit these rules are about, not whatever suit the cursor holds.
    const i32 x = OppFirstBidSuit();
    const bool balancedGame = IsBalanced() && HasFirmStopper(true) && MajorShortForNotrump(f.EnemySuit, 2) && doubled;
    const bool overWeakTwo = HCP >= 13 && Shape4333() && OppOpenedWeakNotStrongTwo() &&
                             (HasFirmStopper(true) || (RankAt(x, 1) == kAce && LengthOf(x) <= 3)) && doubled &&
                             RhoHasPassed();
    const bool overAgreedSuit = HCP >= 13 && (HasFirmStopper(true) || (LengthOf(x) == 3 && RankAt(x, 2) >= kJack)) &&
                                doubled && OppAgreedSuit() != 'b' && RhoHasPassed();
    if (balancedGame || overWeakTwo || overAgreedSuit) ChooseAnswerBid(f, 't', '3');
    else CueBidTheirSuit(f);
    return true;
}

// ---- Weak hands (Strength below 6) ----

// At most three cards with the second card below the jack: not worth a bid.
bool ShortPoorSuit(WideChar strain) { return LengthOfStrain(strain) <= 3 && CardOfStrain(strain, 2) < kJack; }

// The suit the weak answers draw from the answer-suit pickers.
WideChar PickedAnswerSuit(bool& done)
{
    return HoldsBothOtherSuits() ? FourCardSuitToBid(true, done) : TkOutAnswerSuit(done);
}

bool WeakAnswerAfterTheirSecondBid(AnswerDoubleFrame& f)
{
    if (!IsCallStrainLetter(f.TheirSecond.Strain) || f.OurFirst.Strain == 't' || !IsPassedHand() ||
        IsBlankLetter(OppOvercaller()) || !RhoHasPassed())
        return false;
    const WideChar ours = f.OurFirst.Strain;
    if (IsMajorStrain(ours) && LenInSideFirstBidSuit() >= 3) {
        SetSideAgreedSuit(ours);
        ChooseAnswerBid(f, ours, '1');
        return true;
    }
    if (f.LongSuit != 0 && f.LongLetter != f.EnemySuit && f.LongLetter != f.TheirFirst.Strain) {
        ChooseAnswerBid(f, f.LongLetter, '1');
        return true;
    }
    bool done = false;
    WideChar s = PickedAnswerSuit(done);
    if (s == f.EnemySuit || s == f.TheirFirst.Strain || IsBlankLetter(s)) s = PickThreeCardSuit(done);
    if (s == f.EnemySuit || s == f.TheirFirst.Strain) {
        s = 't';
    } else if (IsBlankLetter(s) && !done && f.TheirFirst.Strain < 'h' && f.TheirSecond.Strain >= 'h' &&
               f.LongLetter == f.TheirSecond.Strain) {
        s = (f.LongSuit == kSpades && HeartLen >= 4) ? 'h' : (f.LongSuit == kHearts && SpadeLen >= 4) ? 's' : 't';
    }
    ChooseAnswerBid(f, s, '1');
    return true;
}

bool WeakAnswerInCheapestUnshownSuit(AnswerDoubleFrame& f)
{
    const WideChar cheapest = CheapestUnshownSuit();
    if (!TkOutDblMade || OppMadeTakeoutDbl() || cheapest == 'b') return false;
    const WideChar e = f.EnemySuit;
    const bool hearts = (e == 's' || e <= 'd') && HeartLen >= 4;
    const bool spades = (e == 'h' || e <= 'd') && SpadeLen >= 4;
    if (hearts || spades) ChooseAnswerBid(f, hearts ? 'h' : 's', '1');
    else if (ShortPoorSuit(cheapest)) AnswerPass(f);
    else ChooseAnswerBid(f, cheapest, '1');
    return true;
}

i32 HonourPointsIn(i32 suit)
{
    CursorScope keep(CurSuit);
    CurSuit = suit;
    return CurSuitHCP();
}

// The weak hand's last choice: a pass with length and honours in their
// suit, a major or the cheapest unshown suit over partner's minor when all
// others passed, partner's suit with support, else the answer suit, the
// long suit or a three-card suit; a pass when none is found.
void WeakHandLastChoice(AnswerDoubleFrame& f)
{
    if (HCP >= 4 && f.TheirFirst.Level >= '3' && HasGoodHoldingInBidSuit() && HasLengthInContractStrain()) {
        AnswerPass(f);
        return;
    }
    const WideChar e = f.EnemySuit, ours = f.OurFirst.Strain, t1 = f.TheirFirst.Strain;
    const i32 oursLen = LengthOfStrain(ours);
    bool done = false;
    WideChar s = f.Strain;
    if (IsMinorStrain(ours) && t1 < 'h' && IsPassedHand() && RhoIsPassedHand() && LhoIsPassedHand() &&
        MadeByPartner(f.OurFirst) && oursLen <= 3 && !IsBlankLetter(OppOvercaller())) {
        if (((e == 's' || e <= 'd') && HeartLen >= 3) || ((e == 'h' || e <= 'd') && SpadeLen >= 3)) {
            if (e <= 'd' && SpadeLen == HeartLen) s = HonourPointsIn(kSpades) >= HonourPointsIn(kHearts) ? 's' : 'h';
            else s = ((e == 's' || e < 'd') && HeartLen >= 3) ? 'h' : 's';
        } else {
            s = CheapestUnshownSuit();
            if (ShortPoorSuit(s)) {
                AnswerPass(f);
                return;
            }
        }
        done = true;
    } else if (IsBlankLetter(f.TheirSecond.By) && !IsBlankLetter(ours) && ours < 'h' && MadeByPartner(f.OurFirst) &&
               oursLen <= 3 && HasFourCardMajor()) {
        s = HeartLen >= 4 ? 'h' : 's';
        done = true;
    } else if (!IsBlankLetter(ours) && MadeByPartner(f.OurFirst) && oursLen >= 3) {
        s = ours;
        SetSideAgreedSuit(ours);
        done = true;
    } else {
        s = PickedAnswerSuit(done);
        if (done && ContractStrain() > s && f.LongLen < 5 && !ContractBelow('3') && OppOpenedWeakTwo()) {
            AnswerPass(f);
            return;
        }
    }

    if (!done && f.LongLetter != e) {
        Auction.NewLevel = '1';
        const i32 tp = TotalPts;
        if (f.LongSuit == 0 && (tp < 6 || (IsBetween(tp, 6, 8) && ContractLevelChar() > '1') ||
                                (IsBetween(tp, 9, 12) && ContractLevelChar() > '2'))) {
            s = PickThreeCardSuit(done);
        } else if (s != t1) {
            s = f.LongLetter;
            done = true;
        }
    }
    if (!done || s == t1 || s == e) {
        s = PickThreeCardSuit(done);
        if (done && IsMajorStrain(s) && t1 <= 'd' && s != e && SpadeLen == HeartLen) {
            s = 'h';
        } else if (done && s == ContractStrain() && e == f.OurLast.Strain && f.LongLen <= 5 && f.Strength < 6 &&
                   !ContractBelow('2') && ContractDoubled()) {
            done = false;
        }
    }
    if (!done) AnswerPass(f);
    else ChooseAnswerBid(f, s, '1');
}

// ---- Hands of 6 to 12 ----

// The middle hands' working values: Done of the answer (the strain lives in
// the frame) and whether a rule has passed and left.
struct Middle {
    AnswerDoubleFrame& f;
    bool Done = false;
    bool Left = false;
};

void ChooseStrain(Middle& m, WideChar strain, WideChar level)
{
    m.f.Strain = strain;
    Auction.NewLevel = level;
    m.Done = true;
}

void NotrumpAnswer(Middle& m)
{
    BidNotrumpAnswer(m.f);
    m.f.State = AnswerState::Open;  // the bid is made once the cascade has run
    m.Done = true;
}

void PassAndLeave(Middle& m)
{
    AnswerPass(m.f);
    m.Left = true;
}

// One level above the cheapest, as a jump shift.
void JumpInChosenStrain(Middle& m)
{
    Auction.NewLevel = ContractLevelPlus(m.f.Strain > m.f.EnemySuit ? 1 : 2);
    MarkJumpShift(m.f.Strain);
}

bool NotrumpOverDoubledTwoBid(Middle& m)
{
    const AnswerDoubleFrame& f = m.f;
    if (HCP < 6 || !ContractAt('2') || !IsBlankLetter(f.TheirSecond.By) || !ContractDoubled()) return false;
    if (IsBlankLetter(f.OurFirst.Strain) || IsBlankLetter(OppOvercaller()) || !IsPassedHand()) return false;
    if (!IsBalanced() || !StopsOppSuit(true)) return false;
    if (HCP >= 9) {
        ChooseStrain(m, 't', '3');
        MarkJumpShift('t');
    } else {
        ChooseStrain(m, 't', '1');
    }
    return true;
}

bool OtherMajorWithVoid(Middle& m)
{
    const AnswerDoubleFrame& f = m.f;
    if (!HasVoid() || !ContractAt('1') || AdjPts < 12 || !StopsOppSuit(true) || f.LongLen == 0) return false;
    if (f.LongLetter != f.TheirFirst.Strain || f.LongLetter < 'h' || !ContractDoubled()) return false;
    if (LengthOfStrain(f.OtherMaj) < 4) return false;
    ChooseStrain(m, f.OtherMaj, '1');
    return true;
}

bool NotrumpWithLengthInTheirSuit(Middle& m)
{
    const AnswerDoubleFrame& f = m.f;
    if (HCP < 6 || !ContractAt('1') || !StopsOppSuit(true) || f.LongLen == 0 || f.LongLetter != f.TheirFirst.Strain)
        return false;
    ChooseStrain(m, 't', '1');
    return true;
}

// Always applies: notrump left open over their weak two, else the answer
// suit.
bool NotrumpOrAnswerSuit(Middle& m)
{
    AnswerDoubleFrame& f = m.f;
    const WideChar t1 = f.TheirFirst.Strain;
    if (IsBetween(HCP, 7, 10) && ContractAt('2') && OppOpenedWeakTwo() && t1 != 'c' &&
        !(t1 == 'd' && IsEnemyConvOn("BenjF")) && IsBalanced() && StopsOppSuit(true))
        f.Strain = 't';
    else
        f.Strain = TkOutAnswerSuit(m.Done);
    return true;
}

constexpr RuleOf<Middle> kFirstStrain[] = {NotrumpOverDoubledTwoBid, OtherMajorWithVoid, NotrumpWithLengthInTheirSuit,
                                           NotrumpOrAnswerSuit};

// The shapes that still compete over their bid with 6 to 9.
bool StillCompetesOverTheirBid(const Middle& m)
{
    const AnswerDoubleFrame& f = m.f;
    const WideChar t1 = f.TheirFirst.Strain;
    const bool oneLevel = f.TheirFirst.Level == '1';
    return (t1 == 't' && ContractBelow('3') && oneLevel && EnemyRangeIs12To14() && f.Strength >= 6) ||
           (t1 < 'h' && ContractAt('2') && oneLevel && f.Strain >= 'h' && AdjPts >= 10) ||
           (t1 < 'h' && ContractAt('3') && oneLevel && f.LongLen >= 5 && f.Strain >= 'h' && f.Strength >= 6);
}

void ThreeCardSuitOrPassOverTheirBid(Middle& m)
{
    AnswerDoubleFrame& f = m.f;
    const i32 s = f.Strength;
    if (s <= 9 && f.Strain == f.EnemySuit && RhoHasPassed()) {
        f.Strain = PickThreeCardSuit(m.Done);
    } else if (!ContractRedoubled() && ContractAt('3') && f.OurLast.By == 'D' && f.EnemySuit < 'h' &&
               (SpadeLen >= 7 || HeartLen >= 7) && LenIn(f.EnemySuitNum) <= 1 && OppJumpBid()) {
        ChooseStrain(m, SpadeLen >= 7 ? 's' : 'h', '1');
    } else if (s <= 9 && !RhoHasPassed() && !ContractRedoubled() && !StillCompetesOverTheirBid(m)) {
        PassAndLeave(m);
    }
}

void TenPointsNotrumpOrLevel(Middle& m)
{
    AnswerDoubleFrame& f = m.f;
    if (!HasFourInOppMajorOrBoth() && StopsOppSuit(true) && Shape4333Or4432()) {
        if (f.TheirFirst.Level >= '3' && LenIn(f.EnemySuitNum) >= 4 && HasFirmStopper(false)) PassAndLeave(m);
        else NotrumpAnswer(m);
    } else if (f.Strain <= 'd' && StopsOppSuit(true) && Shape4333Or4432()) {
        NotrumpAnswer(m);
    } else {
        Auction.NewLevel = '1';
    }
}

bool MajorOverTheirNotrump(Middle& m)
{
    AnswerDoubleFrame& f = m.f;
    if (f.TheirFirst.Level != '1' || f.TheirFirst.Strain != 't' || OppOpenedWeakTwo()) return false;
    if (f.OurFirst.By != Intervener || f.Strength < 8 || !ContractDoubled() || !FourFourMajors()) return false;
    if (SpadeLen == 4 && HeartLen == 4 && HCP < 10) f.Strain = 's';
    else if (SpadeLen == HeartLen) f.Strain = 'h';
    else f.Strain = f.LongLetter;
    m.Done = true;
    return true;
}

bool NotrumpWithFlatHand(Middle& m)
{
    AnswerDoubleFrame& f = m.f;
    if (!ContractAt('1') || f.Strain > 'd' || !Shape4333Or4432() || !StopsOppSuit(true)) return false;
    f.Strain = 't';
    m.Done = true;
    if (HCP >= 10) {
        Auction.NewLevel = '2';
        MarkJumpShift('t');
    } else if (f.TheirFirst.Strain == 't' && HCP < 8) {
        if (SpadeLen >= 4) f.Strain = 's';
        else if (HeartLen >= 4) f.Strain = 'h';
        else PassAndLeave(m);
    }
    return true;
}

bool JumpOrNotrumpWithNine(Middle& m)
{
    AnswerDoubleFrame& f = m.f;
    const i32 s = f.Strength;
    if (m.Done && s >= 9 && f.Strain != 't' && ContractBelow('4') && f.TheirFirst.Level < '3' &&
        (!IsPassedHand() || s >= 11)) {
        JumpInChosenStrain(m);
        return true;
    }
    if (!m.Done && s >= 9 && PartnerLetter() != Intervener && !HasFourInOppMajorOrBoth() && StopsOppSuit(true) &&
        Shape4333Or4432()) {
        NotrumpAnswer(m);
        return true;
    }
    return false;
}

constexpr RuleOf<Middle> kMiddleChoices[] = {MajorOverTheirNotrump, NotrumpWithFlatHand, JumpOrNotrumpWithNine};

void NotrumpOrThreeCardSuit(Middle& m)
{
    AnswerDoubleFrame& f = m.f;
    const WideChar t1 = f.TheirFirst.Strain;
    const bool stopped = (t1 != 't' && StopsOppSuit(true)) || (t1 == 't' && f.TheirFirst.Level == '1' && StopsOppSuit(false));
    if (!HasFourInOppMajorOrBoth() && stopped && IsBalanced()) {
        f.Strain = 't';
        m.Done = true;
    } else {
        f.Strain = PickThreeCardSuit(m.Done);
    }
}

void JumpOrShiftTheChoice(Middle& m)
{
    AnswerDoubleFrame& f = m.f;
    const i32 s = f.Strength;
    const WideChar t1 = f.TheirFirst.Strain;
    if (s >= 9 && m.Done && f.TheirFirst.Level < '2') {
        JumpInChosenStrain(m);
        return;
    }
    if (m.Done && f.Strain != 't' && LengthOfStrain(f.Strain) <= 3 && OppOpenedWeakTwo() && t1 >= 'h' &&
        LengthOfStrain(t1) >= 4) {
        const WideChar other = NewBiddableSuit();
        if (other != 'b') {
            f.Strain = other;
            return;
        }
    }
    if (s >= 9 && m.Done && f.TheirFirst.Level <= '2' && t1 < 'h' && FourFourMajors() && RankAt(kSpades, 1) >= kJack &&
        RankAt(kHearts, 1) >= kJack) {
        f.Strain = t1;
        SetSideCallFlag();
        ConsultManualIfOn();
    }
}

void MiddleHands(AnswerDoubleFrame& f)
{
    Middle m{f};
    for (RuleOf<Middle> rule : kFirstStrain)
        if (rule(m)) break;
    ThreeCardSuitOrPassOverTheirBid(m);
    if (m.Left) return;
    if (!m.Done && f.Strength >= 10) {
        TenPointsNotrumpOrLevel(m);
        if (m.Left) return;
    } else if (!(OppOpenedWeakTwo() && f.Strength <= 10)) {
        for (RuleOf<Middle> rule : kMiddleChoices)
            if (rule(m)) break;
        if (m.Left) return;
    }
    if (!m.Done) {
        NotrumpOrThreeCardSuit(m);
        JumpOrShiftTheChoice(m);
    }
    if (m.Done) f.State = AnswerState::BidChosen;
}

} // namespace

void AnswerDoubleClosingRules(AnswerDoubleFrame& f)
{
    Auction.NewLevel = '1';
    if (StrongFlatNotrump(f) || StrongHandNotrumpOrCueBid(f)) return;
    if (f.Strength < 6) {
        if (!WeakAnswerAfterTheirSecondBid(f) && !WeakAnswerInCheapestUnshownSuit(f)) WeakHandLastChoice(f);
        return;
    }
    MiddleHands(f);
}

void AnswerDoubleFourthSuitRule(AnswerDoubleFrame& f)
{
    if (!AnswerOpen(f) || !RhoHasPassed()) return;
    const WideChar fourth = FourthSuitStrain(f.JumpFlag);
    if (!IsSuitStrain(fourth)) return;
    if (LengthOfStrain(fourth) >= 3) ChooseAnswerBid(f, fourth, '1');
    else AnswerPass(f);
}

} // namespace kestrix
