// The operating-system services the game uses: dialogs, sounds, sleeps,
// clocks, menus, the screen, drawing surfaces and the nested wait loops.
// The game engine reaches them only through this interface. Two backends
// implement it: a headless one (tests, benchmarks, the kestrix-auto driver)
// and a Qt one (the desktop program).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/forms.h"
#include "platform/printing.h"
#include "platform/tool_windows.h"

namespace kestrix {

// Message dialog kinds and buttons.
enum class DlgType { Warning, Error, Information, Confirmation, Custom };

enum DlgButton : unsigned {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
};
using DlgButtons = unsigned;

// Modal results.
enum ModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
};

enum class FontStyle { Normal, Bold };

enum class CursorShape { Arrow, Hand, Wait, Cross };

// What a nested wait loop waits for.
enum class WaitKind {
    Continue,  // the user clicks or presses Enter after a computer call or card
    Call,      // the user's call during the auction
    Card,      // the user's card during play
};

// Key codes of the input events: the Windows virtual-key numbering, which
// the input routines test (letters and main-keyboard digits are their ASCII
// upper-case codes).
namespace vk {
inline constexpr int Back = 8, Tab = 9, Clear = 12, Return = 13, Escape = 27, Delete = 46;
inline constexpr int Numpad0 = 0x60;  // Numpad1..Numpad9 follow
inline constexpr int Multiply = 0x6A, Add = 0x6B, Subtract = 0x6D, Decimal = 0x6E, Divide = 0x6F;
inline constexpr int F1 = 0x70;       // F2..F12 follow
} // namespace vk

// One input event of the main window, taken by the wait loops in order.
// Positions are window (client) coordinates, the same as the back buffer's.
struct InputEvent {
    enum class Kind { KeyUp, ButtonDown, ButtonUp };
    Kind Type = Kind::KeyUp;
    int Key = 0;       // KeyUp: virtual-key code
    int X = 0, Y = 0;  // buttons: the click point
    bool Ctrl = false, Alt = false, Shift = false;
};

// A small modal window with a caption, a text and named buttons. The result
// is the index of the pressed button, or -1 when the window was closed.
struct ChoiceDialog {
    std::string Id;       // stable name, used by scripts and tests
    std::string Caption;
    std::string Text;
    std::vector<std::string> Buttons;
    // Buttons shown greyed out, by their index in Buttons: they cannot be
    // pressed.
    std::vector<int> Disabled = {};
    // A part of the table (the window surface's coordinates) the window is
    // placed not to cover; empty: the platform's usual place.
    Rect KeepClear = Rect{0, 0, 0, 0};
    // No frame, title bar or window boxes: the window is left by its
    // buttons (or Escape, as closed).
    bool Borderless = false;
};

// A window that asks for a line of text (a typed call, a claim, a lead card).
struct InputDialog {
    std::string Id;
    std::string Caption;
    std::string Prompt;
    std::string Initial;
    std::string OkText;  // the caption of the accepting button; empty: the platform's own
    int MaxLength = 0;   // the most characters the edit takes; 0: no limit
};

class Platform {
public:
    virtual ~Platform() = default;

    // Dialogs. Each returns the button pressed.
    virtual int ScaledMessageDlg(const std::string& msg, DlgType type, DlgButtons buttons,
                                 FontStyle style) = 0;
    virtual int ShowChoice(const ChoiceDialog& dlg) = 0;
    // Returns false when cancelled; the text goes to `out`.
    virtual bool ShowInput(const InputDialog& dlg, std::string& out) = 0;

    // Time.
    virtual void Sleep(int ms) = 0;
    virtual std::int64_t HighResCounter() = 0;  // arbitrary units (headless: a seeded stream)
    virtual std::uint32_t TickCount() = 0;      // milliseconds

    // Sound.
    virtual void MessageBeep(unsigned type) = 0;
    virtual void PlaySoundFile(const std::string& fileName) = 0;  // asynchronous, data folder name

