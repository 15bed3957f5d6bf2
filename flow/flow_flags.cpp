#include "flow/flow_flags.h"

namespace kestrix {

bool QuitAuctionF = false;
bool QuitDealF = false;
bool RestartPlay = false;
bool HintF = false;
bool SameDealerF = false;
bool ReplayBoardF = false;
bool ReplayCardsF = false;
bool LastWasReplayF = false;
bool SkipCallCheckF = false;
bool HumanCallDoneF = false;
bool RebidRequest = false;
bool QuitPendingF = false;
bool ContinuePressedF = false;
bool HonoursBonusF = false;
i32 RebidCount = 0;
bool JustStartedF = false;
bool EndDialogPending = false;
i32 ReverseHandsMode = 0;
bool FlipPositionsF = false;
i32 InputErrCount = 0;
bool EastTurnF = false;
bool MediumScreen = false;
bool LargeScreen = false;
bool DoubleRevokeF = false;
i32 CursorOffsetY = 0;
bool Win8Plus = true;
std::string SharedFolder = "data";
bool ExitProgramF = false;

} // namespace kestrix
