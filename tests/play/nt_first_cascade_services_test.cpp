// The suit tests and finders the declaring side's first notrump lead
// cascade leans on: South declares and is on
// lead, North the dummy, the opponents' cards are those not held or played.
#include <gtest/gtest.h>

#include <string>

#include "core/play_state.h"
#include "core/state.h"
#include "play/notrump/find_nine_fit_jack_out_suit.h"
#include "play/notrump/find_running_suit_for_contract.h"
#include "play/notrump/find_singleton_winner_to_cash.h"
#include "play/notrump/find_suit_ours_alone_no_entry.h"
#include "play/notrump/side_master_suit_count_is.h"
#include "play/predicates/dummy_and_opening_suit_tests.h"
#include "play/predicates/find_side_bid_honour_suit.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares `call` on lead after `tricks` tricks, `won` of them taken
// by the side; the plan records cleared.
void Deal(const char* south, const char* north, const char* played = "", const char* call = "3t", i32 tricks = 1,
          i32 won = 1)
{
    ClearPlayRuleMemory();
    SouthLeadsAsDeclarer(call, south, north, played, 2);
    CardsPlayedBy(3) = CardsPlayedBy(1) = tricks;
    PlayCounts.TricksNS = won;
    OpeningLd = TOpeningLdRec{};
    ChosenSuit = kDiamonds;
    ChosenCardIdx = 0;
    CurSuit = kClubs;
}

} // namespace

TEST(NTFirstCascadeServices, FindSideBidHonourSuit)
{
    struct Case {
        const char* Name;
        i32 Seat;
        i32 Suit;
        WideChar Want;
    } cases[] = {
        {"South's marked heart suit headed by the king", kSouth, kHearts, 'h'},
        {"North's marked club suit headed by the ace", kNorth, kClubs, 'c'},
        {"South's marked spade suit headed by the ten", kSouth, kSpades, '0'},
        {"an opponent's mark", kEast, kDiamonds, '0'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        BidSuits = {};
        Deal("T32.K32.32.K32", "54.54.A54.5", "", "3t");
        BidSuitOf(c.Seat, c.Suit) = SeatToLetter(c.Seat);
        TCallRec call;
        FindSideBidHonourSuit(call);
        EXPECT_EQ(call.Level, '0');
        EXPECT_EQ(call.Strain, c.Want);
        EXPECT_EQ(call.By, '0');
        BidSuits = {};
    }
}

TEST(NTFirstCascadeServices, SideMasterSuitCount)
{
    Deal("A2.K2.32.32", "3.A3.Q3.3", "", "3t");
    // Spades and hearts: the side's masters; clubs and diamonds: not.
    EXPECT_TRUE(SideMasterSuitCountIs(2));
    EXPECT_FALSE(SideMasterSuitCountIs(1));
    EXPECT_EQ(CurSuit, kClubs);
}

TEST(NTFirstCascadeServices, OpeningSuitQueenTenAfterAceJack)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        bool Want;
    } cases[] = {
        // Dummy's singleton spade was among the cards played at trick 1.
        {"Q-T over the king, ace and jack gone", "QT32.2.2.2", "5.3.3.3", "AJ98764...", true},
        {"the king played too", "QT32.2.2.2", "5.3.3.3", "AKJ9876...", false},
        {"the leader's second card the nine", "Q932.2.2.2", "5.3.3.3", "AJT8764...", false},
        {"too many out", "QT32.2.2.2", "5.3.3.3", "AJ...", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Deal(c.South, c.North, c.Played);
        OpeningLd.Suit = kSpades;
        EXPECT_EQ(OpeningSuitQueenTenAfterAceJack(), c.Want);
        EXPECT_EQ(ChosenSuit, c.Want ? kSpades : kDiamonds);
        EXPECT_EQ(CurSuit, kClubs);
    }
}

