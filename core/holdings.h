// Holding and shape predicates and suit pickers over the hand loaded for
// bidding: stoppers, singletons and doubletons, controls outside the long
// suit, and the new or unbid suits a hand can name.
#pragma once

#include "core/state.h"

namespace kestrix {

bool HasStopper(i32 suit);        // ace, K-x, Q-x-x
bool HasStopperOrJxxx(i32 suit);  // or J-x-x-x
bool CurSuitStopped();
// The first suit (S, H, C, D) named by none of AuctionSuit1..4 that the
// hand stops; '0' when none. CurSuit is left at the last suit examined.
WideChar FirstUnbidStoppedSuit();
i32 CountStoppedSuits(bool allSuits);  // skips the side's last-call suit unless allSuits
bool HasSideSuitStopper();        // such a holding in a suit other than the longest
i32 CountStoppedUnshownSuits();   // stopped suits the side has not shown
i32 UnshownSuitNum();             // the one suit left when three are shown, else 0
// A firm stopper (A-K, A-Q-x, K-Q-x, Q-J-x-x and the like) in the
// opponents' last suit, or with useFirstBid in their first-bid suit (the
// suit their transfer showed after a notrump opening).
bool HasFirmStopper(bool useFirstBid);
// The hand stops the opponents' first-bid (useFirstBid) or last strain:
// ace, K-x, Q-x-x or J-x-x-x; true when that strain is notrump or none.
bool StopsOppSuit(bool useFirstBid);

WideChar SuitOfLength(i32 len);   // first suit (S, H, C, D) of that length, 'b' none
bool HasWeakDoubleton();
bool HasSingletonKQJ();
bool HasLowSingletonInOppSuit(bool aceAllowed);
bool HasTwoSingletonKQJ();
bool HasOtherSingletonHonour();
bool IsFiveFourFourVoid();
bool HasThreeSuitSupport();
bool HasThreeInOtherMajor();
WideChar LongMinorShortOther();   // 'c', 'd' or 'b'
// The two numbers of 1..4 that are neither a nor b, smaller first (0, 0
// when a and b are not two different numbers of 1..4).
void OtherTwoOfFour(i32 a, i32 b, i32& c, i32& d);
bool HasTwoSingletons();
// A doubleton headed below the queen in a suit other than the trump suit.
bool HasWeakDoubletonSideSuit();
// A suit other than the agreed one of three or more cards headed by the ace
// with the jack or lower second.
bool HasAceSmallSideSuit();
bool HasTwoVoids();
bool HasDoubleton();
bool HasTwoOutsideControls();
bool HasTwoSuiter();              // may set ChosenSuit
i32 EightPlusSuitLen(WideChar& strain);

WideChar NewBiddableSuit();       // 'b' none
WideChar StrongFourCardSideSuit();
WideChar OtherFiveCardSuit();
WideChar NewFourCardSuit();
WideChar UnbidFiveCardSuit();
WideChar UnbidBiddableSuit();
WideChar NewSuitMajorFour();
WideChar FourCardSuitJackSecond();
WideChar UncontrolledSideSuit();

// A solid seven-card minor for a gambling 3NT; records the gambler.
bool FindGambling3NTMinor();
bool HasTrumpKing();   // the king in the top two cards of the agreed strain
bool HasTrumpQueen();  // the queen in its top three cards
// Some suit of five or more headed A-K with the jack or better third, or of
// six or more headed K-Q-J.
bool HasSolidLongSuit();
// The suit in CurSuit is headed by the king or ace with the jack or better
// second (false when CurSuit is no suit).
bool CurSuitTopTwoHonours();
// A suit other than `suit` is a doubleton headed by the ace or king with a
// second card below the jack, or a doubleton headed below the jack.
bool HasWeakDoubletonOutside(i32 suit);

} // namespace kestrix
