// A watcher of the computer's decisions: told when the rules start to
// choose a call or a card and when they have chosen, before the commit
// point plays it. The benchmarks time single decisions through it and a
// test counts what the rules allocate; the game itself sets none.
#pragma once

namespace kestrix {

enum class DecisionKind { Call, OpeningLead, Lead, Follow };

class DecisionWatcher {
public:
    virtual ~DecisionWatcher() = default;
    virtual void Begin(DecisionKind kind) = 0;
    virtual void End(DecisionKind kind) = 0;
};

// The watcher told of every decision; null when nobody watches.
extern DecisionWatcher* ActiveDecisionWatcher;

// Tells the watcher, if any, of one decision for as long as it lives.
class DecisionScope {
public:
    explicit DecisionScope(DecisionKind kind) : kind_(kind)
    {
        if (ActiveDecisionWatcher) ActiveDecisionWatcher->Begin(kind_);
    }
    ~DecisionScope()
    {
        if (ActiveDecisionWatcher) ActiveDecisionWatcher->End(kind_);
    }
    DecisionScope(const DecisionScope&) = delete;
    DecisionScope& operator=(const DecisionScope&) = delete;

private:
    DecisionKind kind_;
};

} // namespace kestrix
