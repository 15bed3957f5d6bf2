// The later key-card rules with one key card missing after partner's answer
// in clubs or diamonds: slams on the strong-two track, in the long suit or in
// notrump, the pass over partner's sign-off, and the closing five-level
// sign-off that always decides.
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"
#include "bidding/slam/entries.h"
#include "bidding/slam/keycard_decider_frame.h"
#include "bidding/slam/keycard_one_missing_reads.h"
#include "bidding/slam/slam_hand_tests.h"
#include "bidding/slam/trump_fit.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/evaluation.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix::keycard::one_missing {

namespace {

// Two-over-one: the one suit not yet cue-bid is a minor where the hand
// holds a small singleton, so partner's missing control is elsewhere.
bool SmallSingletonInUncuedMinor(KeycardFrame& f)
{
    if (!(f.TOO && AdjPts > 18 && !PartnerJumpShifted() && CountAces() >= 2)) return false;
    const i32 uncued = SoleUncuedSuit();
    if (!IsMinorSuit(uncued)) return false;
    return RankAt(uncued, 2) == 0 && RankAt(uncued, 1) < kAce && HasSingleton() && SixAgreedContinue(f);
}

// The seat opened a strong two in its long agreed suit: three aces and a
// small singleton.
bool StrongTwoLongTrumpsSmallSingleton(KeycardFrame& f)
{
    const TCallRec fourth = SideFourthBidNow();
    return SideFirstBidStrongTwo() && CountAces() == 3 && AdjPts > 24 && SeatMadeFirst(f) && f.m == f.T &&
           Long(f, 6) != 0 && HasSingleton() && SingletonTop() != kAce && fourth.Strain != 't' && SixAgreedClose(f);
}

bool StrongTwoSingletonInTheirSuit(KeycardFrame& f)
{
    return SideFirstBidStrongTwo() && CountAces() >= 3 && AdjPts > 24 && SeatMadeFirst(f) && f.S2.Strain != 't' &&
           !SideStrongTwoAuction() && f.m != f.T && SingletonIn(OppFirstBidNow().Strain) && SixAgreedClose(f);
}

// The strong two on the weak-two track, partner's minor raised again: with
// short trumps and every ace but one (or three and the trump king), notrump.
bool ShortMinorTrumpsSixNotrump(KeycardFrame& f)
{
    const TCallRec fourth = SideFourthBidNow();
    // The agreed suit's cards are looked at: with no strain agreed the rule
    // has nothing to judge and does not fire.
    if (!(Agreed(f) && !HasTrumpFit(9) && f.T < 'h' && f.N < 7 && fourth.Strain != f.S2.Strain &&
          fourth.Strain == f.T && f.m != f.T && Trump(f, 3) == 0 && !HasVoid() && AskerMadeFirst(f) && HCP > 21 &&
          SideOpenedWeakTwo() && SideFirstBidStrongTwo() && !SideStrongTwoAuction()))
        return false;
    const i32 aces = CountAces();
    if (!(aces == 4 || (aces == 3 && Trump(f, 1) == kKing)) || SideThirdBidNow().Strain == f.T) return false;
    f.Call('6', 't');
    f.Close();
    return true;
}

bool StrongTwoEightCardSuit(KeycardFrame& f)
{
    const TCallRec fourth = SideFourthBidNow();
    if (!(SideFirstBidStrongTwo() && CountAces() >= 3 && AdjPts > 23 && SeatMadeFirst(f) && f.M != 0 &&
          f.m != f.T && Long(f, 8) != 0 && SingletonTop() == kAce && fourth.Strain != 't' && IsTwoNotrump(f.S2) &&
          LongScore(f) > 11))
        return false;
    f.Call('6', f.m);
    f.Close();
    return true;
}

// Partner opened, the seat's suit became trumps and partner splintered into
// a suit where the hand holds K-x: two aces and the trump king.
bool KingDoubletonInSplinterSuit(KeycardFrame& f)
{
    // The trump king is looked at: with no strain agreed the rule does not
    // fire.
    return Agreed(f) && CountAces() >= 2 && AdjPts > 15 && f.S2.Strain == f.T && f.F.Strain != f.T &&
           !SeatMadeFirst(f) && PartnerSplintered() && FirstDoubletonSuit() == SplinterBid.Strain &&
           DoubletonTop() == kKing && Trump(f, 1) == kKing && SixAgreedClose(f);
}

// Over their weak two in diamonds: a small singleton there and a very
// strong hand.
bool SmallSingletonOverTheirWeakDiamonds(KeycardFrame& f)
{
    const TCallRec opp = OppFirstBidNow();
    return CountAces() >= 2 && AdjPts > 26 && f.S2.Strain != f.T && IsBlankLetter(f.F.Strain) && SeatMadeFirst(f) &&
           IsMajorStrain(f.S2.Strain) && opp.Strain == 'd' && OppOpenedWeakTwo() && SingletonIn(opp.Strain) &&
           TopRankOfStrain(opp.Strain) < kQueen && SixAgreedClose(f);
}

bool SmallSingletonInTheirSuit(KeycardFrame& f)
{
    const TCallRec opp = OppFirstBidNow();
    return CountAces() >= 3 && AnswerStep() > 0 && AdjPts > 19 && f.S2.Strain == f.T && SeatMadeFirst(f) &&
           IsMajorStrain(f.S2.Strain) && HasCall(opp) && SingletonIn(opp.Strain) &&
           TopRankOfStrain(opp.Strain) < kQueen && SixAgreedClose(f);
}

// Strong two, 3D agreed, partner signed off at five: the long club suit
// with the queen third, bid at the cheapest level, ends the sequence.
bool StrongTwoClubsOverDiamondSignOff(KeycardFrame& f)
{
    const TCallRec& c = CurrentContract();
    if (!(CountAces() >= 3 && c.Level == '5' && c.Strain == f.T && AnswerStep() > 0 && AdjPts > 19 &&
          CallIs(f.S2, '3', 'd') && f.S2.Strain == f.T && SeatMadeFirst(f) && CallIsBlank(OppFirstBidNow()) &&
          SideFirstBidStrongTwo() && SeatAskedBlackwood() && f.m != f.T && f.m < f.T && f.N > 5 &&
          Long(f, 3) == kQueen && SingletonIn(f.T)))
        return false;
    f.Cheapest(f.m);
    f.Close();
    return true;
}

// Partner opened in a low suit; the cursor's suit is well held.
bool CursorSuitHeldThreeAces(KeycardFrame& f)
{
    return CountAces() >= 3 && AnswerStep() > 0 && AdjPts > 19 && f.S2.Strain != f.T && !SeatMadeFirst(f) &&
           f.S2.Strain < 'h' && CallIsBlank(OppFirstBidNow()) && RankAt(CurSuit, 1) >= kQueen && SixAgreedClose(f);
}

bool StrongTwoLongClubsOverFiveDiamonds(KeycardFrame& f)
{
    const TCallRec& c = CurrentContract();
    if (!(CountAces() >= 2 && c.Level == '5' && f.L.Strain == 'd' && c.Strain != f.T && AnswerStep() > 0 &&
          AdjPts > 19 && SeatMadeFirst(f) && f.S2.Strain != 'd' && f.S2.Strain != 't' && CallIsBlank(OppFirstBidNow()) &&
          SideFirstBidStrongTwo() && SeatAskedBlackwood() && f.m != f.T && f.m < f.T && f.N > 7 &&
          Long(f, 2) >= kQueen && HasSingleton() && !HasSingletonKQJ()))
        return false;
    f.Cheapest(f.m);
    f.Close();
    return true;
}

// After 2NT and a transfer into the agreed major: a good minor, the trump
// king third and few losers.
bool TransferredMajorGoodMinor(KeycardFrame& f)
{
    const TCallRec& c = CurrentContract();
    return CountAces() >= 2 && IsMajorStrain(f.T) && LosingTricksX2() < 11 && SideRound() == 4 && c.Level == '5' &&
           IsTwoNotrump(f.F) && TransferDoneF && f.L.Strain == 'd' && c.Strain != f.T && AnswerStep() > 0 &&
           AdjPts > 21 && SeatMadeFirst(f) && f.S2.Strain != 't' && CallIsBlank(OppFirstBidNow()) && SeatAskedBlackwood() &&
           f.m != f.T && f.m < f.T && f.N > 4 && Long(f, 2) >= kQueen && Trump(f, 2) == kKing && Trump(f, 3) != 0 &&
           SixAgreedClose(f);
}

bool StrongTwoSingletonAceOfTrumps(KeycardFrame& f)
{
    if (!(SideFirstBidStrongTwo() && CountAces() >= 3 && AdjPts > 24 && SeatMadeFirst(f) && f.S2.Strain == f.T &&
          SideFourthBidNow().Strain == f.T && !SideStrongTwoAuction() && f.m != f.T && SingletonIn(f.T) &&
          Trump(f, 1) == kAce))
        return false;
    f.Cheapest('t');
    f.Continue();
    return true;
}

bool TwoSingletonsQueenThirdInBoth(KeycardFrame& f)
{
    const TCallRec& c = CurrentContract();
    return CountAces() >= 2 && AdjPts > 25 && SeatMadeFirst(f) && c.Strain < f.T && f.S2.Strain == f.T &&
           c.Level == '5' && c.Strain > 'c' && HasTwoSingletons() && Trump(f, 3) == kQueen && f.M != 0 &&
           f.m != f.T && Long(f, 3) == kQueen && SixAgreedClose(f);
}

// A strong long suit of its own above the agreed strain: bid it.
bool OwnLongSuitAboveAgreed(KeycardFrame& f)
{
    if (!(f.m != f.T && f.T < CurrentContract().Strain && f.N > 6 && LongScore(f) > 11)) return false;
    f.Strain = f.m;  // at the level the last built call left
    f.Continue();
    return true;
}

bool StrongTwoTwoSingletonsAces(KeycardFrame& f)
{
    return SideFirstBidStrongTwo() && CountAces() >= 3 && AdjPts > 25 && SeatMadeFirst(f) && f.m != f.T && f.N < 7 &&
           TwoOrMoreSingletons() && !HasTrumpKing() && Trump(f, 1) == kAce && Long(f, 1) == kAce &&
           (SingletonTop() == kAce || SecondSingletonTop() == kAce) && SixAgreedContinue(f);
}

// Strong two with a long suit above the agreed one; partner showed one key
// card and did not ask.
bool StrongTwoOwnLongSuit(KeycardFrame& f)
{
    const WideChar doubleton = FirstDoubletonSuit();
    if (!(f.KC >= 3 && SideFirstBidStrongTwo() && CountAces() >= 2 && Agreed(f) && f.N > 7 && f.T < f.m &&
          LongScore(f) > 11 && f.S2.Level >= '2' && AnswerStep() == 1 && BlackwoodAsker != f.S2.By && HasSingleton() &&
          (AdjPts > 23 || (AdjPts > 21 && !HasSingletonKQJ())) && doubleton != '0' &&
          doubleton != SideFourthBidNow().Strain && DoubletonTop() >= kKing))
        return false;
    f.Call('6', f.m);
    f.Continue();
    return true;
}

// Partner signed off in five of a minor: two singletons and aces bid six.
bool TwoSingletonsOverMinorSignOff(KeycardFrame& f)
{
    const TCallRec& c = CurrentContract();
    const i32 aces = CountAces();
    return c.Strain == f.T && c.Level == '5' && PartnerHoldsContract() && f.T < 'h' && HasSingleton() &&
           TwoOrMoreSingletons() && AdjPts > 20 && !HasSingletonKQJ() &&
           (aces >= 3 || (aces == 2 && f.T != 'c')) && f.N > 6 && SixAgreedContinue(f);
}

// Strong two, notrump rebid, four kings: six, in notrump when balanced with
// a minor agreed.
bool StrongTwoFourKings(KeycardFrame& f)
{
    if (!(SideFirstBidStrongTwo() && CountAces() >= 2 && HCP > 21 && AdjPts > 23 && CountKings() == 4 &&
          SeatMadeFirst(f) && f.S2.Strain == 't' && f.m == f.T && Long(f, 5) != 0 && KingDoubletonSuit() != '0'))
        return false;
    f.Call('6', IsBalanced() && f.T < 'h' ? 't' : f.T);
    f.Close();
    return true;
}

// Partner signed off in five of the agreed strain: respect it.
bool PassPartnerSignOff(KeycardFrame& f)
{
    const TCallRec& c = CurrentContract();
    if (!(c.Strain == f.T && c.Level == '5' && PartnerHoldsContract())) return false;
    f.Pass();
    return true;
}

bool BalancedStrongTwoSixNotrump(KeycardFrame& f)
{
    const TCallRec fourth = SideFourthBidNow();
    // The agreed suit's cards are looked at: with no strain agreed the rule
    // has nothing to judge and does not fire.
    if (!(Agreed(f) && !HasTrumpFit(9) && f.T < 'h' && f.N < 7 && fourth.Strain != f.S2.Strain &&
          fourth.Strain == f.T && f.m != f.T && Trump(f, 3) == 0 && !HasVoid() && !HasSingleton() &&
          AskerMadeFirst(f) && HCP > 24 && SideOpenedWeakTwo() && SideFirstBidStrongTwo() &&
          !SideStrongTwoAuction() && CountAces() >= 3 && SideThirdBidNow().Strain != f.T))
        return false;
    f.Call('6', 't');
    f.Continue();
    return true;
}

bool LongTrumpsSmallSingleton(KeycardFrame& f)
{
    return AdjPts > 22 && CountAces() >= 3 && HasSingleton() && f.N > 4 && f.S2.Level >= '3' && f.S2.Strain == f.T &&
           f.m == f.T && !HasSingletonKQJ() && SixAgreedContinue(f);
}

bool TrumpAceSmallSingletonNotrump(KeycardFrame& f)
{
    if (!(HCP > 18 && CountAces() >= 3 && SideFourthBidNow().Strain == f.S2.Strain && HasSingleton() &&
          f.S2.Strain == f.T && Trump(f, 1) == kAce && !HasSingletonKQJ()))
        return false;
    f.Cheapest('t');
    f.Continue();
    return true;
}

bool OwnLongTrumpsWithKing(KeycardFrame& f)
{
    return AdjPts > 19 && CountAces() >= 2 && f.F.Strain != f.T && HasSingleton() && f.N > 5 && SeatMadeSecond(f) &&
           f.S2.Strain == f.T && f.m == f.T && HasTrumpKing() && SixAgreedContinue(f);
}

// Partner's four-level jump over the opponents' weak jump overcall.
bool LongTrumpsOverWeakJumpOvercall(KeycardFrame& f)
{
    const TCallRec opp = OppFirstBidNow();
    const i32 aces = CountAces();
    return AdjPts > 19 && f.F.Strain == f.T && f.N > 6 && PartnerMadeSecond(f) && f.S2.Strain != f.T &&
           f.S2.Level == '4' && f.m == f.T && Long(f, 3) == kQueen && WeakJumpOvercaller != ' ' &&
           OppOvercaller() != ' ' && opp.Level == '3' &&
           (aces >= 3 || (aces == 2 && KingDoubletonSuit() == opp.Strain)) && SixAgreedContinue(f);
}

bool LongTrumpsVoidInTheirOvercall(KeycardFrame& f)
{
    const TCallRec opp = OppFirstBidNow();
    return AdjPts > 20 && f.F.Strain == f.T && f.N > 5 && PartnerMadeSecond(f) && f.S2.Strain != f.T &&
           f.S2.Level == '1' && f.m == f.T && Long(f, 3) == kQueen && WeakJumpOvercaller == ' ' &&
           OppOvercaller() != ' ' && opp.Level == '2' && CountAces() == 2 && VoidIn(opp.Strain) &&
           SixAgreedContinue(f);
}

// Partner's notrump opening, the seat transferred into its long suit.
bool TransferredLongSuitTwoAces(KeycardFrame& f)
{
    return AboveByRange(AdjPts, 19, 16, 15) && SeatAskedBlackwood() && IsOneNotrump(f.F) && f.N > 4 &&
           SeatMadeSecond(f) && TransferDoneF && f.m == f.T && Long(f, 2) == kKing && CallIsBlank(OppFirstBidNow()) &&
           CountAces() >= 2 && SixAgreedContinue(f);
}

// The sign-off: five of the agreed strain, the convention used up. With no
// strain agreed there is none to sign off in: the hand's own long suit
// when it has one (raised to the cheapest legal level), else a pass.
bool SignOffAtFive(KeycardFrame& f)
{
    if (Agreed(f)) {
        f.Call('5', f.T);
    } else if (f.m != 't') {
        f.Call('5', f.m);
    } else {
        f.Pass();
        return true;
    }
    f.ContinueUsed();
    return true;
}

} // namespace

