// The answering seat's reply to the key-card asker's second call, reached
// through the stage-'1' king-ask reply: the queen ask, the queen shown with
// four or five key cards, and the raise to slam or the pass over partner's
// sign-off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/common/keycard_marks.h"
#include "bidding/common/slam_answers.h"
#include "bidding/slam/slam_dispatch.h"
#include "core/bid_memory.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/slam_turn.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Calls = std::vector<std::string>;

using Turn = SlamTurn;

Turn Reply(const char* hand, const Calls& calls, WideChar agreed, WideChar asker)
{
    return StageOneTurn(hand, calls, agreed, {{"RKCF", 1}}, asker);
}

struct Row {
    const char* Name;
    const char* Hand;  // spades.hearts.clubs.diamonds
    const char* Expected;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.Name; }

// North asked, South showed 5C, North asks for the trump queen with 5D, the
// cheapest other strain: South answers.
const Calls kQueenAsk = {"1S", "P", "3S", "P", "4N", "P", "5C", "P", "5D", "P"};

class QueenAsk : public ::testing::TestWithParam<Row> {};

TEST_P(QueenAsk, NextSuitWithoutTheQueenTwoStepsWithIt)
{
    PrefsRestore keep;
    EXPECT_EQ(Reply(GetParam().Hand, kQueenAsk, 's', 'N').Call, GetParam().Expected);
    EXPECT_EQ(KeycardAnswer.Seat, kSouth);
}

INSTANTIATE_TEST_SUITE_P(Rows, QueenAsk,
                         ::testing::Values(Row{"NoQueen", "J984.A73.K53.Q32", "5H"},
                                           Row{"TenCardFitCountsAsTheQueen", "J9842.A73.K53.Q2", "5S"},
                                           Row{"KingQueen", "KQ842.A73.K53.Q2", "5S"}));

TEST(QueenAsk, RecordsTheAnswer)
{
    PrefsRestore keep;
    Reply("J984.A73.K53.Q32", kQueenAsk, 's', 'N');
    EXPECT_EQ(KeycardAnswer.Strain, 'h');
    EXPECT_EQ(KeycardAnswer.Step, 0);
    Reply("KQ842.A73.K53.Q2", kQueenAsk, 's', 'N');
    EXPECT_EQ(KeycardAnswer.Strain, 's');
    EXPECT_EQ(KeycardAnswer.Step, 2);
}

// North asked, South showed 5D, North signed off in 5S: South holds four key
// cards or more and shows the queen.
const Calls kSignOff = {"1S", "P", "3S", "P", "4N", "P", "5D", "P", "5S", "P"};

class QueenWithFourKeyCards : public ::testing::TestWithParam<Row> {};

TEST_P(QueenWithFourKeyCards, StepsAboveTheSignOff)
{
    PrefsRestore keep;
    // Reached through the king-ask reply, whose bids all leave the side at
    // stage '2'.
    const Turn t = Reply(GetParam().Hand, kSignOff, 's', 'N');
    EXPECT_EQ(t.Call, GetParam().Expected);
    EXPECT_EQ(t.Stage, '2');
    EXPECT_FALSE(SlamConvUsedF);
}

INSTANTIATE_TEST_SUITE_P(Rows, QueenWithFourKeyCards,
                         ::testing::Values(Row{"NoQueenNextSuit", "K9842.A73.A53.A2", "6C"},
                                           Row{"QueenAloneOneStep", "AQ842.A73.A532.A", "5N"},
                                           Row{"KingAndQueenTwoSteps", "KQ842.A73.A53.A2", "6C"}));

TEST(QueenWithFourKeyCards, TheQueenHolderIsRecorded)
{
    PrefsRestore keep;
    Reply("K9842.A73.A53.A2", kSignOff, 's', 'N');
    EXPECT_EQ(KeycardResponder, 'b');
    Reply("KQ842.A73.A53.A2", kSignOff, 's', 'N');
    EXPECT_EQ(KeycardResponder, 'S');
}

// North opened 1C, South bid 1S, North raised, South asked and signed off
// in 5S over North's 5C: North, with three key cards, raises or passes.
const Calls kRaiseOrPass = {"1C", "P", "1S", "P", "3S", "P", "4N", "P", "5C", "P", "5S", "P"};

TEST(RaiseAfterSignOff, ThreeKeyCardsAndValuesRaiseToSix)
{
    PrefsRestore keep;
    const Turn t = Reply("K84.A73.KQJ53.A2", kRaiseOrPass, 's', 'S');
    EXPECT_EQ(t.Call, "6S");
    EXPECT_EQ(t.Stage, '2');
}

TEST(RaiseAfterSignOff, WithoutTheValuesThePassIsEntered)
{
    PrefsRestore keep;
    const Turn t = Reply("K84.A73.98653.A2", kRaiseOrPass, 's', 'S');
    EXPECT_EQ(t.Call, "P");
    EXPECT_EQ(t.Stage, '2');
    EXPECT_TRUE(SlamConvUsedF);
}

// North answered 5C to its own key-card ask and then asked in hearts, its
// long suit; South answers with the next step holding the heart king, else
// signs off in the agreed spades. The ask is recognised as partner's from
// the bidding seat, whatever seat the play cursor was left on.
std::string AnswerToLongSuitAsk(const char* hand)
{
    SetConvs({{"RKCF", 1}});
    SetUpTurn(hand, kNorth, {"1S", "P", "3S", "P", "4N", "P", "5C", "P", "5H", "P"});
    SetSideAgreedSuit('s');
    BlackwoodAsker = 'N';
    AskAnswer.Strain = 'h';
    AskAnswer.Seat = kNorth;
    CurSeat = 0;
    SetSideLevel1();
    bool done = false;
    ContinueSlamConv(done);
    EXPECT_TRUE(done);
    return LastCallText();
}

TEST(LongSuitAsk, KingOfTheAskedSuitShowsTheNextStep)
{
    PrefsRestore keep;
    EXPECT_EQ(AnswerToLongSuitAsk("QJ84.K3.A853.Q32"), "5N");
    EXPECT_EQ(AnswerToLongSuitAsk("QJ84.93.A853.K32"), "5S");
}

} // namespace
