// The responder's new-suit rebid: its early calls, the choice of the rule
// group after the pick, the fourth-suit call its rules share and the side's
// call flag at its exit. Hands are spades.hearts.clubs.diamonds for the seat
// to act after the calls (dealer given); results read "<strain><level>"
// ("-" no call, "pass") with "+done", "+jumpshift" (the seat's mark),
// "+fourth" (the seat is the fourth-suit bidder), "+flag" (the side's flag
// byte), "+jump" (the side's jump bid), "+call" (the side's call flag) and
// "+agreed x" (the side's agreed strain).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/common/hand_tests.h"
#include "bidding/responder_rebid/entries.h"
#include "bidding/responder_rebid/new_suit_frame.h"
#include "core/alert_flags.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/resets.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::responder_rebid;
using namespace kestrix::test;

namespace {

struct NewSuitRow {
    const char* Name;
    const char* Hand;
    i32 Dealer;
    std::vector<std::string> Calls;
    WideChar Agreed;  // the side's agreed strain before the turn ('b' none)
    const char* Expected;
};

void PrintTo(const NewSuitRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<NewSuitRow>;

// The turn as the callers hand it over: the seat to act with its hand, the
// suits the side has shown, the level the last call construction left.
void SetUpNewSuitTurn(const NewSuitRow& row)
{
    ResetDoubleState();
    SetConvs({{"ACOLF", 0}, {"Forcing1NTF", 0}, {"RKCF", 0}, {"NwMinorF", 0}});
    Prefs.Basic = 0;
    Prefs.Advanced = 1;
    SetUpTurn(row.Hand, row.Dealer, row.Calls);
    MarkSuitsShownBySide();
    if (row.Agreed != 'b') SetSideAgreedSuit(row.Agreed);
    ClearSideCallFlag();
    FourthSuitBidder = 'b';
    Auction.NewLevel = '1';
    PassChosenF = false;
}

std::string Outcome(bool done, WideChar strain)
{
    std::string out = "-";
    if (PassChosenF) out = "pass";
    else if (strain != 'b') out = std::string(1, static_cast<char>(strain)) + static_cast<char>(Auction.NewLevel);
    if (done && !PassChosenF) out += "+done";
    if (HasJumpShifted()) out += "+jumpshift";
    if (FourthSuitBidder == BidLetter) out += "+fourth";
    bool flag = false;
    GetSideFlag(flag);
    if (flag) out += "+flag";
    if (SideJumpBid()) out += "+jump";
    if (SideCallFlag()) out += "+call";
    if (SideAgreedSuit() != 'b') out += std::string("+agreed ") + static_cast<char>(SideAgreedSuit());
    return out;
}

// ---- The early calls: each row is decided by the notrump or the pass rule,
// or by neither ("-").

std::string RunEarlyCalls(const NewSuitRow& row)
{
    SetUpNewSuitTurn(row);
    bool done = false;
    WideChar strain = 'b';
    NewSuitFrame f{done, strain};
    LoadNewSuitValues(f);
    NewSuitEarlyCalls(f);
    return Outcome(done, strain);
}

class NewSuitEarlyCallRows : public ::testing::TestWithParam<NewSuitRow> {};

TEST_P(NewSuitEarlyCallRows, DecideWhatTheRowSays)
{
    const NewSuitRow& row = GetParam();
    EXPECT_EQ(RunEarlyCalls(row), row.Expected) << row.Name;
}

const NewSuitRow kEarlyRows[] = {
    {"clubs agreed, partner's last call spades: the cheapest notrump", "K32.AQ32.K32.Q32", 1,
     {"1C", "P", "1H", "P", "1S", "P"}, 'c', "t1+done+agreed c"},
    {"the agreed strain is partner's last: no early call", "K32.AQ32.K32.Q32", 1,
     {"1C", "P", "1H", "P", "1S", "P"}, 's', "-+agreed s"},
    {"partner overcalled a minor, we bid notrump, partner repeated it: notrump", "Q32.K32.A32.QJ32", 2,
     {"1S", "2C", "P", "2N", "P", "3C", "P"}, 'b', "t1+done"},
    {"partner overcalled, our second bid a suit: no early call", "Q32.K32.A32.QJ32", 2,
     {"1S", "2C", "P", "2D", "P", "3C", "P"}, 'b', "-"},
    {"partner's three-level opening repeated at game, our suit spades: pass", "AKQJ32.2.AK2.432", 1,
     {"3H", "P", "3S", "P", "4H", "P"}, 'b', "pass"},
    {"the same with our long suit partner's hearts: no pass", "AKQ2.KQJ432.A2.2", 1,
     {"3H", "P", "3S", "P", "4H", "P"}, 'b', "-"},
    {"partner's opening repeated below game: no pass", "AKQJ32.2.AK2.432", 1, {"3H", "P", "3S", "P", "4C", "P"},
     'b', "-"},
};
INSTANTIATE_TEST_SUITE_P(Rows, NewSuitEarlyCallRows, ::testing::ValuesIn(kEarlyRows), RowName);

// ---- The group chosen after the pick.

struct GroupRow {
    const char* Name;
    const char* Hand;
    i32 Dealer;
    std::vector<std::string> Calls;
    bool Advanced;
    bool Picked;          // the pick finds a suit
    NewSuitGroup Group;
};

void PrintTo(const GroupRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

class NewSuitGroupRows : public ::testing::TestWithParam<GroupRow> {};

TEST_P(NewSuitGroupRows, PickAndGateChooseTheGroup)
{
    const GroupRow& row = GetParam();
    SetUpNewSuitTurn({row.Name, row.Hand, row.Dealer, row.Calls, 'b', ""});
    Prefs.Advanced = row.Advanced ? 1 : 0;
    bool done = false;
    WideChar strain = 'b';
    NewSuitFrame f{done, strain};
    LoadNewSuitValues(f);
    const bool picked = PickNewSuit(f);
    EXPECT_EQ(picked, row.Picked) << row.Name;
    EXPECT_EQ(done, row.Picked) << row.Name;
    EXPECT_EQ(ChooseNewSuitGroup(f, picked), row.Group) << row.Name;
}

const GroupRow kGroupRows[] = {
    {"silent opponents, clubs diamonds hearts, four spades: the uncontested rules", "AQ32.32.K2.KQ432", 1,
     {"1C", "P", "1D", "P", "1H", "P"}, true, true, NewSuitGroup::Uncontested},
    {"the opponents bid hearts, our diamonds picked: the picked suit stands", "AQ32.32.K2.KQ432", 1,
     {"1C", "1H", "1S", "P", "2C", "P"}, true, true, NewSuitGroup::PickedSuit},
    {"the picked diamonds repeat partner's third bid: no usable suit", "AQ32.32.K2.KQ43", 1,
     {"1C", "1H", "1S", "P", "2D", "P"}, true, true, NewSuitGroup::NoUsableSuit},
    {"a passed hand picks the fourth suit at Advanced level: no usable suit", "KQ32.32.K2.Q5432", 3,
     {"P", "P", "1C", "P", "1D", "P", "1H", "P"}, true, true, NewSuitGroup::NoUsableSuit},
    {"the same at Basic level: the picked suit stands", "KQ32.32.K2.Q5432", 3,
     {"P", "P", "1C", "P", "1D", "P", "1H", "P"}, false, true, NewSuitGroup::PickedSuit},
    {"only our own spades hold four cards: no usable suit", "AQ32.432.KQ3.K43", 1,
     {"1C", "1H", "1S", "P", "2C", "P"}, true, false, NewSuitGroup::NoUsableSuit},
};
INSTANTIATE_TEST_SUITE_P(Rows, NewSuitGroupRows, ::testing::ValuesIn(kGroupRows), RowNameOf<GroupRow>);

// ---- The fourth suit forcing.

std::string RunFourthSuitForcing(const NewSuitRow& row, bool& forced)
{
    SetUpNewSuitTurn(row);
    bool done = false;
    WideChar strain = 'b';
    NewSuitFrame f{done, strain};
    LoadNewSuitValues(f);
    forced = ForceWithFourthSuit(f);
    return Outcome(done, strain);
}

class FourthSuitForcingRows : public ::testing::TestWithParam<NewSuitRow> {};

TEST_P(FourthSuitForcingRows, BidsTheFourthSuitAsTheRowSays)
{
    const NewSuitRow& row = GetParam();
    bool forced = false;
    EXPECT_EQ(RunFourthSuitForcing(row, forced), row.Expected) << row.Name;
    EXPECT_EQ(forced, std::string(row.Expected) != "-") << row.Name;
}

const NewSuitRow kFourthSuitRows[] = {
    {"over partner's one heart with three spades: a two-spade jump shift", "Q32.32.AK2.KQ432", 1,
     {"1C", "P", "1D", "P", "1H", "P"}, 'b', "s2+done+jumpshift+fourth+flag+call"},
    {"four spades after a club opening and a heart rebid: a natural spade bid", "AQ32.32.K2.KQ432", 1,
     {"1C", "P", "1D", "P", "1H", "P"}, 'b', "s1+done+call"},
    {"spades the fourth suit over partner's clubs: the cheapest spades, agreement dropped", "Q32.AK32.K2.Q432", 1,
     {"1D", "P", "1H", "P", "2C", "P"}, 'c', "s1+done+fourth+call"},
    {"two suits bid, none fourth: nothing changes", "Q32.AK32.K2.Q432", 1, {"1H", "P", "1S", "P", "2H", "P"}, 'b',
     "-"},
};
INSTANTIATE_TEST_SUITE_P(Rows, FourthSuitForcingRows, ::testing::ValuesIn(kFourthSuitRows), RowName);

// ---- The exit: the side's call flag for a new call of ours, none after
// the uncontested rules.

struct ExitRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    bool CallFlag;
};

void PrintTo(const ExitRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

class NewSuitExitRows : public ::testing::TestWithParam<ExitRow> {};

TEST_P(NewSuitExitRows, SetTheSidesCallFlagAsTheRowSays)
{
    const ExitRow& row = GetParam();
    SetUpNewSuitTurn({row.Name, row.Hand, 1, row.Calls, 'b', ""});
    bool done = false;
    WideChar strain = 'b';
    RespondNewSuitDecider(done, strain);
    EXPECT_TRUE(done) << row.Name;
    EXPECT_EQ(SideCallFlag(), row.CallFlag) << row.Name;
}

const ExitRow kExitRows[] = {
    {"the uncontested rules' raise to game ends the decider: no call flag", "32.AQ32.K2.KQ432",
     {"1C", "P", "1D", "P", "1H", "P"}, false},
    {"a new suit over the opponents' overcall: the call flag", "AQ32.32.K2.KQ432", {"1C", "1H", "1S", "P", "2C", "P"},
     true},
};
INSTANTIATE_TEST_SUITE_P(Rows, NewSuitExitRows, ::testing::ValuesIn(kExitRows), RowNameOf<ExitRow>);

// ---- The groups' rules, entered as the decider enters them: after its
// pick. Each row names the rule that decides it. First the uncontested
// rules, with the opponents silent.

struct GroupRuleRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;  // from North's deal
    bool Basic;                      // Basic level (else Advanced)
    std::vector<ConvSetting> Convs;  // beyond the fixture's card
    const char* Expected;
};

void PrintTo(const GroupRuleRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

// The decider's pick, then the group's rules when the pick leads to
// `group`; "not this group" otherwise.
std::string RunGroupAfterPick(const GroupRuleRow& row, NewSuitGroup group, i32 dealer = 1)
{
    SetUpNewSuitTurn({row.Name, row.Hand, dealer, row.Calls, 'b', ""});
    SetConvs(row.Convs);
    Prefs.Basic = row.Basic ? 1 : 0;
    Prefs.Advanced = row.Basic ? 0 : 1;
    bool done = false;
    WideChar strain = 'b';
    NewSuitFrame f{done, strain};
    LoadNewSuitValues(f);
    const bool picked = PickNewSuit(f);
    if ((!picked && group != NewSuitGroup::NoUsableSuit) || ChooseNewSuitGroup(f, picked) != group)
        return "not this group";
    if (group == NewSuitGroup::Uncontested) NewSuitUncontestedRules(f);
    else if (group == NewSuitGroup::PickedSuit) NewSuitPickedSuitRules(f);
    else NewSuitNoUsableSuitRules(f);
    return Outcome(done, strain);
}

class NewSuitUncontestedRows : public ::testing::TestWithParam<GroupRuleRow> {};

TEST_P(NewSuitUncontestedRows, DecideByTheRuleNamed)
{
    const GroupRuleRow& row = GetParam();
    EXPECT_EQ(RunGroupAfterPick(row, NewSuitGroup::Uncontested), row.Expected) << row.Name;
}

const GroupRuleRow kUncontestedRows[] = {
    {"raise of partner's last suit: four hearts and 14 make game", "32.AQ32.K2.KQ432",
     {"1C", "P", "1D", "P", "1H", "P"}, false, {}, "h4+done+agreed h"},
    {"raise of partner's last suit: four hearts and 10 jump at the one level", "32.Q432.K2.KJ432",
     {"1C", "P", "1D", "P", "1H", "P"}, false, {}, "h3+done+jump+agreed h"},
    {"seven-card suit: diamonds with 11 jump", "AJ32.2.2.KQJ5432", {"1C", "P", "1D", "P", "1H", "P"}, false, {},
     "d3+done+jump"},
    {"fourth suit at the one level: four of partner's clubs, a singleton and 17", "2.AK32.AQ32.KJ32",
     {"1C", "P", "1H", "P", "1S", "P"}, false, {}, "d1+done+fourth+call"},
    {"balanced 3NT at the one level: four of partner's clubs, diamonds stopped", "Q32.AK32.Q432.K2",
     {"1C", "P", "1H", "P", "1S", "P"}, false, {}, "t3+done+jumpshift"},
    {"game in partner's rebid major: four spades, four clubs and 13", "KQ32.AJ32.K432.2",
     {"1C", "P", "1H", "P", "1S", "P"}, false, {}, "s4+done+agreed s"},
    {"raise of partner's first suit after a lower rebid: game with six diamonds", "KQ32.2.32.AKJ432",
     {"1D", "P", "1S", "P", "2C", "P"}, false, {}, "d4+done+agreed d"},
    {"fourth suit over a one-level rebid: four spades and 11 bid them naturally", "KQ32.Q32.32.KJ32",
     {"1C", "P", "1D", "P", "1H", "P"}, false, {}, "s1+done+call"},
    {"notrump with 11 or 12: the same at Basic level bids 2NT", "KQ32.Q32.32.KJ32",
     {"1C", "P", "1D", "P", "1H", "P"}, true, {}, "t2+done+jumpshift"},
    {"back to partner's first suit: four hearts and 8 at the cheapest level", "K32.K432.2.Q5432",
     {"1H", "P", "1S", "P", "2C", "P"}, false, {}, "h1+done+agreed h"},
};
INSTANTIATE_TEST_SUITE_P(Rows, NewSuitUncontestedRows, ::testing::ValuesIn(kUncontestedRows),
                         RowNameOf<GroupRuleRow>);

// ---- The rules of a picked suit that stands, entered as the decider
// enters them: after its pick, the opponents in the auction or the side
// without a fourth suit.

class NewSuitPickedRows : public ::testing::TestWithParam<GroupRuleRow> {};

TEST_P(NewSuitPickedRows, DecideByTheRuleNamed)
{
    const GroupRuleRow& row = GetParam();
    EXPECT_EQ(RunGroupAfterPick(row, NewSuitGroup::PickedSuit), row.Expected) << row.Name;
}

const GroupRuleRow kPickedRows[] = {
    {"partner's first minor over his 1NT: a jump with 11", "AQ32.32.K432.Q32", {"1C", "1H", "1S", "P", "1N", "P"},
     false, {}, "c3+done+jump+agreed c"},
    {"partner's first suit below the Advanced level: the jump raise", "AQ32.K32.KQ32.32",
     {"1C", "1H", "1S", "P", "2D", "P"}, true, {}, "c4+done+jump+call+agreed c"},
    {"partner's first suit, their overcall stopped, 14: notrump", "AQ32.K32.KQ32.32",
     {"1C", "1H", "1S", "P", "2D", "P"}, false, {}, "t1+done"},
    {"nineteen and four spades over partner's 1NT rebid: a jump shift", "AQ32.AK2.KQ2.K32",
     {"1D", "P", "1H", "P", "1N", "P"}, false, {{"NwMinorF", 1}}, "s3+done+jumpshift+flag+call"},
    {"the same without new minor forcing: spades at the cheapest level", "AQ32.AK2.KQ2.K32",
     {"1D", "P", "1H", "P", "1N", "P"}, false, {}, "s1+done+call"},
    {"all four suits stopped, hearts below our spades, over 1NT: 3NT", "KQ32.AJ32.Q32.K3",
     {"1D", "P", "1S", "P", "1N", "P"}, false, {}, "t3+done+flag+jump+call"},
    {"twelve to fourteen with two of partner's repeated hearts: game", "AQ32.K2.KJ32.432",
     {"1H", "P", "1S", "P", "2H", "P"}, false, {}, "h4+done+jump+agreed h"},
    {"their spades stopped over partner's 2NT with six diamonds: notrump", "A3.2.KQ32.KJ5432",
     {"1H", "1S", "2C", "P", "2N", "P"}, false, {}, "t1+done"},
    {"their spades not stopped over partner's 2NT: the picked diamonds", "432.A2.KQ32.KJ32",
     {"1H", "1S", "2C", "P", "2N", "P"}, false, {}, "d1+done"},
};
INSTANTIATE_TEST_SUITE_P(Rows, NewSuitPickedRows, ::testing::ValuesIn(kPickedRows), RowNameOf<GroupRuleRow>);

// ---- The rules without a usable new suit: no suit picked, or the picked
// suit repeats partner's third bid or is the fourth suit.

struct NoSuitRow {
    const char* Name;
    const char* Hand;
    i32 Dealer;
    std::vector<std::string> Calls;
    const char* Expected;
};

void PrintTo(const NoSuitRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

std::string RunNoUsableSuit(const NoSuitRow& row)
{
    return RunGroupAfterPick({row.Name, row.Hand, row.Calls, false, {}, ""}, NewSuitGroup::NoUsableSuit, row.Dealer);
}

class NewSuitNoUsableSuitRows : public ::testing::TestWithParam<NoSuitRow> {};

TEST_P(NewSuitNoUsableSuitRows, DecideByTheRuleNamed)
{
    const NoSuitRow& row = GetParam();
    EXPECT_EQ(RunNoUsableSuit(row), row.Expected) << row.Name;
}

const NoSuitRow kNoSuitRows[] = {
    {"notrump over partner's 1NT with 21: 3NT", "AQ3.KQ32.KQ2.AJ2", 1, {"1C", "P", "1H", "P", "1N", "P"}, "t3+done"},
    {"quantitative 4NT over partner's 1NT with 19 and no shortness", "AQ3.KQ32.K32.AJ2", 1,
     {"1C", "P", "1H", "P", "1N", "P"}, "t4+done"},
    {"four spades after clubs, diamonds, hearts, the fourth suit picked: one spade", "KQ32.32.K2.Q5432", 3,
     {"P", "P", "1C", "P", "1D", "P", "1H", "P"}, "s1+done"},
    {"balanced 14, four of partner's repeated clubs, their hearts stopped: 3NT", "AQ32.K32.KQ32.32", 1,
     {"1C", "1H", "1S", "P", "2C", "P"}, "t3+done"},
    {"partner's game in his repeated hearts: pass", "32.K32.AK432.Q32", 1, {"1H", "1S", "2C", "P", "4H", "P"},
     "pass"},
    {"no suit to show, no stopper, spades the fourth suit: the fourth suit forcing", "Q32.AK432.Q32.K2", 1,
     {"1D", "P", "1H", "P", "2C", "P"}, "s1+done+fourth+call"},
    {"two small of partner's diamonds and a weak hand: undecided", "Q432.K432.32.Q32", 1,
     {"1C", "1H", "1S", "P", "2D", "P"}, "-"},
    {"picked diamonds repeat partner's, too weak for support: undecided, the pick kept", "Q432.432.2.KJ32", 1,
     {"1C", "1H", "1S", "P", "2D", "P"}, "d1"},
};
INSTANTIATE_TEST_SUITE_P(Rows, NewSuitNoUsableSuitRows, ::testing::ValuesIn(kNoSuitRows), RowNameOf<NoSuitRow>);

// Handing the decision back sets the contract record back to the last
// undoubled bid; a doubled contract keeps its double.
TEST(NewSuitNoUsableSuit, UndecidedKeepsTheDoubleOnTheContract)
{
    const NoSuitRow row{"doubled", "Q432.432.2.KJ32", 1, {"1C", "1H", "1S", "P", "2D", "X"}, "d1"};
    EXPECT_EQ(RunNoUsableSuit(row), row.Expected);
    EXPECT_EQ(Auction.Contract.By, 'D');
    EXPECT_EQ(Auction.Contract.Level, '2');
    EXPECT_EQ(Auction.Contract.Strain, 'd');
}

// ---- Through the fourth call, which hands game values over to the rebid.

struct CallerRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;  // from North's deal
    const char* Call;                // the call made
};

void PrintTo(const CallerRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

class NewSuitThroughTheFourthCall : public ::testing::TestWithParam<CallerRow> {};

TEST_P(NewSuitThroughTheFourthCall, MakesTheCallTheRebidChose)
{
    const CallerRow& row = GetParam();
    ResetDoubleState();
    SetConvs({{"ACOLF", 0}, {"Forcing1NTF", 0}, {"RKCF", 0}, {"NwMinorF", 0}});
    Prefs.Basic = 0;
    Prefs.Advanced = 1;
    EXPECT_EQ(CallAfter(row.Hand, 1, row.Calls), row.Call) << row.Name;
}

const CallerRow kCallerRows[] = {
    {"four of partner's rebid hearts and 13 after clubs, diamonds, hearts: game", "K2.AQ32.32.KJ432",
     {"1C", "P", "1D", "P", "1H", "P"}, "4H"},
    {"fourteen with a five-card heart suit, spades the fourth suit: two spades", "Q32.AK432.Q32.K2",
     {"1D", "P", "1H", "P", "2C", "P"}, "2S"},
};
INSTANTIATE_TEST_SUITE_P(Rows, NewSuitThroughTheFourthCall, ::testing::ValuesIn(kCallerRows), RowNameOf<CallerRow>);

} // namespace
