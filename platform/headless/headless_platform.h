// A platform without a screen: dialogs are answered from a script, the
// latest messages, windows, sounds and texts asked for are recorded (with a
// count of each kind), sleeps return at once and the clock is fixed (the
// high-resolution counter gives a stream chosen by a seed).
#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/platform.h"

namespace kestrix {

// The latest `Cap` items recorded, oldest first, and how many were recorded
// in all. A long headless run (the driver plays hundreds of thousands of
// deals) keeps a bounded memory, while a test still sees what it just did.
template <typename T, std::size_t Cap = 512>
class RecentList {
public:
    using value_type = T;
    using const_iterator = typename std::deque<T>::const_iterator;
    using iterator = const_iterator;

    void push_back(T item)
    {
        if (items_.size() == Cap) items_.pop_front();
        items_.push_back(std::move(item));
        ++total_;
    }
    // Forgets the items kept; the total stays.
    void clear() { items_.clear(); }

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const T& operator[](std::size_t i) const { return items_[i]; }
    const T& front() const { return items_.front(); }
    const T& back() const { return items_.back(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    // Every item recorded since the list was made, kept or not.
    long total() const { return total_; }

    friend bool operator==(const RecentList& a, const std::vector<T>& b)
    {
        return a.items_.size() == b.size() && std::equal(a.items_.begin(), a.items_.end(), b.begin());
    }

private:
    std::deque<T> items_;
    long total_ = 0;
};

// A canvas that draws nothing and keeps the latest texts written to it.
// With `recording` off it keeps nothing and tells the painters so
// (Shows()), so a run that reads no drawing does none of its work.
class RecordingCanvas : public Canvas {
public:
    RecordingCanvas(int w, int h) : w_(w), h_(h) {}
    int Width() const override { return w_; }
    int Height() const override { return h_; }
    bool Shows() const override { return recording; }
    // Only the size is kept: it is all the text measures below read.
    void SetFont(const FontSpec& f) override { fontSize_ = f.Size; }
    void SetPenColor(Color) override {}
    void SetPenWidth(int) override {}
    void SetBrushColor(Color) override {}
    void SetBrushClear(bool) override {}
    void SetBrushPattern(std::string_view) override {}
    void FillRect(const Rect& r) override
    {
        ++ops;
        // A fill of the whole canvas wipes what was written on it.
        if (r.Left <= 0 && r.Top <= 0 && r.Right >= w_ && r.Bottom >= h_) texts.clear();
    }
    void Rectangle(const Rect&) override { ++ops; }
    void RoundRect(const Rect&, int, int) override { ++ops; }
    void Line(int, int, int, int) override { ++ops; }
    void TextOut(int, int, std::string_view s) override
    {
        ++ops;
        if (recording) texts.push_back(std::string(s));
    }
    int TextWidth(std::string_view s) override { return static_cast<int>(s.size()) * fontSize_ * 2 / 3; }
    int TextHeight(std::string_view) override { return fontSize_ * 4 / 3; }
    void DrawPicture(std::string_view, const Rect&) override { ++ops; }
    void CopyRect(const Rect&, Canvas&, const Rect&) override { ++ops; }

    long ops = 0;
    RecentList<std::string> texts;
    bool recording = true;

private:
    int w_, h_;
    int fontSize_ = FontSpec{}.Size;
};

class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(std::uint64_t seed = 1, int screenW = 1024, int screenH = 768);

    // ---- Script ----
    // Answers for the next message dialogs (modal results), in order. When the
    // queue is empty a message dialog answers with its first button.
    void QueueMessageAnswer(int result) { msgAnswers_.push_back(result); }
    // Answers for choice dialogs by id (button index), in order. When none is
    // queued the dialog answers DefaultChoice (0 unless set for the id).
    void QueueChoice(const std::string& id, int button) { choiceAnswers_[id].push_back(button); }
    void SetDefaultChoice(const std::string& id, int button) { defaultChoice_[id] = button; }
    void QueueInput(const std::string& id, const std::string& text) { inputAnswers_[id].push_back(text); }
    void SetUltimatumAnswer(bool cont) { ultimatumContinue_ = cont; }
    // Input events for the wait loops, in order (clicks and keys of the user).
    void QueueKey(int key) { InputEvent e; e.Key = key; input_.push_back(e); }
    void QueueClick(int x, int y)
    {
        InputEvent e;
        e.Type = InputEvent::Kind::ButtonDown, e.X = x, e.Y = y;
        input_.push_back(e);
        e.Type = InputEvent::Kind::ButtonUp;
        input_.push_back(e);
    }
    void QueueEvent(const InputEvent& e) { input_.push_back(e); }
    void SetClosing(bool c) { closing_ = c; }
    // Forms: actions done, in order, while the form of that id is shown; a
    // hook runs first (it may act on the form itself). When the actions
    // are used up the form is closed as by its close box.
    void QueueFormClick(const std::string& form, const std::string& control)
    {
        formActions_[form].push_back({FormAction::Click, control, ""});
    }
    void QueueFormText(const std::string& form, const std::string& control, const std::string& text)
    {
        formActions_[form].push_back({FormAction::Text, control, text});
    }
    void SetFormHook(const std::string& form, std::function<void(Form&)> hook) { formHooks_[form] = std::move(hook); }
    // Document windows: ask for Print once while the next one is shown.
    void QueueDocumentPrint() { ++documentPrints_; }
    // Printing: the answer of the next print (false: the user cancels).
    void SetPrintAnswer(bool printed) { printAnswer_ = printed; }
    // The user drags a shown tool window to (x, y).
    void MoveToolWindow(const std::string& id, int x, int y);
    // Called by every wait loop before its condition is tested, so a driver
    // or a test can act as the user.
    void SetWaitHook(std::function<void(WaitKind)> hook) { waitHook_ = std::move(hook); }
    // Whether the three drawing surfaces keep what is written on them (on
    // from the start). A run that reads none of it (the driver, the
    // benchmarks) turns it off, and the painters then skip the drawing.
    void SetRecording(bool on) { back_.recording = back2_.recording = window_.recording = on; }

    // ---- Record ----
    // The latest dialogs and sounds; CountShown counts every dialog shown.
    struct Shown {
        std::string Kind;  // "message", "choice", "input", "ultimatum"
        std::string Id;    // dialog id (choice, input) or empty
        std::string Text;
        int Answer = 0;
    };
    RecentList<Shown> shown;
    RecentList<std::string> sounds;
    int beeps = 0;
    long sleptMs = 0;
    int ultimatums = 0;
    // The controls of every form as it closed, by form id.
    std::map<std::string, std::vector<FormControl>> formsClosed;
    // Tool windows by id: the last spec, whether shown, how often painted
    // and the texts of the last paint.
    struct ToolWindowState {
        ToolWindowSpec Spec;
        bool Shown = false;
        int Paints = 0;
        std::vector<std::string> Texts;
    };
    std::map<std::string, ToolWindowState> toolWindows;
    RecentList<DocumentWindowSpec, 16> documents;
    RecentList<PrintJob, 16> printJobs;
    RecentList<std::string, 16> openedDocuments;
    int unsatisfiedWaits = 0;  // wait loops whose condition the hook did not meet
    // Dialogs of a kind (and id, when given) shown since the platform was made.
    int CountShown(const std::string& kind, const std::string& id = "") const;

    // ---- Platform ----
    int ScaledMessageDlg(const std::string& msg, DlgType type, DlgButtons buttons, FontStyle style) override;
    int ShowChoice(const ChoiceDialog& dlg) override;
    bool ShowInput(const InputDialog& dlg, std::string& out) override;
    void Sleep(int ms) override { sleptMs += ms; }
    // A stream of its own for every seed below 2^32: a well-mixed function
    // of the seed and the number of earlier reads, never a plain count (the
    // shuffle seeds itself from it, and counting up from the seed made seed
    // S + 21 replay the deals of seed S).
    std::int64_t HighResCounter() override;
    std::uint32_t TickCount() override { return 1000; }
    void MessageBeep(unsigned) override { ++beeps; }
    void PlaySoundFile(const std::string& f) override { sounds.push_back(f); }
    void SetMenuEnabled(std::string_view item, bool e) override { SetMenuFlag(menuEnabled_, item, e); }
    void SetMenuChecked(std::string_view item, bool c) override { SetMenuFlag(menuChecked_, item, c); }
    bool MenuEnabled(std::string_view item) const override;
    bool MenuChecked(std::string_view item) const;
    int ScreenWidth() const override { return w_; }
    int ScreenHeight() const override { return h_; }
    int AppliedDPI() const override { return 96; }
    void SetCursorShape(CursorShape) override {}
    Canvas& BackBuffer() override { return back_; }
    Canvas& BackBuffer2() override { return back2_; }
    Canvas& WindowCanvas() override { return window_; }
    void RepaintFromBackBuffer() override { ++repaints; }
    void WaitLoop(WaitKind kind, const std::function<bool()>& done) override;
    void WakeWaitLoop() override {}
    bool ShowUltimatum() override;
    bool InputWaiting() const override { return !input_.empty(); }
    bool TakeInput(InputEvent& ev) override
    {
        if (input_.empty()) return false;
        ev = input_.front();
        input_.pop_front();
        return true;
    }
    void PostInput(const InputEvent& ev) override { input_.push_back(ev); }
    bool WindowFocused() const override { return true; }
    bool Closing() const override { return closing_; }
    std::string DataFolder() const override { return dataFolder_; }
    void ShowForm(Form& form) override;
    void ShowToolWindow(const ToolWindowSpec& spec) override;
    bool ToolWindowShown(const std::string& id) const override;
    void RefreshToolWindow(const std::string& id) override;
    void CloseToolWindow(const std::string& id) override;
    void ShowDocumentWindow(const DocumentWindowSpec& spec) override;
    bool Print(const PrintJob& job) override;
    bool OpenDocument(const std::string& path) override
    {
        openedDocuments.push_back(path);
        return documentsOpen;
    }
    // Whether the desktop has a program to open a document (tests).
    bool documentsOpen = true;
    void SetDataFolder(std::string d) { dataFolder_ = std::move(d); }

    long repaints = 0;

private:
    void Record(Shown s);
    void PaintToolWindow(ToolWindowState& w);

    struct FormAction {
        enum Kind { Click, Text } Type;
        std::string Control, Value;
    };
    std::map<std::string, std::deque<FormAction>> formActions_;
    std::map<std::string, std::function<void(Form&)>> formHooks_;
    int documentPrints_ = 0;
    bool printAnswer_ = true;

    std::uint64_t seed_;
    std::uint64_t counterReads_ = 0;
    int w_, h_;
    std::deque<int> msgAnswers_;
    std::map<std::string, std::deque<int>> choiceAnswers_;
    std::map<std::string, int> defaultChoice_;
    std::map<std::string, std::deque<std::string>> inputAnswers_;
    // Hashed and looked up by view: the flow sets these many times a trick,
    // and an item already known costs no string and one comparison.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using MenuFlags = std::unordered_map<std::string, bool, NameHash, std::equal_to<>>;
    static void SetMenuFlag(MenuFlags& flags, std::string_view item, bool on)
    {
        if (auto it = flags.find(item); it != flags.end()) it->second = on;
        else flags.emplace(std::string(item), on);
    }
    MenuFlags menuEnabled_;
    MenuFlags menuChecked_;
    bool ultimatumContinue_ = true;
    bool closing_ = false;
    std::deque<InputEvent> input_;
    std::function<void(WaitKind)> waitHook_;
    RecordingCanvas back_, back2_, window_;
    std::string dataFolder_;
    std::map<std::pair<std::string, std::string>, int> shownCounts_;  // (kind, id) -> dialogs shown
};

// Installs a fresh headless platform and returns it.
HeadlessPlatform& UseHeadlessPlatform(std::uint64_t seed = 1, int screenW = 1024, int screenH = 768);

} // namespace kestrix
