// The calls the responses hand to the competitive deciders: the call of the
// doubling side when the opponents ran from a double of their 1NT,
// the opener's call over their unanswered transfer after a 1NT overcall,
// and the advancer's call over partner's 3NT overcall. Each row gives the
// hand, the dealer, the calls before the seat to act and the call made
// through the seat's dispatcher.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/doubles.h"
#include "bidding/competitive/entries.h"
#include "bidding/dispatch/round_dispatch.h"
#include "core/auction_record.h"
#include "core/prefs.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct HandOverRow {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    i32 Dealer;
    std::vector<std::string> Calls;  // made in turn from the dealer
    const char* Expected;
};

void PrintTo(const HandOverRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<HandOverRow>;

// ---- Partner doubled their 1NT and they ran: the call of the doubling side ----

// The auction that hands this call over is rare enough that the rows set
// up the turn and call the routine itself.
class RunFromDoubledNotrump : public ::testing::TestWithParam<HandOverRow> {};

TEST_P(RunFromDoubledNotrump, CallsAsTheRulesSay)
{
    const HandOverRow& row = GetParam();
    PrefsRestore restore;
    SetConvs({});
    SetUpTurn(row.Hand, row.Dealer, row.Calls);
    const i32 before = RecordedCallCount();
    AdvanceAfterDoubledNT();
    if (*row.Expected) {
        ASSERT_EQ(RecordedCallCount(), before + 1) << row.Name;
        EXPECT_EQ(LastCallText(), row.Expected) << row.Name << ": " << row.Hand;
    } else {
        EXPECT_EQ(RecordedCallCount(), before) << row.Name;
    }
}

// East opens 1NT, South doubles, West runs to 2C: North advances.
const std::vector<std::string> kRunToClubs = {"1N", "X", "2C"};
// The same runout, North and East pass: the doubler acts again.
const std::vector<std::string> kRunPassedAround = {"1N", "X", "2C", "P", "P"};
// East opens 1NT, South doubles, nobody has run yet.
const std::vector<std::string> kNoRunout = {"1N", "X", "P"};

const HandOverRow kRunRows[] = {
    {"four clubs headed by the queen-ten: a penalty double", "K3.J32.QT92.8532", 2, kRunToClubs, "X"},
    {"four clubs with a small second card: the longest suit", "K3.J9832.Q532.32", 2, kRunToClubs, "2H"},
    {"five spades and five hearts: notrump", "Q8432.KJ932.2.32", 2, kRunToClubs, "2N"},
    {"the doubler, partner passed over their runout: pass", "AKJ32.KQ3.32.AQ3", 2, kRunPassedAround, "P"},
    {"they have not run: no call", "K3.J9832.Q532.32", 2, kNoRunout, ""},
};
INSTANTIATE_TEST_SUITE_P(AfterTheRunout, RunFromDoubledNotrump, ::testing::ValuesIn(kRunRows), RowName);

// ---- They overcall 1NT and transfer: the opener's call ----

class OverTheirTransfer : public ::testing::TestWithParam<HandOverRow> {};

TEST_P(OverTheirTransfer, OpenerCallsAsTheRulesSay)
{
    const HandOverRow& row = GetParam();
    PrefsRestore restore;
    SetConvs({{"JTBF", 1}});
    const i32 seat = SetUpTurn(row.Hand, row.Dealer, row.Calls);
    TransferPendingF = true;
    const i32 before = RecordedCallCount();
    if (seat == 1 || seat == 3) RoundDispatchNS();
    else RoundDispatchEW();
    TransferPendingF = false;
    ASSERT_EQ(RecordedCallCount(), before + 1) << row.Name;
    EXPECT_EQ(LastCallText(), row.Expected) << row.Name << ": " << row.Hand;
}

// North opens 1S, East overcalls 1NT, South passes, West transfers to hearts.
const std::vector<std::string> kTransferToHearts = {"1S", "1N", "P", "2D"};

const HandOverRow kTransferRows[] = {
    {"six good spades and five clubs: the second suit", "AQT432.2.KJ432.3", 1, kTransferToHearts, "3C"},
    {"a minimum five-card opening: pass", "AQ432.K32.Q32.32", 1, kTransferToHearts, "P"},
};
INSTANTIATE_TEST_SUITE_P(OpenerOverTheTransfer, OverTheirTransfer, ::testing::ValuesIn(kTransferRows), RowName);

// ---- Partner overcalls 3NT over their opening: the advancer's call ----

class OverPartnersThreeNotrump : public ::testing::TestWithParam<HandOverRow> {};

TEST_P(OverPartnersThreeNotrump, AdvancerCallsAsTheRulesSay)
{
    const HandOverRow& row = GetParam();
    PrefsRestore restore;
    SetConvs({});
    Prefs.Advanced = true;
    const i32 seat = SetUpTurn(row.Hand, row.Dealer, row.Calls);
    // The double maker tells a double from a redouble by the opponents'
    // letters, noted for the seat at the start of its turn.
    NoteOpponentLetters();
    const i32 before = RecordedCallCount();
    if (seat == 1 || seat == 3) RoundDispatchNS();
    else RoundDispatchEW();
    // One call for the turn, also after a double the advancer made itself.
    ASSERT_EQ(RecordedCallCount(), before + 1) << row.Name;
    EXPECT_EQ(LastCallText(), row.Expected) << row.Name << ": " << row.Hand;
}

// East opens 1H, South overcalls 3NT, West passes or doubles.
const std::vector<std::string> kThreeNotrump = {"1H", "3N", "P"};
const std::vector<std::string> kThreeNotrumpDoubled = {"1H", "3N", "X"};

const HandOverRow kThreeNotrumpRows[] = {
    {"weak, both majors and clubs stopped: pass", "K32.Q32.K432.432", 2, kThreeNotrump, "P"},
    {"weak, hearts unstopped: clubs for partner to pass or correct", "K32.432.Q432.432", 2, kThreeNotrump, "4C"},
    {"21 points, the aces of both majors and a minor: six clubs", "AK3.A32.AQ32.A32", 2, kThreeNotrump, "6C"},
};
INSTANTIATE_TEST_SUITE_P(AdvancerOverThreeNotrump, OverPartnersThreeNotrump, ::testing::ValuesIn(kThreeNotrumpRows),
                         RowName);

// Their double of partner's 3NT, 10 points and three suits stopped: the
// advancer's own double of the doubled contract is the turn's one call, no
// bid follows it.
TEST(OverPartnersThreeNotrumpDoubled, TheAdvancersOwnDoubleIsTheOnlyCall)
{
    PrefsRestore restore;
    SetConvs({});
    Prefs.Advanced = true;
    SetUpTurn("KJ3.432.K432.QJ3", 2, kThreeNotrumpDoubled);
    NoteOpponentLetters();
    const i32 before = RecordedCallCount();
    RoundDispatchNS();
    ASSERT_EQ(RecordedCallCount(), before + 1);
    EXPECT_EQ(LastCallText().substr(0, 1), "X");
}

} // namespace
