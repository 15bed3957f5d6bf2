// The rules the fourth call tries first, from fixed hands and auctions: each
// row gives the hand of the seat to act (spades, hearts, clubs, diamonds),
// the dealer, the calls before it, the switches changed, the agreements the
// earlier calls' rules would have recorded, and what the rules do: the call
// made, "PW" when they ask the caller to pass, "-" when they leave the turn
// to the caller.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/ace_asks.h"
#include "bidding/fourth_call/fourth_call_sub_frame.h"
#include "bidding/common/longer_other_suit.h"
#include "core/alert_flags.h"
#include "core/auction_record.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;
using kestrix::fourth_call::FourthCallSubDecider;

namespace {

struct SubRow {
    const char* Name;
    const char* Hand;
    i32 Dealer;
    std::vector<std::string> Calls;
    std::vector<ConvSetting> Convs;
    const char* Expected;
    WideChar Agreed = 'b';     // the side's agreed strain before the turn
    WideChar OppAgreed = 'b';  // the opponents' agreed strain
    WideChar AceAsker = 0;     // the seat letter recorded as the Blackwood asker
};

void PrintTo(const SubRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<SubRow>;

const std::vector<ConvSetting> kDefaults = {
    {"T12_14", 0},    {"T15_17", 1},       {"T16_18", 0},   {"Forcing1NTF", 0}, {"SplinterF", 0},
    {"ACOLF", 0},     {"SupportDbF", 1},   {"NwMinorF", 1}, {"VelInvMinorR", 1}, {"RKCF", 1},
    {"Jacoby2NT", 1}, {"DruryF", 0},       {"LmtRF", 0},    {"BlackWoodF", 1},  {"GerberF", 0},
    {"Advanced", 1},  {"Basic", 0},
};

i32 OpponentOf(i32 seat) { return seat % 4 + 1; }

// The seat's turn as the fourth-call decider starts it: the hand loaded and
// valued, the agreements the earlier rules recorded.
i32 SetUpFourthCall(const SubRow& row)
{
    SetConvs(kDefaults);
    SetConvs(row.Convs);
    const i32 seat = SetUpTurn(row.Hand, row.Dealer, row.Calls);
    if (row.Agreed != 'b') SetSideAgreedSuit(row.Agreed);
    if (row.OppAgreed != 'b') {
        ActAs(OpponentOf(seat));
        SetSideAgreedSuit(row.OppAgreed);
        ActAs(seat);
    }
    if (row.AceAsker != 0) BlackwoodAsker = row.AceAsker;
    PassChosenF = false;
    CallFlags = {};
    return seat;
}

std::string RunSubDecider(const SubRow& row)
{
    SetUpFourthCall(row);
    bool decided = false, passWanted = false, stopNow = true;
    const i32 before = RecordedCallCount();
    FourthCallSubDecider(decided, passWanted, stopNow);
    if (RecordedCallCount() == before) {
        EXPECT_FALSE(stopNow) << "a turn reported as made records a call";
        return passWanted ? "PW" : "-";
    }
    EXPECT_EQ(RecordedCallCount(), before + 1) << "one call a turn";
    EXPECT_TRUE(stopNow) << "a call made ends the caller's turn";
    return LastCallText();
}

class FourthCallSub : public ::testing::TestWithParam<SubRow> {};

TEST_P(FourthCallSub, DoesWhatItsRuleSays)
{
    const SubRow& row = GetParam();
    EXPECT_EQ(RunSubDecider(row), row.Expected) << row.Name << ": " << row.Hand;
}

// ---- Partner's 4NT: answered when partner is the recorded asker.
const std::vector<std::string> kBlackwood = {"1S", "P", "3S", "P", "4N", "P"};
const SubRow kAceAsk[] = {
    {"one ace answers five diamonds", "Q8765.A32.K32.32", 1, kBlackwood, {}, "5D", 's', 'b', 'N'},
    {"two aces answer five hearts", "Q8765.A32.A32.32", 1, kBlackwood, {}, "5H", 's', 'b', 'N'},
    {"another seat's ask is not answered here", "K8765.A32.K32.32", 1, kBlackwood, {}, "-", 's', 'b', 'E'},
};
INSTANTIATE_TEST_SUITE_P(PartnersAceAsk, FourthCallSub, ::testing::ValuesIn(kAceAsk), RowName);

// ---- Three-level competition: partner overcalled 1H over their 1D, we
// raised, they went on to 3D. Exactly one row acts.
const std::vector<std::string> kTheyCompete = {"1D", "1H", "2D", "2H", "3D", "P", "P"};
const std::vector<std::string> kPartnerDoubles = {"1D", "1H", "2D", "2H", "3D", "X", "P"};
const SubRow kThreeLevel[] = {
    {"below sixteen the seat passes", "32.K843.Q5432.32", 4, kTheyCompete, {}, "PW", 'h', 'd'},
    {"sixteen to eighteen double", "A2.KQ43.432.AK32", 4, kTheyCompete, {}, "X", 'h', 'd'},
    {"nineteen is beyond the group", "AK.KQ43.A3.AK432", 4, kTheyCompete, {}, "-", 'h', 'd'},
    {"without their agreement the group does not hold", "A2.KQ43.432.AK32", 4, kTheyCompete, {}, "-", 'h', 'b'},
    {"partner's double with nine goes to game", "32.K843.Q5432.A2", 4, kPartnerDoubles, {}, "4H", 'h', 'd'},
    {"partner's double with less passes", "32.8643.Q5432.32", 4, kPartnerDoubles, {}, "PW", 'h', 'd'},
};
INSTANTIATE_TEST_SUITE_P(ThreeLevelCompetition, FourthCallSub, ::testing::ValuesIn(kThreeLevel), RowName);

// ---- Partner's support redouble of our 1H response over their takeout double.
const std::vector<std::string> kSupportRedouble = {"P", "1C", "P", "1H", "X", "XX", "P"};
const SubRow kSupportDoubles[] = {
    {"slam values ask for aces", "A2.KQJ5.AK3.K432", 4, kSupportRedouble, {}, "4N", 'h'},
    {"values to compete raise at the cheapest level", "K2.AQJ54.K32.432", 4, kSupportRedouble, {}, "2H", 'h'},
    {"no agreement yet: the suit is agreed and raised to game", "K2.AQJ54.K32.432", 4, kSupportRedouble, {}, "4H"},
    {"a long good major is bid again without the agreement", "K2.AKQJ54.32.432", 4, kSupportRedouble, {}, "2H"},
    {"without support doubles the group does not hold", "K2.AQJ54.K32.432", 4, kSupportRedouble,
     {{"SupportDbF", 0}}, "-", 'h'},
};
INSTANTIATE_TEST_SUITE_P(SupportDoubles, FourthCallSub, ::testing::ValuesIn(kSupportDoubles), RowName);

TEST(SubDeciderSupportDoubles, TheAgreementFollowsTheRule)
{
    // With game values and no agreement partner's suit becomes agreed; a
    // long good major of our own drops the agreement again.
    SubRow game{"", "K2.AQJ54.K32.432", 4, kSupportRedouble, {}, "4H"};
    EXPECT_EQ(RunSubDecider(game), "4H");
    EXPECT_EQ(SideAgreedSuit(), 'h');
    SubRow longMajor{"", "K2.AKQJ54.32.432", 4, kSupportRedouble, {}, "2H"};
    EXPECT_EQ(RunSubDecider(longMajor), "2H");
    EXPECT_EQ(SideAgreedSuit(), 'b');
}

// ---- New Minor Forcing after partner's 1NT rebid.
const std::vector<std::string> kDiamondsSpadesNotrump = {"1D", "P", "1S", "P", "1N", "P"};
const std::vector<std::string> kClubsHeartsNotrump = {"1C", "P", "1H", "P", "1N", "P"};
const std::vector<std::string> kHeartsSpadesNotrump = {"1H", "P", "1S", "P", "1N", "P"};
const SubRow kNewMinor[] = {
    {"five weak spades and good hearts bid hearts", "T9876.KJ54.A2.Q2", 1, kDiamondsSpadesNotrump, {}, "2H"},
    {"invitational five spades use the new minor", "KQ876.K54.J2.Q32", 1, kDiamondsSpadesNotrump, {}, "2C"},
    {"without the convention the new minor is not bid", "KQ876.K54.J2.Q32", 1, kDiamondsSpadesNotrump,
     {{"NwMinorF", 0}}, "-"},
    {"thirteen with five hearts force with diamonds", "KQ2.AQ876.32.Q32", 1, kClubsHeartsNotrump, {}, "2D"},
    {"eight points do not force", "Q8765.K54.J2.432", 1, kDiamondsSpadesNotrump, {}, "-"},
    {"equal minors after hearts: clubs with more points", "KQ876..K432.Q432", 1, kHeartsSpadesNotrump, {}, "2C"},
    {"equal minors after hearts: diamonds with more points", "KQ876..Q432.K432", 1, kHeartsSpadesNotrump, {}, "2D"},
    {"equal minors after hearts: diamonds when the points tie", "KQ876..K432.K432", 1, kHeartsSpadesNotrump, {}, "2D"},
    {"longer clubs after hearts, whatever their points", "KQ876.2.5432.KQ3", 1, kHeartsSpadesNotrump, {}, "2C"},
    {"five-five with an unbid five-card suit bids it", "AKJ54.A.KQJ54.32", 1, kDiamondsSpadesNotrump, {}, "2C"},
};
INSTANTIATE_TEST_SUITE_P(NewMinorForcing, FourthCallSub, ::testing::ValuesIn(kNewMinor), RowName);

TEST(SubDeciderNewMinor, TheForcingCallRaisesItsAlert)
{
    NwMinorForcingAlert = false;
    SubRow row{"", "KQ2.AQ876.32.Q32", 1, kClubsHeartsNotrump, {}, "2D"};
    EXPECT_EQ(RunSubDecider(row), "2D");
    EXPECT_TRUE(NwMinorForcingAlert);
}

// ---- Partner's three of our inverted minor raise.
const std::vector<std::string> kInvertedThree = {"1D", "P", "2D", "P", "3D", "P"};
const SubRow kInvertedMinor[] = {
    {"nineteen with good trumps ask for key cards in the minor", "A2.K2.A32.AKJ32", 1, kInvertedThree, {}, "4D", 'd'},
    {"fifteen to eighteen jump to five", "A2.K32.Q32.AQ432", 1, kInvertedThree, {}, "5D", 'd'},
    {"less passes", "32.K32.Q32.AQ432", 1, kInvertedThree, {}, "PW", 'd'},
    {"without inverted raises the rows do not hold", "32.K32.Q32.AQ432", 1, kInvertedThree,
     {{"VelInvMinorR", 0}}, "-", 'd'},
};
INSTANTIATE_TEST_SUITE_P(InvertedMinorThree, FourthCallSub, ::testing::ValuesIn(kInvertedMinor), RowName);

TEST(SubDeciderInvertedMinor, TheKeyCardAskRecordsTheAsker)
{
    BlackwoodAsker = 'b';
    SubRow row{"", "A2.K2.A32.AKJ32", 1, kInvertedThree, {}, "4D", 'd'};
    EXPECT_EQ(RunSubDecider(row), "4D");
    EXPECT_EQ(BlackwoodAsker, 'S');
    // Without the key-card switch the seat asks with the side's own ace ask.
    SubRow plain{"", "A2.K2.A32.AKJ32", 1, kInvertedThree, {{"RKCF", 0}}, "4N", 'd'};
    EXPECT_EQ(RunSubDecider(plain), "4N");
}

// ---- Partner's 2NT over our inverted raise.
const std::vector<std::string> kInvertedJumpShift = {"1D", "P", "2D", "P", "2NJ", "P"};
const std::vector<std::string> kInvertedTwoNotrump = {"1D", "P", "2D", "P", "2N", "P"};
const SubRow kOverTwoNotrump[] = {
    {"a balanced minimum passes the jump shift", "K32.Q32.K32.A432", 1, kInvertedJumpShift, {}, "PW", 'd'},
    {"the same hand bids game over a plain 2NT", "K32.Q32.K32.A432", 1, kInvertedTwoNotrump, {}, "3N", 'd'},
    {"an opening hand bids the cheapest notrump", "K32.Q32.K32.AQ32", 1, kInvertedJumpShift, {}, "3N", 'd'},
    {"twenty balanced bid the notrump slam", "KQ2.KQ2.KQ2.AKJ2", 1, kInvertedJumpShift, {}, "6N", 'd'},
};
INSTANTIATE_TEST_SUITE_P(OverPartnersTwoNotrump, FourthCallSub, ::testing::ValuesIn(kOverTwoNotrump), RowName);

// ---- We opened, partner answered 1H over their overcall, partner's new
// suit at two: prefer the major, pass, notrump with their suit stopped or raise.
const std::vector<std::string> kOpenerAfterNewSuit = {"1C", "P", "1H", "1S", "P", "P", "2D", "P"};
const SubRow kOpenerGroup[] = {
    {"three hearts prefer partner's major", "A32.K32.AQ432.32", 3, kOpenerAfterNewSuit, {}, "2H"},
    {"a hand no row fits passes", "AQ32.K2.A432.432", 3, kOpenerAfterNewSuit, {}, "PW"},
    {"four diamonds and their spades stopped bid notrump", "AQ3.2.AK32.5432", 3, kOpenerAfterNewSuit, {}, "2N"},
    {"four diamonds without the stopper raise them", "432.2.AKQ3.A432", 3, kOpenerAfterNewSuit, {}, "3D"},
    {"four diamonds and a void raise them", "AQ32..AK32.5432", 3, kOpenerAfterNewSuit, {}, "3D"},
};
INSTANTIATE_TEST_SUITE_P(OpenerAfterPartnersMajor, FourthCallSub, ::testing::ValuesIn(kOpenerGroup), RowName);

// ---- Partner's 4S after our 3NT answer to 1S (no Jacoby 2NT).
const std::vector<std::string> kThreeNotrumpAnswer = {"1S", "P", "3N", "P", "4S", "P"};
const SubRow kMajorRaise[] = {
    {"eighteen and a singleton ask for aces", "KQ2.A.KQ32.KJ432", 1, kThreeNotrumpAnswer, {{"Jacoby2NT", 0}}, "4N"},
    {"below twenty the game stands", "K32.A32.KQ32.Q32", 1, kThreeNotrumpAnswer, {{"Jacoby2NT", 0}}, "PW"},
    {"with Jacoby 2NT on these rows do not hold", "K32.A32.KQ32.Q32", 1, kThreeNotrumpAnswer, {}, "-"},
};
INSTANTIATE_TEST_SUITE_P(AfterThreeNotrumpAnswer, FourthCallSub, ::testing::ValuesIn(kMajorRaise), RowName);

// ---- Partner's new suit at two over our inverted raise: key cards, a
// stopper shown, an ace cued, a fit, notrump or the minor, at the cheapest
// level.
const std::vector<std::string> kInvertedNewSuit = {"1D", "P", "2D", "P", "2H", "P"};
const SubRow kInvertedNewSuitRows[] = {
    {"three aces and the trump queen ask for key cards", "A32.A32.A32.KQ32", 1, kInvertedNewSuit, {}, "4D", 'd'},
    {"a spade stopper is shown", "K32.432.5432.Q32", 1, kInvertedNewSuit, {}, "2S", 'd'},
    {"the club ace is cued with fourteen", "432.KQ2.AQ2.K432", 1, kInvertedNewSuit, {}, "3C", 'd'},
    {"three good hearts agree them", "432.KQ2.KQ2.KQ32", 1, kInvertedNewSuit, {}, "3H", 'd'},
    {"twelve balanced without a spade stopper bid notrump", "432.K32.KQ2.KQ32", 1, kInvertedNewSuit, {}, "2N", 'd'},
    {"otherwise the minor", "432.432.Q32.K432", 1, kInvertedNewSuit, {}, "3D", 'd'},
};
INSTANTIATE_TEST_SUITE_P(InvertedMinorNewSuit, FourthCallSub, ::testing::ValuesIn(kInvertedNewSuitRows), RowName);

// ---- Partner's 3NT jump shift over our inverted raise.
const std::vector<std::string> kInvertedThreeNotrump = {"1D", "P", "2D", "P", "3NJ", "P"};
const SubRow kInvertedThreeNotrumpRows[] = {
    {"seventeen balanced bid six notrump", "KQ2.KQ2.A32.K432", 1, kInvertedThreeNotrump, {}, "6N", 'd'},
    {"twenty balanced bid seven", "KQ2.KQ2.AQ2.AK32", 1, kInvertedThreeNotrump, {}, "7N", 'd'},
    {"an unbalanced hand asks with Gerber", "KQ2.A2.K2.K65432", 1, kInvertedThreeNotrump, {}, "4C", 'd'},
};
INSTANTIATE_TEST_SUITE_P(InvertedMinorThreeNotrump, FourthCallSub, ::testing::ValuesIn(kInvertedThreeNotrumpRows),
                         RowName);

// ---- Our takeout double of their 1D, partner's penalty double of their 3D;
// they too made a takeout double earlier in the auction.
TEST(SubDeciderTakeoutDouble, PartnersPenaltyDoubleIsLeftToStand)
{
    SubRow row{"", "AQ32.KJ32.2.K432", 1, {"P", "1D", "X", "P", "1H", "2D", "2H", "3D", "X", "P"}, {}, "PW"};
    SetUpFourthCall(row);
    Auction.DblFlagEW = true;
    bool decided = false, passWanted = false, stopNow = true;
    FourthCallSubDecider(decided, passWanted, stopNow);
    EXPECT_TRUE(passWanted);
    EXPECT_FALSE(stopNow);
}

// ---- New Minor Forcing's call, called directly: the balanced minor hand
// opposite partner's 2NT jump shift goes to notrump at its points' level.
struct ForcingRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    const char* Expected;
};

void PrintTo(const ForcingRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

class NewMinorForcingCallRows : public ::testing::TestWithParam<ForcingRow> {};

TEST_P(NewMinorForcingCallRows, ChoosesStrainAndLevel)
{
    const ForcingRow& row = GetParam();
    SubRow turn{row.Name, row.Hand, 1, row.Calls, {}, ""};
    SetUpFourthCall(turn);
    bool decided = false, passWanted = false, stopNow = false;
    fourth_call::FourthCallSubFrame f{decided, passWanted, stopNow};
    fourth_call::LoadSubFrame(f);
    const i32 before = RecordedCallCount();
    fourth_call::NewMinorForcingCall(f);
    EXPECT_EQ(RecordedCallCount(), before + 1);
    EXPECT_TRUE(stopNow);
    EXPECT_TRUE(SideCallFlag());
    EXPECT_EQ(LastCallText(), row.Expected) << row.Name;
}

const std::vector<std::string> kDiamondsHeartsJumpShift = {"1D", "P", "1H", "P", "2NJ", "P"};
const std::vector<std::string> kSpadesHeartsJumpShift = {"1S", "P", "2H", "P", "2NJ", "P"};
const ForcingRow kForcingRows[] = {
    {"sixteen go to six notrump", "A32.KJ2.AKJ32.32", kDiamondsHeartsJumpShift, "6N"},
    {"seventeen go to five notrump", "A32.KQ2.AKJ32.32", kDiamondsHeartsJumpShift, "5N"},
    {"eighteen go to seven notrump", "A32.KQ2.AKJ32.J2", kDiamondsHeartsJumpShift, "7N"},
    {"unbalanced: the other minor", "A3.KQ2.AKJ432.32", kDiamondsHeartsJumpShift, "3C"},
    {"five of another major after partner's major: clubs", "32.AKJ32.K32.Q32", kSpadesHeartsJumpShift, "3C"},
    {"without the longer major: diamonds", "32.AKJ3.K32.Q432", kSpadesHeartsJumpShift, "3D"},
};
INSTANTIATE_TEST_SUITE_P(Rows, NewMinorForcingCallRows, ::testing::ValuesIn(kForcingRows),
                         RowNameOf<ForcingRow>);

// ---- The bid step makes one call: the bid, or a pass when the rule's
// routine found no strain.
TEST(SubDeciderBidStep, MakesTheBidOrPassesWithoutAStrain)
{
    struct Row {
        WideChar Strain;
        const char* Expected;
    };
    const Row rows[] = {{'h', "2H"}, {'b', "P"}, {'0', "P"}};
    for (const Row& row : rows) {
        SubRow turn{"", "K2.AQJ54.K32.432", 1, kDiamondsSpadesNotrump, {}, ""};
        SetUpFourthCall(turn);
        bool decided = false, passWanted = false, stopNow = false;
        fourth_call::FourthCallSubFrame f{decided, passWanted, stopNow};
        Auction.NewLevel = '1';
        const i32 before = RecordedCallCount();
        f.BidKeptLevel(row.Strain);
        EXPECT_EQ(RecordedCallCount(), before + 1) << static_cast<char>(row.Strain);
        EXPECT_TRUE(stopNow);
        EXPECT_EQ(LastCallText(), row.Expected) << static_cast<char>(row.Strain);
    }
}

// ---- The double step makes one legal call: a double, a redouble of the
// opponents' double of our contract, or else a pass.
TEST(SubDeciderDoubleStep, MakesALegalCallOrPasses)
{
    struct Row {
        std::vector<std::string> Calls;
        const char* Expected;
    };
    const Row rows[] = {
        {{"1S", "P", "2S", "P", "P"}, "X"},   // their contract: doubled
        {{"1S", "X", "2S", "X", "P"}, "P"},   // partner doubled it: no redouble of our own double
        {{"P", "1H", "X", "P", "P"}, "XX"},   // our contract doubled: redoubled
    };
    for (const Row& row : rows) {
        SubRow turn{"", "A2.KQ43.432.AK32", 2, row.Calls, {}, ""};
        SetUpFourthCall(turn);
        bool decided = false, passWanted = false, stopNow = false;
        fourth_call::FourthCallSubFrame f{decided, passWanted, stopNow};
        const i32 before = RecordedCallCount();
        f.DoubleAndStop();
        EXPECT_EQ(RecordedCallCount(), before + 1);
        EXPECT_TRUE(stopNow);
        EXPECT_EQ(LastCallText(), row.Expected) << row.Calls.size();
    }
}

// ---- The ace-ask values test by the agreed strain.
struct ValuesRow {
    const char* Hand;
    WideChar Agreed;
    bool Expected;
};

TEST(AceAskValues, DependOnAcesAndTheAgreedStrain)
{
    const ValuesRow rows[] = {
        {"A32.Q5432.32.432", 'h', false},   // one ace without the trump king
        {"A32.K5432.32.432", 'h', true},    // one ace with the trump king: a major is enough
        {"A32.432.A32.5432", 'd', true},    // diamonds: two aces
        {"A32.5432.432.K32", 'd', false},   // diamonds: one ace and the king, no shortness
        {"A3.5432.2.K5432", 'd', true},     // diamonds: one ace and the king with a singleton
        {"A32.A32.5432.432", 'c', false},   // clubs: two aces without shortness
        {"A32.A432.5432.2", 'c', true},     // clubs: two aces and a singleton
        {"A32.A32.A432.A2", 'c', true},     // clubs: four aces
        {"A32.A32.5432.432", 'b', false},   // no agreed strain
    };
    for (const ValuesRow& row : rows) {
        LoadHand(3, row.Hand);
        SetSideAgreedSuit(row.Agreed);
        EXPECT_EQ(AceAskValues(), row.Expected) << row.Hand << " agreed " << static_cast<char>(row.Agreed);
    }
}

// ---- The longer of the two suits neither their first bid nor our second named.
TEST(LongerOtherSuit, ComparesTheRemainingPair)
{
    struct Row {
        const char* Hand;
        std::vector<std::string> Calls;
        WideChar Expected;
    };
    // Their diamonds and our clubs leave spades and hearts.
    const std::vector<std::string> theirDiamondsOurClubs = {"1D", "1S", "P", "2C", "P"};
    const Row rows[] = {
        {"432.5432.K32.A32", theirDiamondsOurClubs, 'h'},
        {"5432.432.K32.A32", theirDiamondsOurClubs, 's'},
        {"5432.5432.K3.A32", theirDiamondsOurClubs, 's'},  // equal: the higher
        {"5432.5432.K3.A32", {"1N", "X", "P", "2C", "P"}, 'b'},  // their bid names no suit
    };
    for (const Row& row : rows) {
        SubRow turn{"", row.Hand, 4, row.Calls, {}, ""};
        SetUpFourthCall(turn);
        bool found = false;
        EXPECT_EQ(LongerOtherSuit(found), row.Expected) << row.Hand;
        // Found is set even when no suit comes back: the bid step then
        // passes rather than bid no strain.
        EXPECT_TRUE(found) << row.Hand;
    }
}

// ---- The second run: rows tried when no first-run rule made the call.
// Partner opened 3C over nothing, they overcalled 3D, our cue bid, partner's
// 4H: four aces and 28 points bid the slam, less asks for the pass.
const std::vector<std::string> kOverTheirThreeLevel = {"3C", "3D", "4D", "P", "4H", "P"};
// Partner's 1NT rebid at the one level.
const std::vector<std::string> kPartnersOneNotrump = {"1D", "P", "1S", "P", "1N", "P"};
const SubRow kRunTwo[] = {
    {"four aces and 28 points bid six of partner's major", "AK2.AKQ2.AKQ2.A2", 1, kOverTheirThreeLevel, {}, "6H"},
    {"fewer values over their three-level overcall pass", "AK2.KQ32.KQ32.A2", 1, kOverTheirThreeLevel, {}, "PW"},
    {"twenty balanced with every suit stopped bid 6NT", "AK32.KQ32.AJ2.K2", 1, kPartnersOneNotrump, {}, "6N"},
    {"nineteen balanced do not", "AK32.KQ32.AT2.K2", 1, kPartnersOneNotrump, {}, "-"},
};
INSTANTIATE_TEST_SUITE_P(RunTwo, FourthCallSub, ::testing::ValuesIn(kRunTwo), RowName);

} // namespace
