// Typed calls: keys that build the user's pending call, its echo on the
// table, the wrong-entry signal, the sufficiency check of a completed bid
// and the two small windows of call entry (misbid, incomplete bid).
#pragma once

#include "platform/platform.h"

namespace kestrix {

// A key released while South is to call (after the wait loop's own keys).
void HandleCallKey(const InputEvent& ev);
// Applies one key to the pending call, then echoes it or signals a wrong entry.
void TypedBidKey(const InputEvent& ev);
// Draws the pending call on the window's canvas.
void EchoPendingCall();
// The sound and the flashing "You have incorrectly entered a character."
// when the entry cannot stand; blanks the pending call.
void InvalidEntryFlash();
// Erases the wrong-entry line on the window's canvas.
void ClearEntryErrorLine();
// Checks the user's bid against the contract; a misbid opens the misbid window.
void CheckUserCall();
void ShowMisbidDialog();
// The incomplete-bid notice and its OK.
void ShowIncompleteBidNotice();

// Texts of the two windows.
inline constexpr const char* kMisbidText = "You have MISBID!  Without penalty, you may Pass or Bid your last suit:";
inline constexpr const char* kIncompleteBidText = "Hi Partner, you have made an incomplete bid.  Kindly bid again.";
inline constexpr const char* kWrongEntryText = "You have incorrectly entered a character.";

} // namespace kestrix
