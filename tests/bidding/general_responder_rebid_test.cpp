// The general responder's rebid: each group called on the values the
// decider loads at its entry, so the group's own row decides the case, and
// the rows that end the decider through the decider itself. Hands are
// spades.hearts.clubs.diamonds; auctions start with North's deal, so South
// rebids after partner North's second bid. The outcome is the strain and
// the level written ("-" no strain chosen), "+fix" when the level is fixed,
// "+done" when the decider decided, "+jump" when the side's jump is marked,
// "+agreed x" when the side's strain is agreed.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/hand_tests.h"
#include "bidding/responder_rebid/entries.h"
#include "bidding/responder_rebid/general_rebid_frame.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;
using namespace kestrix::responder_rebid;

namespace {

struct GeneralRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    const char* Expected;
    std::vector<ConvSetting> Convs = {};
    WideChar Chosen = 'b';  // the strain the earlier groups chose
    i32 Dealer = 1;
};

void PrintTo(const GeneralRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<GeneralRow>;

const std::vector<ConvSetting> kDefaults = {{"ACOLF", 0},  {"SplinterF", 0}, {"Forcing1NTF", 0},
                                            {"T12_14", 0}, {"T15_17", 0},    {"T16_18", 0}};

// The seat to act after the auction, loaded as the fourth call loads it.
void PrepareTurn(const GeneralRow& row)
{
    ResetDoubleState();
    SetConvs(kDefaults);
    SetConvs(row.Convs);
    SetUpTurn(row.Hand, row.Dealer, row.Calls);
    MarkSuitsShownBySide();
    PassChosenF = false;
    LevelFixedF = false;
}

std::string Outcome(bool done, WideChar strain)
{
    std::string out = strain == 'b' ? "-" : std::string(1, static_cast<char>(strain)) + static_cast<char>(Auction.NewLevel);
    if (LevelFixedF) out += "+fix";
    if (done) out += "+done";
    if (SideJumpBid()) out += "+jump";
    if (SideAgreedSuit() != 'b') out += std::string("+agreed ") + static_cast<char>(SideAgreedSuit());
    return out;
}

using GroupEntry = void (*)(GeneralRebidFrame&);

std::string RunGroup(const GeneralRow& row, GroupEntry group)
{
    PrepareTurn(row);
    bool done = false;
    WideChar strain = 'x';
    GeneralRebidFrame f{done, strain};
    LoadGeneralRebidValues(f);
    f.Strain = row.Chosen;
    group(f);
    return Outcome(done, strain);
}

std::string RunDecider(const GeneralRow& row)
{
    PrepareTurn(row);
    bool done = false;
    WideChar strain = 'x';
    RespondNewBdGeneral(done, strain);
    return Outcome(done, strain);
}

// 1C-1H-1S: partner's new suit at the one level.
const std::vector<std::string> kClubsHeartsSpades = {"1C", "P", "1H", "P", "1S", "P"};
// 1H-1S-2C, 1D-1S-2C, 1D-1H-2C: partner's new suit at the two level.
const std::vector<std::string> kHeartsSpadesClubs = {"1H", "P", "1S", "P", "2C", "P"};
const std::vector<std::string> kDiamondsSpadesClubs = {"1D", "P", "1S", "P", "2C", "P"};
const std::vector<std::string> kDiamondsHeartsClubs = {"1D", "P", "1H", "P", "2C", "P"};
// 1D-1H-1N and 1D-1H-2N: partner's notrump rebids.
const std::vector<std::string> kDiamondsHeartsOneNotrump = {"1D", "P", "1H", "P", "1N", "P"};
const std::vector<std::string> kDiamondsHeartsTwoNotrump = {"1D", "P", "1H", "P", "2N", "P"};

// ---- The preference between the side's two suits ----

class PreferenceSuit : public ::testing::TestWithParam<GeneralRow> {};

TEST_P(PreferenceSuit, PicksTheSuitItsRowSays)
{
    const GeneralRow& row = GetParam();
    EXPECT_EQ(RunGroup(row, ChoosePreferenceSuit), row.Expected) << row.Name;
}

const GeneralRow kPreferenceRows[] = {
    {"a better fit in the first suit: back to it", "KJ32.Q32.32.5432", kHeartsSpadesClubs, "h1"},
    {"a better fit in the last suit: it stands", "KJ432.2.Q432.432", kHeartsSpadesClubs, "c1"},
    {"a small singleton in the first suit, ten-second doubleton in the last: the last", "AJ5432.5.KT.8765",
     kHeartsSpadesClubs, "c1"},
    {"the same with a nine-second doubleton: the major first suit", "AJ5432.5.K9.8765", kHeartsSpadesClubs, "h1"},
    {"equal fits, major first and minor last: the major", "KJ432.32.Q32.432", kHeartsSpadesClubs, "h1"},
};
INSTANTIATE_TEST_SUITE_P(Rows, PreferenceSuit, ::testing::ValuesIn(kPreferenceRows), RowName);

// ---- Weak hands (9 total points or less) ----

class WeakHandStrain : public ::testing::TestWithParam<GeneralRow> {};

TEST_P(WeakHandStrain, ChoosesWhatItsRowSays)
{
    const GeneralRow& row = GetParam();
    EXPECT_EQ(RunGroup(row, ChooseWeakHandStrain), row.Expected) << row.Name;
}

const GeneralRow kWeakHandRows[] = {
    {"four cards in partner's one-level suit: raised", "KJ32.Q5432.32.32", kClubsHeartsSpades, "s1"},
    {"three cards in partner's major opening: back to it", "KJ432.Q32.32.432", kHeartsSpadesClubs, "h1"},
    {"four cards in partner's diamond opening: back to it", "KJ32.32.32.Q5432", kDiamondsSpadesClubs, "d1"},
    {"a six-card major whose sixth card is the six: rebid", "32.KJ9876.32.Q32", kClubsHeartsSpades, "h1"},
    {"the sixth card the five: one notrump instead", "32.KJ8765.32.Q32", kClubsHeartsSpades, "t1"},
    {"4-3-3-3 with an ace and 8 in the strong range: 3NT over 2NT, fixed", "Q32.A432.J32.J32",
     kDiamondsHeartsTwoNotrump, "t1+fix", {{"T15_17", 1}}},
    {"4-4-3-2 instead: the preference for partner's minor", "Q32.A432.J432.J2", kDiamondsHeartsTwoNotrump, "d1",
     {{"T15_17", 1}}},
};
INSTANTIATE_TEST_SUITE_P(Rows, WeakHandStrain, ::testing::ValuesIn(kWeakHandRows), RowName);

// ---- Any strength, no strain chosen yet ----

class StrainAnyStrength : public ::testing::TestWithParam<GeneralRow> {};

TEST_P(StrainAnyStrength, ChoosesWhatItsRowSays)
{
    const GeneralRow& row = GetParam();
    EXPECT_EQ(RunGroup(row, ChooseStrainAnyStrength), row.Expected) << row.Name;
}

const GeneralRow kAnyStrengthRows[] = {
    {"a jack-headed six-card major after partner's minor: rebid, fixed", "32.KJ9876.32.A32",
     kDiamondsHeartsClubs, "h1+fix"},
    {"four cards in partner's one-level major: raised", "K32.KJ32.32.Q432", {"1C", "P", "1D", "P", "1H", "P"},
     "h1"},
    {"the same with 10 high-card points: a jump to three", "K32.KJ32.32.AQ32", {"1C", "P", "1D", "P", "1H", "P"},
     "h3+jump"},
    {"three suits named, 13 and three spades: notrump jump in place of the fourth suit", "K32.32.AQ32.KJ32",
     {"1C", "P", "1D", "P", "1H", "P"}, "t3", {}, 'b'},
    {"a passed hand with 12: one notrump, decided", "K32.32.AQ32.Q432",
     {"P", "P", "1C", "P", "1D", "P", "1H", "P"}, "t1+done", {}, 'b', 3},
    {"a passed hand with five of partner's diamonds: a jump to three", "32.KJ32.32.AQ432",
     {"P", "P", "1D", "P", "1H", "P", "1S", "P"}, "d3+jump+agreed d", {}, 'b', 3},
    {"two minors, five clubs of our own: the second suit", "K32.32.AQJ32.432", {"1D", "P", "2C", "P", "2H", "P"},
     "c1"},
    {"partner's rebid major with a jack-headed doubleton: support", "KJ432.J3.K32.432",
     {"1H", "P", "1S", "P", "2H", "P"}, "h1"},
    {"the same with a ten-headed doubleton: no strain", "KJ432.T3.K32.K32", {"1H", "P", "1S", "P", "2H", "P"}, "-"},
};
INSTANTIATE_TEST_SUITE_P(Rows, StrainAnyStrength, ::testing::ValuesIn(kAnyStrengthRows), RowName);

TEST(StrainAnyStrength, NotrumpForTheFourthSuitMarksTheJumpShiftAndClearsTheSideFlag)
{
    const GeneralRow row{"13 and three spades", "K32.32.AQ32.KJ32", {"1C", "P", "1D", "P", "1H", "P"}, ""};
    PrepareTurn(row);
    SetSideFlag(true);
    JumpShiftAlert = true;
    bool done = false;
    WideChar strain = 'b';
    GeneralRebidFrame f{done, strain};
    LoadGeneralRebidValues(f);
    ChooseStrainAnyStrength(f);
    EXPECT_EQ(Outcome(done, strain), "t3");
    EXPECT_TRUE(HasJumpShifted());
    EXPECT_FALSE(JumpShiftAlert);
    bool sideFlag = true;
    GetSideFlag(sideFlag);
    EXPECT_FALSE(sideFlag);
}

// ---- Rows that end the decider ----

class GeneralRebidEnds : public ::testing::TestWithParam<GeneralRow> {};

TEST_P(GeneralRebidEnds, DecidesWhatItsRowSays)
{
    const GeneralRow& row = GetParam();
    EXPECT_EQ(RunDecider(row), row.Expected) << row.Name;
}

const GeneralRow kEndingRows[] = {
    {"three-card support for partner's rebid major with 11: game, fixed", "K32.Q32.AQ432.32",
     {"1S", "P", "2C", "P", "2S", "P"}, "s4+fix+done+jump+agreed s"},
    {"four hearts over 1D-1S-2H with 14: the cheapest raise, agreed", "AQ32.KQ32.2.K432",
     {"1D", "P", "1S", "P", "2H", "P"}, "h1+fix+done+agreed h"},
    {"splinters on, 17 and two singletons: a splinter in the first", "AKQ32.AKJ32.2.2",
     {"1D", "P", "1S", "P", "2H", "P"}, "c5+fix+done+agreed h", {{"SplinterF", 1}}},
    {"splinters on with a single singleton: the cheapest raise", "AKQ2.KQ32.2.K432",
     {"1D", "P", "1S", "P", "2H", "P"}, "h1+fix+done+agreed h", {{"SplinterF", 1}}},
    {"a weak six-card major over partner's 1NT: rebid, fixed", "32.KJ9876.32.Q32", kDiamondsHeartsOneNotrump,
     "h1+fix+done"},
    {"four hearts headed by K-J with 9 over 1D-1S-2H: raised, fixed", "Q432.KJ32.32.K32",
     {"1D", "P", "1S", "P", "2H", "P"}, "h1+fix+done+agreed h"},
};
INSTANTIATE_TEST_SUITE_P(Rows, GeneralRebidEnds, ::testing::ValuesIn(kEndingRows), RowName);

TEST(GeneralRebidEnds, TheSplinterIsMarked)
{
    const GeneralRow row{"two singletons", "AKQ32.AKJ32.2.2", {"1D", "P", "1S", "P", "2H", "P"}, "", {{"SplinterF", 1}}};
    EXPECT_EQ(RunDecider(row), "c5+fix+done+agreed h");
    EXPECT_EQ(SplinterBid.Bidder, BidLetter);
    EXPECT_EQ(SplinterBid.Strain, 'c');
    EXPECT_TRUE(HasJumpShifted());
}

// ---- The notrump choices ----

class NotrumpChoice : public ::testing::TestWithParam<GeneralRow> {};

TEST_P(NotrumpChoice, ChoosesWhatItsRowSays)
{
    const GeneralRow& row = GetParam();
    EXPECT_EQ(RunGroup(row, [](GeneralRebidFrame& f) { FirstRowThatApplies(NotrumpChoiceRows(), f); }),
              row.Expected)
        << row.Name;
}

// Partner's diamonds, East's spade overcall, South's clubs, partner's hearts.
const std::vector<std::string> kHeartsOverSpadeOvercall = {"1D", "1S", "2C", "P", "2H", "P"};

const GeneralRow kNotrumpRows[] = {
    {"their spades stopped, 11 and three hearts: notrump for the raise", "KJ3.Q32.AJ32.432",
     kHeartsOverSpadeOvercall, "t1", {}, 'h'},
    {"a diamond preference with 12 and their suit stopped stands", "KJ3.32.AJ32.K432", kHeartsOverSpadeOvercall,
     "d1", {}, 'd'},
    {"the same hand with no strain chosen: notrump", "KJ3.32.AJ32.K432", kHeartsOverSpadeOvercall, "t1", {}, 'b'},
    {"10 to 12 and flat over partner's 1NT: notrump", "K32.KJ32.Q32.Q32", kDiamondsHeartsOneNotrump, "t1"},
    {"12 with the other two suits stopped: a jump to 3NT", "K32.KJ32.Q32.K32", kDiamondsHeartsOneNotrump,
     "t3+jump"},
};
INSTANTIATE_TEST_SUITE_P(Rows, NotrumpChoice, ::testing::ValuesIn(kNotrumpRows), RowName);

// ---- The later groups: "+pass" when a pass has been chosen ----

std::string RunLaterGroup(const GeneralRow& row, GroupEntry group)
{
    std::string out = RunGroup(row, group);
    if (PassChosenF) out += "+pass";
    return out;
}

// ---- The level for a chosen suit ----

class LevelTree : public ::testing::TestWithParam<GeneralRow> {};

TEST_P(LevelTree, SettlesWhatItsRowSays)
{
    const GeneralRow& row = GetParam();
    EXPECT_EQ(RunLaterGroup(row, GeneralRebidLevelTree), row.Expected) << row.Name;
}

const std::vector<std::string> kHeartsSpadesFiveClubs = {"1H", "P", "1S", "P", "5C", "P"};

const GeneralRow kLevelTreeRows[] = {
    {"partner's five clubs, clubs chosen: passed", "KQ432.32.K32.432", kHeartsSpadesFiveClubs, "c1+done+pass", {},
     'c'},
    {"partner's five clubs, hearts chosen: hearts outrank, no pass", "KQ432.J32.K32.43", kHeartsSpadesFiveClubs,
     "h1", {}, 'h'},
    {"1D-1H-2C, balanced 12 with four clubs: clubs agreed, decided", "K32.KJ32.Q432.K2", kDiamondsHeartsClubs,
     "c1+done+agreed c", {}, 'c'},
    {"1D-1H-2C, 15 with four clubs, diamonds chosen: a jump in diamonds", "K2.AJ32.KQ32.Q32", kDiamondsHeartsClubs,
     "d3+jump+agreed d", {}, 'd'},
    {"1H-1S-2C, 14 and three hearts: game in hearts", "KQ432.Q32.A32.K2", kHeartsSpadesClubs, "h4", {}, 'h'},
    {"the same with 11: notrump, the unbid diamonds held", "KQ43.Q32.432.A32", kHeartsSpadesClubs, "t1", {}, 'h'},
    {"11 with Acol: three hearts instead", "KQ43.Q32.432.A32", kHeartsSpadesClubs, "h3+jump", {{"ACOLF", 1}}, 'h'},
    {"1C-1H-1S, balanced 13 with three spades: 2NT", "K32.KJ32.Q32.A32", kClubsHeartsSpades, "t2", {}, 's'},
    {"the same with 16: 3NT", "AQ2.KJ32.Q32.A32", kClubsHeartsSpades, "t3", {}, 's'},
    {"the same with 9: one notrump", "Q32.KJ32.J32.Q32", kClubsHeartsSpades, "t1", {}, 's'},
    {"the same with 6: passed", "Q32.J432.J32.Q32", kClubsHeartsSpades, "s1+done+pass", {}, 's'},
};
INSTANTIATE_TEST_SUITE_P(Rows, LevelTree, ::testing::ValuesIn(kLevelTreeRows), RowName);

TEST(LevelTree, TheTwoNotrumpJumpMarksTheJumpShift)
{
    EXPECT_EQ(RunLaterGroup(kLevelTreeRows[7], GeneralRebidLevelTree), "t2");
    EXPECT_TRUE(HasJumpShifted());
}

// ---- The adjustments of the chosen strain ----

class Adjustments : public ::testing::TestWithParam<GeneralRow> {};

TEST_P(Adjustments, AdjustWhatTheirStepSays)
{
    const GeneralRow& row = GetParam();
    EXPECT_EQ(RunLaterGroup(row, GeneralRebidAdjustments), row.Expected) << row.Name;
}

// West opens 1D, partner North overcalls 1H, South bids 1S, partner 2C.
const std::vector<std::string> kClubsAfterPartnersOvercall = {"1D", "1H", "P", "1S", "P", "2C", "P"};

const GeneralRow kAdjustmentRows[] = {
    {"short in both of partner's suits, six hearts: our hearts", "2.KQJ876.2.A8765", kClubsHeartsSpades, "h1", {},
     's'},
    {"eight strong diamonds: five diamonds", "2.K32.2.AKJ87654", kClubsHeartsSpades, "d5", {}, 's'},
    {"six hearts, 14 and a singleton spade: 3NT", "2.AKQ876.K32.Q32", kClubsHeartsSpades, "t3", {}, 's'},
    {"the same with 20: three hearts, a jump", "2.AKQJ76.AK2.K32", kClubsHeartsSpades, "h3+jump", {}, 's'},
    {"after partner's overcall, their diamonds held: notrump", "KJ432.32.Q32.AQ2", kClubsAfterPartnersOvercall,
     "t1+fix", {}, 'c', 4},
    {"the same with a void: a cue bid of their diamonds", "KJ5432..Q32.AQ32", kClubsAfterPartnersOvercall,
     "d1+fix", {}, 'c', 4},
    {"the same with 5: passed", "J5432.32.Q32.Q32", kClubsAfterPartnersOvercall, "c1+done+pass", {}, 'c', 4},
};
INSTANTIATE_TEST_SUITE_P(Rows, Adjustments, ::testing::ValuesIn(kAdjustmentRows), RowName);

// ---- The closing decisions ----

class ClosingDecisions : public ::testing::TestWithParam<GeneralRow> {};

TEST_P(ClosingDecisions, DecideWhatTheirRowSays)
{
    const GeneralRow& row = GetParam();
    EXPECT_EQ(RunLaterGroup(row, [](GeneralRebidFrame& f) { GeneralRebidClosingDecisions(f); }), row.Expected)
        << row.Name;
}

const GeneralRow kClosingRows[] = {
    {"four of partner's clubs with 13: raised and agreed", "K32.KJ32.Q432.A2", kDiamondsHeartsClubs,
     "c1+done+agreed c", {}, 'c'},
    {"the same shape with 7: passed", "J32.KJ32.Q432.32", kDiamondsHeartsClubs, "c1+done+pass", {}, 'c'},
    {"three clubs with 10 over partner's diamonds: passed", "K32.KJ32.Q32.J32", kDiamondsHeartsClubs,
     "c1+done+pass", {}, 'c'},
    {"14, two clubs and the diamonds not held: the fourth suit", "AK3.AQJ32.32.432", kClubsHeartsSpades, "d1+done",
     {}, 'c'},
    {"the same with the diamond ace: no row decides", "AK3.AQJ32.32.A32", kClubsHeartsSpades, "c1", {}, 'c'},
    {"a good five-card spade suit over partner's 2C: spades, fixed", "AKJT2.Q32.432.32", kDiamondsSpadesClubs,
     "s1+fix+done", {}, 'c'},
    {"the spades without the ten: partner's clubs passed", "AKJ32.Q32.432.32", kDiamondsSpadesClubs, "c1+done+pass",
     {}, 'c'},
};
INSTANTIATE_TEST_SUITE_P(Rows, ClosingDecisions, ::testing::ValuesIn(kClosingRows), RowName);

TEST(ClosingDecisions, TheFourthSuitIsMarkedForcing)
{
    EXPECT_EQ(RunLaterGroup(kClosingRows[3], [](GeneralRebidFrame& f) { GeneralRebidClosingDecisions(f); }),
              "d1+done");
    EXPECT_EQ(FourthSuitBidder, BidLetter);
}

// ---- The final refinements ----

class Refinements : public ::testing::TestWithParam<GeneralRow> {};

TEST_P(Refinements, RefineWhatTheirRowSays)
{
    const GeneralRow& row = GetParam();
    EXPECT_EQ(RunLaterGroup(row, GeneralRebidRefinements), row.Expected) << row.Name;
}

const std::vector<std::string> kSpadesNotrumpHearts = {"1S", "P", "1N", "P", "2H", "P"};

const GeneralRow kRefinementRows[] = {
    {"1C-1H-1S, three spades, 11 and the diamonds held: 2NT", "K32.QJ32.J32.A32", kClubsHeartsSpades, "t2", {},
     's'},
    {"the same with the diamonds open: the fourth suit", "K32.QJ32.A32.J32", kClubsHeartsSpades, "d1", {}, 's'},
    {"two clubs, 12 and the diamonds open: spades agreed, decided", "K32.AJ32.A2.5432", kClubsHeartsSpades,
     "s1+done+agreed s", {}, 's'},
    {"four clubs and 13: a jump to three clubs", "K32.QJ32.A432.K2", kClubsHeartsSpades, "c3+jump+agreed c", {},
     'c'},
    {"three clubs: the clubs stand, not agreed", "K32.QJ32.A32.K32", kClubsHeartsSpades, "c1", {}, 'c'},
    {"partner's 4NT after our 2NT with no ace ask: passed", "KQ32.Q32.K32.Q32",
     {"1H", "P", "2N", "P", "4N", "P"}, "h1+done+pass", {}, 'h'},
    {"1S-1N-2H, a weak doubleton spade: a pass chosen, not decided", "32.Q32.J5432.Q32", kSpadesNotrumpHearts,
     "s1+pass", {}, 's'},
    {"the same with forcing 1NT: spades stand, not agreed", "32.Q32.J5432.Q32", kSpadesNotrumpHearts, "s1",
     {{"Forcing1NTF", 1}}, 's'},
};
INSTANTIATE_TEST_SUITE_P(Rows, Refinements, ::testing::ValuesIn(kRefinementRows), RowName);

} // namespace