bool KeycardOneMissingLaterRules(KeycardFrame& f)
{
    using Rule = RuleOf<KeycardFrame>;
    static constexpr Rule kRules[] = {
        SmallSingletonInUncuedMinor,
        StrongTwoLongTrumpsSmallSingleton,
        StrongTwoSingletonInTheirSuit,
        ShortMinorTrumpsSixNotrump,
        StrongTwoEightCardSuit,
        KingDoubletonInSplinterSuit,
        SmallSingletonOverTheirWeakDiamonds,
        SmallSingletonInTheirSuit,
        StrongTwoClubsOverDiamondSignOff,
        CursorSuitHeldThreeAces,
        StrongTwoLongClubsOverFiveDiamonds,
        TransferredMajorGoodMinor,
        StrongTwoSingletonAceOfTrumps,
        TwoSingletonsQueenThirdInBoth,
        OwnLongSuitAboveAgreed,
        StrongTwoTwoSingletonsAces,
        StrongTwoOwnLongSuit,
        TwoSingletonsOverMinorSignOff,
        StrongTwoFourKings,
        PassPartnerSignOff,
        BalancedStrongTwoSixNotrump,
        LongTrumpsSmallSingleton,
        TrumpAceSmallSingletonNotrump,
        OwnLongTrumpsWithKing,
        LongTrumpsOverWeakJumpOvercall,
        LongTrumpsVoidInTheirOvercall,
        TransferredLongSuitTwoAces,
        SignOffAtFive,
    };
    for (Rule rule : kRules)
        if (rule(f)) return true;
    return false;  // not reached: the sign-off always decides
}

} // namespace kestrix::keycard::one_missing
