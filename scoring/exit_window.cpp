#include "scoring/exit_window.h"

#include "core/conventions.h"
#include "core/deal_flags.h"
#include "shell/main_commands.h"

namespace kestrix {

bool ShowExitWindow()
{
    const bool before = ExitProgramF;
    Exit1Click();
    if (ExitProgramF && !before) RestoreSlamConvs();
    return ExitProgramF;
}

} // namespace kestrix
