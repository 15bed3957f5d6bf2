// Message dialogs: the scaled message dialog, the logic-error window and the
// exit window. All of it goes through Plat().
#pragma once

#include <string>

#include "platform/platform.h"

namespace kestrix {

// A modal message dialog; returns the modal result of the button pressed.
int ScaledMessageDlg(const std::string& msg, DlgType type, DlgButtons buttons,
                     FontStyle style = FontStyle::Normal, int helpCtx = 0);

// The logic-error window ("Continue" a new hand, or "Exit"). Returns true
// for Continue; on Continue the flags that start a new hand are raised.
bool ShowUltimatumForm();

// The leaving window (File, Exit; Escape; closing the window). True when
// the user chose to leave: the game loop then unwinds.
bool ShowExitWindow();

// Point size of the message-dialog font for a screen height and the
// window-size flags (plain arithmetic, for the backends).
int MessageDlgFontSize(int screenHeight, bool mediumScreen, bool largeScreen);
// Scale factor of the message dialog: (H + 200) / H on a medium or taller
// screen, else 1.
double MessageDlgScale(int screenHeight, bool mediumScreen);

} // namespace kestrix
