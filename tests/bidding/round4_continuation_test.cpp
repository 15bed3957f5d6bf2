// North's fifth call when the round-four decider's own rules leave it to
// the continuation: the rules after North's jump shift (minor and major
// placements, the cue bids and the ace ask once partner returned to the
// first suit, the return to partner's suit, notrump with a singleton in
// it, the control bid with partner's major), the routing (the transfer's slam stop, the
// side's notrump auction), and the continuation's honour tests.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/late_rounds/round4_continuation_frame.h"
#include "core/sides.h"
#include "tests/bidding/round4_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct ContinuationRow {
    const char* Name;
    const char* Hand;                // spades.hearts.clubs.diamonds
    std::vector<std::string> Calls;  // from North's deal; "2SJ" is North's jump shift
    WideChar Agreed;                 // the side's agreed strain as the earlier calls left it
    std::vector<ConvSetting> Convs;
    const char* Expected;
};

void PrintTo(const ContinuationRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<ContinuationRow>;

class Round4ContinuationAfterJumpShift : public ::testing::TestWithParam<ContinuationRow> {};

TEST_P(Round4ContinuationAfterJumpShift, MakesTheCallItsRuleSays)
{
    const ContinuationRow& row = GetParam();
    PrefsRestore keep;
    Round4Marks marks;
    marks.Agreed = row.Agreed;
    EXPECT_EQ(NorthsFifthCall(row.Hand, row.Calls, row.Convs, marks), row.Expected) << row.Name << ": " << row.Hand;
}

// 1C 1H, North's jump to 2NT, partner back to 3C.
const std::vector<std::string> kClubsHeartsJumpNotrump = {"1C", "P", "1H", "P", "2NJ", "P", "3C", "P"};
// 1C 1H, North's jump shift to 2S, partner back to 3C.
const std::vector<std::string> kClubsHeartsSpadesBack = {"1C", "P", "1H", "P", "2SJ", "P", "3C", "P"};
// 1S 2C 3D (jump shift), partner back to 3S.
const std::vector<std::string> kSpadesClubsDiamondsBack = {"1S", "P", "2C", "P", "3DJ", "P", "3S", "P"};
// 1C 1H 2S (jump shift), partner's new 3D.
const std::vector<std::string> kClubsHeartsSpadesThenDiamonds = {"1C", "P", "1H", "P", "2SJ", "P", "3D", "P"};
// 1C 1H 3D (jump shift), partner's 3H.
const std::vector<std::string> kClubsHeartsDiamondsHearts = {"1C", "P", "1H", "P", "3DJ", "P", "3H", "P"};
// 1C 1H, North's jump to 2NT, partner's new 3S.
const std::vector<std::string> kClubsHeartsJumpNotrumpSpades = {"1C", "P", "1H", "P", "2NJ", "P", "3S", "P"};

const std::vector<ConvSetting> kNewMinorForcing = {{"NwMinorF", 1}};
const std::vector<ConvSetting> kNoNewMinorForcing = {{"NwMinorF", 0}};
const std::vector<ConvSetting> kNoJacoby = {{"Jacoby2NT", 0}};

// Each row's call differs from the one the round's middle and last rule
// sets would make without the rule it names.
const ContinuationRow kRows[] = {
    // A minor agreed and partner back in it.
    {"four spades to the queen, 19 points, three hearts: the spades shown", "KQ54.Q32.AKJ4.A2",
     kClubsHeartsJumpNotrump, 'c', kNoNewMinorForcing, "3S"},
    {"three of partner's hearts, 17 points: game in hearts", "K54.Q32.AKJ4.K32", kClubsHeartsJumpNotrump, 'c',
     kNoNewMinorForcing, "4H"},
    {"four hearts to the king-jack, balanced, 18 points: hearts at the cheapest level", "K5.KJ32.AKJ4.Q32",
     kClubsHeartsJumpNotrump, 'c', kNoNewMinorForcing, "3H"},
    {"two hearts, balanced, 13 points: notrump at the cheapest level", "K54.32.AKJ4.Q432", kClubsHeartsJumpNotrump,
     'c', kNoNewMinorForcing, "3N"},
    // Partner back in the first suit with a suit agreed.
    {"a void and two aces: the diamond ace cue-bid", "KQJ5..AQJ854.A32", kClubsHeartsSpadesBack, 'c', {}, "3D"},
    {"six spades, a singleton, 20 adjusted points after a two-over-one: ace ask", "AQJ542.2.K3.KQ32",
     kSpadesClubsDiamondsBack, 's', {}, "4N"},
    {"the spade ace above the agreed clubs: cue-bid", "AQJ5.32.AKJ54.Q2", kClubsHeartsSpadesBack, 'c', {}, "3S"},
    // A suit agreed, partner in a new suit.
    {"short in partner's diamonds, three hearts: back to partner's hearts", "KQJ5.Q32.AKJ54.2",
     kClubsHeartsSpadesThenDiamonds, 'c', kNoJacoby, "3H"},
    // Nothing agreed, partner back in hearts.
    {"singleton in partner's hearts, 12 points: notrump", "K32.2.AQJ54.Q654", kClubsHeartsDiamondsHearts, 'b', {},
     "3N"},
    // Partner's new major with support and controls.
    {"four spades, three aces, two kings: the ace of diamonds cue-bid", "KJ54.A2.AK54.A32",
     kClubsHeartsJumpNotrumpSpades, 'b', {}, "4D"},
};
INSTANTIATE_TEST_SUITE_P(Rules, Round4ContinuationAfterJumpShift, ::testing::ValuesIn(kRows), RowName);

TEST(Round4ContinuationAfterJumpShift, AgreesPartnersSuitWhenItReturnsToIt)
{
    Round4Marks marks;
    marks.Agreed = 'c';
    ASSERT_EQ(NorthsFifthCall("KQJ5.Q32.AKJ54.2", kClubsHeartsSpadesThenDiamonds, kNoJacoby, marks), "3H");
    EXPECT_EQ(SideAgreedSuit(), 'h');
}

TEST(Round4ContinuationAfterJumpShift, TheAceCueWithAVoidRaisesTheSidesCallFlag)
{
    // The void's cue bid (not the later cue bid below the agreed minor)
    // marks the side's call flag and the side's cue bid.
    Round4Marks marks;
    marks.Agreed = 'c';
    ASSERT_EQ(NorthsFifthCall("KQJ5..AQJ854.A32", kClubsHeartsSpadesBack, {}, marks), "3D");
    EXPECT_TRUE(SideCallFlag());
    EXPECT_TRUE(SideCueBid());
}

TEST(Round4ContinuationAfterJumpShift, NewMinorForcingKeepsTheMajorGameOut)
{
    // With new minor forcing on, the game in responder's major is not bid.
    EXPECT_NE(NorthsFifthCall("K54.Q32.AKJ4.K32", kClubsHeartsJumpNotrump, kNewMinorForcing, {'c'}), "4H");
}

// ---- The honour tests ----

struct HonourRow {
    const char* Name;
    const char* Hand;
    WideChar Expected;
};

void PrintTo(const HonourRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

class UnbackedHonour : public ::testing::TestWithParam<HonourRow> {};

TEST_P(UnbackedHonour, FindsTheSuitItsRowSays)
{
    const HonourRow& row = GetParam();
    LoadHand(1, row.Hand);
    EXPECT_EQ(late_rounds::UnbackedHonourSuit(), row.Expected) << row.Name;
}

const HonourRow kHonourRows[] = {
    {"K-Q-x: the queen second found before a king first elsewhere", "K532.KQ2.5432.32", 'h'},
    {"a king second before a queen second", "AQ3.AK2.5432.432", 'h'},
    {"only a king first, third card low", "K32.5432.5432.32", 's'},
    {"A-K-J: the jack third backs it; nothing", "AKJ.5432.5432.32", '0'},
    {"ace first, low third, no other honour: the ace's suit", "432.A32.5432.432", 'h'},
    {"no honour at all", "432.5432.5432.32", '0'},
};
INSTANTIATE_TEST_SUITE_P(Suits, UnbackedHonour, ::testing::ValuesIn(kHonourRows), RowNameOf<HonourRow>);

TEST(Round4ContinuationHonourTests, KQxInASuitTheSideHasNotShown)
{
    LoadHand(1, "KQ2.5432.5432.32");
    SideShownSuits[0] = false;  // spades
    EXPECT_TRUE(late_rounds::HasKQxUnshownSuit());
    SideShownSuits[0] = true;
    EXPECT_FALSE(late_rounds::HasKQxUnshownSuit()) << "spades shown";
    SideShownSuits[0] = false;
    LoadHand(1, "KQ.5432.54322.32");
    EXPECT_FALSE(late_rounds::HasKQxUnshownSuit()) << "no third card";
    LoadHand(1, "AKQ.5432.5432.32");
    EXPECT_FALSE(late_rounds::HasKQxUnshownSuit()) << "headed by the ace";
}

// ---- The one call a turn ----

TEST(Round4ContinuationFrameCalls, ABidWithNoStrainBecomesThePass)
{
    // A strain that names no suit and no notrump would make no call: the
    // seat passes instead, and the routine ends.
    const i32 before = SetUpNorthsFifthCall("KQJ5.32.KJ854.Q2", kClubsHeartsSpadesBack, {}, {});
    bool decided = false;
    late_rounds::Round4ContinuationFrame f(decided);
    f.BidAt('1', 'b');
    ASSERT_EQ(RecordedCallCount(), before + 1) << "one call";
    EXPECT_EQ(LastCallText(), "P");
    EXPECT_TRUE(PassChosenF);
    EXPECT_FALSE(f.Open());
}

// ---- Routing ----

// 1NT, partner's transfer 2H, 2S, partner's 6NT, with 21 points: North's
// call at the Advanced level or not.
std::string CallOverTransferAndSixNotrump(bool advanced)
{
    const std::vector<std::string> calls = {"1N", "P", "2H", "P", "2S", "P", "6N", "P"};
    PrefsRestore keep;
    const i32 before = SetUpNorthsFifthCall("KQ4.AQ92.KJ4.AQ2", calls, {}, {});
    Prefs.Advanced = advanced ? 1 : 0;
    TransferDoneF = true;
    NTLevel = 1;  // as partner's notrump responder left it
    RoundDispatchNS();
    EXPECT_EQ(RecordedCallCount(), before + 1) << "one call a turn";
    return LastCallText();
}

TEST(Round4ContinuationRouting, TheTransferSlamIsPassedAtTheAdvancedLevel)
{
    EXPECT_EQ(CallOverTransferAndSixNotrump(true), "P");
    EXPECT_TRUE(PassChosenF);
    // Below the Advanced level the side's notrump auction goes on to its
    // late call, which bids the grand slam with the maximum.
    EXPECT_EQ(CallOverTransferAndSixNotrump(false), "7N");
}

TEST(Round4ContinuationRouting, TheSidesNotrumpAuctionEndsInTheNotrumpLateCall)
{
    // 1NT, partner's 2NT, 3NT, partner's 6NT: the notrump auction's late
    // call bids the grand slam with 17 or more for 15-17.
    const std::vector<std::string> calls = {"1N", "P", "2N", "P", "3N", "P", "6N", "P"};
    const i32 before = SetUpNorthsFifthCall("KQ4.AQ92.KJ4.AQ2", calls, {}, {});
    NTLevel = 1;  // as partner's notrump responder left it
    RoundDispatchNS();
    ASSERT_EQ(RecordedCallCount(), before + 1) << "one call a turn";
    EXPECT_EQ(LastCallText(), "7N");
}

} // namespace
