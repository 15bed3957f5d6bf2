// Services of the competitive rules that the responses read: small hand
// and auction tests, the jump-shift level, the negative-double decider, the
// splinter builder, and the deciders of the later competitive rounds the
// responses hand a situation to (empty until those rules are built).
#pragma once

// The services of the competitive responses defined with them.
#include "bidding/competitive/auction_predicates.h"
#include "bidding/competitive/michaels_tests.h"
#include "bidding/competitive/negative_double.h"
#include "core/state.h"

namespace kestrix {

// The first suit (S, H, C, D), other than the longest suit and the suit of
// the side's last call, holding exactly three cards with the jack or better
// second; 0 when none.
i32 GoodThreeCardSuit();
// After the opponents' minor opening: hearts or the other minor, the longer
// (ties by honours); 'b' when their first bid was no minor. Moves CurSuit.
WideChar HeartsOrOtherMinor();
// Partner and both opponents are passed hands and nobody has intervened.
bool OthersPassedNoIntervener();

// The lowest suit, from clubs up, above the longest suit, the side's first
// bid and the contract's strain, other than the opponents' first-bid suit,
// in which the hand holds four or more cards; 'b' when none.
WideChar NextHigherSideSuit();

// ---- Deciders of later competitive rounds; each makes its own call. Their
// rules come with the competitive bidding: until then each decides nothing.
void AnswerPartnerTkOutDbl();
void TakeoutDblDecision();
void CompetitiveTkOutDblCall();
void AnswerAfterNTRunout();
// Deciders that choose and leave the call to their caller.
void AnswerPartnerMichaels(i32 stopperCount, bool& done, bool& passWanted, WideChar& strain);
void AnswerOverMichaelsMajor(bool& done, bool& passWanted, WideChar& strain);
void AnswerOverMichaelsMinor(bool& done, bool& passWanted, WideChar& strain);
void RebidAfterOwnMichaels(bool& done, bool& passWanted, WideChar& strain);
void DefenceOverEnemyTransfer(bool& done, bool& callMade, WideChar& strain);
void BuildJumpOrPreemptCall(WideChar& strain, bool& done);
void RebidLongSuitInCompetition(bool& done, WideChar& strain);
// The call over the opponents' four hearts or four spades: a bid (NewLevel
// and the strain) or a double made here, with `decided` set; nothing
// changed when no rule fits.
void CallOverOppFourMajor(bool& decided, WideChar& strain);
// The answer to partner's Acol strong two when the opponents are silent:
// sets the strain (and the level where it is not the cheapest) and `made`
// for the caller to make the call; `made` stays false when no rule fits.
void AnswerAcolStrongTwo(WideChar& strain, bool& made);

} // namespace kestrix
