// North's fifth call after the side's two-over-one response, through the
// round dispatcher: with a minor agreed (the minor, notrump, the double of
// their slam, the control cue bid, the pass of a minimum) and with no suit
// agreed (the reverser's long suit, the ace ask, the pass or raise of
// partner's new suit, notrump with stoppers, the two-suiter's suits).
// Hands are written spades.hearts.clubs.diamonds; North deals.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/bid_memory.h"
#include "tests/bidding/round4_fixture.h"
#include "tests/support/row_names.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct TwoOverOneRow {
    const char* Name;
    const char* Hand;
    std::vector<std::string> Calls;
    WideChar Agreed;  // 'b' none
    const char* Expected;
    std::vector<ConvSetting> Convs = {};
    bool GameForce = false;  // the side's game-force mark
    bool Reverse = false;    // this seat's rebid was a reverse
};

void PrintTo(const TwoOverOneRow& row, std::ostream* os) { *os << row.Name << " [" << row.Hand << "]"; }

const auto RowName = RowNameOf<TwoOverOneRow>;

// The deal set up to North's turn with the marks the side's earlier calls
// left (the two-over-one response among them); North's one call.
std::string NorthsCall(const TwoOverOneRow& row)
{
    Round4Marks marks;
    marks.Agreed = row.Agreed;
    const i32 before = SetUpNorthsFifthCall(row.Hand, row.Calls, row.Convs, marks);
    MarkSideTwoOverOne();
    if (row.GameForce) SetSideFlag(true);
    ReverseMade = row.Reverse;
    EXPECT_EQ(SideRound(), 4) << "North makes the side's fifth call";
    RoundDispatchNS();
    EXPECT_EQ(RecordedCallCount(), before + 1) << "one call a turn";
    return RecordedCallCount() > before ? LastCallText() : "";
}

class TwoOverOneAgreedMinor : public ::testing::TestWithParam<TwoOverOneRow> {};
class TwoOverOneNoAgreedSuit : public ::testing::TestWithParam<TwoOverOneRow> {};

TEST_P(TwoOverOneAgreedMinor, MakesTheCallItsRowSays)
{
    const TwoOverOneRow& row = GetParam();
    EXPECT_EQ(NorthsCall(row), row.Expected) << row.Name << ": " << row.Hand;
}

TEST_P(TwoOverOneNoAgreedSuit, MakesTheCallItsRowSays)
{
    const TwoOverOneRow& row = GetParam();
    EXPECT_EQ(NorthsCall(row), row.Expected) << row.Name << ": " << row.Hand;
}

// 1H 2C 3C, partner's 3D.
const std::vector<std::string> kHeartsClubsRaiseDiamonds = {"1H", "P", "2C", "P", "3C", "P", "3D", "P"};
// 1H 2C 2H, partner's 6C, and East's sacrifice in diamonds.
const std::vector<std::string> kPartnersSlamTheirSacrifice = {"1H", "P", "2C", "P", "2H", "P", "6C", "6D"};
// 1H 2C 2H, partner's 5C, and East's 6D.
const std::vector<std::string> kPartnersFiveTheirSix = {"1H", "P", "2C", "P", "2H", "P", "5C", "6D"};
// 1H 2C 2H over East's 1S, partner's 3C; then the same doubled by West
// for penalty.
const std::vector<std::string> kPartnersClubs = {"1H", "1S", "2C", "P", "2H", "P", "3C", "P"};
const std::vector<std::string> kPartnersClubsDoubled = {"1H", "1S", "2C", "P", "2H", "P", "3C", "X"};
// 1S 2D 3D, partner's 4D.
const std::vector<std::string> kSpadesDiamondsRaised = {"1S", "P", "2D", "P", "3D", "P", "4D", "P"};

const TwoOverOneRow kAgreedMinorRows[] = {
    {"short in partner's diamonds, spades stopped: notrump", "KQ3.AJ987.QJ54.2", kHeartsClubsRaiseDiamonds, 'c', "3N"},
    {"short in partner's diamonds, no spade stop: the agreed clubs", "32.AKJ87.KQ54.Q2", kHeartsClubsRaiseDiamonds, 'c',
     "4C"},
    {"their slam after the side bid six: doubled", "K32.AKJ87.32.Q32", kPartnersSlamTheirSacrifice, 'c', "X"},
    {"their slam when the side stopped at five: the agreed clubs", "K32.AKJ87.32.Q32", kPartnersFiveTheirSix, 'c',
     "7C"},
    {"two of partner's clubs over their spades: the agreed clubs", "KQ3.AQ987.32.432", kPartnersClubs, 'c', "4C"},
    {"the same with partner's clubs doubled for penalty: pass", "KQ3.AQ987.32.432", kPartnersClubsDoubled, 'c', "P"},
    {"three of partner's diamonds, a minimum: pass", "K2.AQ987.KJ5.432", kHeartsClubsRaiseDiamonds, 'c', "P"},
    {"game force, two aces and the ace of partner's diamonds: the club control", "AK432.32.A2.AQ43",
     kSpadesDiamondsRaised, 'd', "5C", {}, true},
};
INSTANTIATE_TEST_SUITE_P(Rows, TwoOverOneAgreedMinor, ::testing::ValuesIn(kAgreedMinorRows), RowName);

