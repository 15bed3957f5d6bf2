#include "shell/main_commands.h"
#include "ui/back_buffer.h"

#include <string>

#include "core/dialogs.h"
#include "ui/prompts.h"
#include "core/state.h"
#include "flow/auction_loop.h"
#include "flow/end_of_hand.h"
#include "flow/flow_flags.h"
#include "flow/top_card_click.h"
#include "flow/user_card_turn.h"
#include "platform/platform.h"
#include "flow/play_wait.h"
#include "core/prefs.h"
#include "shell/prefs_file.h"
#include "flow/card_click.h"

namespace kestrix {

void Exit1Click() { ShowExitWindow(); }

void Hint6Click()
{
    if (TurnMode < 0) {
        if (!SouthCallDue()) {
            Plat().MessageBeep(0);
            return;
        }
        HintF = true;
        MakeSouthHintCall();
        if (!Prefs.FastPlayF) ShowHintContinuePrompt();
    } else {
        const i32 mode = TurnMode, seat = BidSeat;
        if (!PlayHintCard()) {
            Plat().MessageBeep(0);
            return;
        }
        CurSeat = seat;
        if (mode == 1) PlayUpperCard();
        else PlayLowerCard();
        TurnMode = 0;
        // Under fast play the next click goes on from the trick South's card completed.
        if (Prefs.FastPlayF && CurrentTrick[4].Rank != 0 && CurrentTrick[4].Seat == 3) HintFastPlayF = true;
    }
    Plat().SetMenuEnabled("Hint6", false);
    RepaintFromBackBuffer();
    Plat().WakeWaitLoop();
}

} // namespace kestrix
