// The answer to partner's pre-empt from fixed hands and auctions: an own
// solid major, the grand slam force, notrump, raises by the promised tricks
// and by vulnerability, the penalty double of their five-level bid and the
// pass; and the tricks a pre-empt promises.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/dispatch/round_dispatch.h"
#include "bidding/responses/answer_partner.h"
#include "core/alert_flags.h"
#include "core/auction_record.h"
#include "core/conventions.h"
#include "core/first_bid_tests.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct AnswerRow {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds, South's
    std::vector<std::string> Calls;  // from North, the dealer
    bool VulNS;
    const char* Expected;
};

void PrintTo(const AnswerRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<AnswerRow>;

class PreemptAnswers : public ::testing::TestWithParam<AnswerRow> {};

TEST_P(PreemptAnswers, AnswerAsTheRulesSay)
{
    const AnswerRow& row = GetParam();
    Prefs = TPrefsRec{};
    ConvCards = TPrefsRec{};
    const i32 seat = SetUpTurn(row.Hand, kNorth, row.Calls, row.VulNS);
    ASSERT_EQ(seat, kSouth);
    const i32 before = RecordedCallCount();
    RoundDispatchNS();
    ASSERT_EQ(RecordedCallCount(), before + 1) << row.Name << ": one call a turn";
    EXPECT_EQ(LastCallText(), row.Expected) << row.Name << ": " << row.Hand;
}

const AnswerRow kAnswers[] = {
    {"six spades headed A-K-Q-J over partner's 3C: four spades", "AKQJ32.32.32.K32", {"3C", "P"}, false, "4S"},
    {"27 balanced, three aces, A-x-x in partner's hearts: the grand slam force", "AKQ.A32.AKQ2.KQ2", {"3H", "P"},
     false, "5N"},
    {"19 balanced with the other suits stopped over partner's 3C: 3NT", "AQ2.KQ2.A2.KJ432", {"3C", "P"}, false,
     "3N"},
    {"three hearts and two aces, not vulnerable: game in partner's hearts", "A32.K32.AK32.432", {"3H", "P"}, false,
     "4H"},
    {"vulnerable, four diamonds and three aces over partner's 4D: five", "A32.A32.A32.K432", {"4D", "P"}, true, "5D"},
    {"nothing to say: pass", "5432.32.5432.432", {"3H", "P"}, false, "P"},
    {"their five hearts over partner's 4S, seven points: penalty double", "32.A432.K432.Q32", {"4S", "5H"}, false,
     "X"},
};
INSTANTIATE_TEST_SUITE_P(Answers, PreemptAnswers, ::testing::ValuesIn(kAnswers), RowName);

TEST(PreemptAnswers, GrandSlamForceRaisesItsAlertAndMarksTheBidder)
{
    SetUpTurn("AKQ.A32.AKQ2.KQ2", kNorth, {"3H", "P"});
    RoundDispatchNS();
    ASSERT_EQ(LastCallText(), "5N");
    EXPECT_EQ(GrandSlamForceBidder, 'S');
    EXPECT_TRUE(GrandSlamForceAlert);
    EXPECT_EQ(SideAgreedSuit(), 'h');
}

TEST(PreemptAnswers, EveryPassSetsThePassFlag)
{
    SetUpTurn("5432.32.5432.432", kNorth, {"3H", "P"});
    RoundDispatchNS();
    ASSERT_EQ(LastCallText(), "P");
    EXPECT_TRUE(SeatPassFlag());
}

// North's 3H is doubled for take-out, South passes, West bids 3S and North
// and East pass: the answer, called for South, raises the suit of North's
// pre-empt, since North's last call, a pass, names none.
TEST(PreemptAnswers, AfterPartnersPassTheRaiseIsInThePreemptSuit)
{
    ASSERT_EQ(SetUpTurn("J432.AKQ.KQJ32.2", kNorth, {"3H", "X", "P", "3S", "P", "P"}), kSouth);
    const i32 before = RecordedCallCount();
    AnswerPartnerBid();
    ASSERT_EQ(RecordedCallCount(), before + 1);
    EXPECT_EQ(LastCallText(), "4H");
}

// Five-five in the majors facing partner's 3C: with a singleton club the
// answer raises to four, with a void it passes.
TEST(PreemptAnswers, MajorTwoSuiterOverPartnersClubs)
{
    const AnswerRow rows[] = {
        {"singleton club: four clubs", "AKJ32.AKJ32.2.K2", {"3C", "P"}, false, "4C"},
        {"club void: pass", "AKJ32.AKJ32..K32", {"3C", "P"}, false, "P"},
    };
    for (const AnswerRow& r : rows) {
        SetUpTurn(r.Hand, kNorth, r.Calls, r.VulNS);
        AnswerPartnerBid();
        EXPECT_EQ(LastCallText(), r.Expected) << r.Name;
    }
}

struct TricksRow {
    const char* Name;
    const char* Opening;  // partner's (North's) first bid
    bool Vul;
    i32 Tricks;
};

TEST(PreemptAnswers, TricksThePreemptPromises)
{
    const TricksRow rows[] = {
        {"four of a major, vulnerable", "4S", true, 9},  {"four of a major, not vulnerable", "4H", false, 8},
        {"five of a minor, vulnerable", "5C", true, 9},  {"three of a suit, vulnerable", "3D", true, 7},
        {"three of a suit, not vulnerable", "3S", false, 6}, {"four of a minor, vulnerable", "4D", true, 6},
        {"four of a minor, not vulnerable", "4C", false, 7}, {"five of a major", "5H", false, 0},
        {"a one-level opening", "1S", false, 0},
    };
    for (const TricksRow& r : rows) {
        SetUpTurn("5432.32.5432.432", kNorth, {r.Opening, "P"}, r.Vul);
        EXPECT_EQ(PreemptTricks(), r.Tricks) << r.Name;
    }
}

} // namespace
