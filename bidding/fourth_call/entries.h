// The partnership's fourth call in a suit auction, with the responder's
// rebid rules it hands over to.
// What the other rule families and the dispatchers call: its deciders and
// hand-over points.
#pragma once

#include "core/state.h"

namespace kestrix {

void FourthCallDecider();

// The responder's rebid rules the fourth call hands over to. Each chooses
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
void MajorRaiseSlamDecider(bool& done, bool& passWanted, WideChar& strain);
// A suit other than the side's last call's headed by A-K-Q-J.
bool HasAKQJOtherSuit();
// The first suit stopped above an agreed minor ('0' when none).
WideChar StopperShowStrain();

} // namespace kestrix
