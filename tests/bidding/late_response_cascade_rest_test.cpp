// The middle of the sixth call's last-resort cascade (slam tries, stoppers,
// agreed-suit moves, preferences), run as the late-auction decider runs the
// cascade: North's hand loaded (spades, hearts, clubs, diamonds), the
// auction from South's deal with every bid of the side booked, the marks the
// earlier rounds leave, and the outcome: the call made, "pass wanted" (the
// caller passes), or "nothing".
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/competitive/entries.h"
#include "bidding/late_rounds/entries.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/hands.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Marks {
    bool SideFlag = false;
    bool TwoOverOne = false;
    bool Jump = false;
    bool Reverse = false;
    WideChar Agreed = 'b';
};

struct RestRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;  // from South's deal; North acts next
    Marks Side;
    const char* Expected;
    std::vector<ConvSetting> Convs = {};
    i32 Round = 5;  // the side's round counter at North's turn
};

void PrintTo(const RestRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<RestRow>;

const std::vector<ConvSetting> kDefaults = {{"T12_14", 0}, {"T15_17", 1}, {"T16_18", 0}, {"BlackWoodF", 1}, {"GerberF", 1},
                                            {"Forcing1NTF", 1}, {"ACOLF", 0}, {"LmtRF", 1}, {"VelInvMinorR", 1},
                                            {"RKCF", 0}};

// North's turn after the row's calls, its hand loaded as the late-auction
// decider loads it, and the side's marks.
void SetUpNorth(const RestRow& row)
{
    ResetDoubleState();
    SetConvs(kDefaults);
    SetConvs(row.Convs);
    FreshDeal(3);
    SetDealtHandSHCD(1, row.Hand);
    BuildPointTable();
    ScriptLongAuction(row.Calls);
    ActAs(1);
    LoadHandBySuit();
    CountSuitLengths();
    LoadBidderHCP();
    GetTotalPoints(1, TotalPts);
    GetBidderQuickTricks(QuickTricks);
    StoreAdjustedPoints();
    LoadAdjustedPoints();
    ReverseMade = row.Side.Reverse;
    SetSideFlag(row.Side.SideFlag);
    if (row.Side.TwoOverOne) MarkSideTwoOverOne();
    if (row.Side.Jump) MarkSideJumpBid();
    if (row.Side.Agreed != 'b') SetSideAgreedSuit(row.Side.Agreed);
}

// Runs the cascade and names what it did.
std::string CascadeOutcome(const RestRow& row)
{
    PrefsRestore keep;
    SetUpNorth(row);
    EXPECT_EQ(SideRound(), row.Round) << "the side's round";
    PassChosenF = false;
    bool decided = false, passWanted = false;
    const i32 before = RecordedCallCount();
    LateResponseCascade(decided, passWanted);
    const i32 made = RecordedCallCount() - before;
    EXPECT_LE(made, 1) << "at most one call";
    if (passWanted) {
        EXPECT_EQ(made, 0) << "a pass asked for is made by the caller";
        EXPECT_FALSE(decided);
        return "pass wanted";
    }
    if (!decided) {
        EXPECT_EQ(made, 0) << "nothing decided, nothing called";
        return "nothing";
    }
    return made == 1 ? LastCallText() : "no call";
}

class LateResponseCascadeRestRows : public ::testing::TestWithParam<RestRow> {};

TEST_P(LateResponseCascadeRestRows, EndsAsItsRowSays)
{
    const RestRow& row = GetParam();
    EXPECT_EQ(CascadeOutcome(row), row.Expected) << row.Name << ": " << row.Hand;
}

const Marks kPlain{};
const Marks kFlag{.SideFlag = true};
const Marks kFlagTwoOverOne{.SideFlag = true, .TwoOverOne = true};

using Calls = std::vector<std::string>;

// The player level below Advanced.
const std::vector<ConvSetting> kIntermediate = {{"Advanced", 0}, {"Intm", 1}};

// --- Minor raises, slam tries and weak-hand passes ---

// 1C 1H 2C 3C (our raise) 3S: our clubs agreed, partner's spades.
const Calls kClubsAgreedThenSpades = {"1C", "P", "1H", "P", "2C", "P", "3C", "P", "3S", "P"};
// 1C 1S 1N 3S 3N: partner's 3NT after 1NT.
const Calls kThreeNotrumpAfterOneNotrump = {"1C", "P", "1S", "P", "1N", "P", "3S", "P", "3N", "P"};
// 1S 2H 2S 3C 3H: two over one, our hearts raised.
const Calls kHeartsRaisedAfterTwoOverOne = {"1S", "P", "2H", "P", "2S", "P", "3C", "P", "3H", "P"};
// 1S 2C 2D 2H 2S: partner's spades again over a third suit.
const Calls kSpadesAgainAfterDiamonds = {"1S", "P", "2C", "P", "2D", "P", "2H", "P", "2S", "P"};
// 1S 1N 2C 2D 2S: partner's spades again after two minors.
const Calls kSpadesAfterTwoMinors = {"1S", "P", "1N", "P", "2C", "P", "2D", "P", "2S", "P"};
// 1C 1H 1S 1N 2D: partner's clubs, spades and diamonds.
const Calls kDiamondsOverOurNotrump = {"1C", "P", "1H", "P", "1S", "P", "1N", "P", "2D", "P"};
// North opens: 1C 1D 1H 1S 2C 2N, North's seventh call.
const Calls kFirstBidderAfterTwoNotrump = {"P", "P", "1C", "P", "1D", "P", "1H", "P", "1S", "P", "2C", "P", "2N", "P"};

const RestRow kSlamTryRows[] = {
    {"limit raises, partner's clubs agreed with the top three and five: five clubs", "K2.AJ54.AKQ54.32",
     kClubsAgreedThenSpades, {.Agreed = 'c'}, "5C"},
    {"the same clubs headed by the jack third: no five-level jump", "K2.AJ54.AKJ54.32", kClubsAgreedThenSpades,
     {.Agreed = 'c'}, "nothing"},
    {"Acol, partner's 3NT after 1NT with a long suit and a void: four clubs", "AKQJ543.A43.K32.",
     kThreeNotrumpAfterOneNotrump, kPlain, "4C", {{"ACOLF", 1}}},
    {"without Acol the same hand shows its long suit", "AKQJ543.A43.K32.", kThreeNotrumpAfterOneNotrump, kPlain,
     "4S"},
    {"partner's 3NT after 1NT with a balanced twelve: pass", "K54.QJ54.K32.Q32", kThreeNotrumpAfterOneNotrump, kPlain,
     "pass wanted"},
    {"two over one, six hearts agreed and a slam hand: ace ask", ".AKQJ54.AK32.K32", kHeartsRaisedAfterTwoOverOne,
     {.TwoOverOne = true, .Agreed = 'h'}, "4N"},
    {"two over one, six hearts agreed and a modest hand: game", "2.KQJ954.Q32.K32", kHeartsRaisedAfterTwoOverOne,
     {.TwoOverOne = true, .Agreed = 'h'}, "4H"},
    {"support for partner's spades bid again: raise them", "Q2.KJ54.KQ432.32", kSpadesAgainAfterDiamonds, kFlag, "3S"},
    {"4-4-4-1 with twenty-two: the first new suit not our own", "AQ32.AK32.AKJ2.K", kSpadesAgainAfterDiamonds, kFlag,
     "3D"},
    {"a minimum with a singleton of partner's spades: pass", "2.KJ54.Q543.K432", kSpadesAfterTwoMinors, kPlain,
     "pass wanted"},
    {"partner's new minor at two, ten points and no two-suiter: 2NT", "Q32.KJ5.Q32.K432", kDiamondsOverOurNotrump,
     kPlain, "2N", kIntermediate},
    {"the first bidder over partner's 2NT with fifteen: 3NT", "K32.AQ5.KQ654.Q2", kFirstBidderAfterTwoNotrump, kPlain,
     "3N", kIntermediate, 6},
    {"the first bidder over partner's 2NT with less: pass", "K32.A54.KQ654.32", kFirstBidderAfterTwoNotrump, kPlain,
     "pass wanted", kIntermediate, 6},
};
INSTANTIATE_TEST_SUITE_P(SlamTries, LateResponseCascadeRestRows, ::testing::ValuesIn(kSlamTryRows), RowName);

// --- Stoppers, agreed-suit slam moves and the seventh call ---

// 1D (1H) 1S 2C 2N 3S: our spades agreed, their hearts.
const Calls kSpadesAgreedTheirHearts = {"1D", "1H", "1S", "P", "2C", "P", "2N", "P", "3S", "P"};
// 1C 2C (inverted) 2D 3D 3S.
const Calls kInvertedMinorThenSpades = {"1C", "P", "2C", "P", "2D", "P", "3D", "P", "3S", "P"};
// 1C 1H 2D 3D 4D.
const Calls kDiamondsAgreedAtFour = {"1C", "P", "1H", "P", "2D", "P", "3D", "P", "4D", "P"};
// 1S 2C 2H 2N 3H: partner's hearts repeated over our notrump.
const Calls kHeartsRepeatedOverNotrump = {"1S", "P", "2C", "P", "2H", "P", "2N", "P", "3H", "P"};
// 1S 2C 2H 3H 3S: two over one, our raise of hearts.
const Calls kTwoOverOneHeartsRaised = {"1S", "P", "2C", "P", "2H", "P", "3H", "P", "3S", "P"};
// North opens: 1S 2C 2S 2N 3S 3N, North's seventh call.
const Calls kOwnSpadesThriceThenNotrump = {"P", "P", "1S", "P", "2C", "P", "2S", "P", "2N", "P", "3S", "P", "3N", "P"};

const RestRow kStopperRows[] = {
    {"a firm stopper in their hearts and ten points: notrump", "KJ54.AQ4.32.5432", kSpadesAgreedTheirHearts,
     {.Agreed = 's'}, "3N"},
    {"no firm stopper and a weak hand: pass", "KJ54.Q54.32.J432", kSpadesAgreedTheirHearts, {.Agreed = 's'},
     "pass wanted"},
    {"inverted minor, partner's spades and a singleton heart: six clubs", "K32.2.AQJ54.KQ32", kInvertedMinorThenSpades,
     {.Agreed = 'c'}, "6C"},
    {"inverted minor, partner's spades and two hearts: five clubs", "K3.32.AQJ54.KQ32", kInvertedMinorThenSpades,
     {.Agreed = 'c'}, "5C"},
    {"four aces, four kings and the trump queen: seven diamonds", "AK2.AK2.AK2.AKQ2", kDiamondsAgreedAtFour,
     {.Agreed = 'd'}, "7D"},
    {"four aces without the kings: six diamonds", "AQ2.AK2.AK2.AQJ2", kDiamondsAgreedAtFour, {.Agreed = 'd'}, "6D"},
    {"a weak hand over our notrump, more spades than hearts: back to spades", "Q2.32.KJ5432.QJ5",
     kHeartsRepeatedOverNotrump, kFlag, "3S"},
    {"two over one, hearts agreed and slam values: ace ask", "A2.KQ54.AKQ54.32", kTwoOverOneHeartsRaised,
     {.TwoOverOne = true, .Agreed = 'h'}, "4C"},
    {"our own spades three times, partner's 3NT: pass", "AKJ542.Q54.A2.32", kOwnSpadesThriceThenNotrump, kPlain,
     "pass wanted", {}, 6},
    {"the same with seven hearts and a void: five hearts", "2.AKQJ543.AQ54.", kOwnSpadesThriceThenNotrump, kPlain,
     "5H", {}, 6},
};
INSTANTIATE_TEST_SUITE_P(Stoppers, LateResponseCascadeRestRows, ::testing::ValuesIn(kStopperRows), RowName);

// --- Preferences, stopper bids and the later calls ---

// 1S 2C 2D 3C 3H: partner's three suits.
const Calls kPartnersThreeSuits = {"1S", "P", "2C", "P", "2D", "P", "3C", "P", "3H", "P"};
// 1D 1S 2H (reverse) 3D 3S: our spades raised after partner's reverse.
const Calls kSpadesRaisedAfterReverse = {"1D", "P", "1S", "P", "2H", "P", "3D", "P", "3S", "P"};
// 1C 1H 2C 2D 2N: partner's 2NT after clubs repeated.
const Calls kTwoNotrumpAfterClubsRepeated = {"1C", "P", "1H", "P", "2C", "P", "2D", "P", "2N", "P"};

const RestRow kPreferenceRows[] = {
    {"partner's three suits, three spades: back to spades", "Q32.J2.AKJ543.32", kPartnersThreeSuits, kFlag, "3S"},
    {"a major first suit is taken with one card fewer than the third", "Q2.J2.AKJ543.432", kPartnersThreeSuits, kFlag,
     "3S"},
    {"four diamonds and one spade: partner's diamonds", "2.J2.AKJ543.5432", kPartnersThreeSuits, kFlag, "4D"},
    {"after a reverse, five spades raised: game", "KQ543.32.32.KJ43", kSpadesRaisedAfterReverse,
     {.Reverse = true, .Agreed = 's'}, "4S"},
    {"after a reverse, four spades raised: pass", "KQ54.32.432.KJ43", kSpadesRaisedAfterReverse,
     {.Reverse = true, .Agreed = 's'}, "pass wanted"},
    {"after a reverse, three spades raised: back to partner's diamonds", "KQJ.32.5432.KJ43", kSpadesRaisedAfterReverse,
     {.Reverse = true, .Agreed = 's'}, "4D"},
    {"partner's 2NT, no clubs and a long major: a jump in it", "AQ32.AKQJ54..K32", kTwoNotrumpAfterClubsRepeated,
     kPlain, "4H"},
};
INSTANTIATE_TEST_SUITE_P(Preferences, LateResponseCascadeRestRows, ::testing::ValuesIn(kPreferenceRows), RowName);

// --- Edge cases across the groups ---

// 1D 1S 2D 2H 3N: partner's diamonds raised, then 3NT.
const Calls kThreeNotrumpAfterDiamondsRaised = {"1D", "P", "1S", "P", "2D", "P", "2H", "P", "3N", "P"};
// North opens: 1C 1S 2C 3C 3N 4C, North's seventh call.
const Calls kOwnClubsAgreedAfterThreeNotrump = {"P", "P", "1C", "P", "1S", "P", "2C", "P",
                                                "3C", "P", "3N", "P", "4C", "P"};
// 1S 2H 3D 4D 5D: two over one, partner's diamonds agreed at five.
const Calls kDiamondsAtFive = {"1S", "P", "2H", "P", "3D", "P", "4D", "P", "5D", "P"};
// 1D 1H 2D 2S 2N: partner's 2NT after diamonds repeated.
const Calls kTwoNotrumpAfterDiamondsRepeated = {"1D", "P", "1H", "P", "2D", "P", "2S", "P", "2N", "P"};

// 1S (2H) 3C 3D 4C 4H: partner's cue of their hearts at game.
const Calls kTheirHeartsCuedAtGame = {"1S", "2H", "3C", "P", "3D", "P", "4C", "P", "4H", "P"};

const RestRow kEdgeRows[] = {
    {"partner's cue of their suit at game, the only ace in our long clubs: no cue of them", ".5432.A765432.32",
     kTheirHeartsCuedAtGame, kFlag, "5H"},
    {"the same with the diamond ace: it is cue-bid", ".5432.K765432.A2", kTheirHeartsCuedAtGame, kFlag, "5D"},
    {"diamonds first, exactly four of them, no void, partner's 3NT: stands", "AQ54.K432.2.A432",
     kThreeNotrumpAfterDiamondsRaised, kPlain, "nothing"},
    {"five diamonds and a singleton with two aces: back to diamonds", "AQ54.K43.2.A5432",
     kThreeNotrumpAfterDiamondsRaised, kPlain, "4D"},
    {"our clubs agreed at the seventh call, no ace outside them: five clubs", "K2.KQ4.AKJ542.Q2",
     kOwnClubsAgreedAfterThreeNotrump, {.Agreed = 'c'}, "5C", {}, 6},
    {"the same with the spade ace: it is cue-bid", "A2.KQ4.AKJ542.32", kOwnClubsAgreedAfterThreeNotrump,
     {.Agreed = 'c'}, "4S", {}, 6},
    {"two over one, a minor agreed at five with two aces and no void: pass", "A.AKQ54.K32.Q432", kDiamondsAtFive,
     {.TwoOverOne = true, .Agreed = 'd'}, "pass wanted"},
    {"partner's 2NT, no diamonds and six clubs: clubs at the cheapest level", "AQ2.AK32.KQJ543.",
     kTwoNotrumpAfterDiamondsRepeated, kPlain, "3C"},
};
INSTANTIATE_TEST_SUITE_P(EdgeCases, LateResponseCascadeRestRows, ::testing::ValuesIn(kEdgeRows), RowName);

// Partner's grand slam force at North's seventh call is answered by the
// answer's own routine, and the cascade stops there whatever it did.
TEST(LateResponseCascadeRest, GrandSlamForceIsAnsweredAndEndsTheCascade)
{
    PrefsRestore keep;
    // North opens: 1S 2H 3H 4N 5H 5N.
    const RestRow row{"grand slam force", "AKQ54.KQ54.A2.32",
                      {"P", "P", "1S", "P", "2H", "P", "3H", "P", "4N", "P", "5H", "P", "5N", "P"},
                      {.Agreed = 'h'}, "", {}, 6};

    SetUpNorth(row);
    ASSERT_EQ(SideRound(), 6);
    GrandSlamForceBidder = 'S';
    bool decided = false, passWanted = false;
    i32 before = RecordedCallCount();
    LateResponseCascade(decided, passWanted);
    const i32 cascadeCalls = RecordedCallCount() - before;
    const std::string cascadeCall = cascadeCalls == 1 ? LastCallText() : "";
    EXPECT_FALSE(passWanted);
    EXPECT_LE(cascadeCalls, 1);

    SetUpNorth(row);
    GrandSlamForceBidder = 'S';
    WideChar strain = 'b';
    bool made = false;
    before = RecordedCallCount();
    GrandSlamForceReply(strain, made);
    const std::string replyCall = RecordedCallCount() > before ? LastCallText() : "";
    EXPECT_EQ(cascadeCall, replyCall);
    EXPECT_EQ(decided, made);
    EXPECT_EQ(cascadeCall, "6H") << "two of the top three trump honours: six";
}

} // namespace
