// The key-card asker's call when partner's answer in clubs or diamonds and
// the hand's own key cards leave one key card missing: the king ask, the
// trump-queen ask, a small slam in the agreed strain, notrump or the long
// suit, a pass, or the sign-off at the five level. This file holds the
// earlier rules (big hands, the queen ask, slam on aces and shortness) and
// the entry; keycard_one_missing_later_rules.cpp holds the rest.
#include "bidding/common/bidding_markers.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/slam_answers.h"
#include "bidding/slam/answer_steps.h"
#include "bidding/slam/keycard_decider_frame.h"
#include "bidding/slam/keycard_one_missing_reads.h"
#include "bidding/slam/slam_dispatch.h"
#include "bidding/slam/slam_hand_tests.h"
#include "bidding/slam/trump_fit.h"
#include "core/bid_evaluators.h"
#include "core/evaluation.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix::keycard {

namespace {

using namespace one_missing;

// A very strong hand with a useful singleton and one long suit asks for
// kings, except on the weak-two track with just three aces and a 5C answer.
bool BigHandAsksKings(KeycardFrame& f)
{
    if (!(f.KC >= 3 && f.N < 6 && AdjPts > 27 && HasUsefulSingleton() && TopOfEqualLongSuits() == '0')) return false;
    const bool weakTwoTrackThreeAces = CountAces() >= 3 && f.L.Strain == 'c' && AdjPts <= 28 && SideOpenedWeakTwo() &&
                                       SideFirstBidStrongTwo() && SideStrongTwoAuction();
    if (weakTwoTrackThreeAces) return false;
    f.Call('5', 't');
    f.Continue();
    return true;
}

// Partner opened in notrump and the side used Stayman: a strong balanced
// hand without both top trump honours settles in six notrump.
bool NotrumpOpeningAfterStayman(KeycardFrame& f)
{
    if (!(f.F.Strain == 't' && SideUsedStayman() && !(HasTrumpQueen() && HasTrumpKing()))) return false;
    if (!(PartnerMadeFirst(f) && !AskerMadeFirst(f) && Trump(f, 5) == 0 && !HasVoid() && AboveByRange(HCP, 21, 18, 17)))
        return false;
    f.Call('6', 't');
    f.Continue();
    return true;
}

// With the trump queen and their suit stopped the hand bids six: in its own
// strong long minor when it opened and asked, else in the agreed strain.
bool QueenAndStopperBidSix(KeycardFrame& f)
{
    if (!(HasTrumpQueen() && HCP > 17 && (OppLastSuit() == ' ' || StopsOppSuit(true)) && !SideSuitWithoutAceKing3() &&
          (HCP > 21 || IsNot4441())))
        return false;
    const bool ownLongSuit = SeatMadeFirst(f) && f.T < 'h' && f.m > 'g' && f.N > 6 && LongScore(f) > 10 &&
                             SeatAskedBlackwood();
    f.Call('6', ownLongSuit ? f.m : f.T);
    f.Close();
    return true;
}

// Clubs agreed, partner's five-level suit above them in a late round: with
// fewer than three aces the hand cue-bids the next suit the side has not
// shown, unless its own long clubs and a short honour argue for slam.
bool CueNextUnshownSuit(KeycardFrame& f)
{
    const TCallRec& c = CurrentContract();
    if (!(f.T == 'c' && c.Level == '5' && CountAces() < 3 && c.Strain != f.T && c.Strain != 't' &&
          PartnerHoldsContract() && f.T < c.Strain && UseLateStep0Rules()))
        return false;
    const WideChar cue = NextUnshownSuitUp();
    if (cue == '0') return false;
    const bool longSuitNoBetter = (f.m == f.T || LongScore(f) < 12) &&
                                  (f.m != f.T || !HasSingletonKQJ() || !HasWeakDoubletonSideSuit());
    if (!(f.N < 7 || longSuitNoBetter)) return false;
    f.Strain = cue;  // at the level the last built call left
    KeycardFrame::Consult();
    f.Continue();
    return true;
}

// Three kings, the trump jack and a king doubleton but no trump queen: ask
// for it. The answer is recorded against the agreed strain.
bool AskForTrumpQueen(KeycardFrame& f)
{
    if (!(!AskerMadeFirst(f) && !HasTrumpQueen() && HasTrumpJack() && CountKings() == 3 && KingDoubletonSuit() != '0'))
        return false;
    AskQueenOrBidSix(f.Done, f.Strain, f.T);
    KeycardAnswer = {f.T, AnswerStepAboveLastCall(f.Strain), BidSeat};
    return true;
}

// No trump queen, but a long fit makes it unlikely to matter: six.
bool LongFitBidSix(KeycardFrame& f)
{
    if (!(!HasTrumpQueen() && HCP > 16)) return false;
    const bool jack = HasTrumpJack();
    const bool jackWithLength = jack && (IsMajorStrain(f.T) || f.m == f.T || Trump(f, 3) != 0) &&
                                (f.T < 'h' || f.m != f.T || Trump(f, 6) != 0);
    const bool fit = (jack && HasTrumpFit(9)) || jackWithLength || (jack && HasVoid()) || HasTrumpFit(10) ||
                     (AskerMadeFirst(f) && HasTrumpFit(9) && (f.F.Strain == f.T || f.S2.Strain != f.T));
    return fit && SixAgreedClose(f);
}

// All four aces: without the kings for a grand, six; with them, ask.
bool FourAcesShortOfKings(KeycardFrame& f)
{
    return CountAces() == 4 && !EnoughKingsForAgreedSuit() && SixAgreedClose(f);
}

bool FourAcesAskKings(KeycardFrame& f)
{
    if (CountAces() != 4) return false;
    f.Call('5', 't');
    f.Continue();
    return true;
}

// Partner opened in the agreed suit, the seat changed suit, the opponents
// preempted: a low singleton in their suit is enough for six.
bool LowSingletonInTheirPreempt(KeycardFrame& f)
{
    if (!(Agreed(f) && PartnerMadeFirst(f) && f.F.Strain == f.T && f.S2.Strain != f.T && TotalPts > 18 &&
          OppFirstBidNow().Level >= '3' && SideHasNoOvercaller() && HasSingleton() && HasLowSingletonInOppSuit(true)))
        return false;
    return SixAgreedClose(f);
}

// The seat opened the agreed major, partner answered Jacoby 2NT after a
// jump shift, no interference.
bool OpenerOverJacobyJumpShift(const KeycardFrame& f)
{
    return IsConvOn("Jacoby2NT") && Agreed(f) && SeatMadeFirst(f) && f.F.Strain == f.T && IsTwoNotrump(f.S2) &&
           AdjPts > 18 && CallIsBlank(OppFirstBidNow()) && SideHasNoOvercaller() && PartnerJumpShifted() &&
           !HasSingletonKQJ();
}

// A singleton ace, the trump king and a weak unshown suit: bid the agreed
// strain again and let partner look at the weak suit.
bool SingletonAceWeakSuit()
{
    return HasSingleton() && SingletonTop() == kAce && HasTrumpKing() && WeakUnshownSuit4();
}

bool JacobyOpenerWithSingletonAce(KeycardFrame& f)
{
    return OpenerOverJacobyJumpShift(f) && SingletonAceWeakSuit() && AgreedAsBuiltContinue(f);
}

bool JacobyOpenerBidsSix(KeycardFrame& f) { return OpenerOverJacobyJumpShift(f) && SixAgreedClose(f); }

// Neither the asker nor the seat opened: the same singleton-ace hand
// bids the agreed strain again.
bool ResponderWithSingletonAce(KeycardFrame& f)
{
    if (!(Agreed(f) && !AskerMadeFirst(f) && !SeatMadeFirst(f) && f.F.Strain != f.T && !HasSingletonKQJ() &&
          SingletonAceWeakSuit()))
        return false;
    return AgreedAsBuiltContinue(f);
}

// Three aces and a void; or partner asked from the other side with a void or
// a small singleton: six.
bool ShortnessBidSix(KeycardFrame& f)
{
    if (!Agreed(f)) return false;
    const bool threeAcesAndVoid = CountAces() == 3 && HasVoid();
    const bool askerElsewhere = !AskerMadeFirst(f) && (HasVoid() || (HasSingleton() && !HasSingletonKQJ()));
    return (threeAcesAndVoid || askerElsewhere) && SixAgreedClose(f);
}

bool ThreeAcesStrongResponder(KeycardFrame& f)
{
    return CountAces() >= 3 && HCP > 21 && PartnerMadeFirst(f) && SixAgreedClose(f);
}

// Partner opened the agreed major, the seat jump-shifted into Jacoby 2NT:
// two aces, the trump king without the ace, and no wasted ace in partner's
// rebid suit.
bool JacobyResponderBidsSix(KeycardFrame& f)
{
    if (!(IsConvOn("Jacoby2NT") && IsMajorStrain(f.T) && PartnerMadeFirst(f) && f.F.Strain == f.T &&
          IsTwoNotrump(f.S2) && AdjPts > 13 && CallIsBlank(OppFirstBidNow()) && SideHasNoOvercaller() && HasJumpShifted() &&
          CountAces() == 2 && HasTrumpKing() && Trump(f, 1) != kAce))
        return false;
    // Partner's rebid must name a suit for the ace there to be looked at;
    // a notrump or missing rebid gives nothing to judge by.
    const WideChar rebid = SideThirdBidNow().Strain;
    if (!IsSuitStrain(rebid) || TopRankOfStrain(rebid) == kAce) return false;
    return SixAgreedClose(f);
}

bool TrumpKingAndShortKingQueens(KeycardFrame& f)
{
    return HasTrumpKing() && TwoKingQueenShortSuits() && SixAgreedClose(f);
}

// The seat opened a strong two, rebid notrump, and its long suit is the
// agreed one: three aces, a singleton ace.
bool StrongTwoLongTrumpsSingletonAce(KeycardFrame& f)
{
    return SideFirstBidStrongTwo() && CountAces() >= 3 && HCP > 20 && SeatMadeFirst(f) && f.S2.Strain == 't' &&
           f.m == f.T && Long(f, 6) != 0 && HasSingleton() && SingletonTop() == kAce && SixAgreedClose(f);
}

bool SingletonInTheirJumpSuit(KeycardFrame& f)
{
    return SeatMadeFirst(f) && IsBlankLetter(f.F.Strain) && f.S2.Strain == f.T && OppJumpBid() &&
           SingletonIn(OppFirstBidNow().Strain) && NoOppOvercaller() && SixAgreedClose(f);
}

bool VoidAfterTwoOverOneJump(KeycardFrame& f)
{
    return SeatMadeFirst(f) && AdjPts > 18 && f.TOO && HasVoid() && (SideJumpBid() || PartnerJumpShifted()) &&
           SixAgreedClose(f);
}

bool ShortnessOverPartnerSplinter(KeycardFrame& f)
{
    return SeatMadeFirst(f) && AdjPts > 18 && PartnerSplintered() &&
           (HasVoid() || (HasSingleton() && (AdjPts > 20 || !HasSingletonKQJ()))) && SixAgreedClose(f);
}

// The seat opened a strong two (or a strong two in a suit above clubs) with
// three aces and a singleton.
bool StrongOpenerThreeAcesSingleton(KeycardFrame& f)
{
    const bool strongTwo = (SideFirstBidStrongTwo() && f.S2.Strain == 't') ||
                           (f.S2.Strain != 't' && f.F.Strain > 'c' && f.F.Level == '2' && IsConvOn("TwoStrongBidF"));
    return strongTwo && CountAces() >= 3 && AdjPts > 23 && SeatMadeFirst(f) && HasSingleton() &&
           (SingletonTop() != kAce || CountAces() == 4) && (AdjPts > 26 || !HasSingletonKQJ()) && SixAgreedClose(f);
}

// Two aces and the trump king after a 5D answer: a singleton in their suit
// and a king doubleton elsewhere.
bool SingletonTheirsKingDoubleton(KeycardFrame& f)
{
    const WideChar doubleton = FirstDoubletonSuit();
    return CountAces() == 2 && Trump(f, 2) == kKing && f.L.Strain == 'd' && SingletonIn(OppFirstBidNow().Strain) &&
           doubleton != '0' && doubleton != OppLastSuit() && DoubletonTop() == kKing && SixAgreedClose(f);
}

// A long strong suit of its own that partner's answer named, at the five
// level: six of it.
bool SixInAnsweredLongSuit(KeycardFrame& f)
{
    if (!(f.N > 7 && f.m != f.T && LongScore(f) > 10 && f.L.Strain == f.m && Long(f, 3) == kQueen &&
          ContractAt('5')))
        return false;
    f.Call('6', f.m);
    f.Continue();
    return true;
}

// The seat opened a weak two outside the agreed suit, partner asked with
// 2NT: a good side suit of five, three aces, partner showed one key card.
bool WeakTwoOpenerOwnSuit(KeycardFrame& f)
{
    // The agreed suit's cards are looked at: with no strain agreed there
    // is nothing to judge the trumps by, and the rule does not fire.
    if (!(Agreed(f) && SideOpenedWeakTwo() && f.KC >= 3 && TotalPts > 25 && f.M != 0 && f.m != f.T &&
          Trump(f, 1) <= kNine && Trump(f, 4) == 0 && f.N > 4 && Long(f, 5) == kTen && CountAces() == 3 &&
          f.L.Strain == 'd' && IsTwoNotrump(f.S2)))
        return false;
    f.Call('6', f.m);
    f.Continue();
    return true;
}

bool LongTrumpsThreeAcesSingleton(KeycardFrame& f)
{
    return f.KC >= 3 && f.S2.Level >= '3' && f.S2.Strain == f.T && f.F.Strain == f.T && AdjPts > 21 && f.M != 0 &&
           f.m == f.T && f.N > 5 && CountAces() == 3 && f.L.Strain == 'd' && HasSingleton() && SixAgreedContinue(f);
}

// Two-over-one with two five-card suits and a singleton, no forcing
// notrump, partner showed none or three: bid the agreed strain again and
// leave the convention behind.
bool TwoSuiterBidsAgreedAgain(KeycardFrame& f)
{
    if (!(AdjPts < 28 && f.N == 0 && f.TOO && !ForcingNotrumpOn() && f.L.Strain == 'c' && !HasVoid() &&
          HasSingleton()))
        return false;
    const WideChar other = OtherFiveCardSuit();
    if (other == 'b' || TopRankOfStrain(other) >= kKing) return false;
    if (!AgreedAsBuiltContinue(f)) return false;
    SlamConvUsedF = true;
    return true;
}

// No single long suit, the trump queen and a singleton.
bool SingletonAceEvenSuits(KeycardFrame& f)
{
    return AdjPts > 22 && CountAces() >= 3 && HasTrumpQueen() && HasSingleton() && f.N == 0 &&
           SingletonTop() == kAce && (HCP > 21 || IsNot4441()) && SixAgreedContinue(f);
}

bool KingsAndQueensEvenSuits(KeycardFrame& f)
{
    return AdjPts > 25 && CountAces() >= 2 && HasTrumpQueen() && HasSingleton() && f.N == 0 && CountKings() >= 3 &&
           CountQueens() >= 3 && SixAgreedContinue(f);
}

// They opened a weak two above clubs: a small singleton there and three
// aces.
bool SmallSingletonTheirWeakTwo(KeycardFrame& f)
{
    const WideChar theirs = OppFirstBidNow().Strain;
    return AdjPts > 21 && CountAces() == 3 && SingletonIn(theirs) && SingletonTop() != kAce && OppOpenedWeakTwo() &&
           theirs > 'c' && SixAgreedContinue(f);
}

} // namespace

