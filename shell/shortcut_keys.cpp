#include "shell/shortcut_keys.h"

#include "core/deal_flags.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/auction_loop.h"
#include "flow/penalty_pile.h"
#include "flow/play_wait.h"
#include "flow/user_double.h"
#include "platform/platform.h"
#include "shell/main_commands.h"
#include "shell/menu_commands.h"
#include "ui/cursor_warning.h"
#include "ui/last_trick_view.h"
#include "ui/trick_review.h"
#include "ui/user_call_state.h"

namespace kestrix {

bool CtrlKeyDown = false, AltKeyDown = false;

namespace {

// A release of the Clear key for the wait running now: it takes it as any
// key, and so sees what the shortcut changed.
void Nudge()
{
    InputEvent clear;
    clear.Type = InputEvent::Kind::KeyUp;
    clear.Key = vk::Clear;
    Plat().PostInput(clear);
    Plat().WakeWaitLoop();
}

constexpr int F(int n) { return vk::F1 + n - 1; }

bool IsCommandKey(int key)
{
    switch (key) {
    case '1': case '2': case 'A': case 'B': case 'E': case 'F': case 'H': case 'J': case 'K': case 'L': case 'N':
    case 'O': case 'P': case 'R': case 'S': case 'T': case 'X':
    case vk::Numpad0 + 1: case vk::Numpad0 + 2: return true;
    default: return false;
    }
}

// The seat to act is one the user plays as declarer.
bool UserDeclaresForSeatToAct()
{
    return (BidSeat == kSouth && (DummyLetter == 'N' || DummyLetter == 'S')) ||
           (BidSeat == kNorth && DummyLetter == 'S');
}

bool FunctionKey(int key)
{
    if (key == F(1)) {
        if (TrickReviewShown()) Plat().CloseToolWindow("TkReviewForm");
        else revTkClick();
        Nudge();
        return true;
    }
    if (key == F(3) && Plat().MenuEnabled("TkPrt")) {
        TkPrtClick();
        return true;
    }
    if (key == F(2)) {
        PrtHdClick();
        return true;
    }
    if (key == F(4) && Plat().MenuEnabled("PrtPrevBd")) {
        PrtPrevBdClick();
        return true;
    }
    if (key == F(5) && Plat().MenuEnabled("ReviewPreviousBoard1")) {
        ReviewPreviousBoard1Click();
        return true;
    }
    return false;
}

bool AltKey(int key)
{
    switch (key) {
    case 'X':
        AltKeyDown = false;
        Exit1Click();
        Nudge();
        return true;
    case 'F':
    case 'H':
        AltKeyDown = false;
        ReverseHands4Click();
        FlipPositions4Click();
        Nudge();
        return true;
    case 'D':
        AltKeyDown = false;
        // The user's double, as the bidding box's double cell makes it: only
        // while South is to call and an opponent's call stands to double.
        if (TurnMode < 0 && SouthCallDue()) {
            TCallRec opp;
            OppLastCall(opp);
            const WideChar by = Auction.Contract.By;
            if (by != PartnerLetter() && by != 'S' && opp.Level != ' ') HandleUserDouble();
            else Plat().MessageBeep(0);
        } else {
            Plat().MessageBeep(0);
        }
        BadBidEntryF = false;
        Nudge();
        return true;
    default: return false;
    }
}

// A Ctrl letter; true when the key is swallowed.
bool CtrlLetter(int key)
{
    switch (key) {
    case 'A':
        if (TurnMode >= 0) ReplayCardsCommand();
        return true;
    case 'B':
        if (DesktopWindows.ReviewBidsShown && DesktopWindows.ReviewBidsShown()) {
            if (DesktopWindows.CloseReviewBids) DesktopWindows.CloseReviewBids();
        } else {
            ReviewBids3Click();
        }
        Nudge();
        return true;
    case 'E':
        CurrentEWHand3Click();
        Nudge();
        return true;
    case 'F': FlipPositions4Click(); return true;
    case 'H': ReverseHands4Click(); return false;
    case 'K': ClaimKey(); return false;
    case 'L':
        if (CardsPlayedByCurSeat() >= 1) ShowLastTrick();
        return true;
    case 'N': NewGame3Click(); return false;
    case 'O': OpponentsHands3Click(); return false;
    case 'P': PartnersHand3Click(); return true;
    case 'R': RebidHand4Click(); return false;
    case 'S': CurrentNSHand3Click(); return true;
    case 'T':
        CurrentScore6Click();
        Nudge();
        return true;
    case 'X': UndoLast1Click(); return true;
    case 'Z': HintKey(); return true;
    default: return false;
    }
}

} // namespace

bool HandleShortcutKey(int key, bool ctrl, bool alt)
{
    if (key == kCtrlAloneKey) {
        CtrlKeyDown = true;
        return false;
    }
    if (key == kAltAloneKey) {
        AltKeyDown = true;
        return false;
    }
    if (FunctionKey(key)) return true;
    const bool chord = ctrl || alt;
    const bool withCtrl = ctrl || CtrlKeyDown;
    const bool withAlt = alt || AltKeyDown;
    if (withAlt && !withCtrl && AltKey(key)) return true;
    if (withCtrl && withAlt && key == 'L') {
        CtrlKeyDown = AltKeyDown = false;
        LeadCdClick();
        return true;
    }
    if (!withCtrl || !Plat().WindowFocused()) return chord;

    if (IsCommandKey(key)) {
        HotKeyFlag = true;
    } else if (TurnMode < 0) {
        InputTaken = true;
    } else if (!Prefs.FastPlayF && UserDeclaresForSeatToAct()) {
        HotKeyFlag = false;
    } else {
        // A key that is no command while the user is not to play.
        ++InputErrCount;
        if (Prefs.CursorAlertF && InputErrCount > 3) {
            ShowCursorWarning();
            return true;
        }
        if (!Prefs.CursorAlertF && InputErrCount > 2) {
            Plat().MessageBeep(0);
            return true;
        }
    }
    const bool swallowed = CtrlLetter(key);
    CtrlKeyDown = AltKeyDown = false;
    // A chord's letter is never a typed call.
    return swallowed || chord;
}

} // namespace kestrix
