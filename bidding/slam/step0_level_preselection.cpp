// The level of the asker's call after partner's answer, settled before its
// strain: a level written and the sequence marked finished, six in the
// agreed strain, a complete call made on the spot, or a pass. Without a
// rule that fires the level is a default: '4' with Blackwood off (the
// Gerber side), '5' below a six-level contract with Blackwood on, the
// cheapest level otherwise. The strain choice follows unless the cascade
// returned here.
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/rule_table_tries.h"
#include "bidding/slam/slam_hand_tests.h"
#include "bidding/slam/step0_frame.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/evaluation.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"

namespace kestrix::step0 {

namespace {

using Rule = RuleOf<Step0Frame>;

// The level is fixed and the sequence finished; the strain comes next.
bool FinishAtLevel(WideChar level)
{
    SlamConvDoneF = true;
    SetCallLevel(level);
    return true;
}
// The sequence finished and the call made at once.
bool FinishAndCall(Step0Frame& f, WideChar level, WideChar strain)
{
    SlamConvDoneF = true;
    SetCallLevel(level);
    f.Strain = strain;
    f.CallNow();
    ClearSideLevel();
    return true;
}
bool SixInAgreed(Step0Frame& f)
{
    BidSixInAgreed(f);
    return true;
}
// The long suit stands in for the agreed strain for this call only; the
// side's recorded agreement is not changed.
bool SixInLongSuit(Step0Frame& f)
{
    f.T = f.m;
    f.TNum = f.M;
    return SixInAgreed(f);
}
bool PassNow(Step0Frame& f)
{
    f.PassAndClose();
    return true;
}

// ---- Rules tried whatever the ace ask ----

// A jump with the three aces against a contract the opponents did not
// double for penalty in a suit the hand holds badly: six.
bool JumpAuctionThreeAces(Step0Frame& f)
{
    if (!(IsConvOn("BlackWoodF") && AdvancedLevel() && !PartnerHoldsContract() && SideJumpBid() && f.TA() == 3))
        return false;
    const TCallRec& c = CurrentContract();
    // Against a notrump contract only the double itself is looked at.
    const bool weakInTheirSuit =
        !IsSuitStrain(c.Strain) || (LengthOfStrain(c.Strain) > 0 && TopRankOfStrain(c.Strain) < kQueen);
    const bool punished = LeadDirDbl && ContractDoubled() && OppPenaltyDoubled() && weakInTheirSuit;
    return !punished && FinishAtLevel('6');
}

bool FewLosersLongSuit(Step0Frame& f) { return LosingTricksX2() <= 1 && f.N >= 8 && FinishAtLevel('6'); }

// Partner holds the contract in the agreed strain after the side's reverse,
// an ace missing: stop there.
bool PassPartnerAfterReverse(Step0Frame& f)
{
    return IsConvOn("BlackWoodF") && PartnerHoldsContract() && ReverseMade && f.S2.Level == '1' && f.TA() == 3 &&
           ContractStrain() == f.T && PassNow(f);
}

// The side opened a weak two and the asker holds three aces with a
// singleton: six.
bool WeakTwoThreeAcesSingleton(Step0Frame& f)
{
    if (!(IsConvOn("BlackWoodF") && SideOpenedWeakTwo())) return false;
    const bool natural = f.F.Strain >= 'd' && f.L.Strain >= 'd' && !IsConvOn("ACOLF");
    const bool benjamin = f.F.Strain != 'd' && BenjaminTwosOn() && !IsSideVul();
    return (natural || benjamin) && CallIsBlank(f.O) && SeatAskedBlackwood() && f.TA() >= 3 && HasSingleton() &&
           FinishAtLevel('6');
}

// The opener asked in a late round of an undisturbed auction with a strong
// hand, three aces and a singleton but no void: six.
bool OpenerLateStrongSingleton(Step0Frame& f)
{
    return IsConvOn("BlackWoodF") && f.R == 6 && f.T != 'b' && MadeByBidder(f.F) && CallIsBlank(f.O) &&
           f.S2.Strain != 't' && SideFourthBidNow().Strain != f.S2.Strain && f.F.Level == '1' && f.L.Strain >= 'd' &&
           SeatAskedBlackwood() && f.TA() >= 3 && AdjPts >= 20 && HasSingleton() && !HasVoid() && FinishAtLevel('6');
}

// The one-level responder asked over partner's splinter or jump raise with
// short trumps and a balanced hand worth three aces: six notrump at once.
bool SixNotrumpOverShortnessShown(Step0Frame& f)
{
    if (!(IsConvOn("BlackWoodF") && f.L.Strain >= 'd' && BlackwoodAsker == f.S2.By && f.T != 'b' &&
          RankAt(f.TNum, 6) == 0 && f.S2.Level == '1'))
        return false;
    const bool shown = PartnerSplintered() || (SideJumpBid() && f.S3.Level == '3' && f.S3.Strain == f.S2.Strain);
    return shown && HCP >= 17 && !HasVoid() && !HasSingleton() && HasThreeAcesOrEquivalent() &&
           FinishAndCall(f, '6', 't');
}

// A very strong hand rich in kings and queens with the trump queen, two
// aces, a singleton and no single long suit.
bool KingsQueensAndSingleton(Step0Frame& f)
{
    return IsConvOn("BlackWoodF") && f.L.Strain >= 'd' && f.T != 'b' && AdjPts >= 26 && CountAces() >= 2 &&
           HasTrumpQueen() && HasSingleton() && f.N == 0 && CountKings() >= 3 && CountQueens() >= 3 && SixInAgreed(f);
}

// Partner opened and answered 5C; the asker holds three aces and a
// singleton that is not the ace.
bool ThreeAcesLowSingleton(Step0Frame& f)
{
    return SeatAskedBlackwood() && f.L.Strain == 'c' && f.T != 'b' && AdjPts >= 19 && MadeByPartner(f.F) &&
           CountAces() >= 3 && HasSingleton() && TopRankOfStrain(FirstSingletonStrain()) != kAce && SixInAgreed(f);
}

// The 2NT opener asked after the transfer to a major: a good minor under
// the agreed major and the trump king.
bool TwoNotrumpOpenerGoodMinor(Step0Frame& f)
{
    const TCallRec& c = CurrentContract();
    return SeatAskedBlackwood() && CountAces() >= 2 && IsMajorStrain(f.T) && LosingTricksX2() <= 10 && f.R == 4 &&
           c.Level == '5' && IsTwoNotrump(f.F) && TransferDoneF && f.L.Strain >= 'd' && c.Strain != f.T &&
           AdjPts >= 22 && MadeByBidder(f.F) && f.S2.Strain != 't' && CallIsBlank(f.O) && f.m != f.T && f.m < f.T &&
           f.N >= 5 && RankAt(f.M, 2) >= kQueen && RankAt(f.TNum, 2) == kKing && RankAt(f.TNum, 3) != 0 &&
           SixInAgreed(f);
}

// The 2C opener asked over partner's 2NT and heard five of the agreed
// minor: a balanced hand rich in kings and queens settles in six notrump at
// once.
bool SixNotrumpRichBalanced(Step0Frame& f)
{
    return SeatAskedBlackwood() && f.T < 'h' && f.L.Strain == f.T && f.L.Level == '5' && IsTwoNotrump(f.S2) &&
           !HoldsAce(kDiamonds) && TotalPts >= 24 && !HasVoid() && !HasSingleton() && HasThreeAcesOrEquivalent() &&
           SideOpenedWeakTwo() && SideFirstBidStrongTwo() && CountKings() >= 3 && CountQueens() >= 3 &&
           FinishAndCall(f, '6', 't');
}

// The major raised at the two level, partner's five-level answer in the
// other major, a small singleton in the suit of their overcall.
bool SmallSingletonInTheirSuit(Step0Frame& f)
{
    return SeatAskedBlackwood() && IsMajorStrain(f.T) && IsMajorStrain(f.L.Strain) && f.L.Level == '5' &&
           f.L.Strain != f.T && f.S2.Level == '2' && f.S2.Strain == f.T && AdjPts >= 18 && HasSingleton() && f.N >= 5 &&
           f.m == f.T && RankAt(f.M, 3) == kQueen && OppsOvercalled() && IsSuitStrain(f.O.Strain) &&
           FirstSingletonStrain() == f.O.Strain && !HasSingletonKQJ() && SixInAgreed(f);
}

// ---- Blackwood off ----

// The responder jump-shifted into a long suit with the queen third and
// shortness: six of it.
bool JumpShiftLongSuit(Step0Frame& f)
{
    return f.F.Strain != 't' && !MadeByBidder(f.F) && HasJumpShifted() && TotalPts >= 15 && f.TA() == 3 && f.N >= 7 &&
           RankAt(f.M, 3) == kQueen && (HasVoid() || HasSingleton()) && SixInLongSuit(f);
}

// Partner opened a weak club two and rebid notrump; the asker has values
// for slam: six of its own good long suit, six notrump without shortness,
// otherwise the level stays for the strain choice.
bool OverWeakClubTwoNotrumpRebid(Step0Frame& f)
{
    if (!(f.F.Strain == 'c' && MadeByPartner(f.F) && f.S3.Strain == 't' && SideOpenedWeakTwo() && f.S2.Strain != 't' &&
          SeatAskedGerber()))
        return false;
    const bool three = f.S3.Level == '3';
    const bool two = f.S3.Level == '2';
    const bool values =
        (HCP >= 8 && three) || (HCP >= 10 && two) || (f.N >= 6 && AdjPts >= 8 && three) || (AdjPts >= 10 && two);
    if (!values) return false;
    if (f.N >= 6 && RankAt(f.M, 2) >= kTen && RankAt(f.M, 1) >= kQueen) return SixInLongSuit(f);
    if (!HasVoid() && !HasSingleton()) return FinishAndCall(f, '6', 't');
    return true;  // with shortness the level stays as the last call left it
}

bool WeakClubTwoOpenerVoid(Step0Frame& f)
{
    return f.F.Strain == 'c' && f.T == 'c' && MadeByBidder(f.F) && SideOpenedWeakTwo() && f.S2.Strain != 't' &&
           SeatAskedGerber() && HasVoid() && AdjPts >= 25 && RankAt(f.TNum, 2) >= kQueen && CountAces() >= 3 &&
           FinishAndCall(f, '6', f.T);
}

// The opener's long suit after partner's jump shift and the 3NT rebid,
// with a void: six of the long suit at once.
bool OpenerLongSuitVoid(Step0Frame& f)
{
    if (!(f.T == 'b' && IsConvOn("GerberF") && MadeByBidder(f.F) && CallIs(SideFourthBidNow(), '3', 't') &&
          PartnerJumpShifted() && f.TA() >= 3))
        return false;
    const i32 first = SideFirstBidSuit();
    return LengthOf(first) >= 6 && RankAt(first, 3) == kQueen && AdjPts >= 19 && HasVoid() &&
           FinishAndCall(f, '6', f.m);
}

// Partner opened in notrump; a long good suit of the asker's own and two
// short suits.
bool LongSuitTwoShortSuitsOverNotrump(Step0Frame& f)
{
    const bool shortness = (HasVoid() && HasSingleton()) || TwoOrMoreSingletons() || TwoOrMoreVoids();
    return f.T == 'b' && IsConvOn("GerberF") && MadeByPartner(f.F) && f.TA() >= 3 && f.N >= 7 &&
           LongSuitScore(f.N) >= 11 && f.F.Strain == 't' && AdjPts >= 18 && shortness && FinishAndCall(f, '6', f.m);
}

// Partner opened 2NT; a long good suit of the asker's own and shortness,
// in their suit when they bid.
bool LongSuitShortnessOverTwoNotrump(Step0Frame& f)
{
    if (!(f.R == 3 && f.T == 'b' && IsConvOn("GerberF") && MadeByPartner(f.F) && f.TA() >= 3 && f.N >= 7 &&
          LongSuitScore(f.N) >= 11 && IsTwoNotrump(f.F) && AdjPts >= 13 && (HasVoid() || HasSingleton())))
        return false;
    return (CallIsBlank(f.O) || ShortInStrain(f.O.Strain)) && FinishAndCall(f, '6', f.m);
}

bool GerberDefaultLevel(Step0Frame&)
{
    SetCallLevel('4');
    return true;
}

// ---- Blackwood on ----

// Partner holds the contract in the agreed strain below six, an ace
// missing and no shortness to make up for it: stop there.
bool PassPartnerNoShortness(Step0Frame& f)
{
    return PartnerHoldsContract() && ContractBelow('6') && f.TA() == 3 && ContractStrain() == f.T && !HasSingleton() &&
           !HasVoid() && PassNow(f);
}

bool FiveOfAgreedMinor(const Step0Frame& f) { return IsMinorStrain(f.T) && ContractAt('5') && ContractStrain() == f.T; }

bool PassFiveMinorTwoAcesMissing(Step0Frame& f) { return FiveOfAgreedMinor(f) && f.TA() <= 2 && PassNow(f); }

bool PassFiveMinorPassedPartner(Step0Frame& f)
{
    return FiveOfAgreedMinor(f) && f.TA() < 4 && PartnerIsPassedHand() && AdjPts <= 19 && HCP <= 14 && PassNow(f);
}

bool BlackwoodDefaultLevel(Step0Frame&)
{
    SetCallLevel(ContractBelow('6') ? '5' : '1');
    return true;
}

} // namespace

void Step0LevelPreselection(Step0Frame& f)
{
    static constexpr Rule kFirstRules[] = {
        JumpAuctionThreeAces,
        FewLosersLongSuit,
        PassPartnerAfterReverse,
        WeakTwoThreeAcesSingleton,
        OpenerLateStrongSingleton,
        SixNotrumpOverShortnessShown,
        KingsQueensAndSingleton,
        ThreeAcesLowSingleton,
        TwoNotrumpOpenerGoodMinor,
        SixNotrumpRichBalanced,
        SmallSingletonInTheirSuit,
    };
    static constexpr Rule kWithoutBlackwood[] = {
        JumpShiftLongSuit,
        OverWeakClubTwoNotrumpRebid,
        WeakClubTwoOpenerVoid,
        OpenerLongSuitVoid,
        LongSuitTwoShortSuitsOverNotrump,
        LongSuitShortnessOverTwoNotrump,
        GerberDefaultLevel,
    };
    static constexpr Rule kWithBlackwood[] = {
        PassPartnerNoShortness,
        PassFiveMinorTwoAcesMissing,
        PassFiveMinorPassedPartner,
        BlackwoodDefaultLevel,
    };
    if (TryUntilOneFires(f, kFirstRules)) return;
    if (IsConvOn("BlackWoodF"))
        TryUntilOneFires(f, kWithBlackwood);
    else
        TryUntilOneFires(f, kWithoutBlackwood);
}

} // namespace kestrix::step0
