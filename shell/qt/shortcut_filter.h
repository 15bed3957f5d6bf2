// The keyboard shortcuts that the menu does not take (its item greyed out,
// the function keys, Alt letters, a Ctrl or Alt let go on its own) go from
// the table to the engine's shortcut handler; a key it takes is no input of
// the waits, neither its press nor its release.
#pragma once

#include <QObject>
#include <functional>
#include <set>

namespace kestrix {

class ShortcutFilter : public QObject {
public:
    // `active`: the game loop runs (the shortcuts are its commands).
    ShortcutFilter(QObject* parent, std::function<bool()> active);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> active_;
    std::set<int> taken_;  // keys whose press was a shortcut: their release is too
    int aloneModifier_ = 0; // Ctrl or Alt pressed with no other key since
};

} // namespace kestrix
