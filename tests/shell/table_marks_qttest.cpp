// The marks and prompts of the table while a deal is played in the window,
// offscreen: over a finished trick the compass marks the seat that leads
// next; the prompt to select a card is gone while the game waits for a
// click to go on; the prompt to bid is gone once the auction is over; the
// Last Trick command deals its backs onto the panel before the faces.
#include <gtest/gtest.h>

#include <QImage>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/auction_record.h"
#include "core/state.h"
#include "platform/qt/qt_platform.h"
#include "shell/qt/main_window.h"
#include "tests/support/play_checks.h"
#include "tests/support/qt_app.h"
#include "tests/support/window_play.h"
#include "ui/last_trick_view.h"
#include "ui/table_layout.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

bool Yellow(QRgb p) { return qRed(p) > 220 && qGreen(p) > 220 && qBlue(p) < 60; }

// The compass box of a seat in the medium layout, North at the top.
Rect CompassBox(i32 seat)
{
    static const int dx[5] = {0, 0, 18, 0, -21}, dy[5] = {0, 0, 23, 46, 23};
    return Rect{867 + dx[seat], 47 + dy[seat], 894 + dx[seat], 72 + dy[seat]};
}

// The yellow of a seat's box where no other seat's box lies.
int YellowOfBox(const QImage& img, i32 seat)
{
    int n = 0;
    const Rect r = CompassBox(seat);
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) {
            bool shared = false;
            for (i32 other = 1; other <= 4; ++other)
                if (other != seat && CompassBox(other).Contains(x, y)) shared = true;
            if (!shared && Yellow(img.pixel(x, y))) ++n;
        }
    return n;
}

} // namespace

TEST(TableMarks, OverAFinishedTrickTheCompassMarksTheNextLeader)
{
    std::vector<TCardRec> deck;
    DealRecord driver;
    ASSERT_TRUE(DriverDeal({3}, deck, driver)) << "no deck gives South the contract";
    TestApp();
    UseQuietPrefs("compass");
    MainWindow win(1024, 768, FindDataFolder());
    QtPlatform& plat = win.Platform();
    QAction* hint = win.findChild<QAction*>("Hint6");
    int checked = 0, lastSeatDiffers = 0;
    std::vector<std::string> faults;
    QImage shot;
    WindowDeal run;
    PlayInWindow(
        win, deck, run, [&](WaitKind) { hint->trigger(); },
        [&] {
            if (CurrentTrick[4].Rank == 0 || TricksDone() == 12) return;  // none leads after the last
            const i32 trump = DealState.TrumpSuit;
            const i32 leader = WinnerOfTrick(CurrentTrick, trump), last = CurrentTrick[4].Seat;
            const QImage img = plat.Surface().Image();
            ++checked;
            if (YellowOfBox(img, leader) < 10)
                faults.push_back("trick " + std::to_string(TricksDone() + 1) + ": the compass does not mark " +
                                 std::to_string(leader) + ", who leads next");
            if (last != leader) {
                ++lastSeatDiffers;
                if (YellowOfBox(img, last) >= 10)
                    faults.push_back("trick " + std::to_string(TricksDone() + 1) + ": the compass marks " +
                                     std::to_string(last) + ", who played last");
                if (shot.isNull()) shot = img.copy();
            }
        });
    for (const std::string& f : faults) ADD_FAILURE() << f;
    EXPECT_TRUE(run.ResultShown);
    EXPECT_GT(checked, 0);
    EXPECT_GT(lastSeatDiffers, 0) << "no finished trick was won by another seat than its last";
    ASSERT_FALSE(shot.isNull());
    shot.save(QString::fromStdString(OutDir() + "/compass_next_leader_1024x768.png"));
}

namespace {

int YellowIn(const QImage& img, const Rect& r)
{
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            if (Yellow(img.pixel(x, y))) ++n;
    return n;
}

// Medium layout: the select prompt starts left of where the continue
// prompt of the middle line starts; the prompt to bid stands on the bottom
// line, left of South's hand.
const Rect kSelectPromptStart{253, 508, 276, 530};
const Rect kBidPromptStart{152, 585, 250, 605};

} // namespace

