// The window of controls as the engine sees it: marks set from code run the
// click handler as a user click does, radio buttons of a group exclude each
// other, and the headless backend plays a script against the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms.h"
#include "platform/headless/headless_platform.h"
#include "platform/printing.h"

using namespace kestrix;

namespace {

class Probe : public Form {
public:
    Probe()
    {
        Id = "Probe";
        Add(ControlKind::RadioButton, "A", "A", 1);
        Add(ControlKind::RadioButton, "B", "B", 1);
        Add(ControlKind::CheckBox, "Box", "Box");
        Add(ControlKind::Edit, "Edit", "").MaxLength = 3;
        At("Edit").UpperCase = true;
        Add(ControlKind::Button, "OK", "OK");
    }
    std::vector<std::string> clicks;
    bool refuseClose = false;

protected:
    void OnShow() override { SetChecked("A", true); }
    void OnClick(const std::string& id) override
    {
        clicks.push_back(id + (Find(id)->Checked ? "+" : "-"));
        if (id == "OK") Close();
    }
    bool OnCloseQuery() override { return !refuseClose; }
};

} // namespace

TEST(Forms, MarksSetFromCodeRunTheHandlerAsAClickDoes)
{
    Probe f;
    f.Shown();
    EXPECT_EQ(f.clicks, (std::vector<std::string>{"A+"}));
    // A ticked radio button clears the others of its group without their
    // handlers; clearing one runs nothing.
    f.SetChecked("B", true);
    EXPECT_FALSE(f.Checked("A"));
    f.SetChecked("B", false);
    // A check box runs its handler both ways, and only on a change.
    f.SetChecked("Box", true);
    f.SetChecked("Box", true);
    f.SetChecked("Box", false);
    EXPECT_EQ(f.clicks, (std::vector<std::string>{"A+", "B+", "Box+", "Box-"}));
}

TEST(Forms, UserInputRespectsTheControlsState)
{
    Probe f;
    f.Shown();
    f.clicks.clear();
    f.UserClick("A");  // already ticked: nothing
    f.SetEnabled("Box", false);
    f.UserClick("Box");  // disabled: nothing
    f.UserText("Edit", "10hx");
    EXPECT_EQ(f.At("Edit").Text, "10H");  // capitals, at most three characters
    EXPECT_TRUE(f.clicks.empty());
    f.UserClick("OK");
    EXPECT_TRUE(f.Closed());
}

TEST(Forms, HeadlessScriptClicksThenClosesAndKeepsTheLastState)
{
    HeadlessPlatform& hp = UseHeadlessPlatform();
    hp.QueueFormClick("Probe", "B");
    hp.QueueFormClick("Probe", "Box");
    Probe f;
    hp.ShowForm(f);
    EXPECT_TRUE(f.Closed());
    EXPECT_EQ(hp.CountShown("form", "Probe"), 1);
    const auto& kept = hp.formsClosed["Probe"];
    ASSERT_EQ(kept.size(), f.Controls.size());
    EXPECT_TRUE(kept[1].Checked);
    EXPECT_TRUE(kept[2].Checked);
    // A window that refuses its close box is closed all the same when the
    // script is used up.
    Probe stubborn;
    stubborn.refuseClose = true;
    hp.ShowForm(stubborn);
    EXPECT_TRUE(stubborn.Closed());
}

TEST(Forms, PrintStreamKeepsTheFontOfEachPiece)
{
    PrintStream p("Job");
    FontSpec big;
    big.Size = 18;
    p.SetFont(big);
    p.Write("A");
    p.Tab();
    FontSpec red = big;
    red.Colour = 0x0000FF;
    p.SetFont(red);
    p.Write("B");
    p.PieceEnd();
    p.NewLine();
    const PrintJob& job = p.Job();
    ASSERT_EQ(job.Items.size(), 5u);
    EXPECT_EQ(job.Items[2].Font.Colour, 0x0000FFu);
    EXPECT_EQ(PlainText(job), "A\tB\n");
}
