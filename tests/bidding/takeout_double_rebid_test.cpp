// The later call of a seat whose side doubled for take-out: the doubler
// after both of the side's doubles and passed partner's bid, the answers to
// partner's 2NT over the opponents' suit, the notrump and raise rebids in
// the strain of the side's second bid, the slam hand-over, the call flag,
// and the new-suit picker. Each row sets the hand and the auction, books
// the side's cells as the call makers leave them after such an auction,
// and runs the decider's entry for South.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/competitive/entries.h"
#include "bidding/competitive/takeout_double_rebid_frame.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/cursor_scope.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct RebidRow {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds, South's
    i32 Dealer;
    std::vector<std::string> Calls;
    TCallRec SecondBid;          // the side's second-bid cell as booked
    bool ModernAnswerByPartner;  // North's pass was the modern answer
    const char* Expected;
};

void PrintTo(const RebidRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<RebidRow>;

// South doubled first: its side's first-bid cell holds South's letter and no strain.
void SetUpRebidTurn(const RebidRow& row)
{
    SetUpTurn(row.Hand, row.Dealer, row.Calls);
    Auction.FirstBidNS = TCallRec{' ', ' ', BidLetter};
    DealState.SecondBidNS = row.SecondBid;
    if (row.ModernAnswerByPartner) ModernTkOutResponder = PartnerLetter();
}

class TakeoutDoubleRebid : public ::testing::TestWithParam<RebidRow> {};

TEST_P(TakeoutDoubleRebid, CallsAsTheRulesSay)
{
    const RebidRow& row = GetParam();
    PrefsRestore keep;
    SetUpRebidTurn(row);
    const i32 callsBefore = RecordedCallCount();
    TkOutDblRebidCall();
    EXPECT_EQ(RecordedCallCount(), callsBefore + 1) << row.Name;
    EXPECT_EQ(LastCallText(), row.Expected) << row.Name << ": " << row.Hand;
}

constexpr TCallRec kTwoClubsDoubled{'2', 'c', 'D'};
constexpr TCallRec kTwoHeartCue{'2', 'h', 'S'};
constexpr TCallRec kTwoSpadeCueDoubled{'2', 's', 'D'};
constexpr TCallRec kTwoDiamonds{'2', 'd', 'N'};

// North passed, East opened 1H, South doubled; North's 2C stood doubled
// when booked, and East doubles it again.
const std::vector<std::string> kPassedPartnerInClubs = {"P", "1H", "X", "P", "2C", "X"};
// The same with East the dealer: North has not passed.
const std::vector<std::string> kPartnerInClubs = {"1H", "X", "P", "2C", "X"};
// South cue-bid their hearts and North answered 2NT.
const std::vector<std::string> kTwoNotrumpOverCue = {"1H", "X", "P", "1S", "P", "2H", "P", "2N", "P"};
// They bid two suits; South's cue bid of the second stood doubled, and
// North answered 2NT.
const std::vector<std::string> kTwoNotrumpOverDoubledCue = {"1H", "X", "1S", "P", "P", "2S", "X", "2N", "P"};
// North answered in diamonds and raised them himself.
const std::vector<std::string> kPartnerRepeatsDiamonds = {"1H", "X", "P", "2D", "P", "2S", "P", "3D", "P"};

// The same with North's 3D a jump shift.
const std::vector<std::string> kPartnerJumpsInDiamonds = {"1H", "X", "P", "2D", "P", "2S", "P", "3DJ", "P"};

const RebidRow kRows[] = {
    // Both doubles and a passed partner's bid.
    {"six clubs, 22 adjusted: partner's clubs raised", "AK3.2.AKJ932.AQ4", 1, kPassedPartnerInClubs,
     kTwoClubsDoubled, false, "3C"},
    {"four clubs, no shortness, 19 points: the fit is passed", "AK3.A32.KQ32.AQ4", 1, kPassedPartnerInClubs,
     kTwoClubsDoubled, false, "P"},
    {"same hand, partner not a passed hand: raised in the second-bid strain", "AK3.A32.KQ32.AQ4", 2,
     kPartnerInClubs, kTwoClubsDoubled, false, "3C"},
    // Partner's 2NT over the suit the side's second bid named.
    {"modern answer, their two suits, 20 HCP: notrump", "A3.K3.KQJ32.AK32", 2, kTwoNotrumpOverDoubledCue,
     kTwoSpadeCueDoubled, true, "3N"},
    {"same hand, no modern answer: the second suit", "A3.K3.KQJ32.AK32", 2, kTwoNotrumpOverDoubledCue,
     kTwoSpadeCueDoubled, false, "3D"},
    {"one long suit and a second: the second suit", "AKJ32.K3.KQ32.A3", 2, kTwoNotrumpOverCue, kTwoHeartCue, false,
     "3C"},
    {"three four-card suits: 3NT though a second suit exists", "AKJ3.3.KQ32.A432", 2, kTwoNotrumpOverCue,
     kTwoHeartCue, false, "3N"},
    {"one long suit and no second: the longest suit", "AKJ432.3.K32.A32", 2, kTwoNotrumpOverCue, kTwoHeartCue,
     false, "3S"},
    // Partner's strain is the side's second-bid strain.
    {"balanced 20, three diamonds, hearts stopped: 3NT", "AQ32.KQ3.A32.KQ2", 2, kPartnerRepeatsDiamonds,
     kTwoDiamonds, false, "3N"},
    {"four diamonds, no shortness: diamonds raised", "AQ3.KQ3.A32.KQ32", 2, kPartnerRepeatsDiamonds,
     kTwoDiamonds, false, "4D"},
    {"partner jump-shifted, three aces, strong: the ace ask", "AQ3.KQ3.A32.AKQ2", 2, kPartnerJumpsInDiamonds,
     kTwoDiamonds, false, "4N"},
    {"same hand, no jump shift: diamonds raised without the ask", "AQ3.KQ3.A32.AKQ2", 2, kPartnerRepeatsDiamonds,
     kTwoDiamonds, false, "4D"},
    {"a singleton: no raise and nothing else fires", "AQ32.KQ32.A.KQ32", 2, kPartnerRepeatsDiamonds, kTwoDiamonds,
     false, "P"},
};

INSTANTIATE_TEST_SUITE_P(Rows, TakeoutDoubleRebid, ::testing::ValuesIn(kRows), RowName);

// The counted pass of the doubler's fit: the side's call counter advances
// once more than a plain pass would, and the fifth-bid cell is written.
TEST(TakeoutDoubleRebidPass, PassedFitCountsTheSidesRound)
{
    PrefsRestore keep;
    const RebidRow& row = kRows[1];
    SetUpRebidTurn(row);
    const i32 roundBefore = SideRound();
    TkOutDblRebidCall();
    ASSERT_EQ(LastCallText(), "P");
    EXPECT_EQ(SideRound(), roundBefore + 1);
    TCallRec fifth = kEmptyCall;
    SideFifthBid(fifth);
    EXPECT_EQ(fifth, Auction.Contract);
}

// A slam sequence under way goes to the slam rules, whatever the hand; the
// contract is stored as the fifth bid all the same.
TEST(TakeoutDoubleRebidSlam, SlamStageHandsTheTurnOver)
{
    PrefsRestore keep;
    const RebidRow& row = kRows[0];
    SetUpRebidTurn(row);
    DealState.SlamStageNS = '1';
    TkOutDblRebidCall();
    EXPECT_NE(LastCallText(), "3C");
    TCallRec fifth = kEmptyCall;
    SideFifthBid(fifth);
    EXPECT_EQ(fifth, Auction.Contract);
}

// The side's call flag is spent by this turn even when the seat passes, and
// the later groups are not tried.
TEST(TakeoutDoubleRebidCallFlag, FlagClearedAndThePassMade)
{
    PrefsRestore keep;
    // No heart stopper, no long suit and no side flag: no rule of the
    // flag's group fits.
    const RebidRow row{"nothing fits under the flag", "AKJ32.32.K32.Q32", 2, kPartnerRepeatsDiamonds, kTwoDiamonds,
                       false, "P"};
    SetUpRebidTurn(row);
    SetSideCallFlag();
    TkOutDblRebidCall();
    EXPECT_EQ(LastCallText(), "P");
    EXPECT_FALSE(SideCallFlag());
}

// The caller's CurSuit comes back after the turn.
TEST(TakeoutDoubleRebidCursor, CurSuitRestored)
{
    PrefsRestore keep;
    SetUpRebidTurn(kRows[9]);
    CurSuit = kSpades;
    TkOutDblRebidCall();
    EXPECT_EQ(CurSuit, kSpades);
}

// The new-suit picker: the opponents' suits and the main suit are skipped;
// a four-card suit needs the jack or better on top.
struct NewSuitRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;  // East deals
    WideChar Expected;
};

TEST(NewSuitBesideThirdBid, PicksTheFirstQualifyingSuit)
{
    const NewSuitRow rows[] = {
        // South's third bid is 2S: spades are the main suit.
        {"their hearts and South's spades skipped: clubs", "AKJ32.3.KJ32.A32",
         {"1H", "X", "P", "1N", "P", "2S", "P", "2N", "P"}, 'c'},
        {"four clubs headed by the ten: skipped", "AKJ32.3.T932.AQ4", {"1H", "X", "P", "1N", "P", "2S", "P", "2N", "P"},
         'b'},
        {"four clubs headed by the jack: taken", "AKJ32.3.J932.AQ4", {"1H", "X", "P", "1N", "P", "2S", "P", "2N", "P"},
         'c'},
        {"five diamonds beside the main suit", "AKJ32.3.32.AQ432", {"1H", "X", "P", "1N", "P", "2S", "P", "2N", "P"},
         'd'},
    };
    for (const NewSuitRow& row : rows) {
        SetUpTurn(row.Hand, 2, row.Calls);
        EXPECT_EQ(competitive::NewSuitBesideThirdBid(), row.Expected) << row.Name;
    }
}

} // namespace
