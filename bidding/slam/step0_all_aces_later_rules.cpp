// The second half of the general rules with all four aces in the
// partnership: two-level openings, agreed minors (6NT or six), long suits
// of the hand's own, the king ask with Blackwood, and the notrump-opening
// passes and grand slams.
#include "bidding/common/rule_table_tries.h"
#include "bidding/common/suit_finders.h"
#include "bidding/slam/step0_all_aces_reads.h"
#include "core/prefs.h"

namespace kestrix::step0::all_aces {

namespace {

// The seat's own two-level opening (strong two, weak two in clubs or a
// Benjamin diamond) with kings, the trump queen and two small singletons:
// seven in the agreed strain, and the seat answers next.
bool TwoLevelOpeningWithShortSuitsBidsSeven(Step0Frame& f)
{
    const bool opening = (IsConvOn("TwoStrongBidF") && f.S2.Strain != 't') ||
                         (SideOpenedWeakTwo() && f.F.Strain == 'c' && f.S2.Strain != 'd') ||
                         (BenjaminTwosOn() && f.F.Strain == 'd' && !CallIs(f.S2, '2', 'h'));
    if (!(SeatMadeFirst(f) && f.F.Level == '2' && opening && Agreed(f) && Kings() >= 2 && HasTrumpQueen() &&
          TwoOrMoreSingletons() && !HasSingletonKQJ() && !HasTwoSingletonKQJ()))
        return false;
    return CallAndGoOn(f, '7', f.T);
}

// The weak-two opener in clubs, shown a strong balanced hand with 2NT and a
// minor agreed without the top trumps: 6NT.
bool BalancedWeakTwoClubOpenerBidsSixNotrump(Step0Frame& f)
{
    if (!(SeatMadeFirst(f) && BlackwoodOn() && HCP >= 24 && !PartnerJumpShifted() && f.N <= 4 && MinorAgreed(f) &&
          IsBalanced() && (Kings() <= 2 || !HasTrumpQueen()) && f.F.Strain == 'c' && SideOpenedWeakTwo() &&
          IsTwoNotrump(f.S2)))
        return false;
    return CallAndGoOn(f, '6', 't');
}

// The jump-shifter asked with partner's minor agreed, a new suit of its own
// since and no long suit: 6NT.
bool JumpShifterInMinorAuctionBidsSixNotrump(Step0Frame& f)
{
    if (!(BlackwoodOn() && !PartnerJumpShifted() && MinorAgreed(f) && (Kings() <= 2 || !HasTrumpQueen()) &&
          f.N <= 5 && !HasVoid() && SeatAskedBlackwood() && HasJumpShifted() && f.S3.Strain != f.T &&
          f.S3.Strain != 't' && f.F.Strain == f.T))
        return false;
    return CallAndGoOn(f, '6', 't');
}

// A minor agreed after another minor opening, a balanced hand with at most
// one king: 6NT.
bool BalancedFewKingsInMinorAuctionBidsSixNotrump(Step0Frame& f)
{
    if (!(BlackwoodOn() && !PartnerJumpShifted() && MinorAgreed(f) && f.F.Strain < 'e' && f.F.Strain != f.T &&
          Kings() <= 1 && IsBalanced() && SeatAskedBlackwood()))
        return false;
    return CallAndGoOn(f, '6', 't');
}

// A minor agreed without the kings or the trump queen for a grand: six.
bool MinorWithoutGrandValuesBidsSix(Step0Frame& f)
{
    if (!(BlackwoodOn() && !PartnerJumpShifted() && MinorAgreed(f) && (Kings() <= 2 || !HasTrumpQueen())))
        return false;
    return Six(f);
}

// Clubs agreed and two kings or fewer: six.
bool ClubsWithFewKingsBidSix(Step0Frame& f)
{
    if (!(BlackwoodOn() && f.T == 'c' && Kings() <= 2)) return false;
    return Six(f);
}

// Partner opened; a modest hand without short suits: six. With no agreed
// strain six of it would be no call, so the rule waits for one.
bool ModestFlatHandBidsSix(Step0Frame& f)
{
    if (!(Agreed(f) && f.F.Strain != 't' && BlackwoodOn() && ContractBelow('6') && PartnerMadeFirst(f) &&
          !HasVoid() && !HasSingleton() && AdjPts <= 15))
        return false;
    return Six(f);
}

// Three kings, a singleton and the trump king and queen: seven.
bool KingsSingletonAndTopTrumpsBidSeven(Step0Frame& f)
{
    if (!(BlackwoodOn() && Kings() >= 3 && HasSingleton() && HasTrumpKing() && HasTrumpQueen())) return false;
    return Seven(f);
}

// No agreed strain and a very long, good suit of the hand's own opposite
// partner's opening: six in it.
bool VeryLongSuitWithoutAgreementBidsSix(Step0Frame& f)
{
    if (!(BlackwoodOn() && !Agreed(f) && ContractBelow('6') && f.N >= 9 && LongSuitScore(f.N) >= 12 &&
          PartnerMadeFirst(f) && AdjPts >= 20))
        return false;
    Six(f);
    f.Strain = f.m;
    return true;
}

// All four aces in hand but not the kings for the agreed strain: six.
bool FourAcesWithoutKingsBidSix(Step0Frame& f)
{
    if (!(BlackwoodOn() && Agreed(f) && ContractBelow('6') && Aces() == 4 && !EnoughKingsForAgreedSuit())) return false;
    return Six(f);
}

// The weak-two opener's own long, solid minor: seven, in notrump with seven
// cards, in the minor with more.
bool WeakTwoWithSolidLongMinorBidsSeven(Step0Frame& f)
{
    if (!(BlackwoodOn() && Agreed(f) && f.T != f.m && ContractBelow('6') && f.N >= 7 && IsMinorSuit(f.M) &&
          LongSuitScore(f.N) >= 12 && !HasVoid() && SideOpenedWeakTwo()))
        return false;
    return CallAndGoOn(f, '7', f.N == 7 ? 't' : f.m);
}

// Two singletons, the kings and the trump king and queen: seven in the
// long suit (notrump when no suit is strictly longest).
bool TwoSingletonsAndTopTrumpsBidSevenInLongSuit(Step0Frame& f)
{
    if (!(BlackwoodOn() && Agreed(f) && HasSingleton() && TwoOrMoreSingletons() && Kings() >= 2 && HasTrumpKing() &&
          HasTrumpQueen()))
        return false;
    return CallAndGoOn(f, '7', f.m);
}

// A long two-over-one auction where the seat opened and asked, partner
// answered in diamonds and the seat is short in its own second suit,
// rebid since, without its ace: 6NT.
bool ShortInOwnSecondSuitBidsSixNotrump(Step0Frame& f)
{
    const TCallRec s4 = SideFourthBidNow();
    if (!(BlackwoodOn() && f.R == 8 && BlackwoodAsker == f.F.By && f.S2.Strain < 'h' && s4.Strain == f.S2.Strain &&
          s4.Strain != f.T && Kings() <= 2 && NoSplinterBid() && f.L.Strain == 'd' && !HasTrumpKing() &&
          SideTwoOverOne() && FirstSingletonStrain() == f.S2.Strain && Aces() == 3 &&
          TopRankOfStrain(f.S2.Strain) != kAce))
        return false;
    return CallAndGoOn(f, '6', 't');
}

// A long suit of seven headed to the ten fifth and short agreed trumps:
// six in the long suit, the convention used up.
bool LongSuitOverShortTrumpsBidsSix(Step0Frame& f)
{
    if (!(Agreed(f) && f.T != f.m && f.N >= 7 && Trump(f, 4) == 0 && Long(f, 5) == kTen && Aces() >= 2 &&
          Kings() <= 3))
        return false;
    CallAndGoOn(f, '6', f.m);
    SlamConvUsedF = true;
    return true;
}

// Spades agreed at the five level in an uncontested auction, the responder
// asked, one king and the top trumps: the king ask.
bool TopSpadesWithOneKingAskKings(Step0Frame& f)
{
    if (!(CallIsBlank(f.O) && BlackwoodOn() && ContractAt('5') && AdjPts >= 20 && f.T == 's' &&
          BlackwoodAsker != f.F.By && Kings() == 1 && HasTrumpQueen() && HasTrumpKing()))
        return false;
    return CallAndGoOn(f, '5', 't');
}

// The strong-two opener in diamonds, raised and asking, with a long lower
// suit headed by the queen third and a singleton in diamonds: that suit at
// the cheapest level.
bool StrongTwoOpenerShowsLongLowerSuit(Step0Frame& f)
{
    const TCallRec& c = CurrentContract();
    if (!(BlackwoodOn() && SeatAskedBlackwood() && Aces() >= 3 && Kings() <= 1 && c.Level == '5' &&
          c.Strain == f.T && AdjPts >= 20 && CallIs(f.S2, '3', 'd') && f.S2.Strain == f.T && SeatMadeFirst(f) &&
          CallIsBlank(f.O) && SideFirstBidStrongTwo() && f.m < f.T && f.N >= 6 && Long(f, 3) == kQueen &&
          HasSingleton() && FirstSingletonStrain() == f.T))
        return false;
    return CallAndGoOn(f, '1', f.m);
}

// At the five level with at most one king: six.
bool OneKingAtFiveLevelBidsSix(Step0Frame& f)
{
    if (!(BlackwoodOn() && ContractAt('5') && Agreed(f) && Kings() <= 1)) return false;
    return Six(f);
}

// The strong-two opener with a good trump suit, few losers and a second
// suit worth showing: seven in the agreed strain.
bool StrongTwoWithGoodTrumpsAndSecondSuitBidsSeven(Step0Frame& f)
{
    if (!(AdvancedLevel() && BlackwoodAsker == f.F.By && SideFirstBidStrongTwo() && !SideStrongTwoAuction() &&
          Trump(f, 3) == kQueen && Trump(f, 4) >= kTen && Trump(f, 5) != 0 && LosingTricksX2() <= 6 &&
          TopOfEqualLongSuits() == f.T))
        return false;
    const WideChar second = FindNewSuitToBid();
    if (!(second != 'b' && CardOfStrain(second, 4) >= kTen)) return false;
    CallAndGoOn(f, '7', f.T);
    SlamConvUsedF = true;
    return true;
}

// No agreed strain, a long suit headed to the nine fifth and aces: six in
// it, the convention used up.
bool LongSuitWithoutAgreementBidsSix(Step0Frame& f)
{
    if (!(!Agreed(f) && f.N >= 6 && Long(f, 5) >= kNine && Aces() >= 2 && Kings() <= 3 && f.R == 3)) return false;
    CallAndGoOn(f, '6', f.m);
    SlamConvUsedF = true;
    return true;
}

// Partner jump-shifted over a suit opening; a flat hand with three kings
// and short trumps: 6NT, or 7NT with 18 points and a queen.
bool FlatHandOppositeJumpShiftBidsNotrumpSlam(Step0Frame& f)
{
    if (!(Agreed(f) && f.F.Strain < 'h' && f.N <= 5 && Trump(f, 3) == 0 && Kings() >= 3 && f.R == 5 && HCP >= 15 &&
          PartnerJumpShifted() && !HasVoid() && !HasSingleton()))
        return false;
    return CallAndGoOn(f, HCP >= 18 && HoldsQueen() ? '7' : '6', 't');
}

// Blackwood and the contract below six: the king ask.
bool AskForKings(Step0Frame& f)
{
    if (!(BlackwoodOn() && ContractBelow('6'))) return false;
    return CallAndGoOn(f, '5', 't');
}

// Partner's notrump opening and a modest hand with a long suit: six in it,
// in notrump with a flat hand and a long minor.
bool LongSuitOppositeNotrumpBidsSix(Step0Frame& f)
{
    if (!(f.F.Strain == 't' && TotalPts <= 16 && f.M > 0)) return false;
    return CallAndGoOn(f, '6', IsMajorSuit(f.M) || IsNot4333() ? f.m : 't');
}

// A notrump opening and partner's six-level answer: pass, through the call
// maker's pass flag.
bool SixLevelAnswerAfterNotrumpIsPassed(Step0Frame& f)
{
    if (!(f.F.Strain == 't' && f.L.Level == '6')) return false;
    SlamConvUsedF = true;
    ClearSideLevel();
    PassChosenF = true;
    f.Strain = 'b';
    f.Done = true;
    return true;
}

// Partner's 1NT, the seat asked with Gerber, a flat 20 points with three
// kings and a queen: 7NT.
bool FlatKingsOppositeOneNotrumpBidSevenNotrump(Step0Frame& f)
{
    if (!(IsOneNotrump(f.F) && SeatAskedGerber() && PartnerMadeFirst(f) && !IsConvOn("ACOLF") && HCP >= 20 &&
          !HasVoid() && !HasSingleton() && Kings() >= 3 && HoldsQueen()))
        return false;
    return CallAndGoOn(f, '7', 't');
}

constexpr RuleOf<Step0Frame> kRules[] = {
    TwoLevelOpeningWithShortSuitsBidsSeven,
    BalancedWeakTwoClubOpenerBidsSixNotrump,
    JumpShifterInMinorAuctionBidsSixNotrump,
    BalancedFewKingsInMinorAuctionBidsSixNotrump,
    MinorWithoutGrandValuesBidsSix,
    ClubsWithFewKingsBidSix,
    ModestFlatHandBidsSix,
    KingsSingletonAndTopTrumpsBidSeven,
    VeryLongSuitWithoutAgreementBidsSix,
    FourAcesWithoutKingsBidSix,
    WeakTwoWithSolidLongMinorBidsSeven,
    TwoSingletonsAndTopTrumpsBidSevenInLongSuit,
    ShortInOwnSecondSuitBidsSixNotrump,
    LongSuitOverShortTrumpsBidsSix,
    TopSpadesWithOneKingAskKings,
    StrongTwoOpenerShowsLongLowerSuit,
    OneKingAtFiveLevelBidsSix,
    StrongTwoWithGoodTrumpsAndSecondSuitBidsSeven,
    LongSuitWithoutAgreementBidsSix,
    FlatHandOppositeJumpShiftBidsNotrumpSlam,
    AskForKings,
    LongSuitOppositeNotrumpBidsSix,
    SixLevelAnswerAfterNotrumpIsPassed,
    FlatKingsOppositeOneNotrumpBidSevenNotrump,
};

} // namespace

bool LaterGeneralRules(Step0Frame& f) { return TryUntilOneFires(f, kRules); }

} // namespace kestrix::step0::all_aces
