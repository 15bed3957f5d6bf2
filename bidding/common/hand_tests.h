// Hand and auction tests read across the bidding rules: take-out double shape, the majors
// for an entry, suit quality of two-suiters, stoppers in unshown suits, the
// strong-two track and the suitability of an ace ask.
#pragma once

#include "core/shown_suits.h"
#include "core/state.h"

namespace kestrix {

// The hand suits a take-out double of the opponents' opening.
bool WantsTakeoutDouble();
// With both majors: whether to enter with them rather than a minor.
bool HasBothMajorsForEntry();
bool HasFiveOfOppsOtherMajor();
bool HasFourInOtherMajorOfOppSecond();
i32 SecondMajorLength();
// Enough cards in the contract's strain for its level (five at the one
// level down to one at the five level).
bool HasLengthInContractStrain();
i32 LenInSideThirdBidSuit();
bool FirstUnshownSuitStopped();
// A strictly longest suit that is poorly headed for its length.
bool PoorLongSuit();
// Cards ten or better among the top five of a suit headed by the queen or
// better; 0 otherwise.
i32 SuitQualityCount(i32 suit);
// The suit to show first with two long suits, and its rating.
i32 EqualSuitsQuality(WideChar& suit);
// Suits holding J-10-9 with the jack second or third.
i32 CountJT9Suits();

// The side's first three bids are clubs, diamonds and hearts, in order.
bool IsClubDiamondHeartSequence();
// The fourth suit when the side has named three in an uncontested
// auction ('b' none); flag: the user's own call is being read.
WideChar FourthSuitStrain(bool flag);
bool HasVoidInUnbidSuit();
bool HasUnguardedOppSuit();
// A Blackwood or Gerber ask would not find out what the hand needs.
bool AceAskUnsuitable();

i32 SecondSuitNum();        // suit number, 0 none
WideChar FourCardSideSuit();  // 'b' none
bool HasSuitHeadedByKing();
bool NoSuitHeadedByKingOrAce();
// The side's strong two is on its waiting track.
bool SideStrongTwoAuction();
// The side opened a two-level bid while playing weak twos.
bool SideWeakTwoOn();
// The side opened the strong, forcing two-club bid while playing weak twos.
bool StrongTwoClubOpening();
// A suit outside the opened one with an ace, a guarded king on top or
// Q-J-x: a feature to show (suit number, 0 none).
i32 FeatureSuitNum();
WideChar OtherMajorThreeCards();  // 'h', 's' or 'b'
// A second suit of a 6-4 hand beside the side's second-bid suit and CurSuit.
WideChar SideSuitForSixFour();
// Wanted: the unbid suits to stop (2 or 3); Stopped: how many the hand stops.
void UnbidSuitsStopped(bool flag, i32& wanted, i32& stopped);

// A singleton club in a 4-4-4-1 or 5-4 hand, weak for the side's range.
bool WeakClubShortHand();

// The opponents' first bid is in one major, their second bid not in the
// other, and the hand holds four cards of the other major.
bool HasFourOfOppsOtherMajor();
// The same with three cards of the other major.
bool HasThreeOfOppsOtherMajor();

// Quality plus length of a 6-5 two-suiter's long suit, or else of the suit
// OtherFourCardSuitOrNT names (stored in Strain).
i32 TwoSuiterSuitQuality(WideChar& strain);

// The hand has a void and its first void (in the order S, H, C, D) is that
// strain.
bool FirstVoidIsStrain(WideChar strain);

} // namespace kestrix
