// The holding tests and suit finders of the defenders' closing lead rules:
// South declares four spades, North is the dummy and West is on lead. Each
// row sets the dummy's and the leader's cards (and the cards gone) that
// reach or miss the finder it names.
#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "play/defence_leads/defence_leads.h"
#include "play/predicates/closing_defender_holdings.h"
#include "play/predicates/dummy_strong_for_enemy_nt_range.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/played_cards.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void WestLeads(const char* north, const char* west, const char* played = "", const char* east = "...")
{
    SetTable({"4s", kSouth, {north, east, "...", west}, played, {}, kWest});
    AuctionSuit1 = AuctionSuit2 = AuctionSuit3 = AuctionSuit4 = 0;
    AvoidSuit = 0;
    SavedSeat = kWest;
    OpeningLd = TOpeningLdRec{};
    LeadCard = TCardRec{};
    ChosenSuit = 0;
}

TCardRec CardOf(i32 suit, i32 rank, i32 seat)
{
    TCardRec c;
    c.Suit = suit;
    c.Rank = rank;
    c.Seat = seat;
    return c;
}

struct FinderRow {
    const char* Name;
    bool (*Finder)();
    const char* North;
    const char* West;
    const char* Played;
    i32 Cur;       // CurSuit on the call
    i32 Expected;  // the suit found, 0 for none
};

TEST(ClosingDefenderFinders, FirstQualifyingSuitOrNone)
{
    const FinderRow rows[] = {
        {"queen third under the dummy's king", FindHonourUnderDummyKingSuit, "5432.K5..", ".Q83..", "", 0, kHearts},
        {"queen third with the ten second", FindHonourUnderDummyKingSuit, "5432.K5..", ".QT3..", "", 0, 0},
        {"queen third in a touched suit", FindHonourUnderDummyKingSuit, "5432.K5..", ".Q83..", ".2..", 0, 0},
        {"jack-high four-four", FindUnbidWeakFourFourSuit, "..J432.", "..T987.", "", 0, kClubs},
        {"queen-high four facing four", FindUnbidWeakFourFourSuit, "..J432.", "..Q987.", "", 0, 0},
        {"A-Q-10 over K-J-x-x", HeldAQTenOverDummyKJxx, "5.KJ32..", ".AQT..", "", 0, kHearts},
        {"A-Q-10 over K-J-x", HeldAQTenOverDummyKJxx, "5.KJ3..", ".AQT..", "", 0, 0},
        {"the dummy's ace outside CurSuit", FindDummyAceNonTrumpSuit, "A.A2.A3.", "", "", kHearts, kClubs},
        {"the third suit beside two aces", FindSuitBesideDummyTwoAces, "5.K32.A2.A3", "", "", kSpades, kHearts},
        {"no three-card third suit", FindSuitBesideDummyTwoAces, "5.K3.A2.A3", "", "", kSpades, 0},
        {"queen doubleton under A-J-x", FindQueenDoubletonUnderDummyAJ, "5.AJ3..", ".Q4..", "", 0, kHearts},
        {"queen doubleton under A-J-x-x", FindQueenDoubletonUnderDummyAJ, "5.AJ32..", ".Q4..", "", 0, 0},
        {"A-Q-9 over the jack", FindTenaceTripleOverDummyTop, "5432.J32..", ".AQ9..", "", 0, kHearts},
        {"K-Q-9 over the jack: top touching", FindTenaceTripleOverDummyTop, "5432.J32..", ".KQ9..", "", 0, 0},
        {"ten doubleton under the dummy's queen", FindUntouchedSmallDoubleton, "..Q32.", "..T4.", "", 0, kClubs},
        {"ten doubleton under the dummy's king", FindUntouchedSmallDoubleton, "..K32.", "..T4.", "", 0, 0},
        {"doubleton under A-K-Q-J", FindDoubletonUnderDummyAKQJ, "...AKQJ", "...32", "", 0, kDiamonds},
        {"tripleton under A-K-Q-J", FindDoubletonUnderDummyAKQJ, "...AKQJ", "...432", "", 0, 0},
        {"king doubleton over the queen", FindShortSuitOverDummyTop, "..Q32.", "..K4.", "", 0, kClubs},
        {"jack doubleton under the queen", FindShortSuitOverDummyTop, "..Q32.", "..J4.", "", 0, 0},
        {"ten-high under the dummy's nine second", FindLowSuitOutsideOppSuits, ".J9..", ".T5..", "", 0, kHearts},
        {"jack-high is too strong", FindLowSuitOutsideOppSuits, ".J9..", ".J5..", "", 0, 0},
        {"K-x-x-x under Q-J-10", FindKxxxUnderDummyQJT, "..QJT.", "..K432.", "", 0, kClubs},
        {"K-x-x-x under Q-J-10-x", FindKxxxUnderDummyQJT, "..QJT2.", "..K432.", "", 0, 0},
    };
    for (const FinderRow& r : rows) {
        WestLeads(r.North, r.West, r.Played);
        CurSuit = r.Cur;
        ChosenSuit = 0;
        const bool found = r.Finder();
        EXPECT_EQ(found, r.Expected != 0) << r.Name;
        EXPECT_EQ(ChosenSuit, r.Expected) << r.Name;
    }
}

