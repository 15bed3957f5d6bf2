// The keyboard shortcuts of the main window as the waits for the user give
// them their meaning: the function keys, the Alt and Ctrl letters (also
// when their menu item is greyed out), and a Ctrl or Alt pressed and let go
// on its own, which makes the next key a shortcut. In the play, a Ctrl key
// that is no command while the user is not to play counts as a wrong input
// and brings the cursor warning after a few.
#pragma once

namespace kestrix {

// Ctrl or Alt pressed alone: the next key is a Ctrl or Alt shortcut.
extern bool CtrlKeyDown, AltKeyDown;

// Virtual-key codes of Ctrl and Alt pressed and let go on their own.
inline constexpr int kCtrlAloneKey = 17, kAltAloneKey = 18;

// A key pressed in the main window (a virtual-key code) with the Ctrl and
// Alt state of its press. True when it was taken as a shortcut: it is then
// no input of the wait (no typed call, no answer to a pause).
bool HandleShortcutKey(int key, bool ctrl, bool alt);

} // namespace kestrix