TEST(NTFirstCascadeServices, CashingFinders)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        bool (*Finder)();
        i32 Want;
    } cases[] = {
        // Hearts are the only candidate; North has no way in outside them.
        {"ours alone: no heart out", "2.J2.32.32", "3..54.54", ".AKQT9876543..", FindSuitOursAloneNoEntry, kHearts},
        {"ours alone: one out under the master", "2.A2.32.32", "3..54.54", ".KQT9876543..", FindSuitOursAloneNoEntry, kHearts},
        {"ours alone: one out over the leader", "2.Q2.32.32", "3..54.54", ".AJT9876543..", FindSuitOursAloneNoEntry, 0},
        {"ours alone: partner still holds one", "2.J2.32.32", "3.3.54.54", ".AKQT987654..", FindSuitOursAloneNoEntry, 0},
        {"singleton master, partner void", "2.A.32.32", "3..54.54", "", FindSingletonWinnerToCash, kHearts},
        {"singleton master, partner holds the suit", "2.A.32.32", "3.3.54.54", "", FindSingletonWinnerToCash, 0},
        {"singleton under partner's master", "2.2.32.32", "3.A.54.54", "", FindSingletonWinnerToCash, kHearts},
        {"under partner's master with a suit to cash", "2.2.A2.32", "3.A.54.54", "", FindSingletonWinnerToCash, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Deal(c.South, c.North, c.Played);
        EXPECT_EQ(c.Finder(), c.Want != 0);
        EXPECT_EQ(ChosenSuit, c.Want != 0 ? c.Want : kDiamonds);
        EXPECT_EQ(CurSuit, kClubs);
    }
}

TEST(NTFirstCascadeServices, FindRunningSuitForContract)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        i32 Won;
        bool Want;
    } cases[] = {
        // Three notrump after one trick: six spades and the side's aces.
        // Three notrump: six spades and the side's three aces, less the
        // spade ace counted twice, are eight tricks.
        {"seven cards together", "AKQ432.A.2.2", "5.32.A3.3", 1, false},
        {"ten together, three top honours, one trick won", "AKQ432.A.2.2", "J765.32.A3.3", 1, true},
        {"ten together, no trick won", "AKQ432.A.2.2", "J765.32.A3.3", 0, false},
        {"ten together but equal lengths", "AKQ43.A.2.2", "J7654.32.A3.3", 3, false},
        {"two top honours only", "AK5432.A.2.2", "J765.32.A3.3", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Deal(c.South, c.North, "", "3t", 3, c.Won);
        EXPECT_EQ(FindRunningSuitForContract(), c.Want);
        EXPECT_EQ(ChosenSuit, c.Want ? kSpades : kDiamonds);
        EXPECT_EQ(CurSuit, kClubs);
    }
    Deal("AKQ432.A.2.2", "J765.32.A3.3");
    EXPECT_EQ(CountSideAces(), 3);
}

TEST(NTFirstCascadeServices, FindNineFitJackOutSuit)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        bool Want;
    } cases[] = {
        // Spades; South's heart ace is the way back to partner's hearts.
        {"A-T-9-8-7-x opposite K-Q-x, the jack out", "AT9872.A2.2.2", "KQ3.43.3.3", "", true},
        {"the fifth card not the seven", "AT9862.A2.2.2", "KQ3.43.3.3", "", false},
        {"the jack with the side", "AJ9872.A2.2.2", "KQ3.43.3.3", "", false},
        {"partner's second below the queen", "AT9872.A2.2.2", "K53.43.3.3", "", false},
        {"a card already played", "AT9872.A2.2.2", "KQ3.43.3.3", "4...", false},
        {"no entry to partner", "AT9872.2.2.2", "KQ3.3.A3.3", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Deal(c.South, c.North, c.Played);
        EXPECT_EQ(FindNineFitJackOutSuit(), c.Want);
        EXPECT_EQ(ChosenSuit, c.Want ? kSpades : kDiamonds);
        EXPECT_EQ(ChosenCardIdx, c.Want ? 5 : 0);
        EXPECT_EQ(PlanSuits[0], c.Want ? kSpades : 0);
        EXPECT_EQ(PlanActiveF, c.Want);
        EXPECT_EQ(PlanLeadF, c.Want);
        EXPECT_EQ(CurSuit, kClubs);
    }
}
