// The notrump partnership in a competitive auction, from fixed hands: the
// responder's answer to the opponents' conventional call over partner's
// 1NT, and the partnership's call once they interfere (over their preempt,
// over their bid of partner's transfer suit, the slam ask after an
// undisturbed transfer over 2NT).
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "bidding/notrump/later_nt_deciders.h"
#include "bidding/notrump/entries.h"
#include "bidding/notrump/nt_interference_answer.h"
#include "core/alert_flags.h"
#include "core/auction_record.h"
#include "core/conventions.h"
#include "core/prefs.h"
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

void FreshCards(const std::vector<ConvSetting>& convs)
{
    Prefs = TPrefsRec{};
    ConvCards = Prefs;
    SetConvs(convs);
    ResetDoubleState();
}

// ---- The answer to their call over partner's 1NT.

struct AnswerRow {
    const char* Name;
    std::vector<ConvSetting> Convs;  // their defence
    const char* Hand;                // spades.hearts.clubs.diamonds
    std::vector<std::string> Calls;  // from North
    bool Done;
    const char* Made;  // the call made here ("" when only chosen)
    WideChar Strain;   // the strain chosen for the caller
    WideChar Level;    // and its level
    bool Alert;        // the Lebensohl alert
};

class InterferenceAnswer : public ::testing::TestWithParam<AnswerRow> {};

TEST_P(InterferenceAnswer, ChoosesTheAnswer)
{
    const AnswerRow& r = GetParam();
    FreshCards(r.Convs);
    SetUpTurn(r.Hand, kNorth, r.Calls);
    LebensohlAlert = false;
    const std::string before = LastCallText();
    bool done = false, noBid = false;
    WideChar strain = 'b';
    AnswerNTInterference(done, noBid, strain);
    EXPECT_EQ(done, r.Done);
    EXPECT_FALSE(noBid);
    EXPECT_EQ(LebensohlAlert, r.Alert);
    if (*r.Made) {
        EXPECT_EQ(LastCallText(), r.Made);
    } else {
        EXPECT_EQ(LastCallText(), before);  // nothing made here
        EXPECT_EQ(strain, r.Strain);
        if (r.Done) {
            EXPECT_EQ(Auction.NewLevel, r.Level);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    OverTheirCall, InterferenceAnswer,
    ::testing::Values(
        // Landy 2C shows the majors (hearts read as the suit shown): five
        // good spades and game values jump to three spades.
        AnswerRow{"game values with five spades over Landy jump",
                  {{"EnemyLandyF", 1}, {"EnemyNaturalF", 0}},
                  "KQ432.K4.Q32.A32",
                  {"1N", "2C"},
                  true,
                  "",
                  's',
                  '3',
                  true},
        // A weak hand names its five spades at the cheapest level.
        AnswerRow{"weak five spades over Landy bid two",
                  {{"EnemyLandyF", 1}, {"EnemyNaturalF", 0}},
                  "QJ932.432.K32.43",
                  {"1N", "2C"},
                  true,
                  "",
                  's',
                  '1',
                  false},
        // Cappelletti clubs, a flat hand with their suit held: a double.
        AnswerRow{"flat hand with clubs held doubles Cappelletti",
                  {{"EnemyCappellettiF", 1}, {"EnemyNaturalF", 0}},
                  "K32.Q432.K32.J43",
                  {"1N", "2C"},
                  true,
                  "X",
                  'b',
                  ' ',
                  true},
        // Nothing fits a weak flat hand: no decision.
        AnswerRow{"weak flat hand decides nothing",
                  {{"EnemyLandyF", 1}, {"EnemyNaturalF", 0}},
                  "J32.Q432.932.J43",
                  {"1N", "2C"},
                  false,
                  "",
                  'b',
                  ' ',
                  false}),
    [](const ::testing::TestParamInfo<AnswerRow>& info) { return Clean(info.param.Name); });

// ---- The partnership's call after their interference.

struct DeciderRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;  // from North
    bool TransferPending;
    const char* Expected;
};

class AfterInterference : public ::testing::TestWithParam<DeciderRow> {};

TEST_P(AfterInterference, MakesOneCall)
{
    const DeciderRow& r = GetParam();
    FreshCards({});
    SetUpTurn(r.Hand, kNorth, r.Calls);
    TransferPendingF = r.TransferPending;
    const i32 before = static_cast<i32>(AuctionCalls.size());
    NTAuctionDecider();
    EXPECT_EQ(static_cast<i32>(AuctionCalls.size()), before + 1);
    EXPECT_EQ(LastCallText(), r.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Competition, AfterInterference,
    ::testing::Values(
        // Their three-level preempt over partner's 1NT: six hearts, the
        // values and a small singleton go to slam; without a singleton the
        // hearts are named at the cheapest level.
        DeciderRow{"long major with a singleton bids slam", "A32.KQJ732.4.A32", {"1N", "3S"}, false, "6H"},
        DeciderRow{"long major without a singleton bids game", "A32.KQJ732.43.A2", {"1N", "3S"}, false, "4H"},
        // Their bid of the suit partner's transfer showed: a double with
        // three of it and a maximum, else a pass.
        DeciderRow{"maximum with three hearts doubles", "AQ3.KJ4.K32.KJ73", {"1N", "P", "2D", "2H"}, true, "X"},
        DeciderRow{"minimum passes their heart bid", "AQ3.K84.Q32.KJ73", {"1N", "P", "2D", "2H"}, true, "P"},
        // Partner's transfer without interference: four trumps and a
        // maximum jump to three; a minimum completes it at two.
        DeciderRow{"maximum with four hearts jumps", "AQ3.KJ42.K32.KJ7", {"1N", "P", "2D", "P"}, true, "3H"},
        DeciderRow{"minimum completes the transfer", "AQ3.K84.Q32.KJ73", {"1N", "P", "2D", "P"}, true, "2H"},
        // After 2NT and an undisturbed transfer, a huge flat hand with two
        // aces asks for aces.
        DeciderRow{"slam values ask for aces", "AKQ.AJ32.AKQ.K32", {"2N", "P", "3D", "P"}, true, "4N"}),
    [](const ::testing::TestParamInfo<DeciderRow>& info) { return Clean(info.param.Name); });

TEST(AfterInterference, PassClosesTheTransfer)
{
    FreshCards({});
    SetUpTurn("AQ3.K84.Q32.KJ73", kNorth, {"1N", "P", "2D", "2H"});
    TransferPendingF = true;
    TransferDoneF = false;
    NTAuctionDecider();
    EXPECT_FALSE(TransferPendingF);
    EXPECT_TRUE(TransferDoneF);
    // The side's auction starts again from its notrump opening.
    EXPECT_EQ(DealState.RoundNS, 1);
    EXPECT_EQ(Auction.LastCallNS.Strain, 't');
}

TEST(AfterInterference, AceAskRecordsTheAsker)
{
    FreshCards({});
    SetUpTurn("AKQ.AJ32.AKQ.K32", kNorth, {"2N", "P", "3D", "P"});
    TransferPendingF = true;
    TransferDoneF = false;
    BlackwoodAsker = 'b';
    NTAuctionDecider();
    EXPECT_EQ(BlackwoodAsker, 'N');
}

} // namespace
