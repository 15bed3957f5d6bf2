// The desktop backend of the Platform interface: QImage back buffers, Qt
// dialogs built in code, the main window's input queue and wait loops that
// pump Qt events.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <deque>
#include <functional>
#include <vector>
#include <map>
#include <memory>

#include "platform/platform.h"
#include "platform/printing.h"
#include "platform/qt/image_canvas.h"

class QAction;
class QDialog;
class QPrinter;
class QWidget;
class QRect;

namespace kestrix {

// The data folder and its files, as the engine finds them (DefaultDataFolder
// and FindFileInFolder of platform/data_files.h).
QString FindDataFolder();
QString FindFileNoCase(const QString& folder, const QString& name);
// The screen size the program lays itself out for: $KESTRIX_SCREEN
// ("1024x768") when set and valid, else the primary screen's logical size.
void ScreenSizeFor(int& w, int& h);

// A dialog's frame: a title bar with a close box and without minimise and
// maximise boxes; on top of the program's windows that stay on top.
void FrameAsDialog(QWidget& w);

// One piece of text of a print job as laid out: its page (from 0), the
// left end of its baseline in the printer's pixels of the printable area,
// and its width.
struct PlacedText {
    int Page = 0;
    QPoint At;
    int Width = 0;
    const PrintItem* Item = nullptr;
};
// Where the printing puts each piece of text of `job` on `printer`'s pages.
std::vector<PlacedText> LayOutPrintJob(const PrintJob& job, QPrinter& printer);

class QtPlatform : public Platform {
public:
    // backHeight: the back buffer's height (the screen height less one when
    // 0); messageFontSize: the point size of the message dialogs' text;
    // pixelRatio: the screen's device pixels per logical pixel, at which the
    // buffers are kept.
    QtPlatform(QString dataFolder, int screenW, int screenH, int backHeight = 0, int messageFontSize = 12,
               double pixelRatio = 1.0);
    ~QtPlatform() override;

    // ---- Wiring done by the main window ----
    void SetTableWidget(QWidget* w) { table_ = w; }
    void RegisterMenuItem(const std::string& name, QAction* a) { actions_[name] = a; }
    // An item whose command the program does not offer yet: it stays greyed
    // out, while the game's own enabling of it is still kept and reported.
    void MarkMenuItemIdle(const std::string& name);
    void PushInput(const InputEvent& ev);
    void SetClosing() { closing_ = true; }
    // Loads the card font of the data folder; false when it is missing.
    bool LoadCardFont();
    // Loads it when no text has asked for it yet (the first text in the card
    // font does), so the first paint of the window does not wait for it.
    void EnsureCardFont();
    // The sound player: plays a sound file (decoded when first played);
    // 1 when it plays, 0 while it is being decoded, -1 when it cannot.
    using SoundPlayer = int (*)(const char* utf8Path);
    // Loads the sound player (Qt Multimedia with it) unless it is loaded;
    // null, said once on standard error, when it cannot be.
    SoundPlayer LoadSoundPlayer();
    // Takes the card font out of the application's font table again.
    void UnloadCardFont();
    ImageCanvas& Surface() { return *window_; }
    // Where the table widget shows the surface: all of it, scaled to fit
    // with its proportions kept, centred.
    QRect ShownTableRect() const;
    // A rectangle of the surface in the screen's (global) coordinates.
    QRect TableToGlobal(const Rect& r) const;
    ImageCanvas& Back() { return *back_; }

    // ---- Test seams ----
    // Called by every wait loop before it waits, so a test can act as the user.
    void SetWaitHook(std::function<void(WaitKind)> hook) { waitHook_ = std::move(hook); }
    // When set, dialogs are not shown: the hook answers them (a button index
    // for choices and ultimatums, a modal result for messages), or returns
    // kShowDialog to have the window shown after all.
    static constexpr int kShowDialog = -100;
    struct DialogSeen {
        std::string Kind, Id, Text;
    };
    void SetDialogHook(std::function<int(const DialogSeen&)> hook) { dialogHook_ = std::move(hook); }
    // When set, windows asking for a line of text are not shown: the hook
    // fills in the text and says whether it was accepted.
    void SetInputHook(std::function<bool(const InputDialog&, std::string&)> hook) { inputHook_ = std::move(hook); }
    std::vector<DialogSeen> dialogsSeen;
    // When set, a modal window of the engine (a form, a modal tool window, a
    // document window) is shown without waiting and handed to the hook,
    // which acts on its widgets; the window is closed afterwards when the
    // hook has not closed it.
    void SetModalHook(std::function<void(QDialog&)> hook) { modalHook_ = std::move(hook); }
    // Pauses longer than this are cut to it (tests; negative: no cap).
    void SetSleepCap(int ms) { sleepCap_ = ms; }
    // When set, printing writes a PDF file there without asking.
    void SetPrintFile(const QString& path) { printFile_ = path; }
    // Documents the program asked the desktop to open (also when, without
    // a screen, nothing was opened).
    std::vector<std::string> documentsOpened;
    // A tool window by id, or nullptr.
    QWidget* ToolWindow(const std::string& id) const;

