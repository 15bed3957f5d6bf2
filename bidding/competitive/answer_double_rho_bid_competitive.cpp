// The answer over a bid or double on the right, below game with fair
// values: the suit answering partner's take-out double, the responsive
// doubles, the three-level competition over their weak two, and the hands
// of six to twelve points. Stronger hands go on to the strong-hand rules.
#include "bidding/common/hand_tests.h"
#include "bidding/competitive/answer_penalty_double.h"
#include "bidding/competitive/answer_takeout_double_frame.h"
#include "core/bid_memory.h"
#include "core/first_bid_tests.h"

namespace kestrix {

namespace {

// Six points below the three level, or ten at it.
bool EnoughForResponsiveDouble(const AnswerDoubleFrame& f)
{
    return (f.Strength >= 6 && ContractBelow('3')) || (f.Strength >= 10 && ContractAt('3'));
}

// Four cards, or three headed by the jack or better, in the major beside
// their first-bid major.
bool SupportForOtherMajor(const AnswerDoubleFrame& f)
{
    const auto fits = [](i32 suit) {
        return HandSuitLen(suit) >= 4 || (HandSuitLen(suit) == 3 && HandRank(suit, 1) >= kJack);
    };
    return (f.TheirFirst.Strain == 'h' && fits(kSpades)) || (f.TheirFirst.Strain == 's' && fits(kHearts));
}

// A long minor headed by the king or ace with the jack or better second.
bool LongGoodMinor(const AnswerDoubleFrame& f)
{
    return IsMinorSuit(f.LongSuit) && RankAt(f.LongSuit, 1) >= kKing && RankAt(f.LongSuit, 2) >= kJack;
}
bool NotTheirRepeatedSuit(const AnswerDoubleFrame& f)
{
    return f.LongLetter != f.TheirFirst.Strain || f.TheirFirst.Strain != f.TheirSecond.Strain;
}

// ---- Answers to a take-out double.

bool UnbidSuitWhenLongInTheirs(AnswerDoubleFrame& f)
{
    const WideChar t1 = f.TheirFirst.Strain;
    if (!TkOutDblMade || (f.LongLetter != t1 && TopOfEqualLongSuits() != t1)) return false;
    const WideChar suit = UnbidBiddableSuit();
    if (suit != 'b') ChooseAnswerBid(f, suit, '1');
    return !AnswerOpen(f);
}

bool GoodLongSuitWithoutMajor(AnswerDoubleFrame& f)
{
    const WideChar t1 = f.TheirFirst.Strain;
    const i32 topS = HandRank(kSpades, 1), topH = HandRank(kHearts, 1);
    const bool noMajor = (t1 == 's' && HeartLen <= 4 && topH < kJack) || (t1 == 'h' && topS < kJack && SpadeLen <= 4) ||
                         (t1 <= 'd' && topS < kJack && topH < kJack && SpadeLen <= 4 && HeartLen <= 4);
    if (TkOutDblMade && f.LongLen >= 5 && LongestNotTheirSuit(f) && RankAt(LongestSuit(), 2) >= kJack && noMajor)
        ChooseAnswerBid(f, SuitToLetter(LongestSuit()), '1');
    return !AnswerOpen(f);
}

bool FourCardMajorAnswer(AnswerDoubleFrame& f)
{
    const WideChar t1 = f.TheirFirst.Strain;
    if (!TkOutDblMade || !((t1 == 's' && HeartLen >= 4) || (t1 == 'h' && SpadeLen >= 4) ||
                           (t1 < 'e' && (SpadeLen >= 4 || HeartLen >= 4))))
        return false;
    const WideChar strain = HeartLen <= 3 ? 's' : 'h';
    if (f.Strength < 10) {
        ChooseAnswerBid(f, strain, '1');
    } else {
        ChooseAnswerBid(f, strain, '2');
        MarkJumpShift(strain);
    }
    return true;
}

// ---- Responsive doubles.

bool ResponsiveDoubleWithTwoSuits(AnswerDoubleFrame& f)
{
    if (AdvancedLevel() && IsConvOn("TwoWeakBidF") && EnoughForResponsiveDouble(f) && OppAgreedSuit() != 'b' &&
        TwoSuitedShape(f) && !ContractRedoubled())
        AnswerResponsiveDouble(f);
    return !AnswerOpen(f);
}

bool ResponsiveDoubleWithMinors(AnswerDoubleFrame& f)
{
    if (AdvancedLevel() && OppOpenedWeakTwo() && EnoughForResponsiveDouble(f) && OppAgreedSuit() >= 'h' &&
        ClubLen >= 4 && DiamondLen >= 4 && LengthAtMost(f.EnemySuitNum, 2))
        AnswerResponsiveDouble(f);
    return !AnswerOpen(f);
}

// ---- Six to nine points.

bool WeakGroupForModestHand(AnswerDoubleFrame& f)
{
    const TCallRec& c = Auction.Contract;
    const bool ourBidLevel = f.OurFirst.Level >= '1' && f.OurFirst.Level <= '7';
    if (IsBetween(f.Strength, 6, 9) &&
        (c.Level < '3' || (c.Level == '3' && ourBidLevel && f.OurLast.By == 'D' && !RhoHasPassed()) ||
         (IsBlankLetter(f.OurFirst.Level) && c.Level == '3' && c.Strain < 'h' && OppJumpBid() &&
          f.OurLast.Level == '1')))
        f.State = AnswerState::GoToWeak;
    return !AnswerOpen(f);
}

// ---- Three-level competition.

bool MinorWithBalancedStrength(AnswerDoubleFrame& f)
{
    if (f.Strength >= 13 && ContractAt('3') && OppOpenedWeakTwo() && SupportForOtherMajor(f) && IsBalanced() &&
        f.LongLen == 0)
        ChooseAnswerBid(f, ClubLen >= 4 ? 'c' : 'd', '1');
    return !AnswerOpen(f);
}

bool OtherMajorOrResponsiveDouble(AnswerDoubleFrame& f)
{
    if (!(f.Strength >= 6 && ContractAt('3') && OppOpenedWeakTwo() && SupportForOtherMajor(f))) return false;
    const WideChar strain = f.TheirFirst.Strain == 's' ? 'h' : 's';
    const TCallRec& c = Auction.Contract;
    if (IsBetween(HCP, 9, 12) && strain < c.Strain && OppAgreedSuit() != 'b' && AnswerResponsiveDouble(f)) return true;
    if (f.Strength >= 10 && c.Strain < strain) {
        ChooseAnswerBid(f, strain, '4');
        MarkSideJumpBid();
    } else {
        ChooseAnswerBid(f, strain, '1');
    }
    return true;
}

bool LongSuitAboveTheirs(AnswerDoubleFrame& f)
{
    if (IsBetween(f.Strength, 8, 9) && ContractAt('3') && !ContractDoubled() && f.LongLen >= 5 &&
        f.LongLetter > Auction.Contract.Strain && f.LongLetter != f.TheirFirst.Strain &&
        f.LongSuit != f.EnemySuitNum && LengthAtMost(f.EnemySuitNum, 1))
        ChooseAnswerBid(f, f.LongLetter, '1');
    return !AnswerOpen(f);
}

bool MajorOverTheirMinorWeakTwo(AnswerDoubleFrame& f)
{
    if (IsBetween(f.Strength, 7, 9) && ContractAt('3') && OppOpenedWeakTwo() && !SideFirstBidStrongTwo() &&
        f.TheirFirst.Strain <= 'd' && f.EnemySuit <= 'd' && (SpadeLen >= 4 || HeartLen >= 4))
        ChooseAnswerBid(f, HeartLen >= 4 ? 'h' : 's', '1');
    return !AnswerOpen(f);
}

bool LongSuitOverTheirJump(AnswerDoubleFrame& f)
{
    if (AdvancedLevel() && f.Strength >= 6 && ContractAt('3') && OppAgreedSuit() != 'b' && OppJumpBid() &&
        f.LongLen >= 5 && LongSuitScore(f.LongLen) >= 7 && !PartnerIsPassedHand())
        ChooseAnswerBid(f, f.LongLetter, '1');
    return !AnswerOpen(f);
}

bool PassModestHandHigh(AnswerDoubleFrame& f)
{
    if (IsBetween(f.Strength, 6, 9) && !ContractBelow('3')) AnswerPass(f);
    return !AnswerOpen(f);
}

constexpr RuleOf<AnswerDoubleFrame> kCompetitiveRules[] = {
    UnbidSuitWhenLongInTheirs,
    GoodLongSuitWithoutMajor,
    FourCardMajorAnswer,
    ResponsiveDoubleWithTwoSuits,
    ResponsiveDoubleWithMinors,
    WeakGroupForModestHand,
    MinorWithBalancedStrength,
    OtherMajorOrResponsiveDouble,
    LongSuitAboveTheirs,
    MajorOverTheirMinorWeakTwo,
    LongSuitOverTheirJump,
    PassModestHandHigh,
};

// ---- Ten to twelve points: a penalty double, a good minor, a long suit;
// otherwise the weak-hand group. With an opponent as the doubler none of
// them is tried.

bool DoubleTheirNewSuitAtOne(AnswerDoubleFrame& f)
{
    if (ContractAtOneLevel() && !IsBlankLetter(f.EnemySuit) && f.EnemySuit != f.TheirFirst.Strain &&
        LenIn(f.EnemySuitNum) >= 4 && RankAt(f.EnemySuitNum, 2) >= kTen)
        AnswerPenaltyDouble(f);
    return !AnswerOpen(f);
}

bool GoodMinorAtThree(AnswerDoubleFrame& f)
{
    if (LongGoodMinor(f) && f.LongLetter > Auction.Contract.Strain && ContractAt('3') && NotTheirRepeatedSuit(f) &&
        LongSuitScore(f.LongLen) < 10)
        ChooseAnswerBid(f, f.LongLetter, '1');
    return !AnswerOpen(f);
}

bool GoodMinorGame(AnswerDoubleFrame& f)
{
    if (LongGoodMinor(f) && ContractAt('3') && NotTheirRepeatedSuit(f)) ChooseAnswerBid(f, f.LongLetter, '4');
    return !AnswerOpen(f);
}

bool LongSuitOverTheirRaisedMinor(AnswerDoubleFrame& f)
{
    if (f.LongSuit != 0 && f.LongLetter > Auction.Contract.Strain && ContractBelow('5') &&
        f.TheirFirst.Strain < 'h' && f.OurLast.By == 'D' && f.TheirFirst.Strain == f.TheirSecond.Strain &&
        HandSuitLen(f.LongSuit) >= 6)
        ChooseAnswerBid(f, f.LongLetter, '4');
    return !AnswerOpen(f);
}

bool DoubleWithTrumpsHeld(AnswerDoubleFrame& f)
{
    if (!ContractAtMost('2') && HasGoodHoldingInBidSuit() && HasLengthInContractStrain()) AnswerPenaltyDouble(f);
    return !AnswerOpen(f);
}

bool WeakGroupOtherwise(AnswerDoubleFrame& f)
{
    f.State = AnswerState::GoToWeak;
    return true;
}

constexpr RuleOf<AnswerDoubleFrame> kTenToTwelveRules[] = {
    DoubleTheirNewSuitAtOne,
    GoodMinorAtThree,
    GoodMinorGame,
    LongSuitOverTheirRaisedMinor,
    DoubleWithTrumpsHeld,
};

} // namespace

void AnswerDoubleRhoBidCompetitive(AnswerDoubleFrame& f)
{
    RunWhileOpen(f, AnswerOpen, kCompetitiveRules);
    if (!AnswerOpen(f) || f.Strength >= 13) return;
    if (!DoublerIsAnOpponent()) RunWhileOpen(f, AnswerOpen, kTenToTwelveRules);
    if (AnswerOpen(f)) WeakGroupOtherwise(f);
}

} // namespace kestrix
