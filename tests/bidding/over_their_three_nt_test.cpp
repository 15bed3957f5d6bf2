// The call over the opponents' standing 3NT opening, from fixed hands.
#include <gtest/gtest.h>

#include <vector>

#include "bidding/notrump/entries.h"
#include "core/alert_flags.h"
#include "core/conventions.h"
#include "core/prefs.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void Defaults(const std::vector<ConvSetting>& settings = {})
{
    Prefs = TPrefsRec{};
    SetConvs(settings);
    ConvCards = Prefs;
    ResetDoubleState();
}

TEST(OverTheirThreeNT, TwentyWithAGoodHeartFourDoubles)
{
    Defaults();
    ASSERT_EQ(SetUpTurn("A93.KQT4.AQ3.AJ2", kWest, {"3N"}), kNorth);
    bool done = false;
    WideChar strain = 'b';
    ActOverOpposing3NT(done, strain);
    EXPECT_TRUE(done);
    EXPECT_EQ(LastCallText(), "X");
}

TEST(OverTheirThreeNT, FiveGoodHeartsBidClubsWithTheAlertWhenAsked)
{
    for (int alert : {1, 0}) {
        Defaults({{"AConsultMF", alert}});
        ASSERT_EQ(SetUpTurn("A93.QT982.A3.AK2", kWest, {"3N"}), kNorth);
        ConsultManualAlert = false;
        bool done = false;
        WideChar strain = 'b';
        ActOverOpposing3NT(done, strain);
        EXPECT_TRUE(done);
        EXPECT_EQ(strain, 'c');
        EXPECT_EQ(Auction.NewLevel, '1');
        EXPECT_EQ(ConsultManualAlert, alert == 1);
    }
}

TEST(OverTheirThreeNT, AFlatHandAsksForAPass)
{
    Defaults();
    ASSERT_EQ(SetUpTurn("K93.Q984.J73.Q92", kWest, {"3N"}), kNorth);
    bool done = false;
    WideChar strain = 'b';
    PassChosenF = false;
    ActOverOpposing3NT(done, strain);
    EXPECT_TRUE(done);
    EXPECT_TRUE(PassChosenF);
    EXPECT_EQ(LastCallText(), "3N");
}

} // namespace
