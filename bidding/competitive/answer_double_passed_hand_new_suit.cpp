// The passed-hand block's new suit: in a low auction the hand shows the
// best suit the side has not shown, first choosing how high to bid it, or
// passes.
#include "bidding/common/hand_tests.h"
#include "bidding/common/side_call_tests.h"
#include "bidding/competitive/answer_takeout_double_frame.h"
#include "bidding/competitive/takeout_double_tests.h"

namespace kestrix {

namespace {

// The suit to show (the frame's strain until a rule bids something else).
WideChar U(const AnswerDoubleFrame& f) { return f.Strain; }
bool UIsMajor(const AnswerDoubleFrame& f) { return IsMajorStrain(U(f)); }
bool USecondCardJackOrBetter(const AnswerDoubleFrame& f) { return CardOfStrain(U(f), 2) >= kJack; }
i32 ULength(const AnswerDoubleFrame& f) { return LengthOfStrain(U(f)); }
bool TheirSecondBlank(const AnswerDoubleFrame& f) { return IsBlankLetter(f.TheirSecond.By); }
// Their second bid at the one level with nine points, or no second bid.
bool LowSecondBidOrNone(const AnswerDoubleFrame& f)
{
    return (f.TheirSecond.Level == '1' && HCP >= 9) || TheirSecondBlank(f);
}

// Bids the strain at the level the level rules left.
void ChooseStrainAsLevelIs(AnswerDoubleFrame& f, WideChar strain)
{
    f.Strain = strain;
    f.State = AnswerState::BidChosen;
}

void JumpToThree(const AnswerDoubleFrame& f)
{
    Auction.NewLevel = '3';
    MarkJumpShift(U(f));
}

// ---- How high to show the suit: the first level rule that holds sets it.

bool GameJumpInGoodMajor(const AnswerDoubleFrame& f)
{
    if (f.Strength >= 12 && ContractAtMost('2') && f.TheirSecond.Level <= '2' && UIsMajor(f) &&
        USecondCardJackOrBetter(f) && ULength(f) >= 5 && VoidOrSmallSingleton()) {
        Auction.NewLevel = '4';
        return true;
    }
    return false;
}

bool JumpWithGoodSuitOrShortness(const AnswerDoubleFrame& f)
{
    const TCallRec& t2 = f.TheirSecond;
    if (f.Strength >= 11 && ContractAtMost('2') &&
        (TheirSecondBlank(f) || (t2.Level <= '2' && U(f) > Auction.Contract.Strain && UIsMajor(f))) &&
        (USecondCardJackOrBetter(f) || (ULength(f) >= 5 && VoidOrSmallSingleton()))) {
        JumpToThree(f);
        return true;
    }
    return false;
}

bool JumpWithLongSuitOrValues(const AnswerDoubleFrame& f)
{
    if (IsPassedHand() && ContractAtOneLevel() && f.LongLen >= 7 && LongSuitScore(f.LongLen) >= 9) {
        JumpToThree(f);
    } else if (f.Strength >= 10 && ContractAtOneLevel() && LowSecondBidOrNone(f) &&
               (USecondCardJackOrBetter(f) || ULength(f) >= 5)) {
        JumpToThree(f);
    } else {
        Auction.NewLevel = '1';
    }
    return true;
}

using LevelRule = bool (*)(const AnswerDoubleFrame&);
constexpr LevelRule kLevelRules[] = {
    GameJumpInGoodMajor,
    JumpWithGoodSuitOrShortness,
    JumpWithLongSuitOrValues,
};

// ---- The strain, or a pass.

bool FiveCardMajorForShortMinor(AnswerDoubleFrame& f)
{
    if (f.TheirFirst.Strain < 'h' && IsMinorStrain(U(f)) && ULength(f) < 5 && (SpadeLen >= 5 || HeartLen >= 5))
        ChooseStrainAsLevelIs(f, SpadeLen >= 5 ? 's' : 'h');
    return !AnswerOpen(f);
}

// Their own suit, or too weak while the contract stands undoubled: pass,
// and the jump mark the level rules may have set goes with the bid not made.
bool PassInTheirSuitOrWeak(AnswerDoubleFrame& f)
{
    const WideChar u = U(f);
    if ((u == f.TheirFirst.Strain || u == f.TheirSecond.Strain || (HCP < 6 && !ContractDoubled())) &&
        (!PartnerHoldsContract() || f.OurLast.Strain != f.EnemySuit)) {
        AnswerPass(f);
        if (HasJumpShifted()) ClearJumpShift();
    }
    return !AnswerOpen(f);
}

bool OtherMajorForIntervener(AnswerDoubleFrame& f)
{
    if (!(U(f) < 'h' && Intervener == PartnerLetter() && f.Strength >= 11)) return false;
    const WideChar m = OtherMajorOfSideLastCall();
    const bool fits = f.TheirFirst.Strain < 'h' ? LengthOfStrain(m) >= 3
                                                : LengthOfStrain(m) >= 3 && CardOfStrain(m, 1) >= kJack;
    if (fits) ChooseAnswerBid(f, m, '1');
    return !AnswerOpen(f);
}

bool JumpInOtherMajorOverTheirMajor(AnswerDoubleFrame& f)
{
    const WideChar m = OtherMajorOfSideLastCall();
    const WideChar t2 = f.TheirSecond.Strain;
    if (U(f) < 'h' && !PartnerHoldsContract() && Auction.Contract.Strain < 'h' && ContractAt('2') &&
        f.Strength >= 10 && f.TheirFirst.Strain < 'h' && (t2 == 'h' || t2 == 's') && LengthOfStrain(m) >= 4 &&
        CardOfStrain(m, 1) >= kJack) {
        ChooseAnswerBid(f, m, '3');
        MarkJumpShift(m);
    }
    return !AnswerOpen(f);
}

bool PassHighWhenPartnerIntervened(AnswerDoubleFrame& f)
{
    if (Intervener == PartnerLetter() && f.Strength < 13 && !ContractAtMost('2')) AnswerPass(f);
    return !AnswerOpen(f);
}

// Their inverted minor raise doubled at the two level: a weak hand leaves
// the double to stand.
bool PassOverDoubledInvertedRaise(AnswerDoubleFrame& f)
{
    if (f.Strength < 10 && ContractAt('2') && ContractDoubled() && f.TheirFirst.Strain < 'h' &&
        f.TheirSecond.Level == '2' && OppAgreedSuit() != 'b' && U(f) < Auction.Contract.Strain &&
        IsEnemyConvOn("VelInvMinorR"))
        AnswerPass(f);
    return !AnswerOpen(f);
}

// The suit, at its level; a fair hand with a good four-card suit jumps one
// level more in a minor below their suit, or one level in a major above it.
bool BidTheNewSuit(AnswerDoubleFrame& f)
{
    const WideChar u = U(f);
    const TCallRec& c = Auction.Contract;
    if (IsBetween(f.Strength, 10, 12) && ContractAtOneLevel() && LowSecondBidOrNone(f) && ULength(f) >= 4 &&
        CardOfStrain(u, 1) >= kJack) {
        if (u < c.Strain) Auction.NewLevel = ContractLevelPlus(2);
        else if (IsMajorStrain(u) && u > c.Strain) Auction.NewLevel = ContractLevelPlus(1);
        MarkJumpShift(u);
    }
    ChooseStrainAsLevelIs(f, u);
    return true;
}

constexpr RuleOf<AnswerDoubleFrame> kNewSuitRules[] = {
    FiveCardMajorForShortMinor,
    PassInTheirSuitOrWeak,
    OtherMajorForIntervener,
    JumpInOtherMajorOverTheirMajor,
    PassHighWhenPartnerIntervened,
    PassOverDoubledInvertedRaise,
    BidTheNewSuit,
};

} // namespace

void AnswerDoublePassedHandNewSuit(AnswerDoubleFrame& f)
{
    f.Strain = BestUnshownSuit();
    for (LevelRule rule : kLevelRules)
        if (rule(f)) break;
    RunWhileOpen(f, AnswerOpen, kNewSuitRules);
}

} // namespace kestrix
