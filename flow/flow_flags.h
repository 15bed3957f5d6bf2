// Flags the deal flow and its waits keep for themselves and for the menu
// commands: the play's restart, the replay of the previous board, the
// reversed and flipped hands, the click offset and the data folder. The
// deal's control flags that the rules read are in core/deal_flags.h.
#pragma once

#include <string>

#include "core/deal_flags.h"

namespace kestrix {

extern bool RestartPlay;       // the play restarts (undo)
extern bool LastWasReplayF;
extern bool QuitPendingF;
extern i32 ReverseHandsMode;   // 0 off, 1 on: read by the deal
extern bool FlipPositionsF;    // read by the deal
extern i32 CursorOffsetY;      // 0 here: clicks arrive in window coordinates
extern bool Win8Plus;
extern std::string SharedFolder;  // the data folder

} // namespace kestrix
