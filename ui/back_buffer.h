// The back buffer the table is drawn on: the wallpaper fill, the copy to the
// main window and the screen's DPI setting.
#pragma once

namespace kestrix {

// The desktop's DPI setting; 0 when it cannot be read.
int ReadAppliedDPI();
// Fills the whole back buffer with the wallpaper pattern.
void LoadWallpaper();
// Copies the back buffer to the main window.
void RepaintFromBackBuffer();

} // namespace kestrix
