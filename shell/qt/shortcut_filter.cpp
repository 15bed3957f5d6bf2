#include "shell/qt/shortcut_filter.h"

#include <QKeyEvent>

#include "shell/qt/main_window.h"
#include "shell/shortcut_keys.h"

namespace kestrix {

ShortcutFilter::ShortcutFilter(QObject* parent, std::function<bool()> active)
    : QObject(parent), active_(std::move(active))
{
}

bool ShortcutFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // Every key press is offered to the shortcuts first; one the menu
        // takes (Ctrl+Z for Hint) never arrives as a press. Ctrl held for it
        // is then no longer alone: its release must not arm the next key.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Control && key != Qt::Key_Alt) aloneModifier_ = 0;
        return QObject::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    auto* e = static_cast<QKeyEvent*>(event);
    if (e->isAutoRepeat()) return taken_.count(e->key()) != 0;
    const int qtKey = e->key();
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const bool alt = e->modifiers() & Qt::AltModifier;
    if (event->type() == QEvent::KeyRelease) {
        if (taken_.erase(qtKey)) return true;
        // Only a Ctrl or Alt let go with no key pressed since arms the next
        // key; the one let go after a chord does not.
        if ((qtKey == Qt::Key_Control || qtKey == Qt::Key_Alt) && aloneModifier_ == qtKey && active_ && active_())
            HandleShortcutKey(qtKey == Qt::Key_Control ? kCtrlAloneKey : kAltAloneKey, false, false);
        if (qtKey == Qt::Key_Control || qtKey == Qt::Key_Alt) aloneModifier_ = 0;
        return false;
    }
    if (qtKey == Qt::Key_Control || qtKey == Qt::Key_Alt) {
        aloneModifier_ = qtKey;
        return false;
    }
    aloneModifier_ = 0;
    if (!active_ || !active_()) return false;
    const int key = VirtualKeyFor(qtKey, e->modifiers() & Qt::KeypadModifier);
    if (!key) return false;
    const bool function = key >= 0x70 && key <= 0x74;  // F1 to F5
    if (!ctrl && !alt && !function && !CtrlKeyDown && !AltKeyDown) return false;
    if (!HandleShortcutKey(key, ctrl, alt)) return false;
    taken_.insert(qtKey);
    return true;
}

} // namespace kestrix