    // Menu commands, by their item name (for example "Hint6").
    // (The flow sets them many times a trick, so names are passed as views.)
    virtual void SetMenuEnabled(std::string_view item, bool enabled) = 0;
    virtual void SetMenuChecked(std::string_view item, bool checked) = 0;
    virtual bool MenuEnabled(std::string_view item) const = 0;

    // Screen.
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    virtual int AppliedDPI() const = 0;  // logical DPI, 96 when unknown
    virtual void SetCursorShape(CursorShape shape) = 0;

    // Drawing surfaces: BackBuffer (screen-sized), BackBuffer2 (one line
    // shorter) and the main window's own canvas. RepaintFromBackBuffer copies
    // the back buffer to the window.
    virtual Canvas& BackBuffer() = 0;
    virtual Canvas& BackBuffer2() = 0;
    virtual Canvas& WindowCanvas() = 0;
    virtual void RepaintFromBackBuffer() = 0;

    // The nested wait loops of the main window. `done` is polled after every
    // batch of events; the loop returns when it answers true. The headless
    // backend runs its scripted input (see HeadlessPlatform) instead.
    virtual void WaitLoop(WaitKind kind, const std::function<bool()>& done) = 0;
    // Wakes a wait loop (in place of posting input to other windows).
    virtual void WakeWaitLoop() = 0;

    // The main window's input queue, read by the wait loops. TakeInput
    // removes and returns the oldest event (false when none is waiting);
    // PostInput appends one (the input routines post a Clear key-up to take
    // back a pending call); WindowFocused tells whether the main window holds
    // the keyboard focus (no dialog is in front of it).
    virtual bool InputWaiting() const = 0;
    virtual bool TakeInput(InputEvent& ev) = 0;
    virtual void PostInput(const InputEvent& ev) = 0;
    virtual bool WindowFocused() const = 0;
    // True once the user has asked to leave the program: every wait returns
    // and the game loop unwinds.
    virtual bool Closing() const = 0;

    // The logic-error window: true = Continue (new hand), false = Exit.
    virtual bool ShowUltimatum() = 0;

    // The program's data folder (pictures, sounds, the card font).
    virtual std::string DataFolder() const = 0;

    // A modal window of controls (platform/forms.h); returns when it closes.
    virtual void ShowForm(Form& form) = 0;

    // Windows painted by the engine (platform/tool_windows.h). Showing one
    // creates it under its id when it does not exist yet, moves it to its
    // place and paints it; a modal one returns when it closes.
    virtual void ShowToolWindow(const ToolWindowSpec& spec) = 0;
    virtual bool ToolWindowShown(const std::string& id) const = 0;
    // Paints a shown window again.
    virtual void RefreshToolWindow(const std::string& id) = 0;
    // Hides a window as its close box does (its Closed is told).
    virtual void CloseToolWindow(const std::string& id) = 0;
    // A modal window with a formatted text and its File menu.
    virtual void ShowDocumentWindow(const DocumentWindowSpec& spec) = 0;

    // Prints a text stream (platform/printing.h); false when nothing was
    // printed (the user cancelled, or there is no way to print).
    virtual bool Print(const PrintJob& job) = 0;

    // Opens a file of the computer (a help text) with the desktop's own
    // program for it; false when that failed.
    virtual bool OpenDocument(const std::string& path) = 0;
};

// The backend in use. Tests and the driver install a headless one; the
// desktop program installs the Qt one at start-up. Plat() is read on every
// call and card, so it is an inline load of one pointer; only the first use
// without a backend goes out of line.
namespace platform_detail {
extern Platform* gInstalled;  // the installed backend, owned by SetPlatform's holder
Platform& InstallDefault();
} // namespace platform_detail

inline Platform& Plat()
{
    Platform* p = platform_detail::gInstalled;
    return p ? *p : platform_detail::InstallDefault();
}
void SetPlatform(std::unique_ptr<Platform> p);
inline bool HasPlatform() { return platform_detail::gInstalled != nullptr; }

} // namespace kestrix
