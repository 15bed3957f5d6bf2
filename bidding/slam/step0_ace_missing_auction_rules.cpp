// The asker's rules with an ace missing that read the side's own auction:
// a slam in the side's first-bid suit, Gerber after a 2C opening and a
// notrump answer, limit raises and competitive doubles, two-suiters, the
// Jacoby 2NT and jump-shift auctions, shortness in the opponents' suit and
// the three-level rebids. Tried after the rules on the agreed strain and
// the long suits; false when none fires.
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"
#include "bidding/slam/slam_hand_tests.h"
#include "bidding/slam/step0_ace_missing_reads.h"
#include "bidding/slam/step0_frame.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"

namespace kestrix::step0::ace_missing {

namespace {

// The strength a Gerber slam in the first suit asks: `plain` points, or
// `withShortness` with a void or a singleton.
bool PointsOrShortness(i32 plain, i32 withShortness)
{
    return AdjPts >= plain || (AdjPts >= withShortness && HasShortSuit());
}
// The 2C opener's Gerber ask after partner's notrump answer, with weak twos
// on the card.
bool TwoClubOpenerAskedOverNotrump(const Step0Frame& f)
{
    return IsConvOn("GerberF") && f.R == 4 && MadeByBidder(f.F) && IsConvOn("TwoWeakBidF") && FirstIsTwoClubs(f) &&
           f.S2.Strain == 't';
}
// The side's answer over the opening was Jacoby's 2NT and the opponents
// stayed out.
bool JacobyAuctionUndisturbed(const Step0Frame& f)
{
    return IsConvOn("Jacoby2NT") && IsTwoNotrump(f.S2) && IsBlankLetter(f.O.Level) && SideHasNoOvercaller();
}

// Partner opened a long suit here: six of it, made the agreed strain.
bool LongFirstSuitOppositeOpenerBidsSix(Step0Frame& f)
{
    if (!(AdvancedLevel() && f.R == 3 && f.F.Strain != 't' && MadeByPartner(f.F) && f.TA() >= 3 && AdjPts >= 20))
        return false;
    if (FirstSuitLen() < 5) return false;
    return SixInFirstSuit(f);
}

// The opener with six cards to the king second, partner's jump shift and
// a notrump answer: six of the opening suit.
bool OpenerSuitAfterJumpShiftBidsSix(Step0Frame& f)
{
    if (!(AdvancedLevel() && f.R == 4 && MadeByBidder(f.F) && PartnerJumpShifted() && f.TA() >= 3 && AdjPts >= 20))
        return false;
    if (!(FirstSuitLen() >= 6 && FirstSuitCard(2) == kKing && f.S2.Strain == 't' && HasShortSuit())) return false;
    return SixInFirstSuit(f);
}

// The 2C opener with exactly six good clubs and a balanced hand: six
// notrump.
bool TwoClubOpenerBalancedSixNotrump(Step0Frame& f)
{
    if (!(TwoClubOpenerAskedOverNotrump(f) && f.TA() >= 3 && ClubLen == 6 && RankAt(kClubs, 2) >= kQueen)) return false;
    if (!(TotalPts >= 25 && !HasVoid() && !HasSingleton())) return false;
    BidSixInAgreed(f);
    f.Strain = 't';
    return true;
}

// The 2C opener with six good clubs and the strength: six clubs, made the
// agreed strain.
bool TwoClubOpenerSixClubs(Step0Frame& f)
{
    if (!(Agreed(f) && TwoClubOpenerAskedOverNotrump(f) && f.TA() >= 3 && ClubLen >= 6)) return false;
    if (!(RankAt(kClubs, 2) >= kQueen && PointsOrShortness(24, 20))) return false;
    return SixInFirstSuit(f);
}

// The opener asked with Gerber after the side's notrump fourth bid: a good
// six-card first suit and the strength bid six of it.
bool GerberAfterNotrumpRebidFirstSuit(Step0Frame& f)
{
    if (!(IsConvOn("GerberF") && f.R == 6 && MadeByBidder(f.F) && SideFourthBidNow().Strain == 't')) return false;
    if (!(f.TA() >= 3 && FirstSuitLen() >= 6 && FirstSuitCard(2) >= kQueen && PointsOrShortness(26, 22))) return false;
    return SixInFirstSuit(f);
}

// The opener asked with Gerber over a notrump answer, all aces shown
// between the hands and more: a good six-card suit with shortness bids six
// of it.
bool GerberOverNotrumpAnswerFirstSuit(Step0Frame& f)
{
    if (!(IsConvOn("GerberF") && f.R == 4 && MadeByBidder(f.F) && f.S2.Strain == 't' && f.TA() > 4)) return false;
    if (!(FirstSuitLen() >= 6 && FirstSuitCard(2) >= kQueen && AdjPts >= 23 && HasShortSuit())) return false;
    return SixInFirstSuit(f);
}

// The opener after a limit jump, or after the side's take-out double or its
// Michaels bid with the opponents quiet since: shortness and 19 points bid
// six.
bool LimitRaiseOrDoubleWithShortnessBidsSix(Step0Frame& f)
{
    if (!(f.R == 4 && MadeByBidder(f.F))) return false;
    // The opponents' silence goes with the double or the Michaels bid only;
    // the limit jump stands alone.
    const bool limitJump = IsConvOn("LmtRF") && SideJumpBid();
    const bool doubleOrMichaels =
        (SideMadeTakeoutDbl() || MichaelsBidder == BidLetter) && IsBlankLetter(OppSecondBidNow().Level);
    if (!(limitJump || doubleOrMichaels)) return false;
    if (!(f.TA() >= 3 && AdjPts >= 19 && f.S2.Level >= '3' && HasShortSuit())) return false;
    // Six of the agreed strain needs one: without it the rule does not fire
    // rather than hand the call maker an empty strain.
    if (!Agreed(f)) return false;
    return SixAgreed(f);
}

// The opener with a two-suiter and 22 points, partner having answered:
// six.
bool TwoSuitedOpenerBidsSix(Step0Frame& f)
{
    if (!(Agreed(f) && AdjPts >= 22 && MadeByBidder(f.F) && MadeByPartner(f.S2) && f.TA() >= 3)) return false;
    if (!(TwoSuiterLongSuit() != '0' && HCP >= 18)) return false;
    return SixAgreed(f);
}

// The two-over-one opener who jumped in the first suit again, with three
// aces or their worth: six.
bool TwoOverOneJumpRebidBidsSix(Step0Frame& f)
{
    if (!(Agreed(f) && MadeByBidder(f.F) && f.TA() == 3 && SideTwoOverOne() && SideJumpBid())) return false;
    if (!(f.S3.Strain == f.F.Strain && SideFourthBidNow().Strain != f.T && AdjPts >= 19)) return false;
    if (!HasThreeAcesOrEquivalent()) return false;
    return SixAgreed(f);
}

// The opener, raised at once, with a small singleton in their suit and 22
// points: six.
bool RaisedOpenerLowSingletonTheirSuit(Step0Frame& f)
{
    if (!(Agreed(f) && MadeByBidder(f.F) && f.F.Strain == f.T && f.S2.Strain == f.T && f.TA() == 3)) return false;
    if (!(AdjPts >= 22 && HasLowSingletonInOppSuit(false))) return false;
    return SixAgreed(f);
}

// Partner opened in the agreed suit over their three-level preempt, our
// side not overcalling: a singleton in their suit bids six.
bool SingletonInTheirPreemptBidsSix(Step0Frame& f)
{
    if (!(Agreed(f) && MadeByPartner(f.F) && f.F.Strain == f.T && f.S2.Strain != f.T && f.TA() >= 3)) return false;
    if (!(TotalPts >= 19 && f.O.Level >= '3' && SideHasNoOvercaller() && HasLowSingletonInOppSuit(true)))
        return false;
    return SixAgreed(f);
}

// The opener after Jacoby's 2NT and partner's jump shift, with the
// singleton ace and the trump king: the agreed strain at the cheapest
// level.
bool JacobyOpenerSingletonAceSignsOff(Step0Frame& f)
{
    if (!(Agreed(f) && MadeByBidder(f.F) && f.F.Strain == f.T && JacobyAuctionUndisturbed(f) && AdjPts >= 19))
        return false;
    if (!(PartnerJumpShifted() && !HasSingletonKQJ() && SingletonAce() && HasTrumpKing() && WeakUnshownSuit4()))
        return false;
    return AgreedAsBuiltAsks(f);
}

// Partner jump-shifted and the hand has two trumps and shortness: six.
bool ShortnessAfterPartnersJumpShift(Step0Frame& f)
{
    if (!(Agreed(f) && PartnerJumpShifted() && f.TA() >= 3 && Trump(f, 2) != 0 && Short())) return false;
    return SixAgreed(f);
}

// Partner opened in the agreed suit above clubs and asked after the
// answer; the trump king and a king doubleton outside: six.
bool TrumpKingAndKingDoubletonBidsSix(Step0Frame& f)
{
    if (!(Agreed(f) && f.T != 'c' && f.L.Strain >= 'h' && MadeByPartner(f.F) && f.F.Strain == f.T)) return false;
    if (!(Trump(f, 1) != kAce && HasTrumpKing() && BlackwoodAsker != f.F.By)) return false;
    const WideChar doubleton = FirstDoubletonSuit();
    if (!(doubleton != '0' && doubleton != f.T && DoubletonTop() == kKing)) return false;
    if (!(CountKings() >= 3 && CountAces() >= 1)) return false;
    return SixAgreed(f);
}

// The responder who answered Jacoby's 2NT and then jump-shifted, with two
// aces and a rebid suit not headed by the ace: six.
bool JacobyResponderAfterJumpShiftBidsSix(Step0Frame& f)
{
    if (!(IsMajorStrain(f.T) && MadeByPartner(f.F) && f.F.Strain == f.T && JacobyAuctionUndisturbed(f))) return false;
    if (!(AdjPts >= 14 && HasJumpShifted() && CountAces() == 2 && Trump(f, 1) != kAce)) return false;
    // A void in that suit holds no ace either.
    if (!(IsSuitStrain(f.S3.Strain) && TopRankOfStrain(f.S3.Strain) != kAce)) return false;
    return SixAgreed(f);
}

// The trump king and two short suits with kings or queens: six.
bool TrumpKingAndShortHonoursBidsSix(Step0Frame& f)
{
    if (!(IsConvOn("BlackWoodF") && f.TA() == 3 && HasTrumpKing() && TwoKingQueenShortSuits())) return false;
    return SixAgreed(f);
}

// Three aces, 18 points and a singleton in their suit: six.
bool ThreeAcesSingletonTheirSuitBidsSix(Step0Frame& f)
{
    if (!(Agreed(f) && CountAces() >= 3 && SingletonInTheirSuit(f) && HCP >= 18)) return false;
    return SixAgreed(f);
}

// The strong-two opener, answered in notrump, with three aces, a six-card
// long suit that is the agreed one and the singleton ace: six.
bool StrongTwoOpenerSingletonAceBidsSix(Step0Frame& f)
{
    if (!(SideFirstBidStrongTwo() && CountAces() >= 3 && HCP >= 21 && MadeByBidder(f.F) && f.S2.Strain == 't'))
        return false;
    if (!(f.m == f.T && f.N >= 6 && SingletonAce())) return false;
    return SixAgreed(f);
}

// The seat's first-bid cell without a strain, the opponents' jump and a
// singleton in their suit: six. The first-bid store may never leave such a
// cell; the rule stands as the auction would read it.
bool SingletonInTheirJumpSuitBidsSix(Step0Frame& f)
{
    if (!(MadeByBidder(f.F) && StrainIsBlank(f.F) && f.S2.Strain == f.T && OppJumpBid())) return false;
    if (!(SingletonInTheirSuit(f) && NoOppOvercaller())) return false;
    return SixAgreed(f);
}

// The major opener answered 3NT, asking with Gerber (no Jacoby 2NT), with
// the trump king and queen, three kings and 20 points: six.
bool MajorOpenerAfterThreeNotrumpBidsSix(Step0Frame& f)
{
    if (!(AdvancedLevel() && (f.L.Strain == 's' || f.L.Strain == 't') && IsConvOn("GerberF"))) return false;
    if (!(!IsConvOn("Jacoby2NT") && MadeByBidder(f.F) && IsMajorStrain(f.T) && CallIs(f.S2, '3', 't'))) return false;
    if (!(AdjPts >= 20 && CountAces() >= 1 && CountKings() >= 3 && HasTrumpKing() && HasTrumpQueen())) return false;
    return SixAgreed(f);
}

// After Jacoby's 2NT and a rebid below the four level, the Blackwood asker
// with the trump king and queen, three kings and 20 points: six.
bool JacobyAskerTopTrumpsBidsSix(Step0Frame& f)
{
    if (!(f.L.Strain >= 'h' && IsMajorStrain(f.T) && AdjPts >= 20 && IsConvOn("Jacoby2NT"))) return false;
    if (!(f.S3.Level < '4' && IsTwoNotrump(f.S2) && HasTrumpKing() && HasTrumpQueen())) return false;
    if (!(SeatAskedBlackwood() && CountKings() >= 3)) return false;
    return SixAgreed(f);
}

// The opener rebid its second suit at the two level, raised; the asker
// with the trump king and queen and a singleton: six.
bool SecondSuitRaisedTopTrumpsBidsSix(Step0Frame& f)
{
    if (!(f.L.Strain >= 'h' && AdjPts >= 19 && f.S3.Level == '3' && f.S2.By == f.F.By)) return false;
    if (!(f.S2.Level == '2' && f.S2.Strain == f.T && f.S2.Strain != f.F.Strain)) return false;
    if (!(HasTrumpKing() && HasTrumpQueen() && SeatAskedBlackwood() && HasSingleton())) return false;
    if (!(AdjPts >= 22 || !HasSingletonKQJ())) return false;
    return SixAgreed(f);
}

// The weak-two opener's 2C auction asked with Gerber, or two short suits
// after the side's 3NT fourth bid: six of the side's third-bid strain.
bool SixInThirdBidStrain(Step0Frame& f)
{
    const bool weakTwoGerber = f.L.Strain < 'h' && !Agreed(f) && f.N >= 6 && AdjPts >= 26 && SeatAskedGerber() &&
                               SideOpenedWeakTwo() && f.F.Strain == 'c' && CallIs(f.S2, '2', 'd') &&
                               (HasVoid() || (HasSingleton() && (!HasSingletonKQJ() || AdjPts >= 28)));
    const bool twoShortAfterNotrump =
        (TwoOrMoreSingletons() || TwoOrMoreVoids()) && CallIs(SideFourthBidNow(), '3', 't') && CountAces() >= 3;
    if (!(weakTwoGerber || twoShortAfterNotrump)) return false;
    // Without a third bid there is no strain to name: the rule does not
    // fire rather than hand the call maker an empty strain.
    if (!NamesABidStrain(f.S3.Strain)) return false;
    Auction.NewLevel = '6';
    f.Strain = f.S3.Strain;
    f.Done = true;
    SlamConvUsedF = true;
    ClearSideLevel();
    return true;
}

// Partner's 4NT as the side's second bid, the opening suit agreed, the
// trump king and two short suits: six.
bool TwoShortSuitsAfterPartnersFourNotrump(Step0Frame& f)
{
    if (!(f.L.Strain >= 'h' && AdjPts >= 19 && f.S2.By != f.F.By && CallIs(f.S2, '4', 't'))) return false;
    if (!(f.F.Strain == f.T && HasTrumpKing() && SeatAskedBlackwood())) return false;
    const bool twoShort = (HasVoid() && HasSingleton()) || TwoOrMoreSingletons() || TwoOrMoreVoids();
    if (!twoShort) return false;
    return SixAgreed(f);
}

// The Gerber asker after a completed transfer, no strain agreed, a long
// suit that was the third bid and two short suits: six of it.
bool GerberAfterTransferLongSuitBidsSix(Step0Frame& f)
{
    if (!(f.R == 5 && IsConvOn("GerberF") && SeatAskedGerber() && TransferDoneF && f.m == f.S3.Strain)) return false;
    if (!(f.TA() == 3 && !Agreed(f) && (f.L.Strain == 's' || f.L.Strain == 't') && f.N >= 7)) return false;
    if (!(LongScore(f) >= 10 && HasVoid() && (HasSingleton() || TwoOrMoreVoids()))) return false;
    return SixLongAsks(f);
}

// The 2C opener with no strain agreed and a good long suit: six of it.
bool TwoClubOpenerLongSuitBidsSix(Step0Frame& f)
{
    if (!(f.N >= 7 && !Agreed(f) && TwoClubOpenerAskedOverNotrump(f) && f.TA() >= 3)) return false;
    if (!(FirstSuitLen() >= 6 && FirstSuitCard(2) >= kQueen && PointsOrShortness(24, 20))) return false;
    return SixLongAsks(f);
}

// The two-over-one major opener's jump with three kings, an honour-headed
// second suit and the forcing notrump: six.
bool TwoOverOneMajorJumpBidsSix(Step0Frame& f)
{
    if (!(SideTwoOverOne() && f.F.Strain == f.T && IsMajorStrain(f.F.Strain) && f.TA() == 3 && SideJumpBid()))
        return false;
    if (!(AdjPts >= 19 && CountKings() >= 3 && IsSuitStrain(f.S2.Strain) && TopRankOfStrain(f.S2.Strain) >= kKing))
        return false;
    if (!ForcingNotrumpOn()) return false;
    return SixAgreed(f);
}

} // namespace

bool Step0AceMissingAuctionRules(Step0Frame& f)
{
    using Rule = RuleOf<Step0Frame>;
    static constexpr Rule kRules[] = {
        LongFirstSuitOppositeOpenerBidsSix,
        OpenerSuitAfterJumpShiftBidsSix,
        TwoClubOpenerBalancedSixNotrump,
        TwoClubOpenerSixClubs,
        GerberAfterNotrumpRebidFirstSuit,
        GerberOverNotrumpAnswerFirstSuit,
        LimitRaiseOrDoubleWithShortnessBidsSix,
        TwoSuitedOpenerBidsSix,
        TwoOverOneJumpRebidBidsSix,
        RaisedOpenerLowSingletonTheirSuit,
        SingletonInTheirPreemptBidsSix,
        JacobyOpenerSingletonAceSignsOff,
        ShortnessAfterPartnersJumpShift,
        TrumpKingAndKingDoubletonBidsSix,
        JacobyResponderAfterJumpShiftBidsSix,
        TrumpKingAndShortHonoursBidsSix,
        ThreeAcesSingletonTheirSuitBidsSix,
        StrongTwoOpenerSingletonAceBidsSix,
        SingletonInTheirJumpSuitBidsSix,
        MajorOpenerAfterThreeNotrumpBidsSix,
        JacobyAskerTopTrumpsBidsSix,
        SecondSuitRaisedTopTrumpsBidsSix,
        SixInThirdBidStrain,
        TwoShortSuitsAfterPartnersFourNotrump,
        GerberAfterTransferLongSuitBidsSix,
        TwoClubOpenerLongSuitBidsSix,
        TwoOverOneMajorJumpBidsSix,
    };
    for (Rule rule : kRules)
        if (rule(f)) return true;
    return false;
}

} // namespace kestrix::step0::ace_missing
