// The fourth hand's rules when it does not choose a winning card: the
// defenders' ten from T-9 and their count, the follow under a ruff, the
// planned discard, the declaring side's win under partner's J-T and the
// ruff, over-ruff or pass of a seat void in the suit led.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/fourth_hand/fourth_hand_discards.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct FollowLowCase {
    const char* Name;
    Table T;
    const char* Want;  // the card chosen, "-" when the rules leave it open
    i32 Winner = 0;    // the trick's winner afterwards, 0 when not checked
    std::function<void()> Memory = nullptr;  // deal memory set after the table
};

// The fourth seat as the cascade's earlier rules leave it: the facts taken,
// the suit led under the cursor and the lowest-winner search made.
void SetFourthSeat(const FollowLowCase& c)
{
    SetTable(c.T);
    ClearPlayRuleMemory();
    SetCombinedLengths(CurSeat);
    DummyShape = TDummyShapeRec{};
    OpeningLd = TOpeningLdRec{};
    OpeningLd.Suit = CurrentTrick[1].Suit;
    OpeningLd.Seat = CurrentTrick[1].Seat;
    OpeningLd.Rank = CurrentTrick[1].Rank;
    LeadPlan = TLeadPlanRec{};
    ShortWeakSuit = 0;
    SideTrumpLen = 0;
    if (c.Memory) c.Memory();
    CurSuit = CurrentTrick[1].Suit;
    FindLowestWinningCd(false);
    using fourth_hand::F;
    F = fourth_hand::Facts{};
    F.Dummy = DummySeat();
    F.T = DealState.TrumpSuit;
    F.N = CardsPlayedByCurSeat();
    F.Def = BidSeatIsDefender();
    F.Partner = PartnerOf(CurSeat);
    F.TAA = TrumpsAllAccounted();
    F.L = CurrentTrick[1].Suit;
    SideFirstBid(F.FirstBid);
}

void RunCases(const std::vector<FollowLowCase>& cases)
{
    for (const FollowLowCase& c : cases) {
        SetFourthSeat(c);
        bool done = false;
        fourth_hand::FollowLowRules(done);
        if (std::string(c.Want) == "-") {
            EXPECT_FALSE(done) << c.Name << ": " << CursorCardText();
            continue;
        }
        EXPECT_TRUE(done) << c.Name;
        EXPECT_EQ(CursorCardText(), c.Want) << c.Name;
        if (c.Winner != 0) {
            EXPECT_EQ(WinningCard.Seat, c.Winner) << c.Name;
        }
    }
}

// South declares three notrump; South leads a diamond, West follows low and
// the dummy's jack wins: East, a defender, plays last.
const char* const kNorthAceJack = "K32.AQ5.KQ4.A73";
const Trick kDummysJackWins{{3, "D4"}, {4, "D2"}, {1, "DJ"}};

} // namespace

TEST(FourthHandFollowLow, DefenderBehindTheDummysWinner)
{
    RunCases({
        {"T-9 on top behind the dummy's A-J: the ten",
         {"3t", 3, {kNorthAceJack, "Q54.J987.J965.T9", "AJ6.KT.A873.K86", "T987.643.T2.Q5"}, "", kDummysJackWins, 2},
         "DT"},
        {"with the king gone the ten is no longer shown",
         {"3t", 3, {kNorthAceJack, "Q54.J987.J965.T9", "AJ6.KT.A873.86", "T987.643.T2.Q5"}, "...K", kDummysJackWins, 2},
         "-"},
        {"three low cards: the lowest, an odd count",
         {"3t", 3, {"K32.AQ5.KQ4.AQ7", "Q54.J987.J96.852", "AJ6.KT.A873.K6", "T987.643.T25.T9"}, "", kDummysJackWins, 2},
         "D2"},
        {"four low cards: the second highest, an even count",
         {"3t", 3, {"K32.AQ5.KQ4.AQ7", "Q54.J987.J9.8632", "AJ6.KT.A873.K5", "T987.643.T652."}, "", kDummysJackWins, 2},
         "D6"},
    });
}

TEST(FourthHandFollowLow, PlannedDiscardOfTheReturnSuit)
{
    // East is void in hearts and has planned to return partner's spades.
    const auto plannedSpades = [] {
        OpeningLd.Suit = kSpades;
        OpeningLd.Seat = kWest;
        LeadPlan.DefSeat = kEast;
        LeadPlan.DefSuit = kSpades;
        LeadPlan.DefMark = false;
    };
    RunCases({
        {"the planned suit's ten goes",
         {"3t", 3, {"K32.AQ5.KQ4.A73", "T4..J9654.T9862", "AJ6.KT5.A873.K5", "Q987.643.T2.QJ4"}, "",
          {{3, "H4"}, {4, "H3"}, {1, "HQ"}}, 2},
         "ST", 0, plannedSpades},
        {"a master is kept and nothing is decided",
         {"3t", 3, {"K32.AQ5.KQ4.A73", "A4..J9654.T9862", "QJ6.KT5.A873.K5", "T987.643.T2.QJ4"}, "",
          {{3, "H4"}, {4, "H3"}, {1, "HQ"}}, 2},
         "-", 0, plannedSpades},
    });
    EXPECT_EQ(CurSuit, kHearts);
}

