#include "shell/main_commands.h"
#include "ui/back_buffer.h"

#include <string>

#include "core/dialogs.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/state.h"
#include "flow/auction_loop.h"
#include "flow/card_click.h"
#include "flow/claim.h"
#include "flow/end_of_hand.h"
#include "flow/flow_flags.h"
#include "flow/game_loop.h"
#include "flow/penalty_pile.h"
#include "flow/play_wait.h"
#include "flow/top_card_click.h"
#include "flow/undo.h"
#include "flow/user_card_turn.h"
#include "platform/platform.h"
#include "shell/prefs_file.h"
#include "ui/prompts.h"
#include "ui/user_call_state.h"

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

void ShowPtsClick(bool checked)
{
    const bool bidding = TurnMode < 0;
    if (checked) {
        Prefs.ShowHCP = 1;
        if (bidding) DrawSouthPoints();
    } else if (Prefs.ShowHCP && bidding) {
        EraseSouthPoints();
    }
    if (bidding && (checked || Prefs.ShowHCP)) {
        HumanBid.Level = HumanBid.Strain = ' ';
        RepaintFromBackBuffer();
    }
    if (!checked) Prefs.ShowHCP = 0;
    PrefsDirty = 1;
}

void UndoLast1Click()
{
    UndoLastTrickCommand();
    if (!RestartPlay) Plat().MessageBeep(0);  // nothing to take back
    Plat().WakeWaitLoop();
}

void Claim4Click()
{
    HandleClaim();
    Plat().WakeWaitLoop();
}

void ClaimKey()
{
    const WideChar level = Auction.Contract.Level;
    if (level < '1' || level > '7') {
        Plat().MessageBeep(0);
        return;
    }
    Claim4Click();
}

void HintKey()
{
    const bool southCalls = TurnMode < 0 && BidSeat == 3 && HumanWaitActive;
    const bool declaringSide = TurnMode >= 0 && (BidSeat == 1 || BidSeat == 3) && !BidSeatIsDefender();
    if (!Prefs.FastPlayF && !southCalls && !declaringSide) return;
    if (TurnMode >= 0 && CardsPlayedByCurSeat() >= 12) {
        InputTaken = true;
        Plat().WakeWaitLoop();
        return;
    }
    Hint6Click();
}

} // namespace kestrix
