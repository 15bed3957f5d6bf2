#include "flow/flow_flags.h"

namespace kestrix {

bool RestartPlay = false;
bool LastWasReplayF = false;
bool QuitPendingF = false;
i32 ReverseHandsMode = 0;
bool FlipPositionsF = false;
i32 CursorOffsetY = 0;
bool Win8Plus = true;
std::string SharedFolder = "data";

} // namespace kestrix
