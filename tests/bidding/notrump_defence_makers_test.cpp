// The conventional calls over an opposing 1NT, one maker at a time, from
// fixed hands: West opened 1NT and North acts unless the auction says
// otherwise (hands are written spades.hearts.clubs.diamonds).
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/notrump/entries.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

enum class Maker { LongSuit, Astro, Becker, Brozel, Cappelletti, DONT, Landy, Ripstra, Transfer };

const std::vector<ConvSetting> kWeakNT = {{"EnemyT12_14", 1}, {"EnemyT15_17", 0}};

std::vector<ConvSetting> Defence(const char* key, bool weakNT = false)
{
    std::vector<ConvSetting> convs = {{"NaturalF", 0}, {key, 1}};
    if (weakNT) convs.insert(convs.end(), kWeakNT.begin(), kWeakNT.end());
    return convs;
}

void Defaults(const std::vector<ConvSetting>& settings)
{
    Prefs = TPrefsRec{};
    SetConvs(settings);
    ConvCards = Prefs;
    ResetDoubleState();
}

struct MakerRow {
    const char* Name;
    Maker Which;
    std::vector<ConvSetting> Convs;
    const char* Hand;
    std::vector<std::string> Calls;  // from West, the dealer
    bool VulNS;
    i32 Points;        // -1: the hand's long-suit length plus quality
    WideChar Entry;    // the strain the caller left
    const char* Expected;  // the newest call afterwards
    bool Made;
    bool NoBid;
};

