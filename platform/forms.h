// A modal window of plain controls: labels, check boxes, radio buttons,
// edits and push buttons. The engine describes the window and answers its
// events; a backend shows it (the desktop as widgets, the headless one from
// a script). Nothing here knows a game.
//
// Check marks follow the rules of the component library the windows were
// designed with: setting a control's mark from code runs its click handler
// as a user click does, a check box in both directions and a radio button
// when it becomes ticked. Radio buttons of one group exclude each other.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace kestrix {

enum class ControlKind { Label, CheckBox, RadioButton, Edit, Button };

struct FormControl {
    std::string Id;
    ControlKind Kind = ControlKind::Label;
    std::string Caption;      // an ampersand marks the mnemonic, "&&" shows one ampersand
    int Group = 0;            // radio buttons of one group (not 0) exclude each other; laid out together
    bool SameRow = false;     // laid out to the right of the control before it
    bool Checked = false;
    bool Enabled = true;
    bool Visible = true;
    std::string Text;         // an edit's text
    int MaxLength = 0;        // an edit's limit in characters (0: none)
    bool UpperCase = false;   // an edit turns what is typed into capitals
    bool Default = false;     // the button that Enter presses
    bool Bold = false, Underline = false;
    int FontSize = 0;         // points, grown with the window's Scale; 0: the window's font
    bool FontFixed = false;   // FontSize stands as it is, whatever the Scale
    Color TextColour = 0xFFFFFFFF;  // 0xFFFFFFFF: the window's colour
    Color Background = 0xFFFFFFFF;  // 0xFFFFFFFF: none
};

class Form {
public:
    virtual ~Form() = default;

    std::string Id;        // a stable name, for scripts and tests
    std::string Caption;   // empty: a window without a caption bar
    std::vector<FormControl> Controls;
    std::map<int, std::string> GroupTitles;  // the frame caption of a group
    Color Background = 0xFFFFFFFF;            // 0xFFFFFFFF: the system's colour
    double Scale = 1.0;                        // the window and its fonts grow by this
    std::string Focus;                         // the control that holds the keyboard focus

    // ---- Building and reading ----
    FormControl& Add(ControlKind kind, const std::string& id, const std::string& caption, int group = 0);
    FormControl* Find(const std::string& id);
    const FormControl* Find(const std::string& id) const;
    // The control (an unknown id is a programming error: it stops the program).
    FormControl& At(const std::string& id);
    bool Checked(const std::string& id) const;
    bool Enabled(const std::string& id) const;

    // ---- What the engine does to the window ----
    // Sets the mark; when it changes, the click handler runs (check box
    // both ways, radio button when ticked; the others of its group are
    // cleared without their handlers).
    void SetChecked(const std::string& id, bool on);
    void SetEnabled(const std::string& id, bool on);
    void SetVisible(const std::string& id, bool on);
    void SetText(const std::string& id, const std::string& text);
    void SetFocus(const std::string& id);
    // Asks the window to close once the handler running now returns.
    void Close() { closed_ = true; }
    bool Closed() const { return closed_; }
    // The control the backend showed as pressed last (for tests).
    const std::string& LastClicked() const { return lastClicked_; }

    // ---- What the backends report ----
    void Shown();                                  // once, before the first paint
    void UserClick(const std::string& id);         // a button pressed, a box or radio button clicked
    void UserText(const std::string& id, const std::string& text);
    void UserFocus(const std::string& id);         // the focus moved to the control
    // The window's frame asks to close (close box, Escape): true when it may.
    bool UserClose();

protected:
    // ---- The window's handlers ----
    virtual void OnShow() {}
    virtual void OnClick(const std::string& /*id*/) {}
    virtual void OnTextChanged(const std::string& /*id*/) {}
    virtual void OnEnter(const std::string& /*id*/) {}
    virtual void OnExit(const std::string& /*id*/) {}
    // Closing by the frame: false keeps the window open. By default the
    // window closes.
    virtual bool OnCloseQuery() { return true; }

private:
    bool closed_ = false;
    std::string lastClicked_;
};

} // namespace kestrix
