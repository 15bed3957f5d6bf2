// The key-card asker's slam with shortness after partner's five-level
// answer in hearts or spades: three key cards (or two with the trump queen
// known) and a void or a useful singleton. The level comes first (seven with
// the void and the kings and queens, or where the auction's fit and shape
// allow it), then the strain: a very long suit of the hand's own, notrump
// over partner's two-over-one, a grand in notrump or the trump suit over a
// splinter with a second suit, else the agreed strain.
#include "bidding/common/opening_hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/slam/keycard_decider_frame.h"
#include "bidding/slam/keycard_major_answer_reads.h"
#include "bidding/slam/slam_hand_tests.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix::keycard::major_answer {

namespace {

bool FiresForShortness(const KeycardFrame& f)
{
    const bool keyCards =
        f.KC == 3 || (f.KC == 2 && (!HasSingleton() || !HasWeakDoubletonInUnbidSuit()) && QueenOrSpadeAnswer(f));
    const bool shortness = HasVoid() || HasUsefulSingleton() ||
                           (f.KC == 3 && HasSingleton() && f.TOO && MadeByBidder(f.F) && AdjPts > 20);
    const bool weakTrumps = f.KC == 2 && f.T == f.L.Strain && Trump(f, 2) == 0 && Trump(f, 1) <= kJack;
    return keyCards && shortness && OppLastSuit() == ' ' && !weakTrumps;
}

// Partner opened, this hand raised partner's one-level response and jumped
// to four of it: the king ask before any grand.
bool KingAskAfterJumpToGame(const MajorAnswer& a)
{
    const KeycardFrame& f = a.f;
    return MadeByPartner(f.F) && f.F.Level == '1' && f.F.Strain != f.T && f.S2.Strain == f.T && f.S2.Level == '1' &&
           AdjPts > 18 && HasTrumpKing() && f.KC == 3 && HasUsefulSingleton() && a.S3.Level == '4' &&
           a.S3.Strain == f.T;
}

WideChar GrandOrSmall(const KeycardFrame& f)
{
    const bool partnerMadeS2 = MadeByPartner(f.S2);
    const i32 A = CountAces();
    if (f.TOO && partnerMadeS2 && AdjPts >= 24 && A == 3 && SpadeAnswer(f) && TwoOrMoreSingletons()) return '7';
    const bool longMinorTrumps = A >= 2 && IsMinorStrain(f.T) && f.N > 6 && HasTrumpKing() && HasUsefulSingleton();
    if (partnerMadeS2 && longMinorTrumps && MadeByBidder(f.F)) return '7';
    if (!partnerMadeS2 && TransferDoneF && longMinorTrumps && !MadeByBidder(f.F)) return '7';
    return '6';
}

// Notrump over partner's two-over-one: three aces, a singleton trump below
// the ace and a king second in a doubleton.
bool NotrumpOverTwoOverOne(const KeycardFrame& f)
{
    return f.TOO && MadeByPartner(f.S2) && HCP > 18 && CountAces() == 3 && f.T < 'e' && !HasVoid() &&
           SingletonIn(f.T) && Trump(f, 1) != kAce && CardOfStrain(FirstDoubletonSuit(), 2) == kKing;
}

// A second long suit of the hand's own, headed by the queen third.
bool SecondSuitWithQueenThird(const KeycardFrame& f)
{
    const WideChar two = TwoSuiterLongSuit();
    if (two != '0' && two != f.T && CardOfStrain(two, 3) == kQueen) return true;
    const WideChar equal = TopOfEqualLongSuits();
    return equal != '0' && equal != f.T && CardOfStrain(equal, 3) == kQueen;
}

// The minor fit found by this hand's own bid, or over its splinter in
// partner's two-over-one auction, with K-x trumps and shortness.
bool MinorFitWithTrumpKing(const KeycardFrame& f)
{
    const bool ownBid = !f.TOO && MadeByBidder(f.S2) && f.F.Strain == f.T;
    const bool overSplinter =
        f.TOO && MadeByPartner(f.S2) && f.S2.Strain == f.T && f.F.Strain != f.T && BidderSplintered();
    return (ownBid || overSplinter) && HCP > 15 && CountAces() >= 2 && SpadeAnswer(f) && f.T < 'e' &&
           !HasVoid() && HasSingleton() && Trump(f, 1) == kKing && Trump(f, 2) != 0 && HasDoubleton();
}

} // namespace

// Without an agreed strain the rule does not fire: its last step bids that
// strain, and its steps read the trump cards.
bool ShortnessSlam(MajorAnswer& a)
{
    KeycardFrame& f = a.f;
    if (!(Agreed(f) && FiresForShortness(f))) return false;
    WideChar level = '7';
    if (!(HasVoid() && CountKings() == 3 && CountQueens() == 3)) {
        if (KingAskAfterJumpToGame(a)) return BidAndContinue(f, '5', 't');
        level = GrandOrSmall(f);
    }
    if (f.N > 7 && LongSuitQuality() + f.N > 11) return BidAndContinue(f, level, f.m);
    if (NotrumpOverTwoOverOne(f)) return BidAndContinue(f, level, 't');
    if (MinorFitWithTrumpKing(f)) {
        const i32 doubletonTop = CardOfStrain(FirstDoubletonSuit(), 1);
        if (doubletonTop != kKing && doubletonTop != kAce && SecondSuitWithQueenThird(f))
            return BidAndContinue(f, '7', ForcingNotrumpOn() ? 't' : f.T);
    }
    return BidAndClose(f, level, f.T);
}

} // namespace kestrix::keycard::major_answer
