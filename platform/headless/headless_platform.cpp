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

bool HeadlessPlatform::MenuEnabled(const std::string& item) const
{
    auto it = menuEnabled_.find(item);
    return it == menuEnabled_.end() ? true : it->second;
}

bool HeadlessPlatform::MenuChecked(const std::string& item) const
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

HeadlessPlatform& UseHeadlessPlatform(std::uint64_t seed, int screenW, int screenH)
{
    auto p = std::make_unique<HeadlessPlatform>(seed, screenW, screenH);
    HeadlessPlatform& ref = *p;
    SetPlatform(std::move(p));
    return ref;
}

} // namespace kestrix
