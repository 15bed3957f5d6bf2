#include "core/deal_flags.h"

namespace kestrix {

bool QuitAuctionF = false;
bool QuitDealF = false;
bool HintF = false;
bool SameDealerF = false;
bool ReplayBoardF = false;
bool ReplayCardsF = false;
bool SkipCallCheckF = false;
bool HumanCallDoneF = false;
bool RebidRequest = false;
bool ContinuePressedF = false;
bool HonoursBonusF = false;
i32 RebidCount = 0;
bool JustStartedF = false;
bool EndDialogPending = false;
i32 InputErrCount = 0;
bool EastTurnF = false;
bool DoubleRevokeF = false;
bool ExitProgramF = false;
bool ClaimedF = false;

} // namespace kestrix
