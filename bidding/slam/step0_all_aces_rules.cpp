// The asker's call after partner's answer when the partnership holds all
// four aces: seven, six, the king ask, the Malowan six-club force or a pass
// of partner's answer. This file holds the entry and the first half of the
// general rules (grand slams on kings and shortness, the passed-partner and
// transfer auctions, the passes of partner's six-level answer);
// step0_all_aces_later_rules.cpp holds the second half, and
// step0_all_aces_gerber_rules.cpp the Gerber and notrump-opening rules.
#include "bidding/common/rule_table_tries.h"
#include "bidding/slam/step0_all_aces_reads.h"
#include "core/prefs.h"

namespace kestrix::step0 {

namespace all_aces {

namespace {

// Partner passed originally: without four kings and a big hand, six.
bool PassedPartnerWithoutFourKingsBidSix(Step0Frame& f)
{
    if (!(BlackwoodOn() && Agreed(f) && Kings() != 4 && AdjPts <= 21 && PartnerIsPassedHand())) return false;
    return Six(f);
}

// Four kings and four trumps with the trump or long-suit queen: seven.
bool FourKingsAndQueenBidSeven(Step0Frame& f)
{
    if (!(BlackwoodOn() && Agreed(f) && Kings() == 4 && Trump(f, 4) != 0 && (HasTrumpQueen() || LongSuitHasQueen())))
        return false;
    return Seven(f);
}

// A huge hand with king-queen fourth in trumps and two short suits: seven,
// unless a strong two was rebid in notrump.
bool HugeHandTwoShortSuitsBidSeven(Step0Frame& f)
{
    if (!(BlackwoodOn() && AdjPts >= 27 && Agreed(f) && Aces() >= 3 && Kings() >= 2 && Trump(f, 4) != 0 &&
          Trump(f, 2) == kKing && HasTrumpQueen() && (HasTwoSingletons() || (HasSingleton() && HasVoid())) &&
          (f.S2.Strain != 't' || !SideFirstBidStrongTwo())))
        return false;
    return Seven(f);
}

// The seat jump-shifted over partner's opening and rebid notrump: with a
// stopper in the first unshown suit and a queen to count, 6NT.
bool JumpShifterWithStoppersBidsSixNotrump(Step0Frame& f)
{
    if (!(AdvancedLevel() && Agreed(f) && f.R >= 6 && HasJumpShifted() && f.F.Strain != f.T && f.M > 0 &&
          f.m != f.T && f.F.Level == '1' && PartnerMadeFirst(f) && f.S3.Strain == 't' && BalancedOr5422() &&
          FirstUnshownSuitStopped() && (HasTrumpQueen() || LongSuitHasQueen())))
        return false;
    return CallAndClose(f, '6', 't');
}

// Opposite partner's notrump opening, a long suit of seven with a king on
// top and two short suits without singleton kings: the long suit becomes
// the side's strain, and seven in it.
bool LongSuitOppositeNotrumpBidsSeven(Step0Frame& f)
{
    if (!(f.F.Strain == 't' && PartnerMadeFirst(f) && AtLeastByRange(AdjPts, 16, 13, 12) && f.N >= 7 &&
          ShortSuitsWithoutSingletonKing() && Kings() >= 2 && KingFirstOrSecond(f.M)))
        return false;
    f.T = f.m;
    f.TNum = f.M;
    SetSideAgreedSuit(f.m);
    return Seven(f);
}

// Partner raised the seat's second suit, the seat jump-shifted and later
// bid 3NT: the side plays six in partner's opening suit, now the agreed
// strain. The stage is left as it stands.
bool BackToPartnersOpeningSuit(Step0Frame& f)
{
    const TCallRec s4 = SideFourthBidNow();
    if (!(Agreed(f) && f.R == 7 && f.F.Strain != f.T && f.F.Strain != f.S2.Strain && f.S2.Strain == f.T &&
          BlackwoodAsker == f.S2.By && f.S3.Level == '2' && f.S3.Strain != f.T && f.S5.Strain == f.T &&
          HasJumpShifted() && NotrumpCall(s4, '3')))
        return false;
    SetSideAgreedSuit('b');
    SetSideAgreedSuit(f.F.Strain);
    Call(f, '6', f.F.Strain);
    return true;
}

// Modest hands in auctions that showed no more: six. After a completed
// transfer, after the seat's own one-level opening, or after a jump shift.
bool ModestHandInKnownAuctionBidsSix(Step0Frame& f)
{
    if (!(AdvancedLevel() && Agreed(f) && BlackwoodOn())) return false;
    const bool afterTransfer = f.R == 3 && TotalPts <= 19 && SideSlamStage() == '0' && TransferDoneF &&
                               IsOneNotrump(f.F);
    const bool ownOpening = f.R == 5 && TotalPts <= 21 && !PartnerJumpShifted() && f.F.Level == '1' &&
                            SeatMadeFirst(f);
    const bool jumpShiftOverNotrump = f.R == 5 && TotalPts <= 19 && HasJumpShifted() && IsOneNotrump(f.F);
    const bool lateJumpShift = f.R >= 6 && HasJumpShifted() && f.F.Strain != f.T;
    if (!(afterTransfer || ownOpening || jumpShiftOverNotrump || lateJumpShift)) return false;
    return Six(f);
}

// Partner opened and answered at the six level: with three kings, seven.
bool ThreeKingsOverSixLevelAnswerBidSeven(Step0Frame& f)
{
    if (!(PartnerMadeFirst(f) && f.L.Level == '6' && Agreed(f) && Kings() == 3)) return false;
    return Seven(f);
}

// Partner's six-level answer in the agreed suit is passed.
bool SixLevelAnswerInAgreedSuitIsPassed(Step0Frame& f)
{
    if (!(PartnerMadeFirst(f) && f.L.Level == '6' && Agreed(f) && f.L.Strain == f.T)) return false;
    return PassAndClose(f);
}

// The seat opened, partner bid 3NT and the seat asked with 4C: a modest
// hand without the trump queen bids six.
bool GerberOverThreeNotrumpBidsSix(Step0Frame& f)
{
    if (!(f.R == 4 && GerberOn() && SeatMadeFirst(f) && TotalPts <= 18 && Agreed(f) && f.M > 0 &&
          NotrumpCall(f.S2, '3') && !HasTrumpQueen()))
        return false;
    return Six(f);
}

// The same with no agreed strain and no long-suit queen: six in the
// opening suit, for this call only.
bool OpeningSuitOverThreeNotrumpBidsSix(Step0Frame& f)
{
    if (!(f.R == 4 && SeatMadeFirst(f) && TotalPts <= 18 && !Agreed(f) && f.M > 0 && NotrumpCall(f.S2, '3') &&
          !LongSuitHasQueen()))
        return false;
    f.T = f.F.Strain;
    f.TNum = SuitOfStrain(f.F.Strain);
    return Six(f);
}

// The seat opened and jumped in its suit over partner's two-level answer,
// then asked with 4NT: six.
bool JumpRebidOpenerAsksLateBidsSix(Step0Frame& f)
{
    if (!(f.R == 6 && SeatMadeFirst(f) && NotrumpCall(f.S5, '4') && !SideTwoOverOne() && Agreed(f) &&
          SideJumpBid() && f.S2.Level == '2' && f.S2.Strain != f.T && f.F.Strain == f.T))
        return false;
    return Six(f);
}

// The responder of a two-over-one auction with the opening suit agreed and
// no trump queen: six.
bool TwoOverOneResponderWithoutQueenBidsSix(Step0Frame& f)
{
    if (!(f.R == 5 && !SeatMadeFirst(f) && SideTwoOverOne() && Agreed(f) && SideJumpBid() && f.S2.Strain != f.T &&
          f.F.Strain == f.T && f.S3.Strain == f.T && !HasTrumpQueen()))
        return false;
    return Six(f);
}

// The seat opened and partner is a passed hand: six with the trump king
// second and no big hand, a pass without it, the king ask with a big hand.
bool OpenerOppositePassedPartner(Step0Frame& f)
{
    if (!(f.R == 4 && Agreed(f) && !HasJumpShifted() && !SideOpenedWeakTwo() && SeatMadeFirst(f) &&
          PartnerIsPassedHand()))
        return false;
    if (AdjPts <= 25) return Trump(f, 2) == kKing ? Six(f) : PassAndClose(f);
    return CallAndGoOn(f, '5', 't');
}

// Partner opened, the responder with a good hand, two short suits without
// singleton kings and the trump king: seven.
bool ShortSuitsAndTrumpKingBidSeven(Step0Frame& f)
{
    if (!(BlackwoodOn() && Agreed(f) && SideHasNoOvercaller() && AdjPts >= 19 && f.F.Level == '1' &&
          f.F.Strain != 't' && !SideOpenedWeakTwo() && PartnerMadeFirst(f) && ShortSuitsWithoutSingletonKing() &&
          Kings() >= 2 && (Trump(f, 1) == kKing || Trump(f, 2) == kKing)))
        return false;
    return Seven(f);
}

// The opener after partner's forcing major raise: the trump queen, a useful
// short suit and an ace doubleton: seven.
bool ForcingMajorRaiseWithAceDoubletonBidsSeven(Step0Frame& f)
{
    const bool shortSuit = HasVoid() || (HasSingleton() && FirstSingletonTop() != kAce);
    if (!(f.R == 4 && MajorAgreed(f) && SideMadeForcingRaise() && f.F.Level == '1' &&
          (f.F.Strain == 'h' || f.F.Strain == 's') && !SideOpenedWeakTwo() && SeatMadeFirst(f) &&
          (Trump(f, 2) == kQueen || Trump(f, 3) == kQueen) && shortSuit && FirstDoubletonSuit() != '0' &&
          TopRankOfStrain(FirstDoubletonSuit()) == kAce))
        return false;
    return Seven(f);
}

// A major agreed, two short suits, two kings beside the singleton kings and
// the trump queen: seven, unless a strong two was rebid in notrump.
bool TwoShortSuitsAndKingsBidSevenInMajor(Step0Frame& f)
{
    i32 singletonKings = 0;
    if (!(MajorAgreed(f) && TwoShortSuits(singletonKings) && Kings() == singletonKings + 2 && HasTrumpQueen() &&
          (f.S2.Strain != 't' || !SideFirstBidStrongTwo())))
        return false;
    return Seven(f);
}

// A natural 2NT answer to a suit opening and a modest hand: six.
bool NaturalTwoNotrumpAnswerBidsSix(Step0Frame& f)
{
    if (!(!IsConvOn("Jacoby2NT") && Agreed(f) && IsTwoNotrump(f.S2) && f.F.Strain != 't' && AdjPts <= 21 &&
          SideHasNoOvercaller()))
        return false;
    return Six(f);
}

// A minor agreed in a two-over-one auction where the fourth bid was in the
// opponents' suit above the two level: six. Read as a minor: six in a
// strain that names no suit is no call.
bool MinorAfterCueOfTheirSuitBidsSix(Step0Frame& f)
{
    const TCallRec s4 = SideFourthBidNow();
    if (!(f.R == 6 && MinorAgreed(f) && SideTwoOverOne() && f.F.Strain < 'h' && f.S3.Strain != f.T &&
          f.S2.Strain < 'e' && s4.Strain == f.O.Strain && f.O.Level > '2'))
        return false;
    return Six(f);
}

// After a minor opening, below six, 23 points with a queen and no void:
// 7NT; the stage is left as it stands.
bool BigHandWithoutVoidAfterMinorOpeningBidsSevenNotrump(Step0Frame& f)
{
    if (!(f.F.Strain < 'e' && ContractBelow('6') && f.R == 3 && HCP >= 23 && !HasVoid() && HoldsQueen())) return false;
    Call(f, '7', 't');
    return true;
}

// The same with a singleton, a queen and the kings: 7NT.
bool BigHandWithSingletonAfterMinorOpeningBidsSevenNotrump(Step0Frame& f)
{
    if (!(f.F.Strain < 'e' && ContractBelow('6') && f.R == 3 && HCP >= 23 && HasSingleton() && HoldsQueen() &&
          (Kings() == 4 || (Kings() == 3 && FirstSingletonTop() != kKing))))
        return false;
    Call(f, '7', 't');
    return true;
}

// Opposite partner's opening, after a splinter or a jump raise, with a top
// trump honour but no second one: the Malowan six-club force (six diamonds
// when clubs were opened), and the seat answers next.
bool MalowanForceWithOneTopTrump(Step0Frame& f)
{
    if (!(BlackwoodOn() && PartnerMadeFirst(f) && f.F.Strain != f.T && f.T >= 'd' && AdjPts >= 19 &&
          HasShortSuit() && (PartnerSplintered() || (f.S2.Strain == f.T && SideJumpBid())) &&
          Trump(f, 1) >= kQueen && Trump(f, 2) <= kJack &&
          (Kings() >= 3 || (Kings() == 2 && !HasTrumpKing()))))
        return false;
    CallAndGoOn(f, '6', f.F.Strain == 'c' ? 'd' : 'c');
    MalowanBidder = BidLetter;
    return true;
}

// The seat asked after a reverse with few kings and no trump queen, and
// partner's answer is the agreed minor: pass.
bool ReverseWithoutKingsPassesMinorAnswer(Step0Frame& f)
{
    if (!(BlackwoodOn() && AdjPts <= 25 && SeatAskedBlackwood() && !PartnerJumpShifted() && f.T < 'e' &&
          f.T == f.L.Strain && Kings() <= 2 && !HasTrumpQueen() && ReverseMade && !SideJumpBid()))
        return false;
    return PassAndClose(f);
}

// The opener's own long suit of seven, better than the short agreed suit:
// six in it.
bool OpenersLongSuitBidsSix(Step0Frame& f)
{
    const TCallRec s4 = SideFourthBidNow();
    if (!(BlackwoodOn() && !PartnerJumpShifted() && SeatMadeFirst(f) && Agreed(f) &&
          (Kings() <= 2 || !HasTrumpQueen()) && Trump(f, 5) == 0 && f.N >= 7 && f.T < f.m && Long(f, 3) >= kJack &&
          f.S2.Strain != f.T && s4.Strain != f.S2.Strain && HasSingleton()))
        return false;
    return CallAndGoOn(f, '6', f.m);
}

// Partner opened, a two-over-one auction, a spade answer, a balanced hand
// with one ace and no trump queen: 6NT.
bool BalancedOneAceOverSpadeAnswerBidsSixNotrump(Step0Frame& f)
{
    if (!(PartnerMadeFirst(f) && f.L.Strain == 's' && SideTwoOverOne() && !HasTrumpQueen() && f.T < 'h' &&
          IsBalanced() && Aces() == 1))
        return false;
    return CallAndGoOn(f, '6', 't');
}

constexpr RuleOf<Step0Frame> kRules[] = {
    PassedPartnerWithoutFourKingsBidSix,
    FourKingsAndQueenBidSeven,
    HugeHandTwoShortSuitsBidSeven,
    JumpShifterWithStoppersBidsSixNotrump,
    LongSuitOppositeNotrumpBidsSeven,
    BackToPartnersOpeningSuit,
    ModestHandInKnownAuctionBidsSix,
    ThreeKingsOverSixLevelAnswerBidSeven,
    SixLevelAnswerInAgreedSuitIsPassed,
    GerberOverThreeNotrumpBidsSix,
    OpeningSuitOverThreeNotrumpBidsSix,
    JumpRebidOpenerAsksLateBidsSix,
    TwoOverOneResponderWithoutQueenBidsSix,
    OpenerOppositePassedPartner,
    ShortSuitsAndTrumpKingBidSeven,
    ForcingMajorRaiseWithAceDoubletonBidsSeven,
    TwoShortSuitsAndKingsBidSevenInMajor,
    NaturalTwoNotrumpAnswerBidsSix,
    MinorAfterCueOfTheirSuitBidsSix,
    BigHandWithoutVoidAfterMinorOpeningBidsSevenNotrump,
    BigHandWithSingletonAfterMinorOpeningBidsSevenNotrump,
    MalowanForceWithOneTopTrump,
    ReverseWithoutKingsPassesMinorAnswer,
    OpenersLongSuitBidsSix,
    BalancedOneAceOverSpadeAnswerBidsSixNotrump,
};

} // namespace

bool GeneralRules(Step0Frame& f) { return TryUntilOneFires(f, kRules); }

} // namespace all_aces

// The general rules first; then, after a notrump opening answered at the
// four level, the notrump rules, else the Gerber chain. Both always decide.
bool Step0AllAcesRules(Step0Frame& f)
{
    using namespace all_aces;
    if (GeneralRules(f) || LaterGeneralRules(f)) return true;
    if (f.F.Strain == 't' && f.L.Level == '4')
        NotrumpFourLevelAnswerRules(f);
    else
        GerberChain(f);
    return true;
}

} // namespace kestrix::step0
