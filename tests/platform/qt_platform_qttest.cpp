// The Qt backend offscreen: its canvases draw into images, it answers the
// screen's DPI, and the test seam answers its message dialogs.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QImage>

#include <memory>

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

namespace {

bool MultimediaLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

unsigned Rgb(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

} // namespace

// Qt Multimedia is loaded with the first sound, not with the program, and a
// sound file is decoded when it is played: a file that is no sound is found
// out then.
TEST(QtPlatformSound, ThePlayerComesWithTheFirstSoundAndDecodesWhatItPlays)
{
#ifndef KESTRIX_HAVE_SOUND
    GTEST_SKIP() << "built without Qt Multimedia";
#else
    test::TestApp();
    EXPECT_FALSE(MultimediaLoaded());
    QtPlatform p(FindDataFolder(), 800, 600);
    p.PlaySoundFile("WAVE_1.WAV");  // offscreen: nobody hears it, nothing is loaded
    EXPECT_FALSE(MultimediaLoaded());
    const QtPlatform::SoundPlayer play = p.LoadSoundPlayer();
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(MultimediaLoaded());
    EXPECT_EQ(p.LoadSoundPlayer(), play);

    struct Case {
        QString path;
        int answer;  // once decoded
    };
    const QString data = FindDataFolder();
    const Case cases[] = {
        {FindFileNoCase(data, QStringLiteral("WAVE_1.WAV")), 1},
        {FindFileNoCase(data, QStringLiteral("dit1.WAV")), 1},
        {FindFileNoCase(data, QStringLiteral("MyRules.RTF")), -1},  // no sound in it
        {data + QStringLiteral("/NoSuch.WAV"), -1},
    };
    for (const Case& c : cases) {
        const QByteArray path = c.path.toUtf8();
        // Decoding goes on in the background: the answer settles once it ends.
        QElapsedTimer t;
        t.start();
        int answer = play(path.constData());
        while (answer == 0 && t.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            answer = play(path.constData());
        }
        EXPECT_EQ(answer, c.answer) << path.constData();
    }
#endif
}

// The window surface shows the back buffer's pixels without a copy of its
// own, yet what is drawn afterwards on either stays on that one.
TEST(QtPlatform, TheWindowSharesTheBackBuffersPixelsUntilEitherIsDrawnOn)
{
    test::TestApp();
    QtPlatform p(FindDataFolder(), 800, 600);
    auto& back2 = dynamic_cast<ImageCanvas&>(p.BackBuffer2());
    EXPECT_FALSE(p.Back().HasPixels());
    EXPECT_FALSE(p.Surface().HasPixels());
    EXPECT_FALSE(back2.HasPixels());
    EXPECT_EQ(Rgb(back2.Image(), 5, 5), 0xFFFFFFu);  // read before drawn: white
    EXPECT_EQ(back2.Image().size(), QSize(798, 598));

    Canvas& back = p.BackBuffer();
    back.SetBrushColor(0x0000FF);  // red
    back.FillRect(Rect{0, 0, 100, 100});
    p.RepaintFromBackBuffer();
    EXPECT_EQ(p.Surface().Image().constBits(), p.Back().Image().constBits());
    EXPECT_EQ(Rgb(p.Surface().Image(), 10, 10), 0xFF0000u);

    back.SetBrushColor(0xFF0000);  // blue, on the back buffer only
    back.FillRect(Rect{0, 0, 50, 50});
    Canvas& window = p.WindowCanvas();
    window.SetBrushColor(0x00FF00);  // green, on the window only
    window.FillRect(Rect{60, 60, 90, 90});
    struct Case {
        ImageCanvas* canvas;
        int x, y;
        unsigned rgb;
    };
    const Case cases[] = {
        {&p.Back(), 10, 10, 0x0000FFu},    {&p.Back(), 70, 70, 0xFF0000u},
        {&p.Surface(), 10, 10, 0xFF0000u}, {&p.Surface(), 70, 70, 0x00FF00u},
    };
    for (const Case& c : cases) EXPECT_EQ(Rgb(c.canvas->Image(), c.x, c.y), c.rgb) << c.x << "," << c.y;
}

// The card font is not loaded with the platform: the first text in its face
// loads it, and that first text is drawn in it.
TEST(QtPlatform, TheFirstTextInTheCardFontsFaceLoadsIt)
{
    test::TestApp();
    SetPlatform(std::make_unique<QtPlatform>(FindDataFolder(), 800, 600));
    auto& p = static_cast<QtPlatform&>(Plat());
    EXPECT_FALSE(QFontDatabase::families().contains(QStringLiteral("QeltorF")));
    FontSpec f;
    f.Face = "QeltorF";
    f.Size = 30;
    auto draw = [&](Canvas& c) {
        c.SetFont(f);
        c.TextOut(10, 10, "zXv/");
        return dynamic_cast<ImageCanvas&>(c).Image().copy(0, 0, 200, 80);
    };
    const QImage first = draw(p.BackBuffer());
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("QeltorF")));
    EXPECT_EQ(draw(p.BackBuffer2()), first);  // drawn again, the font surely loaded
    f.Face = "Tahoma";
    EXPECT_NE(draw(p.WindowCanvas()), first);  // another face draws other signs
    SetPlatform(nullptr);
}