TEST(FourthHandFollowLow, DeclaringSideUnderARuffOrAKing)
{
    RunCases({
        // West leads a diamond against four spades and East ruffs it.
        {"follows low under the opponents' ruff",
         {"4s", 3, {"T98.KQJ3.AKQ4.73", "J54.T987.JT98.", "AKQ76.A54.32.K54", "2.62.765.AQJT98"}, "",
          {{4, "DA"}, {1, "D2"}, {2, "S3"}}, 3},
         "D4"},
        // West leads the king of hearts: North's J-T-x and South's A-x.
        {"wins the king at once with the ace over partner's J-T",
         {"4s", 3, {"T98.JT5.AKQ4.732", "J54.9876.JT98.5", "AKQ76.A4.32.K54", "32.Q32.765.QJT98"}, "",
          {{4, "HK"}, {1, "H5"}, {2, "H6"}}, 3},
         "HA", 3},
    });
}

TEST(FourthHandFollowLow, VoidDeclarerRuffsOverRuffsOrWaits)
{
    // Four spades: West leads a diamond and South is void in it. With
    // eleven trumps gone South's two are the last.
    const auto trumpsOut = [] { TrumpsPlayedNS = 6, TrumpsPlayedEW = 5; };
    // The opponents have taken three tricks: one more beats the contract.
    const auto threeTricksDown = [] { CardsPlayedBy(kSouth) = 3; };
    RunCases({
        {"with all trumps out the lowest trump ruffs",
         {"4s", 3, {"..AKQ4.7432", ".T987.JT98.5", "76.AK5.AKQ32.", "..765.AQJT98"}, "",
          {{4, "DA"}, {1, "D2"}, {2, "D3"}}, 3},
         "S6", 3, trumpsOut},
        {"an opponent's ruff with all trumps out is left to the later rules",
         {"4s", 3, {"..AKQ4.7432", ".T987.JT98.", "76.AK5.AKQ32.", "..765.AQJT98"}, "",
          {{4, "DA"}, {1, "D2"}, {2, "S8"}}, 3},
         "-", 0, trumpsOut},
        {"over-ruffs with the lowest trump above the ruff when the trick beats the contract",
         {"4s", 3, {"K2.AKQ4.AKQ4.74", "J54.T987.JT98.", "Q53.AK5.AK532.", "..765.AQJT98"}, "",
          {{4, "DA"}, {1, "D4"}, {2, "S9"}}, 3},
         "SQ", 3, threeTricksDown},
        {"does not over-ruff while the contract is not at stake",
         {"4s", 3, {"K2.AKQ4.AKQ4.74", "J54.T987.JT98.", "Q53.AK5.AK532.", "..765.AQJT98"}, "",
          {{4, "DA"}, {1, "D4"}, {2, "S9"}}, 3},
         "-"},
    });
}

TEST(FourthHandFollowLow, AceJackTenOverTheKingAtTrickOne)
{
    // Three notrump by South: West leads the king of hearts and South, with
    // A-J-T-4, takes it at once and plans to lead the suit again.
    const auto take = [](const char* north) {
        FollowLowCase c{"", {"3t", 3, {north, "KQJ.853.KQJT.QJ4", "A76.AJT4.A76.A76", "T98.KQ976.98.T98"}, "",
                             {{4, "HK"}, {1, "H2"}, {2, "H3"}}, 3},
                        "-"};
        SetFourthSeat(c);
        bool done = false;
        fourth_hand::FollowLowRules(done);
        return done;
    };
    EXPECT_TRUE(take("5432.92.5432.K32"));
    EXPECT_EQ(CursorCardText(), "HA");
    EXPECT_EQ(WinningCard.Seat, kSouth);
    EXPECT_EQ(LeadPlan.DeclSeat, kSouth);
    EXPECT_EQ(LeadPlan.DeclSuit, kHearts);
    EXPECT_TRUE(LeadPlan.DeclMark);
    // With the queen in the dummy nothing is planned by this rule.
    take("5432.Q2.5432.K32");
    EXPECT_EQ(LeadPlan.DeclSuit, 0);
}
