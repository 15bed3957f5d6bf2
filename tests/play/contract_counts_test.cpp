#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/predicates.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

TEST(ContractCounts, TricksThatMakeOrDefeatTheContract)
{
    struct Case {
        const char* Name;
        const char* Contract;
        i32 Seat, TricksNS, PlayedBySeat, N;
        bool Makes, Defeats, OppsDefeat;
    } cases[] = {
        {"start of 4S, North needs ten", "4s", 1, 0, 0, 10, true, true, true},
        {"start of 4S, nine are not enough", "4s", 1, 0, 0, 9, false, true, true},
        {"start of 4S, four defeat it", "4s", 2, 0, 0, 4, false, true, true},
        {"start of 4S, three do not", "4s", 2, 0, 0, 3, false, false, false},
        {"one trick beats a grand slam", "7s", 2, 0, 0, 1, false, true, true},
        // East has played to trick 5; North-South won three of four: East-West hold two.
        {"East in mid-trick", "3t", 2, 3, 5, 3, false, true, true},
        {"East in mid-trick, one short", "3t", 2, 3, 5, 2, false, false, false},
        {"doubled is the same", "4D", 2, 0, 0, 3, false, false, false},
    };
    for (const Case& c : cases) {
        SetContract("4s", 1);
        Auction.Contract.Level = c.Contract[0];
        if (c.Contract[1] != 'D') Auction.Contract.Strain = c.Contract[1];
        else Auction.Contract.By = 'D';
        PlayCounts = TPlayCountRec{};
        PlayCounts.TricksNS = c.TricksNS;
        CurSeat = c.Seat;
        CardsPlayedBy(c.Seat) = c.PlayedBySeat;
        EXPECT_EQ(MakesContractWith(c.N), c.Makes) << c.Name;
        EXPECT_EQ(DefeatsContractWith(c.N), c.Defeats) << c.Name;
        // For the other side's seat, the opponents are this side.
        CurSeat = c.Seat % 4 + 1;
        CardsPlayedBy(CurSeat) = c.PlayedBySeat;
        EXPECT_EQ(OppsDefeatWith(c.N, false), c.OppsDefeat) << c.Name;
    }
    CurSeat = 0;
    EXPECT_FALSE(MakesContractWith(13));
    EXPECT_FALSE(DefeatsContractWith(13));
    EXPECT_FALSE(OppsDefeatWith(13, false));
}

TEST(ContractCounts, TheTopCardConditionOfTheDefeatTest)
{
    SetContract("4s", 1);
    PlayCounts = TPlayCountRec{};
    PutHandInPlay(2, ".Q.K92.87");
    SetPlayed("..T.");
    CurSeat = 2;
    struct Case {
        i32 Suit;
        bool Want;
    } cases[] = {{2, false}, {3, true}, {4, false}, {1, false}};  // singleton, K-9-2, eight high, void
    for (const Case& c : cases) {
        CurSuit = c.Suit;
        EXPECT_TRUE(OppsDefeatWith(4, false));
        EXPECT_EQ(OppsDefeatWith(4, true), c.Want) << c.Suit;
    }
    SetPlayed("..A.");
    CurSuit = 3;
    EXPECT_FALSE(OppsDefeatWith(4, true));  // the ace played is above the king
}

TEST(ContractCounts, PlanSuitCountAndLateTests)
{
    SetContract("4h", 3);
    PutHandInPlay(3, "A2.KQ32.A2.A2");
    PutHandInPlay(1, "3.AJ5.K3.QJ3");
    SeatToPlay(3);
    CurSuit = 0;
    PlanSuits[0] = 4;  // North holds three diamonds, South four trumps
    PlayCounts = TPlayCountRec{};
    EXPECT_TRUE(PlanSuitCountReachesLevel());  // 3 + 4 + 0 >= 4
    Auction.Contract.Level = '7';
    EXPECT_TRUE(PlanSuitCountReachesLevel());
    PlanSuits[0] = 1;
    EXPECT_FALSE(PlanSuitCountReachesLevel());  // 1 + 4 + 0 < 7
    PlayCounts.TricksNS = 2;
    EXPECT_TRUE(PlanSuitCountReachesLevel());
    EXPECT_EQ(CurSuit, 0);

    SetPlayed("K...");
    CurSuit = 1;
    CardsPlayedBy(3) = 9;
    EXPECT_FALSE(LateAndSideLacksMaster());  // South's ace
    CurSuit = 2;
    SetPlayed(".A...");
    PutHandInPlay(3, "A2.Q32.A2.A2");
    PutHandInPlay(1, "3.J5.K3.QJ3");
    EXPECT_TRUE(LateAndSideLacksMaster());  // the king is out
    CardsPlayedBy(3) = 8;
    EXPECT_FALSE(LateAndSideLacksMaster());
}
