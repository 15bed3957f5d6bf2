// The continuation's later runs, each called directly on the values the
// continuation reads at its entry, so the run's own rule decides the row:
// the hand of the seat to act (spades, hearts, clubs, diamonds), the
// auction from North's deal, and what the run chose: "-" nothing, "-P" a
// pass wished, "made X" a double it made itself, else the strain and the
// level it wrote ("=" when it kept the level), "+fix" when it fixed it.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/hand_tests.h"
#include "bidding/fourth_call/continuation_calls.h"
#include "bidding/fourth_call/fourth_call_continuation_frame.h"
#include "core/auction_record.h"
#include "core/calls.h"
#include "core/cursor_scope.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using RunEntry = void (*)(fourth_call::FourthCallContinuationFrame&);

struct RunRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    const char* Expected;
    WideChar Agreed = 'b';       // the side's agreed strain, as its rules marked it
    WideChar TheirAgreed = 'b';  // the opponents' agreed strain
    std::vector<ConvSetting> Convs = {};
    bool SideJumped = false;  // the side's jump bid, as the jump's rules mark it
    bool TwoOverOne = false;  // the side's two-over-one mark
};

void PrintTo(const RunRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<RunRow>;

const std::vector<ConvSetting> kDefaults = {{"ACOLF", 0}, {"SupportDbF", 0}, {"SplinterF", 0}, {"LmtRF", 1}};

// The sentinel level shows a rule that kept the level.
constexpr WideChar kUntouched = '#';

std::string RunOne(const RunRow& row, RunEntry run, bool decidedBefore = false)
{
    ResetDoubleState();
    SetConvs(kDefaults);
    SetConvs(row.Convs);
    const i32 seat = SetUpTurn(row.Hand, 1, row.Calls);
    if (row.TheirAgreed != 'b') {
        ActAs(seat % 4 + 1);
        SetSideAgreedSuit(row.TheirAgreed);
        ActAs(seat);
    }
    if (row.Agreed != 'b') SetSideAgreedSuit(row.Agreed);
    if (row.SideJumped) MarkSideJumpBid();
    if (row.TwoOverOne) MarkSideTwoOverOne();
    MarkSuitsShownBySide();  // as the fourth call's decider marks them on entry
    LevelFixedF = false;
    Auction.NewLevel = kUntouched;
    const i32 before = RecordedCallCount();
    bool decided = decidedBefore, passWanted = false, stopNow = false;
    WideChar strain = 'b';
    fourth_call::FourthCallContinuationFrame f{decided, passWanted, stopNow, strain};
    fourth_call::LoadContinuationValues(f);
    run(f);
    if (stopNow) return "made " + LastCallText();
    EXPECT_EQ(RecordedCallCount(), before) << "a choosing rule makes no call itself";
    const std::string fixed = LevelFixedF ? "+fix" : "";
    if (!decided || decidedBefore) return passWanted ? "-P" : "-";
    const WideChar level = Auction.NewLevel == kUntouched ? '=' : Auction.NewLevel;
    return std::string(1, static_cast<char>(strain)) + static_cast<char>(level) + fixed;
}

// ---- Run B ----

class ContinuationRunB : public ::testing::TestWithParam<RunRow> {};

TEST_P(ContinuationRunB, ChoosesWhatItsRuleSays)
{
    const RunRow& row = GetParam();
    EXPECT_EQ(RunOne(row, fourth_call::FourthCallContinuationRunB), row.Expected) << row.Name << ": " << row.Hand;
}

// Partner opened 1D over which East overcalled; partner rebid his diamonds at three.
const std::vector<std::string> kDiamondsRebidOverHearts = {"1D", "1H", "2C", "2H", "3D", "3H"};
// 1C-1S, partner raised, South showed diamonds, partner bid the spade game.
const std::vector<std::string> kSpadeGameAfterClubs = {"1C", "P", "1S", "P", "2S", "P", "3D", "P", "4S", "P"};
// Partner's diamond opening, their heart overcall, partner's 3NT game.
const std::vector<std::string> kNotrumpGameOverHearts = {"1D", "1H", "2D", "P", "3N", "P"};
// Partner's heart opening, their spade overcall raised to game.
const std::vector<std::string> kTheirSpadeGame = {"1H", "1S", "2H", "4S", "P", "P"};

const RunRow kFitsAndSlamMoves[] = {
    {"partner's rebid minor with four cards and 13 is raised to five, fixed", "A32.K2.Q32.KJ32",
     kDiamondsRebidOverHearts, "d5+fix"},
    {"a void in their agreed hearts, two aces and 20 make it six", "AK32..AKJ32.Q432", kDiamondsRebidOverHearts,
     "d6+fix", 'b', 'h'},
    {"two cards in partner's minor: no raise", "AK32.K32.QJ32.32", kDiamondsRebidOverHearts, "-"},
    {"five spades, 15, an ace and a singleton under partner's spade game: ace ask", "AQJ32.K32.2.KQ32", kSpadeGameAfterClubs,
     "t4", 's'},
    {"the same with 12 and no cue bid to make: partner's game is passed", "AQJ32.32.32.KQ32",
     kSpadeGameAfterClubs, "-P", 's'},
    {"no ace, five trumps and 13: the agreed suit, fixed", "KQJ32.KQ2.32.Q32", kSpadeGameAfterClubs, "s1+fix",
     's'},
};
INSTANTIATE_TEST_SUITE_P(FitsAndSlamMoves, ContinuationRunB, ::testing::ValuesIn(kFitsAndSlamMoves), RowName);

const RunRow kCompetitionAndGame[] = {
    {"the agreed minor and 15 pass partner's 3NT over their suit", "K32.32.Q32.AQJ32", kNotrumpGameOverHearts,
     "-P", 'd'},
    {"with 16 the side competes in its agreed minor instead", "K32.32.Q32.AKQJ2", kNotrumpGameOverHearts, "d1",
     'd'},
    {"their spade game, partner opened, 13 and good spades: doubled", "KJ98.32.AQ32.K32", kTheirSpadeGame,
     "made X"},
    {"their game already doubled is not doubled again: pass", "KJ98.32.AQ32.K32",
     {"1H", "1S", "2H", "4S", "X", "P"}, "-P"},
};
INSTANTIATE_TEST_SUITE_P(CompetitionAndGame, ContinuationRunB, ::testing::ValuesIn(kCompetitionAndGame), RowName);

TEST(ContinuationRunBGuard, DoesNothingOnceAnEarlierRunDecided)
{
    const RunRow row{"decided before", "A32.K2.Q32.KJ32", kDiamondsRebidOverHearts, "-"};
    EXPECT_EQ(RunOne(row, fourth_call::FourthCallContinuationRunB, true), "-");
    EXPECT_EQ(Auction.NewLevel, kUntouched);
}

// ---- Run C ----

class ContinuationRunC : public ::testing::TestWithParam<RunRow> {};

TEST_P(ContinuationRunC, ChoosesWhatItsRuleSays)
{
    const RunRow& row = GetParam();
    EXPECT_EQ(RunOne(row, fourth_call::FourthCallContinuationRunC), row.Expected) << row.Name << ": " << row.Hand;
}

// Partner's jump raise of South's hearts; the same with a simple raise.
const std::vector<std::string> kJumpRaiseOfHearts = {"1C", "P", "1H", "P", "3H", "P"};
const std::vector<std::string> kRaiseOfHearts = {"1C", "P", "1H", "P", "2H", "P"};
// South's two-over-one in hearts, partner's spades rebid at three.
const std::vector<std::string> kTwoOverOneSpades = {"1S", "P", "2H", "P", "3S", "P"};

const RunRow kSlamMovesAndTwoOverOne[] = {
    {"both hands passed: a pass", "K32.Q432.K32.J32", {"P", "P", "P", "1D", "1H", "P", "1S", "P", "2H", "P"}, "-P"},
    {"19 after partner's jump raise, the opponents silent: six", "AQ32.AKJ32.K2.Q2", kJumpRaiseOfHearts, "h6", 'h',
     'b', {}, true},
    {"15 after the same jump raise: no slam move", "AQ32.KJ432.K2.Q2", kJumpRaiseOfHearts, "-", 'h', 'b', {}, true},
    {"16, an ace, the trump king and a singleton: ace ask", "AQ32.KQJ32.2.KQ2", kRaiseOfHearts, "t4", 'h'},
    {"two-over-one, four spades and 13: game in partner's spades", "KQ32.AQ432.32.32", kTwoOverOneSpades, "s4", 'b',
     'b', {}, false, true},
    {"the same hand with 23: the grand slam", "AKQ2.AKQ32.A2.K2", kTwoOverOneSpades, "s7", 'b', 'b', {}, false,
     true},
    {"without the two-over-one mark the rule does not apply", "KQ32.AQ432.32.32", kTwoOverOneSpades, "-", 'b', 'b',
     {}, false, false},
};
INSTANTIATE_TEST_SUITE_P(SlamMovesAndTwoOverOne, ContinuationRunC, ::testing::ValuesIn(kSlamMovesAndTwoOverOne),
                         RowName);

// ---- The 2NT block ----

class ContinuationTwoNotrumpBlock : public ::testing::TestWithParam<RunRow> {};

TEST_P(ContinuationTwoNotrumpBlock, ChoosesWhatItsRuleSays)
{
    const RunRow& row = GetParam();
    EXPECT_EQ(RunOne(row, fourth_call::FourthCallContinuation2NTBlock), row.Expected) << row.Name << ": " << row.Hand;
}

const RunRow kTwoNotrump[] = {
    {"three of partner's hearts and 13: game in hearts", "KQ2.Q32.K432.A32", {"1H", "P", "1S", "P", "2N", "P"},
     "h4"},
    {"three hearts and 10: hearts at the kept level", "KJ32.Q32.K432.J2", {"1H", "P", "1S", "P", "2N", "P"}, "h="},
    {"a doubleton heart, 13 and no short suit: notrump", "KQ32.32.KJ32.A32", {"1H", "P", "1S", "P", "2N", "P"},
     "t="},
    {"five diamonds and 10 over their hearts: pass", "KQ32.32.2.AJ432", {"1D", "1H", "1S", "P", "2N", "P"}, "-P"},
    {"the same shape with 13: no pass", "KQ32.32.2.AKJ32", {"1D", "1H", "1S", "P", "2N", "P"}, "-"},
};
INSTANTIATE_TEST_SUITE_P(Rows, ContinuationTwoNotrumpBlock, ::testing::ValuesIn(kTwoNotrump), RowName);

// ---- Run D: its opening rule and first chain ----

class ContinuationRunD : public ::testing::TestWithParam<RunRow> {};

TEST_P(ContinuationRunD, ChoosesWhatItsRuleSays)
{
    const RunRow& row = GetParam();
    EXPECT_EQ(RunOne(row, fourth_call::FourthCallContinuationRunD), row.Expected) << row.Name << ": " << row.Hand;
}

// Partner's jump rebid of his clubs after South's hearts.
const std::vector<std::string> kJumpRebidOfClubs = {"1C", "P", "1H", "P", "3C", "P"};
// Partner's raise of South's hearts over their diamond overcall and raise.
const std::vector<std::string> kHeartsRaisedOverDiamonds = {"1C", "1D", "1H", "2D", "2H", "P"};

const RunRow kOpeningRuleAndFirstChain[] = {
    {"after partner's jump, both unshown suits stopped: notrump", "K32.KJ32.32.AQ32", kJumpRebidOfClubs, "t1", 'b',
     'b', {}, true},
    {"one unshown suit stopped and six hearts: the hearts", "32.KQJ432.32.A32", kJumpRebidOfClubs, "h1", 'b', 'b',
     {}, true},
    {"without the jump mark the opening rule passes: the flat hand's 3NT of the second chain", "K32.KJ32.32.AQ32",
     kJumpRebidOfClubs, "t3"},
    {"five of the agreed hearts and 14 over their suit: game, a jump", "A32.KQ432.K2.Q32",
     kHeartsRaisedOverDiamonds, "h4+fix", 'h'},
};
INSTANTIATE_TEST_SUITE_P(Rows, ContinuationRunD, ::testing::ValuesIn(kOpeningRuleAndFirstChain), RowName);

// ---- Run D's second chain, reached when the opening rule and the first
// chain leave the call open.

const std::vector<std::string> kClubsHeartsNotrump = {"1C", "P", "1H", "P", "1N", "P"};
const std::vector<std::string> kHeartsSpadesNotrump = {"1H", "P", "1S", "P", "1N", "P"};
const std::vector<std::string> kSpadesClubsSpades = {"1S", "P", "2C", "P", "2S", "P"};

const RunRow kSecondChain[] = {
    {"seven weak hearts over partner's 1NT: the hearts again", "32.QJ75432.432.2", kClubsHeartsNotrump, "h="},
    {"a flat 14 with three hearts after 1H-1S-1NT: game in hearts", "AQ32.K32.K32.Q32", kHeartsSpadesNotrump,
     "h4"},
    {"three spades and 14 after partner's rebid spades: game, a jump", "K32.A32.KQ432.Q2", kSpadesClubsSpades,
     "s4"},
    {"a doubleton spade, flat, the red suits stopped: 3NT", "32.KQ2.AQ432.K32", kSpadesClubsSpades, "t3"},
};
INSTANTIATE_TEST_SUITE_P(SecondChain, ContinuationRunD, ::testing::ValuesIn(kSecondChain), RowName);

// ---- Run D's closing rules, called as run D calls them: the suit cursor on
// the suit of the side's second bid, the earlier chains passed over.

void ClosingRules(fourth_call::FourthCallContinuationFrame& f)
{
    CursorScope keep(CurSuit);
    CurSuit = SuitOfCallOrNone(f.Second);
    fourth_call::continuation::RunDClosingRules(f);
}

class ContinuationClosingRules : public ::testing::TestWithParam<RunRow> {};

TEST_P(ContinuationClosingRules, ChoosesWhatItsRuleSays)
{
    const RunRow& row = GetParam();
    EXPECT_EQ(RunOne(row, ClosingRules), row.Expected) << row.Name << ": " << row.Hand;
}

// Partner's clubs rebid after South's hearts; the same after their diamond
// overcall; partner's jump rebid; partner's 1NT rebid.
const std::vector<std::string> kClubsRebid = {"1C", "P", "1H", "P", "2C", "P"};
const std::vector<std::string> kClubsRebidOverDiamonds = {"1C", "1D", "1H", "P", "2C", "P"};
const std::vector<std::string> kClubsJumpRebid = {"1C", "P", "1H", "P", "3C", "P"};
const std::vector<std::string> kNotrumpRebid = {"1C", "P", "1H", "P", "1N", "P"};
// Partner raised South's spades after his heart opening.
const std::vector<std::string> kSpadesRaised = {"1H", "P", "1S", "P", "2S", "P"};
// Partner raised South's hearts after his club opening.
const std::vector<std::string> kHeartsRaised = {"1C", "P", "1H", "P", "2H", "P"};

const std::vector<ConvSetting> kAdvanced = {{"Advanced", 1}, {"Basic", 0}};

const RunRow kNotrumpAndRaises[] = {
    {"five hearts, 11, three good clubs, the spades unstopped: the clubs again", "32.KQ432.QJ2.K32", kClubsRebid,
     "c1"},
    {"the same values with the spades stopped: nothing", "K2.KQ432.QJ2.432", kClubsRebid, "-"},
    {"11, balanced, two clubs: notrump", "KJ32.KQ32.32.Q32", kClubsRebid, "t1"},
    {"the same shape with 10 and no Acol: nothing", "KJ32.KJ32.32.Q32", kClubsRebid, "-"},
    {"their diamonds unstopped, a flat 13: cue bid of their suit", "KQ32.AJ32.K32.32", kClubsRebidOverDiamonds,
     "d1"},
    {"their diamonds stopped, a flat 13: 3NT", "KQ2.AJ32.32.K432", kClubsRebidOverDiamonds, "t3"},
    {"a flat 13 after partner's clubs, nobody else bidding: 3NT", "KQ2.AJ32.32.K432", kClubsRebid, "t3"},
    {"partner's jump in clubs, three aces and 18: ace ask", "A32.AKJ2.A32.Q32", kClubsJumpRebid, "t4"},
    {"the same with two aces: 3NT", "A32.KQJ2.A32.Q32", kClubsJumpRebid, "t3"},
    {"a flat 13 over partner's 1NT: 3NT", "KQ32.AJ32.32.K32", kNotrumpRebid, "t3"},
    {"18 with three aces over 1NT: 4NT, not a slam", "AK2.AJ32.A32.Q32", kNotrumpRebid, "t4"},
    {"19 with two aces over 1NT: 6NT", "AK2.KQJ2.A32.Q32", kNotrumpRebid, "t6"},
    {"a weak hand with three jacks and two stoppers over 1NT: pass", "J32.KJ32.J32.Q32", kNotrumpRebid, "-P"},
    {"the same with two jacks: nothing", "Q32.KJ32.J32.Q32", kNotrumpRebid, "-"},
};
INSTANTIATE_TEST_SUITE_P(NotrumpAndRaises, ContinuationClosingRules, ::testing::ValuesIn(kNotrumpAndRaises),
                         RowName);

const RunRow kAgreedMajors[] = {
    {"hearts raised, a weak top in them and 8: notrump at the kept level", "KQ2.T9432.32.K32", kHeartsRaised, "t=",
     'h', 'b', kAdvanced},
    {"the same with the heart jack on top: nothing", "KQ2.J9432.32.K32", kHeartsRaised, "-", 'h', 'b',
     kAdvanced},
    {"spades raised, 10 and four clubs to the ten, no help-suit tries: pass", "KQ32.32.T932.AJ2", kSpadesRaised,
     "-P", 's', 'b', {{"HelpSuitGF", 0}}},
    {"the same with the clubs headed by the jack: nothing", "KQ32.32.J932.AT2", kSpadesRaised, "-", 's', 'b',
     {{"HelpSuitGF", 0}}},
};
INSTANTIATE_TEST_SUITE_P(AgreedMajors, ContinuationClosingRules, ::testing::ValuesIn(kAgreedMajors), RowName);

TEST(ContinuationSuitFinders, TwoTopHonourSuitSkipsTheLongestAndTheSidesFirstSuit)
{
    struct Case {
        const char* Hand;
        WideChar Expected;
    };
    // After 1C-1H-2C: clubs are the side's first suit.
    const Case cases[] = {
        {"KQ2.A5432.32.432", 's'},   // spades: K-Q second card the queen
        {"K32.AKJ32.32.432", 'b'},   // two top honours only in the longest suit
        {"32.A5432.AK2.432", 'b'},   // only in partner's clubs
        {"AQ32.KQ32.2.5432", 's'},   // equal longest suits are not excluded
        {"32.AQ432.32.KQ32", 'd'},   // diamonds come last in the order
    };
    for (const Case& c : cases) {
        SetUpTurn(c.Hand, 1, kClubsRebid);
        EXPECT_EQ(fourth_call::continuation::TwoTopHonourSuit(), c.Expected) << c.Hand;
    }
}

TEST(ContinuationSuitFinders, HonourlessFourCardSuitSkipsTheLastAndFirstBidSuits)
{
    struct Case {
        const char* Hand;
        bool Expected;
    };
    // After 1H-1S-2S: hearts the side's first suit, spades its last call.
    const Case cases[] = {
        {"KQ32.32.T932.AJ2", true},    // clubs headed by the ten count
        {"KQ32.32.J932.AT2", false},   // headed by the jack they do not
        {"T932.32.AQ2.KJ32", false},   // the spades of the last call do not count
        {"KQ2.T932.A32.K32", false},   // nor partner's first-bid hearts
    };
    for (const Case& c : cases) {
        SetUpTurn(c.Hand, 1, kSpadesRaised);
        bool decided = false, passWanted = false, stopNow = false;
        WideChar strain = 'b';
        fourth_call::FourthCallContinuationFrame f{decided, passWanted, stopNow, strain};
        fourth_call::LoadContinuationValues(f);
        EXPECT_EQ(fourth_call::continuation::HonourlessFourCardSuit(f), c.Expected) << c.Hand;
    }
}

// ---- Run D's six-card chain, called as run D calls it for six cards in
// the suit of the side's second bid. Every row ends in the chain's common
// tail, which fixes the level; a pass wish reads "-P".

bool gSixCardPass = false;

void SixCardChain(fourth_call::FourthCallContinuationFrame& f)
{
    CursorScope keep(CurSuit);
    CurSuit = SuitOfCallOrNone(f.Second);
    fourth_call::continuation::RunDSixCardChain(f);
    gSixCardPass = f.PassWanted;
}

std::string RunSixCard(const RunRow& row)
{
    gSixCardPass = false;
    const std::string made = RunOne(row, SixCardChain);
    return gSixCardPass ? "-P" : made;
}

class ContinuationSixCardChain : public ::testing::TestWithParam<RunRow> {};

TEST_P(ContinuationSixCardChain, ChoosesWhatItsRuleSays)
{
    const RunRow& row = GetParam();
    EXPECT_EQ(RunSixCard(row), row.Expected) << row.Name << ": " << row.Hand;
}

const std::vector<std::string> kDiamondsThenPartnersHearts = {"1C", "P", "1D", "P", "2H", "P"};
const std::vector<std::string> kHeartsThenPartnersSpades = {"1C", "P", "1H", "P", "1S", "P"};
const std::vector<std::string> kDiamondsThenNotrump = {"1C", "P", "1D", "P", "1N", "P"};
const std::vector<std::string> kSpadesThenHeartsAgain = {"1H", "P", "1S", "P", "2H", "P"};
const std::vector<std::string> kHeartsThenDiamondsAgain = {"1D", "P", "1H", "P", "2D", "P"};
const std::vector<std::string> kSpadesThenNotrump = {"1C", "P", "1S", "P", "1N", "P"};
const std::vector<std::string> kDiamondsThenPartnersSpades = {"1C", "P", "1D", "P", "1S", "P"};
const std::vector<std::string> kHeartsThenClubsAgain = {"1C", "P", "1H", "P", "2C", "P"};
const std::vector<std::string> kHeartsThenClubs = {"1D", "P", "1H", "P", "2C", "P"};
const std::vector<std::string> kHeartsOverTheirSpadeGame = {"1C", "P", "1H", "4S", "P", "P"};

const RunRow kSixCardRows[] = {
    {"six good diamonds and 16 after partner's two-level hearts: five diamonds", "A2.K32.32.AKQ432",
     kDiamondsThenPartnersHearts, "d5+fix"},
    {"seven hearts and 13 over partner's 1NT: game in hearts", "K2.AQJ5432.32.32", kClubsHeartsNotrump, "h4+fix"},
    {"six spades, five diamonds and 9 over partner's 1NT: the diamonds, a jump shift", "AJ9432.2.2.KJ932",
     kSpadesThenNotrump, "d3+fix"},
    {"the same shape with 3: the spades, a jump", "T98432.2.2.QJ932", kSpadesThenNotrump, "s3+fix"},
    {"six diamonds and 14 over partner's 1NT: 3NT", "K32.A2.32.AQJ432", kDiamondsThenNotrump, "t3+fix"},
    {"six hearts and 10 after partner's new spades: the jump in hearts", "32.AQ5432.K32.32",
     kHeartsThenPartnersSpades, "h3+fix"},
    {"a weak six-card spade suit with a singleton heart: pass", "J98765.2.K32.Q32", kSpadesThenHeartsAgain, "-P"},
    {"six hearts, a singleton queen and 10 after partner's diamonds again: hearts, no jump", "Q932.AQ5432.Q.32",
     kHeartsThenDiamondsAgain, "h=+fix"},
    {"three clubs, six weak hearts and 13 after partner's clubs again: the clubs, agreed", "K2.Q95432.AJ2.K2",
     kHeartsThenClubsAgain, "c=+fix"},
    {"four spades and six hearts after partner's clubs: the spades, the fourth suit", "J932.AK5432.K2.2",
     kHeartsThenClubs, "s1+fix"},
    {"the same with hearts that score exactly nine: the jump in hearts instead", "J932.AQJ432.K2.2",
     kHeartsThenClubs, "h3+fix"},
    {"the same shape with 8: the hearts again", "J932.AK5432.32.2", kHeartsThenClubs, "h1+fix"},
    {"four of partner's new spades, 13 and a singleton heart: the jump raise", "KQ32.2.32.AKJ432",
     kDiamondsThenPartnersSpades, "s3+fix"},
    {"the same with splinters on: the splinter in hearts", "KQ32.2.32.AKJ432", kDiamondsThenPartnersSpades,
     "h4+fix", 'b', 'b', {{"SplinterF", 1}}},
    {"their spade game with no spade stopper, their suit agreed: pass", "2.KQJ5432.K32.32",
     kHeartsOverTheirSpadeGame, "-P", 'b', 's'},
    {"the same with their suit not agreed: the hearts at the cheapest level", "2.KQJ5432.K32.32",
     kHeartsOverTheirSpadeGame, "h1+fix"},
};
INSTANTIATE_TEST_SUITE_P(Rows, ContinuationSixCardChain, ::testing::ValuesIn(kSixCardRows), RowName);

// The common tail marks a rebid two levels above the side's second bid in
// its own suit as a jump, except after the row that bid game with a solid
// seven-card suit.
TEST(ContinuationSixCardTail, SolidSuitGameIsNoJump)
{
    const RunRow row{"seven solid hearts after 1S-2H-2S: game, no jump", "2.AKJ5432.K32.32",
                     {"1S", "P", "2H", "P", "2S", "P"}, "h4+fix"};
    EXPECT_EQ(RunSixCard(row), row.Expected);
    EXPECT_FALSE(SideJumpBid());
}

// Through the partnership's dispatcher: the turns these rows decide end in
// exactly one call of the seat, the one the row names.
TEST(ContinuationRunDCalls, TheRowsMakeOneCallThroughTheDispatcher)
{
    struct Case {
        const char* Name;
        const char* Hand;
        std::vector<std::string> Calls;
        const char* Expected;
    };
    const Case cases[] = {
        {"partner's jump in clubs, three aces and 18: ace ask", "A32.AKJ2.A32.Q32", kClubsJumpRebid, "4N"},
        {"18 with three aces over partner's 1NT: 4NT", "AK2.AJ32.A32.Q32", kNotrumpRebid, "4N"},
        {"six hearts and 9 over partner's 1NT: the jump to three", "32.KQJ654.32.K32", kClubsHeartsNotrump, "3H"},
    };
    for (const Case& c : cases) {
        SetConvs(kDefaults);
        EXPECT_EQ(CallAfter(c.Hand, 1, c.Calls), c.Expected) << c.Name;
        EXPECT_EQ(RecordedCallCount(), static_cast<i32>(c.Calls.size()) + 1) << c.Name;
    }
}

} // namespace
