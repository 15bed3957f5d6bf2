#include "shell/lead_card.h"

#include "core/dialogs.h"
#include "flow/opening_lead_turn.h"
#include "platform/platform.h"
#include "ui/window_scale.h"

namespace kestrix {

bool LeadCardAccepted = false;

namespace {

bool IsSuitLetter(char c) { return c == 'S' || c == 'H' || c == 'D' || c == 'C'; }
bool IsRankLetter(char c) { return (c >= '2' && c <= '9') || c == 'A' || c == 'K' || c == 'Q' || c == 'J'; }

// The window scales by the screen height: over 600 for 768 to 1199 lines,
// over 480 from 1200.
double LeadCardScale()
{
    const int h = Plat().ScreenHeight();
    if (h >= 1200) return h / 480.0;
    if (h >= 768) return h / 600.0;
    return 1.0;
}

} // namespace

bool IsLeadCardText(const std::string& t)
{
    if (t.size() < 2 || t == "10") return false;
    if (IsRankLetter(t[0]) && !IsSuitLetter(t[1])) return false;
    if (t.size() == 2) return IsRankLetter(t[0]) && IsSuitLetter(t[1]);
    return t.size() == 3 && t[0] == '1' && t[1] == '0' && IsSuitLetter(t[2]);
}

LeadCardForm::LeadCardForm()
{
    Id = "LeadCd";
    Caption = " Lead Card";
    Scale = LeadCardScale();
    Add(ControlKind::Label, "Label1", "Enter a Card.").Bold = true;
    FormControl& edit = Add(ControlKind::Edit, "Edit1", "");
    edit.MaxLength = 3;
    edit.UpperCase = true;
    edit.Background = 0xC0DCC0;  // a light green
    Add(ControlKind::Label, "Label2", "[Example: Spade Ace = AS]");
    Add(ControlKind::Label, "Label3", "[Example: Nine of Clubs = 9C]");
    Add(ControlKind::Button, "Button1", "Set").Default = true;
    Add(ControlKind::Button, "Button2", "Cancel");
}

void LeadCardForm::OnShow()
{
    SetText("Edit1", "");
    SetFocus("Edit1");
    LeadCardAccepted = false;
}

void LeadCardForm::OnClick(const std::string& id)
{
    if (id == "Button1") {
        const std::string t = At("Edit1").Text;
        if (IsLeadCardText(t)) {
            ForcedLeadCd = t.substr(0, 3);
            LeadCardAccepted = true;
            Close();
            return;
        }
        Plat().MessageBeep(0);
        ScaledMessageDlg("Your input is incorrect. Kindly re-enter your card.", DlgType::Error, mbCancel);
        SetText("Edit1", "");
        Focus.clear();
        SetFocus("Edit1");
        LeadCardAccepted = false;
    } else if (id == "Button2") {
        SetText("Edit1", "");
        Close();
    }
}

bool LeadCardForm::OnCloseQuery()
{
    // Closed without Set: no replay follows.
    if (!LeadCardAccepted) SetText("Edit1", "");
    return true;
}

std::string ShowLeadCardWindow()
{
    LeadCardForm form;
    Plat().ShowForm(form);
    return form.At("Edit1").Text;
}

} // namespace kestrix
