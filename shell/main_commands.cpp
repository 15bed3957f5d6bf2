#include "shell/main_commands.h"

#include <string>

#include "core/state.h"
#include "flow/end_of_hand.h"
#include "flow/flow_flags.h"
#include "platform/platform.h"
#include "shell/prefs.h"
#include "shell/prefs_file.h"

namespace kestrix {

void Exit1Click()
{
    for (;;) {
        ChoiceDialog dlg;
        dlg.Id = "RubberWin2";
        dlg.Caption = "Kestrix";
        dlg.Text = "Current Rubbers Won:\nWE " + std::to_string(CurrWeWins) + "    THEY " +
                   std::to_string(CurrTheyWins) + "\n\nCumulative Rubbers Won:\nWE " +
                   std::to_string(Prefs.CummulativeNSwins) + "    THEY " + std::to_string(Prefs.CummulativeWEwins);
        dlg.Buttons = {"Exit", "ReSet", "Cancel"};
        const int answer = Plat().ShowChoice(dlg);
        if (answer == 0) {
            WriteCumulativeWins();
            ExitProgramF = true;
            QuitAuctionF = true;
            QuitDealF = true;
            return;
        }
        if (answer == 1) {
            Prefs.CummulativeNSwins = 0;
            Prefs.CummulativeWEwins = 0;
            PrefsDirty = 1;
            continue;
        }
        return;  // Cancel or closed: the game goes on
    }
}

} // namespace kestrix
