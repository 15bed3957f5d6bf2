// The middle decider of the opener's third call after its minor-suit
// groups, called as its caller calls it: each row gives North's hand
// (spades, hearts, clubs, diamonds), the auction from North's deal, the
// switches and side marks, and the outcome: the call made, "wants pass"
// when the decider asks its caller to pass, or "" when it leaves the seat
// to the completion decider.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "bidding/late_rounds/entries.h"
#include "core/auction_record.h"
#include "core/sides.h"
#include "core/state.h"
#include "tests/support/bidding_fixture.h"
#include "tests/support/openers_third_call_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct LaterRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    SideMarks Marks;
    const char* Expected;
    std::vector<ConvSetting> Convs = {};
};

void PrintTo(const LaterRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<LaterRow>;

struct LaterOutcome {
    std::string Call;
    bool Decided = false;
    bool PassWanted = false;
    i32 Calls = 0;
};

LaterOutcome RunDecider(const LaterRow& row)
{
    SetUpOpenersThirdCall(row.Hand, row.Calls, row.Convs, row.Marks);
    LaterOutcome out;
    const i32 before = RecordedCallCount();
    Open3MidDecider(out.Decided, out.PassWanted);
    out.Calls = RecordedCallCount() - before;
    if (out.Calls > 0) out.Call = LastCallText();
    else if (out.PassWanted) out.Call = "wants pass";
    return out;
}

class Open3MidLater : public ::testing::TestWithParam<LaterRow> {};

TEST_P(Open3MidLater, ReachesTheOutcomeItsRowSays)
{
    PrefsRestore keep;
    const LaterRow& row = GetParam();
    const LaterOutcome out = RunDecider(row);
    EXPECT_EQ(out.Call, row.Expected) << row.Name << ": " << row.Hand;
    EXPECT_LE(out.Calls, 1) << "one call a turn";
    EXPECT_FALSE(out.Calls == 1 && out.PassWanted) << "a call never comes with a pass wish";
    if (out.Calls == 1) {
        EXPECT_TRUE(out.Decided);
    }
}

// ---- The strong two-bid's continuation and the second long suit.

// 2C 2D 2S, partner raises spades.
const std::vector<std::string> kStrongTwoSpades = {"2C", "P", "2D", "P", "2S", "P", "3S", "P"};
// Benjamin 2D with partner's next-suit-up 2H, then spades raised.
const std::vector<std::string> kBenjaminSpades = {"2D", "P", "2H", "P", "2S", "P", "3S", "P"};
// 1S 2H 3C, partner back to 3S.
const std::vector<std::string> kSpadesClubsBackToThree = {"1S", "P", "2H", "P", "3C", "P", "3S", "P"};
// 1S 2H 3C, partner's 4H.
const std::vector<std::string> kSpadesClubsFourHearts = {"1S", "P", "2H", "P", "3C", "P", "4H", "P"};
// 1S 2H 3C, partner's 3NT.
const std::vector<std::string> kSpadesClubsThreeNotrump = {"1S", "P", "2H", "P", "3C", "P", "3N", "P"};
// 1S 2H 3C 4S, West sacrifices in 5H.
const std::vector<std::string> kSpadesGameTheirFiveHearts = {"1S", "P", "2H", "P", "3C", "P", "4S", "5H"};

const LaterRow kStrongTwoAndSecondSuit[] = {
    {"strong two: the ace ask with twenty-four", "AKQJ54.AK2.A2.K2", kStrongTwoSpades, {'s'}, "4N"},
    {"strong two: six of the agreed suit below the ask", "AKQJ54.AQ2.K2.32", kStrongTwoSpades, {'s'}, "6S"},
    {"strong two: the ask with Herbert's next suit up and a small singleton", "AKQJ54.2.AK2.AQ2", kBenjaminSpades,
     {'s'}, "4N", {{"BenjF", 1}, {"HerbF", 1}}},
    {"6-5: the second suit gives way to the agreed suit below game", "AKJ654.2.KQ543.2", kSpadesClubsBackToThree,
     {'s'}, "4S"},
    {"6-5 after a jump: the ask, and 4NT made with the asker mark cleared", "AKQJ54.2.AKQ54.2",
     kSpadesClubsFourHearts, {'s', false, false, true}, "4N"},
    {"6-5 without values over their five-level sacrifice passes", "AJ9654.2.KQ543.2", kSpadesGameTheirFiveHearts,
     {'s'}, "wants pass"},
};
// The ask of the two-suiter's first step is made as 4NT by the group's last
// step, which takes back the asker mark the ask recorded, and the turn
// makes that one call.
TEST(Open3MidLaterSecondSuit, TheAskIsMadeWithItsAskerMarkTakenBack)
{
    PrefsRestore keep;
    const LaterRow row{"", "AKQJ54.2.AKQ54.2", kSpadesClubsFourHearts, {'s', false, false, true}, "4N"};
    const LaterOutcome out = RunDecider(row);
    EXPECT_EQ(out.Call, "4N");
    EXPECT_EQ(out.Calls, 1);
    EXPECT_EQ(BlackwoodAsker, 'b');
    EXPECT_FALSE(SideCallFlag());
}

// Over partner's 3NT the two-suiter's ask is Gerber; partner's major game
// then asks for a pass, and the ask's marks are taken back with it.
TEST(Open3MidLaterSecondSuit, AnAskEndingInAPassLeavesNoAskerMark)
{
    PrefsRestore keep;
    const LaterRow row{"", "AKQJ54.2.AKQ54.2", kSpadesClubsThreeNotrump, {'s', false, false, true}, "wants pass"};
    const LaterOutcome out = RunDecider(row);
    EXPECT_EQ(out.Call, "wants pass");
    EXPECT_EQ(GerberAsker, 'b');
    EXPECT_EQ(BlackwoodAsker, 'b');
    EXPECT_FALSE(SideCallFlag());
}

INSTANTIATE_TEST_SUITE_P(StrongTwoAndSecondSuit, Open3MidLater, ::testing::ValuesIn(kStrongTwoAndSecondSuit), RowName);

// ---- The seat that did not open; the opener in competition and after a reverse.

// Partner opened 1D, raised our 1H, and over West's 2S bid 3H.
const std::vector<std::string> kPartnerOpenedHeartsRaised = {"P", "P", "1D", "P", "1H", "P",
                                                             "2H", "2S", "P", "P", "3H", "P"};
// Partner opened 1H, rebid 2H over our 2C, and over West's 2S bid 3H.
const std::vector<std::string> kPartnerOpenedHeartsAgain = {"P", "P", "1H", "P", "2C", "P",
                                                            "2H", "2S", "P", "P", "3H", "P"};
// 1C 1H 2D, partner's 2H.
const std::vector<std::string> kClubsDiamondsTwoHearts = {"1C", "P", "1H", "P", "2D", "P", "2H", "P"};
// 1C 1H 2D, partner's 3D.
const std::vector<std::string> kClubsDiamondsThreeDiamonds = {"1C", "P", "1H", "P", "2D", "P", "3D", "P"};
// 1S 1NT 2C, partner's 2S.
const std::vector<std::string> kSpadesNotrumpClubsTwoSpades = {"1S", "P", "1N", "P", "2C", "P", "2S", "P"};
// 1D 1S 2C, partner's 3S.
const std::vector<std::string> kDiamondsSpadesClubsThreeSpades = {"1D", "P", "1S", "P", "2C", "P", "3S", "P"};
// 1D 1S 2D, partner's 3D.
const std::vector<std::string> kDiamondsRebidRaised = {"1D", "P", "1S", "P", "2D", "P", "3D", "P"};

const LaterRow kPartnerAndCompetition[] = {
    {"responder with partner's long diamonds bids the slam there", "A2.AKJ4.3.AQJ542", kPartnerOpenedHeartsRaised,
     {'h'}, "6D"},
    {"responder's game raise of partner's major", "32.KJ54.32.AQ542", kPartnerOpenedHeartsRaised, {'h'}, "4H"},
    {"responder with nothing more passes below five", "J32.KJ54.Q32.Q32", kPartnerOpenedHeartsRaised, {'h'}, "wants pass"},
    {"responder raises partner's rebid suit with thirteen", "K2.Q54.AKJ54.432", kPartnerOpenedHeartsAgain, {'h'}, "4H"},
    {"a weak responder passes", "K32.Q54.QJ654.32", kPartnerOpenedHeartsAgain, {'h'}, "wants pass"},
    {"after a reverse the major game", "AK2.KQ54.AQ54.32", kClubsDiamondsTwoHearts,
     {'h', false, false, false, false, true}, "4H"},
    {"the same hand without the reverse is left to the completion decider", "AK2.KQ54.AQ54.32",
     kClubsDiamondsTwoHearts, {'h'}, ""},
    {"a minimum after 1NT passes, call flag or not", "Q9654.K2.KJ54.32", kSpadesNotrumpClubsTwoSpades, {'s', true},
     "wants pass"},
    {"after a reverse with a minor agreed: five of the minor", "A2.K2.AQ54.KQJ54", kClubsDiamondsThreeDiamonds,
     {'d', false, false, false, false, true}, "5D"},
    {"with the call flag a balanced minimum bids notrump", "QJ4.A2.Q54.KJ432", kDiamondsSpadesClubsThreeSpades,
     {'s', true}, "3N"},
    {"the rebid minor raised: a minimum passes", "32.K2.Q54.KJ6432", kDiamondsRebidRaised, {'d'}, "wants pass"},
};
INSTANTIATE_TEST_SUITE_P(PartnerAndCompetition, Open3MidLater, ::testing::ValuesIn(kPartnerAndCompetition), RowName);

// ---- The three level.

// 1D (1S) 2C 2H, partner's 3D.
const std::vector<std::string> kDiamondsOverTheirSpades = {"1D", "1S", "2C", "P", "2H", "P", "3D", "P"};
// 1H 1S 2H, partner's 3H.
const std::vector<std::string> kHeartsRebidRaised = {"1H", "P", "1S", "P", "2H", "P", "3H", "P"};
// 1H 1S 2C, partner's 3H.
const std::vector<std::string> kHeartsSpadesClubsThreeHearts = {"1H", "P", "1S", "P", "2C", "P", "3H", "P"};
// 1H 2C 2D, partner's 3D.
const std::vector<std::string> kHeartsClubsDiamondsRaised = {"1H", "P", "2C", "P", "2D", "P", "3D", "P"};
// 1H 2D 2S, partner's 3C.
const std::vector<std::string> kHeartsDiamondsSpadesThreeClubs = {"1H", "P", "2D", "P", "2S", "P", "3C", "P"};
// 1D 1S 2D, partner's 3D (the minor rebid and raised).
// 1C 1H 1S, partner's jump to 3H.
const std::vector<std::string> kClubsHeartsSpadesJumpRaise = {"1C", "P", "1H", "P", "1S", "P", "3H", "P"};
// 1C 1H 1S, partner's 2NT.
const std::vector<std::string> kClubsHeartsSpadesTwoNotrump = {"1C", "P", "1H", "P", "1S", "P", "2N", "P"};
// 1C 1H 2H, partner's 2NT.
const std::vector<std::string> kClubsHeartsRaisedTwoNotrump = {"1C", "P", "1H", "P", "2H", "P", "2N", "P"};

const LaterRow kThreeLevel[] = {
    {"their suit stopped: notrump game", "KJ4.AQ54.2.KJ542", kDiamondsOverTheirSpades, {'d'}, "3N"},
    {"own suit rebid and raised with a minimum: pass", "2.AJ6543.K54.432", kHeartsRebidRaised, {'h', true}, "wants pass"},
    {"second suit after a jump, one ace: the agreed suit", "K2.AKJ54.KQJ4.Q2", kHeartsSpadesClubsThreeHearts,
     {'h', false, false, true}, "4H"},
    {"second suit after a jump, a small singleton: the ace ask", "A2.AKJ54.KQJ4.2", kHeartsSpadesClubsThreeHearts,
     {'h', false, false, true}, "4N"},
    {"two-over-one with diamonds agreed: five diamonds", "K2.AJ654.2.KQ654", kHeartsClubsDiamondsRaised,
     {'d', false, false, false, true}, "5D", {{"Forcing1NTF", 1}}},
    {"two-over-one with clubs agreed: four clubs", "2.AJ654.KQ654.K2", kHeartsDiamondsSpadesThreeClubs,
     {'c', false, false, false, true}, "4C", {{"Forcing1NTF", 1}}},
    {"the rebid minor raised, sixteen: four of the minor", "K2.A2.Q54.KJ6432", kDiamondsRebidRaised, {'d'}, "4D"},
    {"the minor rebid and raised, seventeen: partner's major", "K54.A32.32.AKJ54", kDiamondsRebidRaised, {'d'}, "3S"},
    {"the minor rebid and raised, eighteen: five of the minor", "K54.A32.2.AKQJ54", kDiamondsRebidRaised, {'d'}, "5D"},
    {"a void after partner's jump raise: cue of the first-bid ace", "K654.A432.AKJ54.", kClubsHeartsSpadesJumpRaise,
     {'h', false, false, true}, "4C"},
    {"the major raised, partner's 2NT: game in the major", "K54.KQ54.AQ54.32", kClubsHeartsRaisedTwoNotrump, {'h'},
     "4H"},
    {"partner's 2NT over a new suit: notrump game with a long minor", "AK54.32.KQ854.A2", kClubsHeartsSpadesTwoNotrump,
     {'h'}, "3N"},
    {"nothing fits: the agreed suit at the cheapest level", "2.AJ6543.AK4.432", kHeartsRebidRaised, {'h', true}, "4H"},
};
// A slam sequence under way goes on by the slam rules in place of the
// three-level group, whose default would bid the agreed suit.
TEST(Open3MidLaterThreeLevel, ASlamSequenceUnderWayGoesOnInstead)
{
    PrefsRestore keep;
    SetUpOpenersThirdCall("2.AJ6543.AK4.432", kHeartsRebidRaised, {}, {'h', true});
    SetSideSlamStage('1');
    bool decided = false, passWanted = false;
    const i32 before = RecordedCallCount();
    Open3MidDecider(decided, passWanted);
    const i32 calls = RecordedCallCount() - before;
    EXPECT_LE(calls, 1);
    EXPECT_FALSE(passWanted);
    if (calls == 1) {
        EXPECT_NE(LastCallText(), "4H");
    }
}

INSTANTIATE_TEST_SUITE_P(ThreeLevel, Open3MidLater, ::testing::ValuesIn(kThreeLevel), RowName);

// ---- The game level.

// 1S 3NT 4C, partner's 4S.
const std::vector<std::string> kSpadesThreeNotrump = {"1S", "P", "3N", "P", "4C", "P", "4S", "P"};
// 1D 1S 2C, partner's 4S.
const std::vector<std::string> kDiamondsSpadesClubsFourSpades = {"1D", "P", "1S", "P", "2C", "P", "4S", "P"};
// 1S 2H 3C, partner's 4H: spades agreed before.
const std::vector<std::string> kSpadesHeartsClubsFourHearts = {"1S", "P", "2H", "P", "3C", "P", "4H", "P"};

const LaterRow kGameLevel[] = {
    {"partner's 3NT response: six of the agreed suit", "AKJ54.K2.AQ54.32", kSpadesThreeNotrump, {'s'}, "6S"},
    {"partner's 3NT response with nineteen: seven", "AKJ54.K2.AQ54.A2", kSpadesThreeNotrump, {'s'}, "7S"},
    {"their sacrifice over our game is doubled", "AK654.K2.KQ4.432", kSpadesGameTheirFiveHearts, {'s'}, "X"},
    {"partner's raise to four: the ace ask with a singleton ace", "AK54.A.K32.KQJ54", kDiamondsSpadesClubsFourSpades,
     {'s'}, "4N"},
    {"partner's new suit at four: back to the agreed suit", "AK654.2.AKJ4.432", kSpadesHeartsClubsFourHearts, {'s'},
     "4S"},
    {"below the Advanced level the same hand passes", "AK654.2.AKJ4.432", kSpadesHeartsClubsFourHearts, {'s'}, "wants pass",
     {{"Advanced", 0}, {"Intm", 1}}},
};
// Their contract over our game already stands redoubled: no double can
// follow, so the rule makes no call and the decider asks for a pass.
TEST(Open3MidLaterGameLevel, ARedoubledSacrificeIsNotDoubledAgain)
{
    PrefsRestore keep;
    SetUpOpenersThirdCall("AK654.K2.KQ4.432", kSpadesGameTheirFiveHearts, {}, {'s'});
    Auction.Contract.By = 'Z';
    Auction.DblFactor = 4;
    bool decided = false, passWanted = false;
    const i32 before = RecordedCallCount();
    Open3MidDecider(decided, passWanted);
    EXPECT_EQ(RecordedCallCount(), before);
    EXPECT_FALSE(decided);
    EXPECT_TRUE(passWanted);
}

INSTANTIATE_TEST_SUITE_P(GameLevel, Open3MidLater, ::testing::ValuesIn(kGameLevel), RowName);

} // namespace
