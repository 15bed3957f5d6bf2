#include "shell/rubber_totals.h"

#include <string>

#include "core/prefs.h"
#include "core/score_sheet.h"
#include "platform/platform.h"
#include "ui/window_scale.h"

namespace kestrix {

namespace {
constexpr Color kMaroon = 0x000080;
}

PostWinsForm::PostWinsForm()
{
    Id = "PostWins";
    Scale = ScaleByHeight();
    auto heading = [this](const std::string& id, const std::string& text) {
        FormControl& c = Add(ControlKind::Label, id, text);
        c.Bold = true;
        c.FontSize = 10;
        c.TextColour = kMaroon;
    };
    auto side = [this](const std::string& id, const std::string& text, bool sameRow) {
        FormControl& c = Add(ControlKind::Label, id, text);
        c.Bold = c.Underline = true;
        c.FontSize = 10;
        c.TextColour = kMaroon;
        c.SameRow = sameRow;
    };
    auto count = [this](const std::string& id) {
        FormControl& c = Add(ControlKind::Label, id, "0");
        c.Bold = true;
        c.FontSize = 14;
        c.TextColour = kMaroon;
        c.SameRow = true;
    };
    heading("CurrentRLabel1", "Current Rubbers Won:");
    side("WeLabel", "WE", false);
    count("CurrWeNumLabel");
    side("TheyLabel", "THEY", true);
    count("CurrTheyNumLabel");
    heading("CummulativeLabel1", "Cummulative Rubbers Won:");
    side("Label1", "WE", false);
    count("CummWeNumLabel");
    side("Label3", "THEY", true);
    count("CummTheyWinLabel");
    Add(ControlKind::Button, "OKButton", "OK").Default = true;
    Add(ControlKind::Button, "ReSetButton", "ReSet");
}

void PostWinsForm::OnShow()
{
    At("CurrWeNumLabel").Caption = std::to_string(CurrWeWins);
    At("CurrTheyNumLabel").Caption = std::to_string(CurrTheyWins);
    At("CummWeNumLabel").Caption = std::to_string(Prefs.CummulativeNSwins);
    At("CummTheyWinLabel").Caption = std::to_string(Prefs.CummulativeWEwins);
}

void PostWinsForm::OnClick(const std::string& id)
{
    if (id == "OKButton") {
        Close();
    } else if (id == "ReSetButton") {
        // The counts reach the file with the leaving window's Exit; this
        // viewer does not mark the preferences changed.
        Prefs.CummulativeNSwins = 0;
        Prefs.CummulativeWEwins = 0;
        At("CummWeNumLabel").Caption = std::to_string(Prefs.CummulativeNSwins);
        At("CummTheyWinLabel").Caption = std::to_string(Prefs.CummulativeWEwins);
    }
}

void CummulativeScore6Click()
{
    PostWinsForm form;
    Plat().ShowForm(form);
}

} // namespace kestrix
