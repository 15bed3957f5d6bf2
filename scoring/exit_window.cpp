#include "scoring/exit_window.h"

#include <string>

#include "core/conventions.h"
#include "flow/flow_flags.h"
#include "platform/platform.h"
#include "shell/prefs.h"

namespace kestrix {

bool ShowExitWindow()
{
    for (;;) {
        ChoiceDialog dlg;
        dlg.Id = "RubberWin2";
        dlg.Caption = "Exiting Kestrix";
        dlg.Text = "Cumulative Rubbers Won:  WE " + std::to_string(Prefs.CummulativeNSwins) + "   THEY " +
                   std::to_string(Prefs.CummulativeWEwins);
        dlg.Buttons = {"Exit", "ReSet", "Cancel"};
        const int choice = Plat().ShowChoice(dlg);
        if (choice == 1) {
            Prefs.CummulativeNSwins = 0;
            Prefs.CummulativeWEwins = 0;
            PrefsDirty = 1;
            continue;
        }
        if (choice != 0) return false;
        // The counts are written with the preferences when the program ends.
        RestoreSlamConvs();
        ExitProgramF = true;
        QuitAuctionF = true;
        QuitDealF = true;
        return true;
    }
}

} // namespace kestrix