void PrintTo(const MakerRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<MakerRow>;

void RunMaker(Maker which, i32 points, bool& made, bool& noBid, WideChar& strain)
{
    switch (which) {
    case Maker::LongSuit: return MakeLongSuitOvercall(points, made, strain);
    case Maker::Astro: return MakeAstroOvercall(points, made, noBid, strain);
    case Maker::Becker: return MakeBeckerOvercall(points, made, noBid, strain);
    case Maker::Brozel: return MakeBrozelOvercall(points, made, strain);
    case Maker::Cappelletti: return MakeCappellettiOvercall(points, made, strain);
    case Maker::DONT: return MakeDONTOvercall(points, made, strain);
    case Maker::Landy: return MakeLandyOvercall(points, made, noBid, strain);
    case Maker::Ripstra: return MakeRipstraOvercall(points, made, noBid, strain);
    case Maker::Transfer: return MakeTransferOvercall(points, made, noBid, strain);
    }
}

class DefenceMakers : public ::testing::TestWithParam<MakerRow> {};

TEST_P(DefenceMakers, CallAsTheDefenceSays)
{
    const MakerRow& row = GetParam();
    Defaults(row.Convs);
    SetUpTurn(row.Hand, kWest, row.Calls, row.VulNS, false);
    const i32 points = row.Points >= 0 ? row.Points : LongestSuitLen() + LongSuitQuality();
    bool made = false, noBid = false;
    WideChar strain = row.Entry;
    RunMaker(row.Which, points, made, noBid, strain);
    EXPECT_EQ(LastCallText(), row.Expected);
    EXPECT_EQ(made, row.Made);
    EXPECT_EQ(noBid, row.NoBid);
}

const MakerRow kRows[] = {
    // The natural long-suit call: the four level by the losers and the vulnerability.
    {"seven spades, 12 half-losers, not vulnerable: four level", Maker::LongSuit, {}, "KQ87654.A2.32.32", {"1N"},
     false, 10, 'b', "4S", true, false},
    {"the same vulnerable against not: two level", Maker::LongSuit, {}, "KQ87654.A2.32.32", {"1N"}, true, 10, 'b',
     "2S", true, false},
    {"six fair diamonds: two level", Maker::LongSuit, {}, "K92.32.43.AQ8532", {"1N"}, false, -1, 'b', "2D", true,
     false},
    {"with Brozel on no two-level call", Maker::LongSuit, Defence("BrozelF"), "K92.32.43.AQ8532", {"1N"}, false, -1,
     'b', "1N", false, false},
    // Astro.
    {"Astro: hearts and clubs bid 2C", Maker::Astro, Defence("AstroF"), "32.KQJ84.AQT93.4", {"1N"}, false, -1, 'b',
     "2C", true, false},
    {"Astro: hearts and diamonds bid 2D", Maker::Astro, Defence("AstroF"), "32.KQJ84.4.AQT93", {"1N"}, false, -1, 'b',
     "2D", true, false},
    {"Astro: spades and a minor bid 2S", Maker::Astro, Defence("AstroF"), "KQJ84.32.AQT9.43", {"1N"}, false, -1, 'b',
     "2S", true, false},
    {"Astro: 15 HCP and 12 half-losers double a weak notrump", Maker::Astro, Defence("AstroF", true),
     "A4.K32.AKJ982.32", {"1N"}, false, -1, 'b', "X", true, false},
    {"Astro: both majors and few losers double a strong notrump", Maker::Astro, Defence("AstroF"),
     "AQ32.KQ32.AKJ98.", {"1N"}, false, -1, 'b', "X", true, false},
    {"Astro: over 3NT only the end rules, and nothing", Maker::Astro, Defence("AstroF"), "A4.K32.AKJ982.32",
     {"1N", "P", "3N"}, false, -1, 'b', "3N", false, true},
    // Becker.
    {"Becker: five-five minors bid 2C", Maker::Becker, Defence("BeckerF"), "3.42.KQJ83.AQT93", {"1N"}, false, -1,
     'b', "2C", true, false},
    {"Becker: five-five majors bid 2D", Maker::Becker, Defence("BeckerF"), "KQJ83.AQT93.42.3", {"1N"}, false, -1, 'b',
     "2D", true, false},
    {"Becker: a natural two-level minor is taken back", Maker::Becker, Defence("BeckerF"), "K92.32.43.AQ8532", {"1N"},
     false, -1, 'b', "1N", true, true},
    // Brozel.
    {"Brozel: a one-suiter doubles", Maker::Brozel, Defence("BrozelF"), "32.K4.AQJ983.432", {"1N"}, false, -1, 'b',
     "X", true, false},
    {"Brozel: both majors bid 2H", Maker::Brozel, Defence("BrozelF"), "KQJ83.AQT93.42.3", {"1N"}, false, -1, 'b', "2H",
     true, false},
    {"Brozel: a 4-4-4-1 with three honour suits bids its singleton", Maker::Brozel, Defence("BrozelF"),
     "AQ32.K432.QJ32.4", {"1N"}, false, -1, 'b', "3D", true, false},
    // Cappelletti.
    {"Cappelletti: a one-suited 8 points bids 2C", Maker::Cappelletti, Defence("CappellettiF"), "K92.32.43.AQ8532",
     {"1N"}, false, -1, 'b', "2C", true, false},
    {"Cappelletti: the same over their 2C makes nothing", Maker::Cappelletti, Defence("CappellettiF"),
     "K92.32.43.AQ8532", {"1N", "P", "2C"}, false, -1, 'b', "2C", false, false},
    {"Cappelletti: six-four majors bid 2D", Maker::Cappelletti, Defence("CappellettiF"), "KQJ832.AQ32.42.3", {"1N"},
     false, -1, 'b', "2D", true, false},
    {"Cappelletti: five-five minors bid 2NT", Maker::Cappelletti, Defence("CappellettiF"), "3.42.KQJ83.AQT93", {"1N"},
     false, -1, 'b', "2N", true, false},
    {"Cappelletti: a strong flat hand doubles", Maker::Cappelletti, Defence("CappellettiF"), "AK3.AK3.KQ32.Q32",
     {"1N"}, false, -1, 'b', "X", true, false},
    // DONT.
    {"DONT: six spades to the king-ten double", Maker::DONT, Defence("D_O_N_TF"), "KT9832.32.A43.32", {"1N"}, false,
     -1, 'b', "X", true, false},
    {"DONT: five-four majors bid 2H", Maker::DONT, Defence("D_O_N_TF"), "KQJ8.AQT93.42.32", {"1N"}, false, -1, 'b',
     "2H", true, false},
    {"DONT: five good spades bid 2S", Maker::DONT, Defence("D_O_N_TF"), "KQJ83.32.A42.432", {"1N"}, false, -1, 'b',
     "2S", true, false},
    // Landy.
    {"Landy: over their two-level bid nothing", Maker::Landy, Defence("LandyF"), "K9853.AQJT.42.32",
     {"1N", "P", "2C"}, false, -1, 'b', "2C", false, true},
    {"Landy: five-four majors bid 2C", Maker::Landy, Defence("LandyF"), "K9853.AQJT.42.32", {"1N"}, false, -1, 'b',
     "2C", true, false},
    {"Landy: 17 flat against a weak notrump doubles", Maker::Landy, Defence("LandyF", true), "AQ3.KJ3.KQ32.Q32",
     {"1N"}, false, -1, 'b', "X", true, false},
    // Ripstra.
    {"Ripstra: four-four majors with longer clubs bid 2C", Maker::Ripstra, Defence("RpstraF"), "AQ32.KJ32.Q432.3",
     {"1N"}, false, -1, 'b', "2C", true, false},
    {"Ripstra: both majors with equal minors make no call", Maker::Ripstra, Defence("RpstraF"), "AQ432.KJ32.K3.32",
     {"1N"}, false, -1, 'b', "1N", false, true},
    // Transfers.
    {"transfers: hearts shown by 2D", Maker::Transfer, Defence("Transf_overF"), "32.KQT83.A42.432", {"1N"}, false, -1,
     'b', "2D", true, false},
    {"transfers: spades shown by 2H", Maker::Transfer, Defence("Transf_overF"), "KQT83.32.A42.432", {"1N"}, false, -1,
     'b', "2H", true, false},
    {"transfers: long minors with more clubs bid 2NT", Maker::Transfer, Defence("Transf_overF"), "..K987654.Q98765",
     {"1N"}, false, -1, 'b', "2N", true, false},
    {"transfers: long minors with more diamonds bid 2C", Maker::Transfer, Defence("Transf_overF"), "..Q98765.K987654",
     {"1N"}, false, -1, 'b', "2C", true, false},
};

INSTANTIATE_TEST_SUITE_P(Table, DefenceMakers, ::testing::ValuesIn(kRows), RowName);

TEST(DefenceMakerMarks, ConventionalCallsRaiseTheirAlertAndNaturalDoublesDoNot)
{
    Defaults(Defence("AstroF"));
    SetUpTurn("32.KQJ84.AQT93.4", kWest, {"1N"});
    bool made = false, noBid = false;
    WideChar strain = 'b';
    AstroAlert = false;
    MakeAstroOvercall(12, made, noBid, strain);
    EXPECT_TRUE(AstroAlert);
    EXPECT_EQ(OvercallerNS, 'N');

    Defaults(Defence("LandyF", true));
    SetUpTurn("AQ3.KJ3.KQ32.Q32", kWest, {"1N"});
    LandyAlert = false;
    made = false;
    MakeLandyOvercall(0, made, noBid, strain);
    EXPECT_FALSE(LandyAlert);
    EXPECT_TRUE(SideDblF);
}

TEST(DefenceMakerMarks, TheDONTDoubleIsStoredAsTheSideFirstBid)
{
    Defaults(Defence("D_O_N_TF"));
    SetUpTurn("KT9832.32.A43.32", kWest, {"1N"});
    bool made = false;
    WideChar strain = 'b';
    DONTAlert = false;
    MakeDONTOvercall(8, made, strain);
    EXPECT_TRUE(DONTAlert);
    TCallRec first;
    SideFirstBid(first);
    EXPECT_EQ(first.Level, '1');
    EXPECT_EQ(first.Strain, 't');
}

TEST(DefenceMakerMarks, TheTakenBackMinorLeavesTheSideUnentered)
{
    Defaults(Defence("BeckerF"));
    SetUpTurn("K92.32.43.AQ8532", kWest, {"1N"});
    bool made = false, noBid = false;
    WideChar strain = 'b';
    MakeBeckerOvercall(8, made, noBid, strain);
    EXPECT_EQ(Auction.Contract.Level, '1');
    EXPECT_EQ(Auction.Contract.Strain, 't');
    EXPECT_EQ(Auction.Contract.By, 'W');
    TCallRec first;
    SideFirstBid(first);
    EXPECT_NE(first.Strain, 'd');
    EXPECT_EQ(SideRound(), 0);
}

} // namespace
