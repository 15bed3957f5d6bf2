// Strong and two-suited hands over the opponents' openings (the cheap bid
// of a near-solid minor, the pass without one, notrump for the minors, the
// take-out double with the other major), and the call after the side's
// small slam by the player level.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "bidding/notrump/continue_after_six_level.h"
#include "bidding/notrump/entries.h"
#include "bidding/notrump/strong_two_suited_overcalls.h"
#include "core/auction_record.h"
#include "core/conventions.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

std::string Clean(const char* text)
{
    std::string name;
    for (const char* p = text; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
}

void FreshCards()
{
    Prefs = TPrefsRec{};
    ConvCards = Prefs;
    ResetDoubleState();
}

// ---- The strong hand over their three-level opening.

struct StrongRow {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    std::vector<std::string> Calls;
    bool PassChosen;
    WideChar Strain;
    WideChar Level;
};

class StrongHand : public ::testing::TestWithParam<StrongRow> {};

TEST_P(StrongHand, ChoosesOrPasses)
{
    const StrongRow& r = GetParam();
    FreshCards();
    SetUpTurn(r.Hand, kWest, r.Calls);
    PassChosenF = false;
    bool done = false;
    WideChar strain = 'b';
    StrongHandOvercall(done, strain);
    EXPECT_TRUE(done);  // always settled here
    EXPECT_EQ(PassChosenF, r.PassChosen);
    EXPECT_EQ(strain, r.Strain);
    if (!r.PassChosen) {
        EXPECT_EQ(Auction.NewLevel, r.Level);
    }
}

INSTANTIATE_TEST_SUITE_P(
    OverThreeDiamonds, StrongHand,
    ::testing::Values(
        // Six clubs headed A-K-J: the clubs at the cheapest level.
        StrongRow{"six clubs with the jack third bid clubs", "A5.K4.AKJ972.A32", {"3D"}, false, 'c', '1'},
        // A-K-9 third is not good enough: no bid, a pass.
        StrongRow{"six clubs with the nine third pass", "A5.K4.AK9872.AQ2", {"3D"}, true, 'b', ' '}),
    [](const ::testing::TestParamInfo<StrongRow>& info) { return Clean(info.param.Name); });

// ---- The two-suited hand over their one-level opening.

// Six good diamonds and five good clubs with a void in their hearts: the
// unusual notrump (at the four level only with six cards in both minors).
TEST(TwoSuitedOvercall, GoodMinorsBidNotrump)
{
    FreshCards();
    SetUpTurn("52..AQJ43.KJ5432", kWest, {"1H"});
    Auction.NewLevel = '1';
    bool done = false, passWanted = false;
    WideChar strain = 'b';
    TwoSuitedOrPreemptiveOvercall(done, passWanted, strain);
    EXPECT_TRUE(done);
    EXPECT_FALSE(passWanted);
    EXPECT_EQ(strain, 't');
    EXPECT_EQ(Auction.NewLevel, '1');
    EXPECT_EQ(SideOvercaller(), 'N');
}

TEST(TwoSuitedOvercall, OtherMajorAndLongMinorDouble)
{
    FreshCards();
    SetUpTurn("AQ54.2.KQ432.K43", kWest, {"1H"});
    bool done = false, passWanted = false;
    WideChar strain = 'b';
    TwoSuitedOrPreemptiveOvercall(done, passWanted, strain);
    EXPECT_TRUE(done);
    EXPECT_EQ(LastCallText(), "X");
}

TEST(TwoSuitedOvercall, TheirThirdBidAsksForAPass)
{
    FreshCards();
    SetUpTurn("5..AQJ432.KJ5432", kWest, {"1H", "P", "2H", "P", "3H"});
    bool done = false, passWanted = false;
    WideChar strain = 'b';
    TwoSuitedOrPreemptiveOvercall(done, passWanted, strain);
    EXPECT_TRUE(passWanted);
    EXPECT_FALSE(done);
    EXPECT_EQ(strain, 'b');
}

// ---- After the side's six-level bid.

struct SixRow {
    const char* Name;
    int Basic, Intermediate, Advanced;
    const char* Hand;
    std::vector<std::string> Calls;  // from North; partner bids the slam
    WideChar Agreed;
    const char* Expected;  // "" when no call is made
    bool PassChosen;
};

class AfterSixLevel : public ::testing::TestWithParam<SixRow> {};

TEST_P(AfterSixLevel, GoesOnOrStops)
{
    const SixRow& r = GetParam();
    FreshCards();
    Prefs.Basic = static_cast<std::uint8_t>(r.Basic);
    Prefs.Intm = static_cast<std::uint8_t>(r.Intermediate);
    Prefs.Advanced = static_cast<std::uint8_t>(r.Advanced);
    SetUpTurn(r.Hand, kNorth, r.Calls);
    SetSideAgreedSuit(r.Agreed);
    PassChosenF = false;
    const std::size_t before = AuctionCalls.size();
    ContinueAfterSixLevel();
    if (*r.Expected) {
        ASSERT_EQ(AuctionCalls.size(), before + 1);
        EXPECT_EQ(LastCallText(), r.Expected);
    } else {
        EXPECT_EQ(AuctionCalls.size(), before);
    }
    EXPECT_EQ(PassChosenF, r.PassChosen);
}

INSTANTIATE_TEST_SUITE_P(
    ByLevel, AfterSixLevel,
    ::testing::Values(
        SixRow{"basic never calls", 1, 0, 0, "AQ3.KQ4.K32.K973", {"1S", "P", "6S", "P"}, 's', "", false},
        SixRow{"intermediate flat hand bids notrump", 0, 1, 0, "AQ32.KQ4.K32.K97", {"1S", "P", "6S", "P"}, 's', "6N",
               false},
        SixRow{"intermediate shapely hand passes", 0, 1, 0, "AQ9732.KQ4.K32.K", {"1S", "P", "6S", "P"}, 's', "",
               true},
        SixRow{"intermediate passes after seven", 0, 1, 0, "AQ32.KQ4.K32.K97", {"1S", "P", "7S", "P"}, 's', "",
               true},
        SixRow{"advanced raises the agreed minor", 0, 0, 1, "A32.KQ4.K32.KQ97", {"1D", "P", "6D", "P"}, 'd', "7D",
               false},
        SixRow{"advanced names the agreed major above partner's", 0, 0, 1, "AQ32.KQ4.K32.K97", {"1S", "P", "6H", "P"},
               's', "7S", false},
        SixRow{"no agreed strain does nothing", 0, 0, 1, "AQ32.KQ4.K32.K97", {"1S", "P", "6S", "P"}, 'b', "",
               false}),
    [](const ::testing::TestParamInfo<SixRow>& info) { return Clean(info.param.Name); });

} // namespace
