// The rubber totals: the leaving window offers no Cancel once the deal is
// over, and the cumulative-score viewer shows and resets the counts.
#include <gtest/gtest.h>

#include "core/deal_flags.h"
#include "core/dialogs.h"
#include "core/prefs.h"
#include "core/score_sheet.h"
#include "core/state.h"
#include "platform/headless/headless_platform.h"
#include "shell/rubber_totals.h"

using namespace kestrix;

TEST(RubberTotals, LeavingWindowOffersCancelOnlyWhileTheDealCanGoOn)
{
    HeadlessPlatform& hp = UseHeadlessPlatform();
    // During the deal: Cancel goes on.
    hp.QueueChoice("RubberWin2", 2);
    EXPECT_FALSE(ShowExitWindow());
    EXPECT_FALSE(ExitProgramF);
    EXPECT_NE(hp.shown.back().Text.find("Cumulative Rubbers Won"), std::string::npos);

    // After a claim, and after North's last card, there is no Cancel: the
    // window's close leaves as Exit does.
    for (int which = 0; which < 2; ++which) {
        ExitProgramF = false;
        ClaimedF = which == 0;
        PlayCounts.PlayedN = which == 0 ? 4 : 13;
        hp.QueueChoice("RubberWin2", -1);
        EXPECT_TRUE(ShowExitWindow()) << which;
        EXPECT_TRUE(ExitProgramF);
    }
}

TEST(RubberTotals, CumulativeViewerShowsTheCountsAndResetsThemWithoutMarkingThePreferences)
{
    HeadlessPlatform& hp = UseHeadlessPlatform();
    CurrWeWins = 2;
    CurrTheyWins = 1;
    Prefs.CummulativeNSwins = 17;
    Prefs.CummulativeWEwins = 9;
    PrefsDirty = 0;

    CummulativeScore6Click();
    const auto& shown = hp.formsClosed["PostWins"];
    auto caption = [&](const std::string& id) {
        for (const auto& c : shown)
            if (c.Id == id) return c.Caption;
        return std::string("?");
    };
    EXPECT_EQ(caption("CurrWeNumLabel"), "2");
    EXPECT_EQ(caption("CurrTheyNumLabel"), "1");
    EXPECT_EQ(caption("CummWeNumLabel"), "17");
    EXPECT_EQ(caption("CummTheyWinLabel"), "9");

    hp.QueueFormClick("PostWins", "ReSetButton");
    hp.QueueFormClick("PostWins", "OKButton");
    CummulativeScore6Click();
    EXPECT_EQ(Prefs.CummulativeNSwins, 0);
    EXPECT_EQ(Prefs.CummulativeWEwins, 0);
    EXPECT_EQ(CurrWeWins, 2);
    EXPECT_EQ(PrefsDirty, 0);
    EXPECT_EQ(caption("CummWeNumLabel"), "0");
}
