#include "shell/level_window.h"

#include "platform/platform.h"
#include "shell/menu_commands.h"
#include "ui/window_scale.h"

namespace kestrix {

LevelForm::LevelForm()
{
    Id = "LevelForm1";
    Scale = ScaleByHeight();
    Add(ControlKind::Label, "Label1",
        "The default setting is for SAYC 5 card majors.  If you play party/Goren bridge, ACOL bridge or any variation "
        "other than the default,  please proceed to the Convention menu button below and deselect any Convention "
        "that you are not familiar with.  [They can be added back at any time.]");
    Add(ControlKind::Button, "Button1", "Convention Menu");
    Add(ControlKind::Button, "Button2", "Opponents' Conventions");
    Add(ControlKind::Button, "ConventOKButton1", "Close").Default = true;
}

void LevelForm::OnClick(const std::string& id)
{
    if (id == "Button1") Conventions7Click();
    else if (id == "Button2") EnemyConventions1Click();
    else if (id == "ConventOKButton1") Close();
}

void ShowLevelWindow()
{
    LevelForm form;
    Plat().ShowForm(form);
}

} // namespace kestrix
