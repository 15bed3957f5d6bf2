// Small tests and pickers of the late rounds over the hand to act, the
// side's recorded bids and the cue-bid marks. The opener's-rebid, later
// rounds, responder's-rebid and competitive rules share them, and the
// redoubler tests also serve the user's bidding input. Each reads the
// shared state only, except AceCueBidChoice (it marks the cue bid and
// writes the level); a routine that moves CurSuit puts it back, except
// where said.
//
// Kept in their own headers: UnbidSuitOfFirstThree (suit_finders.h),
// GameLevelForStrain (late_rounds/cue_bid_reads.h) and MakePenaltyDouble
// (slam_calls.h). That one sets the flag it is given and leaves the call's
// bookkeeping to its caller: a late rule that doubles hands it a flag of
// its own when its decided flag must stay clear, and runs FinishCall.
#pragma once

#include "core/state.h"

namespace kestrix {

// ---- Tests ----
// CurSuit is on spades with four or more hearts held, or on hearts with
// four or more spades.
bool OtherMajorHasFour();
// The redoubler (Doubler) is North and the seat to act is North or South,
// or it is East and the seat to act is East or West.
bool RedoubledByOwnNESeat();
// The redoubler is East and the seat to act is North or South, or it is
// North and the seat to act is East or West.
bool RedoubledByOppNESeat();
// Partner made the side's last call in a suit, the hand stops that suit,
// and it does not hold both that suit's ace and two or more aces in all.
bool PartnerSuitStoppedFewAces();
// A suit the side has not shown is held with at most one card (marks the
// shown suits first).
bool ShortInUnshownSuit();
// Partner made the side's last call in a suit and the hand stops it.
bool PartnerSuitStopped();
// Clubs agreed and partner's last call diamonds (or hearts with diamonds
// stopped); diamonds agreed and partner's last call hearts (or spades with
// hearts stopped).
bool StopsSkippedStrain();
// The opponents' first bid ranks above the side's second bid.
bool OppFirstBidAboveSecondBid();
// Every suit is accounted for: an uncued suit by its ace, a void or the
// side's second-bid strain; a cued suit by the ace not being in this hand.
bool CueControlsAllSuits();
// The long suit is a minor (or diamonds tops equal long suits), and the
// side's last call is in the major of its second bid with two or more of it.
bool MajorFitWithLongMinor();

// ---- Pickers ----
// The hand's length in the side's second-bid strain; 0 when not a suit.
i32 LenInSecondBidSuit();
// The first suit (S, H, C, D) other than the side's first-bid suit held
// four long; 'b' none.
WideChar FirstOtherFourCardSuit();
// With exactly one suit still uncued and its ace in the hand: that suit's
// letter; else 'b'.
WideChar LastUncuedAce();
// The longer of the side's third-bid and last-call strains (on equal
// lengths the one with more honour points, the third bid's when equal);
// fixes the level (LevelFixedF).
void ThirdOrLastCallStrain(WideChar& strain);
// An ace-showing cue bid over the agreed strain, four of it with no ace to
// show, or a pass when the next hand bid over a cheaper cue: sets decided
// and returns the strain (with the level written) or passF; the caller
// makes the call.
void AceCueBidChoice(bool& decided, bool& passF, bool& cueF, WideChar& strain);

namespace late_rounds {
// The first suit (S, H, C, D) named by none of the side's first, second and
// fourth bids that is neither the hand's first void nor its first
// singleton; 'b' none. The notrump rules' picker of the same name reads the
// first and third bids instead.
WideChar UnbidSuitNotShort();
} // namespace late_rounds

} // namespace kestrix
