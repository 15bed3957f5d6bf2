// One-line prompts on the table ("Enter your bid ...", the continue and
// select-card prompts) and the wallpaper erase of their lines.
#pragma once

#include "platform/canvas.h"

namespace kestrix {

// Fills r with the wallpaper pattern on the back buffer.
void EraseRectWithWallpaper(const Rect& r);
// The same on the main window's own canvas (seen at once).
void EraseFormRectWithWallpaper(const Rect& r);
// Erases the bottom prompt line of the back buffer; r receives its rectangle.
void ClearContinuePrompt(Rect& r);
void ClearContinuePrompt();
// Erases the middle prompt line, on the window (onForm) or the back buffer.
void ClearMidPrompt(bool onForm, Rect& r);

void ShowEnterBidPrompt(bool withSound);
void ShowContinuePrompt(bool middle);
void ShowSelectCardPrompt();
void ShowSelectCardPromptQuiet();
// The bottom line cleared and the continue prompt drawn there.
void ShowHintContinuePrompt();

inline constexpr const char* kEnterBidPrompt = "Enter your bid - - - - - You are South.";
inline constexpr const char* kContinuePrompt = "Press Left Mouse Button or Enter Key to Continue.";
inline constexpr const char* kSelectCardPrompt = "Use Cursor to Select a Card and Press Left Mouse Button.";

} // namespace kestrix
