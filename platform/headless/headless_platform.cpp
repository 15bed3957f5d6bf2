#include "platform/headless/headless_platform.h"

#include <cstdlib>

#include "platform/data_files.h"

namespace kestrix {

HeadlessPlatform::HeadlessPlatform(std::uint64_t seed, int screenW, int screenH)
    : seed_(seed), w_(screenW), h_(screenH), back_(screenW, screenH), back2_(screenW, screenH - 1),
      window_(screenW, screenH)
{
    // Tests name the build's data folder; "data" beside the program otherwise,
    // wherever the program is started from.
    dataFolder_ = DefaultDataFolder();
}

void HeadlessPlatform::Record(Shown s)
{
    ++shownCounts_[{s.Kind, s.Id}];
    shown.push_back(std::move(s));
}

std::int64_t HeadlessPlatform::HighResCounter()
{
    // The seed in the high half, the read number in the low half, through
    // a 64-bit mixing function with no two inputs alike in their output.
    std::uint64_t x = (seed_ << 32) + counterReads_++;
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBull;
    x ^= x >> 31;
    return static_cast<std::int64_t>(x);
}

int HeadlessPlatform::CountShown(const std::string& kind, const std::string& id) const
{
    int n = 0;
    for (const auto& [key, count] : shownCounts_)
        if (key.first == kind && (id.empty() || key.second == id)) n += count;
    return n;
}

static int FirstButtonResult(DlgButtons b)
{
    if (b & mbYes) return mrYes;
    if (b & mbOK) return mrOk;
    if (b & mbNo) return mrNo;
    if (b & mbCancel) return mrCancel;
    if (b & mbAbort) return mrAbort;
    if (b & mbRetry) return mrRetry;
    if (b & mbIgnore) return mrIgnore;
    return mrOk;
}

int HeadlessPlatform::ScaledMessageDlg(const std::string& msg, DlgType, DlgButtons buttons, FontStyle)
{
    int answer = FirstButtonResult(buttons);
    if (!msgAnswers_.empty()) {
        answer = msgAnswers_.front();
        msgAnswers_.pop_front();
    }
    Record({"message", "", msg, answer});
    return answer;
}

int HeadlessPlatform::ShowChoice(const ChoiceDialog& dlg)
{
    int answer = 0;
    if (auto d = defaultChoice_.find(dlg.Id); d != defaultChoice_.end()) answer = d->second;
    if (auto q = choiceAnswers_.find(dlg.Id); q != choiceAnswers_.end() && !q->second.empty()) {
        answer = q->second.front();
        q->second.pop_front();
    }
    Record({"choice", dlg.Id, dlg.Text, answer});
    return answer;
}

bool HeadlessPlatform::ShowInput(const InputDialog& dlg, std::string& out)
{
    auto q = inputAnswers_.find(dlg.Id);
    bool ok = q != inputAnswers_.end() && !q->second.empty();
    if (ok) {
        out = q->second.front();
        q->second.pop_front();
    }
    Record({"input", dlg.Id, dlg.Prompt, ok ? 1 : 0});
    return ok;
}

bool HeadlessPlatform::MenuEnabled(std::string_view item) const
{
    auto it = menuEnabled_.find(item);
    return it == menuEnabled_.end() ? true : it->second;
}

bool HeadlessPlatform::MenuChecked(std::string_view item) const
{
    auto it = menuChecked_.find(item);
    return it != menuChecked_.end() && it->second;
}

void HeadlessPlatform::WaitLoop(WaitKind kind, const std::function<bool()>& done)
{
    if (done()) return;
    if (waitHook_) waitHook_(kind);
    if (!done()) ++unsatisfiedWaits;
}

bool HeadlessPlatform::ShowUltimatum()
{
    ++ultimatums;
    Record({"ultimatum", "", "An Error in logic has occurred.", ultimatumContinue_ ? 1 : 0});
    return ultimatumContinue_;
}

void HeadlessPlatform::ShowForm(Form& form)
{
    form.Shown();
    Record({"form", form.Id, form.Caption, 0});
    if (auto h = formHooks_.find(form.Id); h != formHooks_.end() && h->second && !form.Closed()) {
        auto hook = h->second;  // the hook may set another hook of the same id
        hook(form);
    }
    auto& actions = formActions_[form.Id];
    while (!form.Closed() && !actions.empty()) {
        FormAction a = actions.front();
        actions.pop_front();
        if (a.Type == FormAction::Click) form.UserClick(a.Control);
        else form.UserText(a.Control, a.Value);
    }
    // The close box when nothing is left to do; a window that refuses it is
    // closed all the same, as nobody is there to answer it.
    if (!form.Closed() && !form.UserClose()) form.Close();
    formsClosed[form.Id] = form.Controls;
}

void HeadlessPlatform::PaintToolWindow(ToolWindowState& w)
{
    RecordingCanvas canvas(w.Spec.Width, w.Spec.Height);
    if (w.Spec.Paint) w.Spec.Paint(canvas);
    w.Texts.assign(canvas.texts.begin(), canvas.texts.end());
    ++w.Paints;
}

void HeadlessPlatform::ShowToolWindow(const ToolWindowSpec& spec)
{
    ToolWindowState& w = toolWindows[spec.Id];
    w.Spec = spec;
    w.Shown = true;
    Record({"tool", spec.Id, spec.Caption, 0});
    PaintToolWindow(w);
    // A modal window is closed by the user at once.
    if (spec.Modal) CloseToolWindow(spec.Id);
}

bool HeadlessPlatform::ToolWindowShown(const std::string& id) const
{
    auto it = toolWindows.find(id);
    return it != toolWindows.end() && it->second.Shown;
}

void HeadlessPlatform::RefreshToolWindow(const std::string& id)
{
    auto it = toolWindows.find(id);
    if (it != toolWindows.end() && it->second.Shown) PaintToolWindow(it->second);
}

void HeadlessPlatform::CloseToolWindow(const std::string& id)
{
    auto it = toolWindows.find(id);
    if (it == toolWindows.end() || !it->second.Shown) return;
    it->second.Shown = false;
    const ToolWindowSpec spec = it->second.Spec;
    if (spec.Closed) spec.Closed(spec.X, spec.Y);
}

void HeadlessPlatform::MoveToolWindow(const std::string& id, int x, int y)
{
    auto it = toolWindows.find(id);
    if (it == toolWindows.end() || !it->second.Shown) return;
    it->second.Spec.X = x;
    it->second.Spec.Y = y;
}

void HeadlessPlatform::ShowDocumentWindow(const DocumentWindowSpec& spec)
{
    documents.push_back(spec);
    Record({"document", spec.Id, spec.Caption, 0});
    while (documentPrints_ > 0) {
        --documentPrints_;
        if (spec.PrintRequested) spec.PrintRequested();
    }
    if (spec.Placed) spec.Placed(spec.X, spec.Y);
}

bool HeadlessPlatform::Print(const PrintJob& job)
{
    Record({"print", job.Title, PlainText(job), printAnswer_ ? 1 : 0});
    if (printAnswer_) printJobs.push_back(job);
    return printAnswer_;
}

HeadlessPlatform& UseHeadlessPlatform(std::uint64_t seed, int screenW, int screenH)
{
    auto p = std::make_unique<HeadlessPlatform>(seed, screenW, screenH);
    HeadlessPlatform& ref = *p;
    SetPlatform(std::move(p));
    return ref;
}

} // namespace kestrix
