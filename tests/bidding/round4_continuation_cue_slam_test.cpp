// North's fifth call once the side has cue-bid in a suit contract and the
// round-four decider leaves the call to the continuation: the slam rules
// after the cue bid (sign-offs, slams, further cue bids, the double after
// this seat's splinter, the agreed suit at the cheapest level, the
// second-round control once every suit is cue-bid), and the reads of the
// cue-bid record they use.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/uncued_suit_reads.h"
#include "core/bid_memory.h"
#include "core/cue_bids.h"
#include "core/sides.h"
#include "tests/bidding/round4_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct CueSlamRow {
    const char* Name;
    const char* Hand;                // spades.hearts.clubs.diamonds
    std::vector<std::string> Calls;  // from North's deal
    WideChar Agreed;                 // the side's agreed strain as the earlier calls left it
    const char* Cued;                // the suits already cue-bid ("cd": clubs and diamonds)
    const char* Expected;
    std::vector<ConvSetting> Convs = {};
    WideChar Splinterer = ' ';  // the splinter bidder's letter, ' ' none
    WideChar SplinterStrain = ' ';
    bool SideJump = false;  // the side's jump-bid mark
};

// The marks a row sets beyond what the test deal's start clears: put back
// when the test ends, so later tests start without them.
struct CueMarksRestore {
    ~CueMarksRestore()
    {
        SplinterBid = TSplinterRec{' ', ' '};
        CueBidNS = CueBidEW = false;
        UncuedSuits.fill(true);
    }
};

void PrintTo(const CueSlamRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

// North's call for the row, with the side's cue bid marked as the earlier
// call makers left it; checks that the turn made exactly one.
std::string CueSlamCall(const CueSlamRow& row)
{
    Round4Marks marks;
    marks.Agreed = row.Agreed;
    const i32 before = SetUpNorthsFifthCall(row.Hand, row.Calls, row.Convs, marks);
    MarkSideCueBid();
    for (const char* s = row.Cued; *s; ++s) MarkSuitCueBid(*s);
    if (row.Splinterer != ' ') SplinterBid = {row.Splinterer, row.SplinterStrain};
    if (row.SideJump) MarkSideJumpBid();
    EXPECT_EQ(SideRound(), 4) << "North makes the side's fifth call";
    RoundDispatchNS();
    EXPECT_EQ(RecordedCallCount(), before + 1) << "one call a turn";
    return RecordedCallCount() > before ? LastCallText() : "";
}

class Round4ContinuationCueSlam : public ::testing::TestWithParam<CueSlamRow> {};

TEST_P(Round4ContinuationCueSlam, MakesTheCallItsRuleSays)
{
    const CueSlamRow& row = GetParam();
    PrefsRestore keep;
    CueMarksRestore marks;
    EXPECT_EQ(CueSlamCall(row), row.Expected) << row.Name << ": " << row.Hand;
}

// 1S 2H 3H, partner's 4C cue bid.
const std::vector<std::string> kHeartsCueClubs = {"1S", "P", "2H", "P", "3H", "P", "4C", "P"};
// 1S 2H 3H, partner's 5H.
const std::vector<std::string> kHeartsFiveLevel = {"1S", "P", "2H", "P", "3H", "P", "5H", "P"};
// 1H 3H, North's 4C splinter, East's 4S, partner's 5H, West's 5S.
const std::vector<std::string> kSplinterThenFiveSpades = {"1H", "P", "3H", "P", "4C", "4S", "5H", "5S"};

const CueSlamRow kRows[] = {
    {"five-five, 22 points, every suit left controlled: the grand slam", "AKJ54.AQ432.2.A2", kHeartsCueClubs, 'h',
     "sc", "7H"},
    {"partner's five-level raise of the agreed suit: passed", "AKJ54.Q32.K2.432", kHeartsFiveLevel, 'h', "c", "P"},
    {"their five-level bid over this seat's splinter, their first bid at four: doubled", "AK2.KQJ54.2.Q432", kSplinterThenFiveSpades, 'h',
     "c", "X", {}, 'N', 'c'},
    {"nothing left for the earlier rules: the agreed suit at the cheapest level", "AQJ54.K32.32.Q32",
     kHeartsCueClubs, 'h', "c", "4H"},
    {"nothing agreed, six spades: the long suit", "AKJ654.32.K2.Q32", kHeartsCueClubs, 'b', "c", "4S"},
    {"every suit cue-bid, the king of the agreed major: five of it", "AQJ54.K32.32.Q32", kHeartsCueClubs, 'h',
     "shcd", "5H"},
};
INSTANTIATE_TEST_SUITE_P(Rules, Round4ContinuationCueSlam, ::testing::ValuesIn(kRows), RowNameOf<CueSlamRow>);

const CueSlamRow kDoubleOverSplinter = {"their bid over the splinter", "AK2.KQJ54.2.Q432", kSplinterThenFiveSpades, 'h',
                                        "c", "X", {}, 'N', 'c'};

TEST(Round4ContinuationCueSlamState, TheDoubleOverTheSplinterClearsTheSidesCueBidFirst)
{
    PrefsRestore keep;
    CueMarksRestore marks;
    ASSERT_EQ(CueSlamCall(kDoubleOverSplinter), "X");
    EXPECT_FALSE(SideCueBid());
}

TEST(Round4ContinuationCueSlamState, PartnersFiveLevelPassIsThePassProcedure)
{
    PrefsRestore keep;
    CueMarksRestore marks;
    ASSERT_EQ(CueSlamCall(kRows[1]), "P");
    EXPECT_TRUE(PassChosenF);
}

} // namespace