bool KeycardOneMissingRules(KeycardFrame& f)
{
    using Rule = RuleOf<KeycardFrame>;
    static constexpr Rule kRules[] = {
        BigHandAsksKings,
        NotrumpOpeningAfterStayman,
        QueenAndStopperBidSix,
        CueNextUnshownSuit,
        AskForTrumpQueen,
        LongFitBidSix,
        FourAcesShortOfKings,
        FourAcesAskKings,
        LowSingletonInTheirPreempt,
        JacobyOpenerWithSingletonAce,
        JacobyOpenerBidsSix,
        ResponderWithSingletonAce,
        ShortnessBidSix,
        ThreeAcesStrongResponder,
        JacobyResponderBidsSix,
        TrumpKingAndShortKingQueens,
        StrongTwoLongTrumpsSingletonAce,
        SingletonInTheirJumpSuit,
        VoidAfterTwoOverOneJump,
        ShortnessOverPartnerSplinter,
        StrongOpenerThreeAcesSingleton,
        SingletonTheirsKingDoubleton,
        SixInAnsweredLongSuit,
        WeakTwoOpenerOwnSuit,
        LongTrumpsThreeAcesSingleton,
        TwoSuiterBidsAgreedAgain,
        SingletonAceEvenSuits,
        KingsAndQueensEvenSuits,
        SmallSingletonTheirWeakTwo,
    };
    for (Rule rule : kRules)
        if (rule(f)) return true;
    return one_missing::KeycardOneMissingLaterRules(f);
}

} // namespace kestrix::keycard