// 1D 2C 2H (a reverse), partner's 2S.
const std::vector<std::string> kReverseThenSpades = {"1D", "P", "2C", "P", "2H", "P", "2S", "P"};
// 1S 2C 3D (a jump shift), partner's 3H.
const std::vector<std::string> kJumpShiftThenHearts = {"1S", "P", "2C", "P", "3DJ", "P", "3H", "P"};
// 1S 2H 2S, partner's 3C.
const std::vector<std::string> kSpadesHeartsThenClubs = {"1S", "P", "2H", "P", "2S", "P", "3C", "P"};
// 1S 2C 2S, partner's 3D.
const std::vector<std::string> kSpadesClubsThenDiamonds = {"1S", "P", "2C", "P", "2S", "P", "3D", "P"};
// 1S 2C 2D, partner's 2H.
const std::vector<std::string> kSpadesClubsDiamondsThenHearts = {"1S", "P", "2C", "P", "2D", "P", "2H", "P"};
// 1S 2C 2H, partner's 3NT.
const std::vector<std::string> kSpadesClubsHeartsThenGame = {"1S", "P", "2C", "P", "2H", "P", "3N", "P"};
// 1H 2D 3C, partner's 3NT.
const std::vector<std::string> kHeartsDiamondsClubsThenGame = {"1H", "P", "2D", "P", "3C", "P", "3N", "P"};
// 1H 2C 2H, partner's 2NT.
const std::vector<std::string> kHeartsClubsHeartsThenNotrump = {"1H", "P", "2C", "P", "2H", "P", "2N", "P"};
// 1S 2C over West's 2D, 2S, partner's 2H.
const std::vector<std::string> kTheirDiamondsThenHearts = {"1S", "P", "2C", "2D", "2S", "P", "2H", "P"};

const TwoOverOneRow kNoAgreedSuitRows[] = {
    {"reverse, six diamonds, short spades: the reverse suit again", "2.AKJ4.32.AQJ876", kReverseThenSpades, 'b', "3H",
     {}, false, true},
    {"jump shift, four hearts, 22 points and two aces: the ace ask", "AKJ5.KQ54.2.AKQ5", kJumpShiftThenHearts, 'b',
     "4N", {{"BlackWoodF", 1}}},
    {"four of partner's clubs, a minimum, no forcing notrump: pass", "AKJ54.32.KJ54.32", kSpadesHeartsThenClubs, 'b',
     "P", {{"Forcing1NTF", 0}}},
    {"the same with the forcing notrump: partner's clubs raised", "AKJ54.32.KJ54.32", kSpadesHeartsThenClubs, 'b',
     "4C", {{"Forcing1NTF", 1}}},
    {"six spades rebid, hearts stopped: notrump", "AKJ654.K32.2.Q32", kSpadesClubsThenDiamonds, 'b', "3N"},
    {"four hearts, 16 points over two hearts: the jump to game", "AKJ5.KQ54.2.Q432", kSpadesClubsDiamondsThenHearts,
     'b', "4H"},
    {"four hearts, a minimum over two hearts: the cheapest raise", "AJ54.KQ54.2.Q432", kSpadesClubsDiamondsThenHearts,
     'b', "3H"},
    {"six spades and five hearts, a singleton king over 3NT: the spades", "AQ5432.KJ654.K.2",
     kSpadesClubsHeartsThenGame, 'b', "4S"},
    {"six hearts and five clubs, 12 points over 3NT: pass", "2.AK5432.KQ765.3", kHeartsDiamondsClubsThenGame, 'b',
     "P"},
    {"six hearts and five diamonds over partner's 2NT: the diamonds", "2.AK5432.2.KQ765",
     kHeartsClubsHeartsThenNotrump, 'b', "3D"},
    {"their diamonds stopped, three hearts: notrump at the level the call holds", "AKJ54.Q32.32.KJ2",
     kTheirDiamondsThenHearts, 'b', "3N"},
};
INSTANTIATE_TEST_SUITE_P(Rows, TwoOverOneNoAgreedSuit, ::testing::ValuesIn(kNoAgreedSuitRows), RowName);

} // namespace
