// The shared call tools of the later rounds, from fixed hands and auctions:
// the three-card suit picker, the suit chooser built on it, the strain the
// side agrees on and the double after the opponents' two suits.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/has_four_in_opp_major_or_both.h"
#include "bidding/slam/call_tools.h"
#include "bidding/slam/entries.h"
#include "bidding/common/response_calls.h"
#include "bidding/common/slam_calls.h"
#include "core/conventions.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"
#include "bidding/responses/competitive_second_call.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void Defaults(const std::vector<ConvSetting>& settings = {})
{
    Prefs = TPrefsRec{};
    ConvCards = Prefs;
    SetConvs(settings);
    ResetDoubleState();
}

std::string Cleaned(const char* text)
{
    std::string name;
    for (const char* p = text; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
}

struct PickRow {
    const char* Name;
    std::vector<std::string> Calls;  // from East; North acts after them
    const char* Hand;                // North's, spades.hearts.clubs.diamonds
    bool CallFlag;                   // the side's call flag set
    bool Found;
    WideChar Expected;
};

void PrintTo(const PickRow& row, std::ostream* os) { *os << row.Name; }

class ThreeCardPicker : public ::testing::TestWithParam<PickRow> {};

TEST_P(ThreeCardPicker, ChoosesAgainstTheReferenceBid)
{
    Defaults();
    const PickRow& row = GetParam();
    ASSERT_EQ(SetUpTurn(row.Hand, kEast, row.Calls), kNorth);
    if (row.CallFlag) SetSideCallFlag();
    bool found = true;
    const WideChar picked = PickThreeCardSuit(found);
    EXPECT_EQ(found, row.Found);
    EXPECT_EQ(picked, row.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ThreeCardPicker,
    ::testing::Values(
        PickRow{"their diamonds twice, flat: spades", {"1D", "P", "3D"}, "K93.Q84.J73.Q952", false, true, 's'},
        PickRow{"their diamonds at four with the call flag: hearts",
                {"1D", "P", "4D"}, "K93.Q84.J73.Q952", true, true, 'h'},
        PickRow{"their diamonds at four without the flag: spades",
                {"1D", "P", "4D"}, "K93.Q84.J73.Q952", false, true, 's'},
        PickRow{"four spades over their spades twice: hearts",
                {"1S", "P", "2S"}, "K932.Q84.J73.Q95", false, true, 'h'},
        PickRow{"exactly three spades beside a short suit", {"1H", "P", "P"}, "K93.Q8.J7532.Q95", false, true, 's'},
        PickRow{"their clubs named: clubs never chosen", {"1H", "P", "2C"}, "93.Q87542.J73.Q9", false, false, ' '},
        PickRow{"no second bid: clubs", {"1H", "P", "P"}, "93.Q87542.J73.Q9", false, true, 'c'},
        PickRow{"no three-card suit", {"1H", "P", "P"}, "94.Q875432.J7.Q9", false, false, ' '}),
    [](const ::testing::TestParamInfo<PickRow>& info) { return Cleaned(info.param.Name); });

TEST(ChooseSuitToBid, TheLongestSuitUnlessItIsTheirs)
{
    Defaults();
    SetUpTurn("KQ9732.84.J73.Q9", kEast, {"1D", "P", "2D"});
    bool done = false;
    WideChar strain = 'b';
    ChooseSuitToBid(done, strain);
    EXPECT_TRUE(done);
    EXPECT_EQ(strain, 's');
    EXPECT_EQ(Auction.NewLevel, '1');

    // Their own suit is skipped for the three-card picker.
    SetUpTurn("K93.84.J7.AQ9732", kEast, {"1D", "P", "2D"});
    done = false;
    strain = 'b';
    ChooseSuitToBid(done, strain);
    EXPECT_TRUE(done);
    EXPECT_EQ(strain, 's');
}

struct AgreedRow {
    const char* Name;
    std::vector<std::string> Calls;  // from North; North acts after them
    const char* Hand;
    WideChar Expected;
};

void PrintTo(const AgreedRow& row, std::ostream* os) { *os << row.Name; }

class AgreedStrain : public ::testing::TestWithParam<AgreedRow> {};

TEST_P(AgreedStrain, SupportedSuitElseNotrump)
{
    Defaults();
    ASSERT_EQ(SetUpTurn(GetParam().Hand, kNorth, GetParam().Calls), kNorth);
    EXPECT_EQ(ChooseAgreedStrain(), GetParam().Expected);
    if (GetParam().Expected != 't') {
        EXPECT_EQ(SideAgreedSuit(), GetParam().Expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AgreedStrain,
    ::testing::Values(
        AgreedRow{"the major rebid over a minor opening", {"1C", "P", "1D", "P", "1H", "P", "2H", "P"},
                  "A93.KQ84.K73.Q92", 'h'},
        AgreedRow{"the opening suit supported", {"1S", "P", "2C", "P", "2S", "P", "3D", "P"},
                  "AQ932.K84.K7.Q92", 's'},
        AgreedRow{"nothing supported: notrump", {"1S", "P", "2C", "P", "2H", "P", "3D", "P"},
                  "932.874.AKQ2.KQ9", 't'}),
    [](const ::testing::TestParamInfo<AgreedRow>& info) { return Cleaned(info.param.Name); });

struct DoubleRow {
    const char* Name;
    const char* Hand;
    bool Takeout;
};

void PrintTo(const DoubleRow& row, std::ostream* os) { *os << row.Name; }

class DoubleOverTwoSuits : public ::testing::TestWithParam<DoubleRow> {};

TEST_P(DoubleOverTwoSuits, DoublesTheirNotrumpRebid)
{
    // West opens 1C, East answers 1D and West rebids 1NT.
    Defaults();
    ASSERT_EQ(SetUpTurn(GetParam().Hand, kWest, {"1C", "P", "1D", "P", "1N"}), kNorth);
    bool done = false;
    WideChar strain = 'b';
    DoubleAfterOppTwoSuits(done, strain);
    EXPECT_TRUE(done);
    EXPECT_EQ(LastCallText(), "X");
    EXPECT_EQ(SideDblF, GetParam().Takeout);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DoubleOverTwoSuits,
    ::testing::Values(DoubleRow{"eighteen flat: take-out", "KQ9.AQ4.KJ7.QJ92", true},
                      DoubleRow{"sixteen: penalty of the notrump", "KQ9.AQ4.KJ7.J932", false}),
    [](const ::testing::TestParamInfo<DoubleRow>& info) { return Cleaned(info.param.Name); });

TEST(DoubleAfterOppTwoSuits, NothingWithoutTheirStrongOrWeakTwos)
{
    Defaults({{"EnemyTwoStrongBidF", 0}, {"EnemyTwoWeakBidF", 0}});
    SetUpTurn("KQ9.AQ4.KJ7.QJ92", kWest, {"1C", "P", "1D", "P", "1N"});
    bool done = false;
    WideChar strain = 'b';
    DoubleAfterOppTwoSuits(done, strain);
    EXPECT_FALSE(done);
}

TEST(CallTools, SmallReadings)
{
    Defaults();
    SetUpTurn("K.K.AQJ9732.AQ93", kNorth, {});
    i32 kings = 0;
    EXPECT_TRUE(TwoShortSuits(kings));
    EXPECT_EQ(kings, 2);
    EXPECT_EQ(NonAceSuitBesideVoid(), 'b');
    EXPECT_TRUE(LongSuitHasQueen());
    SetUpTurn("KQ93..AJ97432.A9", kNorth, {});
    EXPECT_EQ(NonAceSuitBesideVoid(), 's');
    EXPECT_TRUE(LongSuitAndTenPoints());
    SetUpTurn("KQ93.AJ94.J973.9", kNorth, {});
    EXPECT_TRUE(HasFourInOppMajorOrBoth());
    EXPECT_EQ(FindUnbidSuit(), kSpades);
}

TEST(CallTools, SingletonKingsCountedAmongTheFirstTwoShortSuitsOnly)
{
    Defaults();
    SetUpTurn("2.3.K.AKQJ987654", kNorth, {});
    i32 kings = -1;
    EXPECT_TRUE(TwoShortSuits(kings));
    EXPECT_EQ(kings, 0);
    SetUpTurn("K.3.2.AKQJ987654", kNorth, {});
    EXPECT_TRUE(TwoShortSuits(kings));
    EXPECT_EQ(kings, 1);
}

} // namespace

namespace {

// ---- The competitive rules of the second call ----

struct CompetitiveRow {
    const char* Name;
    i32 Dealer;
    std::vector<std::string> Calls;  // North acts after them
    const char* Hand;
    i32 Cursor;  // the suit the caller leaves in CurSuit
    bool Done;
    bool Pass;
    WideChar Strain;
};

void PrintTo(const CompetitiveRow& row, std::ostream* os) { *os << row.Name; }

class SecondCallCompetitive : public ::testing::TestWithParam<CompetitiveRow> {};

TEST_P(SecondCallCompetitive, Decides)
{
    Defaults();
    const CompetitiveRow& row = GetParam();
    ASSERT_EQ(SetUpTurn(row.Hand, row.Dealer, row.Calls), kNorth);
    CurSuit = row.Cursor;
    AdjPts = TotalPts;
    bool done = false, pass = false, minor = false;
    WideChar strain = 'b';
    CompetitiveSecondCall(done, pass, minor, strain);
    EXPECT_EQ(done, row.Done);
    EXPECT_EQ(pass, row.Pass);
    EXPECT_EQ(strain, row.Strain);
    // The side's call flag never outlives the rules.
    EXPECT_FALSE(SideCallFlag());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SecondCallCompetitive,
    ::testing::Values(
        CompetitiveRow{"partners grand slam: pass", kSouth, {"7S", "P"}, "KQ93.K874.A93.K7", kHearts, false, true, 'b'},
        CompetitiveRow{"partners small slam with a king in the asked suit", kSouth, {"6S", "P"},
                       "KQ93.K874.A93.72", kHearts, true, false, 's'},
        CompetitiveRow{"partners small slam without it: pass", kSouth, {"6S", "P"}, "KQ93.Q874.A93.72", kHearts,
                       false, true, 'b'},
        CompetitiveRow{"their 4S and partners 4NT, both majors: hearts", kWest, {"4S", "P", "P", "4N", "P"},
                       "QJ93.K874.93.Q72", 0, true, false, 'h'},
        CompetitiveRow{"their 4S and partners 4NT, short spades: clubs", kWest, {"4S", "P", "P", "4N", "P"},
                       "9.K874.QJ93.Q762", 0, true, false, 'c'},
        CompetitiveRow{"their 4H doubled by partner, four spades: 4S", kWest, {"4H", "P", "P", "X", "P"},
                       "KQ93.874.A93.KQ2", 0, true, false, 's'},
        CompetitiveRow{"partners 4NT overcalled: a minor chosen, nothing decided", kWest,
                       {"4H", "P", "P", "4N", "5H"}, "K93.874.93.KQ762", 0, false, false, 'd'},
        CompetitiveRow{"partners cue of their major: notrump with a stopper", kEast, {"1S", "3S", "P"},
                       "KQ9.874.A93.K762", 0, true, false, 't'}),
    [](const ::testing::TestParamInfo<CompetitiveRow>& info) { return Cleaned(info.param.Name); });

} // namespace