// Partner (East) won the trick-one card as the second-highest of a suit the
// declarer topped: the dummy's top just below partner's card.
TEST(ClosingDefenderFinders, PartnerSecondHighOverDummy)
{
    struct Row {
        const char* Name;
        const char* North;
        i32 EastRank;
        i32 Expected;
    };
    const Row rows[] = {
        {"the dummy's ten under partner's jack", "5432.T2..", kJack, kHearts},
        {"the dummy's nine two below partner's jack", "5432.92..", kJack, 0},
    };
    for (const Row& r : rows) {
        WestLeads(r.North, ".3..");
        // Four hearts gone: the declarer's king, partner's card, two low.
        auto& row = PlayedCards[kHearts];
        row[1] = CardOf(kHearts, kKing, kSouth);
        row[2] = CardOf(kHearts, r.EastRank, kEast);
        row[3] = CardOf(kHearts, kFive, kWest);
        row[4] = CardOf(kHearts, kFour, kNorth);
        EXPECT_EQ(FindSuitPartnerSecondHighOverDummy(), r.Expected != 0) << r.Name;
        EXPECT_EQ(ChosenSuit, r.Expected) << r.Name;
    }
}

TEST(ClosingDefenderTests, DummyHoldsTwoSideAces)
{
    // One side ace: false, but ChosenSuit names it.
    WestLeads("5.A2.32.", "2...");
    CurSuit = kDiamonds;
    EXPECT_FALSE(DummyHoldsTwoSideAces());
    EXPECT_EQ(ChosenSuit, kHearts);
    // Two side aces and the leader holding trumps: the trumps.
    WestLeads("5.A2.A2.", "2...");
    CurSuit = kDiamonds;
    EXPECT_TRUE(DummyHoldsTwoSideAces());
    EXPECT_EQ(ChosenSuit, kSpades);
    // Two side aces, the leader without trumps: the last ace suit.
    WestLeads("5.A2.A2.", ".2..");
    CurSuit = kDiamonds;
    EXPECT_TRUE(DummyHoldsTwoSideAces());
    EXPECT_EQ(ChosenSuit, kClubs);
}

TEST(ClosingDefenderTests, DummyControlsTwoSideSuits)
{
    WestLeads("52.A2.3.", "");
    CurSuit = kDiamonds;  // the dummy's void diamonds and singleton club
    EXPECT_TRUE(DummyControlsTwoSideSuits());
    WestLeads("5.A2.3.", "");
    CurSuit = kDiamonds;  // one trump: only the heart ace counts
    EXPECT_FALSE(DummyControlsTwoSideSuits());
}

TEST(ClosingDefenderTests, CountCashableMasterSuits)
{
    // Hearts and clubs masters; the dummy (with trumps) is void in clubs.
    WestLeads("5.2..2", ".A.A.");
    EXPECT_EQ(CountCashableMasterSuits(), 1);
    // The dummy out of trumps: both count.
    WestLeads(".2..2", ".A.A.");
    EXPECT_EQ(CountCashableMasterSuits(), 2);
}

