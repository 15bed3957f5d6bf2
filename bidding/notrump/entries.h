// Notrump auctions: the auctions the side opened in notrump, and the
// defences to an opposing 1NT with their continuations.
// What the other rule families and the dispatchers call: its deciders and
// hand-over points.
#pragma once

#include "core/state.h"

namespace kestrix {

// The suit number the opponents' transfer overcall shows, from the strain
// of their first bid: clubs 4, diamonds 2, hearts 1, spades 3; -1 otherwise.
i32 OppFirstBidTransferSuit();

// Each maker takes the hand's long-suit length plus quality; Made is set
// when it made a call, NoBid when it found none (makers that have one).
void MakeLongSuitOvercall(i32 points, bool& made, WideChar& strain);
void MakeAstroOvercall(i32 points, bool& made, bool& noBid, WideChar& strain);
void MakeBeckerOvercall(i32 points, bool& made, bool& noBid, WideChar& strain);
void MakeBrozelOvercall(i32 points, bool& made, WideChar& strain);
void MakeCappellettiOvercall(i32 points, bool& made, WideChar& strain);
void MakeDONTOvercall(i32 points, bool& made, WideChar& strain);
void MakeLandyOvercall(i32 points, bool& made, bool& noBid, WideChar& strain);
void MakeRipstraOvercall(i32 points, bool& made, bool& noBid, WideChar& strain);
void MakeTransferOvercall(i32 points, bool& made, bool& noBid, WideChar& strain);
void Def1NTContinuation(bool& flag, WideChar& strain);
// After the side's conventional defence to their 1NT: asks for a pass when
// Cappelletti, Astro, DONT or Brozel is played, or transfers with the
// contract at the five level or higher; otherwise leaves the flag alone.
void DefenceContinuation(bool& passWanted);

void ActOverOpposing3NT(bool& done, WideChar& strain);
// The strong hand over the opponents' high bidding, also the advancer's
// answer to partner's Michaels cue bid when the opponents splintered at the
// three level or higher: always decides; a pass through PassChosenF.
void StrongHandOvercall(bool& done, WideChar& strain);
void ActionOverSplinter(bool& decided, WideChar& strain);
void AfterEnemyJacoby2NT(bool& decided, bool& passF, WideChar& strain);

// The overcaller's rebid once partner has answered: one block per defence
// key (Landy, Ripstra, Becker, Astro, Brozel, Cappelletti, DONT,
// transfers), the first whose key is on. A bid leaves Decided and Strain
// (and Auction.NewLevel), a pass sets PassNow; with no key on neither is set.
void Def1NTOvercallerRebid(bool& decided, bool& passNow, WideChar& strain);

// NewLevel '4' or '3' for a long strong major by vulnerability and losers.
bool LongMajorPreemptLevel();

void NTAuctionDecider();

// The notrump partnership's call in round 1: the responders to partner's
// notrump by its level, else the seat's own rules over interference.
void NTRound1Decider();
// The call in round 2 after the side's notrump opening (the hand is
// loaded): the rules around a pending transfer, the notrump-auction
// decider, or the opener's rebid; North-South complete a transfer over a
// jump, East-West go on to the auction decider in that situation.
void NTRound2Decider(bool northSouth);
// The call at round 3 of a notrump auction.
void NTRound3Decider();

// The full decider of a side's call in a notrump auction: evaluates the
// hand, makes exactly one call and books it as the side's bid.
void NTResponderRules();

// The side's second, fourth and sixth bids name three different suits.
bool SideBidsThreeSuits();

// The advancer's rebid after partner bid again over the side's defence to
// their 1NT (also reached from the fourth call's sub-decider).
void Def1NTAdvancerRebid(bool& passNow, WideChar& strain);

// The later-round call of a side that defended against an opposing 1NT (or
// whose 1NT met such a defence): a strain to bid, or PassNow; the Brozel
// answer to partner's Blackwood is made inside.
void Def1NTFifthCall(bool& passNow, WideChar& strain);

// The 1NT opener's later call after an opponent's penalty double: a strain
// (Decided) or a pass (PassWanted); the caller makes the call.
void NTOpenerAfterPenaltyDbl(bool& decided, bool& passWanted, WideChar& strain);

// Goes on from the side's small slam: makes a call, or sets PassChosenF,
// or does nothing.
void ContinueAfterSixLevel();

// A later call judged against the strength the side's openings promise:
// makes the call (a bid, booked as the side's fourth bid, or a pass), or
// sets passWanted and makes none; the caller then passes for the seat.
void NTRangeRules(bool& passWanted);

} // namespace kestrix
