// Services of the competitive rules that the responses read: small hand
// and auction tests, the jump-shift level, the negative-double decider, the
// splinter builder, and the deciders of the later competitive rounds the
// responses hand a situation to (empty until those rules are built).
#pragma once

#include "core/state.h"

namespace kestrix {

// The first suit (S, H, C, D), other than the longest suit and the suit of
// the side's last call, holding exactly three cards with the jack or better
// second; 0 when none.
i32 GoodThreeCardSuit();
// The hand stops spades and hearts (ace, K-x, Q-x-x, J-x-x-x).
bool BothMajorsStopped();
// After the opponents' minor opening: hearts or the other minor, the longer
// (ties by honours); 'b' when their first bid was no minor. Moves CurSuit.
WideChar HeartsOrOtherMinor();
// Partner and both opponents are passed hands and nobody has intervened.
bool OthersPassedNoIntervener();
// Partner made the side's first bid in a suit and the hand holds at most two
// cards of it, or that suit is agreed and the contract is at the five level.
bool ShortInPartnersSuit();
// NewLevel one above the cheapest legal level of the strain, and the jump
// shift marked.
void SetJumpShiftLevel(WideChar strain);

// Partner of the opener after an overcall: a negative double made at once
// (Made), a penalty pass (Made and PassChosenF), or nothing.
void ConsiderNegativeDouble(bool& made);

// ---- Deciders of later competitive rounds; each makes its own call. Their
// rules come with the competitive bidding: until then each decides nothing.
void AnswerPartnerTkOutDbl();
void TakeoutDblDecision();
void CallAfterOppOvercall();
void CompetitiveTkOutDblCall();
void AnswerAfterNTRunout();
void AnswerOverEnemyNTOvercall();
// Deciders that choose and leave the call to their caller.
void AdvanceMichaelsCue(i32 stopperCount, bool& done, bool& passWanted, WideChar& strain);
void AnswerOppMichaelsOverMajor(bool& done, bool& passWanted, WideChar& strain);
void AnswerOppMichaelsOverMinor(bool& done, bool& passWanted, WideChar& strain);
void MichaelsBidderRebid(bool& done, bool& passWanted, WideChar& strain);
void DefenceOverEnemyTransfer(bool& done, bool& callMade, WideChar& strain);
void BuildJumpOrPreemptCall(WideChar& strain, bool& done);
void RebidLongSuitInCompetition(bool& done, WideChar& strain);

} // namespace kestrix