// Partner led the opening lead in hearts; the ranks below it are seen in
// the leader's hand, the dummy or the cards gone, or not.
TEST(ClosingDefenderTests, LowerCardsOfLeadAccounted)
{
    struct Row {
        const char* Name;
        WideChar Leader;
        i32 Rank;
        const char* North;
        const char* West;
        bool Expected;
    };
    const Row rows[] = {
        {"partner's two", 'E', kTwo, "", "", true},
        {"the leader's own lead", 'W', kTwo, "", "", false},
        {"partner's six, two ranks below unseen", 'E', kSix, ".5..", ".4..", true},
        {"partner's six, three ranks below unseen", 'E', kSix, ".5..", "", false},
    };
    for (const Row& r : rows) {
        WestLeads(r.North, r.West);
        OpeningLd.Leader = r.Leader;
        OpeningLd.Suit = kHearts;
        OpeningLd.Rank = r.Rank;
        CurSuit = kClubs;
        EXPECT_EQ(LowerCardsOfLeadAccounted(), r.Expected) << r.Name;
        EXPECT_EQ(CurSuit, kClubs) << r.Name;
    }
}

TEST(ClosingDefenderTests, LhoHonourOnLastTrick)
{
    // West led the last trick in hearts; North (after West) played the queen.
    WestLeads("", ".32..", ".AQ54..");
    LeadCard = CardOf(kHearts, kAce, kWest);
    LastTrick[1] = CardOf(kHearts, kAce, kWest);
    LastTrick[2] = CardOf(kHearts, kQueen, kNorth);
    LastTrick[3] = CardOf(kHearts, kFive, kEast);
    LastTrick[4] = CardOf(kHearts, kFour, kSouth);
    CurSuit = kHearts;
    EXPECT_TRUE(LhoHonourOnLastTrick());
    LastTrick[2].Rank = kJack;
    EXPECT_FALSE(LhoHonourOnLastTrick());
    // The fourth card counts when the present leader led the trick.
    LastTrick[4].Rank = kKing;
    EXPECT_TRUE(LhoHonourOnLastTrick());
}

TEST(ClosingDefenderTests, VoidSideSuitLedAtTrick2)
{
    WestLeads("", "2.32..2");
    AllTricks = TAllTricks{};
    AllTricks.Tricks[2][1] = CardOf(kClubs, kFive, kSouth);
    ChosenSuit = kDiamonds;
    EXPECT_TRUE(VoidSideSuitLedAtTrick2());
    EXPECT_EQ(ChosenSuit, kDiamonds);
    AllTricks.Tricks[2][1] = CardOf(kHearts, kFive, kSouth);
    EXPECT_FALSE(VoidSideSuitLedAtTrick2());
}

} // namespace

namespace {

TEST(ClosingDefenderTests, TrumpTrickAfterOwnOpeningLead)
{
    WestLeads("", "2.32..");
    OpeningLd.Leader = 'W';
    OpeningLd.Suit = kHearts;
    LeadCard = CardOf(kSpades, kFive, kWest);
    ChosenSuit = kHearts;
    EXPECT_TRUE(TrumpTrickAfterOwnOpeningLead());
    ChosenSuit = kClubs;
    EXPECT_FALSE(TrumpTrickAfterOwnOpeningLead());
    ChosenSuit = kHearts;
    LeadCard = CardOf(kHearts, kFive, kWest);
    EXPECT_FALSE(TrumpTrickAfterOwnOpeningLead());
}

TEST(ClosingDefenderTests, DummyStrongForEnemyNTRange)
{
    WestLeads("", "");
    PointsOf(PointKind::HCP, kNorth) = 11;
    EXPECT_TRUE(DummyStrongForEnemyNTRange());
    PointsOf(PointKind::HCP, kNorth) = 9;
    EXPECT_FALSE(DummyStrongForEnemyNTRange());
}

} // namespace
