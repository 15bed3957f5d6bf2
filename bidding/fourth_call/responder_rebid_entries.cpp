#include "bidding/fourth_call/entries.h"

namespace kestrix {

// The responder's rebid rules come later: until then each decides nothing,
// and the seat's turn is left to the caller.
void CompetitiveFourthCallDecider(bool&, bool&, bool&, WideChar&) {}
void Forcing1NTRebidDecider(bool&, bool&, WideChar&) {}
void PassedHandRebidDecider(bool&, bool&, bool&, WideChar&) {}
void RespondForce2Decider(bool) {}
void PartnerPassedDecider(bool&) {}
void RespondNewBdGeneral(bool&, WideChar&) {}
void RespondNewSuitDecider(bool&, WideChar&) {}
void MajorRaiseSlamDecider(bool&, bool&, WideChar&) {}

// The responder's rebid tests come with its rules: none holds yet.
bool HasAKQJOtherSuit() { return false; }
WideChar StopperShowStrain() { return '0'; }

} // namespace kestrix