TEST(TableMarks, PromptsOfTheTurnGoWhenTheTurnIsOver)
{
    std::vector<TCardRec> deck;
    DealRecord driver;
    ASSERT_TRUE(DriverDeal({3}, deck, driver)) << "no deck gives South the contract";
    TestApp();
    UseQuietPrefs("prompts");
    MainWindow win(1024, 768, FindDataFolder());
    QtPlatform& plat = win.Platform();
    QAction* hint = win.findChild<QAction*>("Hint6");
    int pauses = 0, cardWaits = 0;
    std::set<std::string> faults;
    QImage selectShot, bidShot;
    auto look = [&](const char* wait) {
        const QImage img = plat.Surface().Image();
        const std::string where = std::string(wait) + " of trick " + std::to_string(TricksDone() + 1);
        if (YellowIn(img, kBidPromptStart) > 0) {
            faults.insert("the prompt to bid stands at the " + where);
            if (bidShot.isNull()) bidShot = img.copy();
        }
        return img;
    };
    // The table as the pause after the auction shows it: once the auction is
    // over, looked at every 100 ms.
    int afterAuction = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (AuctionEndState(AuctionCalls) != 2 || TricksDone() > 0 || CurrentTrick[1].Rank != 0) return;
        ++afterAuction;
        look("pause after the auction");
    });
    timer.start(100);
    WindowDeal run;
    PlayInWindow(
        win, deck, run,
        [&](WaitKind) {
            ++cardWaits;
            look("card wait");
            hint->trigger();
        },
        [&] {
            ++pauses;
            const QImage img = look("pause");
            if (YellowIn(img, kSelectPromptStart) > 0) {
                faults.insert("the prompt to select a card stands at the pause of trick " +
                              std::to_string(TricksDone() + 1));
                if (selectShot.isNull()) selectShot = img.copy();
            }
        });
    for (const std::string& f : faults) ADD_FAILURE() << f;
    EXPECT_TRUE(run.ResultShown);
    EXPECT_GT(pauses, 0);
    EXPECT_GT(cardWaits, 0);
    EXPECT_GT(afterAuction, 0);
    if (!selectShot.isNull()) selectShot.save(QString::fromStdString(OutDir() + "/prompt_select_left_1024x768.png"));
    if (!bidShot.isNull()) bidShot.save(QString::fromStdString(OutDir() + "/prompt_bid_left_1024x768.png"));
}

namespace {

// What the last-trick panel shows at one moment.
enum class PanelShows { Empty, Backs, Faces };

PanelShows Look(const QImage& img, const Rect& panel)
{
    int white = 0, other = 0;
    for (int y = panel.Top + 2; y < panel.Bottom - 2; y += 2)
        for (int x = panel.Left + 2; x < panel.Right - 2; x += 2) {
            const QRgb p = img.pixel(x, y);
            if (Yellow(p)) continue;
            if (qRed(p) > 240 && qGreen(p) > 240 && qBlue(p) > 240) ++white;
            else ++other;
        }
    if (white + other == 0) return PanelShows::Empty;
    // The back's pattern is mostly coloured; a face mostly white.
    return other > white ? PanelShows::Backs : PanelShows::Faces;
}

} // namespace

// The panel is never seen empty for long: the backs are dealt onto it at
// once, and it stands empty only for the short pause before the faces.
TEST(TableMarks, TheLastTrickDealsItsBacksBeforeTheFaces)
{
    std::vector<TCardRec> deck;
    DealRecord driver;
    ASSERT_TRUE(DriverDeal({3}, deck, driver)) << "no deck gives South the contract";
    TestApp();
    UseQuietPrefs("last_trick");
    MainWindow win(1024, 768, FindDataFolder());
    QtPlatform& plat = win.Platform();
    QAction* hint = win.findChild<QAction*>("Hint6");
    QAction* lastTrick = win.findChild<QAction*>("LastTrick3");
    ASSERT_NE(lastTrick, nullptr);
    struct Sample {
        qint64 Ms;
        PanelShows Shows;
    };
    std::vector<Sample> seen;
    QImage backsShot, facesShot;
    bool shown = false;
    WindowDeal run;
    PlayInWindow(win, deck, run, [&](WaitKind) {
        if (!shown && TricksDone() >= 1 && BidSeat == 3) {
            shown = true;
            const Rect panel = LastTrickPanel();
            QElapsedTimer clock;
            QTimer timer;
            QObject::connect(&timer, &QTimer::timeout, [&] {
                const QImage img = plat.Surface().Image();
                const PanelShows s = Look(img, panel);
                seen.push_back({clock.elapsed(), s});
                if (s == PanelShows::Backs && backsShot.isNull()) backsShot = img.copy();
            });
            clock.start();
            timer.start(25);
            lastTrick->trigger();
            timer.stop();
            seen.push_back({clock.elapsed(), Look(plat.Surface().Image(), panel)});
            facesShot = plat.Surface().Image().copy();
        }
        hint->trigger();
    });
    EXPECT_TRUE(run.ResultShown);
    ASSERT_TRUE(shown) << "South never played after the first trick";
    ASSERT_GT(seen.size(), 10u);
    // The backs come first, within the first pause; the faces last.
    qint64 firstBacks = -1, emptyFrom = -1, longestEmpty = 0;
    for (const Sample& s : seen) {
        if (s.Shows == PanelShows::Backs && firstBacks < 0) firstBacks = s.Ms;
        if (s.Shows == PanelShows::Empty) {
            if (emptyFrom < 0) emptyFrom = s.Ms;
            longestEmpty = std::max(longestEmpty, s.Ms - emptyFrom);
        } else {
            emptyFrom = -1;
        }
    }
    EXPECT_GE(firstBacks, 0) << "no card back was seen on the panel";
    EXPECT_LT(firstBacks, 300) << "the first back came late";
    EXPECT_EQ(seen.back().Shows, PanelShows::Faces) << "the display did not end with the faces";
    // The one empty stretch is the pause of 400 ms before the faces.
    EXPECT_LT(longestEmpty, 600) << "the panel stood empty for " << longestEmpty << " ms";
    if (!backsShot.isNull()) backsShot.save(QString::fromStdString(OutDir() + "/last_trick_backs_1024x768.png"));
    facesShot.save(QString::fromStdString(OutDir() + "/last_trick_faces_1024x768.png"));
}
