// The asker's strain after the level is fixed: notrump, the long suit, the
// agreed strain or the side's first-bid strain, sometimes with the level
// moved or the call made at once; then the vetoes and the closing path.
// This file holds the entry and the rules up to the pass on a weak long
// minor; the jump-shift rules, the first-bid strain and the last resort
// are in step0_strain_fallbacks.cpp, the vetoes in step0_vetoes.cpp.
#include "bidding/common/opening_hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/rule_table_tries.h"
#include "bidding/slam/step0_frame.h"
#include "bidding/slam/step0_strain_rules.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix::step0 {

namespace {

// Partner opened, the seat responded two-over-one, partner rebid notrump
// and the seat asked with Gerber on a balanced hand: with a five-card major
// opening and three aces, six of partner's major.
bool SixInPartnersMajorAfterNotrumpRebid(Step0Frame& f)
{
    if (!(NoAgreedStrain(f) && AdjPts >= 19 && f.R == 5 && SideTwoOverOne() && f.F.Strain != f.S3.Strain &&
          f.S3.Strain == 't' && MadeByPartner(f.S3) && SeatAskedGerber() && IsBalanced() && NoJumpShifts() &&
          !SideJumpBid() && PartnerMadeFirstBid(f)))
        return false;
    if (!(f.TA() == 3 && f.N >= 5 && IsMajorStrain(f.F.Strain) && !(f.N == 5 && IsConvOn("ACOLF")))) return false;
    f.T = f.F.Strain;  // for this call only; the side's record stays
    BidSixInAgreed(f);
    return true;
}

// Partner rebid notrump without a jump by either hand, a balanced 19 and
// three aces: six notrump.
bool BalancedOppositeNotrumpRebidSixNotrump(Step0Frame& f)
{
    if (!(NoAgreedStrain(f) && TotalPts >= 19 && f.F.Strain != f.S3.Strain && IsBalanced() && NoJumpShifts() &&
          !SideJumpBid() && PartnerMadeFirstBid(f) && f.S3.Strain == 't' && f.TA() == 3))
        return false;
    Choose(f, '6', 't');
    return true;
}

// The seat jump-shifted in a minor and partner rebid notrump: six notrump.
bool JumpShiftOppositeNotrumpSixNotrump(Step0Frame& f)
{
    if (!(NoAgreedStrain(f) && PartnerMadeFirstBid(f) && f.S3.Strain == 't' && f.S2.Strain < 'e' &&
          HasJumpShifted() && f.TA() == 3))
        return false;
    Choose(f, '6', 't');
    return true;
}

// A one-level response followed by a jump or a reverse, with 16 and three
// aces: six notrump, or six of a long suit beside shortness when partner
// bid the notrump and the seat did not ask with Gerber.
bool SixAfterJumpOrReverse(Step0Frame& f)
{
    if (!(NoAgreedStrain(f) && PartnerMadeFirstBid(f) && TotalPts >= 16 && f.S2.Level < '2' &&
          (SideJumpBid() || ReverseMade) && f.TA() == 3))
        return false;
    const bool longSuit = HasShortSuit() && f.N >= 6 && f.S5.Strain == 't' && GerberAsker != f.S5.By;
    Choose(f, '6', longSuit ? f.m : 't');
    return true;
}

// Partner opened in notrump and completed a transfer: a balanced hand with
// the values for slam and three aces bids six notrump.
bool BalancedAfterTransferSixNotrump(Step0Frame& f)
{
    if (!(TransferDoneF && f.R == 3 && PartnerMadeFirstBid(f) && f.F.Strain == 't' &&
          AtLeastByRange(TotalPts, 20, 17, 16) && f.TA() == 3 && IsBalanced()))
        return false;
    Choose(f, '6', 't');
    return true;
}

// After a completed transfer with a strain agreed and two long suits: six
// of the agreed strain.
bool TwoSuiterAfterTransferSixInAgreed(Step0Frame& f)
{
    if (!(TransferDoneF && !NoAgreedStrain(f) && PartnerMadeFirstBid(f) && f.TA() == 3 && HasTwoLongSuits()))
        return false;
    Choose(f, '6', f.T);
    return true;
}

// Both the side's first two bids in the minors and partner jump-shifted:
// five of the second suit or six notrump by the total.
bool MinorsWithPartnersJumpShift(Step0Frame& f)
{
    if (!(NoAgreedStrain(f) && f.F.Strain <= 'd' && f.S2.Strain <= 'd' && PartnerJumpShifted())) return false;
    FiveOrSixFallback(f);
    return true;
}

// After a strong 2C opening in an uncontested auction: the strain of the
// side's third bid.
bool StrongClubThirdBidStrain(Step0Frame& f)
{
    if (!(NoAgreedStrain(f) && CallIs(f.F, '2', 'c') && SideHasNoOvercaller())) return false;
    f.Strain = f.S3.Strain;
    return true;
}

// Gerber after partner's notrump rebid in round five, three aces and
// shortness: six of the agreed strain.
bool GerberOverNotrumpSixInAgreed(Step0Frame& f)
{
    if (!(!NoAgreedStrain(f) && IsConvOn("GerberF") && f.R == 5 && f.S3.Strain == 't' && f.TA() >= 3 &&
          HasShortSuit()))
        return false;
    BidSixInAgreed(f);
    return true;
}

// A long strong major beside shortness with three aces in a late round.
bool LongMajorLateRound(const Step0Frame& f)
{
    return f.R >= 7 && LongSuitIsMajor(f) && f.N >= 7 && LongCard(f, 4) >= kTen && f.TA() >= 3 && HasShortSuit();
}

// The side switched to Gerber, jumped after a one-level third bid and
// partner bid 3NT: a long strong major and shortness bid six.
bool SwitchedToGerberLongMajorSixInAgreed(Step0Frame& f)
{
    if (!(!NoAgreedStrain(f) && IsConvOn("GerberF") && f.S3.Level == '1' && SideJumpBid() &&
          SlamConvSave.SwitchedNS && CallIs(f.S5, '3', 't') && LongMajorLateRound(f)))
        return false;
    BidSixInAgreed(f);
    return true;
}

// A minor agreed but a long strong major in hand: six of the major.
bool LongMajorOverAgreedMinorSix(Step0Frame& f)
{
    if (!(IsMinorStrain(f.T) && LongMajorLateRound(f))) return false;
    f.T = f.m;  // for this call only; the side's record stays
    BidSixInAgreed(f);
    return true;
}

// The seat bid the fourth suit and asked with Gerber on a flat hand with a
// long minor and 20, partner's suit rebid: six notrump.
bool FourthSuitFlatHandSixNotrump(Step0Frame& f)
{
    if (!(NoAgreedStrain(f) && TotalPts >= 20 && OppsSilent(f) && f.F.Strain != f.S3.Strain && SeatBidFourthSuit() &&
          SeatAskedGerber() && NoJumpShifts() && !SideJumpBid() && PartnerMadeFirstBid(f) && f.S3.Strain != 't' &&
          f.TA() == 3 && NoShortSuit() && LongSuitIsMinor(f)))
        return false;
    Choose(f, '6', 't');
    return true;
}

// The fourth suit bid on a flat 19 with at most three aces: notrump.
bool FourthSuitFlatHandNotrump(Step0Frame& f)
{
    if (!(NoAgreedStrain(f) && HCP >= 19 && SeatBidFourthSuit() && IsConvOn("GerberF") && NoShortSuit() &&
          f.TA() <= 3))
        return false;
    f.Strain = 't';
    return true;
}

// Partner opened in notrump, the seat holds a long suit with the queen
// third and asked with Gerber: the long suit, at seven, six or the level
// fixed, by the points, the shortness and the aces.
bool LongSuitOppositeNotrumpOpening(Step0Frame& f)
{
    if (!(NoAgreedStrain(f) && f.F.Strain == 't' && PartnerMadeFirstBid(f) && f.N >= 6 && LongCard(f, 3) == kQueen &&
          SeatAskedGerber()))
        return false;
    f.Strain = f.m;
    if (AtLeastForTheRange(HCP, 21, 18, 17) && HasVoid() && f.TA() >= 3) {
        Auction.NewLevel = '7';
    } else if (AtLeastForTheRange(HCP, 18, 15, 14) && VoidOrSmallSingleton() && f.TA() >= 3) {
        Auction.NewLevel = '6';
        if (LongSuitIsMinor(f) && f.N <= 7) f.Strain = 't';
    } else if (OppsSilent(f) && HasSingleton() && SecondSingletonNum() > 0 && !HasSingletonKQJ() &&
               LongCard(f, 3) == kQueen && IsConvOn("GerberF") && f.TA() >= 3) {
        Auction.NewLevel = '6';
    }
    return true;
}

// Partner opened in notrump and the seat holds seven cards: the long suit.
bool SevenCardSuitOppositeNotrump(Step0Frame& f)
{
    if (!(NoAgreedStrain(f) && f.F.Strain == 't' && f.N >= 7)) return false;
    f.Strain = f.m;
    return true;
}

// After 1C-1D-1H and partner's 1NT fifth bid, a 22-point hand with a long
// suit and shortness: six of the long suit.
bool BigHandAfterThreeSuitsSixInLongSuit(Step0Frame& f)
{
    if (!(SeatAskedGerber() && NoAgreedStrain(f) && f.N >= 5 && LongCard(f, 3) >= kJack && f.F.Strain == 'c' &&
          f.S2.Strain == 'd' && f.S3.Strain == 'h' && IsOneNotrump(f.S5) && AdjPts >= 22 && HasShortSuit() &&
          f.TA() >= 3))
        return false;
    Choose(f, '6', f.m);
    return true;
}

// The seat bid the fourth suit holding a void in partner's first suit and
// no longest suit: six notrump opposite partner's notrump.
bool VoidInPartnersSuitSixNotrump(Step0Frame& f)
{
    if (!(NoAgreedStrain(f) && OppsSilent(f) && f.N == 0 && SeatAskedGerber() && TotalPts >= 19 &&
          SeatBidFourthSuit() && f.S5.Strain == 't' && HasVoid() && !HasSingleton() && f.TA() == 3 &&
          SideFourthBidNow().Strain < 'h' && VoidIn(f.F.Strain)))
        return false;
    Choose(f, '6', 't');
    return true;
}

// After a reverse, a good long suit without shortness: the long suit.
bool GoodLongSuitAfterReverse(Step0Frame& f)
{
    if (!(NoAgreedStrain(f) && !StrainIsBlank(f.F) && ReverseMade && f.N >= 6 && SeatAskedGerber() &&
          LongSuitScore(f.N) >= 10 && f.TA() <= 3 && !HasVoid() && NoSingletonOrHonourOne(AdjPts, 17)))
        return false;
    f.Strain = f.m;
    return true;
}

// Partner's notrump opening, a transfer completed and 3NT: a long suit
// with shortness and the values bids six of it.
bool LongSuitAfterTransferSix(Step0Frame& f)
{
    if (!(TransferDoneF && f.R == 5 && SeatAskedGerber() && NoAgreedStrain(f) && f.N >= 6 && LongCard(f, 3) >= kTen &&
          f.F.Strain == 't' && CallIs(f.S5, '3', 't') && AtLeastByRange(HCP, 20, 17, 16) && HasShortSuit() &&
          f.TA() >= 3))
        return false;
    Choose(f, '6', f.m);
    return true;
}

// The contract already in the seat's weak long suit, no reverse and no
// shortness: pass.
bool WeakLongSuitInContractPass(Step0Frame& f)
{
    if (!(NoAgreedStrain(f) && OppsSilent(f) && f.F.Strain < 'h' && ContractStrain() == f.m && !ReverseMade &&
          f.N <= 6 && SeatAskedGerber() && LongSuitScore(f.N) <= 9 && f.TA() <= 3 && !HasVoid() &&
          NoSingletonOrHonourOne(HCP, 17)))
        return false;
    f.PassAndClose();
    return true;
}

// The side's first-bid strain, with its own checks.
bool FirstBidStrain(Step0Frame& f)
{
    if (!(NoAgreedStrain(f) && !StrainIsBlank(f.F) && (f.F.Strain != 't' || !HasVoid()))) return false;
    StrainOfFirstBid(f);
    return true;
}

bool NothingElse(Step0Frame& f)
{
    StrainWhenNothingElse(f);
    return true;
}

// Tried in order; the first that fires chooses.
constexpr RuleOf<Step0Frame> kStrainRules[] = {
    SixInPartnersMajorAfterNotrumpRebid,
    BalancedOppositeNotrumpRebidSixNotrump,
    JumpShiftOppositeNotrumpSixNotrump,
    SixAfterJumpOrReverse,
    BalancedAfterTransferSixNotrump,
    TwoSuiterAfterTransferSixInAgreed,
    StrainAfterJumpShift,
    MinorsWithPartnersJumpShift,
    StrongClubThirdBidStrain,
    GerberOverNotrumpSixInAgreed,
    SwitchedToGerberLongMajorSixInAgreed,
    LongMajorOverAgreedMinorSix,
    FourthSuitFlatHandSixNotrump,
    FourthSuitFlatHandNotrump,
    LongSuitOppositeNotrumpOpening,
    SevenCardSuitOppositeNotrump,
    BigHandAfterThreeSuitsSixInLongSuit,
    VoidInPartnersSuitSixNotrump,
    GoodLongSuitAfterReverse,
    LongSuitAfterTransferSix,
    WeakLongSuitInContractPass,
    FirstBidStrain,
    NothingElse,
};

} // namespace

void Step0StrainChoice(Step0Frame& f)
{
    TryUntilOneFires(f, kStrainRules);
    if (f.Returned) return;  // a pass, or the call made on the spot
    Step0Vetoes(f);
}

} // namespace kestrix::step0
