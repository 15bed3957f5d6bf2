#include "flow/user_double.h"

#include "bidding/competitive/user_doubles.h"
#include "platform/platform.h"
#include "ui/call_entry.h"
#include "ui/prompts.h"

namespace kestrix {

void HandleUserDouble()
{
    if (RecordUserDouble() == UserDoubleResult::Refused) {
        InvalidEntryFlash();
        return;
    }
    ClearContinuePrompt();
    ShowContinuePrompt(false);
    Plat().RepaintFromBackBuffer();
}

} // namespace kestrix
