// The answer to partner's Acol strong two (a two-bid of eight and a half to
// nine and a half playing tricks in its long suit) when the opponents stay
// out: the negative (2NT, or the next suit up with Herbert negatives), a
// raise, a game raise on a weak hand with kings, a new suit, or notrump.
#include "bidding/common/opening_hand_tests.h"
#include "bidding/common/response_choices.h"
#include "bidding/competitive/entries.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

struct TAcolAnswer {
    i32 Support = 0;          // length in partner's suit
    WideChar Partners = 'b';  // partner's strain
    i32 Long = 0, LongLen = 0;
    TCallRec First;
};

bool IsFourFourThreeTwo() { return !IsNot4432(); }
bool SingletonIn(i32 suit) { return HandSuitLen(suit) == 1; }

bool Negative()
{
    i32 quickTricks = 0;
    GetBidderQuickTricks(quickTricks);
    return HCP < 8 && quickTricks < 2 && !HasVoid();
}

// The positive answer's strain; 'b' when no rule names one.
WideChar PositiveStrain(const TAcolAnswer& a)
{
    const bool fit = a.Support >= 4 || (a.Support == 3 && IsMajorStrain(a.Partners));
    if (fit && CountAces() >= 1) {
        SetSideAgreedSuit(a.Partners);
        return a.Partners;
    }
    const i32 kings = CountKings();
    if (fit && CountAces() == 0 && (kings >= 2 || (kings == 1 && HasSingleton() && !HasSingletonKQJ()))) {
        Auction.NewLevel = '4';
        MarkSideJumpBid();
        SetSideAgreedSuit(a.Partners);
        return a.Partners;
    }
    const WideChar longLetter = SuitToLetter(a.Long);
    if (Shape5332() && IsSuit(a.Long) && HandRank(a.Long, 2) >= kTen && longLetter > a.Partners && HCP >= 10 &&
        HCP <= 12)
        return longLetter;
    if (IsBalanced() && HCP >= 10 && HCP <= 12) {
        Auction.NewLevel = '3';
        if (Auction.Contract.Level == '2') MarkJumpShift('t');
        return 't';
    }
    if (IsSuit(a.Long)) return longLetter;
    const WideChar equal = TopOfEqualLongSuits();
    if (equal != '0') return equal;
    if (IsFourFourThreeTwo()) {
        if (HandSuitLen(kClubs) == 4) return 'c';
        if (HandSuitLen(kDiamonds) == 4) return 'd';
        if (HandSuitLen(kHearts) == 4) return 'h';
    }
    if (Shape4441()) {
        if (SingletonIn(kSpades) || SingletonIn(kHearts)) return 'd';
        if (SingletonIn(kClubs)) return 'h';
        if (SingletonIn(kDiamonds)) return 'c';
    }
    return 'b';
}

bool SolidLongSuit(const TAcolAnswer& a)
{
    if (!IsSuit(a.Long)) return false;
    return (a.LongLen == 6 && HandRank(a.Long, 4) == kJack) || (a.LongLen >= 7 && HandRank(a.Long, 3) == kQueen);
}

// The level of a new suit: the jump with a solid suit, or the jump that
// tells a positive answer in the Herbert suit from the negative.
void NewSuitLevel(const TAcolAnswer& a, WideChar strain)
{
    const bool herbert = IsConvOn("HerbF");
    if (SolidLongSuit(a) && !herbert) {
        Auction.NewLevel = '4';
        MarkJumpShift(strain);
    } else if (herbert && strain == HerbertNegativeSuit()) {
        Auction.NewLevel = IsSuitStrain(strain) && strain > a.First.Strain ? '3' : '4';
        MarkJumpShift(strain);
    }
}

} // namespace

// Named apart from the weak-two system's answer to the strong 2C: this one
// answers the Acol strong two in a suit.
void AnswerAcolStrongTwo(WideChar& strain, bool& made)
{
    TAcolAnswer a;
    LenInSideLastCallSuit(a.Support);
    TCallRec last;
    SideLastCall(last);
    a.Partners = last.Strain;
    SideFirstBid(a.First);
    a.Long = LongestSuit();
    a.LongLen = LongestSuitLen();

    if (Negative()) {
        // The negative is the cheapest call in its strain.
        Auction.NewLevel = '1';
        const bool herbert = IsConvOn("HerbF");
        strain = herbert ? HerbertNegativeSuit() : 't';
        HerbertNegativeAlert = herbert && Prefs.AHerbF;
        made = true;
        SpecialCallF = true;
        return;
    }
    // A positive answer goes in at the cheapest level unless its rule or the
    // new-suit level says otherwise.
    Auction.NewLevel = '1';
    const WideChar chosen = PositiveStrain(a);
    if (chosen == 'b') return;
    strain = chosen;
    made = true;
    if (strain != a.Partners) NewSuitLevel(a, strain);
    SetSideFlag(true);
    HerbertNegativeAlert = false;
}

} // namespace kestrix
