#include "core/dialogs.h"

#include "core/conventions.h"
#include "core/deal_flags.h"
#include "core/prefs.h"
#include "core/score_sheet.h"

#include <string>

namespace kestrix {

int ScaledMessageDlg(const std::string& msg, DlgType type, DlgButtons buttons, FontStyle style,
                     int /*helpCtx*/)
{
    // The backend sizes and scales the dialog by the screen height
    // (MessageDlgFontSize, MessageDlgScale).
    return Plat().ScaledMessageDlg(msg, type, buttons, style);
}

int MessageDlgFontSize(int screenHeight, bool mediumScreen, bool largeScreen)
{
    // The height bands are tested before the window-size flags.
    if (screenHeight < 768) return 10;
    if (screenHeight <= 863) return 12;
    if (mediumScreen) return 14;
    if (screenHeight <= 1023) return 14;
    if (largeScreen) return 16;
    if (screenHeight <= 1199) return 16;
    return 18;
}

double MessageDlgScale(int screenHeight, bool mediumScreen)
{
    if (screenHeight <= 0) return 1.0;
    if (mediumScreen || screenHeight >= 768) return (screenHeight + 200.0) / screenHeight;
    return 1.0;
}

namespace {

// The logic-error window's Continue: the current deal is abandoned and a
// new hand starts.
void StartNewHandAfterLogicError()
{
    CurSuit = 0;
    CurCardIdx = 1;
    ContinuePressedF = true;
    HonoursBonusF = false;
    SkipCallCheckF = true;
    ReplayBoardF = false;
    SameDealerF = false;
    if (RebidCount > 0) RebidCount = 0;
    QuitDealF = true;
    JustStartedF = false;
    QuitAuctionF = true;
    EndDialogPending = false;
    if (SlamConvSave.SwitchedNS || SlamConvSave.SwitchedEW) RestoreSlamConvs();
}

} // namespace

bool ShowUltimatumForm()
{
    if (Plat().ShowUltimatum()) {
        StartNewHandAfterLogicError();
        return true;
    }
    // Exit: the exit window ends the program; when the user cancels it the
    // broken deal cannot go on, so a new hand starts instead.
    if (!ShowExitWindow()) StartNewHandAfterLogicError();
    return false;
}

// The leaving window: the rubbers won in this run and over all runs; "Exit"
// ends the program (the rubber counts are written as it ends), "ReSet"
// clears the cumulative counts and asks again, "Cancel" goes on.
bool ShowExitWindow()
{
    for (;;) {
        ChoiceDialog dlg;
        dlg.Id = "RubberWin2";
        dlg.Caption = "Kestrix";
        dlg.Text = "Current Rubbers Won:\nWE " + std::to_string(CurrWeWins) + "    THEY " +
                   std::to_string(CurrTheyWins) + "\n\nCumulative Rubbers Won:\nWE " +
                   std::to_string(Prefs.CummulativeNSwins) + "    THEY " + std::to_string(Prefs.CummulativeWEwins);
        // Once the deal is over (claimed, or North has played his last
        // card) there is nothing to go back to: no Cancel.
        const bool cancelOffered = !ClaimedF && PlayCounts.PlayedN < 13;
        dlg.Buttons = {"Exit", "ReSet"};
        if (cancelOffered) dlg.Buttons.push_back("Cancel");
        int answer = Plat().ShowChoice(dlg);
        // Without Cancel, closing the window leaves as Exit does.
        if (!cancelOffered && answer != 1) answer = 0;
        if (answer == 0) {
            const bool before = ExitProgramF;
            ExitProgramF = true;
            QuitAuctionF = true;
            QuitDealF = true;
            if (!before) RestoreSlamConvs();
            return true;
        }
        if (answer == 1) {
            Prefs.CummulativeNSwins = 0;
            Prefs.CummulativeWEwins = 0;
            PrefsDirty = 1;
            continue;
        }
        return ExitProgramF;  // Cancel or closed: the game goes on
    }
}

} // namespace kestrix
