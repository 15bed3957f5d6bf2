// Windows beside the main window that the engine paints on a canvas (a
// small stay-on-top window that lives on, or a modal one), and a modal
// window that shows a formatted text with a Print and a Close command.
// Nothing here knows a game.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace kestrix {

struct ToolWindowSpec {
    std::string Id;               // a stable name: the window is created once per name
    std::string Caption;
    int Width = 200, Height = 200;  // client area
    int X = -1, Y = -1;           // screen place of the window; negative: centred on the main window
    bool Modal = false;           // shown modally: ShowToolWindow returns when it closes
    Color Background = 0xFFFFFF;
    // Paints the client area; called at every paint of the window.
    std::function<void(Canvas&)> Paint;
    // The window was closed by the user; (x, y) its place then.
    std::function<void(int x, int y)> Closed;
};

// One piece of a formatted text: a run of text in a font, or the end of a
// paragraph.
struct TextRun {
    std::string Text;   // UTF-8; empty for a paragraph end
    FontSpec Font;
    bool ParagraphEnd = false;
};

struct DocumentWindowSpec {
    std::string Id;
    std::string Caption;
    int X = -1, Y = -1;              // screen place; negative: centred on the main window
    int Width = 393, Height = 258;   // client area
    int FontSize = 12;               // points: the size every run is shown at (0: the runs' own sizes)
    std::vector<TextRun> Text;
    // File, Print...: asked by the user.
    std::function<void()> PrintRequested;
    // The window's place: reported when it closes and when the mouse moves
    // over its margin (outside the text).
    std::function<void(int x, int y)> Placed;
    // A note window: no frame, title bar or menu; a "Done" button closes it.
    bool Borderless = false;
};

} // namespace kestrix
