// Flags and small globals that the deal flow, the menu commands and the wait
// loops share: they raise and test these to end loops, replay deals and ask
// for hints. Add a new shared flag here (after checking it is not declared
// elsewhere); keep a flag that only one file uses in that file.
#pragma once

#include <string>

#include "core/state.h"

namespace kestrix {

extern bool QuitAuctionF;      // leave the auction loop
extern bool QuitDealF;         // leave the deal
extern bool RestartPlay;       // the play restarts (undo)
extern bool HintF;             // the Hint command was given
extern bool SameDealerF;       // the next deal re-deals the same deck with the same dealer
extern bool ReplayBoardF;      // a replayed or saved board
extern bool ReplayCardsF;      // replay the current deal's play
extern bool LastWasReplayF;
extern bool SkipCallCheckF;
extern bool HumanCallDoneF;    // the user has made a call
extern bool RebidRequest;
extern bool QuitPendingF;
extern bool ContinuePressedF;
extern bool HonoursBonusF;
extern i32 RebidCount;
extern bool JustStartedF;
extern bool EndDialogPending;
extern i32 ReverseHandsMode;   // 0 off, 1 on: read by the deal
extern bool FlipPositionsF;    // read by the deal
extern i32 InputErrCount;
extern bool EastTurnF;
extern bool MediumScreen;
extern bool LargeScreen;
extern bool DoubleRevokeF;
extern i32 CursorOffsetY;      // 0 here: clicks arrive in window coordinates
extern bool Win8Plus;
extern std::string SharedFolder;  // the data folder
extern bool ExitProgramF;      // the user chose Exit: the game loop ends after the running deal unwinds

} // namespace kestrix
