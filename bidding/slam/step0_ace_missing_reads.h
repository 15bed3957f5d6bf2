// Reads and outcomes shared by the two files of the asker's rules that run
// after the answer to the ace ask when the partnership is missing an ace.
#pragma once

#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/slam/step0_frame.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"

namespace kestrix::step0::ace_missing {

// ---- The hand ----
// Card k of the strictly longest suit (0: no such card, and no card at
// all when there is no such suit).
inline i32 Long(const Step0Frame& f, i32 k) { return RankAt(f.M, k); }
inline i32 LongScore(const Step0Frame& f) { return LongSuitScore(f.N); }
// The top card of the first singleton (spades, hearts, clubs, diamonds) and
// of the first doubleton; 0 when there is none.
inline i32 SingletonTop() { return TopRankOfStrain(FirstSingletonStrain()); }
inline i32 DoubletonTop() { return TopRankOfStrain(FirstDoubletonSuit()); }
inline bool SingletonAce() { return HasSingleton() && SingletonTop() == kAce; }
inline bool SingletonNotAce() { return HasSingleton() && SingletonTop() != kAce; }
// Short: a void, or a first singleton that is not the ace.
inline bool Short() { return HasVoid() || SingletonNotAce(); }
// The first singleton lies in the suit of the opponents' first bid.
inline bool SingletonInTheirSuit(const Step0Frame& f)
{
    return IsSuitStrain(f.O.Strain) && FirstSingletonStrain() == f.O.Strain;
}
// The side's first-bid suit: its length and card k.
inline i32 FirstSuitLen() { return LengthOf(SideFirstBidSuit()); }
inline i32 FirstSuitCard(i32 k) { return RankAt(SideFirstBidSuit(), k); }

// ---- The auction ----
inline bool FirstIsTwoClubs(const Step0Frame& f) { return CallIs(f.F, '2', 'c'); }
// A strong-two opening on its own track: a 2C opening with weak twos on and
// no 2D waiting answer, or a strong two not answered in notrump with the
// trump ace in hand.
inline bool StrongTwoShape(const Step0Frame& f)
{
    return (IsConvOn("TwoWeakBidF") && FirstIsTwoClubs(f) && f.S2.Strain != 'd') ||
           (f.S2.Strain != 't' && SideOpenedStrongTwo() && Trump(f, 1) == kAce);
}
// Two long suits of equal length with six trumps, or the strong-two shape.
inline bool EqualSuitsOrStrongTwo(const Step0Frame& f)
{
    return (TopOfEqualLongSuits() != '0' && Trump(f, 6) != 0) || StrongTwoShape(f);
}

// ---- Outcomes ----
// Six of the agreed strain (the frame's action); it ends the sequence.
inline bool SixAgreed(Step0Frame& f)
{
    BidSixInAgreed(f);
    return true;
}
// Six of the long suit; the next turn answers the ask.
inline bool SixLongAsks(Step0Frame& f)
{
    Auction.NewLevel = '6';
    f.Strain = f.m;
    f.Done = true;
    SetSideLevel1();
    return true;
}
// The long suit at the level the last built call left (the call maker
// raises it to the cheapest legal level); the sequence is over.
inline bool LongSuitEnds(Step0Frame& f)
{
    f.Strain = f.m;
    f.Done = true;
    SlamConvUsedF = true;
    ClearSideLevel();
    return true;
}
// The agreed strain at the level the last built call left; the next turn
// answers.
inline bool AgreedAsBuiltAsks(Step0Frame& f)
{
    f.Strain = f.T;
    f.Done = true;
    SetSideLevel1();
    return true;
}
// The side's first-bid strain becomes the agreed one, and six of it.
inline bool SixInFirstSuit(Step0Frame& f)
{
    f.T = f.F.Strain;
    f.TNum = LetterToSuit(f.T);
    SetSideAgreedSuit(f.T);
    return SixAgreed(f);
}
inline bool PassEnds(Step0Frame& f)
{
    f.PassAndClose();
    return true;
}

// The rules keyed to the side's own auction (first-suit slams, Gerber after
// 2C, Jacoby 2NT, jump shifts, shortness opposite their suit); false when
// none fires.
bool Step0AceMissingAuctionRules(Step0Frame& f);

} // namespace kestrix::step0::ace_missing