    // ---- Platform ----
    int ScaledMessageDlg(const std::string& msg, DlgType type, DlgButtons buttons, FontStyle style) override;
    int ShowChoice(const ChoiceDialog& dlg) override;
    bool ShowInput(const InputDialog& dlg, std::string& out) override;
    void Sleep(int ms) override;
    std::int64_t HighResCounter() override;
    std::uint32_t TickCount() override;
    void MessageBeep(unsigned type) override;
    void PlaySoundFile(const std::string& fileName) override;
    void SetMenuEnabled(std::string_view item, bool enabled) override;
    void SetMenuChecked(std::string_view item, bool checked) override;
    bool MenuEnabled(std::string_view item) const override;
    int ScreenWidth() const override { return w_; }
    int ScreenHeight() const override { return h_; }
    int AppliedDPI() const override;  // the primary screen's logical DPI, 96 when unknown
    void SetCursorShape(CursorShape shape) override;
    Canvas& BackBuffer() override { return *back_; }
    Canvas& BackBuffer2() override { return *back2_; }
    Canvas& WindowCanvas() override { return *window_; }
    void RepaintFromBackBuffer() override;
    void WaitLoop(WaitKind kind, const std::function<bool()>& done) override;
    void WakeWaitLoop() override;
    bool ShowUltimatum() override;
    std::string DataFolder() const override { return data_.toStdString(); }
    bool InputWaiting() const override { return !input_.empty(); }
    bool TakeInput(InputEvent& ev) override;
    void PostInput(const InputEvent& ev) override { PushInput(ev); }
    bool WindowFocused() const override;
    bool Closing() const override { return closing_; }
    void ShowForm(Form& form) override;
    void ShowToolWindow(const ToolWindowSpec& spec) override;
    bool ToolWindowShown(const std::string& id) const override;
    void RefreshToolWindow(const std::string& id) override;
    void CloseToolWindow(const std::string& id) override;
    void ShowDocumentWindow(const DocumentWindowSpec& spec) override;
    bool Print(const PrintJob& job) override;
    bool OpenDocument(const std::string& path) override;

private:
    // Shows a modal window: through the modal hook when one is set, else
    // its own event loop.
    void RunModal(QDialog& dlg);
    QWidget* Owner() const;
    // The window a new modal window belongs to: the modal window open in
    // front (a form, the rules window), else the main window.
    QWidget* DialogParent() const;

private:
    // Moves the (modal, about to be run) window where it covers as little
    // as it can of `avoid` (global coordinates), on the table.
    void PlaceClearOf(QWidget& box, const QRect& avoid);

    int messageFontSize_ = 12;
    QString data_;
    int w_, h_;
    std::unique_ptr<ImageCanvas> back_, back2_, window_;
    QWidget* table_ = nullptr;
    std::map<std::string, QAction*> actions_;
    std::map<std::string, bool> idleItems_;  // idle item -> the enabling the game asked for
    std::deque<InputEvent> input_;
    bool closing_ = false;
    int cardFontId_ = -1;
    bool cardFontTried_ = false;
    // The sound player, loaded with the first sound played.
    bool soundTried_ = false;
    SoundPlayer playSound_ = nullptr;
    // The engine's windows: the test seams and the tool windows by id.
    std::function<void(QDialog&)> modalHook_;
    QString printFile_;
    int sleepCap_ = -1;
    std::map<std::string, QPointer<QWidget>> toolWindows_;
    std::function<void(WaitKind)> waitHook_;
    std::function<int(const DialogSeen&)> dialogHook_;
    std::function<bool(const InputDialog&, std::string&)> inputHook_;
};

} // namespace kestrix
