#include "platform/forms.h"

#include <cstdio>
#include <cstdlib>

namespace kestrix {

FormControl& Form::Add(ControlKind kind, const std::string& id, const std::string& caption, int group)
{
    FormControl c;
    c.Id = id;
    c.Kind = kind;
    c.Caption = caption;
    c.Group = group;
    Controls.push_back(c);
    return Controls.back();
}

FormControl* Form::Find(const std::string& id)
{
    for (FormControl& c : Controls)
        if (c.Id == id) return &c;
    return nullptr;
}

const FormControl* Form::Find(const std::string& id) const
{
    for (const FormControl& c : Controls)
        if (c.Id == id) return &c;
    return nullptr;
}

FormControl& Form::At(const std::string& id)
{
    if (FormControl* c = Find(id)) return *c;
    std::fprintf(stderr, "kestrix: window \"%s\" has no control \"%s\"\n", Id.c_str(), id.c_str());
    std::abort();
}

bool Form::Checked(const std::string& id) const
{
    const FormControl* c = Find(id);
    return c && c->Checked;
}

bool Form::Enabled(const std::string& id) const
{
    const FormControl* c = Find(id);
    return c && c->Enabled;
}

void Form::SetChecked(const std::string& id, bool on)
{
    FormControl& c = At(id);
    if (c.Kind != ControlKind::CheckBox && c.Kind != ControlKind::RadioButton) return;
    if (c.Checked == on) return;
    c.Checked = on;
    if (c.Kind == ControlKind::RadioButton) {
        if (!on) return;  // clearing a radio button runs nothing
        const int group = c.Group;
        const std::string keep = c.Id;
        if (group != 0)
            for (FormControl& other : Controls)
                if (other.Kind == ControlKind::RadioButton && other.Group == group && other.Id != keep)
                    other.Checked = false;
    }
    OnClick(id);
}

void Form::SetEnabled(const std::string& id, bool on) { At(id).Enabled = on; }

void Form::SetVisible(const std::string& id, bool on) { At(id).Visible = on; }

void Form::SetText(const std::string& id, const std::string& text)
{
    FormControl& c = At(id);
    std::string t = text;
    if (c.MaxLength > 0 && t.size() > static_cast<std::size_t>(c.MaxLength)) t.resize(c.MaxLength);
    if (c.UpperCase)
        for (char& ch : t)
            if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    if (c.Text == t) return;
    c.Text = t;
    OnTextChanged(id);
}

void Form::SetFocus(const std::string& id)
{
    if (Focus == id) return;
    const std::string old = Focus;
    Focus = id;
    if (!old.empty()) OnExit(old);
    OnEnter(id);
}

void Form::Shown() { OnShow(); }

void Form::UserClick(const std::string& id)
{
    FormControl* c = Find(id);
    if (!c || !c->Enabled || !c->Visible) return;
    lastClicked_ = id;
    switch (c->Kind) {
    case ControlKind::CheckBox: SetChecked(id, !c->Checked); break;
    case ControlKind::RadioButton:
        // Clicking a ticked radio button changes nothing.
        if (!c->Checked) SetChecked(id, true);
        break;
    case ControlKind::Button: OnClick(id); break;
    default: break;
    }
}

void Form::UserText(const std::string& id, const std::string& text)
{
    FormControl* c = Find(id);
    if (!c || c->Kind != ControlKind::Edit || !c->Enabled) return;
    SetText(id, text);
}

void Form::UserFocus(const std::string& id)
{
    FormControl* c = Find(id);
    if (!c || !c->Enabled) return;
    SetFocus(id);
}

bool Form::UserClose()
{
    if (closed_) return true;
    if (!OnCloseQuery()) return false;
    closed_ = true;
    return true;
}

} // namespace kestrix