// ---- The reads of the cue-bid record ----

// Loads the hand for North with the given suits already cue-bid.
void HandWithCued(const char* hand, const char* cued)
{
    LoadHand(1, hand);
    UncuedSuits.fill(true);
    for (const char* s = cued; *s; ++s) MarkSuitCueBid(*s);
}

struct UncuedReadRow {
    const char* Name;
    const char* Hand;
    const char* Cued;
    WideChar LastAce;  // LastUncuedAceSuit
    bool TwoOfThree;   // TwoUncuedAcesOfThree
};

void PrintTo(const UncuedReadRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

class UncuedSuitReads : public ::testing::TestWithParam<UncuedReadRow> {};

TEST_P(UncuedSuitReads, ReadTheRecordAsTheRowSays)
{
    const UncuedReadRow& row = GetParam();
    CueMarksRestore marks;
    HandWithCued(row.Hand, row.Cued);
    EXPECT_EQ(LastUncuedAceSuit(), row.LastAce) << row.Name;
    EXPECT_EQ(TwoUncuedAcesOfThree(), row.TwoOfThree) << row.Name;
}

const UncuedReadRow kUncuedRows[] = {
    {"one suit left, its ace held; three aces, one uncued", "A32.A432.A32.432", "shd", 'c', false},
    {"one suit left without its ace", "A32.A432.K32.A32", "shd", 'b', false},
    {"two suits left, both aces held: no last suit", "A32.A432.A32.432", "sd", 'b', true},
    {"three aces, two of them in suits left", "A32.A432.A32.432", "s", 'b', true},
    {"four aces: not exactly three", "A32.A432.A32.A32", "s", 'b', false},
};
INSTANTIATE_TEST_SUITE_P(Rows, UncuedSuitReads, ::testing::ValuesIn(kUncuedRows), RowNameOf<UncuedReadRow>);

TEST(UncuedSuitReads, EverySuitsControlCounts)
{
    CueMarksRestore marks;
    // Hearts and clubs cue-bid, not headed by the ace here; spades' ace and
    // the diamond void count for the suits left.
    HandWithCued("A5432.KQ32.KQ32.", "hc");
    EXPECT_TRUE(AllSuitsControlCounted());
    // The cue-bid hearts headed by the ace do not count.
    HandWithCued("A5432.AQ32.KQ32.", "hc");
    EXPECT_FALSE(AllSuitsControlCounted());
    // Spades left without the ace and not the side's second suit.
    HandWithCued("K5432.KQ32.KQ32.", "hc");
    EXPECT_FALSE(AllSuitsControlCounted());
}
