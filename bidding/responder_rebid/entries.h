// The responder's rebid: the partnership's fourth call after a forcing
// response, after opener's new suit, in competition, after partner's pass,
// of a passed hand, after a forcing 1NT and after a major raise.
// What the other rule families and the dispatchers call: its deciders,
// their stages; the tests the fourth call shares with them come from the
// bidding vocabulary (rebid_tools.h).
#pragma once

#include "bidding/common/rebid_tools.h"
#include "core/state.h"

namespace kestrix {

// The deciders the fourth call hands over to. Each chooses
// the call (decided with the strain and Auction.NewLevel), asks for a pass,
// or makes the call itself and says so in its third flag.
void CompetitiveFourthCallDecider(bool& bidReady, bool& passWanted, bool& callMade, WideChar& strain);
void Forcing1NTRebidDecider(bool& done, bool& passWanted, WideChar& strain);
void PassedHandRebidDecider(bool& done, bool& passWanted, bool& handedOn, WideChar& strain);
// Makes the seat's call; with `done` set it only completes the pending one.
void RespondForce2Decider(bool done);
// The call after partner's pass: done clear means the call is made, done set
// asks for a pass.
void PartnerPassedDecider(bool& done);
void RespondNewBdGeneral(bool& done, WideChar& strain);
void RespondNewSuitDecider(bool& done, WideChar& strain);
// The responder's strong rebid below the three level after a one-level response.
void RespondNewBdStrongHand(bool& done, WideChar& strain);
// A doubleton headed by the jack or lower, the first in the order S, H, C,
// D: its suit goes into ChosenSuit.
bool FindWeakDoubletonSuit();
void MajorRaiseSlamDecider(bool& done, bool& passWanted, WideChar& strain);

// The closing stage of RespondForce2Decider: tries the rules of opener's
// new-suit auctions while nothing is decided, then makes the call. All six
// values are the caller's, passed by value.
void RespondNewBdDecider(bool done, std::uint8_t sideFlag, WideChar oppLastSuit, WideChar agreed, char slamStage, WideChar strain);
// The first stage of RespondForce2Decider: splinters, strong twos with a
// negative answer, reverses, agreed suits after a strong two, a 3NT answer.
void RespondNewBdStrongTwo(bool& done, bool& strongTwoStop, WideChar& strain);

} // namespace kestrix
