// Hand shape tests and suit pickers over the hand loaded for bidding
// (BidHand and the four suit lengths SpadeLen, HeartLen, ClubLen, DiamondLen).
// Suit numbers 1..4 = spades, hearts, clubs, diamonds; pickers return a
// strain letter and their own "none" value.
#pragma once

#include "core/state.h"

namespace kestrix {

// Length of a suit of the loaded hand (0 for a number outside 1..4), and the
// rank in a slot of it (0 = no card).
// Both are read many times a call, so they are inline.
inline i32 HandSuitLen(i32 suit)
{
    switch (suit) {
    case 1: return SpadeLen;
    case 2: return HeartLen;
    case 3: return ClubLen;
    case 4: return DiamondLen;
    default: return 0;
    }
}
inline i32 HandRank(i32 suit, i32 slot)
{
    if (suit < 1 || suit > 4 || slot < 1 || slot > 14) return 0;
    return BidHand[suit][slot].Rank;
}
// The loaded hand holds the ace of the suit (never for a number outside 1..4).
inline bool HoldsAce(i32 suit) { return HandRank(suit, 1) == kAce; }

// ---- Shape tests ----
bool HasVoid();
bool HasSingleton();
bool HasTwoDoubletons();
bool TwoOrMoreVoids();
bool TwoOrMoreSingletons();
bool IsNot5332();
bool IsNot4333();
bool IsNot4432();
bool IsBalanced();
bool IsFiveFour();
bool IsNot5422();
bool IsFiveFourThreeOneHonourSingleton();
bool IsSixThreeThreeOneHonourSingleton();
bool IsSixMinorTwoDoubletons();
bool IsSevenTwoTwoTwo();
bool IsSixFour();
bool HasStrongLongSuit();
bool HasThinDoubleton(i32 excluded);

// ---- Lengths and counts ----
i32 LongestSuit();      // strictly longest suit, 0 when shared
i32 LongestSuitLen();   // its length, 0 when LongestSuit is 0
i32 CurSuitLength();    // leaves CurCardIdx at 13
i32 BidHandCurSuitLen();
i32 SuitLenOfCurSuit();
i32 CountSideFirstBidSuit();  // leaves CurSuit at that suit
i32 SecondSingletonNum();
i32 FirstFourCardSuitNum();
i32 CountHonoursOfRank(i32 rank);  // leaves CurSuit at 4
i32 SolidSideSuitLength();
i32 ShortSuitPoints();

// ---- Suit pickers ----
WideChar TopOfEqualLongSuits();   // '0' none
WideChar TwoSuiterLongSuit();     // '0' none
bool MichaelsCueBidApplies();
WideChar AnotherBiddableSuit();   // 'b' none
WideChar SecondSuitChar();        // 'b' none
WideChar CheapestNewSuit();       // 'b' none
WideChar GoodUnbidFiveCardSuit(); // 'b' none
WideChar OtherFourCardSuitOrNT(); // 't' none
WideChar SecondFiveCardSuit();    // '0' none
i32 OtherFourCardMajor(i32 excluded);  // suit number, 0 none
WideChar FirstDoubletonSuit();    // '0' none
WideChar KingDoubletonSuit();     // '0' none
WideChar LowerFourCardSuitOfPair();  // '0' none
WideChar FourCardMajorToShow();   // 'b' none
bool FindAceDoubletonSideSuit();  // sets ChosenSuit
// One minor of five or more cards, the other of two or fewer: 'c' with four
// or more clubs, else 'd'; 'b' otherwise.
WideChar LopsidedMinor();

} // namespace kestrix
