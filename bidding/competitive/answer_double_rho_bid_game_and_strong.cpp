// The answer over a bid or double on the right: once game is reached, a
// slam or a sound suit, the other major, a penalty double or a pass; below
// game, the slam jump, the modern answer over their 2NT, the weak hands,
// and the major over their suit. Their first bid is a major wherever the
// other major of it is bid.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/side_call_tests.h"
#include "bidding/competitive/answer_penalty_double.h"
#include "bidding/competitive/answer_takeout_double_frame.h"
#include "core/auction_tests.h"

namespace kestrix {

namespace {

bool TheyRepeatedTheirSuit(const AnswerDoubleFrame& f) { return f.TheirFirst.Strain == f.TheirSecond.Strain; }
bool FourOfTheirOtherMajor() { return HasFourOfOppsOtherMajor() || HasFourInOtherMajorOfOppSecond(); }

// ---- Game reached: one of these rules ends the answer.

bool SlamInSolidLongSuit(AnswerDoubleFrame& f)
{
    const i32 l = f.LongSuit;
    if (AdvancedLevel() && IsSuit(f.EnemySuitNum) && HandSuitLen(f.EnemySuitNum) == 0 && l != f.EnemySuitNum &&
        LongestSuitLen() >= 7 && RankAt(l, 1) == kAce && RankAt(l, 2) >= kQueen && CountAces() >= 2 &&
        f.Strength >= 20)
        ChooseAnswerBid(f, f.LongLetter, '6');
    return !AnswerOpen(f);
}

bool SoundSuitOverTheirMinorPreempt(AnswerDoubleFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (AdvancedLevel() && f.TheirFirst.Level >= '3' && f.TheirFirst.Strain < 'h' &&
        (c.Level <= '4' || (c.Level == '5' && f.LongLetter > c.Strain)) && LengthAtMost(f.EnemySuitNum, 1) &&
        LongestSuitLen() >= 6 && RankAt(f.LongSuit, 1) >= kQueen && RankAt(f.LongSuit, 2) >= kTen)
        ChooseAnswerBid(f, f.LongLetter, '1');
    return !AnswerOpen(f);
}

bool DoubleTheirMajorGameAllVulnerable(AnswerDoubleFrame& f)
{
    const WideChar t1 = f.TheirFirst.Strain;
    if (f.Strength >= 9 && TheyRepeatedTheirSuit(f) && IsBalanced() && IsSideVul() && IsOppVul() &&
        ((t1 == 's' && HeartLen <= 4) || (t1 == 'h' && SpadeLen <= 4)))
        AnswerPenaltyDouble(f);
    return !AnswerOpen(f);
}

bool OtherMajorOverTheirRaiseToFour(AnswerDoubleFrame& f)
{
    const WideChar t1 = f.TheirFirst.Strain;
    if (AdvancedLevel() && f.TheirFirst.Level == '3' && f.TheirSecond.Level == '4' && f.Strength >= 8 &&
        ((t1 == 's' && HeartLen >= 4) || (t1 == 'h' && SpadeLen >= 4))) {
        ChooseAnswerBid(f, MajorOtherThanOppFirst(), '1');
        LevelFixedF = true;
    }
    return !AnswerOpen(f);
}

bool DoubleTheirSpadeGameNotVulnerable(AnswerDoubleFrame& f)
{
    if (IsBetween(HCP, 9, 12) && TheyRepeatedTheirSuit(f) && !IsSideVul() && f.TheirFirst.Strain == 's' &&
        HeartLen <= 4)
        AnswerPenaltyDouble(f);
    return !AnswerOpen(f);
}

// The spade length is what counts here, whichever major they bid.
bool OtherMajorWithValuesAtGame(AnswerDoubleFrame& f)
{
    if (AdvancedLevel() && HasFourOfOppsOtherMajor() &&
        (f.Strength >= 12 || (f.Strength >= 10 && SpadeLen >= 6) || (f.Strength >= 11 && SpadeLen >= 5)))
        ChooseAnswerBid(f, MajorOtherThanOppFirst(), '1');
    return !AnswerOpen(f);
}

// Over anything but their weak two (or their club two): a good long suit
// over their raised three-level preempt, else pass.
bool LongSuitOverRaisedPreemptOrPass(AnswerDoubleFrame& f)
{
    if (OppOpenedWeakTwo() && f.TheirFirst.Strain != 'c') return false;
    const TCallRec& c = Auction.Contract;
    if (TheyRepeatedTheirSuit(f) && f.TheirFirst.Level == '3' && OppsFirstBidThreePlus() && f.LongLen >= 6 &&
        RankAt(f.LongSuit, 2) >= kJack && f.LongLetter != f.TheirFirst.Strain && f.LongLetter > c.Strain &&
        c.By == f.TheirSecond.By)
        ChooseAnswerBid(f, f.LongLetter, '1');
    else
        AnswerPass(f);
    return true;
}

// From here on they opened a weak two in diamonds or a major.
bool OtherMajorOverTheirWeakTwoGame(AnswerDoubleFrame& f)
{
    const bool hearts = f.TheirFirst.Strain == 'h';
    if (AdvancedLevel() && ((HasFourOfOppsOtherMajor() && (f.Strength >= 16 || (hearts && f.Strength >= 13))) ||
                            (HasThreeOfOppsOtherMajor() && (f.Strength >= 19 || (hearts && f.Strength >= 16)))))
        ChooseAnswerBid(f, MajorOtherThanOppFirst(), '1');
    return !AnswerOpen(f);
}

bool StrongLongSuitAtGame(AnswerDoubleFrame& f)
{
    if (AdvancedLevel() && f.Strength >= 17 && f.LongLen >= 5 && f.LongLetter != f.TheirFirst.Strain &&
        f.LongLetter != f.TheirSecond.Strain)
        ChooseAnswerBid(f, f.LongLetter, '1');
    return !AnswerOpen(f);
}

bool GoodFiveCardMajorOverTheirMinorGame(AnswerDoubleFrame& f)
{
    const bool spades = SpadeLen >= 5 && HandRank(kSpades, 2) >= kJack;
    const bool hearts = HeartLen >= 5 && HandRank(kHearts, 2) >= kJack;
    if (f.Strength >= 10 && TheyRepeatedTheirSuit(f) && f.TheirFirst.Strain < 'h' && (spades || hearts))
        ChooseAnswerBid(f, spades ? 's' : 'h', '1');
    return !AnswerOpen(f);
}

// Values double their game; otherwise the answer passes.
bool DoubleWithValuesOrPassAtGame(AnswerDoubleFrame& f)
{
    if (f.Strength < 10 || !AnswerPenaltyDouble(f)) AnswerPass(f);
    return true;
}

constexpr RuleOf<AnswerDoubleFrame> kGameReachedRules[] = {
    SlamInSolidLongSuit,
    SoundSuitOverTheirMinorPreempt,
    DoubleTheirMajorGameAllVulnerable,
    OtherMajorOverTheirRaiseToFour,
    DoubleTheirSpadeGameNotVulnerable,
    OtherMajorWithValuesAtGame,
    LongSuitOverRaisedPreemptOrPass,
    OtherMajorOverTheirWeakTwoGame,
    StrongLongSuitAtGame,
    GoodFiveCardMajorOverTheirMinorGame,
    DoubleWithValuesOrPassAtGame,
};

// ---- Below game.

bool SlamWithEightCardMajor(AnswerDoubleFrame& f)
{
    const i32 aces = CountAces();
    if (f.LongLen >= 8 && f.LongLetter == f.OtherMaj && TotalPts >= 16 && HasVoid() && OppAgreedSuit() != 'b' &&
        TopIn(f.EnemySuitNum) == kAce && LenIn(f.EnemySuitNum) >= 3 &&
        (aces >= 2 || (aces == 1 && RankAt(f.LongSuit, 1) == kKing)))
        ChooseAnswerBid(f, f.LongLetter, '6');
    return !AnswerOpen(f);
}

// Their 2NT over partner's double under the modern answer: few losers bid
// the long suit, at game with the fewest; too many pass.
bool ModernAnswerOverTheirNotrump(const AnswerDoubleFrame& f)
{
    return IsConvOn("ModernTkOutResponseF") && f.LongSuit != 0 && f.TheirSecond.Strain == 't' && ContractAt('2');
}

bool LongSuitWithFewLosers(AnswerDoubleFrame& f)
{
    if (ModernAnswerOverTheirNotrump(f) && (f.Losers <= 16 || (f.Losers <= 18 && f.LongLen >= 6)))
        ChooseAnswerBid(f, f.LongLetter, f.Losers <= 14 ? '4' : '1');
    return !AnswerOpen(f);
}

bool PassWithManyLosers(AnswerDoubleFrame& f)
{
    if (ModernAnswerOverTheirNotrump(f) && f.Losers > 16) AnswerPass(f);
    return !AnswerOpen(f);
}

// ---- Weak hands, Strength below 6: one of these rules ends the answer.

bool PassWithTheirSuitHeld(AnswerDoubleFrame& f)
{
    if (DoublerIsAnOpponent() && IsPassedHand() && f.LongSuit != 0 && f.LongLetter == f.TheirFirst.Strain &&
        RankAt(f.LongSuit, 2) >= kJack)
        AnswerPass(f);
    return !AnswerOpen(f);
}

bool WeakGroupWhenTheyDoubled(AnswerDoubleFrame& f)
{
    if (DoublerIsAnOpponent()) f.State = AnswerState::GoToWeak;
    return !AnswerOpen(f);
}

bool DoubleTheirNewSuitHeld(AnswerDoubleFrame& f)
{
    if (!StrainIsBlank(f.TheirSecond) && !PartnerIsPassedHand() && IsPassedHand() && f.Strength >= 4 &&
        ContractAtMost('2') && !IsBlankLetter(f.EnemySuit) && f.EnemySuit != f.TheirFirst.Strain &&
        LenIn(f.EnemySuitNum) >= 4 && RankAt(f.EnemySuitNum, 2) >= kTen)
        AnswerPenaltyDouble(f);
    return !AnswerOpen(f);
}

bool LebensohlWithLongMinor(AnswerDoubleFrame& f)
{
    if (IsConvOn("LebensohlF") && ContractAt('2') && OppOpenedWeakTwo() && f.TheirFirst.Strain != 'c' &&
        f.LongLen >= 6 && IsMinorSuit(f.LongSuit)) {
        ChooseAnswerBid(f, 't', '2');
        LebensohlAlert = true;
    }
    return !AnswerOpen(f);
}

bool PassWeakHand(AnswerDoubleFrame& f)
{
    AnswerPass(f);
    return true;
}

constexpr RuleOf<AnswerDoubleFrame> kWeakHandRules[] = {
    PassWithTheirSuitHeld,
    WeakGroupWhenTheyDoubled,
    DoubleTheirNewSuitHeld,
    LebensohlWithLongMinor,
    PassWeakHand,
};

// ---- Strength 6 or more.

bool AceAskOverTheirWeakTwo(AnswerDoubleFrame& f)
{
    const i32 aces = CountAces();
    const i32 en = f.EnemySuitNum;
    if (OppOpenedWeakTwo() && f.TheirFirst.Strain != 'c' && AdjPts >= 16 && FourOfTheirOtherMajor() &&
        (aces >= 2 || (aces == 1 && KingFirstOrSecond(LetterToSuit(f.OtherMaj)))) &&
        (LengthAtMost(f.EnemySuitNum, 1) || (LengthAtMost(f.EnemySuitNum, 2) && TopIn(en) == kAce)) &&
        !AceAskUnsuitable()) {
        bool done = false;
        StartAceAsk(done, f.Strain);
        if (done) f.State = AnswerState::BidChosen;
        SetSideAgreedSuit(f.OtherMaj);
    }
    return !AnswerOpen(f);
}

// The major to show over their suit; ' ' when the hand has none to show.
WideChar MajorOverTheirSuit(const AnswerDoubleFrame& f)
{
    const WideChar t1 = f.TheirFirst.Strain;
    const i32 en = f.EnemySuitNum;
    if (en == kSpades) return t1 != 'h' ? 'h' : ' ';
    if (en == kHearts) return t1 != 's' ? 's' : ' ';
    if (IsMinorSuit(en)) {
        if (HeartLen >= 4 && t1 != 'h') return 'h';
        if (t1 != 's') return 's';
    }
    return ' ';
}

// A good hand raises the level: one above the contract over their lower
// second suit (two over a higher one), marked as a jump.
WideChar MajorLevel(WideChar strain, const AnswerDoubleFrame& f)
{
    if (f.Strength >= 13) return '4';
    const TCallRec& c = Auction.Contract;
    const TCallRec& t2 = f.TheirSecond;
    const bool roomToJump = c.Level < '3' || ContractDoubled() || c.Strain <= strain || OppAgreedSuit() == 'b';
    const bool lowAuction = (!IsBlankLetter(t2.Level) && t2.Level < '3' && t2.Strain < strain) ||
                            (IsBlankLetter(t2.Level) && f.TheirFirst.Level < '3');
    if (f.Strength < 10 || !roomToJump || !lowAuction) return '1';
    if (t2.Strain < strain) {
        MarkJumpShift(strain);
        return ContractLevelPlus(1);
    }
    if (t2.Strain > strain) {
        MarkJumpShift(strain);
        return ContractLevelPlus(2);
    }
    return '1';
}

// Their two one-level suits, a minor then the major below ours.
bool OneLevelMinorThenLowerMajor(const AnswerDoubleFrame& f, WideChar strain)
{
    const WideChar t1 = f.TheirFirst.Strain, t2 = f.TheirSecond.Strain;
    return f.TheirFirst.Level == '1' && f.TheirSecond.Level == '1' && t2 != t1 && t1 < 'h' && IsMajorStrain(t2) &&
           t2 < strain && IsMajorStrain(strain) && IsBlankLetter(NegDoubler) && ContractAtOneLevel() &&
           LengthOfStrain(f.OtherMaj) >= 5;
}

// Which of the major's closing choices holds.
enum class MajorChoice { Bid, BidAtOne, BidAtTwo, Pass };

MajorChoice CloseMajorOverTheirSuit(const AnswerDoubleFrame& f, WideChar strain)
{
    const TCallRec& c = Auction.Contract;
    const WideChar t1 = f.TheirFirst.Strain;
    if (OneLevelMinorThenLowerMajor(f, strain) && HasJumpShifted() && HCP < 10) return MajorChoice::BidAtOne;
    if (OneLevelMinorThenLowerMajor(f, strain) && AdjPts >= 10) return MajorChoice::BidAtTwo;
    if (f.TheirSecond.Level == '3' && f.TheirFirst.Level == '1' && IsMajorStrain(t1) && t1 == f.TheirSecond.Strain &&
        IsBlankLetter(NegDoubler) && ContractAt('3') &&
        ((LengthOfStrain(f.OtherMaj) >= 5 && AdjPts >= 10) || (SpadeLen >= 4 && t1 == 'h' && AdjPts >= 8)))
        return MajorChoice::Bid;
    if (f.Strength < 10 && (c.Level > '3' || (c.Level == '3' && strain < c.Strain)) &&
        (c.Level > '4' || !MadeByPartner(f.OurFirst) || StrainIsBlank(f.OurFirst) || !SideHasNoOvercaller() ||
         f.Strength < 6))
        return MajorChoice::Pass;
    if (f.Strength < 7 && (c.Level > '2' || (c.Level == '2' && strain < c.Strain))) return MajorChoice::Pass;
    if (f.Strength < 7 && HCP < 4 && (c.Level > '2' || (c.Level == '2' && c.Strain < strain))) return MajorChoice::Pass;
    return MajorChoice::Bid;
}

bool MajorOverTheirMajor(AnswerDoubleFrame& f)
{
    if (!(f.Strength >= 6 && FourOfTheirOtherMajor() &&
          (f.Strength >= 7 || HasVoid() || HasSingleton() || OppAgreedSuit() == 'b')))
        return false;
    const WideChar strain = MajorOverTheirSuit(f);
    // Over their spades after their hearts (or the other way round) no major
    // is left to show: the rule stands aside.
    if (strain == ' ') return false;
    const WideChar level = MajorLevel(strain, f);
    switch (CloseMajorOverTheirSuit(f, strain)) {
    case MajorChoice::BidAtOne:
        ClearJumpShift();
        ChooseAnswerBid(f, strain, '1');
        break;
    case MajorChoice::BidAtTwo:
        MarkSideJumpBid();
        ChooseAnswerBid(f, strain, '2');
        break;
    case MajorChoice::Pass: AnswerPass(f); break;
    case MajorChoice::Bid: ChooseAnswerBid(f, strain, level); break;
    }
    return true;
}

constexpr RuleOf<AnswerDoubleFrame> kBelowGameRules[] = {
    SlamWithEightCardMajor,
    LongSuitWithFewLosers,
    PassWithManyLosers,
};

constexpr RuleOf<AnswerDoubleFrame> kFairHandRules[] = {
    AceAskOverTheirWeakTwo,
    MajorOverTheirMajor,
};

} // namespace

void AnswerDoubleRhoBidGameAndStrong(AnswerDoubleFrame& f)
{
    if (IsGameReached()) {
        RunWhileOpen(f, AnswerOpen, kGameReachedRules);
        return;
    }
    RunWhileOpen(f, AnswerOpen, kBelowGameRules);
    if (!AnswerOpen(f)) return;
    if (f.Strength < 6) RunWhileOpen(f, AnswerOpen, kWeakHandRules);
    else RunWhileOpen(f, AnswerOpen, kFairHandRules);
}

} // namespace kestrix
