// The last rules with all four aces in the partnership, tried when none of
// the general rules decided: after a notrump opening answered at the four
// level, six or seven in the long suit or notrump, else the Gerber king ask
// 5C; in other auctions the Gerber chain, ending in the 5C king ask (6C
// with clubs agreed). Every call here leaves the stage set for the side's
// next turn unless the sequence ends.
#include "bidding/common/rule_table_tries.h"
#include "bidding/notrump/entries.h"
#include "bidding/slam/step0_all_aces_reads.h"

namespace kestrix::step0::all_aces {

namespace {

// The notrump range's own point bars: only the key that is on counts.
bool PointsAtMostForRange(i32 pts, i32 a, i32 b, i32 c) { return BelowForTheRange(pts, a + 1, b + 1, c + 1); }
// 16 or more with the 15-17 range, 15 or more with 16-18; never with 12-14.
bool StrongRangeValues() { return (RangeIs15To17() && HCP >= 16) || (RangeIs16To18() && HCP >= 15); }
bool MinorLongSuit(const Step0Frame& f) { return IsMinorSuit(f.M); }
bool LongSuitKingTopTwo(const Step0Frame& f) { return Long(f, 1) == kKing || Long(f, 2) == kKing; }

// The Gerber chain (no notrump opening answered at the four level).

// A two-over-one auction that reached notrump, a long suit of seven and no
// queen to offer for a grand: six in the long suit.
bool TwoOverOneLongSuitWithoutQueenBidsSix(Step0Frame& f)
{
    if (!(GerberOn() && f.R == 6 && !Agreed(f) && f.N >= 7 && SideFourthBidNow().Strain == 't' && SideTwoOverOne() &&
          !HoldsQueen()))
        return false;
    return CallAndGoOn(f, '6', f.m);
}

// The Gerber asker after the side's 3NT, without a long suit and without a
// void: 6NT with 19 points.
bool GerberAfterThreeNotrumpWithoutLongSuitBidsSixNotrump(Step0Frame& f)
{
    if (!(NotrumpCall(f.S5, '3') && GerberOn() && f.R == 7 && !Agreed(f) && f.N <= 5 && HCP >= 19 &&
          SeatAskedGerber() && SideTwoOverOne() && !HasVoid()))
        return false;
    return CallAndGoOn(f, '6', 't');
}

// A flat strong-two opener with losers to spare opposite a passed partner
// who answered in notrump: 6NT.
bool FlatStrongTwoOppositePassedPartnerBidsSixNotrump(Step0Frame& f)
{
    if (!(f.S2.Strain == 't' && LosingTricksX2() >= 6 && SideOpenedWeakTwo() && SideFirstBidStrongTwo() &&
          GerberOn() && f.R == 4 && !Agreed(f) && f.N <= 5 && HCP <= 27 && PartnerIsPassedHand() &&
          SeatAskedGerber() && NoShortSuit()))
        return false;
    return CallAndGoOn(f, '6', 't');
}

// After the side's 3NT, a long suit with the queen near the top and
// shortness in the opening suit: six in the long suit.
bool LongSuitShortInOpeningSuitBidsSix(Step0Frame& f)
{
    const i32 lenInFirst = LengthOfStrain(f.F.Strain);
    const bool shortInFirst = IsSuitStrain(f.F.Strain) && (lenInFirst == 0 || (lenInFirst == 1 && !HasSingletonKQJ()));
    if (!(NotrumpCall(f.S5, '3') && GerberOn() && f.R == 7 && !Agreed(f) && f.N >= 7 && AdjPts >= 16 &&
          SeatAskedGerber() && SideTwoOverOne() && shortInFirst && (Long(f, 2) == kQueen || Long(f, 3) == kQueen)))
        return false;
    return CallAndGoOn(f, '6', f.m);
}

// A modest flat hand with a long minor after the side's 3NT: 6NT.
bool ModestFlatHandAfterThreeNotrumpBidsSixNotrump(Step0Frame& f)
{
    if (!(GerberOn() && f.R == 5 && !Agreed(f) && HCP <= 16 && SeatAskedGerber() && NotrumpCall(f.S3, '3') &&
          MinorLongSuit(f) && SideTwoOverOne() && !ForcingNotrumpOn() && NoShortSuit()))
        return false;
    return CallAndGoOn(f, '6', 't');
}

// The seat bid the fourth suit and holds a flat hand of 22 or less: 6NT.
bool FlatHandAfterFourthSuitBidsSixNotrump(Step0Frame& f)
{
    if (!(GerberOn() && f.R == 7 && !Agreed(f) && HCP <= 22 && SeatAskedGerber() && f.S3.Level == '1' &&
          f.S3.Strain != 't' && !SideTwoOverOne() && NoShortSuit() && FourthSuitBidder == BidLetter))
        return false;
    return CallAndGoOn(f, '6', 't');
}

// Partner jump-shifted to 3NT and the seat asked with 4C, no long suit to
// play: 6NT.
bool GerberOverPartnersJumpShiftBidsSixNotrump(Step0Frame& f)
{
    if (!(GerberOn() && f.R == 4 && f.N <= 6 && !Agreed(f) && HCP <= 22 && SeatAskedGerber() &&
          CallIs(f.S3, '4', 'c') && NotrumpCall(f.S2, '3') && PartnerJumpShifted()))
        return false;
    return CallAndGoOn(f, '6', 't');
}

// Three cards in partner's major opening and a good hand: six in it.
bool SupportForMajorOpeningBidsSixInIt(Step0Frame& f)
{
    if (!(GerberOn() && f.R == 5 && f.N <= 6 && !Agreed(f) && AdjPts >= 19 && SeatAskedGerber() &&
          IsTwoNotrump(f.S3) && SideTwoOverOne() && f.F.Strain >= 'h' && LenInSideFirstBidSuit() >= 3))
        return false;
    return CallAndGoOn(f, '6', f.F.Strain);
}

// Twenty to twenty-four points without a singleton after a two-level
// rebid: 6NT.
bool BalancedTwentyAfterTwoLevelRebidBidsSixNotrump(Step0Frame& f)
{
    if (!(GerberOn() && f.R == 6 && f.N <= 5 && !Agreed(f) && HCP >= 20 && HCP <= 24 && SeatAskedGerber() &&
          f.S3.Level == '2' && f.S3.Strain != 't' && SideTwoOverOne() && !HasSingleton()))
        return false;
    return CallAndGoOn(f, '6', 't');
}

// The seat's own six-card minor opening, rebid over partner's major and
// notrump: six in the minor.
bool LongMinorOpeningRebidBidsSixInIt(Step0Frame& f)
{
    if (!(GerberOn() && f.R == 6 && f.N >= 6 && !Agreed(f) && AdjPts >= 22 && SeatAskedGerber() &&
          IsTwoNotrump(f.S3) && f.F.Strain < 'h' && LenInSideFirstBidSuit() >= 6 && CallIsBlank(f.O) &&
          f.S2.Level == '1' && f.S2.Strain >= 'h' && SideFourthBidNow().Strain == 't'))
        return false;
    return CallAndGoOn(f, '6', f.F.Strain);
}

constexpr RuleOf<Step0Frame> kGerberRules[] = {
    TwoOverOneLongSuitWithoutQueenBidsSix,
    GerberAfterThreeNotrumpWithoutLongSuitBidsSixNotrump,
    FlatStrongTwoOppositePassedPartnerBidsSixNotrump,
    LongSuitShortInOpeningSuitBidsSix,
    ModestFlatHandAfterThreeNotrumpBidsSixNotrump,
    FlatHandAfterFourthSuitBidsSixNotrump,
    GerberOverPartnersJumpShiftBidsSixNotrump,
    SupportForMajorOpeningBidsSixInIt,
    BalancedTwentyAfterTwoLevelRebidBidsSixNotrump,
    LongMinorOpeningRebidBidsSixInIt,
};

// After a notrump opening and partner's four-level answer: the strain of a
// six-level call, 'b' when none of the steps picks one.

// A long suit with the king second (seven cards, or six in a major). The
// king is asked of both lengths: the shorter major needs it as much.
bool LongSuitWithKing(const Step0Frame& f)
{
    return f.M > 0 && Long(f, 2) == kKing && (f.N >= 7 || (IsMajorSuit(f.M) && f.N >= 6));
}

bool ResponderSixCardMinorWithShortness(const Step0Frame& f)
{
    const bool strongAsker = f.F.Strain == 't' && SeatAskedGerber() && AtLeastForTheRange(HCP, 22, 19, 18);
    return !SeatMadeFirst(f) && MinorLongSuit(f) && f.N == 6 && Long(f, 4) >= kTen && HasShortSuit() && !strongAsker;
}

bool StrongHandWithKingAndQueen(const Step0Frame& f)
{
    return (f.M == 0 || MinorLongSuit(f)) && Kings() >= 1 && HoldsQueen() && !HasVoid() &&
           AtLeastForTheRange(HCP, 22, 19, 18);
}

bool ModestLongMinorWithShortness(const Step0Frame& f)
{
    return MinorLongSuit(f) && f.N >= 7 && SeatAskedGerber() && !Agreed(f) && PartnerMadeFirst(f) &&
           PointsAtMostForRange(HCP, 19, 16, 17) && HasShortSuit();
}

bool EqualMajorsAfterTheirDefence(const Step0Frame& f)
{
    const WideChar top = TopOfEqualLongSuits();
    return SeatAskedGerber() && f.F.Strain == 't' && HCP >= 16 && !HasVoid() && (top == 'h' || top == 's') &&
           (f.O.By == 'D' || IsEnemyConvOn("NaturalF")) && !Agreed(f) && PartnerMadeFirst(f) &&
           SecondFiveCardSuit() < 'h';
}

bool ModestHandWithoutMajor(const Step0Frame& f)
{
    return (f.M == 0 || MinorLongSuit(f)) && PointsAtMostForRange(HCP, 23, 20, 19);
}

WideChar NotrumpOpeningStrain(const Step0Frame& f)
{
    if (LongSuitWithKing(f) || ResponderSixCardMinorWithShortness(f) || StrongHandWithKingAndQueen(f)) return f.m;
    if (ModestLongMinorWithShortness(f)) return f.m;
    if (EqualMajorsAfterTheirDefence(f) || ModestHandWithoutMajor(f)) return 't';
    return 'b';
}

// When no strain was picked: grand slams, six in a five-card minor against
// their defence, or the king ask.

// The five-card long suit with the king on top, the ten fourth and one ace
// in a balanced hand of the stronger ranges: the shape the defence rules share.
bool FiveCardSuitWithKing(const Step0Frame& f)
{
    return f.R == 3 && !Agreed(f) && f.N == 5 && Long(f, 4) >= kTen && Aces() == 1 && LongSuitKingTopTwo(f) &&
           StrongRangeValues() && IsBalanced();
}

// A big balanced hand with four kings and a queen: 7NT.
bool BigBalancedHandBidsSevenNotrump(Step0Frame& f)
{
    if (!(AtLeastForTheRange(HCP, 25, 22, 21) && IsBalanced() && Kings() == 4 && HoldsQueen())) return false;
    return CallAndClose(f, '7', 't');
}

// Their double was a Brozel or DONT defence; a doubleton headed by the
// king or ace: six in the five-card suit.
bool LongSuitAgainstTheirDoubleBidsSix(Step0Frame& f)
{
    if (!(f.O.By == 'D' && (IsEnemyConvOn("BrozelF") || IsEnemyConvOn("D_O_N_TF")) && FiveCardSuitWithKing(f) &&
          DoubletonHeadedBy(kKing)))
        return false;
    return CallAndGoOn(f, '6', f.m);
}

// Their suit overcall, held by the king or ace: six in the five-card suit.
bool LongSuitAgainstTheirOvercallBidsSix(Step0Frame& f)
{
    const bool defence = (f.O.Level == '3' && IsEnemyConvOn("NaturalF")) ||
                         (f.O.Level >= '2' && (IsEnemyConvOn("BeckerF") || IsEnemyConvOn("LandyF") ||
                                               IsEnemyConvOn("RpstraF"))) ||
                         (f.O.By == 'D' && IsEnemyConvOn("BrozelF"));
    if (!(defence && FiveCardSuitWithKing(f) && f.m != f.O.Strain && RankAt(f.OS, 1) >= kKing)) return false;
    return CallAndGoOn(f, '6', f.m);
}

// Their transfer overcall shows a suit only when their first bid named one.
bool LongSuitAgainstTheirTransferBidsSix(Step0Frame& f)
{
    if (!(f.O.Level >= '2' && IsEnemyConvOn("Transf_overF") && IsSuitStrain(f.O.Strain))) return false;
    const i32 shown = OppFirstBidTransferSuit();
    if (!(FiveCardSuitWithKing(f) && IsSuit(shown) && shown != f.M && RankAt(shown, 1) >= kKing)) return false;
    return CallAndGoOn(f, '6', f.m);
}

// Four kings, the queen third in the long suit, uncontested: six in it.
bool FourKingsOverSpadeOrNotrumpAnswerBidSix(Step0Frame& f)
{
    if (!(SeatAskedGerber() && Kings() == 4 && f.R == 3 && !Agreed(f) && (f.L.Strain == 's' || f.L.Strain == 't') &&
          f.F.Strain == 't' && HCP >= 20 && !HasVoid() && CallIsBlank(f.O) && Aces() >= 2 && f.M > 0 &&
          Long(f, 3) == kQueen))
        return false;
    return CallAndGoOn(f, '6', f.m);
}

// Otherwise the king ask 5C.
bool AskForKingsWithFiveClubs(Step0Frame& f) { return CallAndGoOn(f, '5', 'c'); }

constexpr RuleOf<Step0Frame> kNoStrainRules[] = {
    BigBalancedHandBidsSevenNotrump,
    LongSuitAgainstTheirDoubleBidsSix,
    LongSuitAgainstTheirOvercallBidsSix,
    LongSuitAgainstTheirTransferBidsSix,
    FourKingsOverSpadeOrNotrumpAnswerBidSix,
    AskForKingsWithFiveClubs,
};

} // namespace

void GerberChain(Step0Frame& f)
{
    if (TryUntilOneFires(f, kGerberRules)) return;
    // The king ask, or six when clubs are agreed and 5C would be their sign-off.
    CallAndGoOn(f, f.T == 'c' ? '6' : '5', 'c');
}

void NotrumpFourLevelAnswerRules(Step0Frame& f)
{
    Auction.NewLevel = '6';
    f.Strain = NotrumpOpeningStrain(f);
    if (f.Strain != 'b') {
        const bool grand = HasVoid() && Kings() == 3 && HoldsQueen() && AtLeastForTheRange(HCP, 19, 16, 15);
        CallAndClose(f, grand ? '7' : '6', f.Strain);
        return;
    }
    TryUntilOneFires(f, kNoStrainRules);
}

} // namespace kestrix::step0::all_aces
