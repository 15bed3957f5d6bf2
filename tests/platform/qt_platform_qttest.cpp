// The Qt backend offscreen: its canvases draw into images, it answers the
// screen's DPI, and the test seam answers its message dialogs.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColor>

#include "platform/data_files.h"
#include "platform/qt/qt_platform.h"
#include "tests/support/qt_app.h"

using namespace kestrix;

TEST(QtPlatform, CanvasesDrawIntoImagesOfTheScreenSize)
{
    test::TestApp();
    QtPlatform p(FindDataFolder(), 800, 600);
    // The back buffer is a line and a column short of the screen; the
    // second one is one smaller again.
    EXPECT_EQ(p.BackBuffer().Width(), 799);
    EXPECT_EQ(p.BackBuffer().Height(), 599);
    EXPECT_EQ(p.BackBuffer2().Height(), 598);

    Canvas& c = p.BackBuffer();
    c.SetBrushColor(0x0000FF);  // red, in the painters' 0x00BBGGRR order
    c.FillRect(Rect{10, 10, 20, 20});
    const QColor px = p.Back().Image().pixelColor(15, 15);
    EXPECT_EQ(px.red(), 255);
    EXPECT_EQ(px.green(), 0);
    EXPECT_EQ(px.blue(), 0);
}

TEST(QtPlatform, AnswersTheScreensDpiAndScriptedDialogs)
{
    test::TestApp();
    QtPlatform p(FindDataFolder(), 1024, 768);
    EXPECT_GT(p.AppliedDPI(), 0);
    p.SetDialogHook([](const QtPlatform::DialogSeen&) { return int(mrNo); });
    EXPECT_EQ(p.ScaledMessageDlg("Quit?", DlgType::Confirmation, mbYes | mbNo, FontStyle::Bold), mrNo);
    ASSERT_EQ(p.dialogsSeen.size(), 1u);
    EXPECT_EQ(p.dialogsSeen[0].Text, "Quit?");
}

TEST(QtPlatform, AnIdleMenuItemStaysGreyedButKeepsTheGamesEnabling)
{
    test::TestApp();
    QtPlatform p(FindDataFolder(), 1024, 768);
    QAction live(QStringLiteral("New Hand")), idle(QStringLiteral("Rebid Hand"));
    p.RegisterMenuItem("NewGame3", &live);
    p.RegisterMenuItem("RebidHand4", &idle);
    p.MarkMenuItemIdle("RebidHand4");

    p.SetMenuEnabled("NewGame3", false);
    p.SetMenuEnabled("RebidHand4", true);
    EXPECT_FALSE(live.isEnabled());
    EXPECT_FALSE(p.MenuEnabled("NewGame3"));
    EXPECT_FALSE(idle.isEnabled());        // nothing to run behind it yet
    EXPECT_TRUE(p.MenuEnabled("RebidHand4"));  // the game's own state is kept
}

TEST(QtPlatform, FindsDataFilesAsTheHeadlessBackendDoes)
{
    // One lookup for both backends: a name reaching into a subfolder (or out
    // of the folder) is no data file, whatever lies there.
    test::TestApp();
    const QString folder = FindDataFolder();
    EXPECT_EQ(folder.toStdString(), DefaultDataFolder());
    for (const char* name : {"QELTORF.TTF", "qeltorf.ttf", "/Wallpaper.bmp", "AS.bmp", "../data/AS.bmp",
                             "./AS.bmp", "Missing.bmp"})
        EXPECT_EQ(FindFileNoCase(folder, QString::fromLatin1(name)).toStdString(),
                  FindFileInFolder(folder.toStdString(), name))
            << name;
    EXPECT_TRUE(FindFileNoCase(folder, QStringLiteral("../data/AS.bmp")).isEmpty());
    EXPECT_FALSE(FindFileNoCase(folder, QStringLiteral("as.BMP")).isEmpty());
}
