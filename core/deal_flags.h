// The deal's control flags: raised by the deal flow, the menu commands and
// the result and logic-error windows to end the auction or the deal, to
// replay or rebid a deal and to leave the program, and read by the rules and
// the scoring wherever the Parts of the game ask for them. Also the seat
// setters' East-turn flag and the user's input-error count.
#pragma once

#include "core/state.h"

namespace kestrix {

extern bool QuitAuctionF;      // leave the auction loop
extern bool QuitDealF;         // leave the deal
extern bool HintF;             // the Hint command was given
extern bool SameDealerF;       // the next deal re-deals the same deck with the same dealer
extern bool ReplayBoardF;      // a replayed or saved board
extern bool ReplayCardsF;      // replay the current deal's play
extern bool SkipCallCheckF;
extern bool HumanCallDoneF;    // the user has made a call
extern bool RebidRequest;
extern bool ContinuePressedF;
extern bool HonoursBonusF;
extern i32 RebidCount;
extern bool JustStartedF;
extern bool EndDialogPending;
extern i32 InputErrCount;
extern bool EastTurnF;
extern bool DoubleRevokeF;
extern bool ExitProgramF;      // the user chose Exit: the game loop ends after the running deal unwinds
extern bool ClaimedF;          // the deal ended by a claim: finished tricks are no longer counted

} // namespace kestrix
