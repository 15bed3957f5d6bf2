// The asker's call after partner's answer to the ace ask when the
// partnership is missing an ace (or the answer shows more aces than the
// hand lacks): the hands that still bid a slam in the agreed strain, in a
// long suit or in notrump, and the passes of partner's five-level contract
// in the agreed minor. This file holds the entry and the rules on the agreed
// strain and the long suits; step0_ace_missing_auction_rules.cpp holds the
// rules keyed to the side's own auction. When nothing fires the level
// preselection takes over.
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"
#include "bidding/slam/call_tools.h"
#include "bidding/slam/slam_hand_tests.h"
#include "bidding/slam/step0_ace_missing_reads.h"
#include "bidding/slam/step0_frame.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"

namespace kestrix::step0 {

namespace {

using namespace ace_missing;

// Three kings and a void beside an unheaded suit partner bid, or three aces
// with a void, bid the grand in the agreed strain.
bool ThreeKingsAndVoidBidSeven(Step0Frame& f)
{
    if (!(AdvancedLevel() && f.F.Strain != f.T && Agreed(f) && CountKings() == 3)) return false;
    const bool voidBesideSecondSuit = f.TA() == 3 && NonAceSuitBesideVoid() == f.S2.Strain;
    const bool threeAcesAndVoid = CountAces() == 3 && HasVoid();
    if (!(voidBesideSecondSuit || threeAcesAndVoid)) return false;
    BidSixInAgreed(f);
    Auction.NewLevel = '7';
    return true;
}

// The strong-two opener with a very long suit, two singletons and an honour
// doubleton bids six of it over the agreed minor, when the side's second
// suit (repeated) is a singleton honour here.
bool StrongTwoVeryLongSuitOverSecondSuit(Step0Frame& f)
{
    const TCallRec s4 = SideFourthBidNow();
    const WideChar c = ContractStrain();
    const i32 secondSuit = SuitOfStrain(f.S2.Strain);
    if (!(IsSuitStrain(f.S2.Strain) && s4.Strain == f.S2.Strain && c >= 'd' && c != 't')) return false;
    if (!(LengthOf(secondSuit) == 1 && RankAt(secondSuit, 1) >= kKing && !LeadDirDbl)) return false;
    if (!(IsMinorStrain(f.T) && CountAces() >= 2 && f.N >= 8 && SideFirstBidStrongTwo() && LongScore(f) >= 12))
        return false;
    if (!(c < f.m && ContractBelow('6') && AdjPts >= 24 && HasTwoSingletons())) return false;
    const WideChar doubleton = FirstDoubletonSuit();
    if (!(doubleton != '0' && doubleton != s4.Strain && DoubletonTop() >= kKing)) return false;
    return SixLongAsks(f);
}

// Partner preempted, the opponents stayed out and the asker holds a very
// long suit with a singleton diamond honour: six of the long suit over the
// diamond contract.
bool LongSuitOverPartnersDiamondPreempt(Step0Frame& f)
{
    if (!(DiamondLen == 1 && RankAt(kDiamonds, 1) >= kKing && ContractStrain() == 'd' && IsBlankLetter(f.O.By)))
        return false;
    if (!(SeatAskedBlackwood() && PreemptBidder == PartnerLetter() && CountAces() >= 2 && f.N >= 8)) return false;
    if (!(LongScore(f) >= 12 && ContractStrain() < f.m && ContractBelow('6') && AdjPts >= 26)) return false;
    if (!(HasTwoSingletons() && DoubletonTop() >= kKing)) return false;
    return SixLongAsks(f);
}

// A long strong major and one trump at most: play in the long suit at the
// cheapest level rather than the agreed strain.
bool LongMajorSignOff(Step0Frame& f)
{
    if (!(Agreed(f) && f.T != f.m && IsMajorSuit(f.M) && f.N >= 7 && Trump(f, 2) == 0)) return false;
    if (!(LongScore(f) >= 11 && CountAces() <= 2 && CountKings() <= 3)) return false;
    return LongSuitEnds(f);
}

// The weak-two track of a strong-two opener with a long strong suit: the
// long suit, at six with three aces and all the kings or a very good suit,
// else at the cheapest level.
bool WeakTwoTrackLongSuit(Step0Frame& f)
{
    if (!(Agreed(f) && f.T != f.m && SideOpenedWeakTwo() && SideFirstBidStrongTwo() && !SideStrongTwoAuction()))
        return false;
    if (!(f.N >= 7 && LongScore(f) >= 11)) return false;
    // Three aces in hand go with either strength (all four kings, or a very
    // good suit): a good suit alone does not make six with fewer aces.
    if (CountAces() >= 3 && (CountKings() == 4 || LongScore(f) >= 12)) Auction.NewLevel = '6';
    return LongSuitEnds(f);
}

// The Blackwood asker with a long suit above the agreed minor and short
// trumps: six of the long suit.
bool LongSuitAboveAgreedMinor(Step0Frame& f)
{
    if (!(f.L.Strain != f.T && IsMinorStrain(f.T) && f.TA() >= 3 && SeatAskedBlackwood())) return false;
    if (!(f.N >= 7 && LongScore(f) >= 10 && f.T < f.m && Trump(f, 3) == 0)) return false;
    return SixLongAsks(f);
}

// A strong long suit headed to the jack and at most one trump: six of the
// long suit.
bool StrongLongSuitOverShortTrumps(Step0Frame& f)
{
    if (!(Agreed(f) && f.TA() >= 3 && f.N >= 7 && f.m != f.T && LongScore(f) >= 12)) return false;
    if (!(Long(f, 4) == kJack && Trump(f, 2) == 0)) return false;
    return SixLongAsks(f);
}

// Partner bid five of the agreed minor after the asker's Blackwood: a
// minimum hand with short trumps and no singleton passes.
bool MinimumPassesFiveOfAgreedMinor(Step0Frame& f)
{
    if (!(f.F.Strain != f.T && IsMinorStrain(f.T) && ContractStrain() == f.T && SeatAskedBlackwood())) return false;
    if (!(Trump(f, 4) == 0 && ContractAt('5') && PartnerHoldsContract() && f.TA() == 3)) return false;
    if (!(AdjPts <= 18 && !HasSingleton())) return false;
    return PassEnds(f);
}

// The agreed minor after a two-over-one without the forcing notrump: at
// most two kings, two aces and 19 points, no singleton: pass.
bool TwoOverOneMinorPasses(Step0Frame& f)
{
    if (!(f.F.Strain != f.T && IsMinorStrain(f.T) && f.TA() < 4 && CountKings() <= 2 && HCP <= 19)) return false;
    if (!(SideTwoOverOne() && !HasSingleton() && ContractStrain() == f.T && CountAces() <= 2)) return false;
    if (ForcingNotrumpOn()) return false;
    return PassEnds(f);
}

// The same minor auctions with a stronger hand or another shape: six.
bool AgreedMinorBidsSix(Step0Frame& f)
{
    if (!(f.F.Strain != f.T && IsMinorStrain(f.T) && f.TA() >= 3 && CountKings() <= 2)) return false;
    const bool more = HCP >= 20 || !SideTwoOverOne() || HasSingleton() || ContractStrain() != f.T ||
                      CountAces() >= 3 || ForcingNotrumpOn();
    if (!more) return false;
    return SixAgreed(f);
}

// Partner's strong two, the trump ace not here, the agreed strain answered,
// shortness and three aces between the hands: six with 19 points when
// partner opened.
bool ShortnessOppositeStrongTwoBidsSix(Step0Frame& f)
{
    if (!(Agreed(f) && f.S2.Strain != 't' && MadeByPartner(f.F) && AdjPts >= 19 && SideOpenedStrongTwo())) return false;
    if (!(f.L.Strain == f.T && Trump(f, 1) != kAce && f.TA() == 3 && HasShortSuit())) return false;
    return SixAgreed(f);
}

// The same shape otherwise: pass.
bool ShortnessInStrongTwoPasses(Step0Frame& f)
{
    if (!(Agreed(f) && f.S2.Strain != 't' && SideOpenedStrongTwo())) return false;
    if (!(f.L.Strain == f.T && Trump(f, 1) != kAce && f.TA() == 3 && HasShortSuit())) return false;
    return PassEnds(f);
}

// Partner asked after the side's second bid and bid the contract for the
// first bidder's side: a long suit with the queen third and a singleton
// becomes the agreed strain, at six.
bool LongSuitBecomesAgreed(Step0Frame& f)
{
    if (!(BlackwoodAsker == f.S2.By && ContractByLetter() == f.F.By && f.N >= 7)) return false;
    if (!(Long(f, 3) == kQueen && f.TA() == 3 && HasSingleton())) return false;
    SetSideAgreedSuit('b');
    SetSideAgreedSuit(f.m);
    f.T = f.m;
    f.TNum = f.M;
    Auction.NewLevel = '6';
    return LongSuitEnds(f);
}

// Equal long suits with six trumps, or the strong-two shape, with shortness
// and a long suit below partner's answer: six of the long suit, the agreed
// strain cleared.
bool StrongTwoShapeLongSuitBidsSix(Step0Frame& f)
{
    if (!(AdvancedLevel() && Agreed(f) && EqualSuitsOrStrongTwo(f) && f.TA() == 3 && Short())) return false;
    if (!(f.N >= 7 && LongScore(f) >= 11 && f.m < f.L.Strain)) return false;
    SetSideAgreedSuit('b');
    f.T = 'b';
    f.TNum = -1;
    Auction.NewLevel = '6';
    return LongSuitEnds(f);
}

// The strong-two shape with a minor agreed that is not the long suit and a
// small singleton: six notrump.
bool StrongTwoShapeSixNotrump(Step0Frame& f)
{
    if (!(IsMinorStrain(f.T) && f.T != f.m && StrongTwoShape(f) && f.TA() == 3 && SingletonNotAce())) return false;
    Auction.NewLevel = '6';
    f.Strain = 't';
    f.Done = true;
    SlamConvUsedF = true;
    ClearSideLevel();
    return true;
}

// The same suits with shortness, no weak side doubleton and 18 points: six
// of the agreed strain.
bool StrongTwoShapeAgreedSix(Step0Frame& f)
{
    if (!(AdvancedLevel() && Agreed(f) && EqualSuitsOrStrongTwo(f) && f.TA() == 3 && Short())) return false;
    if (!(!HasWeakDoubletonSideSuit() && HCP >= 18)) return false;
    return SixAgreed(f);
}

// Partner holds the contract, one ace here and the opponents' suit is void
// or the bare ace: six.
bool ControlOfTheirSuitBidsSix(Step0Frame& f)
{
    if (!(IsConvOn("BlackWoodF") && AdvancedLevel() && Agreed(f) && PartnerHoldsContract() && f.TA() == 3)) return false;
    if (!(CountAces() == 1 && f.OS > 0)) return false;
    const bool voidOrBareAce = LengthOf(f.OS) == 0 || (LengthOf(f.OS) == 1 && RankAt(f.OS, 1) == kAce);
    if (!voidOrBareAce) return false;
    return SixAgreed(f);
}

// A two-over-one auction without the forcing notrump, no long suit, a
// singleton and a weak other five-card suit after a 5C answer: the agreed
// strain at the cheapest level.
bool WeakFiveCardSuitSignsOff(Step0Frame& f)
{
    if (!(IsConvOn("BlackWoodF") && AdjPts <= 27 && f.N == 0 && Agreed(f) && SideTwoOverOne())) return false;
    if (!(!ForcingNotrumpOn() && f.L.Strain == 'c' && !HasVoid() && HasSingleton())) return false;
    const WideChar five = OtherFiveCardSuit();
    if (!(five != 'b' && TopRankOfStrain(five) < kKing)) return false;
    SlamConvUsedF = true;
    return AgreedAsBuiltAsks(f);
}

// Partner holds the contract after a two-over-one, an ace here and 22
// points: six.
bool TwoOverOneStrengthBidsSix(Step0Frame& f)
{
    if (!(IsConvOn("BlackWoodF") && AdvancedLevel() && Agreed(f) && PartnerHoldsContract() && f.TA() == 3)) return false;
    if (!(CountAces() >= 1 && AdjPts >= 22 && SideTwoOverOne())) return false;
    return SixAgreed(f);
}

// Partner opened, 22 points and shortness: six.
bool ShortnessOppositeOpenerBidsSix(Step0Frame& f)
{
    if (!(AdvancedLevel() && Agreed(f) && MadeByPartner(f.F) && f.TA() >= 3 && AdjPts >= 22 && HasShortSuit()))
        return false;
    return SixAgreed(f);
}

// The Acol strong-two opener, answered 3NT, asked with Gerber holding one
// ace and a singleton honour: the agreed strain at the cheapest level.
bool AcolStrongTwoSignsOff(Step0Frame& f)
{
    if (!(AdvancedLevel() && Agreed(f) && IsConvOn("ACOLF") && SideOpenedStrongTwo() && f.L.Strain < 't')) return false;
    if (!(IsConvOn("GerberF") && MadeByBidder(f.F) && CallIs(f.S2, '3', 't') && AdjPts <= 23)) return false;
    if (!(HasSingletonKQJ() && CountAces() == 1 && CountKings() >= 3)) return false;
    return AgreedAsBuiltAsks(f);
}

// The opener, partner a passed hand answering in notrump, no DOPI answer:
// 22 points and shortness bid six.
bool OpenerOppositePassedNotrumpBidsSix(Step0Frame& f)
{
    if (!(AdvancedLevel() && IsConvOn("GerberF") && Agreed(f) && DOPIBidder == ' ' && MadeByBidder(f.F))) return false;
    if (!(f.TA() >= 3 && AdjPts >= 22 && PartnerIsPassedHand() && f.S2.Level >= '2' && f.S2.Strain == 't')) return false;
    if (!HasShortSuit()) return false;
    return SixAgreed(f);
}

// The opener over their weak jump overcall with the trump queen third and
// 19 points: six.
bool OverWeakJumpOvercallBidsSix(Step0Frame& f)
{
    if (!(AdvancedLevel() && f.R == 4 && Agreed(f) && MadeByBidder(f.F) && f.TA() >= 3 && AdjPts >= 19)) return false;
    if (!(f.S2.Strain != f.T && OppsOvercalled() && WeakJumpOvercaller != ' ' && Trump(f, 3) == kQueen)) return false;
    return SixAgreed(f);
}

} // namespace

bool Step0AceMissingRules(Step0Frame& f)
{
    using Rule = RuleOf<Step0Frame>;
    static constexpr Rule kRules[] = {
        ThreeKingsAndVoidBidSeven,
        StrongTwoVeryLongSuitOverSecondSuit,
        LongSuitOverPartnersDiamondPreempt,
        LongMajorSignOff,
        WeakTwoTrackLongSuit,
        LongSuitAboveAgreedMinor,
        StrongLongSuitOverShortTrumps,
        MinimumPassesFiveOfAgreedMinor,
        TwoOverOneMinorPasses,
        AgreedMinorBidsSix,
        ShortnessOppositeStrongTwoBidsSix,
        ShortnessInStrongTwoPasses,
        LongSuitBecomesAgreed,
        StrongTwoShapeLongSuitBidsSix,
        StrongTwoShapeSixNotrump,
        StrongTwoShapeAgreedSix,
        ControlOfTheirSuitBidsSix,
        WeakFiveCardSuitSignsOff,
        TwoOverOneStrengthBidsSix,
        ShortnessOppositeOpenerBidsSix,
        AcolStrongTwoSignsOff,
        OpenerOppositePassedNotrumpBidsSix,
        OverWeakJumpOvercallBidsSix,
    };
    for (Rule rule : kRules)
        if (rule(f)) return true;
    return ace_missing::Step0AceMissingAuctionRules(f);
}

} // namespace kestrix::step0
